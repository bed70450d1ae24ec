#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

/// The names of the 32 node layers, which physics queries and cameras select by mask. The engine names the first
/// few ("Default", "UI" ...); the game names its own with `Define`.
class Layers {
 public:
  static constexpr int kCount = 32;

  /// The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name, or empty for an unnamed or impossible layer.
  static std::string_view LayerToName(int layer);
  /// Names a layer. Refuses a layer out of range, an engine layer, or a name that another layer has.
  static Status Define(int layer, std::string name);
  /// The mask of the named layers; a name that no layer has adds nothing.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
  static constexpr uint32_t kEverything = ~0u;

  /// Back to the engine's names only, for tests.
  static void Reset();
};

}  // namespace engine
