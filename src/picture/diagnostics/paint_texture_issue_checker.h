#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/image.h"
#include "framework/json/json_record.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

class PaintTextureData;
struct SaveGameDataCheckPointArgs;

/// A picture whose texture issue was reported, in the report list "audfl.ut".
struct AlreadyUploadDebugFileInfo {
  std::string picNameID;
  int32_t paintID = 0;
  VEYRIN_JSON_FIELDS(AlreadyUploadDebugFileInfo, picNameID, paintID)
};

/// The last time the platform signalled low memory, as noted in the log.
struct MemoryInfo {
  std::string Type;
  std::string TriggerDate = "empty";
  VEYRIN_JSON_FIELDS(MemoryInfo, Type, TriggerDate)
};

/// The diagnostic companion of the painting textures: it counts painting starts, keeps a test switch and the phases
/// in which a black texture was seen. No check of this game finds one, so `HasBlackTexture` stays false.
class PaintTextureIssueChecker final : public Game::Singleton<PaintTextureIssueChecker> {
 public:
  enum class CheckPhase : int32_t {
    None = 0,
    EnterPaint = 1,
    EnterPaint_OriginalColorTex = 2,
    EnterPaint_LineTex = 4,
    Save = 8,
  };
  static constexpr const char* kPaintIDPrefKey = "_PaintTextureIssueChecker_PaintID";
  static constexpr const char* kTestSwitchPrefKey = "_PTCheck";
  static constexpr const char* kReportListFileName = "audfl.ut";

  /// At each painting start: counts it when asked and clears the phases of the last painting.
  void OnStartPaint(bool updatePaintID, bool isUseBackupTex, bool shouldSendEventAndUploadIssueData);
  void OnExitPaint();
  bool HasBlackTexture() const { return m_BlackTextureCheckPhase != 0; }
  /// The number of painting starts so far.
  int PaintID() const;

  /// The checks find nothing in this game.
  void CheckEnterTexture_LineTex(const engine::Image&, bool, bool, bool, std::span<const uint8_t>) {}
  void CheckPaintSaveTexture(const engine::Image&, int32_t, const PaintTextureData*) {}
  void CheckEnterTexture_OriginalColorTex() {}
  void CheckEnterPaintTexture() {}

  bool OpenBalckPictureTest() const { return mOpenBalckPictureTest; }
  /// Also stores the switch in its preference.
  void SetOpenBalckPictureTest(bool open);

  bool IsUseBackupTex() const { return m_IsUseBackupTex; }
  bool ShouldSendEventAndUploadIssueData() const { return m_ShouldSendEventAndUploadIssueData; }
  const std::vector<AlreadyUploadDebugFileInfo>& AlreadyUploadDebugFileList() const {
    return m_AlreadyUploadDebugFileList;
  }
  const MemoryInfo& MemoryWarning() const { return mMemoryWarning; }
  const MemoryInfo& TrimMemory() const { return mTriMemory; }

 private:
  friend class Game::Singleton<PaintTextureIssueChecker>;
  PaintTextureIssueChecker() = default;
  void OnInit() override;
  /// Writes the report list at every save checkpoint; a fault skips the write.
  void OnSaveGameDataCheckPoint(const std::shared_ptr<SaveGameDataCheckPointArgs>& args);
  /// Stamps the record of a low-memory signal with the current time and logs it.
  static void NoteMemorySignal(MemoryInfo& info, std::string_view line, std::string_view failure);

  bool mOpenBalckPictureTest = false;
  bool m_IsUseBackupTex = false;
  bool m_ShouldSendEventAndUploadIssueData = true;
  int32_t m_BlackTextureCheckPhase = 0;
  std::vector<AlreadyUploadDebugFileInfo> m_AlreadyUploadDebugFileList;
  MemoryInfo mMemoryWarning{.Type = "MemoryWarning"};
  MemoryInfo mTriMemory{.Type = "TrimMemory"};
};

}  // namespace Tessary
