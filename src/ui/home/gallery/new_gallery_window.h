#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary::UI {

class CanLockPageView;
class IScrollViewItemHandler;
class EatserEntranceComp;
class FlipEntranceComp;
class TidyEnterBtnComp;
class MyNavigationBar;
class NormalListPictureItem;

/// The first home tab: a fixed title bar, the banner carousel and the category bar in a header that folds away as a
/// page scrolls, and one swipeable page per picture category.
class NewGalleryWindow final : public engine::Component, public IGameMainPanel, public IPictureWindowAgent {
 public:
  /// The live gallery, set by `PanelInit`.
  static engine::Ref<NewGalleryWindow> m_instance;
  /// The page template of every category.
  static constexpr const char* kPageTemplate = "SinglePictureList";
  /// The header's height beyond the banner and the category bar.
  static constexpr float kTopAreaExtra = 160;
  /// How far the banner stays above the fold when the header is collapsed.
  static constexpr float kTopFoldKeep = 20;

  // The tab contract.
  void PanelInit() override;
  void SetToTop() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  void OnAfterShow() override {}
  void OnBeforeHide() override;
  void OnAfterHide() override {}
  void OnPanelDestory() override;
  void RefreshOnClearCache() override {}
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Gallery; }

  // The picture-window contract.
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::Gallery; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName) override;

  void ChangeToTargetClass(int classId, bool playAnimation);
  std::string GetCurClassName() const;
  float GetTopRectHeight() const;
  /// The height of the category bar's panel.
  float NavigationBarHeight() const;
  int GetTopViewPosY() const;
  engine::Ref<engine::Node> GetTopRect() const { return topRect; }
  engine::Ref<engine::Node> TopBg() const { return topbg; }
  void UpdateTopRectPosByScroll(glm::vec2 lastPos, glm::vec2 curPos);
  void ResetTopRectPos();
  engine::Ref<NormalListPictureItem> GetSingleListPictureItem(const std::string& picName);
  std::optional<std::string> GetPicNameByIndex(int index);
  /// The farthest the header folds up.
  float TopFoldLimit() const;
  int CurClassId() const { return curClassId; }
  const std::vector<int>& AllPicClassList() const { return allPicClassList; }
  void MarkDirty();
  void RerfreshAllUI();
  engine::Ref<CanLockPageView> PageList() const { return multPageList; }

  void Bind(engine::Fields& fields) override;

 private:
  void InitEnd();
  void RebuildPages();
  void ScrollToOneClass(int classId, bool ani);
  void OnBegainPageListScroll(IScrollViewItemHandler& itemHandler, bool isAutoScroll);
  void OnNavigationItemClick(int classId, const std::string& className);
  void SendCategoryChosen(const std::string& className);
  void CheckEventTabGuide();
  void RefreshStoreButton();
  void OnAfterEnterTomorrow();
  void OnGalleryFirstList();

  engine::Ref<engine::Node> m_rect;
  engine::Ref<engine::Node> topRect;
  engine::Ref<engine::Node> topFixed;
  engine::Ref<engine::Node> topbg;
  /// The banner carousel's slot; its height is the banner's.
  engine::Ref<engine::Node> topBanner;
  engine::Ref<FlipEntranceComp> flipEntranceComp;
  engine::Ref<EatserEntranceComp> eatserEntranceComp;
  engine::Ref<TidyEnterBtnComp> tidyEnterBtnComp;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> btn_store;
  engine::Ref<engine::Node> obj_store;
  engine::Ref<CanLockPageView> multPageList;
  engine::Ref<engine::Node> rect_navigationPanel;
  engine::Ref<MyNavigationBar> m_navigationBar;
  bool m_IsDirty = true;
  int curClassId = 0;
  bool m_haveAdapt = false;
  std::vector<int> allPicClassList;
};

}  // namespace Tessary::UI
