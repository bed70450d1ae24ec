#pragma once

#include <array>
#include <string_view>

namespace Game {

/// Where the framework's sound player finds its clips.
struct SoundDefine {
  /// The resource folders whose clips are loaded at start, in this order.
  static constexpr std::array<std::string_view, 2> soundsPaths{"Sound", "jSound"};
};

}  // namespace Game
