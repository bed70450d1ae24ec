/*
 * Runs a home tab made of one swipeable page per picture category under a header that folds as a
 * page scrolls. PanelInit subscribes to data events, InitEnd then sizes the header and wires the
 * bar and pages, and OnBeforeShow brings the content up to date. A change of language or category
 * data only marks the tab dirty while it is hidden, and the rebuild waits for the next show. A
 * category choice reaches the pages through ScrollToOneClass, and a page scroll reaches the bar
 * through OnBegainPageListScroll; both write curClassId. Page order follows allPicClassList, which
 * turns a category id into a page index.
 */
#include "ui/home/gallery/new_gallery_window.h"

#include "commerce/analytics/statisticser.h"
#include "ui/home/banner/top_banner.h"

#include <algorithm>
#include <cmath>

#include "commerce/analytics/send_point_repeat_check.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/tidy_response.h"
#include "common/events/ui_response.h"
#include "common/global/game_version.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "ui/activities/easter/easter_entrance_comp.h"
#include "ui/activities/flip_card/flip_entrance_comp.h"
#include "ui/activities/tidy/tidy_enter_btn_comp.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/gallery/my_navigation_bar.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/popups/daily_task/daily_task_comp.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/popups/tutorial/tutorial_guides.h"
#include "ui/store/shop/store_window.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/lists/scroll_view_item_data.h"

namespace Tessary::UI {

ENGINE_COMPONENT(NewGalleryWindow);

engine::Ref<NewGalleryWindow> NewGalleryWindow::m_instance;

namespace {

constexpr int kNavigationNormalFont = 52;
constexpr int kNavigationSelectedFont = 54;
constexpr float kNavigationSpace = 10;
constexpr const char* kEventTabGuideStep = "GalleryGuideClickEvent";
constexpr const char* kEventTabGuideVersion = "8.6.5";

// Gives null for a page of another type, so callers test the result.
GallerySinglePicList* PageOf(IScrollViewItemHandler& item) { return dynamic_cast<GallerySinglePicList*>(&item); }

}  // namespace

void NewGalleryWindow::Bind(engine::Fields& fields) {
  fields("topRect", topRect)("topFixed", topFixed)("topbg", topbg)("topBanner", topBanner)(
      "multPageList", multPageList)("rect_navigationPanel", rect_navigationPanel)("m_navigationBar", m_navigationBar)
      .Optional("settingBtn", settingBtn)
      .Optional("btn_store", btn_store)
      .Optional("obj_store", obj_store)
      .Optional("flipEntranceComp", flipEntranceComp)
      .Optional("eatserEntranceComp", eatserEntranceComp)
      .Optional("tidyEnterBtnComp", tidyEnterBtnComp);
}

// The tab contract.

void NewGalleryWindow::PanelInit() {
  m_instance = engine::Ref<NewGalleryWindow>(this);
  m_rect = NodeRef();
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, [this](const auto&) { MarkDirty(); });
  GameResponse::Data::onPicClassListChanged.Add(this, [this](const auto&) { MarkDirty(); });
  GameResponse::NetLoad::onAfterFinishLoadGroupConfig.Add(this, [this](const auto&) {
    if (MyNavigationBar* bar = m_navigationBar.Get()) bar->CheckToSetSortBtn();
  });
  GameResponse::Common::onAfterEnterTomorrow.Add(this, [this](const auto&) { OnAfterEnterTomorrow(); });
  GameResponse::NetLoad::onAfterFinishLoadGalleryFirstList.Add(this, [this](const auto&) { OnGalleryFirstList(); });
  // Skipped while hidden, because RerfreshAllUI makes the same check on the next show.
  TidyResponse::OnTidyActivityInfoChanged.Add(this, [this](const auto&) {
    if (GetNode().ActiveInHierarchy() && tidyEnterBtnComp) tidyEnterBtnComp->CheckToShowOrHide();
  });
  if (engine::Ref<DailyTaskComp> dailyTask = GetNode().GetComponentInChildren<DailyTaskComp>(true)) dailyTask->Init();
}

void NewGalleryWindow::OnPanelInitEnd() { InitEnd(); }

void NewGalleryWindow::InitEnd() {
  StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::GalleryTopBar,
                                                   topRect);
  if (TopBanner* banner = topBanner ? topBanner->GetComponent<TopBanner>().Get() : nullptr) banner->Init();
  // The title bar's new height is built on its current one, so a second pass would add the notch
  // band twice.
  if (!m_haveAdapt) {
    m_haveAdapt = true;
    if (engine::Node* header = topRect.Get()) {
      header->SetSizeWithCurrentAnchors(engine::Axis::Vertical, GetTopRectHeight());
    }
    if (engine::Node* title = topFixed.Get(); title && GameUtil::IsIPhoneX()) {
      // The banner grew by as much at its top (TopBanner), so the taller title bar covers only that band.
      title->SetSizeWithCurrentAnchors(engine::Axis::Vertical, title->Size().y + GameMainWindow::kNotchBandHeight);
    }
  }
  if (MyNavigationBar* bar = m_navigationBar.Get()) {
    bar->Init(GameUtil::GetUICanvasSize().x, kNavigationNormalFont, kNavigationSelectedFont, kNavigationSpace);
    engine::Ref<NewGalleryWindow> self(this);
    bar->clickAction = [self](int classId, const std::string& className) {
      if (NewGalleryWindow* gallery = self.Get()) gallery->OnNavigationItemClick(classId, className);
    };
  }
  if (EatserEntranceComp* easter = eatserEntranceComp.Get()) easter->Init();
  if (TidyEnterBtnComp* tidy = tidyEnterBtnComp.Get()) tidy->Init();
  if (FlipEntranceComp* flip = flipEntranceComp.Get()) flip->Init();
  if (CanLockPageView* pages = multPageList.Get()) {
    FitViewportToScreen(*pages);
    pages->Init();
    pages->OnBeginScrollToItem.Add(this, &NewGalleryWindow::OnBegainPageListScroll);
  }
  if (engine::Button* settings = settingBtn.Get()) {
    settings->on_click.Add(this, [] { Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal); });
  }
  if (engine::Button* store = btn_store.Get()) {
    store->on_click.Add(this, [] {
      StoreWindow::ShowView(StoreWindow::Source_CoinStoreView::other, StoreWindow::Source_Act_Purchase::other);
    });
  }
}

void NewGalleryWindow::OnBeforeShow() {
  if (TopBanner* banner = topBanner ? topBanner->GetComponent<TopBanner>().Get() : nullptr) banner->Show(true);
  RerfreshAllUI();
  // Listened to only while shown. A change made while hidden is picked up by the
  // RefreshStoreButton call inside RerfreshAllUI on the next show.
  GameResponse::Iap::onVipLevelChanged.Add(this, [this](const auto&) { RefreshStoreButton(); });
  CheckEventTabGuide();
}

void NewGalleryWindow::OnBeforeHide() {
  if (TopBanner* banner = topBanner ? topBanner->GetComponent<TopBanner>().Get() : nullptr) banner->Hide(true);
  GameResponse::Iap::onVipLevelChanged.RemoveAll(this);
}

void NewGalleryWindow::OnPanelDestory() {
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.RemoveAll(this);
  GameResponse::Data::onPicClassListChanged.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadGroupConfig.RemoveAll(this);
  GameResponse::Common::onAfterEnterTomorrow.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadGalleryFirstList.RemoveAll(this);
  GameResponse::Iap::onVipLevelChanged.RemoveAll(this);
  // Clears the shared reference only if it still names this window, so a gallery created since
  // keeps its own.
  if (m_instance.Get() == this) m_instance = {};
}

void NewGalleryWindow::SetToTop() {
  CanLockPageView* pages = multPageList.Get();
  GallerySinglePicList* page = pages && pages->mainItem() ? PageOf(*pages->mainItem()) : nullptr;
  if (!page) return;
  engine::Ref<NewGalleryWindow> self(this);
  page->ScrollToTop([self] {
    if (NewGalleryWindow* gallery = self.Get()) gallery->ResetTopRectPos();
  });
}

// The picture-window contract.

engine::Ref<engine::Node> NewGalleryWindow::GetPictureRectTransform(const std::string& picName) {
  engine::Ref<engine::Node> found;
  if (CanLockPageView* pages = multPageList.Get()) {
    // The walk has no early exit; once a page has answered, the test on found keeps later pages
    // from being searched or replacing the result.
    pages->ForeachItem([&](IScrollViewItemHandler& item) {
      GallerySinglePicList* page = PageOf(item);
      if (!found && page) found = page->FindSinglePictureItem(picName);
    });
  }
  return found;
}

engine::Ref<NormalListPictureItem> NewGalleryWindow::GetSingleListPictureItem(const std::string& picName) {
  engine::Ref<NormalListPictureItem> found;
  if (picName.empty()) return found;
  if (CanLockPageView* pages = multPageList.Get()) {
    pages->ForeachItem([&](IScrollViewItemHandler& item) {
      GallerySinglePicList* page = PageOf(item);
      if (!found && page) found = page->GetSingleListPictureItem(picName);
    });
  }
  return found;
}

engine::Ref<CoinPriceComponent> NewGalleryWindow::GetADUnlockComponent(const std::string& picName) {
  engine::Ref<NormalListPictureItem> cell = GetSingleListPictureItem(picName);
  return cell ? cell->CoinPrice() : engine::Ref<CoinPriceComponent>();
}

std::optional<std::string> NewGalleryWindow::GetPicNameByIndex(int index) {
  CanLockPageView* pages = multPageList.Get();
  GallerySinglePicList* page = pages && pages->mainItem() ? PageOf(*pages->mainItem()) : nullptr;
  return page ? page->GetNormalPicNameByIndex(index) : std::nullopt;
}

// The header.

float NewGalleryWindow::GetTopRectHeight() const {
  const float banner = topBanner ? topBanner->Size().y : 0;
  const float bar = rect_navigationPanel ? rect_navigationPanel->Size().y : 0;
  return banner + bar + kTopAreaExtra;
}

float NewGalleryWindow::NavigationBarHeight() const {
  return rect_navigationPanel ? rect_navigationPanel->Size().y : 0;
}

int NewGalleryWindow::GetTopViewPosY() const {
  return topRect ? static_cast<int>(std::floor(topRect->AnchoredPosition().y)) : 0;
}

float NewGalleryWindow::TopFoldLimit() const {
  const float banner = topBanner ? topBanner->Size().y : 0;
  // A banner of 600 gives a limit of 580, less the notch band on an iPhone X. Without a banner the
  // result is negative, which UpdateTopRectPosByScroll allows for.
  return banner - kTopFoldKeep - (GameUtil::IsIPhoneX() ? GameMainWindow::kNotchBandHeight : 0);
}

void NewGalleryWindow::UpdateTopRectPosByScroll(glm::vec2 lastPos, glm::vec2 curPos) {
  engine::Node* header = topRect.Get();
  if (!header) return;
  const float limit = TopFoldLimit();
  const float d = curPos.y - lastPos.y;
  const float p = header->AnchoredPosition().y;
  // A larger y means further folded. Scrolling on folds the header at once, except while curPos.y
  // is not yet above 0, as when a list springs back after being pulled past its top. Scrolling
  // back unfolds it only near the top of the list: with limit and p both at 580, a move from 900
  // to 700 changes nothing, while one from 600 to 500 brings p to 480.
  const bool act = d > 0 ? (curPos.y > 0 && p < limit) : (curPos.y < p && curPos.y < limit);
  if (!act) return;
  // std::clamp needs an upper bound no less than the lower one, so a negative limit is raised to
  // 0.
  header->SetAnchoredPosition({header->AnchoredPosition().x, std::clamp(p + d, 0.f, std::max(limit, 0.f))});
}

void NewGalleryWindow::ResetTopRectPos() {
  if (engine::Node* header = topRect.Get()) header->SetAnchoredPosition({0, 0});
}

std::string NewGalleryWindow::GetCurClassName() const {
  std::optional<PictureClass> found = NetDataHelper::GetPicClassById(curClassId);
  return found && !found->name().empty() ? found->name() : std::string("All");
}

// Refreshing.

void NewGalleryWindow::MarkDirty() {
  // A hidden tab keeps the flag, and the refresh in OnBeforeShow acts on it. Several changes while
  // hidden thus cost one rebuild.
  m_IsDirty = true;
  if (GetNode().ActiveInHierarchy()) RerfreshAllUI();
}

void NewGalleryWindow::RerfreshAllUI() {
  if (m_IsDirty) {
    // Dropped before the rebuild, so a MarkDirty that arrives during it is not wiped out.
    m_IsDirty = false;
    RebuildPages();
    // The bar starts on its first chip. If curClassId has left the list, SelectStr finds nothing
    // and ScrollToOneClass opens page 0, so chip and page still agree.
    if (MyNavigationBar* bar = m_navigationBar.Get()) bar->SetData(NetDataHelper::GetAllPicClass(), 0);
    ScrollToOneClass(std::max(curClassId, 0), false);
  } else if (CanLockPageView* pages = multPageList.Get()) {
    pages->RefreshItem();
  }
  RefreshStoreButton();
  if (TidyEnterBtnComp* tidy = tidyEnterBtnComp.Get()) tidy->CheckToShowOrHide();
}

void NewGalleryWindow::RebuildPages() {
  CanLockPageView* pages = multPageList.Get();
  if (!pages) return;
  pages->ClearData();
  allPicClassList.clear();
  // Every page fills the screen; its list keeps clear of the header and the bottom bar by its insets.
  const glm::vec2 pageSize = GameUtil::GetUICanvasSize();
  if (const std::vector<PictureClass>* categories = NetDataHelper::GetAllPicClass()) {
    for (const PictureClass& category : *categories) {
      // The id and its page are added together, so both lists share one order. For the ids 0, 7
      // and 3, category 3 is page 2. The id also travels as the page's data, from which
      // OnBegainPageListScroll reads it back.
      allPicClassList.push_back(category.id());
      pages->AddData(std::make_shared<ScrollViewItemData>(kPageTemplate, category.id(), pageSize));
    }
  }
  pages->Refresh(true);
}

void NewGalleryWindow::RefreshStoreButton() {
  if (engine::Node* store = obj_store.Get()) store->SetActive(!DataHelper::IsVip());
}

void NewGalleryWindow::OnAfterEnterTomorrow() {
  // The records are cleared even while hidden; the pages then refresh on the next show, since
  // OnBeforeShow calls RerfreshAllUI. The tab is not marked dirty, so a new day alone rebuilds
  // nothing.
  GallerySinglePicList::ClearAllRecord();
  if (GetNode().ActiveInHierarchy()) RerfreshAllUI();
}

void NewGalleryWindow::OnGalleryFirstList() {
  // Comes first so that, in a visible tab, the main page asked below belongs to the rebuilt set.
  MarkDirty();
  // The first list is announced whatever its answer; only one that came may tell of new pictures. A failed one must
  // not say so, nor close the slow-connection tip that the page's own request has armed meanwhile.
  if (!NetDataHelper::IsReceivePicClassData()) return;
  CanLockPageView* pages = multPageList.Get();
  if (GallerySinglePicList* page = pages && pages->mainItem() ? PageOf(*pages->mainItem()) : nullptr) {
    page->CheckIsNeedShowRequestTip();
  }
}

// Categories.

void NewGalleryWindow::ChangeToTargetClass(int classId, bool playAnimation) {
  ScrollToOneClass(classId, playAnimation);
}

void NewGalleryWindow::ScrollToOneClass(int classId, bool ani) {
  // With no categories listed there is no page to go to, so curClassId stays as it was.
  if (allPicClassList.empty()) return;
  curClassId = classId;
  if (!ani) {
    // Only a jump sets the bar here. In an animated move the bar follows from
    // OnBegainPageListScroll when the pages report the scroll.
    if (MyNavigationBar* bar = m_navigationBar.Get()) bar->SelectStr(classId, true);
  }
  CanLockPageView* pages = multPageList.Get();
  if (!pages) return;
  pages->StopScroll(false);
  auto found = std::find(allPicClassList.begin(), allPicClassList.end(), classId);
  const int index = found == allPicClassList.end() ? 0 : static_cast<int>(found - allPicClassList.begin());
  if (ani) {
    pages->ScrollToItem(index);
  } else {
    pages->MoveToItem(index);
  }
  // Raised for each call that gets this far, including the jump after a rebuild, not for taps
  // alone. The arguments are built only if someone listens.
  if (UIResponse::onClickMenue.HasHandlers()) {
    auto args = std::make_shared<ClickMenueArgs>();
    args->classId = classId;
    UIResponse::onClickMenue(args);
  }
}

void NewGalleryWindow::OnBegainPageListScroll(IScrollViewItemHandler& itemHandler, bool /*isAutoScroll*/) {
  // The pointer form of any_cast gives null for data of another type, where the reference form
  // would throw.
  const int* id = std::any_cast<int>(&itemHandler.myData());
  if (!id) return;
  curClassId = *id;
  // Runs as the scroll begins, so the bar moves along with the page rather than after it.
  if (MyNavigationBar* bar = m_navigationBar.Get()) bar->SelectStr(*id, false);
  if (std::optional<PictureClass> category = NetDataHelper::GetPicClassById(*id)) SendCategoryChosen(category->name());
  if (UIResponse::onDragEndChangePanel.HasHandlers()) {
    auto args = std::make_shared<DragEndChangePanelArgs>();
    args->classId = *id;
    UIResponse::onDragEndChangePanel(args);
  }
}

void NewGalleryWindow::OnNavigationItemClick(int classId, const std::string& className) {
  ScrollToOneClass(classId, true);
  // OnBegainPageListScroll may report the same category for this move; SendCategoryChosen lets a
  // name through once.
  SendCategoryChosen(className);
}

void NewGalleryWindow::SendCategoryChosen(const std::string& className) {
  // Each category counts once in a run.
  if (SendPoint_RepeatCheck::AddIfAbsent(SendPoint_RepeatCheck::Instance()->galleryPanel_SendedCatalogChooseClassName,
                                         className)) {
    StatisticsHelper_New::Send_MainView_PicMenuEvent(className);
  }
}

void NewGalleryWindow::CheckEventTabGuide() {
  // The guide needs three things: its step not yet recorded, an updated version, and a Bigger
  // result when the previous version is compared with kEventTabGuideVersion.
  if (DataHelper::CheckGuideStep(kEventTabGuideStep) || !GameVersion::isUpdatedVersion) return;
  if (GameVersion::CompareVersion(GameVersion::m_preVersionStr, kEventTabGuideVersion) !=
      VersionCompareResult::Bigger) {
    return;
  }
  Game::UI::PopWindowManager::Instance()->AddWindow<Guide_ClickEventMenuItem>(Game::UI::PopWindowScene::Main);
  // Recorded as soon as the window is handed to the manager, so later shows do not add it again.
  DataHelper::AddGuideStep(kEventTabGuideStep);
}

}  // namespace Tessary::UI
