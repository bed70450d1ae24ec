#include "picture/entering/game_start_load_backup_assets_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/paths/path_define.h"

namespace Tessary {
namespace {

namespace fs = std::filesystem;

// A backup texture belongs to the run that made it; one left by an earlier run must not be taken for the picture's.
TEST(GameStartLoadBackupAssetsControllerTest, StartingEmptiesTheBackupFolderAndKeepsIt) {
  const fs::path folder = PathDefine::PicTexBackupFolderPath();
  fs::create_directories(folder / "nested");
  std::ofstream(folder / "fox_Line_Backup.png") << "old";
  std::ofstream(folder / "nested" / "x") << "old";
  const fs::path beside = fs::path(PathDefine::persistentDataPath()) / "keep.txt";
  std::ofstream(beside) << "mine";

  GameStartLoadBackupAssetsController::Instance();
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::exists(beside)) << "nothing outside the folder goes";
  fs::remove_all(PathDefine::persistentDataPath());
}

}  // namespace
}  // namespace Tessary
