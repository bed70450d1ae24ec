#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace Tessary {

/// Working flags of the region search, one byte a pixel. The region finders share one instance: they set the used
/// bit with atomic bit-sets, since two of them may reach the same pixel at once.
class GridFlag {
 public:
  static constexpr uint8_t kLineFlag = 128;
  static constexpr uint8_t kUsedFlag = 64;

  explicit GridFlag(int32_t length) : flags_(static_cast<size_t>(length), 0) {}

  int32_t Length() const { return static_cast<int32_t>(flags_.size()); }

  /// Before the finders start only: a plain write.
  void MarkLine(int32_t i) { flags_[i] |= kLineFlag; }
  void MarkUsed(int32_t i) { Slot(i).fetch_or(kUsedFlag, std::memory_order_relaxed); }
  bool CheckLine(int32_t i) const { return Load(i) & kLineFlag; }
  bool CheckUsed(int32_t i) const { return Load(i) & kUsedFlag; }
  bool CheckLineOrUsed(int32_t i) const { return Load(i) > 63; }

  /// Claims a pixel that is neither a line nor used; false when it was one of them. Of two finders reaching the
  /// same pixel at once exactly one gets it; the plain read first keeps the locked write off pixels already taken.
  bool TryClaim(int32_t i) {
    if (Load(i) > 63) return false;
    return Slot(i).fetch_or(kUsedFlag, std::memory_order_relaxed) <= 63;
  }

  /// The bytes, for a single thread's bulk pass before the finders start.
  uint8_t* Data() { return flags_.data(); }

 private:
  std::atomic_ref<uint8_t> Slot(int32_t i) const { return std::atomic_ref<uint8_t>(const_cast<uint8_t&>(flags_[i])); }
  uint8_t Load(int32_t i) const { return Slot(i).load(std::memory_order_relaxed); }

  std::vector<uint8_t> flags_;
};

}  // namespace Tessary
