#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/picture_types.h"

namespace Tessary::FD {

/// Clean-ups that drop the texture loaders' holds and then free every cached texture that nobody holds.
class DataCacheHelper {
 public:
  /// Every loader except those of the middle line texture; painting is about to start.
  static void ClearPicCache_OnStartPaint();
  /// As above, and the storybook's own pictures stay.
  static void ClearPicCache_OnStorybook();
  /// The loaders of that picture whose kind is in `kinds` (every kind without a list); nothing for an empty name.
  static void ClearPicCache(std::string_view picNameID, std::optional<std::vector<PicTextureType>> kinds = {});

  DataCacheHelper() = delete;
};

}  // namespace Tessary::FD
