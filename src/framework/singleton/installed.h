#pragma once

#include <memory>

namespace Game {

/// The one implementation of an interface that a higher level installs at start-up, for a lower level to call
/// through; until then `Fallback`, which does nothing, answers.
///
///   Prompts& Prompts::Current() { return Game::Installed<Prompts, NoPrompts>::Current(); }
///
/// Installing none keeps the one installed before. Main thread only, like the start-up that installs it.
template <typename Interface, typename Fallback>
class Installed {
 public:
  static Interface& Current() { return *Slot(); }
  static void Install(std::unique_ptr<Interface> implementation) {
    if (implementation) Slot() = std::move(implementation);
  }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> current = std::make_unique<Fallback>();
    return current;
  }
};

}  // namespace Game
