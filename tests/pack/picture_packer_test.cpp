/*
 * Draws small SVG pictures as text, packs them with PackPicture and reads the result back to check
 * it. Most tests take one path: the fixture writes the drawing into a scratch folder, PackPicture
 * turns it into a container and a report, and the container or its thumbnail is decoded again to
 * compare pixels and metadata with the shapes in the drawing. Refusals are checked through the
 * message, which must say what is wrong and where, and through the absence of an output file. The
 * colour difference behind the checks on look-alike colours is tested by itself, on plain numbers.
 */
#include "tools/pack/picture_packer.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "engine/io/image.h"
#include "picture/container/image_data_parser.h"
#include "tools/pack/colour_difference.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. Tests may therefore reuse file names, and a check
// that no output exists cannot be upset by a file from another test.
class PicturePacker : public testing::Test {
 protected:
  // The process id keeps test runs going on at the same time out of each other's folder. Within
  // one process the tests run in turn, so they can share the name.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("pack_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  // Runs after a failed ASSERT too, so a test that stops halfway still leaves no folder behind for
  // the next one.
  void TearDown() override { fs::remove_all(folder); }

  // The stream is a temporary: it is flushed and closed at the end of its statement, so the whole
  // text is on disk before the path is returned. Writing the same name again replaces the earlier
  // text, which the loops over cases rely on.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << text;
    return path;
  }

  // Binary mode keeps the bytes as they are for the comparison of two containers. A file that
  // cannot be opened gives an empty vector, so a missing output shows up in the decoding that
  // follows.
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
  // The sub-colour part is counted here and not among the six regions above.
  EXPECT_EQ(report->sub_regions, 1);

  const std::vector<uint8_t> bytes = Read(out);
  std::optional<Tessary::ImageData> data = Tessary::ImageDataParser::ToImageData(bytes);
  ASSERT_TRUE(data);
  engine::Result<engine::Image> lines = engine::DecodeImage(data->imageBytes);
  ASSERT_TRUE(lines.ok()) << lines.message();
  ASSERT_EQ(lines->width, 2048);
  ASSERT_EQ(lines->height, 2048);
  const Tessary::ImageMetaData& meta = data->metaData;
  // The alpha of the line image says how much line covers a pixel. Below this threshold the pixel
  // counts as open, so a number may stand there.
  const int threshold = 255 - meta.lineFactorDiff;

  std::set<int32_t> ids;
  // Both pointers lead into the room list inside `data`, which must stay alive and unchanged while
  // they are used.
  const Tessary::RoomData* ground = nullptr;
  const Tessary::RoomData* sub = nullptr;
  for (const Tessary::RoomData& room : meta.roomDatas) {
    EXPECT_TRUE(ids.insert(room.id).second);
    EXPECT_LT(room.id, 65535);
    EXPECT_EQ(room.valid, 1);
    // A room with a parent is a sub-colour part. It skips the checks on number place and radius,
    // which are for rooms that carry a number of their own.
    if (room.parent >= 0) {
      sub = &room;
      continue;
    }
    EXPECT_LT(lines->Row(room.py)[4 * room.px + 3], threshold) << "room " << room.id << " has its number on a line";
    EXPECT_GT(room.pr, 10);
    if (room.G == 0xD3 && room.R == 0x9E && !ground) ground = &room;
  }
  ASSERT_TRUE(ground);
  // The ground spans y 60 to 100 in the SVG, whose y grows downwards, so it is the lowest 40% of
  // the picture: rows 0 to about 819 of 2048 when counted from the bottom. Counted from the top,
  // its number would lie beyond row 1228.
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
  // The room's pixels are stored in pieces, whose sizes add up to its area. The disc's radius of 5
  // units in 100 is 102.4 pixels in 2048; its outline takes a little, leaving a radius of about
  // 100 and some 31,400 pixels, with 10% allowed either way.
  int64_t pixels = 0;
  for (int32_t size : area->sizeList) pixels += size;
  EXPECT_NEAR(pixels, 3.14159 * 100 * 100, 3.14159 * 100 * 100 * 0.1) << "the disc, less its outline";

  // Near reds share a group, which carries the white as its second colour only where the disc lies.
  int red_groups = 0;
  // The bounds take in both reds, #E07050 and #E27252, whichever of them the group carries, and
  // leave out the sun, whose green is 0xD3. Two groups of one room each would fail both the size
  // and the count.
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

  // The second container has another name, so the comparison also fails if the output path finds
  // its way into the bytes.
  const std::string again = (folder / "again.npic").string();
  ASSERT_TRUE(PackPicture({.svg = (folder / "scene.svg").string(), .out = again}).ok());
  EXPECT_EQ(Read(again), bytes) << "the same drawing gives the same bytes";
}

TEST_F(PicturePacker, FindsSubColourPartsHoweverTheirClassIsWritten) {
  // Double quotes, single quotes, one class among several, and spaces around the equals sign are
  // all valid XML for the same thing.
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
  // The class "subtle" starts with "sub" but is another word; a search for the bare text would
  // wrongly make the whole background a sub-colour part.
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
  // Nothing here creates the "thumbs" folder, so packing has to make it before it writes the
  // thumbnail.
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
  // The option packs the colour as 0xRRGGBB: 0x5B4B8A has red 0x5B and blue 0x8A. Checking both
  // ends catches a swapped channel order.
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
      {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "not a readable SVG"},
      {"flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 0"/>)", "no area"},
  };
  // Both cases aim at the same output path, so a file left by the first would also fail the
  // second.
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

// An editor saves a drawing at the size of its page or its artwork; the picture lies centred on the square or the 1:2
// page, whichever it covers more of, inside a white margin.
TEST_F(PicturePacker, DrawingsOfAnyShapeLieCentredOnTheBetterPage) {
  // Margin aside, a drawing of height over width r covers 1/r of the square when r is at least 1,
  // and r/2 of the 1:2 page up to r = 2. At 1.3 that is 0.77 against 0.65, so the square wins; at
  // 1.6 it is 0.63 against 0.8, so the tall page does.
  const struct {
    const char* size;  // the svg element's size attributes
    double width, height;
    int picture_width;  // of the 2048 high picture
  } cases[] = {
      {R"(viewBox="0 0 300 100")", 300, 100, 2048},
      {R"(viewBox="0 0 100 130")", 100, 130, 2048},
      {R"(width="100mm" height="160mm" viewBox="0 0 100 160")", 100, 160, 1024},
      {R"(width="40" height="120")", 40, 120, 1024},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.size);
    const std::string svg = Write("shape.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>
      <rect width="{}" height="{}" fill="#9ED39A"/></svg>)",
                                                           test.size, test.width, test.height));
    const std::string thumbnail = (folder / "shape.png").string();
    engine::Result<PictureReport> report =
        PackPicture({.svg = svg, .out = (folder / "shape.npic").string(), .colored_thumbnail = thumbnail});
    ASSERT_TRUE(report.ok()) << report.message();
    EXPECT_EQ(report->width, test.picture_width);
    EXPECT_EQ(report->height, 2048);
    engine::Result<engine::Image> small = engine::DecodeImage(Read(thumbnail));
    ASSERT_TRUE(small.ok()) << small.message();
    // Asks for the exact fill, so a pixel blended with paper or outline counts as not green. Both
    // fractions must stay below 1, or the read runs past the row or the image.
    auto green = [&](double x, double y) {  // fractions of the thumbnail, from its bottom left
      const uint8_t* pixel = small->Row(static_cast<int>(y * small->height)) + 4 * static_cast<int>(x * small->width);
      return pixel[0] == 0x9E && pixel[1] == 0xD3 && pixel[2] == 0x9A;
    };
    EXPECT_TRUE(green(0.5, 0.5));
    EXPECT_FALSE(green(0.01, 0.01)) << "the margin is paper";
    EXPECT_FALSE(green(0.99, 0.99));
    // The drawing reaches the margin along the side that fits: 4% of the page's width from its edge.
    const double page = static_cast<double>(small->height) / small->width;
    // Lengths are in page widths, so the tall page is 2 high and 0.08 is the two margins together.
    // For 40 by 120 the scale is min(0.023, 0.016) = 0.016, giving a half width of 0.32 and,
    // divided by the page height, a half height of 0.48. The drawing then ends 0.02 of the height
    // from the edge, which is 4% of the width.
    const double scale = std::min(0.92 / test.width, (page - 0.08) / test.height);
    const double half_width = test.width * scale / 2, half_height = test.height * scale / 2 / page;
    EXPECT_TRUE(green(0.5 + half_width - 0.01, 0.5));
    EXPECT_FALSE(green(0.5 + half_width + 0.01, 0.5));
    EXPECT_TRUE(green(0.5, 0.5 - half_height + 0.01));
    EXPECT_FALSE(green(0.5, 0.5 - half_height - 0.01));
  }

  // Cut 2 by 2, this drawing gives pieces of 150 by 50. A whole drawing of that shape would be
  // centred on a page, but a jigsaw piece has to be square already.
  const std::string wide = Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100">
    <rect width="300" height="100" fill="#9ED39A"/></svg>)");
  engine::Result<PictureReport> piece =
      PackPicture({.svg = wide, .out = (folder / "piece.npic").string(), .jigsaw_piece = {{2, 2, 0}}});
  ASSERT_FALSE(piece.ok());
  EXPECT_NE(piece.message().find("the pieces must come out square"), std::string::npos) << piece.message();
}

// Plain distance in Lab space would not pass: the first pair lies about 4.0 apart that way,
// against the 2.0425 expected. Each pair is measured in both orders, since the difference must not
// depend on which colour comes first.
TEST(ColourDifference, MatchesTheReferencePairs) {
  const struct {
    Lab first, second;
    double difference;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
  };
  for (const auto& pair : pairs) {
    EXPECT_NEAR(LabDifference(pair.first, pair.second), pair.difference, 1e-4);
    EXPECT_NEAR(LabDifference(pair.second, pair.first), pair.difference, 1e-4);
  }
  EXPECT_NEAR(ColourDifference(0x000000, 0xFFFFFF), 100, 0.01);
  EXPECT_EQ(ColourDifference(0x9ED39A, 0x9ED39A), 0);
}

// A drawing on the usual page of 1024 units, over a sky, with one part in the middle of its lower half.
std::string Drawing(const std::string& part) {
  // The part comes last and so is painted over the ground, which fills y 512 to 1024.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
    <rect width="1024" height="1024" fill="#BFE3F2"/><rect y="512" width="1024" height="512" fill="#9ED39A"/>)" +
         part + "</svg>";
}

TEST_F(PicturePacker, PartsTooNarrowToPaintAndColoursTooAlikeAreRefusedWithTheirPlace) {
  // The cases stand on both sides of each rule. Parts 10 and 12 units across are refused and one
  // of 15 packs, while a sliver of 2 joins a neighbour and leaves no narrow region to refuse. Near
  // colours are refused when one of them covers a large area, even if the other is in small
  // flowers; two near pinks that are both small may stay.
  const struct {
    const char* what;
    std::string part;
    const char* fault;  // none when the picture packs
    double x = 0, y = 0;
  } cases[] = {
      {"a bar 10 units wide", R"(<rect x="695" y="600" width="10" height="300" fill="#F4A6B8"/>)", "units across", 700,
       750},
      {"a dot 12 units across", R"(<circle cx="300" cy="700" r="6" fill="#F4A6B8"/>)", "units across", 300, 700},
      {"a bar 15 units wide", R"(<rect x="695" y="600" width="15" height="300" fill="#F4A6B8"/>)", nullptr},
      {"a sliver of 2 units, merged", R"(<rect x="695" y="600" width="2" height="300" fill="#F4A6B8"/>)", nullptr},
      {"a second green a player takes for the first",
       R"(<rect x="100" y="600" width="400" height="300" fill="#94CB90"/>)", "too alike", 300, 750},
      {"that green as two small flowers, beside a large one",
       R"(<circle cx="300" cy="700" r="20" fill="#94CB90"/><circle cx="400" cy="700" r="20" fill="#94CB90"/>)",
       "too alike", 300, 700},
      {"small flowers in two near pinks", R"(<circle cx="300" cy="700" r="20" fill="#F4A6B8"/>
         <circle cx="400" cy="700" r="20" fill="#FCB0C2"/>)",
       nullptr},
      {"a green apart from the others", R"(<rect x="100" y="600" width="400" height="300" fill="#5E9A6C"/>)", nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::string svg = Write("meadow.svg", Drawing(test.part));
    const std::string out = (folder / "meadow.npic").string();
    // An earlier case may have left a container here, by packing well or through the unchecked run
    // at the end of the loop; the check that a refusal writes no file would then fail.
    fs::remove(out);
    engine::Result<PictureReport> report = PackPicture({.svg = svg, .out = out});
    if (!test.fault) {
      EXPECT_TRUE(report.ok()) << report.message();
      continue;
    }
    ASSERT_FALSE(report.ok());
    EXPECT_FALSE(fs::exists(out));
    const std::string& message = report.message();
    EXPECT_NE(message.find("the picture meadow cannot be painted"), std::string::npos) << message;
    EXPECT_NE(message.find(test.fault), std::string::npos) << message;
    // Every place named is in the drawing's units; one of them is the part's.
    std::smatch place;
    // Goes through each "number, number" pair in the message and is content if one lies within 8
    // units of the part's centre both ways. The bar from x 695, 10 wide, and from y 600, 300 high,
    // has its centre at 700, 750.
    bool found = false;
    for (std::string rest = message; std::regex_search(rest, place, std::regex(R"((\d+), (\d+))"));
         rest = place.suffix()) {
      found |= std::abs(std::stod(place[1]) - test.x) <= 8 && std::abs(std::stod(place[2]) - test.y) <= 8;
    }
    EXPECT_TRUE(found) << message;

    // The same drawing packs once the paint checks are off, which shows that they alone caused the
    // refusal.
    PictureOptions unchecked{.svg = svg, .out = out, .paint_checks = false};
    EXPECT_TRUE(PackPicture(unchecked).ok());
  }
}

}  // namespace
}  // namespace pack
