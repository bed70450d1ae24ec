/*
 * Checks audio clips and sources against the running mixer, in real time. Clips made by FlatWav
 * hold one constant value, and a hook on the mixer stores the loudest sample of each mixed buffer
 * in mixed_level, so a test can tell from a number which sources sound and how loudly. Since the
 * mixer works on its own thread, tests poll through Eventually instead of expecting a level at
 * once. The fixture opens the output before each test and closes it after the sources are gone.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A mono 16-bit WAV that holds one constant sample value, so that the mixed level tells exactly what plays.
std::vector<uint8_t> FlatWav(double seconds, int16_t value, int rate = 22050) {
  // Fractions of a frame are dropped: 0.5 seconds at 22050 gives 11025 frames.
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<uint8_t> wav;
  // WAV numbers are little-endian, so the lowest byte goes first: 22050, or 0x5622, in four bytes
  // becomes 22 56 00 00.
  auto put = [&wav](uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(number >> (8 * i)));
  };
  // Copies exactly four characters, which is why "fmt " carries a trailing space.
  auto tag = [&wav](const char* text) { wav.insert(wav.end(), text, text + 4); };
  tag("RIFF");
  // The size covers everything after this field: 4 bytes for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus two bytes for each frame.
  put(36 + frames * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<uint32_t>(rate), 4);
  // Bytes per second, then bytes per frame and bits per sample. The three must agree: one channel
  // of 16 bits is 2 bytes a frame.
  put(static_cast<uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) put(static_cast<uint16_t>(value), 2);
  return wav;
}

// The loudest sample of the latest mixed buffer, as the device would receive it.
std::atomic<int> mixed_level{0};

// SDL_mixer calls this from the audio thread, hence the atomic. The maximum is gathered in a local
// and stored once, so a test does not read a half-finished value.
void SDLCALL MeasureMix(void*, Uint8* stream, int length) {
  int loudest = 0;
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  // The length is in bytes and a sample takes two, so half of it is the sample count.
  for (int i = 0; i < length / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
  mixed_level = loudest;
}

/// The steady level of a flat clip comes through the resampler within a fraction of a percent.
bool MixedNear(int expected) { return std::abs(mixed_level - expected) <= std::max(2, expected / 100); }

/// Waits in real time, as sound plays in real time, until `done` or a generous deadline.
bool Eventually(const std::function<bool()>& done, double seconds = 5) {
  // The steady clock keeps the deadline right even if the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One last look after the deadline, so a condition met during the final sleep still counts.
  return done();
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedStep(1.0 / 60);
    ASSERT_TRUE(AudioOutput::Open());
    Mix_SetPostMix(MeasureMix, nullptr);
  }
  void TearDown() override {
    // Sources go with their nodes while the output is still open, and the mixer is closed last.
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    AudioOutput::Close();
  }
  Ref<AudioClip> Clip(double seconds, int16_t value = 8000) {
    auto clip = AudioClip::Load(FlatWav(seconds, value), "flat");
    // EXPECT is used because the method returns a value. A failed load is recorded and gives an
    // empty reference.
    EXPECT_TRUE(clip.ok()) << clip.message();
    return clip.ok() ? *clip : Ref<AudioClip>();
  }
  Ref<AudioSource> Source(Ref<AudioClip> clip) {
    Ref<AudioSource> source = Node::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
  }
};

TEST_F(AudioTest, ClipsDecodeFromBytesAndFilesAndNameWhatFails) {
  Ref<AudioClip> clip = Clip(0.5);
  EXPECT_EQ(clip->Name(), "flat");
  EXPECT_NEAR(clip->Length(), 0.5, 0.001);

  // Nine bytes that form no known audio header. The error has to carry the given name, so that a
  // broken asset can be found.
  const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
  auto bad = AudioClip::Load(junk, "s_button");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.message().find("s_button"), std::string::npos) << bad.message();
  EXPECT_FALSE(AudioClip::Load({}, "empty").ok());

  const auto path = std::filesystem::path(testing::TempDir()) / "s_hint.wav";
  const std::vector<uint8_t> wav = FlatWav(0.25, 100);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(wav.data(), 1, wav.size(), file);
  // Closing flushes the data, so the file is complete before LoadFile reads it.
  std::fclose(file);
  auto loaded = AudioClip::LoadFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ((*loaded)->Name(), "s_hint");
  EXPECT_NEAR((*loaded)->Length(), 0.25, 0.001);
  EXPECT_FALSE(AudioClip::LoadFile(path.parent_path() / "missing.wav").ok());

  std::filesystem::create_directories(path.parent_path() / "assets" / "Sound");
  // Overwriting lets the test run again in a temporary directory that still holds the earlier
  // copy.
  std::filesystem::copy_file(path, path.parent_path() / "assets" / "Sound" / "s_menu.wav",
                             std::filesystem::copy_options::overwrite_existing);
  Resources::SetRoot(path.parent_path() / "assets");
  Ref<AudioClip> stored = Resources::Load<AudioClip>("Sound/s_menu");
  ASSERT_TRUE(stored) << "the asset store loads clips";
  EXPECT_EQ(stored->Name(), "s_menu");
  EXPECT_EQ(Resources::LoadAll<AudioClip>("Sound").size(), 1u);
}

TEST_F(AudioTest, PlaysFromThePositionSetBeforePlayAndEndsByItself) {
  Ref<AudioSource> source = Source(Clip(0.6));
  source->SetTime(0.4f);
  EXPECT_NEAR(source->Time(), 0.4, 0.001) << "the position is kept before play";
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // There is no upper bound, because the sound is already running when the position is read.
  EXPECT_GE(source->Time(), 0.399f);
  ASSERT_TRUE(Eventually([&] { return !source->IsPlaying(); }, 3)) << "0.2 s were left to play";
  EXPECT_EQ(source->Time(), 0) << "the end rewinds";
  EXPECT_EQ(detail::Voices::Playing(), 0);
}

TEST_F(AudioTest, PauseHoldsThePositionPlayResumesStopRewindsAndLoopsGoOn) {
  Ref<AudioSource> source = Source(Clip(0.3));
  source->SetLoop(true);
  source->Play();
  // Waits for a position clearly above zero, so that a pause which rewound by mistake would be
  // noticed.
  ASSERT_TRUE(Eventually([&] { return source->Time() > 0.1f; }));
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  const float held = source->Time();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(source->Time(), held) << "nothing runs while paused";
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GE(source->Time(), held);

  // 700 ms is more than twice the clip's 0.3 s, so a source that did not loop would have ended by
  // now.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_TRUE(source->IsPlaying()) << "a looping clip plays past its length";
  EXPECT_LT(source->Time(), 0.3f);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  source->SetTime(5);
  EXPECT_LT(source->Time(), 0.3f) << "a position past the end is clamped";
}

TEST_F(AudioTest, ManySourcesMixAtOnceAtTheirVolumes) {
  // Twenty sources at 1000 add up to 20000, below the 16-bit limit of 32767. At the helper's
  // default of 8000 the sum would be cut off and tell nothing.
  Ref<AudioClip> clip = Clip(3, 1000);
  std::vector<Ref<AudioSource>> sources;
  for (int i = 0; i < 20; ++i) sources.push_back(Source(clip));
  sources[0]->Play();
  EXPECT_TRUE(Eventually([] { return MixedNear(1000); })) << mixed_level;
  sources[0]->SetVolume(0.5f);
  EXPECT_TRUE(Eventually([] { return MixedNear(500); })) << mixed_level;
  sources[0]->SetMute(true);
  EXPECT_TRUE(Eventually([] { return mixed_level == 0; })) << mixed_level;
  // Muting leaves the volume alone: the half volume set above is back afterwards, as the sum of
  // 19500 below needs it.
  sources[0]->SetMute(false);

  // The first source is already playing, and playing it again must not take a second voice, so the
  // count stays at 20.
  for (auto& source : sources) source->Play();
  EXPECT_GE(AudioOutput::ChannelCount(), 20) << "the channel pool grows";
  EXPECT_EQ(detail::Voices::Playing(), 20);
  // 19 at full volume and one at half.
  EXPECT_TRUE(Eventually([] { return MixedNear(19500); })) << mixed_level;
  for (auto& source : sources) source->Stop();
  EXPECT_TRUE(Eventually([] { return mixed_level == 0; })) << mixed_level;
}

TEST_F(AudioTest, DisabledSourcesStayQuietAndDisablingStops) {
  Ref<AudioSource> source = Source(Clip(2));
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Deactivating the node stops the sound even though the component's own flag is still on.
  source->GetNode().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(detail::Voices::Playing(), 0);

  Ref<AudioSource> awake = Node::Create("awake")->AddComponent<AudioSource>();
  // Disabled first, so that the clip and the flag are in place before enabling triggers the start.
  awake->SetEnabled(false);
  awake->SetClip(source->Clip());
  awake->SetPlayOnAwake(true);
  awake->SetEnabled(true);
  EXPECT_TRUE(awake->IsPlaying()) << "play on awake starts when enabled";
}

TEST_F(AudioTest, AClipReleasedWhilePlayingSoundsToItsEnd) {
  Ref<AudioClip> clip = Clip(0.3, 2000);
  Ref<AudioSource> source = Source(clip);
  source->Play();
  // The source's handle to the clip reads as empty at once, yet the voice goes on with the sound,
  // as the level of 2000 below confirms.
  DestroyImmediate(clip);
  EXPECT_FALSE(source->Clip());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(Eventually([] { return MixedNear(2000); })) << mixed_level;
  EXPECT_TRUE(Eventually([&] { return !source->IsPlaying(); }));
  source->Play();  // No clip: nothing happens.
  EXPECT_FALSE(source->IsPlaying());
  Frame::Run(0);
  EXPECT_EQ(detail::Voices::Playing(), 0);
}

TEST_F(AudioTest, ChangingTheClipStopsAndSourcesGoWithTheirNode) {
  Ref<AudioSource> source = Source(Clip(2));
  source->Play();
  // Moves the position off zero, so that the reset by SetClip can be seen.
  source->SetTime(1);
  source->SetClip(Clip(2));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  source->Play();
  EXPECT_EQ(detail::Voices::Playing(), 1);
  // The voice is freed by the destruction itself: no frame runs before the count is read.
  DestroyImmediate(source->NodeRef());
  EXPECT_EQ(detail::Voices::Playing(), 0);
}

}  // namespace
}  // namespace engine
