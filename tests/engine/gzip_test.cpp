/*
 * Checks that packing and unpacking give back the same bytes, that equal input packs to equal
 * output, and that bad or oversized input is refused. A repetitive text serves as the main sample;
 * the tests damage copies of its packed form or read the header bytes directly.
 */
#include "engine/io/gzip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> SomeText() {
  std::string text;
  // 7919 shares no factor with 1000, so the ids run through all 1000 values in a mixed order
  // before repeating.
  for (int i = 0; i < 5000; ++i) text += "{\"id\":" + std::to_string(i * 7919 % 1000) + "},";
  return Bytes(text);
}

TEST(Gzip, RoundTripsIncludingEmptyInputAtEveryLevel) {
  for (const std::vector<uint8_t>& input : {std::vector<uint8_t>{}, Bytes("a"), SomeText()}) {
    // The levels -4 and 42 lie outside zlib's range and must still give a readable stream.
    for (int level : {-4, 0, 1, kDefaultGzipLevel, 9, 42}) {
      Result<std::vector<uint8_t>> back = Gunzip(Gzip(input, level));
      ASSERT_TRUE(back.ok()) << back.message();
      EXPECT_EQ(*back, input) << level;
    }
  }
  EXPECT_GT(Gzip(SomeText(), 0).size(), SomeText().size()) << "level 0 stores";
  EXPECT_LE(Gzip(SomeText(), 9).size(), Gzip(SomeText(), 1).size());
}

TEST(Gzip, WritesTheSameBytesEveryTimeWithoutATimeOrName) {
  const std::vector<uint8_t> input = SomeText();
  const std::vector<uint8_t> once = Gzip(input);
  EXPECT_EQ(once, Gzip(input));
  ASSERT_GT(once.size(), 10u);
  // In the gzip format the first two bytes are the signature, byte 3 holds the flags and bytes 4
  // to 7 the modification time.
  EXPECT_EQ(once[0], 0x1F);
  EXPECT_EQ(once[1], 0x8B);
  EXPECT_EQ(once[3], 0) << "no name, comment or extra field";
  EXPECT_EQ(std::vector<uint8_t>(once.begin() + 4, once.begin() + 8), std::vector<uint8_t>(4, 0)) << "time 0";
  EXPECT_LT(once.size(), input.size() / 4);
}

TEST(Gzip, RefusesDamagedTruncatedAndForeignInput) {
  std::vector<uint8_t> packed = Gzip(SomeText());
  std::vector<uint8_t> damaged = packed;
  damaged[damaged.size() / 2] ^= 0x55;
  std::vector<uint8_t> truncated(packed.begin(), packed.begin() + packed.size() / 2);
  std::vector<uint8_t> crc_wrong = packed;
  // The last eight bytes are the CRC and then the length, four bytes each, so this changes the CRC
  // alone.
  crc_wrong[crc_wrong.size() - 6] ^= 1;
  for (const std::vector<uint8_t>& input :
       {damaged, truncated, crc_wrong, Bytes("plain text"), std::vector<uint8_t>{}}) {
    EXPECT_FALSE(Gunzip(input).ok());
  }
}

TEST(Gzip, StopsAtTheLimitButAcceptsExactlyIt) {
  const std::vector<uint8_t> input(100000, 'x');
  const std::vector<uint8_t> packed = Gzip(input);
  EXPECT_TRUE(Gunzip(packed, input.size()).ok());
  Result<std::vector<uint8_t>> over = Gunzip(packed, input.size() - 1);
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.message().find("99999"), std::string::npos) << over.message();
}

}  // namespace
}  // namespace engine
