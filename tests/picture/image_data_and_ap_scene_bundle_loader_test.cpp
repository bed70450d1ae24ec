/*
 * Drives the joined load of a picture's image data and scene bundle by calling the loader's
 * progress and finish handlers by hand, so the tests choose the order in which the parts arrive.
 * The fixture records the events raised on the way and the answers given to the loader's callback.
 * The tests then compare those records, the state kept under the picture's id and the reference
 * counts of the cache entries. Entries are handed over with one reference taken, so a count of 0
 * shows that the receiver gave its entry back.
 */
#include "picture/entering/image_data_and_ap_scene_bundle_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/events/game_response_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/paint_args.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/caches/image_data_cache.h"
#include "picture/container/image_data.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;
using Phase = PaintInitProcessArgs::ProcessPhase;
using Part = ImageDataAndAPSceneBundleLoader::LoadState;
using testing_support::LogCapture;

// The reference taken here stands for the one a finished load hands over. The receiver has to
// release it when it does not keep the entry, which the tests see as a count of 0.
std::shared_ptr<FD::ImageDataCache> Data(const std::string& id) {
  auto entry = std::make_shared<FD::ImageDataCache>(id, std::make_shared<ImageData>());
  entry->Retain();
  return entry;
}

// Wraps an empty bundle reference, which is enough because the tests look at the entry's presence
// and count and not at its content.
std::shared_ptr<FD::AssetbundleCache> Bundle() {
  auto entry = std::make_shared<FD::AssetbundleCache>(engine::Ref<engine::Bundle>{});
  entry->Retain();
  return entry;
}

/// What one combined load answered.
struct Answer {
  std::shared_ptr<FD::ImageDataCache> data;
  std::shared_ptr<FD::AssetbundleCache> bundle;
  bool canEnter = false;
};

class CombinedLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both subscriptions use the listener's address as their key, so TearDown can remove them
    // without keeping the lambdas. They capture the fixture and must not outlive it.
    GameResponse::Paint::onPaintInitProcess.Add(
        &listener, [this](const std::shared_ptr<PaintInitProcessArgs>& args) { phases.push_back(args->phase); });
    GameResponse::Load::onImageDataLoadProgress.Add(
        &listener, [this](const std::shared_ptr<ImageDataLoadProgressArgs>& args) { progress.push_back(*args); });
  }
  // The events, scenes and kept objects are shared by the whole process, so whatever stayed here
  // would reach the next test.
  void TearDown() override {
    GameResponse::Paint::onPaintInitProcess.RemoveAll(&listener);
    GameResponse::Load::onImageDataLoadProgress.RemoveAll(&listener);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
  }
  /// A combined load of "owl" that has begun, its answers given by hand.
  std::unique_ptr<ImageDataAndAPSceneBundleLoader> Begin() {
    auto loader = std::make_unique<ImageDataAndAPSceneBundleLoader>(
        "owl",
        [this](std::shared_ptr<FD::ImageDataCache> data, std::shared_ptr<FD::AssetbundleCache> bundle, bool canEnter) {
          answers.push_back({std::move(data), std::move(bundle), canEnter});
        });
    // The loader is built directly here, so the state that a running load has is set by hand.
    // Without it, a later check for Idle could pass although nothing had reset the state.
    GameStartLoadStateManager::Instance()->SetState("owl", State::LoadingImageData_And_APSceneAssetbundle);
    return loader;
  }
  static State StateOf(const std::string& id) { return GameStartLoadStateManager::Instance()->GetState(id); }

  engine::Object listener;
  std::vector<Phase> phases;
  // Holds copies of the event arguments, so later reports cannot change the earlier ones.
  std::vector<ImageDataLoadProgressArgs> progress;
  std::vector<Answer> answers;
};

TEST_F(CombinedLoadTest, ProgressIsHalfOfEachPartOnceTheImageDataStarted) {
  auto loader = Begin();
  // The scene's reports are remembered but not passed on while the image data has not started. Its
  // 0.5 shows up later in the combined value.
  loader->OnBundleProgress({.isNet = true, .isOnStart = true});
  loader->OnBundleProgress({.isNet = true, .progress = 0.5f});
  EXPECT_TRUE(progress.empty()) << "nothing before the image data starts";
  loader->OnImageDataProgress({.isNet = true, .isOnStart = true});
  // Both parts now stand at 0.5, so the combined value is (0.5 + 0.5) / 2 = 0.5. The next report
  // lifts the scene to 1 and gives (0.5 + 1) / 2 = 0.75.
  loader->OnImageDataProgress({.isNet = true, .progress = 0.5f});
  loader->OnBundleProgress({.isNet = true, .progress = 1});
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_TRUE(progress[0].isOnStart);
  // The start report carries 0 even though the scene is already halfway.
  EXPECT_EQ(progress[0].progress, 0);
  EXPECT_TRUE(progress[1].isLoadFromNet);
  EXPECT_FLOAT_EQ(progress[1].progress, 0.5f);
  EXPECT_FLOAT_EQ(progress[2].progress, 0.75f);
  EXPECT_FALSE(progress[2].isOnStart);
  EXPECT_TRUE(loader->IsAnyPartLoadingFromNet());
}

TEST_F(CombinedLoadTest, BothPartsAnswerOnceAndAFailedSceneStillEnters) {
  // The two rounds differ in the scene's result alone. The image data decides whether the picture
  // can be entered; a missing scene merely leaves the bundle in the answer empty.
  for (const bool bundleArrives : {true, false}) {
    SCOPED_TRACE(bundleArrives ? "with its scene" : "without");
    answers.clear();
    auto loader = Begin();
    loader->OnImageDataProgress({.isNet = false, .isOnStart = true});
    loader->OnBundleProgress({.isNet = false, .isOnStart = true});
    const auto data = Data("owl");
    loader->OnImageDataFinish(data, LoadResultType::Success);
    EXPECT_TRUE(answers.empty()) << "it waits for the scene";
    if (bundleArrives) {
      loader->OnBundleFinish(Bundle(), {});
    } else {
      loader->OnBundleFinish(nullptr, {.resultType = LoadResultType::Failed});
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data, data);
    EXPECT_EQ(static_cast<bool>(answers[0].bundle), bundleArrives);
    EXPECT_TRUE(answers[0].canEnter);
    // A failed scene raises no failure phase either, so the round without a scene passes this
    // check as well.
    EXPECT_TRUE(phases.empty());
    // A late duplicate is given back and answers nothing.
    const auto late = Data("owl");
    // The loader has answered by now, so it has no receiver for this entry and must release it
    // itself, or the reference would never be dropped.
    loader->OnImageDataFinish(late, LoadResultType::Success);
    EXPECT_EQ(late->referenceCount(), 0);
    EXPECT_EQ(answers.size(), 1u);
  }
}

// Without image data there is nothing to enter, so the failure is answered at once and does not
// wait for the scene. The loader must still accept a scene finish afterwards, because that part
// may hold a reference.
TEST_F(CombinedLoadTest, FailedImageDataReportsOnceAndGivesBackTheSceneThatComesLater) {
  LogCapture log;
  auto loader = Begin();
  loader->OnImageDataProgress({.isNet = true, .isOnStart = true});
  loader->OnImageDataFinish(nullptr, LoadResultType::Failed_NetLoadingTimeout);
  // The expected text says that loading failed because the network load timed out, followed by the
  // picture's id.
  EXPECT_TRUE(log.Has("加载失败，网络加载超时，id = owl"));
  EXPECT_EQ(phases, std::vector<Phase>{Phase::LoadImageDataFailed});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].canEnter);
  EXPECT_FALSE(answers[0].data);
  EXPECT_EQ(StateOf("owl"), State::Idle);

  const auto bundle = Bundle();
  // This scene arrives after the failure was answered, so it is released. The second finish brings
  // no entry and checks that a further failure adds no answer.
  loader->OnBundleFinish(bundle, {});
  loader->OnBundleFinish(nullptr, {.resultType = LoadResultType::Failed_NetLoadingAbort});
  EXPECT_EQ(bundle->referenceCount(), 0);
  EXPECT_EQ(answers.size(), 1u) << "one failure only";
}

// Runs three loads that differ in what had arrived and how the remaining part ends after the
// abort. The three share the same outcome: one answer that cannot enter, and no entry kept.
TEST_F(CombinedLoadTest, AnAbortedLoadAnswersAFailureAndKeepsNothing) {
  LogCapture log;
  auto loader = Begin();
  loader->OnImageDataProgress({.isNet = true, .isOnStart = true});
  loader->OnBundleProgress({.isNet = false, .isOnStart = true});
  const auto bundle = Bundle();
  // The scene arrives first and is held while the image data is still loading, so the abort leaves
  // an entry behind that has to be released.
  loader->OnBundleFinish(bundle, {});
  loader->Abort();
  EXPECT_TRUE(loader->IsAborted());
  // The download ended anyway, before the abort reached it.
  const auto data = Data("owl");
  // A success that comes after the abort is answered as a failure, and the data it brought is
  // released together with the scene.
  loader->OnImageDataFinish(data, LoadResultType::Success);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].canEnter);
  EXPECT_EQ(data->referenceCount(), 0);
  EXPECT_EQ(bundle->referenceCount(), 0) << "the scene that had come is given back";
  // The abort's own finish comes second here and finds the load already answered, so it must not
  // answer again.
  loader->OnImageDataFinish(nullptr, LoadResultType::Failed_NetLoadingAbort);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(phases.empty()) << "an abort is no failure to show";
  EXPECT_EQ(StateOf("owl"), State::Idle);

  // The abort's own answer, when the download had not ended.
  answers.clear();
  auto second = Begin();
  second->OnImageDataProgress({.isNet = true, .isOnStart = true});
  second->Abort();
  second->OnImageDataFinish(nullptr, LoadResultType::Failed_NetLoadingAbort);
  // The expected text says that the network load of the image data was interrupted on purpose. The
  // log is captured from the top of the test, so it covers all three loads.
  EXPECT_TRUE(log.Has("网络加载主动中断(ImageData)，id = owl"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].canEnter);

  // The image data had come; the scene's download failed for another reason before the abort reached it. The load
  // still answers, or its picture's loader would never end and no later picture could start.
  answers.clear();
  auto third = Begin();
  third->OnBundleProgress({.isNet = true, .isOnStart = true});
  const auto kept = Data("owl");
  third->OnImageDataFinish(kept, LoadResultType::Success);
  third->Abort();
  // The result is a timeout and not an abort, yet the earlier Abort call still decides: the answer
  // cannot enter, and the image data that was waiting for the scene is released.
  third->OnBundleFinish(nullptr, {.resultType = LoadResultType::Failed_NetLoadingTimeout});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].canEnter);
  EXPECT_EQ(kept->referenceCount(), 0);
  EXPECT_EQ(StateOf("owl"), State::Idle);
}

// Covers the receiver of the combined answer. Each loader here has its own id because the load
// state is kept per id, so one loader's reset cannot hide another's.
TEST_F(CombinedLoadTest, AStoppedLoaderNeverEntersAndAWaitingOneKeepsBothParts) {
  GameStartLoader stopped("owl");
  GameStartLoadStateManager::Instance()->SetState("owl", State::LoadingImageData_And_APSceneAssetbundle);
  stopped.ForceStop();  // nothing downloads: the local reads run on
  const auto data = Data("owl");
  const auto bundle = Bundle();
  // The answer says the picture can be entered, but the stop came first. The loader therefore
  // releases both parts, returns the state to Idle and counts as finished.
  stopped.OnCombinedLoadFinish(data, bundle, true);
  EXPECT_EQ(data->referenceCount(), 0);
  EXPECT_EQ(bundle->referenceCount(), 0);
  EXPECT_EQ(StateOf("owl"), State::Idle);
  EXPECT_TRUE(stopped.IsFinishLoad());

  GameStartLoader waiting("elk");
  waiting.Start(false, false);  // no data layer here: the start only marks the wait
  // Nothing has told this loader to enter, so it holds on to both parts instead of releasing them.
  waiting.OnCombinedLoadFinish(Data("elk"), Bundle(), true);
  EXPECT_TRUE(waiting.HasKeptData());
  EXPECT_TRUE(waiting.HasKeptSceneBundle());
  // Kept in a variable so that its count can still be read after the loader has let go of it.
  const auto kept = Bundle();
  GameStartLoader video("hen");
  video.Start(false, false);
  video.OnCombinedLoadFinish(Data("hen"), kept, true);
  video.ForceStop();  // the video failed
  // The count is read after both the stop and the disposal, so the test fixes the end result and
  // not which of the two calls releases the scene.
  video.Dispose();
  EXPECT_EQ(kept->referenceCount(), 0) << "a kept scene goes with the loader";
  EXPECT_EQ(StateOf("hen"), State::Idle);
}

}  // namespace
}  // namespace Tessary
