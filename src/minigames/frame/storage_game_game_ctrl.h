#pragma once

#include <functional>
#include <map>
#include <string>

#include "device/packages/ya_config.h"
#include "engine/core/routine.h"
#include "engine/scene/layout.h"
#include "minigames/frame/game_ctrl.h"

namespace Tessary {

/// The controller of the storage puzzles: loads the chosen puzzle's template from the puzzles' package (or the
/// app's resources), starts it in the frame, and unloads it again on exit.
class StorageGame_GameCtrl final : public CBaseGameCtrl {
 public:
  using CBaseGameCtrl::CBaseGameCtrl;

  /// The template of each puzzle, by `StorageGameType`.
  static const std::string& TemplatePath(StorageGameType type);

  bool EnterGame() override;
  bool ExitGame(ExitGameReason reason) override;
  void OnEnterSuccess() override;
  void OnExitSuccess() override;
  bool DataLoadFinished() const override { return dataFinished; }
  float GetProcess() const override { return process; }
  bool DataLoadSuccess() const override { return loadSuccess; }

  /// Loads one template by the configured load type; `onFinish` gets it, or an empty value.
  void LoadAsync(const std::string& path, std::function<void(engine::Ref<engine::Layout>)> onFinish);
  /// Releases every template loaded since the last unload.
  void UnloadRes();
  /// The last segment of a path: the asset's name inside the package.
  static std::string GetFileName(const std::string& path);

 private:
  // The controller lives as long as the registry that owns it, which is never destroyed.
  static engine::Routine Cor_DoEnterGame(StorageGame_GameCtrl* self);
  static engine::Routine LoadAssetPrefab(StorageGame_GameCtrl* self, std::string path);
  void SetSuccess();

  float process = 0;
  bool dataFinished = false;
  bool loadSuccess = false;
  std::map<std::string, engine::Ref<engine::Layout>> haveLoadedResDic;
  YAssetResult<engine::Layout> yResult;
};

}  // namespace Tessary
