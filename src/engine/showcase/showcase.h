#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {

class Button;
class Camera;
class Label;
class RawImage;
class RenderTarget;
class Slider;

/// Runs the scene that shows the engine's parts together (assets/scenes/showcase.xml): it gives the live view its
/// render target, holds three buttons in the states that a pointer would put them in, starts the tweens and the
/// sequence, sends the comet round the world view and answers the slider and the link. The layout holds the rest.
class Showcase : public Component {
 public:
  void Bind(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSliderChanged(float value);
  void OnLinkDown(const std::string& key);
  void OnLinkUp(const std::string& key);

  Ref<Camera> world_camera;
  Ref<RawImage> live_view;
  Ref<Button> btn_highlighted;
  Ref<Button> btn_pressed;
  Ref<Button> btn_selected;
  Ref<Node> heart;
  std::vector<Ref<Node>> dots;
  Ref<Node> comet;
  Ref<Slider> slider;
  Ref<Label> slider_value;
  Ref<Label> rich_text;
  /// What the slider's caption shows before the value, and what the rich label shows while its link is held.
  std::string slider_caption;
  std::string rich_text_pressed;

  float comet_radius_ = 96;
  float comet_turns_per_second_ = 0.25f;
  float comet_angle_ = 0;
  std::string rich_text_shown_;
  Ref<RenderTarget> live_target_;
  Tween pulse_;
  Sequence hops_;
};

}  // namespace engine
