#pragma once

#include <functional>
#include <optional>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
class FlipCardActivityData;
}

namespace Tessary::UI {

class LocalizationAgent;

/// Announces a running flip-card activity: its picture, title and description, and a way to its board.
class Panel_ActivityFlipTipView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Flip/Panel_ActivityFlipTipView");

  static constexpr const char* kDataKey = "data";
  static constexpr const char* kBackgroundAsset = "flip_tip_bg";

  /// Shows the tip for that activity at once, outside the pop-up queue; nothing without one.
  static void ShowView(FlipCardActivityData* data);

  /// The background picture from the activity's package, loaded once a show; nothing more when it fails.
  void LoadImageABAsset();
  /// Gives the background picture back.
  void UnLoadImageABAsset();
  void OnIconBtnClick();
  void OnCloseBtnClick();

  FlipCardActivityData* ActivityData() const;
  bool HoldsBackground() const { return static_cast<bool>(assetResult_bg); }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnCloseBtnClick(); }
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  engine::Ref<engine::Node> content;
  engine::Ref<engine::RawImage> rawimageBg;
  engine::Ref<LocalizationAgent> title_content;
  engine::Ref<LocalizationAgent> des_content;
  engine::Ref<Game::UI::ScaleButton> okBtn;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  /// The release of the background picture while one is held.
  std::function<void()> assetResult_bg;
  // By id: the record lies in a list that grows and is reloaded, so it is looked up each time.
  std::optional<int> activityId;
};

}  // namespace Tessary::UI
