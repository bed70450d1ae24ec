#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui/home/shell/i_game_main_panel.h"

namespace engine {
class Node;
}

namespace Tessary {
struct ChangePanelEndArgs;
struct FeatureAndEventRedPointStatusChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class FeatureAndEventTagComp;
class IScrollViewItemHandler;
class PageView;

/// The events tab of the home screen: a header with two tags, featured themes and events, over a page view with
/// one page for each. Tapping a tag or swiping the pages switches between them; choosing the events tag clears its
/// red point. Players who updated from an old version are pointed at the events tag once.
class FeatureAndEventWindow final : public engine::Component, public IGameMainPanel {
 public:
  enum class TagType { feature = 0, events = 1 };

  /// The live tab, read by the tab statistics.
  static inline engine::Ref<FeatureAndEventWindow> m_instance;
  /// The version from which the events tab shows its guide once.
  static constexpr const char* kGuideBeforeVersion = "8.6.5";
  static constexpr const char* kGuideStep = "SubEventClickEvent";

  /// Whether the events-tag guide is still due: not yet recorded, and this launch follows an update from a version
  /// older than 8.6.5.
  static bool IsNeedShowEvevntGuide();
  static const char* GetItemTemplateName(TagType type);

  // The tab contract.
  void PanelInit() override;
  void SetToTop() override { ScrollToTop(); }
  void OnPanelInitEnd() override { InitEnd(); }
  void OnBeforeShow() override;
  void OnAfterShow() override {}
  void OnBeforeHide() override;
  void OnAfterHide() override {}
  void OnPanelDestory() override {}
  void RefreshOnClearCache() override {}
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Feature; }

  TagType CurType() const { return curType; }
  TagType GetCurTagType() const { return curType; }
  void ScrollToOneTagType(TagType type, bool ani);
  void OnClickCatalog(TagType type);
  void RecordCurTagAndSetCatalog(TagType type, bool setNav, bool ani = false);
  void CheckToHideEventRedPoint();
  void SetTagRedPointStatus(TagType type, bool showRed);
  void CheckAllTagRedPoint();
  void ScrollToTop();
  const std::vector<engine::Ref<FeatureAndEventTagComp>>& Tags() const { return catalogTagList; }
  engine::Ref<PageView> Pages() const { return multPageList; }

  void Bind(engine::Fields& fields) override;

 private:
  void InitEnd();
  void InitCatalogTagBtn();
  void BeforeShow();
  void RefreshMultPicList();
  void OnBegainPageListScroll(IScrollViewItemHandler& item, bool isAutoScroll);
  void OnRedPointChanged(const std::shared_ptr<FeatureAndEventRedPointStatusChangedArgs>& args);
  void OnChangeEnd(const std::shared_ptr<ChangePanelEndArgs>& args);
  void CheckGuide();

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> catalogRoot;
  std::vector<engine::Ref<FeatureAndEventTagComp>> catalogTagList;
  engine::Ref<engine::Node> multPictureListRoot;
  engine::Ref<PageView> multPageList;
  std::vector<TagType> allPaintedTagTypes{TagType::feature, TagType::events};
  TagType curType = TagType::feature;
  bool m_IsDirty = true;
};

}  // namespace Tessary::UI
