#pragma once

#include <functional>
#include <memory>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class AudioClip;
class Node;
}  // namespace engine

namespace Tessary {
class FlipCardActivityData;
struct AcitivityFlipBgmStatusChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class FlipDetailContentComp;

/// The full-screen board of a flip-card activity. Its content comes from the activity's package and is made the
/// first time the window shows; the activity's own music plays while it is open.
class Panel_ActvityFlipDetailView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Flip/Panel_ActvityFlipDetailView");

  /// Nothing for no activity; otherwise the shown window.
  static engine::Ref<Panel_ActvityFlipDetailView> ShowView(FlipCardActivityData* data, bool ani);
  static void HideView();

  engine::Ref<FlipDetailContentComp> GetFlipDetailContentComp() const { return iapPromoteViewComp; }

  void Bind(engine::Fields& fields) override;
  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& data) override;
  void OnAndroidBackDown() override { OnClose(); }
  void OnDestroyWindow() override;

 private:
  void LoadContent();
  void OnClose();
  void SetBgmStatus(bool on);
  void StopBgm();
  void OnBgmStatusChanged(const std::shared_ptr<AcitivityFlipBgmStatusChangedArgs>& args);
  void SubscribeMusic(bool on);

  engine::Ref<engine::Node> content;
  engine::Ref<FlipDetailContentComp> iapPromoteViewComp;
  std::function<void()> yAsset;
  std::function<void()> soundAsset;
  engine::Ref<engine::AudioClip> audioClip_bgm;
  bool m_contentTried = false;
  bool m_musicSubscribed = false;
};

}  // namespace Tessary::UI
