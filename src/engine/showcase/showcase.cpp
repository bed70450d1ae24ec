/*
 * Drives a demonstration scene from nodes and widgets that `Bind` exposes as fields. `Start`
 * connects a camera to an image through a render target, puts buttons into fixed states, starts
 * the looping animations and subscribes to the slider and the link. `Update` then moves only the
 * comet, while the handlers rewrite label text. `OnDestroy` ends the animations and destroys the
 * render target.
 */
#include "engine/showcase/showcase.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace engine {

ENGINE_COMPONENT(Showcase);

namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.7f;
constexpr float kHopHeight = 28;
constexpr float kHopSeconds = 0.18f;
constexpr float kHopsRest = 0.5f;

}  // namespace

// `comet_angle_` and `rich_text_shown_` are left out because they are running state, set by
// `Update` and `Start`.
void Showcase::Bind(Fields& fields) {
  fields("world_camera", world_camera)("live_view", live_view)("heart", heart)("comet", comet);
  fields("btn_highlighted", btn_highlighted)("btn_pressed", btn_pressed)("btn_selected", btn_selected);
  fields("dots", dots)("slider", slider)("slider_value", slider_value)("rich_text", rich_text);
  fields("slider_caption", slider_caption)("rich_text_pressed", rich_text_pressed);
  fields("comet_radius", comet_radius_)("comet_turns_per_second", comet_turns_per_second_);
}

void Showcase::Start() {
  // The live view shows what the world camera sees, at the view's size in screen pixels.
  const Canvas* canvas = Canvas::Of(live_view->GetNode());
  const float scale = canvas ? canvas->ScaleFactor() : 1.f;
  // Rounded to whole pixels and kept at 1 or more on each side: 200.4 by 0 units at scale 1.5
  // gives 301 by 1.
  const glm::vec2 pixels = glm::max(glm::round(live_view->GetNode().Size() * scale), glm::vec2(1));
  live_target_ = RenderTarget::Create(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  live_target_->SetName("showcase live view");
  world_camera->SetTargetTexture(live_target_);
  live_view->SetTexture(live_target_);

  // Three buttons held in the states that a pointer puts them in: over, pressed and selected.
  PointerEventData pointer;
  btn_highlighted->OnPointerEnter(pointer);
  // Enter comes before down, the order in which a real pointer would send them.
  btn_pressed->OnPointerEnter(pointer);
  btn_pressed->OnPointerDown(pointer);
  EventSystem::SetSelected(btn_selected->NodeRef());

  pulse_ = Tween::Scale(heart, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  hops_ = Sequence::Create(NodeRef());
  for (const Ref<Node>& dot : dots) {
    // Read before any hop starts, so each dot comes back to its own height.
    const float rest = dot->AnchoredPosition().y;
    // The hops are appended, so the dots jump one after another. Each takes 0.18 s up and 0.18 s
    // down; three dots and the 0.5 s rest make a 1.58 s cycle.
    hops_.Append(Tween::AnchorMoveY(dot, rest + kHopHeight, kHopSeconds).SetEase(Ease::OutQuad))
        .Append(Tween::AnchorMoveY(dot, rest, kHopSeconds).SetEase(Ease::InQuad));
  }
  hops_.AppendInterval(kHopsRest).SetLoops(-1);

  slider->on_value_changed.Add(this, &Showcase::OnSliderChanged);
  // Fills in the label at once, before the slider has moved.
  OnSliderChanged(slider->Value());
  // Saved before a link press can replace the text, since `OnLinkUp` restores this copy.
  rich_text_shown_ = rich_text->Text();
  rich_text->on_link_down.Add(this, &Showcase::OnLinkDown);
  rich_text->on_link_up.Add(this, &Showcase::OnLinkUp);
}

void Showcase::Update() {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  // Wrapping at a full turn keeps the angle small, so it doesn't lose float precision over a long
  // run. At 0.25 turns per second, one second adds a quarter turn, which takes the comet from the
  // right of the centre to above it.
  comet_angle_ = std::fmod(comet_angle_ + Time::DeltaTime() * comet_turns_per_second_ * kTurn, kTurn);
  // Read every frame, so the orbit follows the camera if it moves.
  const glm::vec3 centre = world_camera->GetNode().WorldPosition();
  comet->SetWorldPosition(
      {centre.x + std::cos(comet_angle_) * comet_radius_, centre.y + std::sin(comet_angle_) * comet_radius_, 0});
}

void Showcase::OnDestroy() {
  pulse_.Kill();
  hops_.Kill();
  Destroy(live_target_);
}

void Showcase::OnSliderChanged(float value) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3.
  slider_value->SetText(slider_caption + std::to_string(std::lround(value)));
}

void Showcase::OnLinkDown(const std::string&) {
  // With no pressed text set, the label keeps what it shows.
  if (!rich_text_pressed.empty()) rich_text->SetText(rich_text_pressed);
}

void Showcase::OnLinkUp(const std::string&) { rich_text->SetText(rich_text_shown_); }

}  // namespace engine
