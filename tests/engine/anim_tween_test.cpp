/*
 * Tests timed value changes, called tweens, and the sequences that chain them, by running whole
 * frames of an eighth of a second and reading values and callbacks after each batch. A tween joins
 * a global list when it is built, takes its start value when it first runs, and is moved by each
 * frame in order of creation. The handle a test holds turns false once the tween has ended.
 * Callbacks write short texts into one shared list, so the tests can check their order as well as
 * their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

constexpr double kStep = 0.125;  // Exact in binary, so positions add up without rounding.

// Kept outside the fixture because the Popup component below writes to it too. SetUp empties it,
// and tests with several parts clear it between them.
std::vector<std::string> events;

class TweenTest : public testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    Time::Reset();
    Time::SetFixedStep(kStep);
  }
  // The lists of tweens, nodes and routines are static, so leftovers would run on in the next
  // test. The time scale goes back to 1 for the same reason, as one test sets it to 0.
  void TearDown() override {
    Tweens::Clear();
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
    Time::SetTimeScale(1);
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run(kStep);
  }
  // The text is captured by value, since the returned function runs frames later, when the
  // argument is long gone.
  static std::function<void()> Note(std::string text) {
    return [text] { events.push_back(text); };
  }
};

TEST_F(TweenTest, RunsFromTheNextFrameOnTheFixedStepAndEndsItsHandle) {
  std::vector<float> values;
  // The empty first argument ties the tween to no object. Each frame covers 0.125 / 0.5 = a
  // quarter of the way, so the fourth one lands on 1 and ends it.
  Tween tween = Tween::Float({}, 0, 1, 0.5f, [&](float v) { values.push_back(v); })
                    .SetEase(Ease::Linear)
                    .OnStart(Note("start"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
  EXPECT_TRUE(values.empty()) << "nothing happens while it is built";
  EXPECT_TRUE(tween.IsPlaying());
  Frames(3);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.375f);
  Frames(1);
  EXPECT_EQ(values.back(), 1);
  // On a natural end OnComplete comes before OnKill, and by then the list no longer counts the
  // tween.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_FALSE(tween);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(Tweens::Count(), 0u);
  tween.Kill(true);  // Harmless on a dead handle.
  Frames(1);
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(TweenTest, DelayWaitsOnceAndTheDefaultEaseIsOutQuad) {
  float value = -1;
  // The delay of 0.25 s takes two frames. The second uses it up exactly, so the tween starts there
  // with no time of its own and writes 0. Two frames later it is at half its length, where OutQuad
  // gives 1 - 0.5 * 0.5 = 0.75.
  Tween::Float({}, 0, 1, 0.5f, [&](float v) { value = v; }).SetDelay(0.25f).OnStart(Note("start"));
  Frames(1);
  EXPECT_EQ(value, -1) << "still waiting";
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(value, 0) << "starts once the delay is over";
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  Frames(2);
  EXPECT_FLOAT_EQ(value, Evaluate(kDefaultEase, 0.5f));
  EXPECT_FLOAT_EQ(value, 0.75f);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
}

TEST_F(TweenTest, EasesKeepTheirEndsAndAreFoundByName) {
  // Walks the eases by number up to InOutBounce, so an ease declared after that one would not be
  // covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << EaseName(ease);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {{Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
               {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f}};
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << EaseName(c.ease);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "back eases overshoot";
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
  // Names are also found in lower case with hyphens or underscores between the words, and an
  // unknown one gives an empty optional instead of some default ease.
  EXPECT_EQ(EaseFromName("out-back"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("in_out_sine"), Ease::InOutSine);
  EXPECT_EQ(EaseFromName("wobbly"), std::nullopt);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenFirstRuns) {
  Ref<Node> node = Node::Create("panel");
  Ref<Graphic> mask = node->AddComponent<Graphic>();
  Tween::Fade(mask, 1, 0.5f).SetEase(Ease::Linear);
  mask->SetAlpha(0);  // Set after the fade is made, as the guides do.
  Frames(2);
  EXPECT_FLOAT_EQ(mask->Alpha(), 0.5f);

  // Chained scales: the second starts from where the first ended, not from the scale at build time.
  Sequence::Create()
      .Append(Tween::Scale(node, 2, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::Scale(node, 1, 0.5f).SetEase(Ease::Linear));
  // Six frames are 0.75 s, halfway through the second scale, which runs from 2 to 1 and so stands
  // at 1.5. Had it read its start when built, it would go from 1 to 1 and show no change.
  Frames(6);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.5f);
  Frames(2);
  EXPECT_EQ(node->LocalScale(), glm::vec3(1));
}

TEST_F(TweenTest, AGroupFadesItsWholeSubtreeAndEndsWithIt) {
  Ref<Node> panel = Node::Create("panel");
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  Ref<Node> icon = Node::Create("icon", panel);
  icon->AddComponent<Graphic>();
  Tween::Fade(group, 0, 0.5f).SetEase(Ease::Linear).OnComplete(Note("faded"));
  Frames(2);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  // The icon carries no group itself; its alpha comes from the group on its parent.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*icon), 0.5f);
  Frames(2);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"faded"}));

  Tween::Fade(group, 1, 0.5f).OnComplete(Note("never"));
  Frames(1);
  // The fade is a quarter done here. Losing its target ends it without a jump to the end value and
  // without OnComplete.
  DestroyImmediate(group);
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"faded"})) << "a destroyed group ends its fade quietly";
  EXPECT_FALSE(Tween::Fade(Ref<CanvasGroup>(), 1, 0.5f)) << "no group, no tween";
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> expected;
  } cases[] = {{LoopType::Yoyo, 3, {0.5f, 1, 0.5f, 0, 0.5f, 1}}, {LoopType::Restart, 2, {0.5f, 1, 0.5f, 1}}};
  for (const Case& c : cases) {
    std::vector<float> values;
    int completions = 0;
    Tween tween = Tween::Float({}, 0, 1, 0.25f, [&](float v) { values.push_back(v); })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(tween.Duration(), 0.25f * c.loops);
    // Eight frames are more than either case needs, which shows that no value or completion
    // follows the end.
    Frames(8);
    EXPECT_EQ(values, c.expected);
    EXPECT_EQ(completions, 1);
  }

  float value = 0;
  Tween endless = Tween::Float({}, 0, 1, 0.25f, [&](float v) { value = v; }).SetLoops(-1, LoopType::Yoyo);
  // At 0.875 s three plays of 0.25 s are over and the fourth is half done. On the way back the
  // same curve is walked in reverse, so the value is OutQuad at 0.5, which is 0.75; easing the
  // return anew would give 0.25.
  Frames(7);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_FLOAT_EQ(value, Evaluate(kDefaultEase, 0.5f)) << "on its way back in the fourth play";
  endless.Complete();
  EXPECT_EQ(value, 1) << "completing an endless tween ends it on its end value";
  EXPECT_FALSE(endless);
}

TEST_F(TweenTest, SequencesPlaceStepsByTimeAndALateCallbackLengthensThem) {
  float a = 0, b = 0;
  int completions = 0;
  // Append places a step at the current end, Insert at a given time. The inserted tween runs from
  // 0.25 to 0.75 and so moves the end, the interval brings it to 1, the appended callback sits
  // there, and the callback at 1.5 stretches the whole to 1.5 s.
  Sequence sequence = Sequence::Create()
                          .Append(Tween::Float({}, 0, 1, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear))
                          .Insert(0.25f, Tween::Float({}, 0, 1, 0.5f, [&](float v) { b = v; })
                                             .SetEase(Ease::Linear)
                                             .OnStart(Note("b starts"))
                                             .OnComplete(Note("b ends")))
                          .AppendInterval(0.25f)
                          .AppendCallback(Note("after the interval"))
                          .InsertCallback(0, Note("at zero"))
                          .InsertCallback(0.375f, Note("at 0.375"))
                          .InsertCallback(1.5f, Note("late"))
                          .OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"at zero"}));
  EXPECT_EQ(b, 0) << "not reached yet";
  // Three frames in, at 0.375 s, the first tween is at 0.375 / 0.5 = 0.75, and the second, which
  // began at 0.25, is at 0.125 / 0.5 = 0.25.
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"at zero", "b starts", "at 0.375"}));
  Frames(5);
  EXPECT_EQ(events.back(), "after the interval");
  EXPECT_TRUE(sequence.IsPlaying()) << "the late callback keeps it going";
  Frames(4);
  EXPECT_EQ(events,
            (std::vector<std::string>{"at zero", "b starts", "at 0.375", "b ends", "after the interval", "late"}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sequence);
  // Twelve frames have used up the 1.5 s; the extra ones show that completion is told once.
  Frames(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheLaterWins) {
  float value = 0;
  auto get = [&] { return value; };
  auto set = [&](float v) { value = v; };
  Tween::To<float>({}, get, set, 10, 0.5f).SetEase(Ease::Linear);
  Tween::To<float>({}, get, set, 20, 0.25f).SetEase(Ease::Linear);
  Frames(1);
  // The first tween wrote 10 * 0.25 = 2.5. The second took that as its start and went half of the
  // way to 20: 2.5 + 17.5 / 2 = 11.25.
  EXPECT_FLOAT_EQ(value, 11.25f) << "the second read its start, 2.5, after the first had moved, and wrote last";
  Frames(1);
  EXPECT_FLOAT_EQ(value, 20);
  // The first tween works from the start and end it remembers, not from the current value, so it
  // ignores the 20 left behind and goes on through 7.5 to 10.
  Frames(2);
  EXPECT_FLOAT_EQ(value, 10) << "the first, alone once the second ended, finishes at its end";

  Ref<Node> node = Node::Create("icon");
  Sequence::Create()
      .Insert(0, Tween::Scale(node, 2, 1).SetEase(Ease::Linear))
      .Insert(0.5f, Tween::Scale(node, 0, 0.25f).SetEase(Ease::Linear));
  Frames(8);
  EXPECT_EQ(node->LocalScale(), glm::vec3(2)) << "the first still ran to its end after the second";
  node->SetLocalScale(glm::vec3(1));
  Sequence::Create()
      .Insert(0, Tween::Scale(node, 2, 1).SetEase(Ease::Linear))
      .Insert(0.5f, Tween::Scale(node, 0, 0.5f).SetEase(Ease::Linear));
  Frames(8);
  EXPECT_EQ(node->LocalScale(), glm::vec3(0));
}

TEST_F(TweenTest, KillSkipsTheEndWhileCompleteRunsItAtOnce) {
  float value = 0;
  // Builds the same sequence for each way of ending it: a one-second tween, a callback step at its
  // end, and notices for completion and kill.
  auto make = [&] {
    return Sequence::Create()
        .Append(Tween::Float({}, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .AppendCallback(Note("end step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
  };
  Sequence killed = make();
  Frames(2);
  killed.Kill();
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.25f) << "stays where it was";
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));

  events.clear();
  Sequence completed = make();
  Frames(2);
  // Complete plays the rest of the timeline at once, including callback steps not reached yet, and
  // then tells completion and kill in that order.
  completed.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"end step", "complete", "kill"}));
  EXPECT_FALSE(completed);

  events.clear();
  Sequence silent = make();
  // With false, neither the callback step nor OnComplete is run; OnKill still is.
  silent.Complete(false);
  EXPECT_EQ(value, 1) << "jumps to the end even before its first frame";
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));

  events.clear();
  Ref<Node> a = Node::Create("a"), b = Node::Create("b");
  Tween::Scale(a, 2, 1).OnComplete(Note("a"));
  Tween::Scale(a, 3, 1);
  Tween::Scale(b, 2, 1).OnComplete(Note("b"));
  // With true, the tweens on this node are completed before they go, and the count of them is
  // returned. The scale to 3 was made later, so it wins over the 2. The tween on b is untouched
  // and stays in the list.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_EQ(a->LocalScale(), glm::vec3(3));
  EXPECT_EQ(Tweens::Count(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"a"}));
}

TEST_F(TweenTest, ATweenEndsQuietlyWhenItsTargetGoesAndRunsWhileItIsInactive) {
  Ref<Node> node = Node::Create("window");
  Ref<Node> child = Node::Create("child", node);
  int updates = 0;
  // Three ways to depend on the node: a tween on its child, a sequence tied to it, and a sequence
  // with no tie of its own that merely contains a tween on the child.
  Tween own = Tween::Scale(child, 2, 1).OnUpdate([&] { ++updates; }).OnComplete(Note("complete")).OnKill(Note("kill"));
  Sequence owned = Sequence::Create(node).AppendInterval(1).OnComplete(Note("sequence"));
  float other = 0;
  Sequence survivor = Sequence::Create()
                          .Append(Tween::Scale(child, 3, 0.5f))
                          .Insert(0, Tween::Float({}, 0, 1, 0.5f, [&](float v) { other = v; }))
                          .OnComplete(Note("survivor"));
  node->SetActive(false);
  Frames(2);
  EXPECT_EQ(updates, 2) << "an inactive target does not stop a tween";
  // Destroy is carried out at the end of the frame, after the tweens have moved, so the third
  // update still happens.
  Destroy(node);
  Frames(1);
  EXPECT_EQ(updates, 3) << "the node lived until the end of that frame";
  EXPECT_FALSE(own);
  EXPECT_FALSE(owned);
  EXPECT_TRUE(survivor) << "only the inner tween on the gone node ends";
  Frames(3);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(other, 1);
  // Besides OnComplete, OnKill is skipped too when the target goes: "kill" is missing from the
  // list.
  EXPECT_EQ(events, (std::vector<std::string>{"survivor"}));
  EXPECT_EQ(Tweens::Count(), 0u);

  // A pop-up without a mask: the missing graphic's fade is no tween at all.
  Tween no_mask = Tween::Fade(Ref<Graphic>(), 0.6f, 0.2f);
  EXPECT_FALSE(no_mask);
  // Empty tweens add no step and no length. A sequence of length 0 is still alive when built and
  // ends in the next frame.
  Sequence popup = Sequence::Create().Insert(0, no_mask).Insert(0, Tween::Scale(node, 1, 0.25f));
  EXPECT_FLOAT_EQ(popup.Duration(), 0) << "nor is the scale of a gone node";
  Frames(1);
  EXPECT_FALSE(popup);
}

/// A pop-up that closes itself from its own tween callbacks, as windows do.
class Popup : public Component {
 public:
  bool immediate = false;
  void Open() {
    // Creation order is what the test below relies on: the scale moves first, so in the second
    // frame Close runs before that frame's "step". Both tweens are tied to the node and end with
    // it.
    Tween::Scale(NodeRef(), 1.2f, 0.25f).OnComplete(this, &Popup::Close);
    Tween::Float(NodeRef(), 0, 1, 1, [](float) { events.push_back("step"); });
  }
  void Close() {
    events.push_back("close");
    if (immediate) {
      DestroyImmediate(NodeRef());
    } else {
      Destroy(NodeRef());
    }
  }
  void OnDestroy() override { events.push_back("destroyed"); }
};

TEST_F(TweenTest, AWindowDestroyedFromItsOwnTweenCallbackIsClean) {
  for (bool immediate : {false, true}) {
    events.clear();
    Ref<Node> window = Node::Create("Popup");
    Ref<Popup> popup = window->AddComponent<Popup>();
    popup->immediate = immediate;
    popup->Open();
    // The scale ends in the second of these frames. The others show that nothing more is written
    // once the window has gone.
    Frames(4);
    EXPECT_FALSE(window);
    // A deferred destruction lets the frame's later tweens run; an immediate one ends them at once.
    const std::vector<std::string> expected = immediate
                                                  ? std::vector<std::string>{"step", "close", "destroyed"}
                                                  : std::vector<std::string>{"step", "close", "step", "destroyed"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(Tweens::Count(), 0u);
  }
}

TEST_F(TweenTest, APauseStopsScaledTweensWhileUnscaledOnesGoOn) {
  float scaled = 0, unscaled = 0;
  Tween::Float({}, 0, 1, 0.5f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tween::Float({}, 0, 1, 0.5f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaledTime();
  Frames(1);
  // One frame has run. The two paused frames add 2 * 0.25 to the unscaled tween only, and the
  // scaled one later goes on from 0.25 without a jump.
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, AKeptSequencePlaysBothWaysRewindsAndRestarts) {
  Ref<Node> node = Node::Create("button");
  Sequence press = Sequence::Create(node)
                       .Append(Tween::Scale(node, 0.5f, 0.25f).SetEase(Ease::Linear))
                       .Append(Tween::Scale(node, 2, 0.25f).SetEase(Ease::Linear))
                       .SetAutoKill(false)
                       .OnComplete(Note("complete"))
                       .OnRewind(Note("rewind"));
  press.Pause();
  Frames(2);
  EXPECT_EQ(node->LocalScale(), glm::vec3(1)) << "kept paused";
  press.PlayForward();
  // Four frames would do. The fifth shows that a finished sequence which is kept stays put on its
  // end value.
  Frames(5);
  EXPECT_EQ(node->LocalScale(), glm::vec3(2));
  EXPECT_TRUE(press.IsActive());
  EXPECT_TRUE(press.IsComplete());
  EXPECT_FALSE(press.IsPlaying());
  press.PlayBackwards();
  // One frame back from 0.5 s is 0.375 s, halfway through the second scale from 0.5 to 2, which
  // gives 1.25.
  Frames(1);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.25f);
  Frames(4);
  EXPECT_EQ(node->LocalScale(), glm::vec3(1)) << "back at the first tween's start value";
  EXPECT_FALSE(press.IsPlaying());
  press.Restart();
  Frames(3);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.25f);
  // Rewind acts at once, without a frame, and puts back the scale of 1 that the first tween read
  // when it first ran.
  press.Rewind();
  EXPECT_EQ(node->LocalScale(), glm::vec3(1));
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "rewind", "rewind"}));
  press.Kill();
  EXPECT_FALSE(press);
}

TEST_F(TweenTest, NestedSequencesAndOneEaseOverTheWholeTimeline) {
  float value = 0;
  Sequence inner = Sequence::Create()
                       .Append(Tween::Float({}, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear))
                       .AppendCallback(Note("inner end"))
                       .OnComplete(Note("inner complete"));
  Sequence outer =
      Sequence::Create().AppendInterval(0.5f).Append(inner).SetEase(Ease::InQuad).OnComplete(Note("outer complete"));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Frames(9);  // 1.125 s of 1.5: the eased timeline stands at 1.5 * 0.5625 = 0.84375.
  // The inner sequence starts after the interval of 0.5, so its tween stands at 0.84375 - 0.5 =
  // 0.34375.
  EXPECT_FLOAT_EQ(value, 0.34375f);
  Frames(3);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"inner end", "inner complete", "outer complete"}));
  EXPECT_FALSE(inner) << "inner steps go with their sequence";
}

TEST_F(TweenTest, RotationTakesTheShortWayAndPathsRunAlongTheirCurve) {
  Ref<Node> card = Node::Create("card");
  card->SetLocalEulerAngles({0, 10, 350});
  Tween::Rotate(card, {0, 300, 10}, 0.5f).SetEase(Ease::Linear);
  Frames(2);
  // From 350 to 10 the short way is 20 degrees up, so half of it gives 360, which is kept as it is
  // and not wrapped to 0. For y, 10 to 300 would be 290 up, so it goes 70 down, and half of that
  // is 10 - 35 = -25.
  EXPECT_FLOAT_EQ(card->LocalEulerAngles().z, 360);
  EXPECT_FLOAT_EQ(card->LocalEulerAngles().y, -25) << "y turns back 70 degrees, through 0";

  Ref<Node> icon = Node::Create("icon");
  const std::vector<glm::vec3> waypoints{{0, 0, 0}, {100, 100, 0}, {200, 0, 0}};
  Tween::Path(icon, waypoints, 1).SetEase(Ease::Linear);
  Frames(4);
  EXPECT_NEAR(icon->WorldPosition().x, 100, 0.5f) << "halfway along a symmetric curve is its middle point";
  EXPECT_NEAR(icon->WorldPosition().y, 100, 0.5f);
  Frames(4);
  EXPECT_EQ(icon->WorldPosition(), glm::vec3(200, 0, 0));

  const TweenPath line({{0, 0, 0}, {100, 0, 0}, {100, 300, 0}}, PathType::Linear);
  EXPECT_FLOAT_EQ(line.Length(), 400);
  // Position goes by length travelled, not by waypoint. Half of 400 is 200: the first 100 reach
  // the corner and the other 100 go up. By waypoints, 0.5 would be the corner itself.
  EXPECT_NEAR(glm::distance(line.At(0.5f), glm::vec3(100, 100, 0)), 0, 1e-3);
  const TweenPath curve({{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}, PathType::CatmullRom);
  // The two straight chords add up to about 282.8, and a curve through the same points cannot be
  // shorter; the bound is 280.
  EXPECT_GT(curve.Length(), line.Length() * 0.7f);
  // On straight legs a quarter of the way would lie at exactly y 50, so a greater value shows the
  // bend.
  EXPECT_GT(curve.At(0.25f).y, 50) << "the curve bends through the middle point";

  std::vector<int> counts;
  Tween::Int({}, 0, 3, 0.5f, [&](int v) { counts.push_back(v); }).SetEase(Ease::Linear);
  Frames(4);
  // The eased values are 0.75, 1.5, 2.25 and 3, so a number may repeat from one frame to the next.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3})) << "0.75 and 1.5 round to the nearest whole";
}

}  // namespace
}  // namespace engine
