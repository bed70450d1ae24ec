/*
 * Eases a shown percentage from 0 towards the target set through SetTargetProgress and draws it on
 * an optional bar. Showing the panel restarts the run, each update moves it on, and hiding it
 * stops the run and drops the finish handler.
 */
#include "ui/paint/loading/panel_base_loading.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_BaseLoading);

void Panel_BaseLoading::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_BaseLoading::OnAfterShow(const Game::UI::UIWindowContextData&) {
  m_progress = 0;
  m_maxTargetProgress = kMaxTargetProgress;
  m_curProgressSpeed = m_minProgressSpeed;
  m_isStartProgress = true;
  m_isAddProgressSpeed = true;
  SetPercent(0);
}

void Panel_BaseLoading::OnUpdate() {
  if (!m_isStartProgress || m_progress >= m_targetProgress) return;
  // The step scales with frame time and is cut off at the target: at speed 2, a 0.5 s frame adds
  // 1.
  m_progress = std::min(m_progress + engine::Time::DeltaTime() * m_curProgressSpeed, m_targetProgress);
  if (m_isAddProgressSpeed) {
    // Speed grows per moving frame, not per second: from 2 it reaches 74 after 36 such frames and
    // is held at 75 on the next, which ends the acceleration.
    m_curProgressSpeed = std::min(m_curProgressSpeed + m_progressAcceleratedSpeed, m_maxProgressSpeed);
    m_isAddProgressSpeed = m_curProgressSpeed < m_maxProgressSpeed;
  }
  SetPercent(m_progress);
  if (m_progress >= m_maxTargetProgress) {
    m_isStartProgress = false;
    // The handler is taken out before it is called, so it runs once and may itself set a new one.
    if (std::function<void()> done = std::exchange(onProgressFinishHandler, nullptr)) done();
  }
}

void Panel_BaseLoading::SetPercent(float percent) {
  m_percent = percent;
  if (ProgressBar* bar = progressBar.Get()) bar->SetProgress(percent / kMaxTargetProgress);
}

void Panel_BaseLoading::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_isStartProgress = false;
  onProgressFinishHandler = nullptr;
}

void Panel_BaseLoading::Bind(engine::Fields& fields) { fields.Optional("progressBar", progressBar); }

}  // namespace Tessary::UI
