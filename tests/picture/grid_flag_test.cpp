#include "picture/model/grid_flag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace Tessary {
namespace {

constexpr int32_t kLength = 29;  // not a whole number of words, so that the last one is cut

/// Flags of lines, used pixels and free ones, in stretches as pictures have them.
std::vector<uint8_t> RandomFlags(uint32_t seed) {
  std::minstd_rand random(seed);
  std::vector<uint8_t> flags(kLength);
  for (uint8_t& flag : flags) {
    const int kind = static_cast<int>(random() % 6);
    flag = kind == 0 ? GridFlag::kLineFlag : kind == 1 ? GridFlag::kUsedFlag : kind == 2 ? 0xC0 : 0;
  }
  return flags;
}

/// Free stretches of up to 20 pixels between single lines or used pixels, so that whole words are free too.
std::vector<uint8_t> StretchedFlags(uint32_t seed) {
  std::minstd_rand random(seed);
  std::vector<uint8_t> flags(kLength, 0);
  for (auto i = static_cast<int32_t>(random() % 21); i < kLength; i += 1 + static_cast<int32_t>(random() % 21)) {
    flags[i] = random() % 2 ? GridFlag::kLineFlag : GridFlag::kUsedFlag;
  }
  return flags;
}

GridFlag Loaded(const std::vector<uint8_t>& flags) {
  GridFlag grid(kLength);
  std::copy(flags.begin(), flags.end(), grid.Data());
  return grid;
}

std::vector<uint8_t> Bytes(GridFlag& grid) { return {grid.Data(), grid.Data() + kLength}; }

bool Free(uint8_t flag) { return flag <= 63; }

TEST(GridFlag, WordWideReadsAndClaimsMatchPixelByPixelOnesEverywhere) {
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    const std::vector<uint8_t> flags = seed % 2 ? RandomFlags(seed) : StretchedFlags(seed);
    for (int32_t first = 0; first <= kLength; ++first) {
      for (int32_t end = first; end <= kLength; ++end) {
        const std::string where =
            "seed " + std::to_string(seed) + ", " + std::to_string(first) + " to " + std::to_string(end);
        GridFlag grid = Loaded(flags);

        // Up from `first`: the free pixels until the first taken one become used, nothing else changes.
        std::vector<uint8_t> up = flags;
        int32_t upEnd = first;
        for (; upEnd < end && Free(up[upEnd]); ++upEnd) up[upEnd] |= GridFlag::kUsedFlag;
        EXPECT_EQ(grid.ClaimRun(first, end), upEnd) << where;
        EXPECT_EQ(Bytes(grid), up) << where;

        // Down from `end` - 1 to `first`, on fresh flags.
        if (end == first) continue;
        GridFlag down = Loaded(flags);
        std::vector<uint8_t> wantDown = flags;
        int32_t start = end;
        for (; start > first && Free(wantDown[start - 1]); --start) wantDown[start - 1] |= GridFlag::kUsedFlag;
        EXPECT_EQ(down.ClaimRunDown(end - 1, first), start) << where;
        EXPECT_EQ(Bytes(down), wantDown) << where;
      }
    }
  }
}

TEST(GridFlag, OneWalkListsTheLinesAndClaimsTheFreePixelsAsTwoWalksWould) {
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    const std::vector<uint8_t> flags = seed % 2 ? RandomFlags(seed) : StretchedFlags(seed);
    for (int32_t first = 0; first <= kLength; ++first) {
      for (int32_t end = first; end <= kLength; ++end) {
        // Each free pixel the walk reaches is claimed with the run after it, or alone, and the walk goes on past it.
        for (const bool runs : {true, false}) {
          const std::string where = "seed " + std::to_string(seed) + ", " + std::to_string(first) + " to " +
                                    std::to_string(end) + (runs ? ", runs" : ", pixels");
          GridFlag grid = Loaded(flags);
          std::vector<int32_t> lines, claimed, wantedLines, wantedClaimed;
          grid.ForEachLineAndFree(
              first, end, [&](int32_t i) { lines.push_back(i); },
              [&](int32_t i) {
                const int32_t stop = runs ? grid.ClaimRun(i, end) : i + grid.TryClaim(i);
                for (int32_t at = i; at < stop; ++at) claimed.push_back(at);
                return std::max(stop, i + 1);
              });
          std::vector<uint8_t> wanted = flags;
          for (int32_t i = first; i < end; ++i) {
            if (flags[i] & GridFlag::kLineFlag) wantedLines.push_back(i);
            if (Free(flags[i])) {
              wantedClaimed.push_back(i);
              wanted[i] |= GridFlag::kUsedFlag;
            }
          }
          EXPECT_EQ(lines, wantedLines) << where;
          EXPECT_EQ(claimed, wantedClaimed) << where;
          EXPECT_EQ(Bytes(grid), wanted) << where;
        }
      }
    }
  }
}

TEST(GridFlag, AClaimAroundAPixelTakesWhatAClaimOfItAndOfItsTwoSidesWould) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::vector<uint8_t> flags = RandomFlags(seed);
    for (int32_t floor = 0; floor < kLength; ++floor) {
      for (int32_t end = floor + 1; end <= kLength; ++end) {
        for (int32_t i = floor; i < end; ++i) {
          const std::string where = "seed " + std::to_string(seed) + ", pixel " + std::to_string(i) + " in " +
                                    std::to_string(floor) + " to " + std::to_string(end);
          GridFlag one = Loaded(flags), three = Loaded(flags);
          const auto claimed = one.ClaimAround(i, floor, end);
          if (!three.TryClaim(i)) {
            EXPECT_FALSE(claimed) << where;
          } else {
            const int32_t start = three.ClaimRunDown(i - 1, floor);
            const int32_t stop = three.ClaimRun(i + 1, end);
            ASSERT_TRUE(claimed) << where;
            EXPECT_EQ(*claimed, std::pair(start, stop)) << where;
          }
          EXPECT_EQ(Bytes(one), Bytes(three)) << where;
        }
      }
    }
  }
}

TEST(GridFlag, OfTwoThreadsClaimingTheSameRunsEachGetsAPixelAloneOrNotAtAll) {
  constexpr int32_t kPixels = 4096;
  for (int round = 0; round < 50; ++round) {
    GridFlag grid(kPixels);
    std::vector<std::vector<int32_t>> claimed(2);
    auto claim = [&](int which) {
      // Runs of a few words from every position, upward for one thread and downward for the other (or around a
      // pixel, in odd rounds), so that both meet inside words.
      for (int32_t at = 0; at < kPixels; at += 5) {
        const int32_t end = std::min(kPixels, at + 21);
        if (round % 2 == 1) {
          // Around a pixel, both threads at once, from opposite ends of the picture.
          const int32_t i = which == 0 ? at + 10 : kPixels - 1 - at - 10;
          if (i < 0 || i >= kPixels) continue;
          const auto run = grid.ClaimAround(i, std::max(0, i - 10), std::min(kPixels, i + 11));
          if (run) {
            for (int32_t p = run->first; p < run->second; ++p) claimed[which].push_back(p);
          }
        } else if (which == 0) {
          for (int32_t i = at, stop = grid.ClaimRun(at, end); i < stop; ++i) claimed[0].push_back(i);
        } else {
          const int32_t last = kPixels - 1 - at;
          for (int32_t i = grid.ClaimRunDown(last, std::max(0, last - 20)); i <= last; ++i) claimed[1].push_back(i);
        }
      }
    };
    std::thread other(claim, 1);
    claim(0);
    other.join();
    std::vector<int> owners(kPixels, 0);
    for (const auto& list : claimed) {
      for (int32_t i : list) ++owners[i];
    }
    // Every pixel marked used was reported by exactly one of them, and no other.
    for (int32_t i = 0; i < kPixels; ++i) ASSERT_EQ(owners[i], grid.CheckUsed(i) ? 1 : 0) << "round " << round;
    ASSERT_GT(std::count(owners.begin(), owners.end(), 1), kPixels / 2) << "round " << round;
  }
}

TEST(GridFlag, LinesFromFactorsMatchAByteByByteComparisonAtEveryCut) {
  // Every factor value twice over, on a length that cuts the last word, over flags left from an earlier search.
  constexpr int32_t kPixels = 2 * 256 + 5;
  constexpr int32_t kPastFactors = 3 * 8 + 2;
  std::vector<uint8_t> factors(kPixels);
  for (int32_t i = 0; i < kPixels; ++i) factors[i] = static_cast<uint8_t>(i * 7 + i / 256);
  for (int cut = 1; cut <= 255; ++cut) {
    GridFlag grid(kPixels);
    std::fill(grid.Data(), grid.Data() + kPixels, 0xC0);
    grid.SetLines(factors, static_cast<uint8_t>(cut));
    // Made straight from the factors, with pixels past their end, over memory that the allocator hands out again
    // as it was left.
    {
      GridFlag left(kPixels + kPastFactors);
      std::fill(left.Data(), left.Data() + kPixels + kPastFactors, 0xC0);
    }
    GridFlag made(kPixels + kPastFactors, factors, static_cast<uint8_t>(cut));
    for (int32_t i = 0; i < kPixels; ++i) {
      ASSERT_EQ(grid.Data()[i], factors[i] >= cut ? GridFlag::kLineFlag : 0) << "cut " << cut << ", pixel " << i;
      ASSERT_EQ(made.Data()[i], grid.Data()[i]) << "cut " << cut << ", pixel " << i;
    }
    for (int32_t i = kPixels; i < kPixels + kPastFactors; ++i) ASSERT_EQ(made.Data()[i], 0) << "cut " << cut;
  }
}

TEST(GridFlag, LinesWrittenInBandsFromTheEndDownMatchOnePass) {
  // Rows 13 pixels wide, so that bands start inside words; the rows come from the end of memory down, in bands of
  // these many rows, and whatever no band could take whole is written last from the first pixel.
  constexpr int32_t kWidth = 13, kHeight = 40, kPixels = kWidth * kHeight;
  std::vector<uint8_t> factors(kPixels);
  for (int32_t i = 0; i < kPixels; ++i) factors[i] = static_cast<uint8_t>(i * 37 + i / 7);
  constexpr uint8_t kCut = 150;
  GridFlag whole(kPixels);
  whole.SetLines(factors, kCut);
  for (int32_t bandRows : {1, 3, 8, 39, 40}) {
    GridFlag banded(kPixels);
    int32_t written = kPixels;
    for (int32_t rows = bandRows; rows <= kHeight; rows += bandRows) {
      const int32_t from = GridFlag::BandStart((kHeight - rows) * kWidth);
      ASSERT_EQ(from % 8, 0);
      banded.SetLines(factors, kCut, from, written);
      written = std::min(written, from);
    }
    banded.SetLines(factors, kCut, 0, written);
    for (int32_t i = 0; i < kPixels; ++i) ASSERT_EQ(banded.Data()[i], whole.Data()[i]) << bandRows << " " << i;
  }
}

}  // namespace
}  // namespace Tessary
