#include "picture/diagnostics/paint_texture_issue_checker.h"

#include "common/prefs/game_prefs.h"

namespace Tessary {

void PaintTextureIssueChecker::OnInit() {
  mOpenBalckPictureTest = Game::GamePrefs::GetBool(kTestSwitchPrefKey, false);
  // TODO: the list of reported pictures in "audfl.ut" (PathDefine::GetDebugSaveFilePath), written on
  // GameResponse::Data::onSaveGameDataCheckPoint; emptying PathDefine::DebugUploadFileFolderPath; and the notes of
  // SDKManager::onApplicationReceiveMemoryWarning and onApplicationReceiveTrimMemory, once the data layer and the
  // platform bridge exist.
}

void PaintTextureIssueChecker::OnStartPaint(bool updatePaintID, bool isUseBackupTex,
                                            bool shouldSendEventAndUploadIssueData) {
  if (updatePaintID) Game::GamePrefs::SetInt(kPaintIDPrefKey, PaintID() + 1);
  m_BlackTextureCheckPhase = static_cast<int32_t>(CheckPhase::None);
  m_IsUseBackupTex = isUseBackupTex;
  m_ShouldSendEventAndUploadIssueData = shouldSendEventAndUploadIssueData;
}

void PaintTextureIssueChecker::OnExitPaint() {
  m_BlackTextureCheckPhase = static_cast<int32_t>(CheckPhase::None);
  m_IsUseBackupTex = false;
  m_ShouldSendEventAndUploadIssueData = true;
}

int PaintTextureIssueChecker::PaintID() const { return Game::GamePrefs::GetInt(kPaintIDPrefKey, 0); }

void PaintTextureIssueChecker::SetOpenBalckPictureTest(bool open) {
  mOpenBalckPictureTest = open;
  Game::GamePrefs::SetBool(kTestSwitchPrefKey, open);
}

}  // namespace Tessary
