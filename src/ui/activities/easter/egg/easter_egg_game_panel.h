#pragma once

#include <functional>
#include <memory>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
}

namespace SDK {
enum class SavePhotoResult : int;
}

namespace Tessary::UI {

class EasterGameRoot;

/// The egg game's window: it slides in from the right and receives the game's content from the Easter package,
/// made afresh for every visit.
class EasterEggGamePanel final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/EasterEgg/EasterEggGamePanel");
  static constexpr const char* kContentAsset = "easter_game_root";
  static constexpr float kSavedToastSeconds = 2.5f;

  /// The loaded content, else the one placed in the window's own template (which may be none).
  engine::Ref<EasterGameRoot> gameRoot() const;

  void Bind(engine::Fields& fields) override;
  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& data) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

 private:
  void OnSaveToPhotoAlbumResult(SDK::SavePhotoResult result);
  void ReleaseContent();

  engine::Ref<EasterGameRoot> defaultRoot;
  engine::Ref<engine::Node> instanceRoot;
  std::function<void()> ab_gameRoot;
  engine::Ref<EasterGameRoot> gameroot;
  bool m_listening = false;
};

/// The egg game's window as the game's state sees it.
class EasterEggGameWindow final : public EasterEggGameScreen {
 public:
  bool IsSliding() const override;
  bool Show() override;
  void Hide() override;
};

}  // namespace Tessary::UI
