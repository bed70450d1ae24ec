#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {
struct AfterSavePaintedDataArgs;
struct ExitPaintArgs;
}  // namespace Tessary

namespace Tessary::FD {

/// Decides when the player's records reach the disk: everything on pause and on the quit button, the player save
/// alone after a painted save and when a painted picture is left. The writes belong to the proxies; the saver
/// flushes the pending file writes first and the preferences last.
class DataSaver final : public Game::EngineSingleton<DataSaver> {
 public:
  /// The full save, in one call.
  void SaveData();
  bool CanSaveData() const;
  bool isSaving() const { return m_IsSaving; }

  void OnApplicationWillQuitCallback();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  void OnAfterSavePaintedData(const std::shared_ptr<AfterSavePaintedDataArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  engine::Routine SaveDataWhenForceExit();
  static void RaiseCheckPoint();

  bool m_IsSaving = false;
};

}  // namespace Tessary::FD
