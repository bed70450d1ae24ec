/*
 * Keeps a state only for pictures that are on their way in, so a missing entry means Idle.
 */
#include "picture/entering/game_start_load_state_manager.h"

#include <array>

namespace Tessary {

GameStartLoadStateManager::LoadState GameStartLoadStateManager::GetState(std::string_view picNameID) const {
  const auto found = states_.find(picNameID);
  return found == states_.end() ? LoadState::Idle : found->second;
}

void GameStartLoadStateManager::SetState(std::string_view picNameID, LoadState state) {
  if (picNameID.empty()) return;
  // Painting drops the entry too, so a start that waits for Idle is not held up by a picture that
  // has been entered.
  if (state == LoadState::Idle || state == LoadState::Painting) {
    if (const auto found = states_.find(picNameID); found != states_.end()) states_.erase(found);
    return;
  }
  states_.insert_or_assign(std::string(picNameID), state);
}

std::string_view GameStartLoadStateManager::NameOf(LoadState state) {
  static constexpr std::array<std::string_view, 10> kNames = {
      "Idle",
      "StartLoadingImageData",
      "LoadingImageDataFromLocal",
      "LoadingImageDataFromNet",
      "LoadingAPSceneAssetbundleFromLocal",
      "LoadingAPSceneAssetbundleFromNet",
      "LoadingImageData_And_APSceneAssetbundle",
      "LoadingBackupTextures",
      "ProcessingImageData",
      "Painting",
  };
  // The names go by position and must follow the enum's order: 9 gives "Painting", while 10 or a
  // negative value, which turns huge as size_t, gives "Unknown".
  const auto index = static_cast<size_t>(state);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace Tessary
