/*
 * Empties the backup texture folder once, when the singleton is initialised.
 */
#include "picture/entering/game_start_load_backup_assets_controller.h"

#include "data/files/file_util.h"
#include "data/paths/path_define.h"

namespace Tessary {

void GameStartLoadBackupAssetsController::OnInit() {
  FileUtil::DeleteFolderContentRecursive(PathDefine::PicTexBackupFolderPath());
}

}  // namespace Tessary
