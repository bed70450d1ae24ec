/*
 * Exercises one gallery cell built from its layout and the thumbnail it shows. Each test writes a
 * PNG where the data manager's picture files look for it, starts a load and runs frames until the
 * texture has arrived, since decoding happens off the main thread. One test then follows the
 * holder count in the texture cache through recycling, the other the part of the picture that the
 * cell displays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/data_fixture.h"
#include "data/paths/path_define.h"
#include "engine/io/image.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/data_manager/data_manager.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/gallery_cell_fixture.h"

namespace Tessary::UI {
namespace {

class PictureCellTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The thumbnails load through the data manager's picture files, as in the game.
    FD::DataManager::Instance();
  }
  // Writes a plain picture at the path that a Paint_Low, Normal load of the same name resolves to,
  // so it has to run before that load. Four bytes go to a pixel: the default 4 by 4 picture is 64
  // bytes, all 200.
  static void WriteThumbnail(const std::string& name, int width = 4, int height = 4) {
    engine::Image pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.pixels.assign(static_cast<size_t>(width) * height * 4, 200);
    auto png = engine::EncodePng(pixels);
    ASSERT_TRUE(png);
    const std::string path = PathDefine::GetPicTexturePath(name, PicTextureType::Paint_Low, PicAspectType::Normal);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
  }
  // Gives -1 when the cache has no entry for the name, which keeps that case apart from 0, an
  // entry that nobody holds.
  static int Holders(const std::string& name) {
    auto entry =
        FD::DataCacheManager::Instance()->GetTextureCache(name, PicTextureType::Paint_Low, PicAspectType::Normal);
    return entry ? entry->referenceCount() : -1;
  }
  // The cell and its node are let go before the base fixture takes down the data beneath them.
  void TearDown() override {
    cell.Reset();
    cellNode.Reset();
    DataTest::TearDown();
  }
  /// A gallery cell made from its layout, as a list makes its rows.
  void MakeCell() {
    cellNode = MakeGalleryCell();
    ASSERT_TRUE(cellNode);
    cell = cellNode->GetComponent<GalleryNormalPictureItem>();
    ASSERT_TRUE(cell);
  }
  /// File loads decode off the main thread: frames run, with a moment between them, until `done` holds.
  template <typename Done>
  static bool Until(Done done) {
    // Gives up after 2000 rounds, at least two seconds of sleeping, so a load that never finishes
    // fails the test and does not hang it.
    for (int i = 0; i < 2000 && !done(); ++i) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  engine::Ref<engine::Node> cellNode;
  engine::Ref<GalleryNormalPictureItem> cell;
};

TEST_F(PictureCellTest, ARecycledCellGivesItsThumbnailBackToTheCache) {
  WriteThumbnail("fox");
  ASSERT_NO_FATAL_FAILURE(MakeCell());
  engine::Ref<engine::RawImage> thumbnail = cell->pic();
  ASSERT_TRUE(thumbnail);

  bool arrived = false;
  CacheExtension::LoadPicture(thumbnail, "fox", PicTextureType::Paint_Low, PicAspectType::Normal,
                              PicSourceType::Default, Tessary::LoadPriority::High,
                              [&](engine::Ref<engine::Texture>, PictureLoadContextInfo) { arrived = true; });
  ASSERT_TRUE(Until([&] { return arrived; }));
  ASSERT_EQ(Holders("fox"), 1) << "the shown thumbnail is held";

  cell->RecycleItem();
  EXPECT_FALSE(thumbnail->HasTexture());
  EXPECT_EQ(Holders("fox"), 0) << "a cell out of view lets the cache release what it showed";
}

TEST_F(PictureCellTest, APictureOfAnotherShapeThanItsCellShowsItsMiddleUnsqueezed) {
  ASSERT_NO_FATAL_FAILURE(MakeCell());
  engine::Ref<engine::RawImage> thumbnail = cell->pic();
  thumbnail->GetNode().SetSizeDelta({300, 300});
  // A painted wallpaper, twice as high as wide, in a square cell of my works; then a square picture in the same cell.
  const struct {
    const char* name;
    int width, height;
    glm::vec4 shown;
  } cases[] = {
      {"tall", 4, 8, {0, 0.25f, 1, 0.5f}}, {"wide", 8, 4, {0.25f, 0, 0.5f, 1}}, {"square", 6, 6, {0, 0, 1, 1}}};
  for (const auto& c : cases) {
    WriteThumbnail(c.name, c.width, c.height);
    cell->RefreshData(std::string(c.name), PicTypeInUI::baseType);
    cell->LoadPicture(LoadPriority::High);
    // One cell is reused for all cases, so having a thumbnail is not enough: it may still be the
    // previous one. The widths 4, 8 and 6 differ, which tells the new texture from the old.
    ASSERT_TRUE(Until([&] { return cell->HasThumbnail() && thumbnail->GetTexture()->Width() == c.width; })) << c.name;
    EXPECT_EQ(thumbnail->UvRect(), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace Tessary::UI
