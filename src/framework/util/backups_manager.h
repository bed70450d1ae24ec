#pragma once

#include <optional>

namespace Game {

/// Where record owners hand a copy after each write and ask for one when their own copies fail to load. The game
/// keeps no backups: every request answers none, and the owner starts from a fresh record.
// TODO: EngineSingleton — derive from the component singleton once it exists; it holds no state of its own.
class BackupsManager {
 public:
  template <typename T>
  void AddBackupsObject(const T&) {}

  template <typename T>
  std::optional<T> getBackupsObject() const {
    return std::nullopt;
  }
};

}  // namespace Game
