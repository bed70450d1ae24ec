#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game {
class CoroutineInfo;
}  // namespace Game

namespace Game::UI {
class ScaleButton;
}  // namespace Game::UI

namespace CFrameWork {
class MyScrollRect;
}  // namespace CFrameWork

namespace Tessary {
class LevelInfo;
class TidyActivityInfo;
struct TidyActivityInfoChangedArgs;
struct TidyActivityPropChangedArgs;
struct TidyActivityTaskChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class CatAniCtrl;
class TidyActivityListItem;
class TidyAvatarComp;
class TidyPropComp;

/// The tidy-up activity's apartment: one room per level in its state, the cat, the activity's days, the keys and
/// tasks of the key variant, and the avatar frame that finishing every room unlocks.
class Panel_TidyActivityListView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyActivityListView");
  static constexpr float kNotch = 88;
  static constexpr float kToastSeconds = 2.5f;
  static constexpr float kScrollSeconds = 1;
  static constexpr float kScrollDelaySeconds = 0.3f;
  static constexpr float kCatMinIdleSeconds = 5;
  static constexpr float kCatMaxIdleSeconds = 15;

  /// With `isLocation` the map scrolls to the current level as it opens.
  static void ShowView(bool isLocation);
  void HideView() { Hide(); }
  void RefreshKeyProp(int count);

  const std::vector<engine::Ref<TidyActivityListItem>>& Items() const { return listItems; }
  engine::Ref<CatAniCtrl> Cat() const { return catAniCtrl; }
  bool InPlayMoveAni() const { return m_InPlayMoveAni; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) override { onComplete(); }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;

 private:
  /// The activity as the store now holds it; looked up each time, since a load or a new day may replace it.
  static TidyActivityInfo* ActivityInfo();
  void AdaptLayout();
  void RefreshTop();
  void RefreshAvatar();
  void RefreshTaskRedPoint();
  void RefreshItemData();
  void CheckToPlayCatAni();
  void StopCatLoop();
  static engine::Routine CatLoop(engine::Ref<Panel_TidyActivityListView> self);
  void ScrollToCurrentLevel(Game::UI::Action onComplete);
  void ScrollToItem(const engine::Ref<TidyActivityListItem>& item, Game::UI::Action onComplete);
  void OnListItemClick(const LevelInfo& level);
  void OnInfoClick();
  void OnTaskClick();
  void OnKeyClick();
  void OnAvatarClick();
  void OnInfoChanged(const std::shared_ptr<TidyActivityInfoChangedArgs>& args);
  void OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args);
  void OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>& args);

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> topLayout;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<Game::UI::ScaleButton> infoBtn;
  engine::Ref<Game::UI::ScaleButton> taskBtn;
  engine::Ref<engine::Label> timeTip;
  engine::Ref<engine::Node> taskRedPoint;
  engine::Ref<TidyPropComp> keyPropComp;
  engine::Ref<TidyAvatarComp> tidyAvatarComp;
  engine::Ref<CatAniCtrl> catAniCtrl;
  engine::Ref<engine::Node> listPanel;
  engine::Ref<CFrameWork::MyScrollRect> scrollView;
  engine::Ref<engine::Node> content;
  std::vector<engine::Ref<TidyActivityListItem>> listItems;
  int cat_index = 0;
  std::shared_ptr<Game::CoroutineInfo> m_catRoutine;
  bool m_InPlayMoveAni = false;
  engine::Tween m_scrollTween;
};

}  // namespace Tessary::UI
