/*
 * Keeps the records of the painting diagnostics: a start counter and a test switch in the
 * preferences, a list of reported pictures in a file, and the last low-memory signals in memory.
 * `OnInit` restores the switch and the list and subscribes to the save checkpoint and the memory
 * signals. From then on the checkpoint writes the list back, while the start and exit of a
 * painting reset the state that belongs to one painting.
 */
#include "picture/diagnostics/paint_texture_issue_checker.h"

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

void PaintTextureIssueChecker::OnInit() {
  mOpenBalckPictureTest = Game::GamePrefs::GetBool(kTestSwitchPrefKey, false);
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &PaintTextureIssueChecker::OnSaveGameDataCheckPoint);
  // A first start has no report list yet, which is no fault to log.
  const std::string path = PathDefine::GetDebugSaveFilePath(kReportListFileName);
  // A missing file yields no text and skips the parse. Text that does not parse leaves the list
  // empty.
  if (const std::optional<std::string> text = FileUtil::Exists(path) ? FileUtil::ReadAllText(path) : std::nullopt) {
    engine::Result<std::vector<AlreadyUploadDebugFileInfo>> list =
        Game::FromJsonText<std::vector<AlreadyUploadDebugFileInfo>>(*text);
    if (list) m_AlreadyUploadDebugFileList = std::move(*list);
  }
  // Empties the upload folder at every init, so files left there by an earlier run do not pile up.
  FileUtil::DeleteFolderContentRecursive(PathDefine::DebugUploadFileFolderPath());
  // Without an SDK manager at this moment the two memory records keep their initial values.
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->onApplicationReceiveMemoryWarning.Add(this, [this] {
      NoteMemorySignal(mMemoryWarning, "Trigger memory warning, ", "Trigger memory warning, but catch error, msg = ");
    });
    sdk->onApplicationReceiveTrimMemory.Add(this, [this](int) {
      NoteMemorySignal(mTriMemory, "Trigger trim memory, ", "Trigger trim memory, but catch error, msg = ");
    });
  }
}

// Without a time manager the record keeps its previous date, "empty" before the first stamp, and
// is logged all the same. Standard exceptions end here as an error line and do not reach the
// platform's signal.
void PaintTextureIssueChecker::NoteMemorySignal(MemoryInfo& info, std::string_view line, std::string_view failure) {
  try {
    // The universal sortable form.
    if (const engine::Ref<Game::TimeManager> time = Game::TimeManager::Instance()) {
      info.TriggerDate = time->GetTime().Format("yyyy-MM-dd HH:mm:ss'Z'");
    }
    engine::LogInfo("{}{}", line, Game::ToJsonText(info));
  } catch (const std::exception& fault) {
    engine::LogError("{}{}", failure, fault.what());
  }
}

// Rewrites the whole list, not just new entries. The folder is created first so that the write has
// a place to go.
void PaintTextureIssueChecker::OnSaveGameDataCheckPoint(const std::shared_ptr<SaveGameDataCheckPointArgs>&) {
  const std::string text = Game::ToJsonText(m_AlreadyUploadDebugFileList);
  FileUtil::CreateDirectoryIfNeed(PathDefine::DebugSaveFileFolderPath(), true);
  FileUtil::WriteAllBytes(PathDefine::GetDebugSaveFilePath(kReportListFileName),
                          std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void PaintTextureIssueChecker::OnStartPaint(bool updatePaintID, bool isUseBackupTex,
                                            bool shouldSendEventAndUploadIssueData) {
  // The first counted start stores 1, since a missing preference reads as 0. With `updatePaintID`
  // false the painting keeps the current number.
  if (updatePaintID) Game::GamePrefs::SetInt(kPaintIDPrefKey, PaintID() + 1);
  m_BlackTextureCheckPhase = static_cast<int32_t>(CheckPhase::None);
  m_IsUseBackupTex = isUseBackupTex;
  m_ShouldSendEventAndUploadIssueData = shouldSendEventAndUploadIssueData;
}

// Puts the per-painting state back to its initial values; the stored painting number stays.
void PaintTextureIssueChecker::OnExitPaint() {
  m_BlackTextureCheckPhase = static_cast<int32_t>(CheckPhase::None);
  m_IsUseBackupTex = false;
  m_ShouldSendEventAndUploadIssueData = true;
}

int PaintTextureIssueChecker::PaintID() const { return Game::GamePrefs::GetInt(kPaintIDPrefKey, 0); }

// Changes the member and the preference together, so the next `OnInit` reads back the same value.
void PaintTextureIssueChecker::SetOpenBalckPictureTest(bool open) {
  mOpenBalckPictureTest = open;
  Game::GamePrefs::SetBool(kTestSwitchPrefKey, open);
}

}  // namespace Tessary
