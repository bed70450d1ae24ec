/*
 * Answers the painting screen's settings questions from stored preferences, server configuration
 * and player data. Plain switches have a fixed default, while others go through StoredOr and
 * compute theirs until a value is stored. Nothing is cached here, so a changed setting shows at
 * the next call.
 */
#include "ui/paint/ui_config_helper.h"

#include "common/prefs/game_prefs.h"
#include "common/prefs/highlight_flash.h"
#include "facades/player/data_helper.h"
#include "net/config/extra_config_manager.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::UI {
namespace {

using Game::GamePrefs;

void SetSwitch(std::string_view key, bool on) { GamePrefs::SetInt(key, on ? 1 : 0); }
// Switches are stored as 1 or 0, and any stored number other than 1 reads as off.
bool GetSwitch(std::string_view key, bool fallback) { return GamePrefs::GetInt(key, fallback ? 1 : 0) == 1; }

/// The stored value when the player has set one, else the computed default.
template <typename Default>
bool StoredOr(std::string_view key, Default computed) {
  // The key's presence is tested first, so a stored "off" is not mistaken for a missing value. The
  // computed default is never written back, so it can still change with the configuration until a
  // value is stored.
  if (GamePrefs::HasKey(key)) return GamePrefs::GetInt(key, 0) == 1;
  return computed();
}

/// A switch of the SDK's extra configuration; on while that configuration is absent or lacks the key.
bool ExtraSwitchOn(std::string_view key) {
  int value = 1;
  if (const ExtraConfigManager* config = ExtraConfigManager::InstanceNotAutoCreate())
    config->GetInt_NoSubKey(key, value);
  return value == 1;
}

}  // namespace

bool UIConfigHelper::GetSoundSwitch() { return GetSwitch(kSoundKey, true); }
void UIConfigHelper::SetSoundSwitch(bool on) { SetSwitch(kSoundKey, on); }
bool UIConfigHelper::GetShakeSwitch() { return GetSwitch(kShakeKey, true); }
void UIConfigHelper::SetShakeSwitch(bool on) { SetSwitch(kShakeKey, on); }
bool UIConfigHelper::GetHideColoredSwitch() { return GetSwitch(kHideColoredKey, false); }
void UIConfigHelper::SetHideColoredSwitch(bool on) { SetSwitch(kHideColoredKey, on); }

bool UIConfigHelper::GetAutoSwitchStatus() {
  return StoredOr(kAutoSwitchKey, [] { return ExtraSwitchOn("auto_switch"); });
}
void UIConfigHelper::SetAutoSwitchStatus(bool on) { SetSwitch(kAutoSwitchKey, on); }

bool UIConfigHelper::GetFillAnimationSwitch() {
  return StoredOr(kFillAnimationKey, [] {
    engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
    // Without a stored choice the animation is off only on a device the SDK reports as low; when
    // no SDK manager is available it is on.
    return !(sdk && sdk->IsLowDevice());
  });
}
void UIConfigHelper::SetFillAnimationSwitch(bool on) { SetSwitch(kFillAnimationKey, on); }

// Reading goes through the shared function from the preferences code, while the setter below
// writes the key directly.
bool UIConfigHelper::GetHighlightFlashSwitch() { return HighlightFlashSwitch(); }
void UIConfigHelper::SetHighlightFlashSwitch(bool on) { SetSwitch(kHighlightFlashKey, on); }

void UIConfigHelper::SetIsHideFinishedColorBlockSwitch(bool on) { SetSwitch(kHideFinishedColorBlockKey, on); }

bool UIConfigHelper::GetMiniMapSwitch() {
  return StoredOr(kMiniMapKey, [] { return ExtraSwitchOn("minimap"); });
}

bool UIConfigHelper::GetActivityFilpBGMSwitch() { return GetSwitch(kActivityFlipBgmKey, true); }
void UIConfigHelper::SetActivityFilpBGMSwitch(bool on) { SetSwitch(kActivityFlipBgmKey, on); }

bool UIConfigHelper::ChargeIsActivtiyInUse() {
  // With neither preference stored, messages count as hidden, so the answer rests on
  // IsEventDefaultUseFacebook alone. A true isHideEventByConfig turns the result off whatever the
  // first part says.
  return (!GamePrefs::GetBool("IsHideEventMsg", true) || DataHelper::IsEventDefaultUseFacebook()) &&
         !GamePrefs::GetBool("isHideEventByConfig", false);
}

bool UIConfigHelper::ChargeIsShowRemoveMarkNotice() { return GamePrefs::GetBool("IsHideWatchAdRemoveMark", false); }
bool UIConfigHelper::ChargeIsShowWatchingAdNotice() { return GamePrefs::GetBool("IsHideWatchAdRemoveMark", false); }

bool UIConfigHelper::IsCanRecovery() {
  // Both conditions must hold: the server allows resuming, and a picture was noted as being
  // painted on the last quit.
  return ServerConfigHelper::GetResumeSwitch() && DataHelper::GetLastPaintingPicNameID_OnQuit().has_value();
}

bool UIConfigHelper::IsPictureShowAdTabel(std::string_view picName) {
  // Unlimited hints rule the label out for every picture; otherwise it shows until the unlock
  // video of this particular picture has been watched.
  if (DataHelper::HasUnlimitedhints()) return false;
  return !DataHelper::IsPicHasWatchedUnlockVideo(picName);
}

}  // namespace Tessary::UI
