#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
class ScrollRect;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class HighLightExampleComp;

/// One sample of the highlight chooser's row; its place in the row is its `CurIndex`.
class HighLightSelectItem final : public Game::UI::BaseUIComponent {
 public:
  static constexpr const char* kSelectColor = "#b595fd";

  std::function<void(int)> btnHandle;
  int CurIndex = 0;

  /// Marks the item when it is the chosen place.
  void SetStatus(int chosenIndex);
  bool IsMarked() const;
  engine::Color BgColor() const;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnClick();

  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<engine::UIImage> bg;
  engine::Ref<engine::Node> selectedObj;
  engine::Color selectColor = engine::Color::kWhite;
};

/// The window in which the player picks the pattern that marks the unpainted regions of the chosen colour, from
/// a row of samples with a large preview. The choice is stored when the window closes and shows from the next
/// picture entered.
class Panel_PaintHighLightSelect final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Panel_PaintHighLightSelect");

  static constexpr float kScrollSeconds = 0.6f;
  /// The row's scroll position per place: places 0 to 4 cover its whole travel.
  static constexpr float kScrollPerPlace = 0.25f;

  static void ShowView();

  void OnItemSelect(int uiIndex);
  void RefreshUI();
  void MoveItemToMid(int uiIndex);
  void HideView();
  int CurIndex() const { return curIndex; }
  const std::vector<engine::Ref<HighLightSelectItem>>& Items() const { return highLightSelectItems; }
  /// Where the row's scroll is going, 0 to 1.
  float ScrollTarget() const { return m_scrollTarget; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { HideView(); }

 private:
  void OnCloseClick() { HideView(); }

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<HighLightSelectItem>> highLightSelectItems;
  engine::Ref<HighLightExampleComp> highLightExampleComp;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  int curIndex = 0;
  float m_scrollTarget = 0;
};

}  // namespace Tessary::UI
