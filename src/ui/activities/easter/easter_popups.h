#pragma once

#include <functional>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class RawImage;
}  // namespace engine

namespace Tessary::UI {

class UISkeletonPlayer;

/// The rules drawing from the activity's package: its clip plays, a sparkle follows, and again from the start.
class EasterInfoContent final : public Game::UI::BaseUIComponent {
 public:
  static constexpr double kClipSeconds = 13;
  static constexpr double kEffectSeconds = 3;

  void Bind(engine::Fields& fields) override;
  void PlayAnimation();
  void StopAnimation();
  engine::Ref<UISkeletonPlayer> Clip() const { return skeletonPlayer; }

 protected:
  void OnDestroy() override { StopAnimation(); }

 private:
  engine::Routine AnimationLoop();

  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<engine::Node> eftObj;
  engine::RoutineHandle m_routine;
};

/// The base of the Easter week's dialogs: a panel over a dark mask that pops in and out, with a close button and a
/// main one. The close button, the back key and a tap on the mask close it once it has settled.
class EasterPopupWindow : public Game::UI::PopupWindow {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  /// `maskAlpha`: how dark the mask is, when not the windows' usual.
  explicit EasterPopupWindow(std::optional<float> maskAlpha = std::nullopt) : maskAlpha_(maskAlpha) {}
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnAndroidBackDown() override { HideUnlessLocked(); }
  void OnClickBgMask() override { HideUnlessLocked(); }
  engine::Ref<engine::Node> PopupPanel() const override { return content; }
  /// The main button's tap; it closes the dialog unless a window says otherwise.
  virtual void OnGotClick() { HideUnlessLocked(); }
  void HideUnlessLocked();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> gotBtn;

 private:
  std::optional<float> maskAlpha_;
};

/// The rules of the Easter week, opened from the detail view.
class Panel_EasterActivityInfo final : public EasterPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/Panel_EasterActivityInfo");
  static constexpr const char* kContentAsset = "EasterInfoContent";
  static constexpr float kFadeSeconds = 0.3f;

  void Bind(engine::Fields& fields) override;
  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  engine::Ref<EasterInfoContent> InfoContent() const { return easterInfoContent; }

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& data) override;
  void OnDestroyWindow() override;

 private:
  void LoadContent();
  engine::Tween Fade(float from, float to, Game::UI::Action onComplete);

  engine::Ref<engine::Node> contentRoot;
  engine::Ref<EasterInfoContent> easterInfoContent;
  std::function<void()> yAsset;
  bool m_contentTried = false;
};

/// The activity's tip on the home screen, once a day on a few days: a picture and a way to the detail view.
class Panel_EasterActivityTip final : public EasterPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/Panel_EasterActivityTip");
  static constexpr const char* kPictureAsset = "easter_tip_image";
  static constexpr float kMaskAlpha = 0.75f;

  Panel_EasterActivityTip() : EasterPopupWindow(kMaskAlpha) {}
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& data) override;
  void OnDestroyWindow() override { ReleasePicture(); }
  void OnGotClick() override;

 private:
  void ReleasePicture();

  engine::Ref<engine::RawImage> rawImage;
  std::function<void()> yAssetResult_bg;
};

/// Offers Premium to open every Easter level and decoration at once.
class Panel_UnlockAllTip final : public EasterPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/Panel_UnlockAllTip");

  /// Shows the prompt; `action` runs on its confirm button.
  static engine::Ref<Panel_UnlockAllTip> ShowView(std::function<void()> action);

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& data) override;
  void OnGotClick() override;

 private:
  std::function<void()> onOkHandle;
};

}  // namespace Tessary::UI
