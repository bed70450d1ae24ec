/*
 * Slides a tip strip open and shut by changing the height of m_aniRect over time. Opening and
 * closing set a target height and a direction; Update moves the height towards it each frame, and
 * Apply passes the result to the listener and the node. When a close ends, by animation or at
 * once, the node is switched off and the cool-down starts from that moment.
 */
#include "ui/widgets/tips/top_tips_controller.h"

#include "common/util/game_util.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {

ENGINE_COMPONENT(TopTipsController);

void TopTipsController::Awake() { OnInit(); }

void TopTipsController::OnInit() {
  if (engine::Node* rect = m_aniRect.Get()) rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, 0);
  m_maxHeight = GameUtil::IsIPhoneX() ? kNotchedOpenHeight : kOpenHeight;
  // Despite its name this is a speed per second, as Update multiplies it by the frame time: 100 /
  // 0.3 is about 333 units a second.
  m_designOffsetPerFrame = m_maxHeight / kOpenSeconds;
  // Back-dated by a whole cool-down so that the first tip is not held back.
  m_preShowTime = engine::Time::GameTime() - m_coolDownTime;
}

void TopTipsController::OpenTopTips(const std::string& str) {
  if (engine::Time::GameTime() - m_preShowTime < m_coolDownTime || !m_aniRect) return;
  if (engine::Label* label = m_topTipsText.Get()) label->SetText(str);
  // A strip still opening takes the new text and carries on without a restart.
  if (m_onAni && m_onAniOpen) return;
  m_targetHeight = m_maxHeight;
  m_onAni = true;
  m_onAniOpen = true;
  GetNode().SetActive(true);
}

void TopTipsController::CloseTopTips() {
  if (!m_aniRect || (m_onAni && !m_onAniOpen)) return;
  m_targetHeight = 0;
  m_onAni = true;
  m_onAniOpen = false;
}

void TopTipsController::CloseTopTipsImmediately() {
  if (!m_aniRect) return;
  m_currentHeight = m_targetHeight = 0;
  m_onAni = false;
  Apply();
  GetNode().SetActive(false);
  m_preShowTime = engine::Time::GameTime();
}

void TopTipsController::Update() {
  if (!m_onAni) return;
  const float step = m_designOffsetPerFrame * engine::Time::DeltaTime();
  if (m_onAniOpen) {
    m_currentHeight += step;
    if (m_currentHeight >= m_targetHeight) {
      m_currentHeight = m_targetHeight;
      m_onAni = false;
    }
  } else {
    m_currentHeight -= step;
    if (m_currentHeight <= m_targetHeight) {
      m_currentHeight = m_targetHeight;
      m_onAni = false;
    }
  }
  Apply();
  if (!m_onAni && !m_onAniOpen) {
    GetNode().SetActive(false);
    m_preShowTime = engine::Time::GameTime();
  }
}

void TopTipsController::Apply() {
  m_actionOnTopTipsValueChange(m_maxHeight > 0 ? m_currentHeight / m_maxHeight : 0.f);
  if (engine::Node* rect = m_aniRect.Get()) rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_currentHeight);
}

void TopTipsController::Bind(engine::Fields& fields) {
  fields.Optional("text", m_topTipsText).Optional("ani_rect", m_aniRect);
  fields("cool_down", m_coolDownTime);
}

}  // namespace Tessary::UI
