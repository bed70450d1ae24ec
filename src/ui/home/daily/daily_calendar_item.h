/*
 * Declares the cell as an object that a pool lends to the calendar card and takes back. Its state
 * is one mode, one date and one callback, with the clickable flag derived from the mode. A user
 * calls Init first, then sets the mode and the date, or makes it a header or a blank.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "framework/time/date_time.h"
#include "ui/home/daily/daily_calendar_rules.h"
#include "ui/widgets/carousel/special_obj_pool.h"

namespace engine {
class Button;
class Graphic;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// One cell of the daily calendar's grid: a week-day header, a blank, or a day with its marks.
class DailyCalendarItem final : public ISpecialObjPoolItem {
 public:
  /// The date of a header cell.
  static YTime::DateTime defaultDt();
  static constexpr float kDayFontSize = 52;
  static constexpr float kHeaderFontSize = 38;

  // Until a callback is given, OnClick does nothing.
  void Init(std::function<void(YTime::DateTime)> onClicked);
  void SetData(DisplayType type, YTime::DateTime date);
  void SetDisplayMode(DisplayType type);
  void SetDisplayData(YTime::DateTime date);
  void SetMonth(const std::string& key);
  // The old date stays behind and Date() still returns it, but a blank cell passes on no click.
  void SetEmpty() { SetDisplayMode(DisplayType::Null); }
  void SetLocalPosition(float x, float y);

  DisplayType Type() const { return m_type; }
  YTime::DateTime Date() const { return m_dateTime; }
  bool Clickable() const { return m_use; }
  std::string DayText() const;
  void OnClick();

  engine::Ref<engine::Node> GetItemObject() override { return NodeRef(); }
  engine::Ref<engine::Node> GetParentTrans() override;
  void OnPop() override;
  void OnPushBack() override;
  void Bind(engine::Fields& fields) override;

 private:
  void SetTextLook(engine::Color color, float size, bool bold);

  engine::Ref<engine::Label> m_dayText;
  engine::Ref<engine::Node> m_nowFlagObj;
  engine::Ref<engine::Node> m_rewardFlagObj;
  engine::Ref<engine::Graphic> m_dayGraphic;
  engine::Ref<engine::Graphic> m_nowDayGraphic;
  engine::Ref<engine::Button> m_button;
  engine::Color pre;
  engine::Color cur;
  engine::Color later;
  // Written by SetDisplayMode alone; OnClick tests it again, so a direct call obeys it too.
  bool m_use = false;
  YTime::DateTime m_dateTime;
  DisplayType m_type = DisplayType::Null;
  std::function<void(YTime::DateTime)> onItemClicked;
  // Stays true through the pool, so the button gets its listener once per cell.
  bool m_bound = false;
};

}  // namespace Tessary::UI
