#pragma once

#include <glm/vec4.hpp>

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

class RenderTarget;

/// A whole texture in the UI, such as a downloaded picture or a live render target, through a rectangle of its
/// coordinates. Several raw images may show one texture. Without a texture, or once it is destroyed, it draws nothing.
class RawImage : public Graphic, public ILayoutElement {
 public:
  Ref<Texture> GetTexture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  /// Shows the target's colour, which follows whatever is drawn into it.
  void SetTexture(const Ref<RenderTarget>& target);
  /// False when it has no texture or its texture is gone.
  bool HasTexture() const { return static_cast<bool>(texture_); }

  /// The part of the texture shown, in texture coordinates: (x, y, width, height).
  glm::vec4 UvRect() const { return uv_rect_; }
  void SetUvRect(glm::vec4 rect);

  /// Radii in node units: top-left, top-right, bottom-right, bottom-left.
  glm::vec4 CornerRadii() const { return corner_radii_; }
  void SetCornerRadii(glm::vec4 radii);
  void SetCornerRadius(float radius) { SetCornerRadii(glm::vec4(radius)); }

  /// Layouts give a raw image the size of the part of its texture that it shows.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  Ref<Texture> MainTexture() const override { return texture_; }
  void Bind(Fields& fields) override;

 protected:
  void BuildMesh(UIMesh& mesh) override;

 private:
  Ref<Texture> texture_;
  glm::vec4 uv_rect_{0, 0, 1, 1};
  glm::vec4 corner_radii_{0, 0, 0, 0};
};

}  // namespace engine
