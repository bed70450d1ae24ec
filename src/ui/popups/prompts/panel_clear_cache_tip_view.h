#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct CleanInfoArg;
}

namespace Tessary::UI {

/// Asks before the cache of finished pictures is cleared; opened from the settings page.
class Panel_ClearCacheTipView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/ClearCacheView/Panel_ClearCacheTipView");

  static void ShowView();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnClickBgMask() override { Hide(); }
  engine::Ref<engine::Node> PopupPanel() const override { return Panel; }

 private:
  void OnOkClick();

  engine::Ref<engine::Node> Panel;
  engine::Ref<engine::Label> des;
  engine::Ref<Game::UI::ScaleButton> cancelbtn;
  engine::Ref<Game::UI::ScaleButton> okbtn;
};

/// Offers to clear the cache when the device runs short of storage; queued by the pop-up scheduler.
class Panel_LowMemoryClearCacheTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/ClearCacheView/Panel_LowMemoryClearCacheTip");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  engine::Ref<engine::Node> PopupPanel() const override { return Panel; }

 private:
  void OnOkClick();

  engine::Ref<engine::Node> Panel;
  engine::Ref<engine::Label> tip2;
  engine::Ref<engine::Label> tip3;
  engine::Ref<Game::UI::ScaleButton> cancelbtn;
  engine::Ref<Game::UI::ScaleButton> okbtn;
};

/// Runs the cleaning of finished pictures' files behind a spinner, then shows how much was freed and closes by
/// itself. The player cannot leave it while files are being deleted.
class Panel_ClearCache_Loading final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/ClearCacheView/Panel_ClearCache_Loading");

  static constexpr double kAutoHideSeconds = 1.5;
  /// From this many bytes the amount is written in megabytes.
  static constexpr int64_t kMegabyteFrom = 1'049'600;

  static void ShowView();
  /// The amount freed as the result shows it: whole megabytes or kilobytes, rounded down, with the unit.
  static std::string FormatSize(int64_t bytes);

  void StartAutoHide();
  void StopAutoHide();
  void CheckToHideView();
  void HideView() { Hide(); }
  bool IsFinishShown() const;
  std::string FinishText() const;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickBgMask() override { CheckToHideView(); }
  void OnAndroidBackDown() override { CheckToHideView(); }

 private:
  void OnClearing(const CleanInfoArg& info);
  void ShowFinishPanel(int64_t bytes);
  void ShowFinishTxt(int64_t bytes);
  engine::Routine AutoHide();

  engine::Ref<engine::Node> loadingObj;
  engine::Ref<engine::Node> spinner;
  engine::Ref<engine::Node> finishPanel;
  engine::Ref<engine::Label> finishTxt;
  glm::vec2 TxtOffset{0, 0};
  engine::RoutineHandle coroutine_autoHide;
  std::optional<engine::Tween> m_spin;
};

}  // namespace Tessary::UI
