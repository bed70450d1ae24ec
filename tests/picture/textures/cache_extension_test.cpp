#include <gtest/gtest.h>

#include <fstream>

#include "data/caches/data_cache_manager.h"
#include "data/caches/texture_cache.h"
#include "data/data_fixture.h"
#include "data/paths/path_define.h"
#include "engine/io/image.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::testing {
namespace {

class CacheExtensionTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    image = engine::Node::Create("picture")->AddComponent<engine::RawImage>();
  }
  static void WritePicture(const std::string& name, PicTextureType type) {
    engine::Image pixels;
    pixels.width = 4;
    pixels.height = 4;
    pixels.pixels.assign(4 * 4 * 4, 200);
    auto png = engine::EncodePng(pixels);
    ASSERT_TRUE(png);
    const std::string path = PathDefine::GetPicTexturePath(name, type, PicAspectType::Normal);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
  }
  static int Holders(const std::string& name, PicTextureType type) {
    auto entry = FD::DataCacheManager::Instance()->GetTextureCache(name, type, PicAspectType::Normal);
    return entry ? entry->referenceCount() : -1;
  }
  void Load(const std::string& name, PicTextureType type) {
    CacheExtension::LoadPicture(image, name, type, PicAspectType::Normal, PicSourceType::Default, LoadPriority::High,
                                [this](engine::Ref<engine::Texture> texture) { answers.push_back(bool(texture)); });
  }

  engine::Ref<engine::RawImage> image;
  std::vector<bool> answers;
};

TEST_F(CacheExtensionTest, AnImageHoldsOneReferenceToWhatItShowsAndGivesItBack) {
  WritePicture("fox", PicTextureType::Paint_High);
  WritePicture("owl", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  EXPECT_FALSE(image->HasTexture());  // The answer comes on a later frame.
  Frames();
  EXPECT_TRUE(image->HasTexture());
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 1);
  Load("owl", PicTextureType::Paint_High);
  Frames();
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), 0);
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 1);
  CacheExtension::SetTexture(image, {});
  EXPECT_FALSE(image->HasTexture());
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 0);
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(CacheExtensionTest, AnOvertakenLoadIsDroppedAndOutsideNamesLoadNothing) {
  WritePicture("fox", PicTextureType::Paint_High);
  WritePicture("owl", PicTextureType::Paint_High);
  Load("fox", PicTextureType::Paint_High);
  Load("owl", PicTextureType::Paint_High);
  Frames(2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_High), -1);
  EXPECT_EQ(Holders("owl", PicTextureType::Paint_High), 1);
  Load("../owl", PicTextureType::Paint_High);
  Load("missing", PicTextureType::Paint_High);
  Frames();
  EXPECT_EQ(answers.back(), false);
}

TEST_F(CacheExtensionTest, TheBestLowPictureIsThePaintedOneElseTheLineDrawing) {
  WritePicture("fox", PicTextureType::NoPaint_Low);
  CacheExtension::LoadPictureSmart(image, "fox", LoadPriority::High, {});
  Frames(3);
  EXPECT_TRUE(image->HasTexture());
  EXPECT_EQ(Holders("fox", PicTextureType::NoPaint_Low), 1);
  WritePicture("fox", PicTextureType::Paint_Low);
  CacheExtension::LoadPictureSmart(image, "fox", LoadPriority::High, {});
  Frames(3);
  EXPECT_EQ(Holders("fox", PicTextureType::Paint_Low), 1);
  EXPECT_EQ(Holders("fox", PicTextureType::NoPaint_Low), 0);
}

}  // namespace
}  // namespace Tessary::testing
