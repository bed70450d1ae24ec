#pragma once

#include <string>
#include <typeinfo>

namespace Game {

/// The class's name without its namespaces or template arguments: "TimeManager" for Game::TimeManager.
std::string ShortTypeName(const std::type_info& type);
/// The class's name with its namespaces: "Game::TimeManager".
std::string FullTypeName(const std::type_info& type);

}  // namespace Game
