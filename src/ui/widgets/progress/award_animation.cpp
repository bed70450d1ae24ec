/*
 * Runs a reward's light sweep as a timed loop and turns the two rings of a loading spinner.
 * `AwardAnimation` fixes its start delay and cycle length in `Awake`; `Update` then maps the
 * running timer onto sweep, hold or rest. `m_status` remembers the last phase entered, so that
 * hold and rest act only on entry. The spinner derives each ring's angle from a clock of its own.
 */
#include "ui/widgets/progress/award_animation.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/widgets/effects/ui_flow_light.h"

namespace Tessary::UI {
namespace {

int RandomPercent() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 99)(generator);
}

// Degrees a second of each ring of the spinner, and how long each step of its turn takes.
constexpr float kMiddleDegreesPerSecond = 50;
constexpr float kBigDegreesPerSecond = 30;
constexpr float kTurnStepSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(AwardAnimation);
ENGINE_COMPONENT(loading_Img);
ENGINE_COMPONENT(PaintProgress);

void AwardAnimation::set_SGAmount(float value) {
  if (UIFlowLightProcedural* light = m_light.Get()) light->ChangeAmountFactor(value);
}

void AwardAnimation::ShowParticles(bool shown) {
  if (engine::Node* particles = m_particleObj.Get()) particles->SetActive(shown);
}

void AwardAnimation::Awake() {
  // The draw is 0 to 99, so the upper end of the range is not reached: a range of 2 to 4 with a
  // draw of 50 waits 3 seconds.
  m_delayTime = m_delayFactor.x + (m_delayFactor.y - m_delayFactor.x) * static_cast<float>(RandomPercent()) / 100;
  // `m_animationPart1Time` is compared as a point counted from the start of the cycle. With the
  // defaults a cycle lasts 1 + 1.5 + 1 = 3.5 seconds: sweep until 1, hold until 1.5, rest until
  // 3.5.
  m_totalTime = m_animationPart0Time + m_animationPart1Time + m_intervalTime;
  m_timer = 0;
  m_status = 0;
  set_SGAmount(m_animationFactor.x);
}

void AwardAnimation::OnEnable() {
  m_animationRun = true;
  set_SGAmount(m_animationFactor.x);
  ShowParticles(false);
}

void AwardAnimation::Update() {
  if (!m_animationRun) return;
  m_timer += engine::Time::DeltaTime();
  // A cycle without length stops here, because `fmod` by zero gives NaN.
  if (m_timer < m_delayTime || m_totalTime <= 0) return;
  const float t = std::fmod(m_timer - m_delayTime, m_totalTime);
  if (t < m_animationPart0Time) {
    if (m_status != 0) {
      set_SGAmount(m_animationFactor.x);
      m_status = 0;
    } else {
      const float along = std::clamp(t / m_animationPart0Time, 0.f, 1.f);
      set_SGAmount(m_animationFactor.x + along * (m_animationFactor.y - m_animationFactor.x));
    }
  } else if (t < m_animationPart1Time) {
    if (m_status != 1) {
      set_SGAmount(m_animationFactor.y);
      ShowParticles(true);
      m_status = 1;
    }
  } else if (m_status != 2) {
    set_SGAmount(m_animationFactor.x);
    ShowParticles(false);
    m_status = 2;
  }
}

void AwardAnimation::Bind(engine::Fields& fields) {
  fields.Optional("particles", m_particleObj).Optional("light", m_light);
  fields("delay_range", m_delayFactor)("sweep_range", m_animationFactor)("sweep_seconds", m_animationPart0Time)(
      "hold_until", m_animationPart1Time)("rest_seconds", m_intervalTime);
}

void loading_Img::Update() {
  const float dt = engine::Time::DeltaTime();
  rotateTime_small += dt;
  rotateTime_big += dt;
  // Past a full turn a clock starts again from zero: after 360 / 50 = 7.2 seconds here, after 360
  // / 30 = 12 seconds for the big ring.
  if (rotateTime_small * kMiddleDegreesPerSecond > 360) rotateTime_small = 0;
  if (rotateTime_big * kBigDegreesPerSecond > 360) rotateTime_big = 0;
  engine::Tween::Rotate(image_middle, {0, 0, -kMiddleDegreesPerSecond * rotateTime_small}, kTurnStepSeconds);
  engine::Tween::Rotate(image_big, {0, 0, -kBigDegreesPerSecond * rotateTime_big}, kTurnStepSeconds);
}

void loading_Img::Bind(engine::Fields& fields) {
  fields.Optional("image_middle", image_middle).Optional("image_big", image_big);
}

}  // namespace Tessary::UI
