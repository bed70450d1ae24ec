/*
 * Runs the events tab: a header of tags above a page view with one page per tag type. Tag presses,
 * outside requests and page scrolls all end in RecordCurTagAndSetCatalog, which keeps curType,
 * updates the highlight and marks the events as seen when their page is current. The order of
 * allPaintedTagTypes is shared by tags and pages, so a type's place in it is also its page index.
 * Red points come from FeatureAndEventRedPointCheckCtrl, read on show and then followed by
 * messages until the tab is hidden.
 */
#include "ui/home/events/feature_and_event_window.h"
#include "framework/popups/pop_window_manager.h"
#include "ui/popups/tutorial/tutorial_guides.h"

#include <algorithm>
#include <any>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "ui/home/events/event_list_panel.h"
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"
#include "ui/home/events/feature_and_event_tag_comp.h"
#include "ui/home/feature/feature_list_panel.h"
#include "ui/widgets/lists/page_view.h"

namespace Tessary::UI {
namespace {

constexpr float kNotchHeight = 88;

}  // namespace

ENGINE_COMPONENT(FeatureAndEventWindow);

void FeatureAndEventWindow::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("catalogRoot", catalogRoot)("catalogTagList", catalogTagList);
  fields("multPictureListRoot", multPictureListRoot)("multPageList", multPageList);
}

const char* FeatureAndEventWindow::GetItemTemplateName(TagType type) {
  return type == TagType::events ? "EventListPanel" : "FeatureListPanel";
}

void FeatureAndEventWindow::PanelInit() { m_instance = engine::Ref<FeatureAndEventWindow>(this); }

// The header must have its final height before the page area is placed under it: a header of 120
// grows to 208 on a notched phone, and the area's top offset becomes -208.
void FeatureAndEventWindow::InitEnd() {
  if (topPanel && GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
  }
  if (topPanel && multPictureListRoot) {
    multPictureListRoot->SetOffsetMax({multPictureListRoot->OffsetMax().x, -topPanel->Size().y});
  }
  InitCatalogTagBtn();
  if (multPageList) {
    multPageList->Init();
    multPageList->OnBeginScrollToItem.Add(this, &FeatureAndEventWindow::OnBegainPageListScroll);
  }
}

void FeatureAndEventWindow::InitCatalogTagBtn() {
  // The header is shared out evenly: 600 wide with two types gives 300 each. Tags beyond the
  // number of types are hidden below.
  const float width = catalogRoot ? catalogRoot->Size().x / static_cast<float>(allPaintedTagTypes.size()) : 0.f;
  for (size_t i = 0; i < catalogTagList.size(); ++i) {
    const auto& tag = catalogTagList[i];
    if (!tag) continue;
    if (i < allPaintedTagTypes.size()) {
      tag->Init(allPaintedTagTypes[i], width, [self = engine::Ref<FeatureAndEventWindow>(this)](TagType type) {
        if (self) self->OnClickCatalog(type);
      });
    } else {
      tag->GetNode().SetActive(false);
    }
  }
}

// The red points are read afresh because no messages arrive while hidden. The handlers go in
// before BeforeShow, since selecting the events tag there can turn its point off, and that message
// has to reach OnRedPointChanged.
void FeatureAndEventWindow::OnBeforeShow() {
  CheckAllTagRedPoint();
  UIBridge::onRequestScrollToEventView.Add(this, [this](const auto&) { OnClickCatalog(TagType::events); });
  UIBridge::onFeatureAndEventRedPointStatusChanged.Add(this, &FeatureAndEventWindow::OnRedPointChanged);
  UIBridge::onChangePanelEnd.Add(this, &FeatureAndEventWindow::OnChangeEnd);
  BeforeShow();
}

void FeatureAndEventWindow::OnBeforeHide() {
  UIBridge::onRequestScrollToEventView.RemoveAll(this);
  UIBridge::onFeatureAndEventRedPointStatusChanged.RemoveAll(this);
  UIBridge::onChangePanelEnd.RemoveAll(this);
}

// The pages are built on the first show and whenever marked dirty, otherwise only refreshed. The
// jump to curType has no animation, so the tab opens on the tag it was left on.
void FeatureAndEventWindow::BeforeShow() {
  if (m_IsDirty) {
    RefreshMultPicList();
  } else if (multPageList) {
    multPageList->RefreshItem();
  }
  ScrollToOneTagType(curType, false);
}

void FeatureAndEventWindow::RefreshMultPicList() {
  m_IsDirty = false;
  if (!multPageList) return;
  multPageList->ClearData();
  for (TagType type : allPaintedTagTypes) {
    // Each page fills the page view.
    multPageList->AddData(
        std::make_shared<ScrollViewItemData>(GetItemTemplateName(type), std::any(type), multPageList->ViewSize()));
  }
  multPageList->Refresh(true);
}

// A type outside allPaintedTagTypes is ignored. An instant move sets the highlight here; an
// animated one records the type at once but leaves the highlight to OnBegainPageListScroll.
void FeatureAndEventWindow::ScrollToOneTagType(TagType type, bool ani) {
  auto found = std::find(allPaintedTagTypes.begin(), allPaintedTagTypes.end(), type);
  if (found == allPaintedTagTypes.end()) return;
  const int index = static_cast<int>(found - allPaintedTagTypes.begin());
  RecordCurTagAndSetCatalog(type, !ani);
  if (!multPageList) return;
  if (ani) {
    multPageList->ScrollToItem(index);
  } else {
    multPageList->MoveToItem(index);
  }
}

void FeatureAndEventWindow::OnClickCatalog(TagType type) {
  // Statistics are sent only for a real change of tag, while the scroll below runs even for the
  // current one.
  if (type != curType) {
    using Tab = StatisticsHelper_New::eAct_tab;
    const bool news = type == TagType::events;
    StatisticsHelper_New::Send_ActTab(news ? Tab::events_news : Tab::events_featured);
    StatisticsHelper_New::Send_ActTab(news ? Tab::show_events_news : Tab::show_events_featured);
  }
  ScrollToOneTagType(type, true);
}

void FeatureAndEventWindow::OnBegainPageListScroll(IScrollViewItemHandler& item, bool) {
  // The row data is the TagType stored by RefreshMultPicList, so a scroll that did not start from
  // a tag press updates the tag as well.
  if (const auto* type = std::any_cast<TagType>(&item.myData())) RecordCurTagAndSetCatalog(*type, true);
}

void FeatureAndEventWindow::RecordCurTagAndSetCatalog(TagType type, bool setNav, bool) {
  // Set before CheckToHideEventRedPoint, which reads curType to decide whether the events count as
  // seen.
  curType = type;
  if (setNav) {
    for (const auto& tag : catalogTagList) {
      if (tag) tag->SetSelect(type);
    }
  }
  CheckToHideEventRedPoint();
}

void FeatureAndEventWindow::CheckToHideEventRedPoint() {
  if (curType == TagType::events) FeatureAndEventRedPointCheckCtrl::Instance()->OnShowEventListView();
}

void FeatureAndEventWindow::CheckAllTagRedPoint() {
  auto* points = FeatureAndEventRedPointCheckCtrl::Instance();
  SetTagRedPointStatus(TagType::feature, points->GetRedPointStatus(RedPointType::feature));
  SetTagRedPointStatus(TagType::events, points->GetRedPointStatus(RedPointType::event_));
}

void FeatureAndEventWindow::SetTagRedPointStatus(TagType type, bool showRed) {
  for (const auto& tag : catalogTagList) {
    if (tag && tag->IsTagType(type)) {
      tag->SetRedPointStatus(showRed);
      return;
    }
  }
}

// If a point comes on while the events page is current, it is counted as seen straight away. The
// controller then sends a second message with the point off, which does not enter that branch
// again, so the exchange ends.
void FeatureAndEventWindow::OnRedPointChanged(const std::shared_ptr<FeatureAndEventRedPointStatusChangedArgs>& args) {
  if (!args) return;
  if (args->type == RedPointType::event_) {
    SetTagRedPointStatus(TagType::events, args->showRedPoint);
    if (args->showRedPoint) CheckToHideEventRedPoint();
  } else if (args->type == RedPointType::feature) {
    SetTagRedPointStatus(TagType::feature, args->showRedPoint);
  }
}

void FeatureAndEventWindow::ScrollToTop() {
  // Nothing happens while the pages are moving or before there is a main page, as the page to
  // scroll would be unclear.
  if (!multPageList || multPageList->isTweening() || !multPageList->mainItem()) return;
  IScrollViewItemHandler& page = *multPageList->mainItem();
  // The page type decides which call is made, as the two panels share no method for scrolling to
  // the top.
  if (auto* features = dynamic_cast<FeatureListPanel*>(&page)) {
    features->ScrollToTop(nullptr);
  } else if (auto* events = dynamic_cast<EventListPanel*>(&page)) {
    events->SetToTop();
  }
}

// The guide waits until the change to this tab has ended.
void FeatureAndEventWindow::OnChangeEnd(const std::shared_ptr<ChangePanelEndArgs>& args) {
  if (args && args->curMenuType == GameMainPanelType::Feature) CheckGuide();
}

void FeatureAndEventWindow::CheckGuide() {
  if (!IsNeedShowEvevntGuide()) return;
  Game::UI::PopWindowManager::Instance()->AddWindow<Guide_ClickSubEventItem>(Game::UI::PopWindowScene::Main);
  // Recorded as soon as the guide is queued, so IsNeedShowEvevntGuide answers false from then on
  // and later visits add no second one.
  DataHelper::AddGuideStep(kGuideStep);
}

}  // namespace Tessary::UI
