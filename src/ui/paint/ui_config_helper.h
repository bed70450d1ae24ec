#pragma once

#include <string_view>

namespace Tessary::UI {

/// The player's painting settings, kept in the preferences as integers 1 and 0. The settings page writes them; the
/// painting screen, the palette, the lists and the sound read them. Where an absent key means a computed default,
/// the getter asks whether the key exists first, so defaults are never written.
class UIConfigHelper {
 public:
  static constexpr std::string_view kSoundKey = "PlaySoundStatus";
  static constexpr std::string_view kShakeKey = "ShakeSwitchStatus";
  static constexpr std::string_view kHideColoredKey = "Filled";
  static constexpr std::string_view kAutoSwitchKey = "Switched";
  static constexpr std::string_view kFillAnimationKey = "FillAnimationStatus";
  static constexpr std::string_view kHighlightFlashKey = "HighlightFlashStatus";
  static constexpr std::string_view kHideFinishedColorBlockKey = "IsHideFinishedColorBlock";
  static constexpr std::string_view kMiniMapKey = "IsShowMiniMap";
  static constexpr std::string_view kActivityFlipBgmKey = "ActivityFilpBGMStatus";

  static bool GetSoundSwitch();
  static void SetSoundSwitch(bool on);
  static bool GetShakeSwitch();
  static void SetShakeSwitch(bool on);
  static bool GetHideColoredSwitch();
  static void SetHideColoredSwitch(bool on);
  static bool GetAutoSwitchStatus();
  static void SetAutoSwitchStatus(bool on);
  static bool GetFillAnimationSwitch();
  static void SetFillAnimationSwitch(bool on);
  static bool GetHighlightFlashSwitch();
  static void SetHighlightFlashSwitch(bool on);
  /// Always false: the palette and the settings page are built on the mode being off; the setter still stores the
  /// player's choice.
  static bool GetIsHideFinishedColorBlockSwitch() { return false; }
  static void SetIsHideFinishedColorBlockSwitch(bool on);
  static bool GetMiniMapSwitch();
  static bool GetActivityFilpBGMSwitch();
  static void SetActivityFilpBGMSwitch(bool on);

  static bool ChargeIsActivtiyInUse();
  static bool ChargeIsShowRemoveMarkNotice();
  static bool ChargeIsShowWatchingAdNotice();
  static bool IsCanRecovery();
  static bool IsPictureShowAdTabel(std::string_view picName);

  UIConfigHelper() = delete;
};

}  // namespace Tessary::UI
