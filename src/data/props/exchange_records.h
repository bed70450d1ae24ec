#pragma once

#include "data/records/prop_types.h"

namespace Tessary {

/// An offer of props of one type for coins; `id` is its index in its list.
struct ExchangeInfo {
  int id = 0;
  PropType type = PropType::Coin;
  int count = 0;
  int costCoin = 0;
};

/// A package of hints, buckets and unicorns for coins.
struct MultiExchangeInfo {
  int id = 0;
  int hintCount = 0;
  int bucketCount = 0;
  int unicornCount = 0;
  int costCoin = 0;
};

/// The pending reward for one of the first finished pictures.
struct NewUserReward {
  int count = 0;
  PropType type = PropType::Coin;
};

}  // namespace Tessary
