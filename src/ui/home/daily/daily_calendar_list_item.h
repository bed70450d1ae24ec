#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "ui/home/daily/daily_data.h"
#include "ui/widgets/lists/scroll_view_item.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class DailyCalendarItem;
class NewDailyWindow;

/// The calendar card at the head of the daily list: one month, a mark on each finished day, and buttons to the
/// months before and after. Going back past the oldest known month first loads older pictures.
class DailyCalendarListItem final : public ScrollViewItem {
 public:
  static constexpr int kRebuild = 0;
  static constexpr int kUpdateDays = 1;
  static constexpr int kRelayout = -1;
  static constexpr float kItemVerticalInterval = 8;
  static constexpr float kDefaultDegRatio = 1.5f;

  void Init(engine::Ref<NewDailyWindow> dailyWindow);
  /// 0 rebuilds the grid, 1 only updates the days, −1 lays the grid out again.
  void Refresh(int mode);
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  void TryCalendarPageTurnLeft();
  void OnItemClicked(YTime::DateTime date);
  void Adapt();

  bool IsLoaderRunning() const { return m_loaderRunning; }
  YTime::DateTime ShownMonth() const { return itemData ? itemData->m_showDay : YTime::DateTime(); }
  const std::vector<engine::Ref<DailyCalendarItem>>& Items() const { return m_list; }
  bool LeftShown() const;
  bool RightShown() const;
  bool LeftLoadingShown() const;

  void OnEnable() override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnRefreshData(int index, const std::any& data) override;
  void OnRefresh() override { Refresh(kUpdateDays); }

 private:
  static engine::Routine KeepRequestDailyConfig(engine::Ref<DailyCalendarListItem> card);
  void StartLoader();
  void EndLoader();
  void TurnBackOneMonth();
  void SetButtons();

  engine::Ref<engine::Label> m_monthText;
  engine::Ref<engine::Label> m_yearText;
  engine::Ref<Game::UI::ScaleButton> m_leftBtnObj;
  engine::Ref<Game::UI::ScaleButton> m_rightBtnObj;
  engine::Ref<engine::Node> m_leftLoadingObj;
  engine::Ref<engine::Node> m_calendarSpawnTrans;
  engine::Ref<engine::Node> m_content;
  engine::Ref<engine::Node> m_calendarItemTemplate;
  int m_markDirty = kRelayout;
  std::vector<engine::Ref<DailyCalendarItem>> m_list;
  engine::Ref<NewDailyWindow> m_dw;
  float m_itemWidth = 0;
  float m_itemHeight = 0;
  float m_interval = 0;
  float m_defaultDegRatio = 2;
  bool m_loaderRunning = false;
  std::optional<DailyData> itemData;
  bool m_hasDirtyMark = false;
};

}  // namespace Tessary::UI
