/*
 * Checks curves, gradients and animation clips, and the two components that play clips. Curves and
 * gradients are parsed from text and evaluated directly. The clip tests share a small tree, a root
 * with a recording component and an icon child, and move time on by whole frames. In each frame
 * the player samples its clip, writes the values into node and component fields found by path and
 * property name, and calls the receiver, whose records the tests then read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A power of two, so sums of steps are exact: four frames are precisely 0.5 s, and keys or events
// at that time are met without rounding.
constexpr double kStep = 0.125;

TEST(CurveTest, KeysGiveSmoothValuesThatCanRepeatOrHold) {
  const Curve line = Curve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f) << "two keys make a straight line";
  // Outside its keys a curve holds its first or last value, unless it is set to repeat.
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 1);

  const Curve hill = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 1);
  EXPECT_NEAR(hill.Evaluate(0.25f), hill.Evaluate(0.75f), 1e-6) << "symmetric";
  EXPECT_FLOAT_EQ(hill.LastKeyTime(), 1);

  Result<Curve> loop = Curve::Parse("0 0; 1 1; repeat");
  ASSERT_TRUE(loop) << loop.message();
  // Wrapping has to work below zero as well: 1.25 becomes 0.25, but -0.25 becomes 0.75, where a
  // plain fmod would leave -0.25.
  EXPECT_FLOAT_EQ(loop->Evaluate(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(loop->Evaluate(-0.25f), 0.75f);
  EXPECT_FLOAT_EQ(loop->Evaluate(3), 0) << "a whole number of repeats is back at the start";

  // A key is a time, a value and, optionally, an in and an out slope. The key at 0 leaves with an
  // infinite slope, so the value stays 0 and jumps to 1 at time 1.
  Result<Curve> step = Curve::Parse("1 1; 0 0 0 inf");
  ASSERT_TRUE(step);
  EXPECT_FLOAT_EQ(step->Evaluate(0.9f), 0) << "an infinite slope holds the value; keys are sorted";
  EXPECT_FLOAT_EQ(step->Evaluate(1), 1);

  // The text has to carry the slopes of a smooth curve too, or a value between keys, as at 0.3,
  // would change on the way through.
  Result<Curve> again = Curve::Parse(hill.ToString());
  ASSERT_TRUE(again) << hill.ToString();
  EXPECT_FLOAT_EQ(again->Evaluate(0.3f), hill.Evaluate(0.3f));

  // In turn: a word for a value, a time without a value, one slope without its partner, and an
  // infinite time.
  for (const char* bad : {"0 x", "1", "0 1 2", "inf 1"}) {
    Result<Curve> parsed = Curve::Parse(bad);
    EXPECT_FALSE(parsed) << bad;
  }
  EXPECT_EQ(Curve::Parse("0 x").message(), "curve: 'x' is not a number in '0 x'");
  EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
  // The keys come in reverse order, and six digits mean full alpha. Halfway, red and alpha have
  // both gone from 0 to 1, so each reads 0.5.
  Result<Gradient> gradient = Gradient::Parse("1 #FFFFFF; 0 #00000000");
  ASSERT_TRUE(gradient) << gradient.message();
  const Color middle = gradient->Evaluate(0.5f);
  EXPECT_FLOAT_EQ(middle.r, 0.5f);
  EXPECT_FLOAT_EQ(middle.a, 0.5f);
  EXPECT_EQ(gradient->Evaluate(-1), Color::kClear);
  EXPECT_EQ(gradient->Evaluate(2), Color::kWhite);
  Result<Gradient> again = Gradient::Parse(gradient->ToString());
  ASSERT_TRUE(again) << gradient->ToString();
  EXPECT_EQ(again->Evaluate(0.25f), gradient->Evaluate(0.25f));
  EXPECT_EQ(Gradient::Between(Color::kBlack, Color::kWhite).Evaluate(1), Color::kWhite);
  // Without keys a gradient gives white, which changes nothing when multiplied into another
  // colour; a curve without keys gives 0.
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::kWhite);
  EXPECT_EQ(Gradient::Parse("0 #GG0000").message(), "gradient: '#GG0000' is not a colour in '0 #GG0000'");
  EXPECT_FALSE(Gradient::Parse("half red"));
}

/// A component whose fields clips drive; it pushes them on when told, as material-driven backgrounds do.
class Glow : public Component, public AnimationReceiver {
 public:
  float intensity = 0;
  Color tint = Color::kWhite;
  int told = 0;
  // Events in order of arrival, as the name alone or as name:text.
  std::vector<std::string> heard;
  // Called after the event is recorded, so a test can change the animator's state from inside the
  // handler and still see what was heard.
  std::function<void(const ClipEvent&)> on_event;

  // These names are what a clip's property refers to; an ending as in tint.a picks one channel of
  // the colour.
  void Bind(Fields& fields) override { fields("intensity", intensity)("tint", tint); }
  void OnAnimatedFields() override { ++told; }
  void OnClipEvent(const ClipEvent& event) override {
    heard.push_back(event.name + (event.text.empty() ? "" : ":" + event.text));
    if (on_event) on_event(event);
  }
};
ENGINE_COMPONENT(Glow);

// A curve without a path drives the player's own node, here the root, and one without a component
// drives the node itself. No length is given, so the last key sets it to 1 s.
constexpr const char* kPulse = R"({
  "name": "pulse", "loop": true,
  "curves": [
    {"path": "icon", "property": "localScale.x", "keys": [[0, 1], [0.5, 2], [1, 1]]},
    {"component": "Glow", "property": "intensity", "keys": [[0, 0], [1, 1]]},
    {"component": "Glow", "property": "tint.a", "keys": [[0, 1], [1, 0]]}
  ],
  "events": [{"time": 0.5, "name": "peak", "text": "half"}, {"time": 0, "name": "begin"}]
})";

// The active flag is driven as a number: the infinite out slope holds 1 until 0.25 s, when it
// drops to 0. The event lies exactly on the end of the clip.
constexpr const char* kSelect = R"({
  "name": "select", "length": 0.5,
  "curves": [{"path": "icon", "property": "anchoredPosition.y", "keys": [[0, 0], [0.5, 40]]},
             {"path": "icon", "property": "active", "keys": [[0, 1, 0, "inf"], [0.25, 0]]}],
  "events": [{"time": 0.5, "name": "selected"}]
})";

class ClipTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Time::SetFixedStep(kStep);
    root = Node::Create("tab");
    icon = Node::Create("icon", root);
    glow = root->AddComponent<Glow>();
    pulse = Load(kPulse);
    select = Load(kSelect);
  }
  // Scenes, frame work, routines and kept objects are shared by the whole process, so what one
  // test leaves behind would run on in the next.
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }
  static Ref<AnimationClip> Load(const char* json) {
    Result<Ref<AnimationClip>> clip = AnimationClip::FromJson(json, "test");
    EXPECT_TRUE(clip) << clip.message();
    // EXPECT does not leave the function, so a failed result has to be turned into an empty Ref
    // here instead of being dereferenced.
    return clip ? *clip : Ref<AnimationClip>();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run(kStep);
  }
  Ref<Animator> AddAnimator() {
    root->SetActive(false);  // So that the clips are in place before it starts.
    Ref<Animator> animator = root->AddComponent<Animator>();
    // The order matters: the first clip is the state that starts on activation, so pulse is the
    // default in the tests below.
    animator->SetClips({pulse, select});
    root->SetActive(true);
    return animator;
  }

  Ref<Node> root, icon;
  Ref<Glow> glow;
  Ref<AnimationClip> pulse, select;
};

TEST_F(ClipTest, ClipsReadFromJsonAndReportTheirFaultsByName) {
  EXPECT_EQ(pulse->Name(), "pulse");
  EXPECT_TRUE(pulse->Loop());
  EXPECT_FLOAT_EQ(pulse->Length(), 1) << "the last key";
  EXPECT_FLOAT_EQ(select->Length(), 0.5f);
  ASSERT_EQ(pulse->Events().size(), 2u);
  EXPECT_EQ(pulse->Events()[0].name, "begin") << "events are kept by time";
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{", "clip 'ui/bad.json': not valid JSON"},
      {R"({"curves": [{"keys": []}]})", "clip 'ui/bad.json': curve 0 has no \"property\""},
      {R"({"curves": [{"property": "active", "keys": [[0]]}]})",
       "clip 'ui/bad.json': curve 0: a key is [time, value] or [time, value, in slope, out slope]"},
      {R"({"events": [{"name": "x"}]})", "clip 'ui/bad.json': event 0 needs a \"time\" and a \"name\""},
      {R"({"length": "long"})", "clip 'ui/bad.json': \"length\" is not a number of seconds"},
  };
  for (const Case& c : cases) {
    Result<Ref<AnimationClip>> clip = AnimationClip::FromJson(c.json, "ui/bad.json");
    ASSERT_FALSE(clip) << c.json;
    EXPECT_EQ(clip.message(), c.message);
  }
}

TEST_F(ClipTest, ClipsAndSkeletonsLoadFromTheAssetStoreByTheTypeAskedFor) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("veyrin-clips-" + std::to_string(getpid()));
  fs::create_directories(folder / "anim");
  std::ofstream(folder / "anim/blink.json") << R"({"curves": [{"property": "active", "keys": [[0, 1], [1, 0]]}]})";
  std::ofstream(folder / "anim/bad.json") << R"({"curves": 3})";
  std::ofstream(folder / "anim/bones.json") << R"({"bones": [{"name": "root"}], "clips": [{"name": "idle"}]})";
  Resources::SetRoot(folder);
  // All three files are plain .json; the type asked for decides whether one is read as a clip or
  // as a skeleton.
  Ref<AnimationClip> blink = Resources::Load<AnimationClip>("anim/blink");
  ASSERT_TRUE(blink);
  EXPECT_EQ(blink->Name(), "blink") << "a clip without a name takes its file's";
  Ref<SkeletonData> bones = Resources::Load<SkeletonData>("anim/bones");
  ASSERT_TRUE(bones);
  EXPECT_EQ(bones->ClipNames(), (std::vector<std::string>{"idle"}));
  // TryLoad hands back the reader's message, which names the file with its extension although the
  // request had none.
  Result<Ref<Object>> bad = Resources::TryLoad("anim/bad", typeid(AnimationClip));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.message(), "clip 'anim/bad.json': \"curves\" is not a list");
  Resources::UnloadAll();
  fs::remove_all(folder);
}

TEST_F(ClipTest, TheAnimatorDrivesNodeAndComponentFieldsAndTellsTheComponent) {
  Ref<Animator> animator = AddAnimator();
  EXPECT_EQ(animator->CurrentState(), "pulse") << "the first state plays when it becomes active";
  Frames(2);
  EXPECT_FLOAT_EQ(glow->intensity, 0.25f);
  EXPECT_FLOAT_EQ(glow->tint.a, 0.75f);
  EXPECT_FLOAT_EQ(glow->tint.r, 1) << "only the driven part changes";
  EXPECT_GT(icon->LocalScale().x, 1.4f);
  EXPECT_FLOAT_EQ(icon->LocalScale().y, 1);
  EXPECT_EQ(glow->told, 3) << "once at the start and once a frame";
  Frames(2);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, 2);
  // Ten frames in all make 1.25 s. The curves are read at 0.25 within the loop, while
  // NormalizedTime also counts the finished pass.
  Frames(6);
  EXPECT_FLOAT_EQ(glow->intensity, 0.25f) << "looping";
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f);
}

TEST_F(ClipTest, AStatePlaysAtANormalisedTimeAndTheFirstRestartsOnActivation) {
  Ref<Animator> animator = AddAnimator();
  animator->Play("select", 1);
  EXPECT_EQ(animator->CurrentState(), "select");
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 40) << "the end pose shows at once";
  EXPECT_FALSE(icon->ActiveSelf());
  // Four frames are 0.5 s, one whole length of select, so the time goes from 1 to 2 while the pose
  // stays at the last key.
  Frames(4);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2) << "it runs on past the end of a clip that does not loop";
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 40);

  // An unknown state name is ignored and the current state stays.
  animator->Play("missing");
  EXPECT_EQ(animator->CurrentState(), "select");

  // Half of a 0.5 s clip is 0.25 s, midway between the keys 0 and 40, hence 20.
  animator->Play("select", 0.5f);
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 20);
  animator->SetEnabled(false);
  Frames(2);
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 20) << "a disabled animator holds its pose";

  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentState(), "pulse");
  // Leaves the first state again, so that the check after reactivation can tell a restart from a
  // state that was merely kept.
  animator->Play("select", 0.5f);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "pulse") << "activation starts the first state again";
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
}

TEST_F(ClipTest, EventsFireOncePerPassAndAHandlerMayChangeState) {
  Ref<Animator> animator = AddAnimator();
  Frames(4);
  EXPECT_EQ(glow->heard, (std::vector<std::string>{"begin", "peak:half"}));
  // Time goes from 0.5 s to 1.5 s: begin fires as the loop passes 1 s, and peak at 1.5 s. An event
  // on the last instant of a frame belongs to that frame and is not repeated in the next.
  Frames(8);
  EXPECT_EQ(glow->heard, (std::vector<std::string>{"begin", "peak:half", "begin", "peak:half"}))
      << "every loop, the start of the next one included";

  glow->heard.clear();
  glow->on_event = [animator](const ClipEvent& event) {
    if (event.name == "peak") animator->Play("select");
  };
  // Starting at 0.25 skips begin, which lies before it. Two frames later peak fires, and its
  // handler switches the state while the animator is still in its update.
  animator->Play("pulse", 0.25f);
  Frames(2);
  EXPECT_EQ(animator->CurrentState(), "select");
  EXPECT_EQ(glow->heard, (std::vector<std::string>{"peak:half"}));
  // The new state began at 0, so its event at 0.5 s is reached after four frames.
  Frames(4);
  EXPECT_EQ(glow->heard, (std::vector<std::string>{"peak:half", "selected"}));
}

TEST_F(ClipTest, AClipPlayerPlaysByNameAndStopsPlayingAtTheEnd) {
  root->SetActive(false);
  Ref<ClipPlayer> player = root->AddComponent<ClipPlayer>();
  player->SetClips({select, pulse});
  root->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("select")) << "the first clip plays by itself";
  // Three frames are 0.375 s of the 0.5 s clip. The fourth lands exactly on the end, which already
  // counts as finished, and the last pose stays.
  Frames(3);
  EXPECT_TRUE(player->IsPlaying());
  Frames(1);
  EXPECT_FALSE(player->IsPlaying()) << "a clip that does not loop ends";
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, 40);

  EXPECT_FALSE(player->Play("missing"));
  ASSERT_TRUE(player->Play("pulse"));
  player->SetSpeed(0);
  Frames(20);
  EXPECT_TRUE(player->IsPlaying("pulse")) << "paused by speed, still playing";
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace engine
