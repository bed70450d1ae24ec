#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/pack/svg_render.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = VEYRIN_CONTENT_DIR;

nlohmann::json Catalogue() {
  std::ifstream file(kContent / "catalogue.json");
  return nlohmann::json::parse(file);
}

std::set<int> ClassesOf(const nlohmann::json& picture) {
  std::set<int> classes;
  std::stringstream list(picture.at("picClass").get<std::string>());
  for (std::string id; std::getline(list, id, ',');) classes.insert(std::stoi(id));
  return classes;
}

// A wrong class id, a name the game filters out, a wallpaper of the wrong shape or an unknown switch are all accepted
// by the build, and only show as a picture missing from its page in the game.
TEST(Catalogue, EveryEntryNamesAUsablePictureInKnownClasses) {
  const std::set<int> known = {0, 2, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 29, 90, 999};
  const std::set<std::string> switches = {"colour-image", "own-line-colours", "no-group-table"};
  std::set<std::string> names;
  const nlohmann::json catalogue = Catalogue();
  ASSERT_FALSE(catalogue.at("pictures").empty());
  for (const nlohmann::json& picture : catalogue.at("pictures")) {
    const std::string name = picture.at("picName").get<std::string>();
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "named twice";
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("event"), std::string::npos);

    const std::set<int> classes = ClassesOf(picture);
    EXPECT_FALSE(classes.empty());
    for (int id : classes) EXPECT_TRUE(known.count(id)) << "class " << id;
    const std::string date = picture.at("picUnlockDate").get<std::string>();
    EXPECT_TRUE(date.size() == 8 && std::all_of(date.begin(), date.end(), ::isdigit)) << date;
    // The server shows no picture before its catalogue date: a later one leaves the gallery empty in the dated
    // activities' weeks, the earliest of which is the Easter week from 25 March 2024.
    EXPECT_LE(date, "20240325") << "out by the first dated activity";
    for (const auto& flag : picture.value("flags", nlohmann::json::array())) {
      EXPECT_TRUE(switches.count(flag.get<std::string>())) << flag;
    }

    const bool wallpaper = picture.value("wallpaper", false);
    EXPECT_EQ(wallpaper, classes.count(90) == 1) << "wallpapers and only they are in class 90";
    EXPECT_NE(picture.contains("source"), picture.contains("generator")) << "a drawing or a generator, not both";
    if (picture.contains("generator")) {
      EXPECT_TRUE(picture.at("seed").is_number_integer());
      EXPECT_FALSE(wallpaper) << "patterns are square";
      continue;
    }
    const fs::path source = kContent / picture.at("source").get<std::string>();
    ASSERT_TRUE(fs::exists(source)) << source;
    engine::Result<SvgDocument> svg = SvgDocument::Load(source.string());
    ASSERT_TRUE(svg) << svg.message();
    if (picture.contains("jigsawPiece")) {
      int columns = 0, rows = 0, index = 0;
      ASSERT_EQ(std::sscanf(picture.at("jigsawPiece").get<std::string>().c_str(), "%dx%d:%d", &columns, &rows, &index),
                3);
      ASSERT_TRUE(svg->CutPiece(columns, rows, index));
      EXPECT_DOUBLE_EQ(svg->height(), svg->width()) << "the pieces come out square";
      continue;
    }
    // A drawing of any shape lies on the page it covers more of; the 1:2 page is a wallpaper's.
    EXPECT_EQ(wallpaper, svg->height() / svg->width() > std::numbers::sqrt2) << "a wallpaper is tall";
  }
}

// The lists lay a jigsaw group out two pieces a line, in piece order; a group cut otherwise shows scrambled.
constexpr int kJigsawColumns = 2;
constexpr int kLeastJigsawGroups = 4;

// The jigsaw page and its finish screen show a group whole: every piece of the grid, in class 29, typed as a jigsaw
// piece and served in piece order (the server lists a group by falling `picOrder`), cut as the lists lay it out.
TEST(Catalogue, JigsawGroupsHoldEveryPieceOfTheirGrid) {
  std::map<std::string, std::map<int, int>> orders;  // group -> piece index -> picOrder
  std::map<std::string, int> sizes;
  const nlohmann::json catalogue = Catalogue();
  for (const nlohmann::json& picture : catalogue.at("pictures")) {
    if (!picture.contains("picJigsawId")) continue;
    const std::string group = picture.at("picJigsawId").get<std::string>();
    SCOPED_TRACE(picture.at("picName").get<std::string>());
    EXPECT_EQ(ClassesOf(picture), std::set<int>{29});
    EXPECT_EQ(picture.value("picType", 0), 2);
    int columns = 0, rows = 0, index = 0;
    ASSERT_EQ(std::sscanf(picture.value("jigsawPiece", "").c_str(), "%dx%d:%d", &columns, &rows, &index), 3);
    EXPECT_EQ(columns, kJigsawColumns) << "two pieces a line";
    EXPECT_GE(rows, 1);
    EXPECT_EQ(sizes.try_emplace(group, columns * rows).first->second, columns * rows) << "one grid a group";
    EXPECT_TRUE(orders[group].emplace(index, picture.value("picOrder", 0)).second) << "piece " << index << " twice";
  }
  for (const auto& [group, pieces] : orders) {
    SCOPED_TRACE(group);
    EXPECT_EQ(static_cast<int>(pieces.size()), sizes[group]);
    int last = INT32_MAX;
    for (const auto& [index, order] : pieces) {
      EXPECT_LT(order, last) << "piece " << index << " must come after the one before it";
      last = order;
    }
  }
  EXPECT_GE(static_cast<int>(orders.size()), kLeastJigsawGroups);
}

// The least that the library holds; each figure may only rise as new drawings land.
constexpr int kLeastDrawn = 90;        // drawn pictures, jigsaw pieces not counted
constexpr int kLeastDrawnPerChip = 6;  // drawn pictures behind each category chip
constexpr int kLeastWallpapers = 10;
constexpr int kLeastAnimated = 6;
// Patterns season the library: a few, each its own, none of them listed outside the pattern pages.
constexpr int kMostGenerated = 12;
// The classes of the category bar that open onto drawn pictures.
const std::set<int> kChips = {2, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16};
// The mosaic and mandala chips, whose drawn pictures stand beside the patterns.
const std::set<int> kPatternChips = {18, 19};
constexpr int kLeastDrawnPerPatternChip = 6;

// The game has pages for patterns and wallpapers and draws each container mode its own way, so each must have
// pictures; the library is drawn pictures with a few patterns, and every category opens onto drawn ones.
TEST(Catalogue, HoldsEnoughOfEachKindAndAPictureForEachMode) {
  int wallpapers = 0, generated = 0, drawn = 0, animated = 0;
  std::map<int, int> drawnPerChip;
  std::set<std::pair<std::string, int>> patterns;
  std::set<std::string> modes;
  const nlohmann::json catalogue = Catalogue();
  for (const nlohmann::json& picture : catalogue.at("pictures")) {
    SCOPED_TRACE(picture.at("picName").get<std::string>());
    if (picture.value("wallpaper", false)) ++wallpapers;
    if (picture.contains("animated")) ++animated;
    const std::set<int> classes = ClassesOf(picture);
    if (picture.contains("generator")) {
      ++generated;
      for (int id : classes) EXPECT_TRUE(id == 18 || id == 19) << "a pattern is a mosaic or a mandala, in class " << id;
      EXPECT_TRUE(patterns.emplace(picture.at("generator").get<std::string>(), picture.at("seed").get<int>()).second)
          << "the same pattern twice";
      EXPECT_FALSE(picture.at("generator") == "cathedral") << "the benchmark's picture is built apart";
    } else if (!classes.count(29)) {
      ++drawn;  // a jigsaw piece is a part of a drawing, not one of its own
      for (int id : classes) {
        if (kChips.count(id) || kPatternChips.count(id)) ++drawnPerChip[id];
      }
    }
    EXPECT_FALSE(picture.contains("paintChecks")) << picture.at("picName") << ": every drawing passes the paint checks";
    for (const auto& flag : picture.value("flags", nlohmann::json::array())) modes.insert(flag.get<std::string>());
    if (picture.contains("lineColour")) modes.insert("line-colour");
    if (picture.contains("source")) {
      engine::Result<SvgDocument> svg =
          SvgDocument::Load((kContent / picture.at("source").get<std::string>()).string());
      if (svg && svg->HasSubColourParts()) modes.insert("sub-colour parts");
    }
  }
  EXPECT_GE(drawn, kLeastDrawn);
  for (int chip : kChips) EXPECT_GE(drawnPerChip[chip], kLeastDrawnPerChip) << "class " << chip;
  for (int chip : kPatternChips) EXPECT_GE(drawnPerChip[chip], kLeastDrawnPerPatternChip) << "class " << chip;
  EXPECT_GE(wallpapers, kLeastWallpapers);
  EXPECT_GE(animated, kLeastAnimated);
  EXPECT_GE(generated, 1) << "the pattern pages have pictures";
  EXPECT_LE(generated, kMostGenerated);
  EXPECT_EQ(modes, (std::set<std::string>{"colour-image", "own-line-colours", "no-group-table", "line-colour",
                                          "sub-colour parts"}));
}

}  // namespace
}  // namespace pack
