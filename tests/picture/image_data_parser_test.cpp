/*
 * Checks the reader and writer of the picture container, both against bytes laid out by hand and
 * by round trips. A container is a flag byte, a key byte when scrambled, and then blocks that each
 * follow a four-byte length: metadata as JSON, line image, icon, and optionally colour image and
 * region areas. Unreadable input gives no result and one log line. The switch for compressing the
 * JSON is static and shared by the tests, so those that turn it off turn it on again.
 */
#include "picture/container/image_data_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/gzip.h"
#include "support/log_lines.h"

namespace Tessary {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::LogLines;

Bytes Of(const std::string& text) { return {text.begin(), text.end()}; }

/// A container laid out by hand, so that the reader is checked against the layout and not against our writer.
Bytes HandMade(const std::vector<Bytes>& blocks, uint8_t flags = 0) {
  // The flags are written as given and change nothing in the blocks. A compression flag over plain
  // text is therefore how the bad gzip case below is made.
  Bytes out = {flags};
  for (const Bytes& block : blocks) {
    const uint32_t size = static_cast<uint32_t>(block.size());
    // Lengths go out lowest byte first: a block of 300 bytes starts with 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(size >> (8 * i)));
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

// Takes a signed value so that lengths no real block can have may be written too: -2 becomes FE FF
// FF FF. The cast to unsigned makes the shifts work on plain bits.
Bytes Length(int32_t value) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return out;
}

// The values differ from the defaults where the tests compare them, so a field lost on the way
// would show. The region area block stays unset, which the round trip expects to find again.
ImageData Sample() {
  ImageData data;
  data.metaData.roomDatas = {{.id = 1, .valid = 1, .px = 10, .py = 0, .pr = 4, .R = 250, .G = 120, .B = 30},
                             {.id = 2, .parent = 1, .valid = 1, .px = 3, .py = 7, .useAreaData = 1}};
  data.metaData.roomGroupsData = {{.id = 1, .roomIds = {1, 2}, .R = 250, .G = 120, .B = 30, .SG = 9}};
  data.metaData.itemDatas = {{.itemName = "sun", .itemType = "sky", .roomdIds = {1}, .cx = 4, .cy = 5}};
  data.metaData.useCustomLineColor = 1;
  data.metaData.customLineColor_B = 200;
  // 0.25 is exact in binary, so it can be compared without tolerance after passing through text,
  // and it differs from the default of 0.5.
  data.metaData.lineCutoutThreshold = 0.25;
  data.imageBytes = Of("line image");
  data.imageIconBytes = Of("icon");
  data.imageOriginalColorBytes = Of("colour");
  return data;
}

TEST(ImageDataParser, ReadsTheLayoutWithDefaultsForMissingKeys) {
  // The unknown keys "later" and "more" hold values that look like real fields. The reader has to
  // skip each such value whole: otherwise the region with id 9 would join the list, or the 8 would
  // replace the id 3.
  const Bytes bytes =
      HandMade({Of(R"({"later":{"roomDatas":[{"id":9}],"x":[[1],{}]},"roomDatas":[{"id":3,"px":5,"py":6,"extra":true,)"
                   R"("more":[{"id":8}]}],"colorDiff":null,"roomGroupsData":[{"roomIds":[4,5]},{"id":2}]})"),
                Of("L"), Of("I")});
  std::optional<ImageData> data = ImageDataParser::ToImageData(bytes);
  ASSERT_TRUE(data);
  ASSERT_EQ(data->metaData.roomDatas.size(), 1u);
  const RoomData& room = data->metaData.roomDatas[0];
  EXPECT_EQ(room.id, 3);
  EXPECT_EQ(room.px, 5);
  EXPECT_EQ(room.py, 6);
  // A missing parent reads as -1 and not as 0, so no parent can be told from a region id.
  EXPECT_EQ(room.parent, -1);
  // A null counts like a missing key and is not refused as a wrong type.
  EXPECT_EQ(data->metaData.colorDiff, 0);
  ASSERT_EQ(data->metaData.roomGroupsData.size(), 2u) << "keys that name no field are passed over, nested or not";
  EXPECT_EQ(data->metaData.roomGroupsData[0].roomIds, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(data->metaData.roomGroupsData[1].id, 2);
  EXPECT_EQ(data->metaData.useLineCutout, 1);
  EXPECT_EQ(data->metaData.lineCutoutThreshold, 0.5);
  EXPECT_EQ(data->metaData.scaleNumWhenOver100, 1.0);
  EXPECT_EQ(data->imageBytes, Of("L"));
  EXPECT_EQ(data->imageIconBytes, Of("I"));
  EXPECT_FALSE(data->imageOriginalColorBytes) << "the file ends after the icon";
  EXPECT_FALSE(data->roomAreaDataBytes);
}

TEST(ImageDataParser, EveryFlagCombinationRoundTripsAndHighBitsChangeNothing) {
  const ImageData sample = Sample();
  for (bool compress : {false, true}) {
    // Two switches give four containers. The static one selects compressed JSON, while scrambling
    // depends on which writer is called.
    ImageDataParser::kCompressJsonData = compress;
    for (bool scramble : {false, true}) {
      Bytes bytes = scramble ? ImageDataParser::ToImageDataBytesAndEncode(sample, 0xA5)
                             : ImageDataParser::ToImageDataBytes(sample);
      // Bit 0 stands for compressed metadata and bit 1 for scrambling, so the four rounds give 0,
      // 2, 1 and 3.
      EXPECT_EQ(bytes[0], (compress ? 1 : 0) | (scramble ? 2 : 0));
      // Sets bits 2 and 4 to 7 and leaves the two known flags alone, for example 3 becomes 0xF7.
      // The reader must test single bits and not compare the whole byte.
      bytes[0] |= 0xF4;
      std::optional<ImageData> back = ImageDataParser::ToImageData(bytes);
      ASSERT_TRUE(back) << compress << scramble;
      EXPECT_EQ(back->imageBytes, sample.imageBytes);
      EXPECT_EQ(back->imageIconBytes, sample.imageIconBytes);
      EXPECT_EQ(back->imageOriginalColorBytes, sample.imageOriginalColorBytes);
      EXPECT_FALSE(back->roomAreaDataBytes);
      const ImageMetaData& meta = back->metaData;
      ASSERT_EQ(meta.roomDatas.size(), 2u);
      EXPECT_EQ(meta.roomDatas[1].parent, 1);
      EXPECT_EQ(meta.roomDatas[1].useAreaData, 1);
      EXPECT_EQ(meta.roomDatas[0].R, 250);
      ASSERT_EQ(meta.roomGroupsData.size(), 1u);
      EXPECT_EQ(meta.roomGroupsData[0].roomIds, (std::vector<int32_t>{1, 2}));
      EXPECT_EQ(meta.roomGroupsData[0].SG, 9);
      ASSERT_EQ(meta.itemDatas.size(), 1u);
      EXPECT_EQ(meta.itemDatas[0].roomdIds, (std::vector<int32_t>{1}));
      EXPECT_EQ(meta.itemDatas[0].itemName, "sun");
      EXPECT_EQ(meta.customLineColor_B, 200);
      EXPECT_EQ(meta.lineCutoutThreshold, 0.25);
    }
  }
  ImageDataParser::kCompressJsonData = true;
}

TEST(ImageDataParser, KeyZeroOnlyChangesTheFlagsAndInsertsTheKey) {
  const Bytes plain = ImageDataParser::ToImageDataBytes(Sample());
  Bytes expected = plain;
  // 3 is compressed plus scrambled, which holds because the static compression switch is on when
  // this test runs.
  expected[0] = 3;
  // The key sits right after the flags and moves the rest back by one byte.
  expected.insert(expected.begin() + 1, 0);
  EXPECT_EQ(ImageDataParser::ToImageDataBytesAndEncode(Sample(), 0), expected);
  const Bytes scrambled = ImageDataParser::ToImageDataBytesAndEncode(Sample(), 0x5A);
  EXPECT_EQ(scrambled[1], 0x5A);
  // The first byte of the metadata length moved from offset 1 to 2 and is combined with the key by
  // XOR. The lengths are thus scrambled like the contents, while the flags and the key stay
  // readable.
  EXPECT_EQ(scrambled[2], plain[1] ^ 0x5A);
}

TEST(ImageDataParser, WriterWithoutColourImageEndsWithAZeroLength) {
  ImageData data = Sample();
  data.imageOriginalColorBytes.reset();
  const Bytes bytes = ImageDataParser::ToImageDataBytes(data);
  // The writer still puts down the colour image's length when there is no such image, and nothing
  // follows it because the sample has no region areas either.
  EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Length(0));
  std::optional<ImageData> back = ImageDataParser::ToImageData(bytes);
  ASSERT_TRUE(back);
  // A length of 0 reads back as no image, not as an image with no bytes.
  EXPECT_FALSE(back->imageOriginalColorBytes);
  EXPECT_FALSE(back->roomAreaDataBytes);
}

TEST(ImageDataParser, RegionAreaAfterAnEmptyColourImage) {
  RoomAreaData area;
  // The two lists have different lengths on purpose of the check: the codec has to carry each as
  // it stands and not pair them up.
  area.datas = {{.roomID = 7, .indexList = {5, 9, 40}, .sizeList = {3, 1}}};
  const Bytes block = ImageDataParser::RoomAreaDataToBytes(area);
  // Blocks are known by their position alone. The empty fourth block keeps the colour image's
  // place, so the fifth is read as region areas.
  Bytes bytes = HandMade({Of("{}"), Of("L"), Of("I"), {}, block}, 0);
  std::optional<ImageData> data = ImageDataParser::ToImageData(bytes);
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->imageOriginalColorBytes);
  ASSERT_TRUE(data->roomAreaDataBytes);
  std::optional<RoomAreaData> back = ImageDataParser::RoomAreaDataFromBytes(*data->roomAreaDataBytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->datas.size(), 1u);
  EXPECT_EQ(back->datas[0].roomID, 7);
  EXPECT_EQ(back->datas[0].indexList, (std::vector<int32_t>{5, 9, 40}));
  EXPECT_EQ(back->datas[0].sizeList, (std::vector<int32_t>{3, 1}));
}

TEST(ImageDataParser, FaultsGiveNoneAndTheLogLine) {
  const Bytes meta = Of("{}");
  // Each case is refused for one defect. Metadata of "{}" is valid and gives defaults, whereas a
  // metadata block of no bytes is a fault.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"negative metadata length", Bytes{0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"negative icon length",
       [&] {
         // The container stops after the line image, so the appended length of -2 is read as the
         // icon's.
         Bytes bytes = HandMade({meta, Of("L")});
         Bytes tail = Length(-2);
         bytes.insert(bytes.end(), tail.begin(), tail.end());
         return bytes;
       }()},
      {"block past the end",
       [&] {
         Bytes bytes = HandMade({meta, Of("L"), Of("icon")});
         // The icon's length still says 4 while 2 bytes are left.
         bytes.resize(bytes.size() - 2);
         return bytes;
       }()},
      {"missing icon", HandMade({meta, Of("L")})},
      {"cut length",
       [&] {
         Bytes bytes = HandMade({meta, Of("L"), Of("I"), Of("C")});
         // After four complete blocks the reader may stop, but two more bytes are the start of a
         // length that needs four, so the input counts as cut off.
         bytes.insert(bytes.end(), {1, 0});
         return bytes;
       }()},
      {"bad gzip", HandMade({Of("not gzip"), Of("L"), Of("I")}, 1)},
      {"empty metadata", HandMade({{}, Of("L"), Of("I")})},
      {"not JSON", HandMade({Of("{roomDatas"), Of("L"), Of("I")})},
      {"text for an integer", HandMade({Of(R"({"roomDatas":[{"px":"5"}]})"), Of("L"), Of("I")})},
      {"integer past 32 bits", HandMade({Of(R"({"colorDiff":4294967296})"), Of("L"), Of("I")})},
      {"real for an integer", HandMade({Of(R"({"colorDiff":1.5})"), Of("L"), Of("I")})},
      {"object for a list", HandMade({Of(R"({"roomDatas":{}})"), Of("L"), Of("I")})},
      {"number for a record", HandMade({Of(R"({"roomDatas":[5]})"), Of("L"), Of("I")})},
      {"list for an integer", HandMade({Of(R"({"colorDiff":[1]})"), Of("L"), Of("I")})},
      {"list at the top", HandMade({Of("[]"), Of("L"), Of("I")})},
      {"text after the object", HandMade({Of("{} {}"), Of("L"), Of("I")})},
      {"unclosed list", HandMade({Of(R"({"roomDatas":[{"id":1})"), Of("L"), Of("I")})},
      {"scrambled without key", Bytes{2}},
  };
  for (const auto& test : cases) {
    // A new capture for each case makes the count of one line belong to that case.
    LogLines log;
    EXPECT_FALSE(ImageDataParser::ToImageData(test.bytes)) << test.name;
    ASSERT_EQ(log.Texts().size(), 1u) << test.name;
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // check and the rest of the message stays free.
    EXPECT_EQ(log.Texts()[0].rfind("ImageDataParser : ToImageData(): failed! msg = ", 0), 0u) << log.Texts()[0];
  }
}

TEST(ImageDataParser, RegionAreaCodecRefusesEmptyQuietlyAndGarbageLoudly) {
  LogLines log;
  // Empty input means that a picture has no region areas, which is no fault and leaves no log
  // line.
  EXPECT_FALSE(ImageDataParser::RoomAreaDataFromBytes({}));
  EXPECT_TRUE(log.Texts().empty());
  EXPECT_FALSE(ImageDataParser::RoomAreaDataFromBytes(Of("garbage")));
  // The gzip data is sound here, so the refusal comes from the text where roomID needs a number.
  // Both stages report their failure with one line.
  EXPECT_FALSE(ImageDataParser::RoomAreaDataFromBytes(engine::Gzip(Of(R"({"datas":[{"roomID":"x"}]})"))));
  ASSERT_EQ(log.Texts().size(), 2u);
  EXPECT_EQ(log.Texts()[1].rfind("ImageDataParser : RoomAreaDataFromBytes(): failed! msg = ", 0), 0u);
}

// The names are part of the stored format, including the spelling "roomdIds". A key renamed on one
// side would be passed over as unknown and its field would silently keep the default.
TEST(ImageDataParser, MetadataKeysAreSpelledAsTheFields) {
  ImageDataParser::kCompressJsonData = false;
  const Bytes bytes = ImageDataParser::ToImageDataBytes(Sample());
  // Skips the flag byte and the four length bytes. Compression is off, so the JSON can be searched
  // as text.
  const std::string text(bytes.begin() + 5, bytes.end());
  for (const char* key : {"\"roomDatas\"", "\"roomGroupsData\"", "\"itemDatas\"", "\"roomdIds\"", "\"notPaintCol\"",
                          "\"useAreaData\"", "\"customLineColor_R\"", "\"useOriginPicColor\"", "\"SR\"",
                          "\"scaleNumWhenOver100\"", "\"lineCutoutThreshold\":0.25"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  // Other tests read this static switch; the expected flag value of 3 above depends on it being
  // on.
  ImageDataParser::kCompressJsonData = true;
}

}  // namespace
}  // namespace Tessary
