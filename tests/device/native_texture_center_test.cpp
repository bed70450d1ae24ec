/*
 * Checks how raw answers of the native picture library become colour arrays or failure reports. A
 * fake entry point returns whatever the globals below hold, and the texture centre turns that into
 * image data or sends a launch event through the fixture's SDK. The last test follows the server's
 * switch from the group configuration event into the flag and the preferences.
 */
#include "device/native/native_texture_center.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "device/native/texture_native_lib.h"
#include "device_fixture.h"

namespace Tessary {
namespace {

using device_test::DeviceTest;

/// What the stand-in library answers next, and how often it was asked.
NativeImageData nextRecord{};
// The record handed out points into this vector, so it has to stay unchanged until the centre has
// copied the pixels out.
std::vector<uint8_t> nextPixels;
bool answerNull = false;
int calls = 0;

// The pixel pointer is set at call time, after Answer has replaced the vector. An empty vector
// becomes a null pointer, which is how a test plays a record without pixels.
const NativeImageData* FakeGetPixels(const uint8_t*, int32_t) {
  ++calls;
  if (answerNull) return nullptr;
  nextRecord.ImagePixels = nextPixels.empty() ? nullptr : nextPixels.data();
  return &nextRecord;
}

class NativeTextureTest : public DeviceTest {
 protected:
  // The base set-up comes first because it creates the SDK that receives the reports. The platform
  // is set to Android since the native path fails elsewhere, as the second test shows at its end.
  void SetUp() override {
    DeviceTest::SetUp();
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    TextureNativeLib::SetEntryPoints(nullptr, &FakeGetPixels);
    NativeTextureCenter::Instance();  // listens for the reports
  }
  // Sets the next answer and ends the null answers. ImagePixels is left out of the initialiser and
  // stays null until FakeGetPixels fills it.
  static void Answer(int state, int type, int width, int height, std::vector<uint8_t> pixels) {
    answerNull = false;
    nextRecord = {.State = state, .ErrorCode = 0, .ImageType = type, .ImageWidth = width, .ImageHeight = height};
    nextPixels = std::move(pixels);
  }
};

TEST_F(NativeTextureTest, EachFailingPhaseIsReportedAndOnlyTheFirstReachesTheErrorLog) {
  device_test::LogLines log;
  // Eight bytes is the longest input turned away before the library is called, and nine the
  // shortest that gets through, so the pair pins the limit from both sides.
  const std::vector<uint8_t> eight(8, 1), nine(9, 1);
  EXPECT_FALSE(NativeTextureCenter::GetNativeImageData(eight).IsSuccess);
  EXPECT_EQ(calls, 0) << "eight bytes never reach the library";
  answerNull = true;
  EXPECT_FALSE(NativeTextureCenter::GetNativeImageData(nine).IsSuccess);
  EXPECT_EQ(calls, 1) << "nine bytes do";
  Answer(0, 1, 1, 1, {1, 2, 3, 4});
  NativeTextureCenter::GetNativeImageData(nine);
  Answer(1, 1, 1, 1, {});
  NativeTextureCenter::GetNativeImageData(nine);
  Answer(1, 1, 0, 4, {1, 2, 3, 4});
  NativeTextureCenter::GetNativeImageData(nine);

  ASSERT_EQ(sdk->launchEvents.size(), 5u);
  // These follow the order of the calls, not of the numbers: too few bytes, a null record, state
  // 0, no pixels, and a width of 0.
  const char* phases[] = {"PHASE_1", "PHASE_2", "PHASE_6", "PHASE_3", "PHASE_4"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NE(sdk->launchEvents[i].find(std::string("\"e_atcion\":\"") + phases[i] + "\""), std::string::npos)
        << sdk->launchEvents[i];
  }
  // With a start position of 0, rfind can match nowhere but at the front, so this is a prefix
  // test.
  EXPECT_EQ(sdk->launchEvents[0].rfind("act_error_track ", 0), 0u);
  EXPECT_EQ(log.Count(engine::LogType::Error, "PHASE_"), 1);
}

TEST_F(NativeTextureTest, PixelsBecomeColoursInBuffersSharedBySize) {
  // A 3 by 2 picture in 18 bytes has three bytes a pixel. Pixel 5 takes bytes 15 to 17, which hold
  // 16, 17 and 18, and its alpha is filled in as 255.
  Answer(1, 2, 3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  const std::vector<uint8_t> file(9, 0);
  Native::ImageData jpeg = NativeTextureCenter::GetNativeImageData(file);
  ASSERT_TRUE(jpeg.IsSuccess);
  EXPECT_EQ(jpeg.ImageType, NativeImageType::JPEG);
  ASSERT_TRUE(jpeg.ColorInfo);
  ASSERT_EQ(jpeg.ColorInfo->size(), 6u);
  EXPECT_EQ((*jpeg.ColorInfo)[5], (Color32{16, 17, 18, 255}));

  // 24 bytes at four a pixel are again 6 pixels, though the shape is now 2 by 3. The array is
  // reused, so the JPEG's colours are overwritten: a caller has to use them before decoding
  // another picture of the same pixel count.
  Answer(1, 1, 2, 3, std::vector<uint8_t>(24, 7));
  Native::ImageData png = NativeTextureCenter::GetNativeImageData(file);
  ASSERT_TRUE(png.IsSuccess);
  EXPECT_EQ(png.ImageType, NativeImageType::PNG);
  EXPECT_EQ(png.ColorInfo, jpeg.ColorInfo) << "the same pixel count, the same array";
  EXPECT_EQ((*png.ColorInfo)[0], (Color32{7, 7, 7, 7}));
  EXPECT_TRUE(sdk->launchEvents.empty());

  // Six bytes are not a multiple of four, nor four bytes of three, so neither makes whole pixels
  // and both give null.
  EXPECT_EQ(NativeTextureCenter::TransformByteToColor32(std::vector<uint8_t>(6)), nullptr);
  EXPECT_EQ(NativeTextureCenter::TransformByteToColor32OnlyRGB(std::vector<uint8_t>(4), 255), nullptr);
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_FALSE(NativeTextureCenter::GetNativeImageData(file).IsSuccess);
  EXPECT_TRUE(sdk->launchEvents.empty()) << "off Android nothing is reported";
}

TEST_F(NativeTextureTest, TheServerSwitchTurnsTheNativePathOnForGood) {
  NativeTextureCenter* center = NativeTextureCenter::Instance();
  EXPECT_FALSE(center->NativeFlag());
  auto config = std::make_shared<FinishLoadGroupConfigArgs>();
  config->globalConfig["load_picture_test"] = "B";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  // A later "A" does not undo the earlier "B".
  config->globalConfig["load_picture_test"] = "A";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  EXPECT_TRUE(center->NativeFlag());
  EXPECT_TRUE(Game::GamePrefs::GetBool(NativeTextureCenter::kNativeTexLoadKey));
  // Two conditions must hold together: the switch, already on here, and the SDK's word that its
  // native library is loaded.
  EXPECT_FALSE(center->IsNeedNative()) << "the library is not loaded";
  sdk->nativeLoaded = true;
  EXPECT_TRUE(center->IsNeedNative());
}

}  // namespace
}  // namespace Tessary
