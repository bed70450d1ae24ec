/*
 * Shares an egg's picture through the panel's static functions and looks at what reaches the
 * native side. The picture is written to a file in the temporary folder and that file's path is
 * handed over; a replacement SDK manager records it, so no real share opens. The watermark painter
 * is checked on its own, with good, undecodable and empty bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_fixture.h"
#include "data/paths/path_define.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/scene/node.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/activities/easter/panel_easter_egg_down_and_share.h"

namespace Tessary::testing {
namespace {

using UI::Panel_EasterEggDownAndShare;

/// The native side, keeping the paths it was asked to share.
class SharingSdk final : public SDK::SDKManager {
 public:
  std::vector<std::string> shared;
  void DoSharePicture(const std::string& path) override { shared.push_back(path); }
};

class EasterEggShareTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The recorder sits on a node with the SDK object's own name, so that the sharing code finds
    // it, and the node is kept when scenes change.
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    sdk = node->AddComponent<SharingSdk>();
    engine::Scenes::KeepAcrossLoads(*node);
    // The file the panel is expected to write for egg 2. Set-up makes its folder but not the file,
    // so a test can still put a folder in the file's place.
    path = PathDefine::GetTempCacheFilePath("EaterEggActivity_2.png");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    jpeg = *engine::EncodeJpeg(engine::Image::Blank(kSide, kSide, engine::PixelFormat::RGBA32),
                               Panel_EasterEggDownAndShare::kShareJpegQuality);
  }

  static constexpr int kSide = 64;
  engine::Ref<SharingSdk> sdk;
  std::string path;
  std::vector<uint8_t> jpeg;
};

TEST_F(EasterEggShareTest, TheEggIsSharedFromItsFileInTheTemporaryFolder) {
  EXPECT_EQ(Panel_EasterEggDownAndShare::GetEasterEggName(2), "EaterEggActivity_2");
  std::vector<bool> finished;
  Panel_EasterEggDownAndShare::DoSharePicToSocial("EaterEggActivity_2", jpeg, false,
                                                  [&finished](bool ok) { finished.push_back(ok); });
  ASSERT_EQ(sdk->shared, (std::vector{path}));
  EXPECT_EQ(Bytes(Read(path)), jpeg) << "without a watermark the JPEG goes as it is, under its .png name";
  EXPECT_TRUE(finished.empty()) << "the share ends when the native side answers";
}

TEST_F(EasterEggShareTest, AWriteThatFailsSharesNothingAndEndsTheShare) {
  // A folder where the file should go: the write fails, as on a full or broken store.
  std::filesystem::create_directories(path);
  std::vector<bool> finished;
  // The callback answers false before the call returns, since no native answer will come later to
  // end the share.
  Panel_EasterEggDownAndShare::DoSharePicToSocial("EaterEggActivity_2", jpeg, false,
                                                  [&finished](bool ok) { finished.push_back(ok); });
  EXPECT_TRUE(sdk->shared.empty()) << "no missing file and no older picture of the egg is shared";
  EXPECT_EQ(finished, (std::vector{false})) << "the wait mask closes";
}

TEST_F(EasterEggShareTest, TheWatermarkIsDrawnIntoAPngCopyAndBadBytesGoAsTheyAre) {
  const std::vector<uint8_t> marked = Panel_EasterEggDownAndShare::PaintWaterMark(jpeg);
  auto decoded = engine::DecodeImage(marked, "marked");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, kSide);
  // A PNG file starts with one non-text byte followed by the letters PNG, so the letter is looked
  // for at index 1.
  EXPECT_EQ(marked[1], 'P') << "PNG data";
  const std::vector<uint8_t> junk = {1, 2, 3};
  EXPECT_EQ(Panel_EasterEggDownAndShare::PaintWaterMark(junk), junk);
  EXPECT_TRUE(Panel_EasterEggDownAndShare::PaintWaterMark({}).empty());
}

}  // namespace
}  // namespace Tessary::testing
