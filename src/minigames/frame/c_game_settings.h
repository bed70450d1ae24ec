#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "minigames/frame/storage_game_types.h"

namespace Tessary {

/// The fixed values of the six storage puzzles: which one is entered, where its template comes from, and each
/// puzzle's start arrangement, accepted final arrangements, scale, height, spacing and start points. Only
/// `enterGame` and `storageGameType` change, written by whoever starts a puzzle.
class CGameSettings {
 public:
  static inline CGame enterGame = CGame::None;
  static inline StorageGameResourcesLoadType storageGameResLoadType = StorageGameResourcesLoadType::Ab;
  static inline StorageGameType storageGameType = StorageGameType::SortBook;

  // Sort games: slot index to item type.
  static const std::vector<int> beginList_book;
  static const std::vector<std::vector<int>> winList_book;
  static constexpr float scale_book = 1;
  static constexpr float offsetY_book = -0.25f;

  static const std::vector<int> beginList_leaf;
  static const std::vector<std::vector<int>> winList_leaf;
  static constexpr float scale_leaf = 1;
  static constexpr float offsetY_leaf = 0;
  static constexpr float interval_leaf = 0.5f;

  static const std::vector<int> beginList_jar;
  static const std::vector<std::vector<int>> winList_jar;
  static constexpr float scale_jar = 1;
  static constexpr float offsetY_jar = 0;
  static constexpr float interval_jar_H = 0.1f;
  static constexpr float interval_jar_V = 0.2f;

  // Match games: item index to its local start point.
  static const std::vector<glm::vec2> beginList_fruit;
  static constexpr float mathCircleRadius_fruit = 0.3f;
  static const std::vector<glm::vec2> beginList_cat;
  static const std::vector<glm::vec3> beginList_cupboard_pos;
  static const std::vector<float> beginList_cupboard_rotationZ;

  CGameSettings() = delete;
};

}  // namespace Tessary
