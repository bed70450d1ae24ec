#include "common/prefs/highlight_flash.h"

#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"

namespace Tessary {
namespace {

constexpr const char* kHighlightFlashKey = "HighlightFlashStatus";
constexpr const char* kFirstVersionWithoutFlash = "7.5.0";

}  // namespace

bool HighlightFlashSwitch() {
  if (Game::GamePrefs::HasKey(kHighlightFlashKey)) return Game::GamePrefs::GetBool(kHighlightFlashKey);
  // Bigger: the version without the flash is newer than the one first installed.
  return GameVersion::CompareVersion(GlobalData::InstallGameVersion.Get(), kFirstVersionWithoutFlash) ==
         VersionCompareResult::Bigger;
}

}  // namespace Tessary
