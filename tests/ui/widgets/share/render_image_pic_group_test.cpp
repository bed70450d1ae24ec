/*
 * Feeds picture groups of several sizes, and broken data, to a group built from its prefab, then
 * checks the cells, the size and the load state that come out. SetData is the way in: it replaces
 * the cells of the previous call and sizes the group, after which a cell with a stored picture
 * waits for OnPictureLoaded. The tests call that method by hand and so decide the order and
 * outcome of the loads. IsPictureLoadFinish sums up the cells, and counts a failed load or an
 * empty group as finished.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../feedback/feedback_fixture.h"
#include "data/paths/path_define.h"
#include "data/records/base_picture.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "support/log_lines.h"
#include "ui/widgets/share/render_image_pic_group.h"

namespace Tessary::UI {
namespace {

using Tessary::testing::LogLines;

class PicGroupTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    auto node = engine::Resources::Instantiate("ui/prefabs/render_image/render_image_pic_group_object");
    ASSERT_TRUE(node) << node.error().message;
    group = (*node)->GetComponent<RenderImage_PicGroupObject>();
    ASSERT_TRUE(group);
  }

  // Names run from jig_0 upwards, so a cell's index tells which picture it must hold. No file
  // stands behind a name unless WritePainted has stored one under it.
  static std::shared_ptr<RenderImage_PicGroupData> Pics(int count) {
    auto data = std::make_shared<RenderImage_PicGroupData>();
    for (int i = 0; i < count; ++i) {
      auto pic = std::make_shared<NormalPicture>();
      pic->picName = "jig_" + std::to_string(i);
      data->AddPic(pic);
    }
    return data;
  }
  engine::Node& Grid() { return *group->GetNode().FindDescendant("grid"); }
  static engine::Ref<engine::Texture> Pixels() { return engine::Texture::Create(4, 4); }
  /// A stored painted picture: its real load then waits on the file loader, and the test answers in its place.
  static void WritePainted(const std::string& name) {
    auto png = engine::EncodePng(engine::Image::Blank(4, 4, engine::PixelFormat::RGBA32));
    ASSERT_TRUE(png);
    // Both types are stored, so the load finds a file whichever of the two the group asks for.
    for (PicTextureType type : {PicTextureType::Paint_Low, PicTextureType::Paint_High}) {
      const std::string path = PathDefine::GetPicTexturePath(name, type, PicAspectType::Normal);
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      // The stream is a temporary and closes at the end of the statement, so the bytes are written
      // out before a test starts a load.
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
    }
  }

  engine::Ref<RenderImage_PicGroupObject> group;
};

TEST_F(PicGroupTest, TheGroupSizesItselfTwoCellsToARow) {
  // Cells of 1024 with 32 between them.
  struct Case {
    int pictures;
    glm::vec2 size;
  };
  // Two cells make 2 * 1024 + 32 = 2080 across. Five pictures need three rows, so the height is 3
  // * 1024 + 2 * 32 = 3136. An empty group keeps the size of one cell.
  for (const Case& c : {Case{0, {1024, 1024}}, Case{1, {1024, 1024}}, Case{2, {2080, 1024}}, Case{3, {2080, 2080}},
                        Case{5, {2080, 3136}}}) {
    SCOPED_TRACE(c.pictures);
    group->SetData(std::any(Pics(c.pictures)), false);
    EXPECT_EQ(Grid().ChildCount(), static_cast<size_t>(c.pictures)) << "the last group's cells are gone";
    EXPECT_EQ(group->PicItems().size(), static_cast<size_t>(c.pictures));
    EXPECT_EQ(group->GetSize(), c.size);
  }
}

TEST_F(PicGroupTest, EachCellHoldsItsPictureInOrderAndBadDataEmptiesTheGroup) {
  group->SetData(std::any(Pics(3)), true);
  ASSERT_EQ(group->PicItems().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(group->PicItems()[i]->PicData()->GetPicNameID(), "jig_" + std::to_string(i));
  LogLines log;
  group->SetData(std::any(std::string("not a group")), false);
  EXPECT_TRUE(group->PicItems().empty());
  EXPECT_EQ(Grid().ChildCount(), 0u);
  EXPECT_TRUE(log.Has("RenderImage_ComicObject.SetData(object data) 中 data 有错误"));
  EXPECT_TRUE(group->IsPictureLoadFinish()) << "nothing to wait for";
}

TEST_F(PicGroupTest, AFailedLoadStillCountsAsFinished) {
  for (const char* name : {"jig_0", "jig_1"}) WritePainted(name);
  group->SetData(std::any(Pics(2)), false);
  auto& items = group->PicItems();
  EXPECT_FALSE(group->IsPictureLoadFinish());
  items[0]->OnPictureLoaded("jig_0", Pixels());
  items[1]->OnPictureLoaded("jig_0", Pixels());  // An earlier picture's load, ignored.
  EXPECT_FALSE(items[1]->IsLoadFinish());
  EXPECT_FALSE(group->IsPictureLoadFinish());
  // An empty texture is how a failed load reports. The name is this cell's own, unlike the jig_0
  // answer before it, so it settles the cell.
  items[1]->OnPictureLoaded("jig_1", {});
  EXPECT_TRUE(group->IsPictureLoadFinish()) << "a failed load does not hold the render up";
  EXPECT_TRUE(items[0]->GetNode().GetComponent<engine::RawImage>()->HasTexture());
  EXPECT_FALSE(items[1]->GetNode().GetComponent<engine::RawImage>()->HasTexture()) << "its cell stays empty";
}

TEST_F(PicGroupTest, ACellWithoutAPictureHidesAndIsNeverWaitedFor) {
  group->SetData(std::any(Pics(1)), false);
  engine::Ref<RenderImage_PicItem> item = group->PicItems()[0];
  // The cell needs a texture first, or finding none at the end would prove nothing.
  item->OnPictureLoaded("jig_0", Pixels());
  LogLines log;
  item->SetData(nullptr, PicTextureType::Paint_High);
  EXPECT_FALSE(item->GetNode().ActiveSelf());
  EXPECT_TRUE(item->IsLoadFinish());
  EXPECT_FALSE(item->GetNode().GetComponent<engine::RawImage>()->HasTexture()) << "the last picture is cleared";
  EXPECT_TRUE(log.Has("RenderImage_ComicPicItem.SetData(IPicData picData) 中 picData 为 null"));
}

}  // namespace
}  // namespace Tessary::UI
