/*
 * Has the companion encode small generated JPG frames into MP4 files through the SDK bridge, then
 * decodes the files to see what was really written. A test calls Listen before it starts a run, so
 * that progress and results land in the fixture's vectors, and then Answered, which waits for the
 * encoder and pumps frames until enough results are in. The runs cover a folder of frames, forced
 * failure and stalling, an absent folder, and a recording fed one frame at a time.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/companion/media/mp4_writer.h"
#include "desktop/companion/media/video_maker.h"
#include "desktop/companion_fixture.h"
#include "desktop/video_frames.h"
#include "engine/io/image.h"

namespace desktop::companion {
namespace {

namespace fs = std::filesystem;

constexpr int kFps = 30;

/// What a probe of the file finds: its codec, its frame size and how many frames it decodes to.
struct Probe {
  AVCodecID codec = AV_CODEC_ID_NONE;
  int width = 0;
  int height = 0;
  int frames = 0;
};

// Counts frames by decoding them, not by trusting a figure in the container, so a file that opens
// but cannot be read through gives nullopt.
std::optional<Probe> ProbeVideo(const fs::path& file) {
  Probe probe;
  const bool read = desktop_test::ForEachFrame(
      file,
      [&](const AVCodecParameters& parameters) {
        probe.codec = parameters.codec_id;
        probe.width = parameters.width;
        probe.height = parameters.height;
      },
      [&](const AVFrame&) { ++probe.frames; });
  if (!read) return std::nullopt;
  return probe;
}

class CompanionVideoTest : public CompanionTest {
 protected:
  /// Numbered JPG frames as the game exports them, a band moving across.
  fs::path WriteFrames(int count, int width = 270, int height = 480) {
    const fs::path folder = root / "frames";
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
      engine::Image image = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          uint8_t* pixel = image.Row(y) + x * 4;
          // The band is up to 23 columns wide and its centre moves by width / count per frame.
          // With 12 frames of 270 pixels the centres are 0, 22, 45 and so on up to 247, so
          // neighbouring frames differ.
          const bool band = std::abs(x - i * width / count) < 12;
          pixel[0] = band ? 255 : 251;
          pixel[1] = band ? 116 : 248;
          pixel[2] = band ? 168 : 244;
          pixel[3] = 255;
        }
      }
      auto jpeg = engine::EncodeJpeg(image, 90);
      EXPECT_TRUE(jpeg);
      // Five digits with leading zeros make the order by name equal the order in time. The
      // recording test builds the same names to hand the frames over one by one.
      std::ofstream(folder / fmt::format("{:05d}.jpg", i), std::ios::binary)
          .write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
    }
    return folder;
  }

  // Has to run before a video is started, since progress begins with a report of 0 that a test
  // expects to see.
  void Listen(SDK::SDKManager& sdk) {
    sdk.CreateVideoProgressCallback.Add(owner.Get(), [this](float progress) { progresses.push_back(progress); });
    sdk.CreateVideoResultCallback.Add(owner.Get(), [this](bool done) { results.push_back(done); });
  }

  /// Lets the encoder finish what it was given, then the frames deliver its messages.
  bool Answered(size_t count) {
    Companion::Current()->Video().WaitIdle();
    return RunUntil([&] { return results.size() >= count; }, 10);
  }

  std::vector<float> progresses;
  // Not cleared between runs of a test, so Answered takes a running total: 1 after the first run,
  // 2 after the second.
  std::vector<bool> results;
};

TEST_F(CompanionVideoTest, FramesBecomeAPlayableMp4WithTheLastFrameHeldAndProgressUpToOne) {
  StartCompanion();
  engine::Ref<SDK::SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  Listen(*sdk);
  const fs::path output = root / "cache" / "pic_7.mp4";
  fs::create_directories(output.parent_path());
  sdk->CreateVideo(WriteFrames(12).string(), output.string(), kFps, R"({"LastFrameStayTime":0.5})");
  ASSERT_TRUE(Answered(1));
  EXPECT_EQ(results, std::vector<bool>{true});
  ASSERT_GE(progresses.size(), 2u);
  EXPECT_FLOAT_EQ(progresses.front(), 0);
  EXPECT_FLOAT_EQ(progresses.back(), 1);
  // is_sorted accepts equal neighbours, so progress may repeat a value but not fall back.
  EXPECT_TRUE(std::is_sorted(progresses.begin(), progresses.end()));
  // The unfinished video is kept under the output name plus ".part"; after a success nothing may
  // remain there.
  EXPECT_FALSE(fs::exists(output.string() + ".part"));

  const std::optional<Probe> probe = ProbeVideo(output);
  ASSERT_TRUE(probe) << "the MP4 does not open or decode";
  EXPECT_TRUE(probe->codec == AV_CODEC_ID_H264 || probe->codec == AV_CODEC_ID_MPEG4);
  // The codec depends on what the writer can use on this machine, so the file is compared with the
  // writer's own choice: H.264 exactly when the preferred name is not "mpeg4".
  EXPECT_EQ(probe->codec == AV_CODEC_ID_H264, Mp4Writer::PreferredCodecName() != "mpeg4");
  // The mask clears the lowest bit, which rounds an odd width down to an even one; 270 is even and
  // stays 270.
  EXPECT_EQ(probe->width, 270 & ~1);
  EXPECT_EQ(probe->height, 480);
  // Half a second at 30 frames per second is 15 more frames, so 27 in all.
  EXPECT_EQ(probe->frames, 12 + kFps / 2) << "twelve frames, then the last one for half a second";
}

TEST_F(CompanionVideoTest, AFailedOrStalledRunLeavesNoFileWhereTheVideoWouldBe) {
  StartCompanion();
  engine::Ref<SDK::SDKManager> sdk = Bridge(engine::RuntimePlatform::IPhonePlayer);
  Listen(*sdk);
  const fs::path frames = WriteFrames(6);
  const fs::path failed = root / "failed.mp4";
  // Set before the run starts. The frames themselves are good, so the failure comes from this
  // setting alone.
  ASSERT_TRUE(engine::Settings::Set("video.outcome", "fail"));
  sdk->CreateVideo(frames.string(), failed.string(), kFps, "{}");
  ASSERT_TRUE(Answered(1));
  EXPECT_EQ(results, std::vector<bool>{false});

  const fs::path stalled = root / "stalled.mp4";
  ASSERT_TRUE(engine::Settings::Set("video.outcome", "stall"));
  sdk->CreateVideo(frames.string(), stalled.string(), kFps, "{}");
  // Started while the stalled run has given no result, so the second answer can be told apart as
  // this one's.
  sdk->CreateVideo((root / "no_frames").string(), (root / "empty.mp4").string(), kFps, "{}");
  ASSERT_TRUE(Answered(2)) << "the run without frames still answers";
  // Ten more frames give the stalled run a chance to report; the exact two-entry comparison shows
  // that it stayed silent.
  Frames(10);
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  for (const fs::path& file : {failed, stalled, root / "empty.mp4"}) {
    EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(file.string() + ".part")) << file;
  }
}

TEST_F(CompanionVideoTest, ARecordingFrameByFrameIsFinishedByItsStop) {
  StartCompanion();
  engine::Ref<SDK::SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  Listen(*sdk);
  const fs::path frames = WriteFrames(5, 200, 200);
  const fs::path output = root / "recorded.mp4";
  sdk->StartRecordFrame(output.string(), 200, 200, kFps);
  for (int i = 0; i < 5; ++i) sdk->UpdateRecordFrame((frames / fmt::format("{:05d}.jpg", i)).string());
  EXPECT_FALSE(fs::exists(output)) << "nothing is there before the stop";
  sdk->StopRecordAction();
  ASSERT_TRUE(Answered(1));
  EXPECT_EQ(results, std::vector<bool>{true});
  const std::optional<Probe> probe = ProbeVideo(output);
  ASSERT_TRUE(probe);
  // Five frames in, five out: a recording holds no last frame, unlike the run with
  // LastFrameStayTime.
  EXPECT_EQ(probe->frames, 5);
}

}  // namespace
}  // namespace desktop::companion
