#include "picture/model/grid_flag.h"

#include <cstring>

namespace Tessary {

GridFlag::GridFlag(int32_t length, std::span<const uint8_t> factors, uint8_t cut)
    : words_(std::make_unique_for_overwrite<uint64_t[]>(WordCount(length))), length_(length) {
  std::fill(words_.get() + WriteLines(factors, cut, 0, factors.size()), words_.get() + WordCount(length), 0);
}

void GridFlag::SetLines(std::span<const uint8_t> factors, uint8_t cut) { WriteLines(factors, cut, 0, factors.size()); }

void GridFlag::SetLines(std::span<const uint8_t> factors, uint8_t cut, int32_t first, int32_t end) {
  if (first >= end) return;
  WriteLines(factors, cut, static_cast<size_t>(first) / kPerWord, static_cast<size_t>(end));
}

size_t GridFlag::WriteLines(std::span<const uint8_t> factors, uint8_t cut, size_t firstWord, size_t end) {
  const size_t length = std::min({factors.size(), static_cast<size_t>(std::max(length_, 0)), end});
  // Per byte: x >= cut. With the top bits apart, (low bits of x | 0x80) - low bits of cut keeps bit 7 exactly when
  // the low bits of x are at least those of cut, and never borrows from the next byte. The top bits decide the
  // rest: a cut of 128 or more needs the top bit of x as well, a smaller one is met by it alone.
  constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t lowCut = (cut & 0x7F) * 0x0101010101010101ull;
  const bool highCut = cut & 0x80;
  const auto linesOf = [&](uint64_t x) {
    const uint64_t low = ((x & kLow) | kLineBits) - lowCut;
    return (highCut ? x & low : x | low) & kLineBits;
  };
  const size_t whole = length / kPerWord;
  for (size_t w = firstWord; w < whole; ++w) {
    uint64_t x = 0;
    std::memcpy(&x, factors.data() + w * kPerWord, kPerWord);
    words_[w] = linesOf(x);
  }
  if (const size_t rest = length - whole * kPerWord; rest != 0) {
    uint64_t x = 0;
    std::memcpy(&x, factors.data() + whole * kPerWord, rest);
    words_[whole] = linesOf(x) & ((1ull << (8 * rest)) - 1);
    return whole + 1;
  }
  return whole;
}

int32_t GridFlag::ClaimRun(int32_t first, int32_t end) {
  int32_t at = first;
  // Claims the bytes of `span` in the word at `at` up to its first taken one; returns where the run stops inside
  // that word, or none when it runs through all of `span`.
  const auto claimIn = [this](int32_t in, uint64_t span) -> std::optional<int32_t> {
    const int32_t base = in - in % kPerWord;
    const std::atomic_ref<uint64_t> word = Word(in);
    uint64_t old = word.load(std::memory_order_relaxed);
    for (;;) {
      const uint64_t taken = Taken(old) & span;
      // The free bytes before the first taken one.
      const uint64_t claim = taken == 0 ? span : span & ((1ull << (std::countr_zero(taken) & ~7)) - 1);
      if (claim == 0) return in;
      // Another finder that changes the word meanwhile makes it look again.
      if (!word.compare_exchange_weak(old, old | (claim & kUsedBits), std::memory_order_relaxed)) continue;
      if (taken != 0) return base + std::countr_zero(taken) / 8;
      return std::nullopt;
    }
  };
  // The word that holds `first`, from it on; then whole words, the common case of a long run, where the span is
  // every byte; then the rest of the last word.
  if (at < end && at % kPerWord != 0) {
    const int32_t base = at - at % kPerWord;
    const int32_t last = std::min(end, base + kPerWord) - 1;
    if (const std::optional<int32_t> stop = claimIn(at, Span(at - base, last - base))) return *stop;
    at = last + 1;
  }
  for (; at + kPerWord <= end; at += kPerWord) {
    // A word with nothing taken, as inside a region, is claimed whole at once; any other goes byte by byte.
    const std::atomic_ref<uint64_t> word = Word(at);
    uint64_t old = word.load(std::memory_order_relaxed);
    const bool whole =
        (old & kTakenBits) == 0 && word.compare_exchange_weak(old, old | kUsedBits, std::memory_order_relaxed);
    if (whole) continue;
    if (const std::optional<int32_t> stop = claimIn(at, ~0ull)) return *stop;
  }
  if (at < end) {
    if (const std::optional<int32_t> stop = claimIn(at, Span(0, end - 1 - at))) return *stop;
  }
  return end;
}

std::optional<std::pair<int32_t, int32_t>> GridFlag::ClaimAround(int32_t i, int32_t floor, int32_t end) {
  // The plain read first keeps the locked write off pixels already taken.
  if (Load(i) > 63) return std::nullopt;
  const int32_t base = i - i % kPerWord;
  const int at = i - base;
  const int first = std::max(floor, base) - base;
  const int last = std::min(end, base + kPerWord) - 1 - base;
  const uint64_t below = Span(first, at) & ~Span(at, at);
  const uint64_t above = at == last ? 0 : Span(at + 1, last);
  const std::atomic_ref<uint64_t> word = Word(i);
  uint64_t old = word.load(std::memory_order_relaxed);
  for (;;) {
    const uint64_t taken = Taken(old);
    if (taken & Span(at, at)) return std::nullopt;
    // The free bytes next to `at` on each side, up to the first taken one.
    const uint64_t takenBelow = taken & below;
    const uint64_t takenAbove = taken & above;
    const int low = takenBelow == 0 ? first : (63 - std::countl_zero(takenBelow)) / 8 + 1;
    const int high = takenAbove == 0 ? last : std::countr_zero(takenAbove) / 8 - 1;
    // Another finder that changes the word meanwhile makes it look again.
    if (!word.compare_exchange_weak(old, old | (Span(low, high) & kUsedBits), std::memory_order_relaxed)) continue;
    // A run that reaches the word's edge, short of `floor` or `end`, goes on into the next word.
    const int32_t start = low == 0 && base > floor ? ClaimRunDown(base - 1, floor) : base + low;
    const int32_t stop =
        high == kPerWord - 1 && base + kPerWord < end ? ClaimRun(base + kPerWord, end) : base + high + 1;
    return std::pair{start, stop};
  }
}

int32_t GridFlag::ClaimRunDown(int32_t last, int32_t floor) {
  for (int32_t at = last; at >= floor;) {
    const int32_t base = at - at % kPerWord;
    const int32_t first = std::max(floor, base);
    const std::atomic_ref<uint64_t> word = Word(at);
    uint64_t old = word.load(std::memory_order_relaxed);
    for (;;) {
      const uint64_t span = Span(first - base, at - base);
      const uint64_t taken = Taken(old) & span;
      // The free bytes above the last taken one.
      const int above = taken == 0 ? 0 : (63 - std::countl_zero(taken)) / 8 + 1;
      const uint64_t claim = above == kPerWord ? 0 : span & ~((1ull << (8 * above)) - 1);
      if (claim == 0) return at + 1;
      if (!word.compare_exchange_weak(old, old | (claim & kUsedBits), std::memory_order_relaxed)) continue;
      if (taken != 0) return base + above;
      at = first - 1;
      break;
    }
  }
  return floor;
}

}  // namespace Tessary
