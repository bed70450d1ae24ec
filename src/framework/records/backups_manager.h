#pragma once

#include <optional>

#include "framework/singleton/engine_singleton.h"

namespace Game {

/// Where record owners hand a copy after each write and ask for one when their own copies fail to load. The game
/// keeps no backups: every request answers none, and the owner starts from a fresh record.
class BackupsManager final : public EngineSingleton<BackupsManager> {
 public:
  template <typename T>
  void AddBackupsObject(const T&) {}

  template <typename T>
  std::optional<T> getBackupsObject() const {
    return std::nullopt;
  }

 protected:
  void OnInit() override {}
};

}  // namespace Game
