#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
struct PayFinishArgs;
}

namespace Tessary::UI {

class LocalizationAgent;

/// Opens instead of a video when none is ready: it keeps watching for one and offers the cheap weekly Premium in
/// the meantime.
class Panel_NoAdTipView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/NoAdTipView/Panel_NoAdTipView");
  using Action = std::function<void()>;
  static constexpr float kRecheckSeconds = 3;
  static constexpr float kRowGap = 10;

  static void CheckToShow(Action watchVideoAction) { ShowView(std::move(watchVideoAction)); }
  static void ShowView(Action watchVideoAction);
  void RefreshAdStatus(bool isFirst);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

 private:
  engine::Routine RecheckLater();
  void OnVideoStateChanged(bool ready);
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args);

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> videoBtn;
  engine::Ref<engine::Node> payBtn;
  engine::Ref<engine::Node> privacyPolicyBtn;
  engine::Ref<engine::Node> termsOfUseBtn;
  engine::Ref<LocalizationAgent> title;
  engine::Ref<LocalizationAgent> noticeTxt;
  engine::Ref<LocalizationAgent> desTxt;
  engine::Ref<engine::Node> hasAdPanel;
  engine::Ref<engine::Node> noAdPanel;
  engine::Ref<engine::Label> priceTxt;
  engine::Ref<engine::Label> oldpriceTxt;
  Action watchVideoHandle;
  engine::RoutineHandle checkAdCoroutine;
  bool m_listening = false;
};

}  // namespace Tessary::UI
