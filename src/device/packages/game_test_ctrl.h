#pragma once

#include <map>
#include <string>

#include "framework/json/json_value.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

/// A hook for trying out server answers and translations by hand: today it passes everything through unchanged.
class GameTestCtrl final : public Game::EngineSingleton<GameTestCtrl> {
 public:
  /// The answer to `methodName` as a test would have it; today the answer itself.
  const Game::JsonValue& SimulateResponse(const std::string& methodName, const Game::JsonValue& response) const;
  /// Walks the translations; without any it logs the error "languageDic is null".
  void LanguageConfigCheck(const std::map<std::string, std::string>* languageDic) const;

 private:
  void OnInit() override {}
};

}  // namespace Tessary
