#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tessary::UI {

/// The toast: a short text that fades in, stays and fades out, while touches pass through to the screens below.
/// From two seconds on, a touch anywhere or the back key ends it at once.
class Panel_CommonTipView final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Common/Panel_CommonTipView");

  /// Seconds a toast stays when its caller gives none.
  static constexpr float kDefaultShowTime = 2.5f;

  /// Shows the text for `showTime` seconds, replacing a toast that is showing.
  static void ShowView(const std::string& tipStr, float showTime);
  /// Shows the text for 2.5 s, only when no toast is showing; otherwise the text is dropped.
  static void CheckToShowView(const std::string& tipStr);
  static void HideView();

  void ShowTip(const std::string& tipstr, float showTime);
  void PlayShowAnimation(float showTime);
  void AdjustContentHeight();
  /// Ends the running sequence where it is, without hiding.
  void StopTween();
  /// Ends the sequence at once, which hides the toast.
  void CompleletTween();
  bool CanHideNow() const { return m_CanHideNow; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnUpdate() override;
  void OnAndroidBackDown() override;

 private:
  void OnSequenceDone();
  void AllowHide() { m_CanHideNow = true; }

  engine::Ref<engine::Node> content;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Label> tip;
  engine::Sequence showViewTween;
  float orgin_content_height = 0;
  // The text's height in the resource: the text stretches with the panel, so its height now depends on the last tip.
  float m_orginTipHeight = 0;
  bool m_CanHideNow = false;
};

}  // namespace Tessary::UI
