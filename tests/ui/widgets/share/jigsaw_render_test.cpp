#include <gtest/gtest.h>

#include <any>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../feedback/feedback_render_fixture.h"
#include "data/paths/path_define.h"
#include "data/records/base_picture.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "painting/export/pic_saver.h"
#include "painting/export/save_pic_render_controller.h"
#include "painting/export/share_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/widgets/share/render_image_pic_group.h"

namespace Tessary::UI {
namespace {

/// The native side as far as the album and the share sheet go: it keeps what it is handed.
class AlbumSdk final : public SDK::SDKManager {
 public:
  void SaveToPhotoAlbum(std::span<const uint8_t> bytes) override { album.emplace_back(bytes.begin(), bytes.end()); }
  void DoSharePicture(const std::string& path) override { shared.push_back(path); }

  std::vector<std::vector<uint8_t>> album;
  std::vector<std::string> shared;
};

/// The pieces' colours, in group order: they land two to a row, the first at the top-left.
constexpr std::array<engine::Rgba, 4> kPieces{
    {{230, 80, 90, 255}, {70, 160, 90, 255}, {80, 110, 230, 255}, {240, 190, 60, 255}}};

class JigsawRenderTest : public FeedbackRenderTest {
 protected:
  void SetUp() override {
    // In place before the data layer asks for the native side.
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    sdk = node->AddComponent<AlbumSdk>();
    engine::Scenes::KeepAcrossLoads(*node);
    FeedbackRenderTest::SetUp();
  }

  static std::shared_ptr<RenderImage_PicGroupData> Group(size_t count) {
    auto data = std::make_shared<RenderImage_PicGroupData>();
    for (size_t i = 0; i < count; ++i) {
      auto pic = std::make_shared<NormalPicture>();
      pic->picName = "jigsaw_render_" + std::to_string(i);
      data->AddPic(pic);
    }
    return data;
  }

  /// Answers every cell's load of the layout being rendered with its piece's colour, as the texture cache would.
  static void AnswerLoads() {
    auto group = engine::Scenes::FindComponent<RenderImage_PicGroupObject>();
    ASSERT_TRUE(group) << "the layout is on the render canvas";
    const auto& items = group->PicItems();
    for (size_t i = 0; i < items.size(); ++i) {
      engine::Image piece = engine::Image::Blank(64, 64, engine::PixelFormat::RGBA32);
      for (size_t p = 0; p < piece.pixels.size(); p += 4) {
        const engine::Rgba& c = kPieces[i % kPieces.size()];
        piece.pixels[p] = c[0], piece.pixels[p + 1] = c[1], piece.pixels[p + 2] = c[2], piece.pixels[p + 3] = c[3];
      }
      items[i]->OnPictureLoaded(items[i]->PicData()->GetPicNameID(), engine::Texture::FromImage(std::move(piece)));
    }
  }

  /// Steps frames until `done`, at most a second of them.
  static void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 60 && !done(); ++i) Step();
  }

  /// The middle of cell `i` of a group of `count`, two to a row from the top; image rows count from the bottom.
  static glm::ivec2 CellMiddle(const engine::Image& image, size_t i, size_t count) {
    const int rows = static_cast<int>((count + 1) / 2);
    const int x = (static_cast<int>(i % 2) * 2 + 1) * image.width / 4;
    const int fromTop = (static_cast<int>(i / 2) * 2 + 1) * image.height / (2 * rows);
    return {x, image.height - 1 - fromTop};
  }

  /// Each piece's colour fills the middle of its cell.
  static void ExpectPiecesInTheirPlaces(const engine::Image& image, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const glm::ivec2 at = CellMiddle(image, i, count);
      SCOPED_TRACE(i);
      EXPECT_TRUE(engine::Near(engine::PixelAt(image, at.x, at.y), kPieces[i], 12))
          << engine::Show(engine::PixelAt(image, at.x, at.y));
    }
  }

  /// Saves a group of four through the album route and answers the saved image.
  std::optional<engine::Image> SaveGroup(bool useWaterMark) {
    const size_t before = sdk->album.size();
    bool rendered = false;
    PicSaver::Instance()->RenderAndSaveJigsawPictureToPhotoAlbum(std::any(Group(4)), useWaterMark,
                                                                 [&rendered] { rendered = true; });
    AnswerLoads();
    StepUntil([&rendered] { return rendered; });
    EXPECT_TRUE(rendered) << "the render ends and says so";
    if (sdk->album.size() != before + 1) return std::nullopt;
    auto image = engine::DecodeImage(sdk->album.back(), "album");
    if (!image) return std::nullopt;
    return std::move(*image);
  }

  engine::Ref<AlbumSdk> sdk;
};

TEST(JigsawRenderSize, SquareAndTwiceAsWideLayoutsGet2048AndOthers1600) {
  const struct {
    glm::vec2 size;
    glm::ivec2 high, low;
  } cases[] = {
      {{1000, 1000}, {2048, 2048}, {1024, 1024}},
      {{1000, 500}, {2048, 1024}, {1024, 512}},
      {{1000, 1500}, {1600, 2400}, {800, 1200}},
      {{2080, 3136}, {1600, 2412}, {800, 1206}},  // Five pieces: three rows of two.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.y);
    EXPECT_EQ(SavePicRenderController::CalcRenderSize(c.size, true), c.high);
    EXPECT_EQ(SavePicRenderController::CalcRenderSize(c.size, false), c.low);
  }
}

TEST_F(JigsawRenderTest, SavingAGroupPutsOneImageOfAllItsPiecesInTheAlbum) {
  const std::optional<engine::Image> plain = SaveGroup(false);
  ASSERT_TRUE(plain) << "one image reaches the album";
  EXPECT_EQ(plain->width, 2048);
  EXPECT_EQ(plain->height, 2048);
  ExpectPiecesInTheirPlaces(*plain, 4);
  const engine::Rgba gutter = engine::PixelAt(*plain, 1024, 1024);
  EXPECT_GT(gutter[0], 240) << "paper between the pieces: " << engine::Show(gutter);
  engine::SaveShot(*plain, "jigsaw_saved_group");
  EXPECT_FALSE(SavePicRenderController::Instance()->IsRenderingPic());
  EXPECT_FALSE(engine::Scenes::FindComponent<RenderImage_PicGroupObject>()) << "the layout lives for one render";

  const std::optional<engine::Image> marked = SaveGroup(true);
  ASSERT_TRUE(marked);
  ExpectPiecesInTheirPlaces(*marked, 4);
  size_t changed = 0;
  for (size_t p = 0; p < plain->pixels.size(); ++p) changed += plain->pixels[p] != marked->pixels[p];
  EXPECT_GT(changed, 1000u) << "the watermark is stamped on the group's image";
}

TEST_F(JigsawRenderTest, SharingAGroupHandsOneLowResolutionImageToTheSheet) {
  std::optional<bool> answer;
  ShareManager::Instance()->RenderAndShareJigsawPicToSocial(std::any(Group(3)), false,
                                                            [&answer](bool ok) { answer = ok; });
  AnswerLoads();
  StepUntil([this] { return !sdk->shared.empty(); });
  ASSERT_EQ(sdk->shared.size(), 1u);
  EXPECT_EQ(std::filesystem::path(sdk->shared[0]).filename(), "jigsaw_pic_share.png");
  auto bytes = engine::ReadFile(sdk->shared[0]);
  ASSERT_TRUE(bytes);
  auto image = engine::DecodeImage(*bytes, "shared");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1024) << "a group of three is two cells and a gutter square, filtered down";
  EXPECT_EQ(image->height, 1024);
  ExpectPiecesInTheirPlaces(*image, 3);
  const glm::ivec2 fourth = CellMiddle(*image, 3, 4);
  const engine::Rgba empty = engine::PixelAt(*image, fourth.x, fourth.y);
  EXPECT_GT(empty[0], 240) << "the fourth cell is paper: " << engine::Show(empty);
  sdk->mSharePictureCallback(SDK::ShareResult::Success);
  EXPECT_EQ(answer, true);
}

TEST_F(JigsawRenderTest, ARenderAskedForWhileOneRunsGetsNothingAtOnce) {
  engine::Ref<SavePicRenderController> renderer = SavePicRenderController::Instance();
  std::vector<std::optional<engine::Image>> results;
  const auto keep = [&results](std::optional<engine::Image> image) { results.push_back(std::move(image)); };
  renderer->RenderPic_Jigsaw(std::any(Group(2)), true, keep);
  renderer->RenderPic_Comic(std::any(Group(2)), true, keep);
  ASSERT_EQ(results.size(), 1u) << "the second is answered at once";
  EXPECT_FALSE(results[0]);
  AnswerLoads();
  StepUntil([&results] { return results.size() == 2; });
  ASSERT_EQ(results.size(), 2u);
  ASSERT_TRUE(results[1]);
  engine::SaveShot(*results[1], "jigsaw_two_pieces");
  // Two cells and a gutter are not quite twice as wide as high.
  EXPECT_EQ(results[1]->width, 1600);
  EXPECT_EQ(results[1]->height, 787);
  ExpectPiecesInTheirPlaces(*results[1], 2);

  // A layout that is not there ends the render with nothing, and the next one may start.
  std::optional<engine::Image> missing = engine::Image{};
  bool answered = false;
  renderer->StartRoutine(renderer->DoRenderPic("ui/prefabs/render_image/no_such_layout", std::any(Group(1)), true,
                                               [&](std::optional<engine::Image> image) {
                                                 answered = true;
                                                 missing = std::move(image);
                                               }));
  EXPECT_TRUE(answered);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(renderer->IsRenderingPic());
}

}  // namespace
}  // namespace Tessary::UI
