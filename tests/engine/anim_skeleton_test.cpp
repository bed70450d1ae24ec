/*
 * Exercises skeletal animation from JSON to drawn quads, all on one small skeleton that is loaded
 * afresh for each test and referred to by whatever plays it. Playback follows a fixed path: a
 * state advances its tracks, applies them to the local pose of a skeleton, and the skeleton then
 * works out world positions, from which the mesh is built. The early tests drive these steps by
 * hand with seconds of their choosing. The last one lets two node components do it, one of them
 * through whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr double kStep = 0.125;

// Three bones in a line, so at rest the hand stands at x 10 + 20 = 30. The expected numbers below
// rest on this text: wave lasts 1 s and grow 0.5 s by their last keys, blink 0.5 s by its own
// duration. Tests reach bones and slots by index, so an entry added in front of others shifts
// them.
constexpr const char* kWaver = R"({
  "atlas": {"image": "skeletons/waver", "size": [64, 64],
            "regions": {"arm": [0, 0, 32, 16], "hand": [32, 0, 16, 16], "hat": [0, 32, 32, 32]}},
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10},
            {"name": "hand", "parent": "arm", "x": 20}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"},
            {"name": "hand", "bone": "hand", "attachment": "hand", "color": "#FFFFFFCC"}],
  "skins": [{"name": "default", "attachments": {"arm": {"arm": {"x": 16}}, "hand": {"hand": {}}}},
            {"name": "party", "attachments": {"hand": {"hand": {"region": "hat", "size": [16, 16]}}}}],
  "clips": [{"name": "wave", "bones": {"arm": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}}},
            {"name": "blink", "duration": 0.5,
             "slots": {"hand": {"attachment": [[0.25, null]], "color": [[0, "#FFFFFF"], [0.5, "#FFFFFF00"]]}}},
            {"name": "grow", "bones": {"hand": {"scale": [[0, 1, 1], [0.25, 2, 2, "stepped"], [0.5, 3, 3]],
                                                "translate": [[0, 0, 0, "OutQuad"], [0.5, 0, 10]]}}}]
})";

// Rotating by 90 degrees in floats leaves tiny remainders where a zero is expected, so points are
// compared by distance, not for equality.
bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; }
// Index 2 is the hand by its place in the JSON. The world position read here is only as fresh as
// the last UpdateWorldTransform.
glm::vec2 HandAt(const Skeleton& skeleton) { return {skeleton.Bones()[2].world_x, skeleton.Bones()[2].world_y}; }

class SkeletonTest : public testing::Test {
 protected:
  // The clock is global, so it is set back before each test. A failed ASSERT here makes the test
  // body be skipped, which is why the bodies use data without checking it.
  void SetUp() override {
    Time::Reset();
    Time::SetFixedStep(kStep);
    Result<Ref<SkeletonData>> loaded = SkeletonData::FromJson(kWaver, "skeletons/waver.json");
    ASSERT_TRUE(loaded) << loaded.message();
    data = *loaded;
  }
  // These registries are static and would carry tweens, nodes and routines over into the next
  // test.
  void TearDown() override {
    Tweens::Clear();
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run(kStep);
  }
  Ref<SkeletonData> data;
};

TEST_F(SkeletonTest, DataKeepsItsOrderAndNamesWhatIsWrong) {
  EXPECT_EQ(data->ClipNames(), (std::vector<std::string>{"wave", "blink", "grow"}));
  EXPECT_EQ(data->SkinNames(), (std::vector<std::string>{"default", "party"}));
  EXPECT_FLOAT_EQ(data->FindClip("wave")->duration, 1) << "the last key";
  EXPECT_FLOAT_EQ(data->FindClip("blink")->duration, 0.5f) << "as given";
  EXPECT_EQ(data->AtlasImage(), "skeletons/waver");
  const RegionAttachment* hat = data->FindSkin("party")->Find(1, "hand");
  ASSERT_NE(hat, nullptr);
  // The hat's region [0, 32, 32, 32] in a 64 x 64 atlas gives left 0, bottom 32/64 = 0.5, right
  // 32/64 = 0.5 and top 64/64 = 1.
  EXPECT_EQ(hat->uv, glm::vec4(0, 0.5f, 0.5f, 1)) << "texels from the bottom-left, over the atlas size";

  // Each text breaks one rule, and the message must lead to the spot: first the file, then the
  // bone, slot, skin or clip. The parent case also fixes that parents come before their children
  // in the list.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"[]", "skeleton 'x.json': not a JSON object"},
      {R"({"bones": []})", "skeleton 'x.json': there are no bones"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})",
       "skeleton 'x.json': bone 'a': its parent 'b' is not a bone listed before it"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "bdy"}]})",
       "skeleton 'x.json': slot 's' names no bone 'bdy'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": [{"name": "default", "attachments": {"s": {"pic": {}}}}]})",
       "skeleton 'x.json': skin 'default': attachment 's/pic': no atlas region 'pic'"},
      {R"({"bones": [{"name": "a"}], "clips": [{"name": "c", "bones": {"a": {"rotate": [[0, 1, "wobble"]]}}}]})",
       "skeleton 'x.json': clip 'c': bone 'a' rotate: 'wobble' is neither \"stepped\" nor an ease"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "skeleton 'x.json': bone 'a': \"x\" is not a number"},
  };
  for (const Case& c : cases) {
    Result<Ref<SkeletonData>> loaded = SkeletonData::FromJson(c.json, "x.json");
    ASSERT_FALSE(loaded) << c.json;
    EXPECT_EQ(loaded.message(), c.message);
  }
}

TEST_F(SkeletonTest, BonesChainTheirTransformsAndSlotsDrawQuadsInOrder) {
  Skeleton skeleton(data);
  // No update was asked for yet, so a new skeleton already has its world positions worked out for
  // the setup pose.
  EXPECT_TRUE(Near(HandAt(skeleton), {30, 0}));
  skeleton.FindBone("arm")->rotation = 90;
  skeleton.FindBone("root")->scale_x = 2;
  skeleton.UpdateWorldTransform();
  // The arm's turn puts the hand 20 above x 10, at (10, 20). The root's scale acts on that result,
  // so x becomes 2 * 10 = 20 and y stays.
  EXPECT_TRUE(Near(HandAt(skeleton), {20, 20})) << "turned up from x 10, then the root's scale stretched x";

  skeleton.SetBonesToSetupPose();
  skeleton.UpdateWorldTransform();
  UIMesh mesh;
  skeleton.AddToMesh(mesh, Color::kWhite.WithAlpha(0.5f));
  // Two slots with four corners each. The arm's quad comes first, as its slot is listed first, so
  // vertex 4 is the hand's first corner.
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // The arm's picture, 32 x 16, sits 16 along its bone at x 10: from (10, -8) to (42, 8).
  EXPECT_TRUE(Near(glm::vec2(mesh.vertices[0].position), {10, -8}));
  EXPECT_TRUE(Near(glm::vec2(mesh.vertices[2].position), {42, 8}));
  EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.5f, 0.25f));
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.a, 0.5f);
  // The slot's colour ends in CC, which is 204 / 255 = 0.8, and multiplies with the 0.5 passed to
  // AddToMesh.
  EXPECT_NEAR(mesh.vertices[4].color.a, 0.5f * 0.8f, 1e-6) << "the hand slot's own alpha on top";

  EXPECT_TRUE(skeleton.SetSkin("party"));
  // An unknown skin is refused and the one in use stays, as the next line shows.
  EXPECT_FALSE(skeleton.SetSkin("disco"));
  EXPECT_EQ(skeleton.SkinName(), "party");
  EXPECT_EQ(skeleton.AttachmentAt(1)->region, "hat");
  EXPECT_EQ(skeleton.AttachmentAt(0)->region, "arm") << "gaps come from the default skin";
}

TEST_F(SkeletonTest, TimelinesPoseTheSkeletonAndATimeScaleOfZeroFreezesIt) {
  Skeleton skeleton(data);
  SkeletonState state(data);
  // The order matters: Advance only moves time, Apply writes local poses, and without the final
  // update HandAt would return the previous position.
  auto pose = [&](float seconds) {
    state.Advance(seconds);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  };
  state.SetClip(0, "wave", false);
  pose(0.5f);
  EXPECT_TRUE(Near(HandAt(skeleton), {10, 20}));
  state.SetTimeScale(0);
  // Were time still running, the clip would reach 0.75 s, where the arm has turned back to 45
  // degrees.
  pose(0.25f);
  EXPECT_TRUE(Near(HandAt(skeleton), {10, 20})) << "frozen";
  state.SetTimeScale(1);

  state.SetClip(0, "grow", false);
  // At 0.375 s the scale lies between the keys at 0.25 and 0.5. Blending would give 2.5, but the
  // stepped key holds its 2. The offset is 0.375 / 0.5 = 0.75 along its stretch, and OutQuad makes
  // that 0.9375, so y is 9.375.
  pose(0.375f);
  EXPECT_FLOAT_EQ(skeleton.Bones()[2].scale_x, 2) << "a stepped key holds";
  EXPECT_FLOAT_EQ(skeleton.Bones()[2].y, 10 * Evaluate(Ease::OutQuad, 0.75f));
  EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 90) << "what the new clip does not drive stays";
  skeleton.SetToSetupPose();
  EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 0);

  // Time 0.5 is past the null attachment key at 0.25 and right on the last colour key, whose alpha
  // is 0.
  state.SetClip(1, "blink", false)->SetTrackTime(0.5f);
  pose(0);
  EXPECT_EQ(skeleton.Slots()[1].attachment, "") << "advancing by 0 shows the end pose";
  EXPECT_FLOAT_EQ(skeleton.Slots()[1].color.a, 0);
  state.ClearTracks();
  pose(1);
  EXPECT_EQ(state.Current(0), nullptr);
  EXPECT_FLOAT_EQ(skeleton.Slots()[1].color.a, 0) << "clearing the tracks keeps the pose";
}

/// Listens to a skeleton's notices as the skeleton players do.
class Listener : public Object {
 public:
  std::vector<std::string> heard;
  // Not owned. It is used only by ThenBlink and must be set before that is bound.
  SkeletonState* state = nullptr;
  void OnStart(const TrackEntry& entry) { heard.push_back("start " + entry.Name()); }
  void OnComplete(const TrackEntry& entry) { heard.push_back("complete " + entry.Name()); }
  /// Plays the next clip and stops listening, from inside the notice.
  void ThenBlink(const TrackEntry& entry) {
    heard.push_back("then " + entry.Name());
    // Unbinding comes first: left in place, the completion of blink would call this again and
    // start blink anew each time. The list of listeners thus has to bear being changed while it is
    // notifying.
    state->onComplete.Remove(this, &Listener::ThenBlink);
    state->SetClip(0, "blink", false);
  }
};

TEST_F(SkeletonTest, TrackZeroTellsItsStartAndEveryLoopsCompletionAlsoForAMissingClip) {
  SkeletonState state(data);
  Ref<Listener> listener = New<Listener>();
  listener->state = &state;
  state.onStart.Add(listener.Get(), &Listener::OnStart);
  state.onComplete.Add(listener.Get(), &Listener::OnComplete);

  std::shared_ptr<TrackEntry> wave = state.SetClip(0, "wave", true);
  EXPECT_FLOAT_EQ(wave->AnimationEnd() - wave->AnimationStart(), 1);
  // Ten quarter seconds make 2.5 s, which passes the loop ends at 1 and 2. TrackTime goes on
  // counting to 2.5, while AnimationTime wraps to 0.5.
  for (int i = 0; i < 10; ++i) state.Advance(0.25f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start wave", "complete wave", "complete wave"}));
  EXPECT_FLOAT_EQ(wave->TrackTime(), 2.5f);
  EXPECT_FLOAT_EQ(wave->AnimationTime(), 0.5f);
  // From 2.5 to 4.5 the ends at 3 and 4 are crossed, so two more notices join the three already
  // heard.
  state.Advance(2);
  EXPECT_EQ(listener->heard.size(), 5u) << "one big step through two loops tells both";

  listener->heard.clear();
  // A name the data lacks still yields an entry, not null, and that entry starts and completes
  // once, so code waiting for the end of a clip is not left hanging.
  std::shared_ptr<TrackEntry> missing = state.SetClip(0, "vanish", false);
  EXPECT_FALSE(missing->HasClip());
  EXPECT_TRUE(listener->heard.empty()) << "the notices wait for the next advance";
  state.Advance(0);
  state.Advance(0.25f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start vanish", "complete vanish"}));

  listener->heard.clear();
  state.SetClip(0, "grow", false);
  // Bound after OnComplete, so "complete grow" is heard before "then grow". The first 0.5 s ends
  // grow, and the second plays all of blink.
  state.onComplete.Add(listener.Get(), &Listener::ThenBlink);
  state.Advance(0.5f);
  state.Advance(0.5f);
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{"start grow", "complete grow", "then grow", "start blink", "complete blink"}));
  EXPECT_EQ(state.Current(0)->Name(), "blink");
}

TEST_F(SkeletonTest, TheUiGraphicPlaysEachFrameFadesAndTheWorldOneBuildsTheSameMesh) {
  Ref<Node> node = Node::Create("waver");
  // The node stays inactive while the clip, the data and the listener are put in place, so that
  // playing begins with all of them set.
  node->SetActive(false);
  Ref<SkeletonGraphic> graphic = node->AddComponent<SkeletonGraphic>();
  graphic->SetStartingClip("wave", true);
  graphic->SetData(data);
  int completions = 0;
  graphic->State().onComplete.Add(graphic.Get(), [&](const TrackEntry&) { ++completions; });
  node->SetActive(true);
  Frames(4);
  EXPECT_TRUE(Near(HandAt(graphic->GetSkeleton()), {10, 20}));
  const UIMesh& mesh = graphic->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // The arm's lower left corner lies at (0, -8) from its bone. A quarter turn moves that to (8,
  // 0), and the bone stands at x 10.
  EXPECT_TRUE(Near(glm::vec2(mesh.vertices[0].position), {18, 0})) << "the arm turned up about its bone";

  Tween::Fade(graphic, 0, 0.25f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(graphic->Mesh().vertices[0].color.a, 0.5f) << "the graphic's alpha tints the whole skeleton";
  // Sixteen frames in all make 2 s, hence two loops of wave. The second ends long after the fade,
  // so an invisible graphic still advances its clip.
  Frames(11);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(graphic->Mesh().vertices.empty()) << "faded out";

  graphic->SetTimeScale(0);
  const glm::vec2 frozen = HandAt(graphic->GetSkeleton());
  Frames(3);
  EXPECT_EQ(HandAt(graphic->GetSkeleton()), frozen);

  Ref<Node> world = Node::Create("world waver");
  Ref<SkeletonAnimation> animation = world->AddComponent<SkeletonAnimation>();
  animation->SetData(data);
  // The world player has no clip and rests in the setup pose. To match it, the graphic needs its
  // alpha back, as at 0 it has no vertices, and no tracks that would pose it again. Advance(0)
  // then rebuilds the mesh without moving time.
  graphic->SetAlpha(1);
  graphic->State().ClearTracks();
  graphic->GetSkeleton().SetToSetupPose();
  graphic->Advance(0);
  ASSERT_EQ(animation->Mesh().vertices.size(), graphic->Mesh().vertices.size());
  for (size_t i = 0; i < animation->Mesh().vertices.size(); ++i) {
    EXPECT_EQ(animation->Mesh().vertices[i].position, graphic->Mesh().vertices[i].position);
  }
  // The graphic holds a reference that does not keep the data alive, so it must notice the loss at
  // its next advance.
  DestroyImmediate(data);
  graphic->Advance(0.1f);
  EXPECT_TRUE(graphic->Mesh().vertices.empty()) << "gone data draws nothing";
}

}  // namespace
}  // namespace engine
