/*
 * Checks the byte layout of an encoded bundle: a flag byte, a key byte, a four-byte little-endian
 * length, then the payload. Hand-written bytes test the decoder by itself, and round trips test
 * that the encoder agrees with it. A length that does not fit the data must give no result and a
 * log line.
 */
#include "picture/bundle/assetbundle_data_parser.h"

#include <gtest/gtest.h>

#include "picture_test_support.h"

namespace Tessary {
namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::LogCapture;

TEST(AssetbundleDataParser, RestoresPlainAndScrambledPayloadsAndIgnoresWhatFollows) {
  // Flag 0 means nothing is scrambled, so the key 0x5A is not applied; length 3 takes 7, 8 and 9
  // and leaves out 99 and 98.
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Bytes{0, 0x5A, 3, 0, 0, 0, 7, 8, 9, 99, 98}), (Bytes{7, 8, 9}));
  // Flag 1: the length and the payload are scrambled with the key.
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Bytes{1, 0x0F, 2 ^ 0x0F, 0x0F, 0x0F, 0x0F, 1 ^ 0x0F, 2 ^ 0x0F}),
            (Bytes{1, 2}));
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Bytes{1, 0, 1, 0, 0, 0, 42}), (Bytes{42}));
  const Bytes payload = {0, 1, 2, 250, 255};
  for (int key : {0, 1, 0x80, 255}) {
    EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(
                  AssetbundleDataParser::EncodeBundleBytes(payload, static_cast<uint8_t>(key))),
              payload);
  }
  EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(*AssetbundleDataParser::EncodeBundleBytes(payload)), payload);
  EXPECT_FALSE(AssetbundleDataParser::EncodeBundleBytes(Bytes{}));
}

TEST(AssetbundleDataParser, LengthsPastTheDataFailWithTheLogLine) {
  const Bytes cases[] = {
      {0, 0, 9, 0, 0, 0, 1, 2},           // longer than what is left
      {0, 0, 0xFF, 0xFF, 0xFF, 0xFF},     // negative
      {0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1},  // two gigabytes
      {1, 7, 0},                          // no room for the length
  };
  for (const Bytes& bytes : cases) {
    // A fresh capture for each case, so that a line logged for one cannot satisfy the next.
    LogCapture log;
    EXPECT_FALSE(AssetbundleDataParser::DecodeBundleBytes(bytes));
    EXPECT_TRUE(log.Has("AssetbundleDataParser : DecodeBundleBytes(): failed! msg = "));
  }
  EXPECT_FALSE(AssetbundleDataParser::DecodeBundleBytes(Bytes{}));
}

}  // namespace
}  // namespace Tessary
