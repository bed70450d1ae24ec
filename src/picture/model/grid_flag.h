#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace Tessary {

/// Working flags of the region search, one byte a pixel. The region finders share one instance: they set the used
/// bit with atomic operations, since two of them may reach the same pixel at once. Every access goes through the
/// aligned 64-bit word that holds the byte, so that a finder reads and claims eight pixels at a time.
class GridFlag {
 public:
  static constexpr uint8_t kLineFlag = 128;
  static constexpr uint8_t kUsedFlag = 64;

  /// Flags of `length` pixels, none of them set.
  explicit GridFlag(int32_t length) : words_(std::make_unique<uint64_t[]>(WordCount(length))), length_(length) {}
  /// Flags of `length` pixels that are lines where `factors` is at least `cut`, with nothing else set: the memory
  /// is written once, never cleared first. Pixels past the end of `factors` have no flags.
  GridFlag(int32_t length, std::span<const uint8_t> factors, uint8_t cut);

  int32_t Length() const { return length_; }

  /// Before the finders start only: a plain write.
  void MarkLine(int32_t i) { Data()[i] |= kLineFlag; }
  /// Before the finders start only: sets every flag to a line where `factors` is at least `cut` and to nothing
  /// elsewhere, eight pixels at a time. `factors` holds one byte for each pixel.
  void SetLines(std::span<const uint8_t> factors, uint8_t cut);
  /// As `SetLines`, for the pixels from `first` up to `end` alone: a band of the picture, written while other bands
  /// are still to come. `first` is a multiple of eight, and so is `end` unless it is the end of `factors`.
  void SetLines(std::span<const uint8_t> factors, uint8_t cut, int32_t first, int32_t end);
  /// Where the band below `end` must start so that `SetLines` may write it: the pixels from `first` on rounded up
  /// to a whole word.
  static int32_t BandStart(int32_t first) { return (first + kPerWord - 1) / kPerWord * kPerWord; }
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
  /// Claims pixel `i` and the free pixels on both sides of it, down to `floor` and up to before `end`, when `i` is
  /// neither a line nor used: as `TryClaim(i)`, `ClaimRunDown(i - 1, floor)` and `ClaimRun(i + 1, end)` together,
  /// with one atomic step on the word that holds `i`. Returns the claimed run's first pixel and its end, or none.
  std::optional<std::pair<int32_t, int32_t>> ClaimAround(int32_t i, int32_t floor, int32_t end);
  /// Claims the pixels from `last` down to `floor` as long as they are free; returns where the claimed run starts,
  /// `last` + 1 when that pixel is not free.
  int32_t ClaimRunDown(int32_t last, int32_t floor);
  /// Asks the processor to fetch the flags from `first` to `last` into its cache ahead of their use.
  void Prefetch(int32_t first, int32_t last) const {
    const auto* bytes = reinterpret_cast<const uint8_t*>(words_.get());
    const auto end = reinterpret_cast<uintptr_t>(bytes + last);
    for (auto at = reinterpret_cast<uintptr_t>(bytes + first) & ~uintptr_t{kCacheLine - 1}; at <= end;
         at += kCacheLine) {
      __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
  }
  /// Walks the pixels from `first` up to `end` once, in ascending order, reading each word of flags once: calls
  /// `onLine(i)` for each line pixel, and `onFree(i)` for each pixel that is neither a line nor used when the walk
  /// reaches it. `onFree` returns the pixel to go on from, past `i`; the pixels it passes over must hold no lines,
  /// as a run it has just claimed does not.
  template <typename L, typename F>
  void ForEachLineAndFree(int32_t first, int32_t end, L&& onLine, F&& onFree) const;

  /// The bytes, for a single thread's bulk pass before the finders start.
  uint8_t* Data() { return reinterpret_cast<uint8_t*>(words_.get()); }

 private:
  static_assert(std::endian::native == std::endian::little, "byte i of a word is its bits 8i to 8i + 7");
  static constexpr int32_t kPerWord = 8;
  static constexpr int32_t kCacheLine = 64;
  // The used and line bits, and the line bits alone, of every byte of a word.
  static constexpr uint64_t kTakenBits = 0xC0C0C0C0C0C0C0C0ull;
  static constexpr uint64_t kLineBits = 0x8080808080808080ull;
  static constexpr uint64_t kUsedBits = 0x4040404040404040ull;

  static size_t WordCount(int32_t length) {
    return (static_cast<size_t>(std::max(length, 0)) + kPerWord - 1) / kPerWord;
  }
  static int Shift(int32_t i) { return static_cast<int>(static_cast<uint32_t>(i) % kPerWord) * 8; }
  /// The word that holds pixel `i`, which is never negative.
  static size_t WordOf(int32_t i) { return static_cast<uint32_t>(i) / kPerWord; }
  /// The bytes of a word up to and including pixel `i`'s.
  static uint64_t UpTo(int32_t i) { return ~0ull >> (56 - Shift(i)); }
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
  uint64_t LoadAt(size_t w) const {
    return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(words_[w])).load(std::memory_order_relaxed);
  }
  uint8_t Load(int32_t i) const { return ByteOf(LoadWord(i), i); }

  /// Writes the lines of `factors` over the words they cover from word `firstWord` up to pixel `end`; returns the
  /// word after the last written.
  size_t WriteLines(std::span<const uint8_t> factors, uint8_t cut, size_t firstWord, size_t end);

  std::unique_ptr<uint64_t[]> words_;
  int32_t length_;
};

template <typename L, typename F>
void GridFlag::ForEachLineAndFree(int32_t first, int32_t end, L&& onLine, F&& onFree) const {
  if (first >= end) return;
  const size_t last = WordOf(end - 1);
  size_t w = WordOf(first);
  // The bytes of word `w` from where the walk entered it.
  uint64_t from = kLineBits << Shift(first);
  for (;;) {
    const uint64_t within = w == last ? from & UpTo(end - 1) : from;
    const auto base = static_cast<int32_t>(w * kPerWord);
    const uint64_t word = LoadAt(w);
    for (uint64_t lines = word & within; lines != 0; lines &= lines - 1) onLine(base + std::countr_zero(lines) / 8);
    uint64_t free = ~Taken(word) & within;
    size_t next = w + 1;
    from = kLineBits;
    while (free != 0) {
      const int32_t resume = onFree(base + std::countr_zero(free) / 8);
      if (resume >= end) return;
      if (WordOf(resume) != w) {
        next = WordOf(resume);
        from = kLineBits << Shift(resume);
        break;
      }
      // The word again, as the claim changed it.
      free = ~Taken(LoadAt(w)) & within & (kLineBits << Shift(resume));
    }
    if (next > last) return;
    w = next;
  }
}

}  // namespace Tessary
