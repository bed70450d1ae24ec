/*
 * Shows the current daily task and animates its progress bar. On a show, any old sequence is
 * killed, JudgeSliderAnimation decides whether the bar fills, and Refresh writes the rest. These
 * steps share m_isInAnimation: while it is set, Refresh leaves the bar alone and TryClose refuses
 * to close. A fill for a claimable reward ends by opening NewDailyTaskReward, and the
 * gathered-reward event later refreshes the panel.
 */
#include "ui/popups/daily_task/new_daily_task_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/events/game_response_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/popups/daily_task/new_daily_task_reward.h"

namespace Tessary::UI {
namespace {

constexpr int kTaskTypeCount = 7;
// At or below this the bar has no width at all, instead of the minimum length.
constexpr float kEmptyBar = 0.00001f;

}  // namespace

ENGINE_COMPONENT(NewDailyTaskPanel);

void NewDailyTaskPanel::Show() { Game::UI::UIManager::Instance()->ShowWindow<NewDailyTaskPanel>(); }

void NewDailyTaskPanel::OnInit() {
  if (m_closeBtn) m_closeBtn->on_click.Add(this, &NewDailyTaskPanel::TryClose);
  GameResponse::Data::onGatheredDailyTaskReward.Add(this, [this](const auto&) { Refresh(false); });
}

void NewDailyTaskPanel::OnDestroyWindow() { GameResponse::Data::onGatheredDailyTaskReward.RemoveAll(this); }

void NewDailyTaskPanel::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // The order counts: killing clears m_isInAnimation, the judging step may set it, and Refresh
  // reads it to decide whether it may move the bar.
  KillSequence();
  JudgeSliderAnimation();
  Refresh(true);
}

void NewDailyTaskPanel::TryClose() {
  // Closing during a fill would kill the sequence in OnBeforeHide, and the reward window that its
  // end opens would not appear.
  if (m_isInAnimation) return;
  Hide(true);
}

void NewDailyTaskPanel::KillSequence() {
  m_seq.Kill();
  m_seq = {};
  m_isInAnimation = false;
}

void NewDailyTaskPanel::JudgeSliderAnimation() {
  if (!DataHelper::DailyTaskNeedPlaySliderAimation()) {
    m_currentAniType = DailyTaskPanelAniType::NoAnimation;
    return;
  }
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  if (DataHelper::CanGatherDailyTaskRewardCount() == 0) {
    m_currentAniType = DailyTaskPanelAniType::NotFinishedWithAnimation;
    // Cleared as soon as the fill is chosen, so this gain is animated once.
    DataHelper::SetDailyTaskSliderAniamtionOff();
    if (!task) return;
    const float ratio = task->totalCount > 0 ? static_cast<float>(task->count) / task->totalCount : 0;
    // Passes the gain, not the end value: 3 of 5 with 0.2 recorded gives 0.4. Progress below the
    // recorded value gives 0.
    PlaySliderAnimation(std::clamp(ratio - m_recordProgressValue, 0.f, 1.f), false);
    return;
  }
  // The flag stays on until the reward is claimed.
  m_currentAniType = DailyTaskPanelAniType::FinishedWithAnimation;
  PlaySliderAnimation(std::clamp(1 - m_recordProgressValue, 0.f, 1.f), true);
}

void NewDailyTaskPanel::PlaySliderAnimation(float target, bool openReward) {
  // Copied because SetSlider overwrites m_recordProgressValue on each step. From 0.2 with a gain
  // of 0.4, halfway is 0.4 and the end is 0.6.
  const float previous = m_recordProgressValue;
  engine::Ref<NewDailyTaskPanel> self(this);
  m_isInAnimation = true;
  m_seq = engine::Sequence::Create(self);
  m_seq.Append(engine::Tween::Float(self, 0, 1, SLIDERANITIONTIME, [self, previous, target](float value) {
    if (self) self->SetSlider(previous + target * value);
  }));
  m_seq.OnComplete([self, openReward] {
    if (!self) return;
    self->m_seq = {};
    self->m_isInAnimation = false;
    if (!openReward) return;
    const FD::DailyTaskReward* reward = DataHelper::GetDailyTaskReward();
    if (!reward) return;
    NewDailyTaskReward::Show(reward->rewardType == FD::DailyTaskRewardType::Buckets ? PropType::Bucket : PropType::Hint,
                             reward->count);
  });
}

void NewDailyTaskPanel::Refresh(bool force) {
  // An inactive panel skips event refreshes; OnBeforeShow passes true and so catches up on the
  // next show.
  if (!force && !GetNode().ActiveInHierarchy()) return;
  if (!DataHelper::IsDailyTaskValid()) {
    engine::LogError("Daily Panel Data Error 0");
    return;
  }
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  if (!task) {
    engine::LogError("Daily Panel Data Error 1");
    return;
  }
  if (m_dailyTaskIconList.empty()) return;
  const int type = static_cast<int>(task->type);
  // The added count and second modulo keep the slot non-negative, as % keeps the dividend's sign
  // in C++: -1 gives 6, and 9 gives 2.
  const size_t slot = static_cast<size_t>(((type % kTaskTypeCount) + kTaskTypeCount) % kTaskTypeCount);
  if (slot < m_dailyTaskIconList.size() && m_dailyTaskIconList[slot] && m_taskIconImage) {
    m_taskIconImage->SetText(m_dailyTaskIconList[slot]->Text());
    m_taskIconImage->SetColor(m_dailyTaskIconList[slot]->GetColor());
  }
  if (m_taskDescribeText) {
    const std::optional<std::string> key = DataHelper::GetDailyTaskLanguageKey(task->type);
    m_taskDescribeText->SetText(Game::FormatText(DataHelper::GetLocalizationText(key.value_or("")), task->totalCount));
  }
  // While the bar fills, the animation keeps it.
  if (!m_isInAnimation) SetSlider(task->totalCount > 0 ? static_cast<float>(task->count) / task->totalCount : 0);
  if (m_progressText)
    m_progressText->SetText(fmt::format("<color=#616161>{}</color>/{}", task->count, task->totalCount));
  if (const FD::DailyTaskReward* reward = DataHelper::GetDailyTaskReward()) {
    // The chest is open only when the task is finished and its reward gathered; the content height
    // follows the same test.
    const bool closed = !task->IsFinish() || !reward->isGathered;
    if (m_boxCloseObj) m_boxCloseObj->SetActive(closed);
    if (m_boxOpenObj) m_boxOpenObj->SetActive(!closed);
    if (m_rootRect) {
      m_rootRect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, closed ? CloseContentHeight : OpenContentHeight);
    }
  }
}

// Records the clamped value for the next fill to start from. With lengths of 40 to 500, 0.5 gives
// 250, 0.05 gives 25 raised to 40, and 0 gives 0. std::clamp needs minSliderLength not to exceed
// maxSliderLength.
void NewDailyTaskPanel::SetSlider(float value) {
  engine::Node* fill = m_progressSliderRect.Get();
  if (!fill) return;
  value = std::clamp(value, 0.f, 1.f);
  m_recordProgressValue = value;
  const float width = value <= kEmptyBar ? 0 : std::clamp(value * maxSliderLength, minSliderLength, maxSliderLength);
  fill->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
}

void NewDailyTaskPanel::OnBeforeHide(const Game::UI::UIWindowContextData&) { KillSequence(); }

void NewDailyTaskPanel::OnAfterHide(const Game::UI::UIWindowContextData&) {
  Game::UI::UIManager::Instance()->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
}

void NewDailyTaskPanel::Bind(engine::Fields& fields) {
  fields("maxSliderLength", maxSliderLength)("minSliderLength", minSliderLength)(
      "OpenContentHeight", OpenContentHeight)("CloseContentHeight", CloseContentHeight);
  fields("m_boxCloseObj", m_boxCloseObj)("m_boxOpenObj", m_boxOpenObj)("m_rootRect", m_rootRect)(
      "m_progressSliderRect", m_progressSliderRect)("m_closeBtn", m_closeBtn)(
      "m_dailyTaskIconList", m_dailyTaskIconList)("m_taskIconImage", m_taskIconImage)(
      "m_taskDescribeText", m_taskDescribeText)("m_progressText", m_progressText);
}

}  // namespace Tessary::UI
