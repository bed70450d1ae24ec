/*
 * Spreads the entering of a picture over frames. The running loaders are told to stop, the
 * per-frame update drops each one once it has finished, and only then is the next loader made. The
 * routine and the update share the loader list, so a start that waits on old loaders gets on only
 * while the update keeps running.
 */
#include "picture/entering/game_start_controller.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/log.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"

namespace Tessary {

ENGINE_COMPONENT(GameStartController);

// Defaulted here because the header only declares GameStartLoader, and the vector's unique_ptrs
// need the complete type to delete it.
GameStartController::GameStartController() = default;
GameStartController::~GameStartController() = default;

void GameStartController::OnInit() { GameResponse::Paint::onExitPaint.Add(this, &GameStartController::OnExitPaint); }

void GameStartController::OnDestroy() {
  GameResponse::Paint::onExitPaint.Remove(this, &GameStartController::OnExitPaint);
  EngineSingleton::OnDestroy();
}

void GameStartController::OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args) {
  if (args)
    GameStartLoadStateManager::Instance()->SetState(args->picNameID, GameStartLoadStateManager::LoadState::Idle);
}

void GameStartController::StartGame(std::string picNameID, bool, bool, bool localOnly, bool startPaintOnFinish) {
  if (m_IsPrepareStart) {
    engine::LogWarning("Can't StartGame When m_IsPrepareStart == true");
    return;
  }
  StartRoutine(StartGameRoutine(std::move(picNameID), localOnly, startPaintOnFinish));
}

// Takes the id by value: the routine outlives the call that started it, so a reference could
// dangle after a wait.
engine::Routine GameStartController::StartGameRoutine(std::string picNameID, bool localOnly, bool startPaintOnFinish) {
  m_IsPrepareStart = true;
  DisposeFinishedLoaders();
  if (!loaders_.empty()) {
    for (const auto& loader : loaders_) loader->ForceStop();
    while (!loaders_.empty()) co_await engine::NextFrame();
  }
  // A finished loader may be dropped while painting has yet to report its start, so an empty list
  // is not enough.
  GameStartLoadStateManager& states = *GameStartLoadStateManager::Instance();
  while (states.GetState(picNameID) != GameStartLoadStateManager::LoadState::Idle) co_await engine::NextFrame();
  loaders_.push_back(std::make_unique<GameStartLoader>(picNameID));
  loaders_.back()->Start(localOnly, startPaintOnFinish);
  m_IsPrepareStart = false;
}

GameStartLoader* GameStartController::GetLoader(std::string_view picNameID) const {
  if (picNameID.empty()) return nullptr;
  for (const auto& loader : loaders_) {
    if (loader->PicNameID() == picNameID) return loader.get();
  }
  return nullptr;
}

void GameStartController::Update() { DisposeFinishedLoaders(); }

void GameStartController::DisposeFinishedLoaders() {
  // Goes backwards so that an erase moves only elements already visited.
  for (size_t i = loaders_.size(); i-- > 0;) {
    GameStartLoader& loader = *loaders_[i];
    if (!loader.IsFinishLoad() || loader.IsWaiting()) continue;
    loader.Dispose();
    loaders_.erase(loaders_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Tessary
