#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/events/ui_enums.h"
#include "engine/core/object.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
class Button;
}  // namespace engine

namespace Tessary {
struct RequestPageChangeArgs;
struct FeatureAndEventRedPointStatusChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class GameMainWindowMenuItem;
class IGameMainPanel;

/// The home screen: four full-screen tab panels over a bottom bar of four tabs. Exactly one panel shows; a tab tap
/// slides the new one in from the side. The window also keeps the tabs' red points, moves down under the top tip bar,
/// turns the back key into the quit prompt and tells the pop-up scheduler while home is the active screen.
class GameMainWindow final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Home/GameMainWindow");

  /// The live home window, set at initialisation.
  static engine::Ref<GameMainWindow> instance;
  /// True from the start to the end of a tab slide; cells and day items ignore taps meanwhile.
  static bool isTweeningPanel;
  /// The bottom bar's scale on tablets.
  static constexpr float scaleValue = 0.7f;
  /// Seconds of a tab slide.
  static constexpr float kSlideSeconds = 0.3f;
  /// How much taller the bottom bar is on a notched phone.
  static constexpr float kNotchBandHeight = 88;

  /// Switches to the tab of a panel type; false when the bar has none.
  bool ChangeSelectPanel(GameMainPanelType panelType, std::function<void()> onTweenFinish, bool ignoreTween,
                         bool playAnimation);
  /// Switches to the tab at a position; false when refused.
  bool ChangeSelectPanel(int clickIndex, std::function<void()> onTweenFinish, bool ignoreTween, bool playAnimation);
  /// The tab-click path, also run for `UIBridge::onRequestPageChange`.
  void ChangePage(GameMainPanelType type);
  GameMainPanelType GetCurSelectingPanelType() const;
  /// The bottom bar's height times its vertical scale: the lists' bottom inset.
  float GetBottomMenuHeight() const;
  void SetRedPoint(GameMainPanelType panelType, bool needShowRedPoint);
  void CheckRedPointShowHide();
  void CheckFeaturedRedPointShowHide();
  void ShowAchievementGuideTip();
  void HideAchievementGuideTip();
  glm::vec3 GetMyPaintMenuItemWorldPosition() const;

  engine::Ref<engine::Node> BottomMenuRt() const { return bottomMenuRt; }
  const std::vector<engine::Ref<GameMainWindowMenuItem>>& MenuItems() const { return menuItems; }
  int CurSelectingIndex() const { return curSelectingIndex; }
  /// The panels in bar order.
  std::vector<IGameMainPanel*> SortedPanels() const;
  bool IsPlayingPanelTween() const { return isPlayingPanelTween; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

 private:
  void AdaptLayout();
  void CreateMenuItems();
  void SortPanels();
  void TweenPanel(int last, int cur, std::function<void()> onTweenFinish);
  void SelectMenuItem(int last, int cur, bool animate);
  void ResetMenuItemsState();
  void CheckGalleryRedPoint();
  void CheckMineRedPoint();
  void OnTopTipChange(float amount);
  void OnClearCache();
  void OnRequestPageChange(const std::shared_ptr<RequestPageChangeArgs>& args);
  void OnFeatureAndEventRedPointChanged(const std::shared_ptr<FeatureAndEventRedPointStatusChangedArgs>& args);
  void OnDailyTaskFinishCountChanged();
  void OnAchievementChanged();
  IGameMainPanel* PanelAt(int index) const;
  static void SendFirstTabClick(GameMainPanelType type);
  engine::Ref<engine::Node> PanelNodeAt(int index) const;

  /// The tip bubble over the last tab.
  engine::Ref<engine::Node> achievementGuideTip;
  engine::Ref<engine::Button> fullScreenBtn;
  std::vector<GameMainPanelType> panelTypes;
  engine::Ref<engine::Node> m_rect;
  bool m_haveAdapt = false;
  engine::Ref<engine::Node> bottomMenuRt;
  engine::Ref<engine::Node> menuItemTemplate;
  std::vector<engine::Ref<GameMainWindowMenuItem>> menuItems;
  int curSelectingIndex = 0;
  int lastSelecedIndex = 0;
  std::vector<engine::Ref<engine::Node>> allPanels;
  std::vector<engine::Ref<engine::Node>> sortedPanels;
  bool isPlayingPanelTween = false;
  glm::vec2 canvasSize{1080, 1920};
};

}  // namespace Tessary::UI
