/*
 * Runs the daily pictures window: it loads the list, turns it into grid entries and scrolls to a
 * wanted day. Refresh rebuilds the grid from the stored pictures and starts a load when there are
 * none or the day has changed; the finished load raises an event that leads back to Refresh.
 * Pulling up asks for older pictures through the same event. m_isLoading is shared by both loads,
 * so they do not overlap. Scrolling records the position, which the next rebuild restores, and
 * queues thumbnails for the entries ahead.
 */
#include "ui/home/daily/new_daily_window.h"

#include <cmath>

#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_load_helper.h"
#include "picture/entering/game_asset_background_loader.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/daily/daily_data.h"
#include "ui/home/daily/daily_items.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/widgets/lists/grid_view.h"
#include "ui/widgets/refresh/pull_refresh.h"

namespace Tessary::UI {
namespace {

constexpr float kNotchHeight = 88;
constexpr float kBottomGap = 25;
constexpr float kScrollSeconds = 0.2f;
// Filled with the pull direction: "PullDown" gives "Daily - [PullDown]".
constexpr const char* kRecordText = "Daily - [{}]";

// True for results that mean the list could not be fetched for lack of a connection or because it
// is still under way. The caller chooses whether Unknown counts too: the pull-down load says yes,
// the pull-up load no.
bool OnlyNetworkCase(NetLoadResponseType type, bool unknownToo) {
  switch (type) {
    case NetLoadResponseType::DataIsUnload:
    case NetLoadResponseType::Loading:
    case NetLoadResponseType::NoNetwork:
      return true;
    case NetLoadResponseType::Unknown:
      return unknownToo;
    default:
      return false;
  }
}

void TellTopTip(NetLoadResponseType type, bool unknownIsNetwork) {
  engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance;
  if (!tip) return;
  if (OnlyNetworkCase(type, unknownIsNetwork)) {
    tip->OnlyCheckNet();
  } else {
    tip->OpenAutoHide();
  }
}

void ArmTopTip(const char* direction) {
  if (engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance) {
    tip->CheckSlowConnectTimer(fmt::format(fmt::runtime(kRecordText), direction));
  }
}

// Keeps the order of the name list, on which BuildDailyList relies for its newest and oldest date.
// Names without picture data are skipped, and a missing list gives an empty result.
std::vector<std::shared_ptr<IPicData>> DailyPictures() {
  std::vector<std::shared_ptr<IPicData>> pictures;
  if (const auto* names = NetDataHelper::GetDailyPictureDataList()) {
    for (const std::string& name : *names) {
      if (auto data = NetDataHelper::GetDailyPictureData(name)) pictures.push_back(std::move(data));
    }
  }
  return pictures;
}

}  // namespace

ENGINE_COMPONENT(NewDailyWindow);

void NewDailyWindow::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("listPanel", listPanel)("m_gridView", m_gridView)("m_loadingMask", m_loadingMask);
  fields("m_pullRefresh", m_pullRefresh);
}

void NewDailyWindow::PanelInit() {
  instance = engine::Ref<NewDailyWindow>(this);
  GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Add(this, &NewDailyWindow::OnDailyListLoaded);
  GameResponse::Common::onAfterEnterTomorrow.Add(this, [this](const auto&) {
    // The mark outlasts a hidden window: Refresh(false) then returns early, and the load starts
    // with the next forced Refresh.
    m_dirty = true;
    Refresh(false);
  });
  GameResponse::Data::onMyPictureSyncFinish.Add(this, [this](const auto&) { Refresh(false); });
  GameResponse::Data::onPicDataRecovered.Add(this, [this](const auto&) { Refresh(false); });
  UIBridge::onAccountLogoutFinish.Add(this, [this](const std::shared_ptr<AccountLogoutFinishArgs>& args) {
    if (args && args->success) Refresh(false);
  });
}

void NewDailyWindow::OnDestroy() {
  GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.RemoveAll(this);
  GameResponse::Common::onAfterEnterTomorrow.RemoveAll(this);
  GameResponse::Data::onMyPictureSyncFinish.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  UIBridge::onAccountLogoutFinish.RemoveAll(this);
  // Another window may have taken the place since, so the shared reference is cleared only if it
  // still points here.
  if (instance.Get() == this) instance = {};
}

void NewDailyWindow::OnPanelInitEnd() {
  StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::DailyWindow,
                                                   NodeRef());
  // Read before Adapt, which takes its padding and spacing from this type.
  listAdaptType = ScrollViewItemSizeUtil::GetListAdaptType();
  if (m_gridView) {
    m_gridView->Init();
    m_gridView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) { OnValueChanged(); });
    m_gridView->OnScrollUp.Add(this, [this](glm::vec2, glm::vec2) { OnScrollUp(); });
    // Day cells stand three abreast on a pad and two elsewhere; entries marked as whole lines take
    // a row of their own.
    m_gridView->straightCount = listAdaptType == ListAdaptType::pad ? 3 : 2;
  }
  Adapt();
  if (m_pullRefresh) {
    m_pullRefresh->Init();
    // Pulling past the end and reaching the tail start the same load of older pictures.
    m_pullRefresh->SetPullUpAction(this, [this] { return OnTriggerPullUpRefresh(); });
    m_pullRefresh->SetTailRefreshAction(this, [this] { return OnTriggerPullUpRefresh(); });
  }
}

void NewDailyWindow::Adapt() {
  if (m_haveAdpat) return;
  // A second pass would add the notch height to the panel again.
  m_haveAdpat = true;
  if (topPanel && GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
  }
  // The list starts where the top panel ends, so this must follow the notch change: a panel of 120
  // grows to 208, and the list's top offset becomes -208.
  if (topPanel && listPanel) listPanel->SetOffsetMax({listPanel->OffsetMax().x, -topPanel->Size().y});
  if (!m_gridView) return;
  const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(listAdaptType));
  m_gridView->set_paddingLeft(side);
  m_gridView->set_paddingRight(side);
  // Leaves room for the bottom menu, so that the last row can be scrolled clear of it.
  const float bottom = GameMainWindow::instance ? GameMainWindow::instance->GetBottomMenuHeight() : 0.f;
  m_gridView->set_paddingBottom(static_cast<int>(bottom + kBottomGap));
  const glm::vec2 space =
      ScrollViewItemSizeUtil::orgin_normalList_itemSpace * ScrollViewItemSizeUtil::GetListItemScaleX(listAdaptType);
  m_gridView->set_space({std::floor(space.x), std::floor(space.y)});
}

void NewDailyWindow::OnBeforeShow() {
  // Each opening starts the calendar at the newest month; refreshes while the window is open keep
  // the month it shows.
  m_usDailyRangeLastDtAsShowDt = true;
  Refresh(true);
}

void NewDailyWindow::SetLoadingMask(bool show) {
  if (m_loadingMask) m_loadingMask->SetActive(show);
}

// The caller must have checked m_gridView. Adding only stores the entry; the callers run the
// grid's Refresh once their entries are in.
void NewDailyWindow::AddEntry(const std::string& templateName, std::any data, glm::vec2 size, bool wholeLine) {
  m_gridView->AddData(std::make_shared<ScrollViewItemData>(templateName, std::move(data), size, wholeLine));
}

// Rebuilds the whole list. Without force it does nothing while the window is hidden; OnBeforeShow
// forces it. Leaving early after the clearing below keeps the grid empty, the pull refresh off and
// the loading mask on.
void NewDailyWindow::Refresh(bool force) {
  if (!force && !GetNode().ActiveInHierarchy()) return;
  if (!m_gridView) return;
  m_gridView->ClearData();
  m_gridView->ResetContentAnchoredPosition();
  SetPullRefreshEnable(false);
  m_lastPreloadedIndex = -1;

  const std::vector<std::shared_ptr<IPicData>> pictures = DailyPictures();
  // A list from before midnight is still drawn while its replacement loads. An empty one loads
  // here as well, which covers the first opening.
  if ((pictures.empty() || m_dirty) && !m_isLoading) {
    ArmTopTip("PullDown");
    // Set before the call, so that a refresh during the load cannot start another.
    m_isLoading = true;
    engine::Ref<NewDailyWindow> self(this);
    NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(
        NetConfigDataLoadHelper::OnFinish(this, [self](NetLoadResponseType type) {
          // Only the flag and the tip are handled here. The new pictures reach the grid through
          // OnDailyListLoaded.
          if (self) self->m_isLoading = false;
          TellTopTip(type, true);
        }));
  }
  if (pictures.empty()) {
    // Nothing to draw yet; the mask stays until a later Refresh finds pictures.
    SetLoadingMask(true);
    return;
  }
  SetLoadingMask(false);
  // The first picture is the newest, so if its year is too early the whole list is treated as
  // unusable.
  if (pictures.front()->GetUnlockDate().Year() < kFirstValidYear) {
    engine::LogError("trigger date Error");
    SetLoadingMask(true);
    return;
  }
  m_dic.clear();
  for (const auto& picture : pictures) m_dic.emplace(picture->GetUnlockDate().Date(), picture);
  SetPullRefreshEnable(true);

  const YTime::DateTime today = DataHelper::GetTime().Date();
  DailyList list = BuildDailyList(pictures, today, m_calendarShowDt);
  // The month to show depends on the clamped end of the range, which is known only after building.
  // So the list is built once to get the date and again to put it into the calendar entry. With
  // pictures up to 5 June and today 3 June, the calendar opens on June 3.
  if (m_usDailyRangeLastDtAsShowDt) {
    m_usDailyRangeLastDtAsShowDt = false;
    m_calendarShowDt = list.rangeEnd;
    list = BuildDailyList(pictures, today, m_calendarShowDt);
  }
  for (DailyEntry& entry : list.entries) {
    if (entry.templateName == "DailyCalendarListItem") {
      AddEntry(entry.templateName, *entry.data, ScrollViewItemSizeUtil::GetDailyCalendarSize(listAdaptType), true);
    } else if (entry.templateName == "DailyCountdownItem") {
      // The countdown works out its own target time, so its entry carries no data.
      AddEntry(entry.templateName, {}, ScrollViewItemSizeUtil::GetDailyCountDownSize(listAdaptType), true);
    } else if (entry.templateName == "DailyMonthItem") {
      AddEntry(entry.templateName, *entry.data, ScrollViewItemSizeUtil::GetDailyMonthSize(listAdaptType), true);
    } else {
      AddEntry(entry.templateName, *entry.data, ScrollViewItemSizeUtil::GetDailyDoubleSize(listAdaptType), false);
    }
  }
  // Go back to where the user last scrolled, as the rebuild moved the content to the top. Before
  // any scroll is recorded, start at the top.
  if (m_recordData) {
    m_gridView->SetContentPosition(*m_recordData, false);
    m_gridView->Refresh(false);
  } else {
    m_gridView->Refresh(true);
    m_gridView->ResetContentAnchoredPosition();
  }
}

// Starts a load of older pictures and adds a loading row at the end. It returns false on every
// path; the end of the load is handled in the callback instead.
bool NewDailyWindow::OnTriggerPullUpRefresh() {
  if (m_isLoading || !m_gridView) return false;
  m_isLoading = true;
  const int count = m_gridView->DataCount();
  const auto last = count > 0 ? m_gridView->GetDataByIndex(count - 1) : nullptr;
  // A loading row left at the end is used again, so that there are never two in a row.
  if (!last || last->GetTemplateName() != "DailyInsertLoadingItem") {
    const glm::vec2 size{ScrollViewItemSizeUtil::Get_Real_OneRawItemWidth(listAdaptType),
                         Gallery_EmptyScrollItemData::orgin_Insert_Tip_Height};
    AddEntry("DailyInsertLoadingItem", DailyData(DailyDataType::Loading, std::shared_ptr<IPicData>()), size, false);
    m_gridView->Refresh(false);
  }
  ArmTopTip("PullUp");
  engine::Ref<NewDailyWindow> self(this);
  NetConfigDataLoadHelper::LoadDailyPictureListByScrollUp(
      NetConfigDataLoadHelper::OnFinish(this, [self](NetLoadResponseType type) {
        if (!self) return;
        self->m_isLoading = false;
        if (engine::Ref<GridView> grid = self->m_gridView; grid && grid->DataCount() > 0) {
          const int last = grid->DataCount() - 1;
          // The list may have been rebuilt during the load, which already removes the loading row.
          // The last entry is deleted only if it still is that row, or a real picture would be
          // lost.
          if (grid->GetDataByIndex(last)->GetTemplateName() == "DailyInsertLoadingItem") {
            grid->DeleteData(last);
            grid->Refresh(false);
          }
        }
        TellTopTip(type, false);
      }));
  return false;
}

void NewDailyWindow::OnDailyListLoaded(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args) {
  // A failed load arrives without a payload; it must not rebuild, or a kept list would ask again without end.
  if (!args) return;
  // Only a full reload brings the new day's list, so loading older pages leaves the mark set. It
  // is cleared before Refresh, which would otherwise ask for the list again.
  if (args->loadType == LoadType::RefreshAll) m_dirty = false;
  const auto* names = NetDataHelper::GetDailyPictureDataList();
  if (!names || names->empty()) return;
  Refresh(false);
  PreloadThumbnails();
}

void NewDailyWindow::SetPullRefreshEnable(bool enable) {
  if (!m_pullRefresh) return;
  // Ends a pull in progress before switching off, so it cannot hang half done while the list is
  // rebuilt.
  if (!enable) m_pullRefresh->ForceFinish();
  m_pullRefresh->SetEnabled(enable);
}

void NewDailyWindow::OnValueChanged() {
  LongPressMaskComp::CheckToHideLastMaskAndSetCurMask({});
  if (!m_gridView) return;
  // Kept for Refresh, which restores it after a rebuild.
  m_recordData = m_gridView->ContentPosition();
  const float half = m_gridView->ContentSize().y / 2;
  // The upper half of the content stops hard at its edge, while the lower half can be pulled
  // beyond it, as the pull-up needs. With content 4000 high, 1999 is clamped and 2000 elastic.
  m_gridView->SetMovementType(m_gridView->ContentPosition().y < half ? engine::ScrollRect::MovementType::Clamped
                                                                     : engine::ScrollRect::MovementType::Elastic);
}

void NewDailyWindow::OnScrollUp() {
  if (!m_gridView || !m_gridView->LastItem()) return;
  // Scroll events come far more often than the last item changes; one round of preloading for each
  // last item is enough.
  if (m_gridView->LastItem()->dataIndex() == m_lastPreloadedIndex) return;
  PreloadThumbnails();
}

void NewDailyWindow::PreloadThumbnails() {
  if (!m_gridView || !m_gridView->LastItem()) return;
  m_lastPreloadedIndex = m_gridView->LastItem()->dataIndex();
  int queued = 0;
  // Starts just past the last item: if that is 10, the search begins at 11. Headers and other
  // entries are passed over without using up the limit, so kPreloadCount counts pictures.
  for (int i = m_lastPreloadedIndex + 1; i < m_gridView->DataCount() && queued < kPreloadCount; ++i) {
    const auto* daily = std::any_cast<DailyData>(&m_gridView->GetDataByIndex(i)->GetData());
    if (!daily || daily->m_currentType != DailyDataType::SmallPics || !daily->m_netData) continue;
    ++queued;
    GameAssetBackgroundLoader::Instance()->LoadImageIcon(daily->m_netData->GetPicNameID());
  }
}

// Does nothing during a running scroll animation. From far down it first jumps to two view heights
// from the top and then glides, so the glide stays short: with a view of 1000, position 9000
// becomes 2000.
void NewDailyWindow::SetToTop() {
  if (!m_gridView || m_gridView->isTweening()) return;
  m_gridView->StopScroll(false);
  const float viewport = m_gridView->ViewSize().y;
  if (m_gridView->ContentPosition().y > 2 * viewport) {
    m_gridView->SetContentPosition({m_gridView->ContentPosition().x, 2 * viewport}, false);
    m_gridView->Refresh(false);
  }
  m_gridView->ScrollToItem(0, kScrollSeconds, nullptr);
}

// Searches the grid's entries rather than its row objects, so a day can be found without a row
// showing it.
std::shared_ptr<IScrollViewItemDataHandler> NewDailyWindow::GetListItem(const std::string& picName) const {
  if (!m_gridView) return nullptr;
  for (const auto& entry : m_gridView->DataList()) {
    const auto* daily = std::any_cast<DailyData>(&entry->GetData());
    if (daily && daily->m_currentType == DailyDataType::SmallPics && daily->m_netData &&
        daily->m_netData->GetPicNameID() == picName) {
      return entry;
    }
  }
  return nullptr;
}

// Brings a day into view and flashes it. It does nothing while another scroll runs, for an unknown
// name or while the entry has no valid place in the grid yet.
void NewDailyWindow::ScrollToPic(const std::string& picName, std::function<void()> onFinish) {
  if (!m_gridView || m_gridView->isTweening()) return;
  const auto entry = GetListItem(picName);
  if (!entry || !entry->IsPresetPosValid() || !(entry->presetPos().y < 0)) return;
  const float viewport = m_gridView->ViewSize().y;
  // Entry positions grow downwards as negative values, content positions as positive ones. p
  // places the day a third of the view below the top: entry -5000 and view 1200 give 5000 - 400 =
  // 4600.
  const float p = std::abs(entry->presetPos().y) - viewport / 3;
  if (m_gridView->ContentPosition().y >= p) {
    ShowLcationAni(picName, std::move(onFinish));
    return;
  }
  m_gridView->StopScroll(false);
  // Jump close first, so that the glide covers at most two view heights: for p = 4600 and a view
  // of 1200 it starts no higher than 2200.
  if (m_gridView->ContentPosition().y < p - 2 * viewport) {
    m_gridView->SetContentPosition({m_gridView->ContentPosition().x, p - 2 * viewport}, false);
    m_gridView->Refresh(false);
  }
  engine::Ref<NewDailyWindow> self(this);
  // The flash must wait for the end of the scroll, since ShowLcationAni looks for a row that holds
  // the picture.
  m_gridView->ScrollToItem(entry->index(), kScrollSeconds, [self, picName, onFinish = std::move(onFinish)]() mutable {
    if (self) self->ShowLcationAni(picName, std::move(onFinish));
  });
}

void NewDailyWindow::ShowLcationAni(const std::string& picName, std::function<void()> onFinish) {
  if (!m_gridView) return;
  DailyTotalListItem* row = nullptr;
  m_gridView->ForeachItem([&](IScrollViewItemHandler& item) {
    auto* day = dynamic_cast<DailyTotalListItem*>(&item);
    // The first match is kept, as ForeachItem goes on through the other items.
    if (!row && day && day->IsPictureItem(picName)) row = day;
  });
  if (row && row->Cell()) row->Cell()->ShowLocationAnimation(std::move(onFinish));
}

// Returns the row's node, or an empty reference when no row in the grid currently holds the
// picture.
engine::Ref<engine::Node> NewDailyWindow::FindSinglePictureItem(const std::string& picName) {
  engine::Ref<engine::Node> found;
  if (!m_gridView) return found;
  m_gridView->ForeachItem([&](IScrollViewItemHandler& item) {
    auto* day = dynamic_cast<DailyTotalListItem*>(&item);
    if (!found && day && day->IsPictureItem(picName)) found = day->NodeRef();
  });
  return found;
}

// Goes from the row to the picture inside its cell; an empty result means the row or its cell was
// not found.
engine::Ref<engine::Node> NewDailyWindow::GetPictureRectTransform(const std::string& picName) {
  engine::Ref<engine::Node> row = FindSinglePictureItem(picName);
  if (!row) return {};
  auto day = row->GetComponent<DailyTotalListItem>();
  return day && day->Cell() ? day->Cell()->GetPictureRectTransform() : engine::Ref<engine::Node>();
}

}  // namespace Tessary::UI
