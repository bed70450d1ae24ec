/*
 * Runs a pop-up's staged entrance, its shrinking exit and a ring that follows the countdown. The
 * base class's timer feeds OnTimerUpdate, which writes timer over duration to the ring, and
 * ResetTimer empties it again. The button is off from the start of EnterAnimation until the
 * sequence completes, and off again once ExitAnimation begins. Both Hide overloads stop the
 * breathing loop before handing over to the base class.
 */
#include "ui/paint/paint_view_tool_third.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

namespace Tessary::UI {
namespace {

constexpr float kGrowScale = 1.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShadowGrowSeconds = 0.4f;
constexpr float kNoDuration = 0.001f;

}  // namespace

ENGINE_COMPONENT(PaintViewTool_Third);
ENGINE_COMPONENT(GetHintTool_Third);
ENGINE_COMPONENT(GetBucketTool_Third);

void PaintViewTool_Third::Bind(engine::Fields& fields) {
  BaseGameTool::Bind(fields);
  fields("shadow", shadow)("bg", bg)("icon", icon)("icon_ad", icon_ad)("fillAmount", fillAmount);
}

void PaintViewTool_Third::OnInit() {
  BaseGameTool::OnInit();
  ResetTimer();
}

void PaintViewTool_Third::ResetTimer() {
  BaseGameTool::ResetTimer();
  if (fillAmount) fillAmount->set_fillAmount(0);
}

float PaintViewTool_Third::RingFill() const { return fillAmount ? fillAmount->fillAmount() : 0; }

void PaintViewTool_Third::OnTimerUpdate(float timer, float duration) {
  if (std::abs(duration) <= kNoDuration) return;
  if (fillAmount) fillAmount->set_fillAmount(timer / duration);
}

void PaintViewTool_Third::EnterAnimation(Game::UI::Action onFinish) {
  SetButtonEnabled(false);
  // ExitAnimation shrinks the whole node to scale 0, so a second entrance would stay invisible
  // without this reset.
  GetNode().SetLocalScale({1, 1, 1});
  // Each part grows past its size and settles, one after the other.
  struct Part {
    engine::Ref<engine::Node> node;
    float at, grow;
  };
  // Starts are 0.25 s apart, so the parts overlap. The last one starts at 0.75 s, grows for 0.5 s
  // and settles for 0.2 s, ending at 1.45 s, the value of kEnterSeconds.
  const Part parts[] = {{shadow, 0, kShadowGrowSeconds},
                        {bg, 0.25f, kGrowSeconds},
                        {icon, 0.5f, kGrowSeconds},
                        {icon_ad, 0.75f, kGrowSeconds}};
  engine::Sequence sequence = engine::Sequence::Create(NodeRef());
  for (const Part& part : parts) {
    // A part that isn't bound is skipped; the others keep their own start times.
    if (!part.node) continue;
    part.node->SetLocalScale({0, 0, 1});
    sequence.Insert(part.at, engine::Tween::Scale(part.node, kGrowScale, part.grow).SetEase(engine::Ease::OutSine))
        .Insert(part.at + part.grow,
                engine::Tween::Scale(part.node, 1.f, kSettleSeconds).SetEase(engine::Ease::Linear));
  }
  const engine::Ref<PaintViewTool_Third> self(this);
  sequence.OnComplete([self, onFinish = std::move(onFinish)] {
    // The caller hears first, while the button is still off; self is tested afterwards because the
    // tool may be gone by then.
    if (onFinish) onFinish();
    if (self) self->SetButtonEnabled(true);
  });
}

void PaintViewTool_Third::ExitAnimation(Game::UI::Action onFinish) {
  SetButtonEnabled(false);
  engine::Tween::Scale(NodeRef(), 0.f, kExitSeconds).OnComplete([onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
  });
}

void PaintViewTool_Third::PlayLoopAnimation() { StartBreathing(m_seq_icon, icon); }

void PaintViewTool_Third::KillLoopAnimation() {
  m_seq_icon.Kill();
  m_seq_icon = {};
}

void PaintViewTool_Third::Hide(bool isAnimate) {
  KillLoopAnimation();
  BaseGameTool::Hide(isAnimate);
}

void PaintViewTool_Third::Hide(Game::UI::Action onFinish) {
  KillLoopAnimation();
  BaseGameTool::Hide(std::move(onFinish));
}

}  // namespace Tessary::UI
