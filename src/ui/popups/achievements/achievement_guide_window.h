#pragma once

#include "framework/windows/popup_window.h"

namespace engine {
class Node;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class UISkeletonPlayer;

/// The base of the achievement guides: a card over a deep mask with a celebration and a claim button, which tells
/// its closer and the achievement screen when it goes and is destroyed once hidden. The reward is taken with the
/// button alone, so the back key does nothing.
class AchievementGuideWindow : public Game::UI::PopupWindow {
 public:
  static constexpr float kMaskAlpha = 0.8f;

  Game::UI::Action closeHandler;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override {}
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

  /// Puts the celebration away before a show.
  void StopCelebration();
  /// Plays the celebration's burst, then its glow for good.
  void StartCelebration();

  engine::Ref<engine::Node> panel;
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<Game::UI::ScaleButton> claimBtn;
};

}  // namespace Tessary::UI
