/*
 * Hands a server answer back by reference, without copying it, and walks a translation table
 * without acting on its entries; no state is kept between calls.
 */
#include "device/packages/game_test_ctrl.h"

#include "engine/core/log.h"

namespace Tessary {

const Game::JsonValue& GameTestCtrl::SimulateResponse(const std::string&, const Game::JsonValue& response) const {
  return response;
}

void GameTestCtrl::LanguageConfigCheck(const std::map<std::string, std::string>* languageDic) const {
  if (!languageDic) {
    engine::LogError("languageDic is null");
    return;
  }
  for ([[maybe_unused]] const auto& [key, text] : *languageDic) {
  }
}

}  // namespace Tessary
