/*
 * Exercises the skeleton player both before and after its skeleton has data, then the sequence map
 * and the tool that keeps looping animators in phase. Calls made on a player without data are
 * stored and carried out when it starts on a later step; with data they reach the graphic
 * directly. MakePlayer and GiveData let a test choose which side of that moment a call falls on,
 * and the results are read from the graphic's own state rather than from the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/anim/animator_sync_tool.h"
#include "ui/widgets/anim/tween_sequence_map.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

// Order matters here, because tests also address clips and skins by index: clip 0 is burst (half a
// second) and 1 is idle (one second); skin 0 is default and 1 is gold, which draws the star region
// in the heart's place.
constexpr const char* kHeart = R"({
  "atlas": {"image": "skeletons/heart", "size": [64, 64], "regions": {"heart": [0, 0, 32, 32], "star": [32, 0, 32, 32]}},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "heart", "bone": "body", "attachment": "heart"}],
  "skins": [{"name": "default", "attachments": {"heart": {"heart": {}}}},
            {"name": "gold", "attachments": {"heart": {"heart": {"region": "star"}}}}],
  "clips": [{"name": "burst", "duration": 0.5, "bones": {"body": {"scale": [[0, 1, 1], [0.5, 2, 2]]}}},
            {"name": "idle", "duration": 1, "bones": {"body": {"rotate": [[0, 0], [1, 30]]}}}]
})";

class SkeletonPlayerTest : public engine::UiTest {
 protected:
  /// A player whose skeleton has its data from the start, or only once `GiveData` runs.
  engine::Ref<UISkeletonPlayer> MakePlayer(bool ready) {
    node = engine::Node::Create("heart", canvas);
    graphic = node->AddComponent<engine::SkeletonGraphic>();
    // Data goes in before the player is added, so a ready player finds its skeleton from the
    // beginning.
    if (ready) GiveData();
    player = node->AddComponent<UISkeletonPlayer>();
    player->completeHandler.Set(player.Get(), [this](const std::string& name) { completed.push_back(name); });
    return player;
  }
  // Returns nothing because a fatal assertion leaves by a plain return; the data is dereferenced
  // only after that assertion has passed.
  void GiveData() {
    auto data = engine::SkeletonData::FromJson(kHeart, "skeletons/heart.json");
    ASSERT_TRUE(data) << data.message();
    graphic->SetData(*data);
  }
  // Asks track 0 of the graphic, so it shows what really plays; an empty name means that the track
  // has no entry.
  std::string Playing() const {
    auto entry = graphic->State().Current(0);
    return entry ? entry->Name() : "";
  }

  engine::Ref<engine::Node> node;
  engine::Ref<engine::SkeletonGraphic> graphic;
  engine::Ref<UISkeletonPlayer> player;
  std::vector<std::string> completed;
};

TEST_F(SkeletonPlayerTest, APlayAskedBeforeTheSkeletonIsReadyRunsAtStart) {
  MakePlayer(false);
  EXPECT_FALSE(player->isInit());
  // There is no skeleton yet, so the request is kept, time scale included. At start a scale that
  // is not above 0 is passed over, which leaves the graphic at 1.
  player->PlayWithTimeScale("idle", true, 0, false);
  EXPECT_TRUE(player->isNeedPlayOnStart());
  EXPECT_FALSE(player->GetAnimationNameList());
  EXPECT_EQ(player->GetAnimationDuration("idle"), 0);
  GiveData();
  // The stored request is carried out during this step, not by the arrival of the data itself.
  Step();
  EXPECT_TRUE(player->isInit());
  EXPECT_EQ(Playing(), "idle");
  EXPECT_FLOAT_EQ(graphic->TimeScale(), 1) << "a waiting scale of 0 is not above 0";
  EXPECT_FALSE(player->isNeedPlayOnStart());
  EXPECT_EQ(*player->GetAnimationNameList(), std::vector<std::string>({"burst", "idle"}));
  EXPECT_FLOAT_EQ(player->GetAnimationDuration(1), 1);
}

TEST_F(SkeletonPlayerTest, SkinZeroWaitsButIsNotAppliedAtStartAndAStopCancelsAWaitingPlay) {
  MakePlayer(false);
  player->SetSkin(1);
  // Replaces the waiting index 1, so gold must not appear at start either.
  player->SetSkin(0);
  player->Play(1, true, true);
  GiveData();
  Step();
  EXPECT_EQ(graphic->GetSkeleton().SkinName(), "") << "index 0 is not applied at start";
  // The player has started, so the skin changes within the call and needs no step.
  player->SetSkin(1);
  EXPECT_EQ(graphic->GetSkeleton().SkinName(), "gold");
  EXPECT_FLOAT_EQ(graphic->TimeScale(), 0) << "frozen on the first pose";

  MakePlayer(false);
  player->Play("burst", false, false);
  // Drops the stored play; without that, burst would begin as soon as the data arrived.
  player->Stop();
  GiveData();
  Step();
  EXPECT_EQ(Playing(), "");
}

TEST_F(SkeletonPlayerTest, AnUnknownClipKeepsTheCurrentOneAndStopFreezesIt) {
  MakePlayer(true);
  EXPECT_EQ(player->CurrentAnimation(), "burst") << "the first clip is the default";
  player->SetAnimation("idle");
  // Neither an unknown name nor index 7, with two clips at hand, may disturb the current clip.
  player->SetAnimation("nothing");
  player->SetAnimation(7);
  player->Play(false, true);
  EXPECT_EQ(Playing(), "idle");
  // Moves the track off zero, so that the zero found after Stop shows a rewind and not a clip that
  // never ran.
  Step(6);
  player->Stop();
  EXPECT_EQ(Playing(), "idle");
  EXPECT_FLOAT_EQ(graphic->State().Current(0)->TrackTime(), 0);
  EXPECT_FLOAT_EQ(graphic->TimeScale(), 0);
  // Stop keeps the entry and sets the time scale to 0, so resuming needs no new play: six more
  // frames give about 0.1 seconds.
  player->Resume();
  Step(6);
  EXPECT_GT(graphic->State().Current(0)->TrackTime(), 0.05f) << "and plays on from there";
}

TEST_F(SkeletonPlayerTest, ALoopingClipCompletesOnceEachLoop) {
  MakePlayer(true);
  player->Play("burst", true, true);
  Step(62);  // Just over a second: two loops of half a second.
  EXPECT_EQ(completed, std::vector<std::string>({"burst", "burst"}));
  player->DoFade(0, 0.1f, engine::Ease::Linear);
  // The fade takes about six frames at 60 a second; ten leave a margin.
  Step(10);
  EXPECT_FLOAT_EQ(graphic->Alpha(), 0);
}

TEST(TweenSequenceMap, ClearsAndRemovesBySequence) {
  TweenSequenceMap map = TweenSequenceMap::CreateSequenceMap(4);
  // The long interval keeps the sequence from ending by itself, so it can become inactive only by
  // being killed.
  engine::Sequence a = map.AddSequence(engine::Sequence::Create().AppendInterval(10));
  engine::Sequence made = map.AddSequence({});
  EXPECT_NE(made.Id(), 0u) << "none becomes a new sequence";
  map.AddSequence(a);
  EXPECT_EQ(map.Count(), 2u) << "a sequence held already is not added twice";
  map.Clear();
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(map.Count(), 0u);
  // Clearing an empty map must be harmless.
  map.Clear();
  engine::Sequence stray = engine::Sequence::Create().AppendInterval(10);
  map.RemoveSequence(stray);
  EXPECT_FALSE(stray.IsActive()) << "killed even though it was never added";
}

TEST_F(SkeletonPlayerTest, SyncedAnimationsShareThePhaseOfTheClock) {
  auto clip = engine::AnimationClip::FromJson(R"({"name": "pulse", "loop": true, "length": 1,
      "curves": [{"property": "localScale.x", "keys": [[0, 1], [1, 2]]}]})",
                                              "pulse.json");
  ASSERT_TRUE(clip) << clip.message();
  auto make = [&](const char* name) {
    engine::Ref<engine::Node> copy = engine::Node::Create(name, canvas);
    // Kept inactive until the animator and clip are assigned, so the sync tool has both when it is
    // first enabled.
    copy->SetActive(false);
    auto animator = copy->AddComponent<engine::Animator>();
    animator->SetClips({*clip});
    auto sync = copy->AddComponent<AnimatorSyncTool>();
    sync->m_animator = animator;
    sync->m_clip = *clip;
    return copy;
  };
  engine::Ref<engine::Node> first = make("first");
  engine::Ref<engine::Node> second = make("second");
  first->SetActive(true);
  // Seventeen frames are about 0.28 seconds of a one-second loop. If each copy counted from its
  // own activation, the two scales would differ far beyond the tolerance.
  Step(17);
  second->SetActive(true);
  Step(2);
  EXPECT_NEAR(first->LocalScale().x, second->LocalScale().x, 1e-3);
}

}  // namespace
}  // namespace Tessary::UI
