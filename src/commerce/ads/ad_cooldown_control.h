#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The ad cool-downs, counted in frame time: the interstitial cool-down that every ad and every reward given in
/// place of an ad starts, the additional one started before a system window, and the app-open one.
class AdCooldownControl final : public engine::Component {
 public:
  static constexpr float kOpenADCooldown = 30;

  /// Starts (or restarts from 0) the interstitial cool-down when its length is above 0.
  void StartCooldown_InterstitialAD();
  /// The remaining additional time becomes the larger of it and `cooldownTime`.
  void StartCooldown_InterstitialAD_Additional(float cooldownTime);
  void StartCooldown_OpenAD();

  bool IsInterstitialADInCooldown() const { return m_IsInterstitialADInCooldown; }
  bool IsInterstitialADInCooldown_Additional() const { return m_IsInterstitialADInCooldown_Additional; }
  bool IsOpenADInCooldown() const { return m_IsOpenADInCooldown; }
  float AdditionalRemaining() const { return m_CooldownTime_InterstitialAD_AdditionalTimer; }

  /// Length of the interstitial cool-down; -1 (off) until the server configuration sets it.
  float cooldownTime_InterstitialAD = -1;
  float cooldownTime_OpenAD = -1;

  /// One frame of the timers; the frame update calls it with the frame's time.
  void Advance(float dt);

 protected:
  void Awake() override { cooldownTime_OpenAD = kOpenADCooldown; }
  void Update() override;

 private:
  bool m_IsInterstitialADInCooldown = false;
  float m_InterstitialADCooldownTimer = 0;
  float m_CooldownTime_InterstitialAD_AdditionalTimer = -1;
  bool m_IsInterstitialADInCooldown_Additional = false;
  bool m_IsOpenADInCooldown = false;
  float m_OpenADCooldownTimer = 0;
};

}  // namespace Tessary
