#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "framework/time/date_time.h"
#include "ui/home/rows/scroll_view_custom_item_data.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace engine {
class Node;
}

namespace Tessary {
class IPicData;
struct FinishLoadDailyPictureListArgs;
}  // namespace Tessary

namespace Tessary::UI {

class GridView;
class PullRefresh;
class IScrollViewItemDataHandler;

/// The daily tab: one picture a day, newest first, under a calendar card of one month and a countdown to the next
/// picture; a header starts each month. Pulling up at the end loads the month before; tapping a day in the calendar
/// scrolls to that day's picture and flashes it.
class NewDailyWindow final : public engine::Component, public IGameMainPanel, public IPictureWindowAgent {
 public:
  static inline engine::Ref<NewDailyWindow> instance;
  /// Daily content older than this is taken for a broken list.
  static constexpr int kFirstValidYear = 2020;
  /// How many thumbnails are fetched ahead of the rows present.
  static constexpr int kPreloadCount = 20;

  // The tab contract.
  void PanelInit() override;
  void SetToTop() override;
  void OnPanelInitEnd() override;
  void OnBeforeShow() override;
  void OnAfterShow() override {}
  void OnBeforeHide() override {}
  void OnAfterHide() override {}
  void OnPanelDestory() override {}
  void RefreshOnClearCache() override {}
  GameMainPanelType GetGameMainPanelType() const override { return GameMainPanelType::Daily; }

  // The picture-window contract.
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override;
  PicViewType GetPicViewType() const override { return PicViewType::Daily; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string&) override { return {}; }

  void Refresh(bool force);
  void ScrollToPic(const std::string& picName, std::function<void()> onFinish);
  void ChangeShowDt(YTime::DateTime date) { m_calendarShowDt = date; }
  YTime::DateTime CalendarShowDt() const { return m_calendarShowDt; }
  void SetPullRefreshEnable(bool enable);
  /// Loads the month before; always answers false, so the pull widget shows no waiting state of its own.
  bool OnTriggerPullUpRefresh();
  bool OnDragUpRefresh() { return OnTriggerPullUpRefresh(); }
  engine::Ref<engine::Node> FindSinglePictureItem(const std::string& picName);
  std::shared_ptr<IScrollViewItemDataHandler> GetListItem(const std::string& picName) const;
  bool IsLoading() const { return m_isLoading; }
  engine::Ref<GridView> Grid() const { return m_gridView; }

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 private:
  void Adapt();
  void OnDailyListLoaded(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args);
  void OnValueChanged();
  void OnScrollUp();
  void PreloadThumbnails();
  void ShowLcationAni(const std::string& picName, std::function<void()> onFinish);
  void SetLoadingMask(bool show);
  void AddEntry(const std::string& templateName, std::any data, glm::vec2 size, bool wholeLine);

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> listPanel;
  engine::Ref<GridView> m_gridView;
  engine::Ref<engine::Node> m_loadingMask;
  engine::Ref<PullRefresh> m_pullRefresh;
  std::map<YTime::DateTime, std::shared_ptr<IPicData>> m_dic;
  bool m_isLoading = false;
  std::optional<glm::vec2> m_recordData;
  bool m_dirty = true;
  bool m_haveAdpat = false;
  ListAdaptType listAdaptType = ListAdaptType::normal;
  YTime::DateTime m_calendarShowDt;
  bool m_usDailyRangeLastDtAsShowDt = false;
  int m_lastPreloadedIndex = -1;
};

}  // namespace Tessary::UI
