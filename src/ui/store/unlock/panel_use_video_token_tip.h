#pragma once

#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class LocalizationAgent;

/// The toast after a video token was spent: it fades in, counts the balance down and fades away by itself; after
/// its first two seconds a touch anywhere ends it at once. It draws above every window.
class Panel_UseVideoTokenTip final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_UseVideoTokenTip/Panel_UseVideoTokenTip");
  enum class PropToastTipType { freePic = 0, videoToken = 1 };
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kPauseSeconds = 0.5f;
  static constexpr float kCanHideAfter = 2.0f;

  static void ShowView(PropToastTipType propType, int oldValue, int newValue, float topDistance);
  /// 2 s, and up to 2 s more for a change of up to 1000.
  static float CountSeconds(int oldValue, int newValue);

  void ShowTip(PropToastTipType propType, int oldValue, int newValue, float topDistance);
  void StopTween();
  void CompleletTween();
  void OnRefreshIU(PropToastTipType propType);
  void OnRefreshCount(int num);
  bool CanHideNow() const { return m_canHideNow; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnUpdate() override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;

 private:
  engine::Ref<engine::Node> content;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Node> freePic_icon;
  engine::Ref<engine::Node> videoToken_icon;
  engine::Ref<engine::Label> lb_iconNum;
  engine::Ref<LocalizationAgent> lb_des;
  engine::Sequence showViewTween;
  float orgin_content_pos_y = 0;
  bool m_canHideNow = false;
};

}  // namespace Tessary::UI
