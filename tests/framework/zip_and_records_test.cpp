/*
 * Checks the helpers that turn data into bytes and back: zip and gzip, the binary record format,
 * and JSON. The usual pattern is to produce valid bytes, confirm the round trip, then cut or
 * change them and expect no result plus a reason. For the zip and gzip readers, empty input gives
 * none with the error cleared, while damaged input gives none with the error filled.
 * SerializeCenter takes no error argument, so its tests count the lines it logs instead.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>

#include "framework/compression/zip_helper.h"
#include "framework/json/json_helper.h"
#include "framework/records/serialize_center.h"
#include "support/error_lines.h"

namespace Game {
namespace {

using Tessary::testing::CountErrorLines;

// Makes a view, not a copy: the text must outlive the span. A temporary string is fine as an
// argument, since it lives until the end of the full expression.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// An archive with the given entries, written by libzip itself.
std::vector<uint8_t> Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  // Closing the archive gives up its hold on the source. This extra reference keeps the buffer
  // alive so that it can be read back afterwards.
  zip_source_keep(out);
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : entries) {
    // The source frees its copy when the archive is written.
    void* copy = std::malloc(content.size() + 1);
    // The extra byte in the allocation keeps its size above zero when the content is empty.
    std::memcpy(copy, content.data(), content.size());
    zip_source_t* data = zip_source_buffer_create(copy, content.size(), 1, &error);
    zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8);
  }
  // libzip writes the archive on close, so the buffer can't be read before this.
  zip_close(archive);
  zip_source_open(out);
  std::vector<uint8_t> bytes;
  uint8_t block[4096];
  // A read returns 0 at the end and a negative number on failure, and either one stops the loop.
  for (zip_int64_t n; (n = zip_source_read(out, block, sizeof block)) > 0;) bytes.insert(bytes.end(), block, block + n);
  zip_source_close(out);
  // Drops the reference taken by zip_source_keep.
  zip_source_free(out);
  return bytes;
}

TEST(ZipHelper, RoundTripsOneNamedEntry) {
  const std::string content(10000, 'v');
  for (int level : {0, 3, 9}) {
    auto archive = ZipHelper::ZipCompress(Bytes(content), "画/picture.json", level);
    ASSERT_TRUE(archive) << archive.message();
    // Starts out filled, to show that a success clears an old error.
    std::optional<std::string> error = "stale";
    auto back = ZipHelper::ZipDecompress(*archive, error);
    ASSERT_TRUE(back) << *error;
    EXPECT_FALSE(error);
    EXPECT_EQ(std::string(back->begin(), back->end()), content);
    if (level > 0) {
      // The 10000 equal characters must shrink below 1000 bytes. Level 0 is left out because it
      // does not compress.
      EXPECT_LT(archive->size(), content.size() / 10);
    }
  }
  // With several entries, only the first one's content is returned.
  EXPECT_EQ(ZipHelper::ZipDecompress(Archive({{"a.txt", "first"}, {"b.txt", "second"}})),
            std::vector<uint8_t>({'f', 'i', 'r', 's', 't'}));
}

TEST(ZipHelper, DamagedOrEmptyArchivesGiveNoneWithAReason) {
  std::optional<std::string> error;
  EXPECT_FALSE(ZipHelper::ZipDecompress({}, error));
  EXPECT_FALSE(error);
  EXPECT_FALSE(ZipHelper::ZipDecompress(Bytes("not a zip at all"), error));
  EXPECT_TRUE(error);
  // Four signature bytes and 18 zeros form a 22-byte end-of-directory record: a well-formed zip
  // without entries. Unlike empty input, this counts as an error.
  const std::string no_entries = std::string("PK\x05\x06") + std::string(18, '\0');
  EXPECT_FALSE(ZipHelper::ZipDecompress(Bytes(no_entries), error));
  EXPECT_TRUE(error);

  auto archive = ZipHelper::ZipCompress(Bytes(std::string(5000, 'x') + "tail"), "a.txt", 6).value();
  // A zip keeps its directory at the end, so the first half alone has none.
  std::vector<uint8_t> cut(archive.begin(), archive.begin() + static_cast<long>(archive.size() / 2));
  EXPECT_FALSE(ZipHelper::ZipDecompress(cut, error));
  EXPECT_TRUE(error);
  // A flipped byte inside the deflated data fails the checksum or the inflater.
  std::vector<uint8_t> flipped = archive;
  // The local header takes 30 bytes and the name "a.txt" 5, so offset 40 lies past both.
  flipped[40] ^= 0xFF;
  EXPECT_FALSE(ZipHelper::ZipDecompress(flipped, error));
  EXPECT_TRUE(error);

  // An entry that claims to unpack to a gigabyte is refused before anything is read.
  std::vector<uint8_t> claims = archive;
  const uint8_t kCentral[] = {'P', 'K', 1, 2};
  const auto central = std::search(claims.begin(), claims.end(), std::begin(kCentral), std::end(kCentral));
  ASSERT_NE(central, claims.end());
  const uint8_t kGigabyte[] = {0, 0, 0, 0x40};
  // Offset 24 of a central directory entry holds the unpacked size, lowest byte first, so these
  // bytes read as 0x40000000, or 1073741824.
  std::copy(std::begin(kGigabyte), std::end(kGigabyte), central + 24);
  EXPECT_FALSE(ZipHelper::ZipDecompress(claims, error));
  ASSERT_TRUE(error);
  // The reason must mention the limit, which shows that the size check refused the archive and not
  // a later checksum.
  EXPECT_NE(error->find("limit"), std::string::npos) << *error;
}

BinaryRecord Guide(std::vector<std::string> steps) {
  return {"GuideSaveData", {{"version", int32_t{1}}, {"guideSteps", std::move(steps)}}};
}

TEST(SerializeCenter, RoundTripsTheStoredSubsetAndEndsWithTheMessageEnd) {
  // The empty and the non-ASCII step must both survive the trip.
  const BinaryRecord record = Guide({"GalleryGuideClickEvent", "", "画"});
  const auto bytes = SerializeCenter::SerializeObject(record);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.front(), 0);
  EXPECT_EQ(bytes.back(), 11);
  EXPECT_EQ(SerializeCenter::DeSerializeObject(bytes, "GuideSaveData"), record);
  // A text that is set and one that is null must stay distinct after reading.
  const BinaryRecord texts{"Note", {{"title", std::optional<std::string>("t")}, {"none", std::nullopt}}};
  EXPECT_EQ(SerializeCenter::DeSerializeObject(SerializeCenter::SerializeObject(texts), "Note"), texts);
  EXPECT_EQ(SerializeCenter::DeSerializeObject({}, "GuideSaveData"), std::nullopt);
}

TEST(SerializeCenter, AnotherClassOrDamagedBytesGiveNoneAndOneErrorLine) {
  const auto bytes = SerializeCenter::SerializeObject(Guide({"a", "b"}));
  EXPECT_EQ(CountErrorLines([&] { EXPECT_FALSE(SerializeCenter::DeSerializeObject(bytes, "PropSaveData")); }), 1);
  // Tries every shorter prefix, down to one byte, including the one that lacks only the final
  // message end.
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_EQ(CountErrorLines([&] { EXPECT_FALSE(SerializeCenter::DeSerializeObject(part, "GuideSaveData")); }), 1);
  }
  // Every single-byte change either still reads or is refused; none crashes or runs away.
  for (size_t at = 0; at < bytes.size(); ++at) {
    std::vector<uint8_t> changed = bytes;
    // Xor with a non-zero value always changes the byte, so no pass repeats the valid input.
    changed[at] ^= 0xA5;
    (void)SerializeCenter::DeSerializeObject(changed, "GuideSaveData");
  }
  std::vector<uint8_t> huge_count = bytes;
  // The text array's length, just before its first item record.
  const auto array_at = std::find(huge_count.begin() + 20, huge_count.end(), uint8_t{17});
  ASSERT_NE(array_at, huge_count.end());
  // The length follows the record's type byte and four-byte id, at offsets 5 to 8. Filled with
  // 0x7F it claims 2139062143 items.
  std::fill(array_at + 5, array_at + 9, uint8_t{0x7F});
  EXPECT_FALSE(SerializeCenter::DeSerializeObject(huge_count, "GuideSaveData"));
  // The same length filled by one run of nulls, five bytes long: refused before anything is allocated for it.
  std::vector<uint8_t> null_run = huge_count;
  const uint8_t kNulls[] = {14, 0x7F, 0x7F, 0x7F, 0x7F};
  // Offset 9 is where the items begin. The position is passed on as an index because array_at
  // belongs to huge_count, not to this vector.
  null_run.insert(null_run.begin() + (array_at - huge_count.begin()) + 9, std::begin(kNulls), std::end(kNulls));
  EXPECT_EQ(CountErrorLines([&] { EXPECT_FALSE(SerializeCenter::DeSerializeObject(null_run, "GuideSaveData")); }), 1);
}

// The shape other writers of the format give a list: a generic list object with "_items", "_size" and "_version".
TEST(SerializeCenter, ReadsAListStoredAsAGenericListObject) {
  std::vector<uint8_t> b;
  auto byte = [&](int v) { b.push_back(static_cast<uint8_t>(v)); };
  auto int32 = [&](int32_t v) {
    // Writes the lowest byte first: 2 becomes 2, 0, 0, 0.
    for (int i = 0; i < 4; ++i) byte((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  };
  auto text = [&](std::string_view s) {
    // One length byte is enough only while the texts stay short, as all of them do here.
    byte(static_cast<int>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  };
  byte(0), int32(1), int32(-1), int32(1), int32(0);
  byte(12), int32(2), text("Game");
  // The members come in the opposite order to Guide's, so the reader has to match them by name.
  byte(5), int32(1), text("Tessary.GuideSaveData"), int32(2), text("guideSteps"), text("version");
  byte(3), byte(0), text("Game.TextList"), byte(8), int32(2);
  byte(9), int32(3);  // guideSteps refers to object 3
  int32(1);           // version
  byte(4), int32(3), text("Game.TextList"), int32(3), text("_items"), text("_size"), text("_version");
  byte(6), byte(0), byte(0), byte(8), byte(8);
  // The items are in object 4 and _size is 2, while the array that follows has four slots. Only
  // the first two may appear in the result.
  byte(9), int32(4), int32(2), int32(2);
  byte(17), int32(4), int32(4);
  byte(6), int32(5), text("first");
  byte(9), int32(5);  // the same text again, by reference
  byte(13), byte(2);  // two unused slots
  byte(11);
  auto record = SerializeCenter::DeSerializeObject(b, "GuideSaveData");
  ASSERT_TRUE(record);
  EXPECT_EQ(std::get<int32_t>(record->Find("version")->value), 1);
  EXPECT_EQ(std::get<std::vector<std::string>>(record->Find("guideSteps")->value),
            (std::vector<std::string>{"first", "first"}));
}

struct Props {
  // The default differs from the values parsed below, so a field that was not read would be
  // noticed.
  int hint = 3;
  VEYRIN_JSON_FIELDS(Props, hint)
};

TEST(JsonHelper, ReadsTextAndUtf8BytesWithOrWithoutAByteOrderMark) {
  EXPECT_EQ(JsonHelper::ToJson(Props{}), R"({"hint":3})");
  EXPECT_EQ(JsonHelper::ToJson(Props{}, JsonHelper::JsonLib::Second), "{\n    \"hint\": 3\n}");
  // Empty text is a success that holds nothing, while broken text further down is a failure.
  // Callers have to check both levels.
  EXPECT_EQ(JsonHelper::ToObject<Props>("").value(), std::nullopt);
  EXPECT_EQ(JsonHelper::ToObject<Props>(R"({"hint":7})").value()->hint, 7);
  EXPECT_FALSE(JsonHelper::ToObject<Props>("{oops"));

  // The three leading bytes are the UTF-8 byte order mark, which has to be skipped before parsing.
  auto marked = JsonHelper::ToObjectWithUTF8Bytes<Props>(Bytes("\xEF\xBB\xBF{\"hint\":9}"));
  ASSERT_TRUE(marked) << marked.message();
  EXPECT_EQ((*marked)->hint, 9);
  EXPECT_EQ(JsonHelper::ToObjectWithUTF8Bytes<Props>({}).value(), std::nullopt);
  auto garbage = JsonHelper::ToObjectWithUTF8Bytes<Props>(Bytes("\x01\x02\x03"));
  ASSERT_FALSE(garbage);
  EXPECT_TRUE(garbage.message().starts_with("step1: ")) << garbage.message();
  // These bytes fail in the first step alone, whereas "not json" below goes on to a second step
  // and reports both.
  EXPECT_EQ(garbage.message().find("step2"), std::string::npos);
  auto twice = JsonHelper::ToObjectWithUTF8Bytes<Props>(Bytes("not json"));
  ASSERT_FALSE(twice);
  EXPECT_NE(twice.message().find("\nstep2: "), std::string::npos) << twice.message();
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST(ZipHelper, GzipRoundTripsAndRefusesWhatIsNotGzip) {
  const std::string content = std::string(20000, 'g') + "end";
  const auto packed = ZipHelper::GZipCompress(Bytes(content), 3);
  ASSERT_GE(packed.size(), 2u);
  // Every gzip stream begins with the bytes 1F 8B.
  EXPECT_EQ(packed[0], 0x1F);
  EXPECT_EQ(packed[1], 0x8B);
  const auto back = ZipHelper::GZipDecompress(packed);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(back->begin(), back->end()), content);
  const auto stored = ZipHelper::GZipCompress(Bytes(content), 0);
  EXPECT_GT(stored.size(), content.size()) << "level 0 stores the bytes as they are";
  EXPECT_LT(packed.size(), content.size() / 10);
  EXPECT_EQ(ZipHelper::GZipDecompress(stored), ZipHelper::GZipDecompress(packed));

  std::optional<std::string> error = "stale";
  EXPECT_FALSE(ZipHelper::GZipDecompress(Bytes("plain text, not gzip"), error));
  EXPECT_TRUE(error);
  EXPECT_FALSE(ZipHelper::GZipDecompress(Bytes("plain text, not gzip")));
  EXPECT_FALSE(ZipHelper::GZipDecompress({}, error));
  EXPECT_FALSE(error);
  // A gzip stream ends with an eight-byte trailer of checksum and length. Cutting six bytes leaves
  // the compressed data whole but the trailer incomplete.
  const std::vector<uint8_t> cut(packed.begin(), packed.end() - 6);
  EXPECT_FALSE(ZipHelper::GZipDecompress(cut, error));
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace Game
