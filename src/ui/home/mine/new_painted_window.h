#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/home/widgets/painted_tag_comp.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary {
struct AchievementRewardStatusChangedArgs;
}

namespace Tessary::UI {

class IScrollViewItemHandler;
class PageView;
class PaintedTagComp;

/// The my-works tab: the player's started, finished and liked pictures on three pages, switched by the filter
/// tabs or by swiping, under a header with the title, the premium badge and the achievements and settings buttons.
class NewPaintedWindow final : public engine::Component, public IGameMainPanel, public IPictureWindowAgent {
 public:
  using PaintTagType = Tessary::UI::PaintTagType;

  static inline engine::Ref<NewPaintedWindow> m_instance;
  /// The title's place when the premium badge is hidden.
  static constexpr float kTitleXWithoutBadge = 50;

  // The tab contract.
  void PanelInit() override { m_instance = engine::Ref<NewPaintedWindow>(this); }
  void SetToTop() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  void OnAfterShow() override {}
  void OnBeforeHide() override {}
  void OnAfterHide() override {}
  void OnPanelDestory() override;
  void RefreshOnClearCache() override {}
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Mine; }

  // The picture-window contract.
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::MyPaint; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName) override;

  /// The page to open on: the only kind of picture the player has, else the page of the last visit.
  PaintTagType GetCurTagType() const;
  PaintTagType CurType() const { return curType; }
  void ScrollToOneTagType(PaintTagType type, bool ani);
  glm::vec3 GetAchievementIconWorldPosition() const;
  engine::Ref<PageView> Pages() const { return multPageList; }

  void Bind(engine::Fields& fields) override;

 private:
  void OnClickCatalog(PaintTagType type) { ScrollToOneTagType(type, true); }
  void OnBegainPageListScroll(IScrollViewItemHandler& item, bool isAutoScroll);
  void SetTagsSelect(PaintTagType type);
  void RefreshAchievementRedPoint();
  void RefreshSettingRedPoint();
  void RefreshVipTag();
  void OnAchievementRewardStatusChanged(const std::shared_ptr<AchievementRewardStatusChangedArgs>& args);

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Button> btn_set;
  engine::Ref<engine::Node> settingRedPoint;
  engine::Ref<engine::Button> levelInfoBtn;
  engine::Ref<engine::Node> redTip;
  engine::Ref<engine::Node> catalogRoot;
  std::vector<engine::Ref<PaintedTagComp>> catalogTagList;
  engine::Ref<engine::Node> multPictureListRoot;
  engine::Ref<PageView> multPageList;
  engine::Ref<engine::Node> vipTag;
  engine::Ref<engine::Node> title;
  std::vector<PaintTagType> allPaintedTagTypes{PaintTagType::notFinish, PaintTagType::finished, PaintTagType::favorite};
  PaintTagType curType = PaintTagType::notFinish;
  bool m_IsDirty = true;
  float m_originX_title = 0;
};

}  // namespace Tessary::UI
