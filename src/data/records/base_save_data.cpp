/*
 * Upgrades a stored record one version at a time through the virtual DoPatch.
 */
#include "data/records/base_save_data.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "framework/singleton/type_name.h"

namespace Tessary::FD {

bool BaseSaveData::DoPatch(int, int) { return true; }

std::string BaseSaveData::ShortName() const { return Game::ShortTypeName(typeid(*this)); }

void BaseSaveData::CheckVersion() {
  // From 1 to 3 this calls DoPatch(1, 2), then DoPatch(2, 3). A failed step leaves the version at
  // the last finished one, so the next call retries that step.
  while (version < targetVersion()) {
    const int next = version + 1;
    if (!DoPatch(version, next)) {
      engine::LogError("{} update from {} to {} failed", ShortName(), version, next);
      return;
    }
    engine::LogInfo("<color=#FFFF00>{} update from {} to {} success</color>", ShortName(), version, next);
    version = next;
  }
}

}  // namespace Tessary::FD
