#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Game {

/// The template node of a layout loaded by resource path, for pools to copy: built once per layout, inactive, under
/// a persistent holder, so that it never runs a hook of its own. Empty when no layout has that path.
engine::Ref<engine::Node> LoadPoolTemplate(std::string_view path);

/// A pool id from a text: the same text gives the same id in every run.
int PoolIdOf(std::string_view text);

}  // namespace Game
