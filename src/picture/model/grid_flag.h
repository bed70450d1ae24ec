#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Tessary {

/// Working flags of the region search, one byte a pixel. The region finders share one instance: they set the used
/// bit with atomic operations, since two of them may reach the same pixel at once. Every access goes through the
/// aligned 64-bit word that holds the byte, so that a finder reads and claims eight pixels at a time.
class GridFlag {
 public:
  static constexpr uint8_t kLineFlag = 128;
  static constexpr uint8_t kUsedFlag = 64;

  explicit GridFlag(int32_t length)
      : words_((static_cast<size_t>(length) + kPerWord - 1) / kPerWord, 0), length_(length) {}

  int32_t Length() const { return length_; }

  /// Before the finders start only: a plain write.
  void MarkLine(int32_t i) { Data()[i] |= kLineFlag; }
  /// Before the finders start only: sets every flag to a line where `factors` is at least `cut` and to nothing
  /// elsewhere, eight pixels at a time. `factors` holds one byte for each pixel.
  void SetLines(std::span<const uint8_t> factors, uint8_t cut);
  void MarkUsed(int32_t i) { Word(i).fetch_or(Bits(i, kUsedFlag), std::memory_order_relaxed); }
  bool CheckLine(int32_t i) const { return Load(i) & kLineFlag; }
  bool CheckUsed(int32_t i) const { return Load(i) & kUsedFlag; }
  bool CheckLineOrUsed(int32_t i) const { return Load(i) > 63; }

  /// Claims a pixel that is neither a line nor used; false when it was one of them. Of two finders reaching the
  /// same pixel at once exactly one gets it; the plain read first keeps the locked write off pixels already taken.
  bool TryClaim(int32_t i) {
    if (Load(i) > 63) return false;
    return ByteOf(Word(i).fetch_or(Bits(i, kUsedFlag), std::memory_order_relaxed), i) <= 63;
  }
  /// Claims the pixels from `first` up to `end` as long as they are free; returns where the claimed run ends,
  /// `first` when that pixel is not free.
  int32_t ClaimRun(int32_t first, int32_t end);
  /// Claims the pixels from `last` down to `floor` as long as they are free; returns where the claimed run starts,
  /// `last` + 1 when that pixel is not free.
  int32_t ClaimRunDown(int32_t last, int32_t floor);
  /// The first pixel from `first` up to `end` that is neither a line nor used, or `end`.
  int32_t NextFree(int32_t first, int32_t end) const;
  /// Asks the processor to fetch the flags from `first` to `last` into its cache ahead of their use.
  void Prefetch(int32_t first, int32_t last) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(words_.data());
    const auto end = reinterpret_cast<uintptr_t>(bytes + last);
    for (auto at = reinterpret_cast<uintptr_t>(bytes + first) & ~uintptr_t{kCacheLine - 1}; at <= end;
         at += kCacheLine) {
      __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
  }
  /// Calls `onLine(i)` for each line pixel from `first` up to `end`, in ascending order.
  template <typename F>
  void ForEachLine(int32_t first, int32_t end, F&& onLine) const;

  /// The bytes, for a single thread's bulk pass before the finders start.
  uint8_t* Data() { return reinterpret_cast<uint8_t*>(words_.data()); }

 private:
  static_assert(std::endian::native == std::endian::little, "byte i of a word is its bits 8i to 8i + 7");
  static constexpr int32_t kPerWord = 8;
  static constexpr int32_t kCacheLine = 64;
  // The used and line bits, and the line bits alone, of every byte of a word.
  static constexpr uint64_t kTakenBits = 0xC0C0C0C0C0C0C0C0ull;
  static constexpr uint64_t kLineBits = 0x8080808080808080ull;
  static constexpr uint64_t kUsedBits = 0x4040404040404040ull;

  static int Shift(int32_t i) { return (i % kPerWord) * 8; }
  static uint64_t Bits(int32_t i, uint8_t bits) { return static_cast<uint64_t>(bits) << Shift(i); }
  static uint8_t ByteOf(uint64_t word, int32_t i) { return static_cast<uint8_t>(word >> Shift(i)); }
  /// The bits of the bytes from `first` to `last` of one word, both positions in that word.
  static uint64_t Span(int first, int last) {
    const uint64_t upTo = last == kPerWord - 1 ? ~0ull : (1ull << (8 * (last + 1))) - 1;
    return upTo & ~((1ull << (8 * first)) - 1);
  }
  /// Bit 7 of each byte of `word` that is a line or used.
  static uint64_t Taken(uint64_t word) {
    const uint64_t taken = word & kTakenBits;
    return (taken | taken << 1) & kLineBits;
  }

  std::atomic_ref<uint64_t> Word(int32_t i) const {
    return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(words_[static_cast<size_t>(i / kPerWord)]));
  }
  uint64_t LoadWord(int32_t i) const { return Word(i).load(std::memory_order_relaxed); }
  uint8_t Load(int32_t i) const { return ByteOf(LoadWord(i), i); }

  std::vector<uint64_t> words_;
  int32_t length_;
};

template <typename F>
void GridFlag::ForEachLine(int32_t first, int32_t end, F&& onLine) const {
  for (int32_t at = first; at < end;) {
    const int32_t base = at - at % kPerWord;
    const int32_t last = std::min(end, base + kPerWord) - 1;
    for (uint64_t lines = LoadWord(at) & kLineBits & Span(at - base, last - base); lines != 0; lines &= lines - 1) {
      onLine(base + std::countr_zero(lines) / 8);
    }
    at = last + 1;
  }
}

}  // namespace Tessary
