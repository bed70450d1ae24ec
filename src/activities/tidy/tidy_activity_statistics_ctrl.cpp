/*
 * Turns the steps of the activity into calls of StatisticsHelper_New::Send_Activity_Funnel. The
 * level and task overloads convert their arguments into two texts, the text overload drops the
 * report when info is null, and all of them end in the overload that picks the variant text. The
 * two CheckTo methods each keep a flag on this singleton, so that their step is reported at most
 * once.
 */
#include "activities/tidy/tidy_activity_statistics_ctrl.h"

#include "activities/tidy/tidy_activity_data_proxy.h"
#include "data/proxies/running_proxy.h"

namespace Tessary {

void TidyActivityStatisticsCtrl::Send_TidyActivity_Funnel(Action action, int abType, const std::string& objectStr,
                                                          const std::string& status) {
  // Two variants are reported: unlockByDay gives "test_b", and every other number, even one
  // outside the enum, gives "test_c".
  const std::string type = abType == static_cast<int>(TidyActivityAbType::unlockByDay) ? "test_b" : "test_c";
  StatisticsHelper_New::Send_Activity_Funnel(action, StatisticsHelper_New::Source_Activity_Funnel::kitty_apartment,
                                             type, objectStr, status);
}

void TidyActivityStatisticsCtrl::Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info,
                                                          const std::string& objectStr, const std::string& status) {
  // The level and task overloads pass info on unchecked and rely on this test.
  if (!info) return;
  Send_TidyActivity_Funnel(action, static_cast<int>(info->abType), objectStr, status);
}

void TidyActivityStatisticsCtrl::Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info, int levelId,
                                                          LevelStatus status) {
  Send_TidyActivity_Funnel(action, info, GetLevelObjStr(levelId), StatusText(status));
}

void TidyActivityStatisticsCtrl::Send_TidyActivity_Funnel(Action action, const TidyActivityInfo* info,
                                                          TidyTaskType task, TaskBtnType buttonState) {
  Send_TidyActivity_Funnel(action, info, GetTaskObjStr(task), ButtonStateText(buttonState));
}

// levelId counts from 0, so 0 gives "level_1" and 9 gives "level_10".
std::string TidyActivityStatisticsCtrl::GetLevelObjStr(int levelId) { return "level_" + std::to_string(levelId + 1); }

std::string TidyActivityStatisticsCtrl::GetTaskObjStr(TidyTaskType task) {
  switch (task) {
    case TidyTaskType::openApp:
      return "login_once";
    case TidyTaskType::finishDaily:
      return "complete_1_daily_pic";
    case TidyTaskType::watchAd:
      return "watch_1_ad";
  }
  return {};
}

// The words differ from the enum's: unlock is reported as "unpassed" and finish as "passed". A
// value outside the cases gives an empty text, and the report still goes out with it.
std::string TidyActivityStatisticsCtrl::StatusText(LevelStatus status) {
  switch (status) {
    case LevelStatus::locked:
      return "locked";
    case LevelStatus::unlock:
      return "unpassed";
    case LevelStatus::finish:
      return "passed";
  }
  return {};
}

std::string TidyActivityStatisticsCtrl::ButtonStateText(TaskBtnType state) {
  switch (state) {
    case TaskBtnType::claim:
      return "claim";
    case TaskBtnType::claimed:
      return "claimed";
    case TaskBtnType::unable_to_claim:
      return "unable_to_claim";
    case TaskBtnType::loading_ad:
      return "loading_ad";
  }
  return {};
}

void TidyActivityStatisticsCtrl::CheckToSendTidyBannerShow() {
  if (m_hasSendBanneShow) return;
  FD::TidyActivityDataProxy* tidy = FD::RunningProxy<FD::TidyActivityDataProxy>::Get();
  const TidyActivityInfo* info = tidy ? tidy->GetTidyActivityInfo(true, true) : nullptr;
  if (!info) return;
  // Set only once an activity was found, so a call that comes before the proxy or its data leaves
  // a later one free to report.
  m_hasSendBanneShow = true;
  Send_TidyActivity_Funnel(Action::show_activity_guide_banner, info, std::string{}, std::string{});
}

void TidyActivityStatisticsCtrl::CheckToSendTidyEntranceShow(const TidyActivityInfo* info) {
  // A null info returns before the flag is set, so the step can still be reported later.
  if (m_hasSendEntranceShow || !info) return;
  m_hasSendEntranceShow = true;
  Send_TidyActivity_Funnel(Action::show_activity_icon_entrance, info, std::string{}, std::string{});
}

}  // namespace Tessary
