/*
 * Declares the daily reward popup: a claim stores count pairs that the delayed fly-in callbacks
 * read later, while two flags steer the animations, one blocking claims during a transition and
 * one skipping the exit tweens.
 */
#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class BasePropInfoComp;

/// Hands a member the day's package of hints and buckets; on claim the two icons fly into the counters, which
/// count up. Inside the painting screen the props are granted without the fly-in.
class VipDailyReward final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_VipDailyReward");
  // Seconds before each icon sets off; the 0.1 s between them staggers the two flights, which each
  // last kMoveTime.
  static constexpr float kBucketDelay = 0.5f;
  static constexpr float kHintDelay = 0.6f;
  static constexpr float kMoveTime = 0.8f;

  void OnClaim();
  bool IsInAnimation() const { return m_isInAnimation; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;

 private:
  static bool IsPaintViewShown();
  // Called after each counter's count-up; hides only when both are idle.
  void HideWhenCounted();

  engine::Ref<engine::Label> m_bucketsText;
  engine::Ref<engine::Label> m_hintsText;
  engine::Ref<engine::Node> m_btn;
  engine::Ref<engine::Node> m_closeBtn;
  engine::Ref<engine::Node> m_mainWindow;
  engine::Ref<engine::CanvasGroup> m_mainWindowGroup;
  engine::Ref<engine::Node> m_topRightRect;
  engine::Ref<engine::Node> m_leftRect;
  engine::Ref<BasePropInfoComp> m_bucketAniCtrl;
  engine::Ref<BasePropInfoComp> m_hintAniCtrl;
  // Set just before Hide(false); ExitAnimation clears it and completes without tweens.
  bool m_closeImmediately = false;
  // These pairs are members because the count-up starts in a callback after OnClaim has returned.
  int m_oldBucketsCount = 0;
  int m_newBucketsCount = 0;
  int m_oldHintsCount = 0;
  int m_newHintsCount = 0;
  // Resting y of m_topRightRect, read once in OnInit.
  float m_oy = 0;
  // Resting x of m_leftRect, also read in OnInit.
  float orgin_y_btn = 0;
  // True while the enter or exit tweens run; OnClaim does nothing during that time.
  bool m_isInAnimation = false;
};

}  // namespace Tessary::UI
