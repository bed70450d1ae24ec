#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

class GameStartLoader;
struct ExitPaintArgs;

/// Starts entering pictures, one at a time: a new start stops the loaders still running, waits until they are gone
/// and the picture reads Idle, then starts a loader for it. Main thread only.
class GameStartController final : public Game::EngineSingleton<GameStartController> {
 public:
  GameStartController();
  ~GameStartController() override;

  /// `localOnly` forbids downloads; `startPaintOnFinish` false waits for the start event. The ad flags have no
  /// effect. Refused while an earlier start still prepares.
  void StartGame(std::string picNameID, bool playVideoAD, bool allowPlayAD, bool localOnly, bool startPaintOnFinish);
  /// The first live loader of the picture, or none.
  GameStartLoader* GetLoader(std::string_view picNameID) const;
  bool IsPrepareStart() const { return m_IsPrepareStart; }
  size_t LoaderCount() const { return loaders_.size(); }

  /// Drops the loaders whose load has ended and that wait for nothing.
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  engine::Routine StartGameRoutine(std::string picNameID, bool localOnly, bool startPaintOnFinish);
  void DisposeFinishedLoaders();
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);

  std::vector<std::unique_ptr<GameStartLoader>> loaders_;
  bool m_IsPrepareStart = false;
};

}  // namespace Tessary
