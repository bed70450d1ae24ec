#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/routine.h"
#include "engine/io/image.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tessary {

/// Draws a picture-group layout (a jigsaw group's pieces, a comic's panels) off screen, with a camera of its own, into
/// one image for the album or the share sheet. One render at a time.
class SavePicRenderController final : public Game::EngineSingleton<SavePicRenderController> {
 public:
  /// The image, or none when it could not be made.
  using OnRendered = std::function<void(std::optional<engine::Image>)>;

  static constexpr std::string_view kJigsawTemplate = "ui/prefabs/render_image/render_image_pic_group_object";
  static constexpr std::string_view kComicTemplate = "ui/prefabs/render_image/render_image_comic_group_object";
  /// The layer that only the render camera sees, so that the screen's cameras never draw a layout being rendered.
  static constexpr int kRenderLayer = 12;

  void RenderPic_Jigsaw(std::any data, bool useHighResolution, OnRendered onFinish);
  void RenderPic_Comic(std::any data, bool useHighResolution, OnRendered onFinish);
  /// The routine behind both, for a layout named by its resource path. Start it on this component.
  engine::Routine DoRenderPic(std::string templatePath, std::any data, bool useHighResolution, OnRendered onFinish);

  /// The image's size for a layout of `size` canvas units: square and twice-as-wide layouts get 2048 wide, others
  /// 1600; half of that at low resolution.
  static glm::ivec2 CalcRenderSize(glm::vec2 size, bool highResolution);
  bool IsRenderingPic() const { return m_IsRenderingPic; }

 private:
  void OnInit() override;
  void Finish(OnRendered& onFinish, std::optional<engine::Image> image);

  engine::Ref<engine::Camera> renderCamera;
  engine::Ref<engine::Canvas> renderCanvas;
  bool m_IsRenderingPic = false;
};

}  // namespace Tessary
