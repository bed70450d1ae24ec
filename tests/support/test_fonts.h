#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/text/font_library.h"

namespace engine {

/// A font set of the game, loaded once for the test's process.
inline std::shared_ptr<const FontSet> TestFont(std::string_view name = kDefaultFontSet) {
  static const bool loaded = [] {
    const Status status = SharedFontLibrary().AddDefaultSets();
    EXPECT_TRUE(status) << status.message();
    return status.ok();
  }();
  if (!loaded) return nullptr;
  return SharedFontLibrary().Find(name);
}

}  // namespace engine
