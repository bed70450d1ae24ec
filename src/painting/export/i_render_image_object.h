#pragma once

#include <any>

#include <glm/vec2.hpp>

namespace Tessary {

/// A picture-group layout that `SavePicRenderController` draws off screen into one image. The renderer places the
/// layout on its own canvas, hands it the group, waits until every picture has loaded, sizes its image from the
/// layout's size, draws it once and destroys it. The windows implement it; the renderer only knows this contract.
class IRenderImageObject {
 public:
  virtual ~IRenderImageObject() = default;

  /// Fills the layout with the group's pictures, loaded at the high- or the low-quality texture kind.
  virtual void SetData(const std::any& data, bool useHighResolution) = 0;
  /// The layout's size in canvas units.
  virtual glm::vec2 GetSize() const = 0;
  /// True once every picture has loaded, or failed to.
  virtual bool IsPictureLoadFinish() const = 0;
};

}  // namespace Tessary
