/*
 * Slides a tool in and out on the left by its own width, and turns the base class's countdown into
 * the width of a mask. OnInit records the mask's starting width, which ResetTimer restores and
 * OnTimerUpdate interpolates from, so it has to run before either. The icon's breathing loop is
 * kept in a sequence of its own, so KillLoopAnimation stops it without touching the slides.
 */
#include "ui/paint/paint_view_tool.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

constexpr float kSlideInSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSettleX = -50;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kNoDuration = 0.001f;

}  // namespace

ENGINE_COMPONENT(PaintViewTool);
ENGINE_COMPONENT(GetHintTool);
ENGINE_COMPONENT(GetBucketTool);

void PaintViewTool::Bind(engine::Fields& fields) {
  BaseGameTool::Bind(fields);
  fields("mask", mask)("icon", icon);
}

void PaintViewTool::OnInit() {
  BaseGameTool::OnInit();
  if (mask) m_originWidth_mask = mask->SizeDelta().x;
}

void PaintViewTool::ResetTimer() {
  BaseGameTool::ResetTimer();
  if (mask) mask->SetSizeDelta({m_originWidth_mask, mask->SizeDelta().y});
}

void PaintViewTool::OnTimerUpdate(float timer, float duration) {
  if (!mask || std::abs(duration) <= kNoDuration) return;
  const float fraction = timer / duration;
  // A mask 200 wide is 125 at half time and nears 50 just before the end; at a fraction of 1 it
  // drops to 0 instead of stopping at 50.
  const float width = fraction >= 1 ? 0 : m_originWidth_mask + fraction * (kMaskEndWidth - m_originWidth_mask);
  mask->SetSizeDelta({width, mask->SizeDelta().y});
}

void PaintViewTool::EnterAnimation(Game::UI::Action onFinish) {
  engine::Node& node = GetNode();
  const float width = node.Size().x;
  node.SetAnchoredPosition({-width, node.AnchoredPosition().y});
  if (icon) icon->SetLocalScale({0, 0, 1});
  // The slide takes 0.2 s to reach x = 0 and 0.1 s to fall back to -50. The icon grows from 0.2 s
  // to 0.4 s, so it outlasts the slide.
  engine::Sequence::Create(NodeRef())
      .Append(engine::Tween::AnchorMoveX(NodeRef(), 0, kSlideInSeconds))
      .Append(engine::Tween::AnchorMoveX(NodeRef(), kSettleX, kSettleSeconds))
      .Insert(kSlideInSeconds, engine::Tween::Scale(icon, 1.f, kSlideInSeconds))
      .OnComplete([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
      });
}

void PaintViewTool::ExitAnimation(Game::UI::Action onFinish) {
  const float width = GetNode().Size().x;
  engine::Sequence::Create(NodeRef())
      .Append(engine::Tween::AnchorMoveX(NodeRef(), 0, kSettleSeconds))
      .Append(engine::Tween::AnchorMoveX(NodeRef(), -width, kSlideOutSeconds))
      .OnComplete([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
      });
}

void PaintViewTool::PlayLoopAnimation() { StartBreathing(m_seq_icon, icon); }

void PaintViewTool::KillLoopAnimation() {
  m_seq_icon.Kill();
  m_seq_icon = {};
}

}  // namespace Tessary::UI
