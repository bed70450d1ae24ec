#pragma once

#include <functional>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
}  // namespace engine

namespace Tessary::FD {
class EasterActivityData;
}  // namespace Tessary::FD

namespace Tessary::UI {

class EasterDetailContentComp;

/// The Easter activity's full screen: its content (countdown, gift bar, level cards) comes from the activity's
/// package and is made the first time the window shows.
class Panel_ActvityEasterDetailView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/Panel_ActvityEasterDetailView");

  static constexpr const char* kContentAsset = "EasterDetailContentComp";

  /// Nothing for no record; otherwise the shown window.
  static engine::Ref<Panel_ActvityEasterDetailView> ShowView(FD::EasterActivityData* data, bool ani);

  engine::Ref<EasterDetailContentComp> DetailContent() const { return detailContentComp; }

  void Bind(engine::Fields& fields) override;
  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& data) override;
  void OnAndroidBackDown() override { OnCloseBtnClick(); }
  void OnDestroyWindow() override;

 private:
  void CheckToLoadAssetBundle();
  void SetUpContent();
  void OnCloseBtnClick();
  /// Pauses or resumes the home pop-ups, once each way.
  void HoldMain(bool hold);

  engine::Ref<engine::Node> content;
  engine::Ref<EasterDetailContentComp> detailContentComp;
  std::function<void()> yAsset;
  bool m_contentTried = false;
  bool m_holdsMain = false;
};

}  // namespace Tessary::UI
