/*
 * Carries the shared life cycle of the achievement guides: the closer's handler runs before the
 * hide, the achievement screen is told during it, and the window is destroyed after it. The
 * celebration chains two skeleton clips through the player's completion handler.
 */
#include "ui/popups/achievements/achievement_guide_window.h"

#include <string>

#include "common/events/ui_bridge.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

constexpr int kBurstClip = 0;
constexpr int kGlowClip = 1;

}  // namespace

void AchievementGuideWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  PopupWindow::OnInitProperty(property);
  property.bgMaskAlpha = kMaskAlpha;
}

void AchievementGuideWindow::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // The handler is taken out of the member before it runs, so a repeated hide can't run it twice
  // and a handler set during the call isn't wiped.
  Game::UI::Action run = std::move(closeHandler);
  closeHandler = nullptr;
  if (run) run();
}

void AchievementGuideWindow::OnHide(const Game::UI::UIWindowContextData&) { UIBridge::onFinishAchievementAnimation(); }

void AchievementGuideWindow::OnAfterHide(const Game::UI::UIWindowContextData&) {
  Game::UI::UIManager::Instance()->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
}

void AchievementGuideWindow::StopCelebration() {
  if (UISkeletonPlayer* celebration = skeletonPlayer.Get()) {
    celebration->Stop();
    celebration->Hide();
  }
}

void AchievementGuideWindow::StartCelebration() {
  UISkeletonPlayer* celebration = skeletonPlayer.Get();
  if (!celebration) return;
  celebration->Show();
  engine::Ref<UISkeletonPlayer> player = skeletonPlayer;
  // Set before the burst starts, so its end can't be missed. The glow is the clip that is played
  // looping.
  celebration->completeHandler.Set(this, [player](const std::string&) {
    if (!player) return;
    player->completeHandler.Clear();
    player->Play(kGlowClip, true, true);
  });
  celebration->Play(kBurstClip, false, true);
}

}  // namespace Tessary::UI
