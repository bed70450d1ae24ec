#pragma once

#include <functional>

namespace Game::UI {

/// A completion, a delayed step or a named action: what windows and their parts call back with.
using Action = std::function<void()>;

}  // namespace Game::UI
