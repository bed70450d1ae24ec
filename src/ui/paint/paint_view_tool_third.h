#pragma once

#include "ui/paint/base_game_tool.h"

namespace Tessary::UI {

class UIFillAmount_RoundCorner;

/// A timed pop-up offer on the painting screen: it pops in part by part, breathes while it waits, and its ring fills up
/// as the offer runs out. No layout places this base itself: the painting screen places its hint kind below.
class PaintViewTool_Third : public BaseGameTool {
 public:
  /// Seconds of the enter animation, its last part included.
  static constexpr float kEnterSeconds = 1.45f;
  static constexpr float kExitSeconds = 0.4f;

  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;
  void ResetTimer() override;
  void PlayLoopAnimation();
  void KillLoopAnimation();
  void Hide(bool isAnimate) override;
  void Hide(Game::UI::Action onFinish) override;

  float RingFill() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnTimerUpdate(float timer, float duration) override;

  engine::Ref<engine::Node> shadow;
  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> icon_ad;
  engine::Ref<UIFillAmount_RoundCorner> fillAmount;
  engine::Sequence m_seq_icon;
};

/// The offer of two extra hints for a rewarded video or a video token.
class GetHintTool_Third final : public PaintViewTool_Third {};
/// The same offer for buckets. No layout places it yet: it waits for a painting screen that offers buckets for a video.
class GetBucketTool_Third final : public PaintViewTool_Third {};

}  // namespace Tessary::UI
