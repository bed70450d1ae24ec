#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class GridLayoutGroup;
class Label;
class Node;
class ScrollRect;
class SpriteAtlas;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct GatherAchievementRewardArgs;
struct ReadyReleaseUnuseAssetArgs;
enum class AchievementType : int;
}  // namespace Tessary

namespace Tessary::UI {

class AchievementItem;

/// The achievement screen: a card for every displayed achievement, in display order, under a header that counts the
/// distinct pictures finished. Tapping a card with rewards waiting claims them all.
class Panel_AchievementView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Achievement/Panel_AchievementView");

  void OnCloseBtnClick() { HideView(); }
  void HideView() { Hide(true); }
  void ReleaseAtlasAsset();
  bool IsAtlasLoaded() const { return !m_isNeedLoadAtlas; }
  const std::vector<engine::Ref<AchievementItem>>& Items() const { return m_itemList; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { HideView(); }

 private:
  void Adapt();
  void InitAllAchievementItem();
  void OnItemClick(AchievementType type);
  void OnGatherAchievementReward(const std::shared_ptr<GatherAchievementRewardArgs>& args);
  void LoadSpriteAtlas();
  void OnFinishLoadSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas);

  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> topRect;
  engine::Ref<engine::Label> tipTxt;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<AchievementItem> prefab_item;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
  std::vector<engine::Ref<AchievementItem>> m_itemList;
  float m_scaleWithWidth = 1;
  engine::Ref<engine::SpriteAtlas> m_atlas;
  /// Counts the loads asked for, so that an answer for an earlier show is dropped.
  int m_loadTicket = 0;
  bool m_isLoading = false;
  bool m_isNeedLoadAtlas = true;

 public:
  Game::UI::Action closeHandler;
};

/// Opens the achievement screen, and hides it and lets its icons go before a picture loads.
class UIController_AchievementView final : public Game::EngineSingleton<UIController_AchievementView> {
 public:
  void ShowWindow();
  engine::Ref<Panel_AchievementView> Window() const { return m_win; }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void OnReadyReleaseUnuseAsset(const std::shared_ptr<ReadyReleaseUnuseAssetArgs>& args);

  engine::Ref<Panel_AchievementView> m_win;
};

}  // namespace Tessary::UI
