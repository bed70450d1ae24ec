/*
 * Tells whether the event guide is due: its step is unrecorded and the game was updated from a
 * version comparing Bigger than kGuideBeforeVersion.
 */
#include "common/global/game_version.h"
#include "facades/player/data_helper.h"
#include "ui/home/events/feature_and_event_window.h"

namespace Tessary::UI {

bool FeatureAndEventWindow::IsNeedShowEvevntGuide() {
  if (DataHelper::CheckGuideStep(kGuideStep)) return false;
  return GameVersion::isUpdatedVersion &&
         GameVersion::CompareVersion(GameVersion::m_preVersionStr, kGuideBeforeVersion) == VersionCompareResult::Bigger;
}

}  // namespace Tessary::UI
