#pragma once

#include <cstdint>

namespace Tessary {

/// The item types of the sort games: the numbers that the begin and win lists hold.
enum class StorageBookEnum : int32_t { Book_0 = 0, Book_1, Book_2, Book_3, Book_4, Book_5, Book_6, Book_7, Book_8 };
enum class StorageLeafEnum : int32_t {
  Leaf_0 = 0,
  leaf_1,
  leaf_2,
  leaf_3,
  leaf_4,
  leaf_5,
  leaf_6,
  leaf_7,
  leaf_8,
  leaf_9,
  leaf_10,
  leaf_11
};
enum class StorageJarEnum : int32_t {
  Jar_0 = 0,
  Jar_1,
  Jar_2,
  Jar_3,
  Jar_4,
  Jar_5,
  Jar_6,
  Jar_7,
  Jar_8,
  Jar_9,
  Jar_10,
  Jar_11
};

}  // namespace Tessary
