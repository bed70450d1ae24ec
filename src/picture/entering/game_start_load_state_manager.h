#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/singleton/singleton.h"

namespace Tessary {

/// How far entering each picture has come. The loading screen's back button and a new start of the same picture
/// read it. Main thread only.
class GameStartLoadStateManager final : public Game::Singleton<GameStartLoadStateManager> {
 public:
  enum class LoadState {
    Idle = 0,
    StartLoadingImageData = 1,
    LoadingImageDataFromLocal = 2,
    LoadingImageDataFromNet = 3,
    LoadingAPSceneAssetbundleFromLocal = 4,
    LoadingAPSceneAssetbundleFromNet = 5,
    LoadingImageData_And_APSceneAssetbundle = 6,
    LoadingBackupTextures = 7,
    ProcessingImageData = 8,
    Painting = 9,
  };

  /// Idle for a picture without an entry, and for an empty id.
  LoadState GetState(std::string_view picNameID) const;
  /// Idle and Painting remove the picture's entry, so both read back as Idle; an empty id is ignored.
  void SetState(std::string_view picNameID, LoadState state);

  static std::string_view NameOf(LoadState state);

 private:
  friend class Game::Singleton<GameStartLoadStateManager>;
  GameStartLoadStateManager() = default;

  std::map<std::string, LoadState, std::less<>> states_;
};

}  // namespace Tessary
