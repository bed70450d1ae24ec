/*
 * Draws one cell of the calendar grid and passes on its clicks. The display mode comes first: it
 * sets the marks, the look of the text and whether the cell reacts, and the date set after it
 * fills in the number according to that mode. A click hands the stored date to the callback given
 * to Init.
 */
#include "ui/home/daily/daily_calendar_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DailyCalendarItem);

YTime::DateTime DailyCalendarItem::defaultDt() {
  static const YTime::DateTime date = *YTime::DateTime::FromParts(1990, 1, 1);
  return date;
}

void DailyCalendarItem::Bind(engine::Fields& fields) {
  fields("m_dayText", m_dayText)("m_nowFlagObj", m_nowFlagObj)("m_rewardFlagObj", m_rewardFlagObj);
  fields("m_dayGraphic", m_dayGraphic)("m_nowDayGraphic", m_nowDayGraphic)("m_button", m_button);
  fields("pre", pre)("cur", cur)("later", later);
}

void DailyCalendarItem::Init(std::function<void(YTime::DateTime)> onClicked) {
  onItemClicked = std::move(onClicked);
  // The card calls Init each time it takes a cell from the pool. The callback is replaced, but a
  // second listener would report one click twice.
  if (m_button && !m_bound) {
    m_bound = true;
    m_button->on_click.Add(this, [this] { OnClick(); });
  }
}

void DailyCalendarItem::OnClick() {
  if (m_use && onItemClicked) onItemClicked(m_dateTime);
}

engine::Ref<engine::Node> DailyCalendarItem::GetParentTrans() { return GetNode().Parent(); }

void DailyCalendarItem::OnPop() { GetNode().SetActive(true); }

// The cell is only hidden: text, mode, date and callback stay until the next user overwrites them.
void DailyCalendarItem::OnPushBack() { GetNode().SetActive(false); }

void DailyCalendarItem::SetLocalPosition(float x, float y) { GetNode().SetAnchoredPosition({x, y}); }

void DailyCalendarItem::SetData(DisplayType type, YTime::DateTime date) {
  // SetDisplayData reads the mode, so the mode must be set first.
  SetDisplayMode(type);
  SetDisplayData(date);
}

void DailyCalendarItem::SetTextLook(engine::Color color, float size, bool bold) {
  if (!m_dayText) return;
  m_dayText->SetColor(color);
  m_dayText->SetFontSize(size);
  m_dayText->SetBold(bold);
}

void DailyCalendarItem::SetDisplayMode(DisplayType type) {
  m_type = type;
  const bool now = type == DisplayType::NowDayMode;
  if (m_nowFlagObj) m_nowFlagObj->SetActive(now);
  if (m_rewardFlagObj) m_rewardFlagObj->SetActive(type == DisplayType::RewardMode);
  switch (type) {
    case DisplayType::Null:
    case DisplayType::RewardMode:
      // A rewarded day shows its mark in place of the number, and SetDisplayData leaves this text
      // empty.
      if (m_dayText) m_dayText->SetText("");
      break;
    case DisplayType::PreDayMode:
    case DisplayType::NowDayMode:
      SetTextLook(now ? cur : pre, kDayFontSize, now);
      if (m_button) m_button->SetTargetGraphic(now ? m_nowDayGraphic : m_dayGraphic);
      break;
    case DisplayType::FutureDayMode:
      SetTextLook(later, kDayFontSize, false);
      break;
    case DisplayType::MonthMode:
      SetTextLook(pre, kHeaderFontSize, false);
      break;
  }
  // Rewarded days stay clickable though they show no number; future days, headers and blanks do
  // not react.
  m_use = type == DisplayType::PreDayMode || now || type == DisplayType::RewardMode;
  if (m_button) m_button->SetInteractable(m_use);
}

void DailyCalendarItem::SetDisplayData(YTime::DateTime date) {
  m_dateTime = date;
  if (m_dayText && (m_type == DisplayType::PreDayMode || m_type == DisplayType::NowDayMode ||
                    m_type == DisplayType::FutureDayMode)) {
    m_dayText->SetText(std::to_string(date.Day()));
  }
}

void DailyCalendarItem::SetMonth(const std::string& key) {
  SetDisplayMode(DisplayType::MonthMode);
  // A header stands for no single day, so the date left in a reused cell is replaced by the fixed
  // one.
  m_dateTime = defaultDt();
  SetLocalizationText(m_dayText, key);
}

std::string DailyCalendarItem::DayText() const { return m_dayText ? m_dayText->Text() : std::string(); }

}  // namespace Tessary::UI
