#pragma once

#include <memory>
#include <vector>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {
struct PaintInitFinishArgs;
}

namespace Tessary::UI {

/// A developer overlay of shortcuts: paint, counters, props, a purchase reset and the test language. It hides its
/// controls when made and whenever the settings page closes; only the two paint shortcuts come back, while painting
/// with the debug flag off.
class Panel_Test final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/_Test/Panel_Test");

  static constexpr int kCoinGrant = 100000;
  static constexpr int kPropGrant = 100;
  static constexpr const char* kFlagOnText = "开启AP";
  static constexpr const char* kFlagOffText = "关闭AP";

  void RefreshHideFlag() {}
  bool PaintShortcutsShown() const;
  bool AnyControlShown() const;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnDestroyWindow() override;

 private:
  void HideControls(bool withPaintShortcuts);
  void SetPaintShortcuts(bool active);
  void OnWindowHide(Game::UI::BaseWindow& window);
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void RefreshFlagText();
  void ShowCurDate();

  engine::Ref<engine::Node> btn_Switch;
  engine::Ref<engine::Label> text_hide_debug;
  engine::Ref<engine::Node> btn_PaintAll;
  engine::Ref<engine::Node> btn_PaintSelectedGroup;
  engine::Ref<engine::Node> btn_Language;
  engine::Ref<engine::Node> btn_ResetPay;
  engine::Ref<engine::Node> root_activeDay;
  engine::Ref<engine::Node> btn_AddActiveDay_1;
  engine::Ref<engine::Node> btn_AddActiveDay_10;
  engine::Ref<engine::Node> root_activeDate;
  engine::Ref<engine::Node> btn_AddDate_1;
  engine::Ref<engine::Node> btn_AddDate_3;
  engine::Ref<engine::Node> btn_MinusDate_1;
  engine::Ref<engine::Label> text_CurDate;
  engine::Ref<engine::Label> lb_activeDay;
  engine::Ref<engine::Node> btn_AddCoinCount;
  engine::Ref<engine::Node> btn_ClearAccountData;
  engine::Ref<engine::Label> lb_ClearDataResult;
  engine::Ref<engine::Node> btn_AddLevel;
  engine::Ref<engine::Node> btn_AddExp;
  std::vector<engine::Ref<engine::Node>> btnList;
};

}  // namespace Tessary::UI
