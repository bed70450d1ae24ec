/*
 * Runs three independent timers from the frame update, each with a flag that the ad manager reads.
 * The interstitial and app-open timers count up to a configured length, while the additional one
 * counts down from the time it was given.
 */
#include "commerce/ads/ad_cooldown_control.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Tessary {

void AdCooldownControl::StartCooldown_InterstitialAD() {
  if (cooldownTime_InterstitialAD <= 0) return;
  m_IsInterstitialADInCooldown = true;
  m_InterstitialADCooldownTimer = 0;
}

void AdCooldownControl::StartCooldown_InterstitialAD_Additional(float cooldownTime) {
  // Requests do not add up: with 20 seconds left, asking for 5 keeps 20 and asking for 30 gives
  // 30.
  m_CooldownTime_InterstitialAD_AdditionalTimer = std::max(m_CooldownTime_InterstitialAD_AdditionalTimer, cooldownTime);
  if (m_CooldownTime_InterstitialAD_AdditionalTimer > 0) m_IsInterstitialADInCooldown_Additional = true;
}

void AdCooldownControl::StartCooldown_OpenAD() {
  if (cooldownTime_OpenAD <= 0) return;
  m_IsOpenADInCooldown = true;
  m_OpenADCooldownTimer = 0;
}

void AdCooldownControl::Update() { Advance(engine::Time::DeltaTime()); }

void AdCooldownControl::Advance(float dt) {
  const auto countUp = [dt](bool& flag, float& timer, float length) {
    if (!flag) return;
    // A length set to 0 or below during a cool-down ends it on the next frame.
    if (length <= 0) {
      flag = false;
      return;
    }
    timer += dt;
    if (timer >= length) {
      flag = false;
      timer = 0;
    }
  };
  countUp(m_IsInterstitialADInCooldown, m_InterstitialADCooldownTimer, cooldownTime_InterstitialAD);
  if (m_IsInterstitialADInCooldown_Additional) {
    if (m_CooldownTime_InterstitialAD_AdditionalTimer > 0) {
      m_CooldownTime_InterstitialAD_AdditionalTimer -= dt;
      // The rest may end below 0, as when 0.01 is left and the frame takes 0.02; any positive
      // request still wins the max above.
      if (m_CooldownTime_InterstitialAD_AdditionalTimer <= 0) m_IsInterstitialADInCooldown_Additional = false;
    } else {
      m_IsInterstitialADInCooldown_Additional = false;
    }
  }
  countUp(m_IsOpenADInCooldown, m_OpenADCooldownTimer, cooldownTime_OpenAD);
}

}  // namespace Tessary
