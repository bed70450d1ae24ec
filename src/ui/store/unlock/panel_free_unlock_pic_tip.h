/*
 * Declares the popup's two halves: static calls that open it and keep the seen flag in the prefs,
 * and the instance that holds one showing's type and action. ShowView does not consult the flag
 * itself, so a caller that wants the tip just once has to ask GetHasShowThisTipView first.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
struct FinishLoadLanguageConfigArgs;
}

namespace Tessary::UI {

/// Tells a player who owns video tokens, once, that a token skips the video; OK spends one.
class Panel_FreeUnlockPicTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_FreeUnlockPicTip/Panel_FreeUnlockPicTip");
  Panel_FreeUnlockPicTip() : PopupWindow(Game::UI::UIWindowType::Popup2) {}
  using Action = std::function<void()>;
  enum class UnlockPicPropType { freePic = 0, videoToken = 1 };
  // Prefs key of the seen flag; changing it makes the tip count as unseen for players who already
  // had it.
  static constexpr const char* key = "HasShowFreeUnlockPicTipView";

  static void ShowView(UnlockPicPropType propType, Action action);
  static bool GetHasShowThisTipView();
  static void SetHasShowThisTipView();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  /// The tip is answered with its buttons; the back key leaves it up.
  void OnAndroidBackDown() override {}
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void Refresh();
  void OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>& args);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> freePic_Prop_Icon;
  engine::Ref<engine::Node> videoToken_Prop_Icon;
  engine::Ref<engine::Label> lb_des;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_ok;
  engine::Ref<engine::Label> btn_txt;
  // Chooses the icon and the OK caption; freePic also applies when the show data carries no type.
  UnlockPicPropType propType = UnlockPicPropType::freePic;
  // Heights of the panel and the description label, measured once in OnInitEnd and not written
  // again.
  float orgin_content_height = 0;
  float orgin_des_height = 0;
  // Empty when the caller gave no action, and after OK has taken it.
  Action onOkHandle;
};

}  // namespace Tessary::UI
