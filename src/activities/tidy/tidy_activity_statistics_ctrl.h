#pragma once

#include <string>

#include "activities/tidy/tidy_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

/// The tidy-up activity's funnel: one analytics event, "act_activity_funnel", with the step, the variant and
/// the level or task it concerns. Levels are reported from 1.
///
///   TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Action::clk_level, info, level.levleId,
///                                                                    level.status);
class TidyActivityStatisticsCtrl final : public Game::Singleton<TidyActivityStatisticsCtrl> {
 public:
  using Action = StatisticsHelper_New::Action_Activity_Funnel;
  enum class TaskBtnType : int { claim = 0, claimed = 1, unable_to_claim = 2, loading_ad = 3 };

  void Send_TidyActivity_Funnel(Action action, int abType, const std::string& objectStr, const std::string& status);
  /// Nothing without an activity.
  void Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info, const std::string& objectStr,
                                const std::string& status);
  void Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info, int levelId, LevelStatus status);
  void Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info, TidyTaskType task,
                                TaskBtnType buttonState);

  static std::string GetLevelObjStr(int levelId);
  /// Empty for an unknown task.
  static std::string GetTaskObjStr(TidyTaskType task);
  static std::string StatusText(LevelStatus status);
  static std::string ButtonStateText(TaskBtnType state);

  /// Once a run, while the activity can be entered.
  void CheckToSendTidyBannerShow();
  void CheckToSendTidyEntranceShow(const TidyActivityInfo* info);

 private:
  friend class Game::Singleton<TidyActivityStatisticsCtrl>;
  TidyActivityStatisticsCtrl() = default;
  void OnInit() override {}

  bool m_hasSendBanneShow = false;
  bool m_hasSendEntranceShow = false;
};

}  // namespace Tessary
