/*
 * Fills the calendar card with one month and moves it from month to month. New row data and month
 * changes end in Refresh, which sets the buttons and the title, borrows cells from the shared pool
 * and marks the days. A left click either turns the page at once or starts a coroutine that waits
 * for older pictures and then decides again. While it waits, m_loaderRunning blocks both month
 * buttons. Init must come before the first Refresh, because it measures the cells and the gaps.
 */
#include "ui/home/daily/daily_calendar_list_item.h"

#include <array>
#include <string>

#include "common/util/game_util.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/ui/scale_button.h"
#include "net/api/net_config_data_load_helper.h"
#include "ui/home/daily/daily_calendar_item.h"
#include "ui/home/daily/new_daily_window.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/carousel/special_obj_pool.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

constexpr std::array<const char*, 12> kMonthsKey = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// FirstWeekday gives the number of blanks before day 1 under these headers, so its 0 has to mean
// Sunday.
constexpr std::array<const char*, 7> kWeekKey = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int kWeekDays = 7;

// A day without a picture id counts as unfinished, and the finished check is not asked about an
// empty id.
bool IsFinishedDay(YTime::DateTime day) {
  const std::string picture = NetDataHelper::GetPicIdByDt(day);
  return !picture.empty() && DataHelper::IsPictureHasFinished(picture);
}

}  // namespace

ENGINE_COMPONENT(DailyCalendarListItem);

void DailyCalendarListItem::Bind(engine::Fields& fields) {
  fields("m_monthText", m_monthText)("m_yearText", m_yearText)("m_leftBtnObj", m_leftBtnObj)("m_rightBtnObj",
                                                                                             m_rightBtnObj);
  fields("m_leftLoadingObj", m_leftLoadingObj)("m_calendarSpawnTrans", m_calendarSpawnTrans)("m_content", m_content);
  fields("m_calendarItemTemplate", m_calendarItemTemplate);
}

void DailyCalendarListItem::OnInit() {
  ScrollViewItem::OnInit();
  Init(NewDailyWindow::instance);
}

void DailyCalendarListItem::Init(engine::Ref<NewDailyWindow> dailyWindow) {
  m_dw = std::move(dailyWindow);
  m_hasDirtyMark = false;
  m_markDirty = kRelayout;
  if (m_leftBtnObj) {
    // Init can be called again; removing this card's listeners first keeps one click from turning
    // two months.
    m_leftBtnObj->on_click.RemoveAll(this);
    m_leftBtnObj->on_click.Add(this, [this] { OnLeftButtonClicked(); });
  }
  if (m_rightBtnObj) {
    m_rightBtnObj->on_click.RemoveAll(this);
    m_rightBtnObj->on_click.Add(this, [this] { OnRightButtonClicked(); });
  }
  m_defaultDegRatio = kDefaultDegRatio;
  if (m_calendarItemTemplate) {
    m_calendarItemTemplate->SetActive(false);
    m_itemWidth = m_calendarItemTemplate->Size().x;
    m_itemHeight = m_calendarItemTemplate->Size().y;
  }
  // Half again a gap at each side, seven items and six gaps between them fill the canvas width.
  m_interval = (GameUtil::GetUICanvasSize().x - kWeekDays * m_itemWidth) / (2 * m_defaultDegRatio + kWeekDays - 1);
  Adapt();
}

void DailyCalendarListItem::Adapt() {
  if (!m_content) return;
  const glm::vec2 size = ScrollViewItemSizeUtil::GetDailyCalendarSize(ScrollViewItemSizeUtil::GetListAdaptType());
  // This has to be the same width that m_interval was computed from, or the columns would not fill
  // the content evenly.
  m_content->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, GameUtil::GetUICanvasSize().x);
  m_content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
}

void DailyCalendarListItem::OnRefreshData(int, const std::any& data) {
  // The pointer form of any_cast gives null for another type instead of throwing. itemData is then
  // emptied and Refresh stops early, leaving the old cells as they are.
  const auto* daily = std::any_cast<DailyData>(&data);
  itemData = daily ? std::optional<DailyData>(*daily) : std::nullopt;
  Refresh(kRebuild);
}

void DailyCalendarListItem::OnEnable() {
  if (!m_hasDirtyMark) return;
  // Cleared before the call, because Refresh sets it again if the card is still inactive in the
  // hierarchy. A relayout is enough even after a missed month change: it adds lacking cells,
  // rewrites title, positions and days, and blanks the surplus.
  m_hasDirtyMark = false;
  m_markDirty = kRelayout;
  Refresh(kRelayout);
}

void DailyCalendarListItem::SetButtons() {
  const auto buttons =
      DailyCalendarRules::ButtonStates(NetDataHelper::GetNetDataRange(), ShownMonth(), m_loaderRunning);
  if (m_leftBtnObj) m_leftBtnObj->GetNode().SetActive(buttons.left);
  if (m_rightBtnObj) m_rightBtnObj->GetNode().SetActive(buttons.right);
  if (m_leftLoadingObj) m_leftLoadingObj->SetActive(buttons.leftLoading);
}

void DailyCalendarListItem::Refresh(int mode) {
  // An inactive card draws nothing now; the mark makes OnEnable catch up.
  if (!GetNode().ActiveInHierarchy()) {
    m_markDirty = mode;
    m_hasDirtyMark = true;
    return;
  }
  if (!itemData) return;
  SetButtons();
  const YTime::DateTime shown = ShownMonth();
  // Months count from 1 and the keys from 0, so March, month 3, reads index 2.
  SetLocalizationText(m_monthText, kMonthsKey[static_cast<size_t>(shown.Month() - 1)]);
  if (m_yearText) m_yearText->SetText(std::to_string(shown.Year()));

  const int blanks = DailyCalendarRules::FirstWeekday(shown);
  const int days = DailyCalendarRules::DayCount(shown.Year(), shown.Month());
  // March 2024 starts on a Friday: 7 headers, 5 blanks and 31 days make 43 cells.
  const size_t needed = static_cast<size_t>(kWeekDays + blanks + days);
  SpecialObjPool& pool = *SpecialObjPool::Instance();
  // Only a rebuild gives cells back. In the other modes the list may be longer than needed, and
  // the last loop blanks the rest.
  if (mode == kRebuild) {
    for (const auto& item : m_list) {
      if (item) pool.PushBack(engine::Ref<ISpecialObjPoolItem>(item.Get()));
    }
    m_list.clear();
  }
  while (m_list.size() < needed) {
    engine::Ref<ISpecialObjPoolItem> pooled = pool.GetItem(m_calendarSpawnTrans, m_calendarItemTemplate);
    if (!pooled) {
      engine::LogError("calendarItem SpecialObjectItem Create Error!");
      return;
    }
    auto* item = dynamic_cast<DailyCalendarItem*>(pooled.Get());
    if (!item) {
      engine::LogError("CalendarItem tranlate Error");
      return;
    }
    // A pooled cell may still hold the callback of an earlier user, so each one taken is given
    // this card's.
    item->Init([self = engine::Ref<DailyCalendarListItem>(this)](YTime::DateTime date) {
      if (self) self->OnItemClicked(date);
    });
    m_list.emplace_back(item);
  }
  if (mode != kUpdateDays) {
    for (size_t i = 0; i < m_list.size(); ++i) {
      if (!m_list[i]) continue;
      if (i < kWeekDays) m_list[i]->SetMonth(kWeekKey[i]);
      // With a canvas of 1110 and cells 120 wide the gap is (1110 - 840) / 9 = 30. Column 0 starts
      // at 45 and column 6 at 45 + 6 * 150 = 945, which ends at 1065 and leaves 45 on the right as
      // well.
      const float x = m_defaultDegRatio * m_interval + (m_interval + m_itemWidth) * static_cast<float>(i % kWeekDays);
      // Integer division gives the row, with the headers in row 0; y falls as rows go down. Cell
      // 19 is in row 2, so at a height of 100 its y is -2 * 108 = -216.
      const float y = -static_cast<float>(i / kWeekDays) * (m_itemHeight + kItemVerticalInterval);
      m_list[i]->SetLocalPosition(x, y);
    }
  }
  const YTime::DateTime first = DailyCalendarRules::FirstDayOfMonth(shown);
  for (size_t i = kWeekDays; i < m_list.size(); ++i) {
    if (!m_list[i]) continue;
    // k is the day's offset from the 1st. With 5 blanks, cells 7 to 11 give a negative k and stay
    // empty, cell 12 gives 0 for day 1, and cell 42 gives 30 for day 31.
    const int k = static_cast<int>(i) - kWeekDays - blanks;
    if (k < 0 || k >= days) {
      m_list[i]->SetEmpty();
      continue;
    }
    const YTime::DateTime day = first.AddDays(k);
    // The mode goes before the date, since the date's text depends on it.
    m_list[i]->SetDisplayMode(DailyCalendarRules::DayMode(day, itemData->m_dt, IsFinishedDay(day)));
    m_list[i]->SetDisplayData(day);
  }
}

void DailyCalendarListItem::OnItemClicked(YTime::DateTime date) {
  const std::string picture = NetDataHelper::GetPicIdByDt(date);
  if (picture.empty()) {
    engine::LogInfo("图片名字为空");
    return;
  }
  if (!NetDataHelper::GetDailyPictureData(picture)) {
    engine::LogInfo("图片配置为空");
    return;
  }
  // The finger count is tested first, so a touch with two fingers never reaches
  // CheckAndSetClickGolalCD.
  if (engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD() || GameMainWindow::isTweeningPanel) {
    return;
  }
  if (m_dw) m_dw->ScrollToPic(picture, nullptr);
}

void DailyCalendarListItem::OnRightButtonClicked() {
  if (m_loaderRunning || !itemData) return;
  // The month changes before Refresh, which reads it from itemData. The range is not tested here;
  // it is SetButtons that hides the button when no later month is known.
  itemData->m_showDay = DailyCalendarRules::FirstDayOfNextMonth(itemData->m_showDay);
  if (m_dw) m_dw->ChangeShowDt(itemData->m_showDay);
  Refresh(kRebuild);
}

// Callers must have tested itemData, as it is used here without a check.
void DailyCalendarListItem::TurnBackOneMonth() {
  itemData->m_showDay = DailyCalendarRules::FirstDayOfPreviousMonth(itemData->m_showDay);
  if (m_dw) m_dw->ChangeShowDt(itemData->m_showDay);
  Refresh(kRebuild);
}

void DailyCalendarListItem::OnLeftButtonClicked() {
  if (m_loaderRunning || !itemData) return;
  const auto turn = DailyCalendarRules::OnLeftClick(NetDataHelper::GetNetDataRange(), itemData->m_showDay,
                                                    NetConfigDataLoadHelper::CheckDailyIsEnd());
  if (turn == DailyCalendarRules::LeftTurn::Load) {
    StartLoader();
  } else {
    TurnBackOneMonth();
  }
}

void DailyCalendarListItem::StartLoader() {
  // Set before the coroutine starts, so a further click on either month button returns early.
  m_loaderRunning = true;
  if (m_leftBtnObj) m_leftBtnObj->GetNode().SetActive(false);
  if (m_leftLoadingObj) m_leftLoadingObj->SetActive(true);
  Game::CoroutineController::DoCoroutine(KeepRequestDailyConfig(engine::Ref<DailyCalendarListItem>(this)));
}

void DailyCalendarListItem::EndLoader() {
  m_loaderRunning = false;
  // The loader may end without turning the page; the buttons must then come back in place of the spinner.
  Refresh(kUpdateDays);
}

// Static, with the card passed as a Ref: the coroutine keeps its own copy of the parameter and
// tests it after waiting, before it touches the card again.
engine::Routine DailyCalendarListItem::KeepRequestDailyConfig(engine::Ref<DailyCalendarListItem> card) {
  co_await engine::NextFrame();
  if (NetConfigDataLoadHelper::CheckDailyIsLoading()) {
    while (NetConfigDataLoadHelper::CheckDailyIsLoading()) co_await engine::NextFrame();
    if (!card) co_return;
    // The flag must fall first, or OnLeftButtonClicked would return at once. The click is then
    // judged afresh against the range the other load has left, and may start a load of its own.
    card->m_loaderRunning = false;
    card->OnLeftButtonClicked();
    co_return;
  }
  if (!card) co_return;
  if (NetConfigDataLoadHelper::CheckDailyIsEnd()) {
    card->EndLoader();
    co_return;
  }
  // The window is held apart from the card, so the wait below needs nothing from the card. With no
  // window the wait is skipped and the range is judged as it stands.
  engine::Ref<NewDailyWindow> daily = card->m_dw;
  if (daily) daily->OnTriggerPullUpRefresh();
  while (daily && daily->IsLoading()) co_await engine::NextFrame();
  if (!card) co_return;
  // TryCalendarPageTurnLeft also returns early while the flag is set.
  card->m_loaderRunning = false;
  card->TryCalendarPageTurnLeft();
}

void DailyCalendarListItem::TryCalendarPageTurnLeft() {
  if (m_loaderRunning || !itemData) return;
  switch (DailyCalendarRules::AfterLoad(NetDataHelper::GetNetDataRange(), itemData->m_showDay,
                                        NetConfigDataLoadHelper::CheckDailyIsEnd())) {
    case DailyCalendarRules::LeftTurn::TurnBack:
      TurnBackOneMonth();
      break;
    case DailyCalendarRules::LeftTurn::RefreshOnly:
      Refresh(kRebuild);
      break;
    case DailyCalendarRules::LeftTurn::Nothing:
    // AfterLoad never returns Load; sharing this branch covers the value without starting another
    // load.
    case DailyCalendarRules::LeftTurn::Load:
      EndLoader();
      break;
  }
}

bool DailyCalendarListItem::LeftShown() const { return m_leftBtnObj && m_leftBtnObj->GetNode().ActiveSelf(); }
bool DailyCalendarListItem::RightShown() const { return m_rightBtnObj && m_rightBtnObj->GetNode().ActiveSelf(); }
bool DailyCalendarListItem::LeftLoadingShown() const { return m_leftLoadingObj && m_leftLoadingObj->ActiveSelf(); }

}  // namespace Tessary::UI
