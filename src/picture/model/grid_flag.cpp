#include "picture/model/grid_flag.h"

namespace Tessary {

int32_t GridFlag::ClaimRun(int32_t first, int32_t end) {
  for (int32_t at = first; at < end;) {
    const int32_t base = at - at % kPerWord;
    const int32_t last = std::min(end, base + kPerWord) - 1;
    const std::atomic_ref<uint64_t> word = Word(at);
    uint64_t old = word.load(std::memory_order_relaxed);
    for (;;) {
      const uint64_t span = Span(at - base, last - base);
      const uint64_t taken = Taken(old) & span;
      // The free bytes before the first taken one.
      const uint64_t claim = taken == 0 ? span : span & ((1ull << (std::countr_zero(taken) & ~7)) - 1);
      if (claim == 0) return at;
      // Another finder that changes the word meanwhile makes it look again.
      if (!word.compare_exchange_weak(old, old | (claim & kUsedBits), std::memory_order_relaxed)) continue;
      if (taken != 0) return base + std::countr_zero(taken) / 8;
      at = last + 1;
      break;
    }
  }
  return end;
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

int32_t GridFlag::NextFree(int32_t first, int32_t end) const {
  for (int32_t at = first; at < end;) {
    const int32_t base = at - at % kPerWord;
    const int32_t last = std::min(end, base + kPerWord) - 1;
    const uint64_t free = ~Taken(LoadWord(at)) & kLineBits & Span(at - base, last - base);
    if (free != 0) return base + std::countr_zero(free) / 8;
    at = last + 1;
  }
  return end;
}

}  // namespace Tessary
