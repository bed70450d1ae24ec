/*
 * Keeps one table of layer names, filled with the engine's own on first use, and looks up names
 * and numbers in it both ways. `Define` adds the game's names and refuses one that another layer
 * has, so `NameToLayer` has at most one match.
 */
#include "engine/core/layers.h"

#include <array>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kEngineLayers = 8;  // Layers below this are the engine's.

std::array<std::string, Layers::kCount> EngineNames() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = EngineNames();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

Status Layers::Define(int layer, std::string name) {
  if (layer < kEngineLayers || layer >= kCount) {
    return Error{
        fmt::format("layer {} ('{}'): only layers {} to {} can be named", layer, name, kEngineLayers, kCount - 1)};
  }
  if (name.empty()) return Error{fmt::format("layer {}: a layer needs a name", layer)};
  // Naming a layer again with its present name passes.
  const int other = NameToLayer(name);
  if (other >= 0 && other != layer) return Error{fmt::format("layer '{}' is layer {} already", name, other)};
  Names()[layer] = std::move(name);
  return {};
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // "Default" and "UI" are layers 0 and 5, which gives 1 | 32 = 33.
  for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
  return mask;
}

void Layers::Reset() { Names() = EngineNames(); }

}  // namespace engine
