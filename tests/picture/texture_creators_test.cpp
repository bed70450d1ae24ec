/*
 * Checks two ways of turning PNG bytes into a texture by way of a temporary file: a shared creator
 * with a queue of requests, and a single task run by its own manager. Both answer through a
 * callback while frames run, and a failure is an answer too, with an empty reference. The fixture
 * removes the persistent data folder after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "data/paths/path_define.h"
#include "engine/render/texture.h"
#include "picture/textures/texture_creat_task.h"
#include "picture/textures/texture_special_creator.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::PictureTest;

// The pixels are blank; only the size tells one image from another.
std::vector<uint8_t> Png(int width, int height) {
  return *engine::EncodePng(engine::Image::Blank(width, height, engine::PixelFormat::RGBA32));
}

class TextureCreatorsTest : public PictureTest {
 protected:
  void TearDown() override {
    // The scene and its routines go first, then the files they may be using.
    PictureTest::TearDown();
    std::filesystem::remove_all(PathDefine::persistentDataPath());
  }
};

TEST_F(TextureCreatorsTest, RequestsAnswerInOrderAndAFailedOneDoesNotHoldUpTheNext) {
  TextureSpecialCreator& creator = *TextureSpecialCreator::Instance();
  creator.CreateTexture(Png(4, 4), nullptr);
  creator.CreateTexture({}, [](engine::Ref<engine::Texture>) {});
  EXPECT_EQ(creator.QueuedCount(), 0u) << "nothing to make or nobody to tell";

  // A file that cannot be written: a folder stands where it would go.
  std::filesystem::create_directories(TextureSpecialCreator::TempFilePath("blocked"));
  // Positions record the order of the answers; nullopt marks a failed request.
  std::vector<std::optional<glm::ivec2>> answers;
  auto record = [&answers](engine::Ref<engine::Texture> texture) {
    answers.push_back(texture ? std::optional<glm::ivec2>({texture->Width(), texture->Height()}) : std::nullopt);
    engine::DestroyImmediate(texture);
  };
  // Every request has a different size, so an answer can be matched to its request. The two
  // failing ones come first, ahead of the two that must still succeed.
  creator.CreateTexture(Png(3, 2), false, false, "blocked", record);
  creator.CreateTexture(Png(5, 7), false, false, "../outside", record);
  creator.CreateTexture(Png(6, 4), true, true, record);
  creator.CreateTexture(Png(2, 8), record);
  ASSERT_TRUE(RunFramesUntil([&] { return answers.size() == 4; }));
  EXPECT_EQ(answers[0], std::nullopt);
  EXPECT_EQ(answers[1], std::nullopt) << "an id that leaves the folder is refused";
  EXPECT_EQ(answers[2], glm::ivec2(6, 4));
  EXPECT_EQ(answers[3], glm::ivec2(2, 8));
  EXPECT_FALSE(std::filesystem::exists(TextureSpecialCreator::TempFilePath(std::nullopt))) << "no file is left";
}

TEST_F(TextureCreatorsTest, ATaskWritesOnTheWorkerAndLoadsTheFileOnTheMainThread) {
  // The base fixture adds only the painting manager, so this one is added here.
  managerNode->AddComponent<TextureCreatTaskManager>();
  auto task = std::make_shared<TextureCreatTask>(Png(9, 5));
  // The outer optional tells whether the callback came, the inner reference whether it brought a
  // texture.
  std::optional<engine::Ref<engine::Texture>> answer;
  task->StartCreate([&answer](engine::Ref<engine::Texture> texture) { answer = texture; });
  ASSERT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(*answer);
  EXPECT_EQ((*answer)->Width(), 9);
  EXPECT_EQ((*answer)->Height(), 5);
  // Unlike the creator's, this file outlives the answer; TearDown removes it.
  EXPECT_TRUE(std::filesystem::exists(task->TempFilePath()));

  auto broken = std::make_shared<TextureCreatTask>(std::vector<uint8_t>{1, 2, 3});
  std::optional<engine::Ref<engine::Texture>> none;
  broken->StartCreate([&none](engine::Ref<engine::Texture> texture) { none = texture; });
  ASSERT_TRUE(RunFramesUntil([&] { return none.has_value(); }));
  EXPECT_FALSE(*none) << "bytes that are no image answer none";
}

}  // namespace
}  // namespace Tessary
