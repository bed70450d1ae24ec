#include "picture/entering/game_start_load_backup_assets_controller.h"

#include <filesystem>
#include <system_error>

#include "data/paths/path_define.h"
#include "engine/core/log.h"

namespace Tessary {

void GameStartLoadBackupAssetsController::OnInit() {
  const std::filesystem::path folder = PathDefine::PicTexBackupFolderPath();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code removed;
    std::filesystem::remove_all(entry.path(), removed);
    if (removed)
      engine::LogWarning("GameStartLoadBackupAssetsController: cannot delete {}: {}", entry.path().string(),
                         removed.message());
  }
}

}  // namespace Tessary
