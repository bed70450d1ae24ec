/*
 * Holds the start and goal tables of the storage puzzles, which are read by position: a slot or
 * item index picks the entry. The lists are built during static initialization, so another file's
 * static initializer may run before they are filled.
 */
#include "minigames/frame/c_game_settings.h"

namespace Tessary {

// Slot 0 starts with type 2 and slot 4 with type 0; each type from 0 to 8 occurs once, as both
// winning rows need.
const std::vector<int> CGameSettings::beginList_book = {2, 3, 5, 8, 0, 7, 6, 4, 1};
// Two rows, so the books may end in ascending or descending order.
const std::vector<std::vector<int>> CGameSettings::winList_book = {{0, 1, 2, 3, 4, 5, 6, 7, 8},
                                                                   {8, 7, 6, 5, 4, 3, 2, 1, 0}};

// Twelve slots, a permutation of 0 to 11 like the rows below it.
const std::vector<int> CGameSettings::beginList_leaf = {9, 11, 1, 10, 3, 7, 8, 6, 0, 2, 5, 4};
const std::vector<std::vector<int>> CGameSettings::winList_leaf = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                                   {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};

// Only ascending: types 0 to 5 belong on the upper shelf, 6 to 11 on the lower.
const std::vector<int> CGameSettings::beginList_jar = {2, 4, 3, 0, 1, 5, 7, 11, 10, 6, 8, 9};
const std::vector<std::vector<int>> CGameSettings::winList_jar = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};

const std::vector<glm::vec2> CGameSettings::beginList_fruit = {
    {2, -3.1f},    {-2.5f, -3.1f}, {-0.8f, 3},    {1, 3.3f},      {-0.9f, -2.9f},
    {0.5f, -3.1f}, {2, 3.2f},      {-2.5f, 3.2f}, {2.8f, -3.5f},  {-1.7f, -3.6f},
    {-1.6f, 3.5f}, {0, 3.5f},      {2.7f, 3.5f},  {-0.4f, -3.5f}, {1.1f, -3.6f}};

const std::vector<glm::vec2> CGameSettings::beginList_cat = {{-0.8f, -5.5f}, {-2.5f, 6},   {0, -6.4f},
                                                             {-0.5f, 6.1f},  {2.8f, -6},   {1.5f, -5.7f},
                                                             {1, 5.7f},      {2.5f, 5.9f}, {-2.5f, -5.9f}};

// Shares its index with beginList_cupboard_rotationZ, so the two lists must keep the same length,
// 19, and order.
const std::vector<glm::vec3> CGameSettings::beginList_cupboard_pos = {
    {-0.88f, 4.91f, 0},  {-3.33f, 4.91f, 0},  {2.32f, 4.92f, 0},   {-2.4f, -1.65f, 0}, {-2.145f, -7.68f, 0},
    {0.29f, -7.86f, 0},  {3.79f, 4.93f, 0},   {0.91f, -1.651f, 0}, {2.66f, 1.26f, 0},  {2.66f, -7.82f, 0},
    {0.81f, 4.89f, 0},   {-2.15f, 4.92f, 0},  {0.9f, 1.24f, 0},    {-0.76f, 1.27f, 0}, {3.383f, -0.308f, 0},
    {-0.42f, -3.37f, 0}, {-0.56f, -1.63f, 0}, {-2.11f, -4.74f, 0}, {2.64f, -3.55f, 0}};

// Only two pieces start tilted: index 14 by -31.872 and index 15 by 27.9.
const std::vector<float> CGameSettings::beginList_cupboard_rotationZ = {0, 0, 0, 0, 0,        0,     0, 0, 0, 0,
                                                                        0, 0, 0, 0, -31.872f, 27.9f, 0, 0, 0};

}  // namespace Tessary
