#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/atlas_packer.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/io/sprite_atlas.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Image Filled(int width, int height, uint8_t red) {
  Image image = Image::Blank(width, height, PixelFormat::RGBA32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = image.Row(y) + 4 * x;
      pixel[0] = red;
      pixel[1] = static_cast<uint8_t>(x);
      pixel[2] = static_cast<uint8_t>(y);
      pixel[3] = 255;
    }
  }
  return image;
}

std::vector<std::pair<std::string, Image>> Sample() {
  return {{"star", Filled(40, 30, 10)},
          {"heart", Filled(20, 50, 20)},
          {"dot", Filled(10, 10, 30)},
          {"bar", Filled(100, 8, 40)}};
}

const uint8_t* PixelAt(const Image& image, int x, int y) { return image.Row(y) + 4 * x; }

TEST(AtlasPackerTest, PagesHoldEverySpriteApartWithTheirEdgesRepeated) {
  Result<PackedAtlas> atlas = PackAtlas(Sample());
  ASSERT_TRUE(atlas) << atlas.message();
  const Image& page = atlas->page;
  EXPECT_EQ(page.width & (page.width - 1), 0);
  EXPECT_EQ(page.height & (page.height - 1), 0);
  ASSERT_EQ(atlas->sprites.size(), 4u);
  EXPECT_EQ(atlas->sprites[0].name, "bar") << "sprites are listed by name";
  for (const AtlasSprite& a : atlas->sprites) {
    const uint8_t red = a.name == "star" ? 10 : a.name == "heart" ? 20 : a.name == "dot" ? 30 : 40;
    EXPECT_EQ(PixelAt(page, a.x, a.y)[0], red) << a.name;
    EXPECT_EQ(PixelAt(page, a.x + a.width - 1, a.y + a.height - 1)[1], a.width - 1) << a.name;
    EXPECT_EQ(PixelAt(page, a.x + a.width - 1, a.y + a.height - 1)[2], a.height - 1) << a.name;
    // The padding repeats the edge: two pixels out, the corner's colour again.
    EXPECT_EQ(std::memcmp(PixelAt(page, a.x - 2, a.y - 2), PixelAt(page, a.x, a.y), 4), 0) << a.name;
    EXPECT_EQ(std::memcmp(PixelAt(page, a.x + a.width + 1, a.y + 3), PixelAt(page, a.x + a.width - 1, a.y + 3), 4), 0)
        << a.name;
    for (const AtlasSprite& b : atlas->sprites) {
      if (&a == &b) continue;
      const bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                         b.y + b.height + 4 <= a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap with their padding";
    }
  }
  auto reversed = Sample();
  std::reverse(reversed.begin(), reversed.end());
  Result<PackedAtlas> again = PackAtlas(std::move(reversed));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->sprites, atlas->sprites) << "the input order changes nothing";
  EXPECT_EQ(again->page.pixels, page.pixels);
}

TEST(AtlasPackerTest, WhatCannotBePackedIsAnError) {
  auto twice = Sample();
  twice.emplace_back("dot", Filled(3, 3, 1));
  EXPECT_EQ(PackAtlas(std::move(twice)).message(), "atlas: two sprites are named 'dot'");
  EXPECT_EQ(PackAtlas({{"big", Filled(70, 10, 1)}}, 64).message(),
            "atlas: the sprites do not fit on a page of 64 pixels");
  EXPECT_EQ(PackAtlas({{"grey", Image::Blank(4, 4, PixelFormat::Alpha8)}}).message(),
            "atlas: 'grey' is not an RGBA image");
}

TEST(AtlasIndexTest, BadIndexesAreErrorsThatNameThem) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[1, 2]", "atlas 'a.atlas': not a JSON object"},
      {"{\"page\": 3", "atlas 'a.atlas': not a JSON object"},
      {R"({"page": "a.png", "width": 64, "sprites": []})", "atlas 'a.atlas': needs page, width, height and sprites"},
      {R"({"page": "a.png", "width": 64, "height": 64, "sprites": [{"name": "x", "x": "1", "y": 0, "w": 1, "h": 1}]})",
       "atlas 'a.atlas': a sprite needs a name, x, y, w and h"},
      {R"({"page": "a.png", "width": 64, "height": 64, "sprites": [{"name": "x", "x": 60, "y": 0, "w": 8, "h": 1}]})",
       "atlas 'a.atlas': sprite 'x' lies off the page"},
      {R"({"page": "a.png", "width": 64, "height": 64, "sprites": [{"name": "x", "x": 2147483647, "y": 0, "w": 8,
           "h": 1}]})",
       "atlas 'a.atlas': a sprite needs a name, x, y, w and h"},
  };
  for (const Case& test : cases) {
    Result<AtlasIndex> index = ParseAtlasIndex(test.text, "a.atlas");
    ASSERT_FALSE(index) << test.text;
    EXPECT_EQ(index.message(), test.message);
  }
}

class SpriteAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("veyrin-atlas-" + std::to_string(getpid()));
    fs::create_directories(root_ / "ui/atlas");
    Result<PackedAtlas> atlas = PackAtlas(Sample());
    ASSERT_TRUE(atlas);
    std::ofstream(root_ / "ui/atlas/ui_main.atlas") << AtlasIndexText(*atlas, "ui_main.png");
    packed_ = std::move(*atlas);
    Resources::SetRoot(root_);
  }
  void TearDown() override {
    Resources::UnloadAll();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    fs::remove_all(root_);
  }
  fs::path root_;
  PackedAtlas packed_;
};

TEST_F(SpriteAtlasTest, AtlasesLoadByPathAtOnceOrAcrossFramesAndGoWhenReleased) {
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("ui/atlas/ui_main");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->PagePath(), "ui/atlas/ui_main");
  EXPECT_EQ(atlas->PageWidth(), packed_.page.width);
  EXPECT_EQ(atlas->Sprites(), packed_.sprites);
  ASSERT_TRUE(atlas->Find("star"));
  EXPECT_EQ(atlas->Find("star")->width, 40);
  EXPECT_FALSE(atlas->Find("moon"));

  Resources::Unload("ui/atlas/ui_main");
  FlushDestroyed();
  EXPECT_FALSE(atlas) << "a released atlas reads as gone";

  std::shared_ptr<LoadRequest> request = Resources::LoadAsync<SpriteAtlas>("ui/atlas/ui_main");
  for (int i = 0; i < 5000 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(request->IsDone());
  Ref<SpriteAtlas> loaded = request->AssetAs<SpriteAtlas>();
  ASSERT_TRUE(loaded) << request->Error();
  EXPECT_TRUE(Resources::Load<SpriteAtlas>("ui/atlas/ui_main") == loaded);
}

}  // namespace
}  // namespace engine
