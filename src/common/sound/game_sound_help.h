#pragma once

#include <string_view>

namespace Tessary {

/// How screens play effects and background music: through the framework's sound player, and only while the
/// player's sound switch is on.
///
///   GameSoundHelp::PlaySound2D("s_button");
class GameSoundHelp {
 public:
  /// The player's sound switch in the settings; on by default.
  static constexpr std::string_view kSoundSwitchKey = "PlaySoundStatus";

  static void PlaySound2D(std::string_view soundName);
  /// Background music at full volume, faded in over half a second when asked.
  static void PlayBgm(std::string_view soundName, bool fade);
  /// Fades the background music out over half a second, or stops it at once; its clip stays.
  static void StopBgm(bool fade);

  static bool GetSoundSwitch();

  GameSoundHelp() = delete;
};

}  // namespace Tessary
