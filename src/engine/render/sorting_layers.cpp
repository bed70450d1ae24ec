/*
 * Keeps one process-wide list of layer names and turns a name into its index there, with "Default"
 * standing in for a name the list lacks.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct LayerState {
  std::vector<std::string> names{"Default"};
  std::set<std::string, std::less<>> warned;
};

LayerState& State() {
  static LayerState state;
  return state;
}

}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
  // Value falls back by calling itself with "Default", so without this entry that call would not
  // end.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  State().names = std::move(names);
  // A new list may lack other names, so each can be warned about afresh.
  State().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

int SortingLayers::Value(std::string_view name) {
  LayerState& state = State();
  const auto found = std::find(state.names.begin(), state.names.end(), name);
  if (found != state.names.end()) return static_cast<int>(found - state.names.begin());
  if (!name.empty() && state.warned.emplace(name).second) {
    LogWarning("sorting layer '{}' is not defined; drawn as 'Default'", name);
  }
  return Value("Default");
}

}  // namespace engine
