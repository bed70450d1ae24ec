/*
 * Keeps a daily-task entrance in step with the player's task data. OnInit subscribes to the reward
 * and finish-count events, and both lead to JudgeShowDailyTaskGate, which reads DataHelper again
 * and sets the root, the red point and the finished mark. No task state is cached here, so a
 * refresh can be repeated freely.
 */
#include "ui/popups/daily_task/daily_task_comp.h"

#include "common/events/game_response_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "ui/popups/daily_task/new_daily_task_panel.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DailyTaskComp);

void DailyTaskComp::OnInit() {
  // Taken before any offset is applied, since SetPostionOffsetY measures from this height.
  if (m_dailyTaskRoot) orgin_dailyTaskComp_Pos_Y = m_dailyTaskRoot->AnchoredPosition().y;
  if (m_dailyTaskBtn) m_dailyTaskBtn->on_click.Add(this, &DailyTaskComp::OnButtonClick_DailyTask);
  GameResponse::Data::onGatheredDailyTaskReward.Add(this, [this](const auto&) { OnDailyTaskChanged(); });
  GameResponse::Data::onDailyTaskFinishCountChanged.Add(this, [this](const auto&) { OnDailyTaskChanged(); });
  JudgeShowDailyTaskGate();
}

// The event lambdas capture a raw this, so they must be removed before the object goes away.
void DailyTaskComp::OnDestroy() {
  GameResponse::Data::onGatheredDailyTaskReward.RemoveAll(this);
  GameResponse::Data::onDailyTaskFinishCountChanged.RemoveAll(this);
}

void DailyTaskComp::OnDailyTaskChanged() { JudgeShowDailyTaskGate(); }

void DailyTaskComp::JudgeShowDailyTaskGate() {
  if (m_dailyTaskRoot) m_dailyTaskRoot->SetActive(DataHelper::IsDailyTaskValid());
  SwitchDailyTaskRedPoint(JudgeShowDailyTaskRedPoint());
  SwitchDailyTaskFinishedFlag(JudgeShowFinishedFlag());
}

bool DailyTaskComp::JudgeShowDailyTaskRedPoint() { return DataHelper::CanGatherDailyTaskRewardCount() > 0; }

bool DailyTaskComp::JudgeShowFinishedFlag() { return DataHelper::IsDailyTaskFinishedAndHaveGathered(); }

void DailyTaskComp::SwitchDailyTaskRedPoint(bool on) {
  if (m_dailyTaskRedPointObj) m_dailyTaskRedPointObj->SetActive(on);
}

void DailyTaskComp::SwitchDailyTaskFinishedFlag(bool on) {
  if (m_dailyTaskFinishedPointObj) m_dailyTaskFinishedPointObj->SetActive(on);
}

// The offset counts from the recorded height, not the current one, so repeated calls do not add
// up: from 100, an offset of 30 given twice still gives 130.
void DailyTaskComp::SetPostionOffsetY(float offsetY) {
  if (!m_dailyTaskRoot) return;
  const glm::vec2 position = m_dailyTaskRoot->AnchoredPosition();
  m_dailyTaskRoot->SetAnchoredPosition({position.x, orgin_dailyTaskComp_Pos_Y + offsetY});
}

void DailyTaskComp::OnButtonClick_DailyTask() { NewDailyTaskPanel::Show(); }

void DailyTaskComp::Bind(engine::Fields& fields) {
  fields("m_dailyTaskRoot", m_dailyTaskRoot)("m_dailyTaskBtn", m_dailyTaskBtn);
  // A layout may leave out either mark, which is why the switches test for null.
  fields.Optional("m_dailyTaskRedPointObj", m_dailyTaskRedPointObj)
      .Optional("m_dailyTaskFinishedPointObj", m_dailyTaskFinishedPointObj);
}

}  // namespace Tessary::UI
