#pragma once

#include "ui/paint/base_game_tool.h"

namespace Tessary::UI {

/// The older pop-up tool: it slides in from the left edge and its mask shrinks as the countdown runs. No layout places
/// it yet: it waits for a painting-screen layout that offers the older sliding tool.
class PaintViewTool : public BaseGameTool {
 public:
  /// The mask's width once the countdown is nearly over.
  static constexpr float kMaskEndWidth = 50;

  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;
  void ResetTimer() override;
  void PlayLoopAnimation();
  void KillLoopAnimation();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnTimerUpdate(float timer, float duration) override;

  engine::Ref<engine::Node> mask;
  engine::Ref<engine::Node> icon;
  float m_originWidth_mask = 0;
  engine::Sequence m_seq_icon;
};

/// No layout places it yet: it waits for a painting-screen layout that offers hints with the older sliding tool.
class GetHintTool final : public PaintViewTool {};
/// No layout places it yet: it waits for a painting-screen layout that offers buckets with the older sliding tool.
class GetBucketTool final : public PaintViewTool {};

}  // namespace Tessary::UI
