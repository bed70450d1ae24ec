/*
 * Follows sprites from loose images to released assets: PackAtlas lays images out on one page,
 * AtlasIndexText writes the index that ParseAtlasIndex reads back, and Resources or a Bundle loads
 * index and page as a SpriteAtlas. The packer and index tests run in memory. The fixture tests
 * write a packed sample to a temporary directory and keep the packed result as the expected
 * values. The lifetime checks call FlushDestroyed after a release and before they look at a
 * handle, because they test what the handles read once destruction has gone through.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/anim/skeleton_data.h"
#include "engine/io/atlas_packer.h"
#include "engine/io/bundle.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/io/sprite_atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each pixel tells where it came from: red names the sprite, green and blue hold its own x and y.
// The last pixel of a 40 by 30 image with red 10 reads 10, 39, 29, 255, so one look at a page
// shows which part of which sprite landed there. Coordinates wrap above 255, so larger images
// would repeat values.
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

// The names are out of alphabetical order, so finding "bar" first after packing shows that the
// packer sorts. The red values must match those that the packer test looks up by name.
std::vector<std::pair<std::string, Image>> Sample() {
  return {{"star", Filled(40, 30, 10)},
          {"heart", Filled(20, 50, 20)},
          {"dot", Filled(10, 10, 30)},
          {"bar", Filled(100, 8, 40)}};
}

// Works for four-byte pixels, with x and y inside the image. Tests step outside a sprite with it,
// but stay within the padding on the page.
const uint8_t* PixelAt(const Image& image, int x, int y) { return image.Row(y) + 4 * x; }

TEST(AtlasPackerTest, PagesHoldEverySpriteApartWithTheirEdgesRepeated) {
  Result<PackedAtlas> atlas = PackAtlas(Sample());
  ASSERT_TRUE(atlas) << atlas.message();
  const Image& page = atlas->page;
  // A power of two has a single bit set, so it shares no bit with the number below it: 64 & 63 is
  // 0, while 96 & 95 is 64.
  EXPECT_EQ(page.width & (page.width - 1), 0);
  EXPECT_EQ(page.height & (page.height - 1), 0);
  ASSERT_EQ(atlas->sprites.size(), 4u);
  EXPECT_EQ(atlas->sprites[0].name, "bar") << "sprites are listed by name";
  for (const AtlasSprite& a : atlas->sprites) {
    const uint8_t red = a.name == "star" ? 10 : a.name == "heart" ? 20 : a.name == "dot" ? 30 : 40;
    EXPECT_EQ(PixelAt(page, a.x, a.y)[0], red) << a.name;
    // The far corner holds the sprite's width and height less one, 99 and 7 for "bar", which shows
    // that the sprite was copied whole, neither turned nor scaled.
    EXPECT_EQ(PixelAt(page, a.x + a.width - 1, a.y + a.height - 1)[1], a.width - 1) << a.name;
    EXPECT_EQ(PixelAt(page, a.x + a.width - 1, a.y + a.height - 1)[2], a.height - 1) << a.name;
    // The padding repeats the edge: two pixels out, the corner's colour again.
    EXPECT_EQ(std::memcmp(PixelAt(page, a.x - 2, a.y - 2), PixelAt(page, a.x, a.y), 4), 0) << a.name;
    // The last column is x + width - 1, so x + width + 1 is two pixels beyond it. Row 3 exists in
    // every sample, the lowest being 8 pixels high.
    EXPECT_EQ(std::memcmp(PixelAt(page, a.x + a.width + 1, a.y + 3), PixelAt(page, a.x + a.width - 1, a.y + 3), 4), 0)
        << a.name;
    for (const AtlasSprite& b : atlas->sprites) {
      // Both loops walk the same vector by reference, so equal addresses mean the same entry.
      if (&a == &b) continue;
      // Two pixels of padding on each side make a gap of four, and a gap on one axis is enough. A
      // sprite at x 2 with width 40 needs a neighbour on its right to start at 46 or later, unless
      // they are apart vertically.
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
  // Equal bytes show that the whole layout, padding included, is independent of the input order,
  // and not just the list of names.
  EXPECT_EQ(again->page.pixels, page.pixels);
}

// Texture filtering blends neighbouring pixels even where their alpha is zero, so transparent
// black beside a red pixel would darken its edge.
TEST(AtlasPackerTest, TransparentPixelsBesideADrawingTakeItsColourSoEdgesShowNoFringe) {
  Image dot = Image::Blank(6, 6, PixelFormat::RGBA32);  // Transparent black, with one red pixel in the middle.
  const uint8_t red[4] = {255, 0, 0, 255};
  std::memcpy(dot.Row(3) + 4 * 3, red, 4);
  Result<PackedAtlas> atlas = PackAtlas({{"dot", dot}});
  ASSERT_TRUE(atlas) << atlas.message();
  const AtlasSprite& sprite = atlas->sprites.front();
  // The red pixel sits at (3, 3) of the sprite, so this is its left neighbour and the next one
  // lies a step further out. Both must turn red while their alpha stays 0.
  const uint8_t* beside = PixelAt(atlas->page, sprite.x + 2, sprite.y + 3);
  const uint8_t* two_away = PixelAt(atlas->page, sprite.x + 1, sprite.y + 3);
  EXPECT_EQ(std::vector<int>(beside, beside + 4), std::vector<int>({255, 0, 0, 0})) << "red, and still transparent";
  EXPECT_EQ(two_away[0], 255);
  EXPECT_EQ(two_away[3], 0);
}

TEST(AtlasPackerTest, ANameCanCarryABorderForSlicingThatTheIndexKeeps) {
  // A single number sets all four sides, and four numbers are read as left, bottom, right, top.
  // Both borders fit their sprites: 8 + 8 within 32, and 2 + 3 within 10.
  Result<PackedAtlas> atlas = PackAtlas({{"card.slice-8", Filled(32, 32, 1)}, {"tab.slice-2-1-3-0", Filled(10, 6, 2)}});
  ASSERT_TRUE(atlas) << atlas.message();
  ASSERT_EQ(atlas->sprites.size(), 2u);
  const AtlasSprite& card = atlas->sprites[0];
  const AtlasSprite& tab = atlas->sprites[1];
  // The suffix is cut off the name, so sprites are found as "card" and "tab".
  EXPECT_EQ(card.name, "card");
  EXPECT_EQ(std::vector<int>({card.border_left, card.border_bottom, card.border_right, card.border_top}),
            std::vector<int>({8, 8, 8, 8}));
  EXPECT_EQ(tab.name, "tab");
  EXPECT_EQ(std::vector<int>({tab.border_left, tab.border_bottom, tab.border_right, tab.border_top}),
            std::vector<int>({2, 1, 3, 0}));
  // The round trip through text compares whole entries, so a border lost in writing or in parsing
  // would show up here.
  Result<AtlasIndex> index = ParseAtlasIndex(AtlasIndexText(*atlas, "a.png"), "a.atlas");
  ASSERT_TRUE(index) << index.message();
  EXPECT_EQ(index->sprites, atlas->sprites) << "borders go through the index";
}

TEST(AtlasPackerTest, WhatCannotBePackedIsAnError) {
  auto twice = Sample();
  // The second "dot" differs in size and pixels, so the name alone makes the clash.
  twice.emplace_back("dot", Filled(3, 3, 1));
  EXPECT_EQ(PackAtlas(std::move(twice)).message(), "atlas: two sprites are named 'dot'");
  // The second argument caps the page size. A width of 70 exceeds 64 even before padding.
  EXPECT_EQ(PackAtlas({{"big", Filled(70, 10, 1)}}, 64).message(),
            "atlas: the sprites do not fit on a page of 64 pixels");
  EXPECT_EQ(PackAtlas({{"grey", Image::Blank(4, 4, PixelFormat::Alpha8)}}).message(),
            "atlas: 'grey' is not an RGBA image");
  // In turn: no number, a letter, two numbers, five numbers, and a valid border with no name in
  // front of it.
  for (const char* name : {"card.slice-", "card.slice-a", "card.slice-1-2", "card.slice-1-2-3-4-5", ".slice-4"}) {
    EXPECT_EQ(PackAtlas({{name, Filled(8, 8, 1)}}).message(),
              "atlas: '" + std::string(name) + "' has a border that is not \".slice-N\" or \".slice-L-B-R-T\"");
  }
  // The suffix is well formed, but 5 on the left and 5 on the right need 10 pixels of a sprite 8
  // wide.
  EXPECT_EQ(PackAtlas({{"card.slice-5", Filled(8, 8, 1)}}).message(),
            "atlas: the border of 'card' is wider than the sprite");
}

TEST(AtlasIndexTest, BadIndexesAreErrorsThatNameThem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each text breaks one rule. An x of 60 plus a width of 8 ends at 68 on a page of 64. An x of
  // 2147483647 is the largest 32-bit int, where adding the width would overflow, and it is refused
  // as a bad field instead of as a sprite off the page. Borders of 4 and 5 add up to 9 on a sprite
  // 8 wide.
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
      {R"({"page": "a.png", "width": 64, "height": 64, "sprites": [{"name": "x", "x": 0, "y": 0, "w": 8, "h": 8,
           "border": [1, 2, 3]}]})",
       "atlas 'a.atlas': the border of sprite 'x' is not four whole numbers"},
      {R"({"page": "a.png", "width": 64, "height": 64, "sprites": [{"name": "x", "x": 0, "y": 0, "w": 8, "h": 8,
           "border": [4, 0, 5, 0]}]})",
       "atlas 'a.atlas': the border of sprite 'x' is wider than the sprite"},
  };
  for (const Case& test : cases) {
    Result<AtlasIndex> index = ParseAtlasIndex(test.text, "a.atlas");
    ASSERT_FALSE(index) << test.text;
    EXPECT_EQ(index.message(), test.message);
  }
}

std::vector<uint8_t> Png(const Image& image) {
  Result<std::vector<uint8_t>> png = EncodePng(image);
  // ASSERT_TRUE returns without a value and would not compile here, so a failed encode is recorded
  // and an empty vector is returned.
  EXPECT_TRUE(png) << png.message();
  return png ? *png : std::vector<uint8_t>{};
}

class SpriteAtlasTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("veyrin-atlas-" + std::to_string(getpid()));
    fs::create_directories(root_ / "ui/atlas");
    Result<PackedAtlas> atlas = PackAtlas(Sample());
    ASSERT_TRUE(atlas);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // anything loads the file.
    std::ofstream(root_ / "ui/atlas/ui_main.atlas") << AtlasIndexText(*atlas, "ui_main.png");
    const std::vector<uint8_t> page = Png(atlas->page);
    std::ofstream(root_ / "ui/atlas/ui_main.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));
    // Moved last, because the index text and the page above are still made from it.
    packed_ = std::move(*atlas);
    Resources::SetRoot(root_);
    Resources::Install();
  }
  void TearDown() override {
    // These calls are static and not tied to the fixture object, so whatever a test leaves loaded,
    // in a scene or kept has to be cleared here before the next test starts.
    Resources::UnloadAll();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    fs::remove_all(root_);
  }
  fs::path root_;
  // What was packed, held for comparison with what is loaded. The bundle test also builds its
  // contents from it.
  PackedAtlas packed_;
};

TEST_F(SpriteAtlasTest, AtlasesLoadByPathAtOnceOrAcrossFramesWithASpriteForEachEntry) {
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("ui/atlas/ui_main");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->PagePath(), "ui/atlas/ui_main");
  EXPECT_EQ(atlas->PageWidth(), packed_.page.width);
  EXPECT_EQ(atlas->Sprites(), packed_.sprites);
  ASSERT_TRUE(atlas->Find("star"));
  EXPECT_EQ(atlas->Find("star")->width, 40);
  EXPECT_FALSE(atlas->Find("moon"));
  EXPECT_FALSE(atlas->GetSprite("moon"));

  ASSERT_TRUE(atlas->PageTexture());
  EXPECT_EQ(atlas->PageTexture()->Width(), packed_.page.width);
  Result<Image> page = atlas->PageTexture()->ReadPixels();
  ASSERT_TRUE(page) << page.message();
  // PNG is lossless, so the pixels read back from the texture must match the packed page byte for
  // byte.
  EXPECT_EQ(page->pixels, packed_.page.pixels);
  ASSERT_EQ(atlas->GetSprites().size(), packed_.sprites.size());
  for (const AtlasSprite& entry : packed_.sprites) {
    Ref<Sprite> sprite = atlas->GetSprite(entry.name);
    ASSERT_TRUE(sprite) << entry.name;
    EXPECT_EQ(sprite->Name(), entry.name);
    EXPECT_TRUE(sprite->GetTexture() == atlas->PageTexture());
    EXPECT_EQ(sprite->Rect(), (IntRect{entry.x, entry.y, entry.width, entry.height})) << entry.name;
  }
  // The atlas's path followed by a sprite's name gives the very object that GetSprite returns, not
  // a second sprite cut from the same place.
  EXPECT_TRUE(Resources::Load<Sprite>("ui/atlas/ui_main/star") == atlas->GetSprite("star"))
      << "a path names an atlas's sprite";
  EXPECT_FALSE(Resources::Load<Sprite>("ui/atlas/ui_main/moon"));

  Resources::Unload("ui/atlas/ui_main");
  FlushDestroyed();
  EXPECT_FALSE(atlas) << "a released atlas reads as gone";
  std::shared_ptr<LoadRequest> request = Resources::LoadAsync<SpriteAtlas>("ui/atlas/ui_main");
  // Polls for about five seconds at most and leaves early once the load is done. The loop does not
  // call Frame::Run, so completion must not depend on it.
  for (int i = 0; i < 5000 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(request->IsDone());
  Ref<SpriteAtlas> loaded = request->AssetAs<SpriteAtlas>();
  ASSERT_TRUE(loaded) << request->Error();
  // A direct load after the request finds the same object, so both ways of loading share what is
  // already loaded.
  EXPECT_TRUE(Resources::Load<SpriteAtlas>("ui/atlas/ui_main") == loaded);
  EXPECT_EQ(loaded->PageTexture()->Height(), packed_.page.height) << "the page was read across frames too";
}

// The rule: releasing an atlas leaves what is shown in place, and what nothing shows goes with it.
TEST_F(SpriteAtlasTest, AReleasedAtlasKeepsItsPageWhileAnythingShowsOneOfItsSprites) {
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("ui/atlas/ui_main");
  ASSERT_TRUE(atlas);
  Result<Ref<Layout>> layout = Layout::Parse(R"(<Image name="badge" sprite="ui/atlas/ui_main/star"/>)", "badge.xml");
  ASSERT_TRUE(layout) << layout.message();
  Result<Ref<Node>> badge = (*layout)->Instantiate();
  ASSERT_TRUE(badge) << badge.message();
  (*badge)->SetActive(false);  // A cached screen, hidden.
  Ref<UIImage> image = (*badge)->GetComponent<UIImage>();
  const Ref<Sprite> star = image->GetSprite();
  const Ref<Sprite> dot = atlas->GetSprite("dot");  // A handle only: it keeps nothing.
  const Ref<Texture> page = atlas->PageTexture();
  ASSERT_TRUE(star == atlas->GetSprite("star"));

  // From here the atlas itself is gone, and the badge's image is what keeps the star and the page
  // alive, although its node is inactive.
  Resources::Unload("ui/atlas/ui_main");
  FlushDestroyed();
  EXPECT_FALSE(atlas);
  EXPECT_TRUE(star && page) << "the badge still shows its sprite";
  EXPECT_TRUE(image->MainTexture() == page);
  Ref<SpriteAtlas> fresh = Resources::Load<SpriteAtlas>("ui/atlas/ui_main");
  ASSERT_TRUE(fresh);
  // The old star is still alive at this point, so two sprites cut from the same entry exist side
  // by side.
  EXPECT_FALSE(fresh->GetSprite("star") == star) << "a load after the release makes a new atlas";

  // The clone is made before the original is destroyed, so at least one image shows the sprite
  // throughout. In the other order the star would have been released in between.
  Ref<Node> copy = (*badge)->Clone();
  DestroyImmediate(*badge);
  FlushDestroyed();
  EXPECT_TRUE(star) << "the clone took a share of the page with its sprite";
  DestroyImmediate(copy);
  FlushDestroyed();
  EXPECT_FALSE(star) << "once nothing shows them, the sprites go";
  EXPECT_FALSE(dot);
  EXPECT_FALSE(page);
  EXPECT_TRUE(fresh->GetSprite("star")) << "the new atlas is its own";
}

TEST_F(SpriteAtlasTest, AnAtlasWithoutItsPageIsAnErrorThatNamesIt) {
  // SetUp wrote both files. With just the page removed, the index still parses and the failure
  // comes from the page.
  fs::remove(root_ / "ui/atlas/ui_main.png");
  Result<Ref<Object>> atlas = Resources::TryLoad("ui/atlas/ui_main", typeid(SpriteAtlas));
  ASSERT_FALSE(atlas);
  // Compares the beginning alone, as the text after the page's name is the reason given by the
  // failed read.
  EXPECT_TRUE(atlas.message().starts_with("atlas 'ui/atlas/ui_main.atlas': page 'ui_main.png': ")) << atlas.message();
}

TEST_F(SpriteAtlasTest, ASkeletonCutFromAnAtlasTakesItsRegionsAndKeepsItsPage) {
  // A tail shared by three files: each one below writes the opening brace and its "atlas" member,
  // and this text closes the object. The empty "star" attachment leaves its size to the region.
  const char* kBones = R"("bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "star"}],
    "skins": [{"name": "default", "attachments": {"a": {"star": {}}}}]})";
  // With neither size nor regions, the image path is taken as an atlas. The next two files list
  // their own regions, so theirs is taken as a plain picture.
  std::ofstream(root_ / "ui/hero.json") << R"({"atlas": {"image": "ui/atlas/ui_main"},)" << kBones;
  std::ofstream(root_ / "ui/plain.json")
      << R"({"atlas": {"image": "ui/atlas/ui_main", "size": [64, 64], "regions": {"star": [0, 0, 32, 32]}},)" << kBones;
  std::ofstream(root_ / "ui/lost.json")
      << R"({"atlas": {"image": "ui/nowhere", "size": [64, 64], "regions": {"star": [0, 0, 32, 32]}},)" << kBones;

  Ref<SkeletonData> hero = Resources::Load<SkeletonData>("ui/hero");
  ASSERT_TRUE(hero);
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("ui/atlas/ui_main");
  const AtlasSprite& star = *atlas->Find("star");
  // Floats make the divisions below fractional. On a page 128 wide, a star at x 2 with width 40
  // would run from 2/128 to 42/128.
  const glm::vec2 page(atlas->PageWidth(), atlas->PageHeight());
  // Slot "a" is the single slot, so its index is 0.
  const RegionAttachment* attachment = hero->FindSkin("default")->Find(0, "star");
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->uv, glm::vec4(star.x / page.x, star.y / page.y, (star.x + star.width) / page.x,
                                      (star.y + star.height) / page.y));
  EXPECT_EQ(attachment->width, star.width) << "the region's size by default";
  EXPECT_TRUE(hero->AtlasTexture() == atlas->PageTexture());
  Resources::Unload("ui/atlas/ui_main");
  FlushDestroyed();
  EXPECT_TRUE(hero->AtlasTexture()) << "the skeleton keeps the page of a released atlas";

  Ref<SkeletonData> plain = Resources::Load<SkeletonData>("ui/plain");
  ASSERT_TRUE(plain);
  // One path serves both kinds of asset: the type asked for decides between the index and the
  // picture beside it.
  EXPECT_TRUE(plain->AtlasTexture() == Resources::Load<Texture>("ui/atlas/ui_main"))
      << "with regions of its own, the picture is a plain texture";
  Result<Ref<Object>> lost = Resources::TryLoad("ui/lost", typeid(SkeletonData));
  ASSERT_FALSE(lost);
  EXPECT_EQ(lost.message(), "skeleton 'ui/lost.json': no atlas picture 'ui/nowhere'");

  // This handle keeps nothing alive. The plain skeleton is still loaded, but it uses a texture of
  // its own, so unloading the hero is enough to let this page go.
  const Ref<Texture> kept = hero->AtlasTexture();
  Resources::Unload("ui/hero");
  FlushDestroyed();
  EXPECT_FALSE(kept) << "the page goes with the last skeleton that kept it";
}

TEST_F(SpriteAtlasTest, ABundledAtlasReadsItsPageFromTheBundle) {
  BundleWriter writer("atlases");
  // The index names its page without a folder, and both entries lie under "art/", so the page is
  // looked up beside the index.
  ASSERT_TRUE(writer.Add("art/ui_main.atlas", AtlasIndexText(packed_, "ui_main.png")));
  ASSERT_TRUE(writer.Add("art/ui_main.png", Png(packed_.page)));
  Result<std::vector<uint8_t>> bytes = writer.Finish();
  ASSERT_TRUE(bytes);
  fs::remove_all(root_ / "ui");  // Nothing to find in the store.
  Result<Ref<Bundle>> bundle = Bundle::LoadFromMemory(*bytes, "atlases.bundle");
  ASSERT_TRUE(bundle) << bundle.message();
  Ref<SpriteAtlas> atlas = (*bundle)->LoadAsset<SpriteAtlas>("art/ui_main");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->PageTexture()->Width(), packed_.page.width);

  (*bundle)->Unload(true);
  FlushDestroyed();
  // The same bytes are opened again after the first bundle was unloaded with its assets, so the
  // second load starts afresh. It asks for the atlas with its extension, where the first left it
  // out.
  Result<Ref<Bundle>> again = Bundle::LoadFromMemory(*bytes, "atlases.bundle");
  ASSERT_TRUE(again);
  std::shared_ptr<LoadRequest> request = (*again)->LoadAssetAsync<SpriteAtlas>("art/ui_main.atlas");
  for (int i = 0; i < 5000 && !request->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Ref<SpriteAtlas> loaded = request->AssetAs<SpriteAtlas>();
  ASSERT_TRUE(loaded) << request->Error();
  EXPECT_TRUE(loaded->GetSprite("heart"));
}

}  // namespace
}  // namespace engine
