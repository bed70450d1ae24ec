#include "tools/pack/picture_packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/io/image.h"
#include "picture/container/image_data_parser.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

class PicturePacker : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("pack_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << text;
    return path;
  }

  static std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  fs::path folder;
};

// Sky over ground, a sun, two near shades of one red that must share a group, and a stroked loop inside the ground.
constexpr const char* kScene = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect width="100" height="100" fill="#BFE3F2"/>
  <rect y="60" width="100" height="40" fill="#9ED39A"/>
  <circle cx="75" cy="25" r="12" fill="#FFD36B"/>
  <rect x="10" y="20" width="15" height="15" fill="#E07050"/>
  <rect x="35" y="20" width="15" height="15" fill="#E27252"/>
  <circle cx="30" cy="80" r="10" fill="none" stroke="#333" stroke-width="1"/>
  <circle class="sub" cx="80" cy="80" r="5" fill="#FFFFFF"/>
</svg>)";

TEST_F(PicturePacker, MakesAContainerWhoseRegionsSitUnderTheirNumbers) {
  const std::string out = (folder / "scene.npic").string();
  engine::Result<PictureReport> report = PackPicture({.svg = Write("scene.svg", kScene), .out = out});
  ASSERT_TRUE(report.ok()) << report.message();
  // Sky, ground, sun, two red squares, the inside of the loop; the white disc is a sub-colour part of the ground.
  EXPECT_EQ(report->regions, 6);
  EXPECT_EQ(report->sub_regions, 1);

  const std::vector<uint8_t> bytes = Read(out);
  std::optional<Tessary::ImageData> data = Tessary::ImageDataParser::ToImageData(bytes);
  ASSERT_TRUE(data);
  engine::Result<engine::Image> lines = engine::DecodeImage(data->imageBytes);
  ASSERT_TRUE(lines.ok()) << lines.message();
  ASSERT_EQ(lines->width, 2048);
  ASSERT_EQ(lines->height, 2048);
  const Tessary::ImageMetaData& meta = data->metaData;
  const int threshold = 255 - meta.lineFactorDiff;

  std::set<int32_t> ids;
  const Tessary::RoomData* ground = nullptr;
  const Tessary::RoomData* sub = nullptr;
  for (const Tessary::RoomData& room : meta.roomDatas) {
    EXPECT_TRUE(ids.insert(room.id).second);
    EXPECT_LT(room.id, 65535);
    EXPECT_EQ(room.valid, 1);
    if (room.parent >= 0) {
      sub = &room;
      continue;
    }
    EXPECT_LT(lines->Row(room.py)[4 * room.px + 3], threshold) << "room " << room.id << " has its number on a line";
    EXPECT_GT(room.pr, 10);
    if (room.G == 0xD3 && room.R == 0x9E && !ground) ground = &room;
  }
  ASSERT_TRUE(ground);
  EXPECT_LT(ground->py, 2048 * 40 / 100) << "rows count from the bottom";
  // A boundary is a full line: halfway between sky and ground, across the picture.
  EXPECT_EQ(lines->Row(2048 * 40 / 100)[4 * 1000 + 3], 255);

  ASSERT_TRUE(sub);
  EXPECT_GT(sub->id, sub->parent);
  EXPECT_EQ(sub->parent, ground->id);
  EXPECT_EQ(sub->useAreaData, 1);
  ASSERT_TRUE(data->roomAreaDataBytes);
  std::optional<Tessary::RoomAreaData> areas =
      Tessary::ImageDataParser::RoomAreaDataFromBytes(*data->roomAreaDataBytes);
  ASSERT_TRUE(areas);
  const auto area =
      std::find_if(areas->datas.begin(), areas->datas.end(), [&](auto& a) { return a.roomID == sub->id; });
  ASSERT_NE(area, areas->datas.end());
  int64_t pixels = 0;
  for (int32_t size : area->sizeList) pixels += size;
  EXPECT_NEAR(pixels, 3.14159 * 100 * 100, 3.14159 * 100 * 100 * 0.1) << "the disc, less its outline";

  // Near reds share a group, which carries the white as its second colour only where the disc lies.
  int red_groups = 0;
  for (const Tessary::RoomGroupData& group : meta.roomGroupsData) {
    if (group.R >= 0xE0 && group.G < 0x80) {
      ++red_groups;
      EXPECT_EQ(group.roomIds.size(), 2u);
    }
    if (std::find(group.roomIds.begin(), group.roomIds.end(), ground->id) != group.roomIds.end()) {
      EXPECT_EQ(group.SR, 255);
    }
  }
  EXPECT_EQ(red_groups, 1);

  const std::string again = (folder / "again.npic").string();
  ASSERT_TRUE(PackPicture({.svg = (folder / "scene.svg").string(), .out = again}).ok());
  EXPECT_EQ(Read(again), bytes) << "the same drawing gives the same bytes";
}

TEST_F(PicturePacker, FindsSubColourPartsHoweverTheirClassIsWritten) {
  const char* classes[] = {R"(class="sub")", R"(class='sub')", R"(class="spot sub")", R"(class = "sub")"};
  for (const char* attribute : classes) {
    const std::string svg =
        Write("spots.svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect width="100" height="100" fill="#9ED39A"/><circle )") +
                               attribute + R"( cx="50" cy="50" r="10" fill="#FFFFFF"/></svg>)");
    engine::Result<PictureReport> report = PackPicture({.svg = svg, .out = (folder / "spots.npic").string()});
    ASSERT_TRUE(report.ok()) << report.message();
    EXPECT_EQ(report->sub_regions, 1) << attribute;
  }
  const std::string plain = Write("plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <rect class="subtle" width="100" height="100" fill="#9ED39A"/></svg>)");
  engine::Result<PictureReport> report = PackPicture({.svg = plain, .out = (folder / "plain.npic").string()});
  ASSERT_TRUE(report.ok()) << report.message();
  EXPECT_EQ(report->sub_regions, 0);
}

TEST_F(PicturePacker, ModesReachTheMetadataAndWallpapersAreOneByTwo) {
  const std::string svg = Write("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 100">
    <rect width="50" height="100" fill="#BFE3F2"/><circle cx="25" cy="50" r="15" fill="#F4A6B8"/></svg>)");
  const std::string out = (folder / "tall.npic").string();
  const std::string thumbnail = (folder / "thumbs" / "tall.png").string();
  engine::Result<PictureReport> report = PackPicture({.svg = svg,
                                                      .out = out,
                                                      .colored_thumbnail = thumbnail,
                                                      .colour_image = true,
                                                      .custom_line_colour = 0x5B4B8A,
                                                      .no_group_table = true});
  ASSERT_TRUE(report.ok()) << report.message();
  std::optional<Tessary::ImageData> data = Tessary::ImageDataParser::ToImageData(Read(out));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->metaData.useOriginPicColor, 1);
  EXPECT_EQ(data->metaData.useCustomLineColor, 1);
  EXPECT_EQ(data->metaData.customLineColor_R, 0x5B);
  EXPECT_EQ(data->metaData.customLineColor_B, 0x8A);
  EXPECT_TRUE(data->metaData.roomGroupsData.empty());
  ASSERT_TRUE(data->imageOriginalColorBytes);
  engine::Result<engine::Image> colour = engine::DecodeImage(*data->imageOriginalColorBytes);
  ASSERT_TRUE(colour.ok());
  EXPECT_EQ(colour->width, 1024);
  EXPECT_EQ(colour->height, 2048);
  engine::Result<engine::Image> small = engine::DecodeImage(Read(thumbnail));
  ASSERT_TRUE(small.ok()) << small.message();
  EXPECT_EQ(small->width, 256);
  EXPECT_EQ(small->height, 512);
}

TEST_F(PicturePacker, UnusableDrawingsAreRefusedWithoutLeavingAFile) {
  const struct {
    const char* name;
    const char* text;
    const char* reason;
  } cases[] = {
      {"wide.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 100"><rect width="150" height="100"/></svg>)",
       "square or exactly 1:2"},
      {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "not a readable SVG"},
      {"flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 0"/>)", "no area"},
  };
  for (const auto& test : cases) {
    const std::string svg = Write(test.name, test.text);
    const std::string out = (folder / "out.npic").string();
    engine::Result<PictureReport> report = PackPicture({.svg = svg, .out = out});
    ASSERT_FALSE(report.ok()) << test.name;
    EXPECT_NE(report.message().find(svg), std::string::npos) << report.message();
    EXPECT_NE(report.message().find(test.reason), std::string::npos) << report.message();
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
}  // namespace pack
