#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "framework/json/json_record.h"

namespace Game {

/// A set of small integers (0 to 63) kept as one 64-bit mask, as records store it. Its JSON form is the mask alone,
/// under "MultipleIntValue", written as an exact unsigned number.
class MultipleInt {
 public:
  static constexpr int MinValue = 0;
  static constexpr int MaxValue = 63;

  MultipleInt() = default;
  /// The members are the mask's set bits, lowest first.
  MultipleInt(uint64_t mask);

  uint64_t MultipleIntValue() const { return mSrcData; }
  /// Acts only on an empty value (no mask and no members), as construction from the mask would.
  void MultipleIntValue(uint64_t mask);

  /// Sets bit `n` (modulo 64); answers whether it was new, in which case `n` joins the members at the end.
  bool AddTarget(int n);
  /// False when the mask is below bit `n`; otherwise clears it and answers whether `n` was a member.
  bool RemoveTarget(int n);
  bool Contains(int n) const;
  std::vector<int> GetMultipleArray() const { return mSrcList; }
  /// The members in list order, joined with ",".
  std::string ToString() const;

  bool Equals(const MultipleInt& other) const { return mSrcData == other.mSrcData; }
  bool operator==(const MultipleInt& other) const { return Equals(other); }

  static constexpr auto Fields() {
    return std::make_tuple(
        Property("MultipleIntValue", &MultipleInt::MultipleIntValue, &MultipleInt::MultipleIntValue));
  }

 private:
  static uint64_t Bit(int n) { return uint64_t{1} << (static_cast<unsigned>(n) % 64); }

  uint64_t mSrcData = 0;
  std::vector<int> mSrcList;
};

}  // namespace Game
