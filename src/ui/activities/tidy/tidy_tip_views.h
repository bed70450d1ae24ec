#pragma once

#include <array>
#include <vector>

#include "activities/tidy/tidy_activity_data.h"
#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "ui/activities/tidy/tidy_list_parts.h"

namespace engine {
class CanvasGroup;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}  // namespace Game::UI

namespace Tessary::UI {

/// The base of the tidy-up dialogs: a panel that opens and closes with the pop-up tweens over a dark mask.
class TidyPopupWindow : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;

 protected:
  explicit TidyPopupWindow(float maskAlpha) : maskAlpha_(maskAlpha) {}
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnAndroidBackDown() override { HideUnlessLocked(); }
  void HideUnlessLocked();
  /// The panel that the tweens move.
  engine::Ref<engine::Node> content;

 private:
  float maskAlpha_;
};

/// A tip with one picture of the storage-game package, an OK and a close button.
class TidyPictureTipWindow : public TidyPopupWindow {
 public:
  void Bind(engine::Fields& fields) override;

 protected:
  TidyPictureTipWindow(float maskAlpha, const char* textureName) : TidyPopupWindow(maskAlpha), texture_(textureName) {}
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  virtual void OnOk() { HideUnlessLocked(); }

  engine::Ref<Game::UI::ScaleButton> okBtn;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::RawImage> icon;

 private:
  const char* texture_;
  TidyTextureHandle iconTexture;
};

/// Introduces a new tidy-up activity, once; OK opens it.
class Panel_TidyNewTipView final : public TidyPictureTipWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyNewTipView");
  Panel_TidyNewTipView() : TidyPictureTipWindow(0.6f, "vy_popup_img") {}

 protected:
  void OnOk() override;
};

/// Shows the avatar frame that finishing every room brings.
class Panel_TidyUnlockAvatarTipView final : public TidyPictureTipWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyUnlockAvatarTipView");
  Panel_TidyUnlockAvatarTipView() : TidyPictureTipWindow(0.6f, "gameframe_popup_img") {}
  static void ShowView();

 protected:
  void OnClickBgMask() override { HideUnlessLocked(); }
};

/// The rules of the activity: three pictures for its variant that fade in one after another.
class Panel_TidyInfoView final : public TidyPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyInfoView");
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kPauseSeconds = 0.1f;
  static constexpr float kNotch = 88;
  /// Space between the rule cards and the title bar above them or the button row below them.
  static constexpr float kListMargin = 24;

  Panel_TidyInfoView() : TidyPopupWindow(0.75f) {}
  static void ShowView(TidyActivityAbType type);
  /// The package picture of a rule image, empty past the third.
  static std::string PictureOf(TidyActivityAbType type, size_t index);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) override { onComplete(); }
  void Bind(engine::Fields& fields) override;
  void OnCloseBtnClick() { HideUnlessLocked(); }

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickBgMask() override { HideUnlessLocked(); }

 private:
  /// Places the rule cards between the title bar and the button row, shrunk evenly where they would not fit.
  void FitListsBetweenPanels();

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> bottomPanel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Node> listDay;
  engine::Ref<engine::Node> listKey;
  std::vector<engine::Ref<engine::CanvasGroup>> dayCanvasList;
  std::vector<engine::Ref<engine::CanvasGroup>> keyCanvasList;
  std::vector<engine::Ref<engine::RawImage>> dayIamges;
  std::vector<engine::Ref<engine::RawImage>> keyIamges;
  std::array<TidyTextureHandle, 3> textures;
  std::vector<engine::Ref<engine::CanvasGroup>> current;
  engine::Sequence sequence;
};

}  // namespace Tessary::UI
