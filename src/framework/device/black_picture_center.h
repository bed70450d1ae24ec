#pragma once

#include <string_view>

namespace Game {

/// Whether picture textures get mipmaps on this graphics device. A few older mobile GPUs show paintings black with
/// mipmaps, so they go without.
class BlackPictureCenter {
 public:
  /// For the device the engine reports, decided once.
  static bool IsSetMipmap();
  /// For a device of that name.
  static bool IsSetMipmap(std::string_view gpu_name);
};

}  // namespace Game
