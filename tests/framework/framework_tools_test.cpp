/*
 * Checks the framework's small helpers and its scene components. Colour, triangle, text and
 * routine helpers are called directly with literal input, and their exact rounding, order and
 * fallbacks are pinned. The touch and effect tests build nodes on a UI fixture, feed input or
 * start an effect, and then call Step so that the components see frames pass. What they check
 * afterwards is the recorded callbacks, the playing state, the layer or the sorting order, so the
 * number of steps between two actions is part of each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layout.h"
#include "engine/ui_fixture.h"
#include "framework/color/color_tools.h"
#include "framework/color/hsv_color.h"
#include "framework/effects/base_effect.h"
#include "framework/effects/base_ui_effect.h"
#include "framework/effects/pool_effect.h"
#include "framework/extensions/method_extensions.h"
#include "framework/geometry/triangulate_tools.h"
#include "framework/input/touch_detector.h"
#include "framework/pools/pool_manager.h"
#include "framework/text/encoding_util.h"

namespace CFrameWork {
namespace {

TEST(ColorToolsTest, HexTextAndPackedIntegers) {
  EXPECT_EQ(ColorTools::EncodeColor32(engine::Color::kWhite), "FFFFFFFF");
  EXPECT_EQ(ColorTools::EncodeColor24({1, 0, 0, 1}), "FF0000");
  const engine::Color green = ColorTools::ParseColor32("00FF0080");
  EXPECT_EQ(green.g, 1);
  EXPECT_FLOAT_EQ(green.a, 128.0f / 255);
  // 'g' is no hex digit, and the answer is 15 rather than an error, so bad text does not show up
  // as a failure here.
  EXPECT_EQ(ColorTools::HexToDecimal('g'), 15);
  // The shift drops blue and alpha and leaves red above green. Green is 0.502 * 255 = 128.01, so
  // both bytes come to 128.
  EXPECT_EQ(ColorTools::ColorToInt({0.5f, 0.502f, 0, 0}) >> 16, (128u << 8) | 128u);  // 127.5 rounds to even.
  EXPECT_EQ(ColorTools::EncodeColor24(ColorTools::ParseColor24("#4CC38A", 1)), "4CC38A");
  EXPECT_EQ(ColorTools::ColorToInt(ColorTools::IntToColor(0xFF74A8FF)), 0xFF74A8FFu);
}

TEST(HSVColorTest, ConvertsBothWaysAndClampsItsBlends) {
  // The trip through hue and saturation is float arithmetic, so the channels are compared within a
  // tolerance and not for equality.
  const HSVColor pink(engine::Color::Hex(0xFF74A8));
  const engine::Color back = pink.ToColor();
  const engine::Color want = engine::Color::Hex(0xFF74A8);
  EXPECT_NEAR(back.r, want.r, 1e-5f);
  EXPECT_NEAR(back.g, want.g, 1e-5f);
  EXPECT_NEAR(back.b, want.b, 1e-5f);
  const HSVColor clamped(1.5f, -1, 0.5f);
  EXPECT_EQ(clamped.H, 1);
  EXPECT_EQ(clamped.S, 0);
  // The blend factor 2 is held to 1, so the result is the second colour and not a value beyond it.
  const HSVColor half = HSVColor::Lerp(HSVColor(0, 0, 0, 0), HSVColor(1, 1, 1, 1), 2);
  EXPECT_EQ(half.V, 1);
  EXPECT_EQ(half.colorAddition, 1);
}

TEST(TriangulateToolsTest, EarsOfSquaresAndWhatACrossedPolygonLeaves) {
  const std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The square runs counter-clockwise with y up, yet its triangles come back clockwise: 3, 2, 1
  // visits (0,1), (1,1), (1,0). The exact order is pinned, so starting the clipping at another
  // corner would fail here.
  EXPECT_EQ(TriangulateTools::Triangulate2D(square), (std::vector<int>{3, 2, 1, 1, 0, 3}));
  const std::vector<glm::vec3> clockwise{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  const std::vector<int> turned = TriangulateTools::Triangulate2D(clockwise);
  ASSERT_EQ(turned.size(), 6u);
  // Indices come in threes. A negative Area marks a clockwise triangle, so this checks the winding
  // without fixing which corners are joined.
  for (size_t t = 0; t < 6; t += 3) {
    const std::vector<glm::vec3> triangle{clockwise[turned[t]], clockwise[turned[t + 1]], clockwise[turned[t + 2]]};
    EXPECT_LT(TriangulateTools::Area(triangle), 0);  // The same winding as the polygon.
  }
  // The edges (0,0)-(1,1) and (1,0)-(0,1) cross. Such a polygon yields fewer than the six indices
  // of a plain quad, so a caller can't count on (n - 2) * 3 of them.
  const std::vector<glm::vec3> bow{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  EXPECT_LT(TriangulateTools::Triangulate2D(bow).size(), 6u);
  // The list starts with old values to show that the overload empties it even when two points give
  // no triangle.
  std::vector<int> indices{9, 9};
  TriangulateTools::Triangulate2D({{0, 0, 0}, {1, 0, 0}}, indices);
  EXPECT_TRUE(indices.empty());
}

TEST(MethodExtensionsTest, ConversionsOfTextAndColours) {
  EXPECT_TRUE(MethodExtensions::ToBool("1"));
  EXPECT_FALSE(MethodExtensions::ToBool("0"));
  EXPECT_TRUE(MethodExtensions::ToBool("True"));
  EXPECT_FALSE(MethodExtensions::ToBool("yes"));
  // This conversion cuts where ColorToInt rounds: 0.5 * 255 = 127.5 becomes 127 here and 128
  // there, and 0.999 * 255 = 254.7 becomes 254.
  EXPECT_EQ(MethodExtensions::ToColor32({1, 0.5f, 0.999f, 0}), (Color32{255, 127, 254, 0}));
  EXPECT_EQ(MethodExtensions::ToInt(2.5), 2);
  EXPECT_EQ(MethodExtensions::ToInt(std::string_view("12")), 12);
  std::vector<int> list{3, 1, 2};
  // The comparer's sign decides the order. b - a is positive when b is larger, which puts the
  // larger number first.
  MethodExtensions::fSort<int>(&list, [](const int& a, const int& b) { return static_cast<float>(b - a); });
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  std::vector<int> found{0};
  // Matches are appended in list order and the target isn't cleared, so the 0 already in it stays
  // in front.
  MethodExtensions::FindAllNonAlloc<int>(
      &list, [](const int& v) { return v > 1; }, &found);
  EXPECT_EQ(found, (std::vector<int>{0, 3, 2}));
  // The first three bytes are the UTF-8 byte order mark. Decoding skips it, and the empty preamble
  // shows that this encoding writes none of its own.
  const std::vector<uint8_t> marked{0xEF, 0xBB, 0xBF, 'h', 'i'};
  EXPECT_EQ(EncodingUtil::UTF8().GetString(marked), "hi");
  EXPECT_TRUE(EncodingUtil::UTF8().GetPreamble().empty());
}

// The long wait stands between two steps so that a run which really waited, or gave up at the
// wait, would be noticed. The pointer is kept across suspensions, so the vector must outlive the
// routine.
engine::Routine Inner(std::vector<int>* steps) {
  steps->push_back(2);
  co_await engine::Seconds(100);
  steps->push_back(3);
}

engine::Routine Outer(std::vector<int>* steps) {
  steps->push_back(1);
  // Outer goes on only after Inner has finished, which puts 3 before 4 in the list.
  co_await Inner(steps);
  co_await engine::NextFrame{};
  steps->push_back(4);
}

TEST(MethodExtensionsTest, ARoutineRunsToItsEndAtOnceInnerRoutinesFirst) {
  std::vector<int> steps;
  MethodExtensions::ExecuteToEnd(Outer(&steps));
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
  // The routine scheduler is shared between tests, so it is emptied before the next one.
  engine::Routines::Clear();
}

// Records the detector's callbacks as short words in one list, so a test can compare the whole
// sequence at once. The lambdas write into the fixture, which the detector must therefore not
// outlive while it still raises events.
class TouchDetectorTest : public engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    detector = engine::Node::Create("touch")->AddComponent<TouchDetector>();
    detector->onTouchBegin = [this](const TouchInfo& info) { seen.push_back("begin " + Where(info)); };
    detector->onTouchStay = [this](const TouchInfo& info) { seen.push_back(info.isMoved ? "move" : "stay"); };
    detector->onTouchEnd = [this](const TouchInfo&) { seen.push_back("end"); };
  }
  static std::string Where(const TouchInfo& info) {
    // The casts drop the fraction, so positions compare as whole numbers in text.
    return std::to_string(static_cast<int>(info.currentPoint.x)) + "," +
           std::to_string(static_cast<int>(info.currentPoint.y));
  }
  engine::Ref<TouchDetector> detector;
  std::vector<std::string> seen;
};

TEST_F(TouchDetectorTest, OneFingerIsFollowedFromItsBeginToItsEnd) {
  engine::Input::FeedTouchDown(1, {100, 200});
  Step();
  engine::Input::FeedTouchMove(1, {150, 200});
  Step();
  Step();
  engine::Input::FeedTouchDown(2, {500, 500});  // A second finger is never followed.
  Step();
  // The first finger lifts while the second is still down. The extra step that follows gives the
  // detector a chance to adopt the second one, and the expected list shows that it doesn't.
  engine::Input::FeedTouchUp(1, {150, 200});
  Step();
  Step();
  engine::Input::FeedTouchUp(2, {500, 500});
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"begin 100,200", "move", "stay", "stay", "end"}));
  TouchInfo info;
  EXPECT_FALSE(detector->GetTouchInfo(info));
  EXPECT_EQ(info.currentPoint, glm::vec2(0, 0));
}

// Whether a touch counts is settled where it begins: the press lands on the panel, so moving to
// bare ground doesn't bring it back. With the flag off, the same point reports a begin.
TEST_F(TouchDetectorTest, ATouchThatBeginsOverTheUIIsIgnoredEvenWhenItLeavesIt) {
  Box("panel", {540, 960}, {300, 300});
  Press({540, 960});
  MoveTo({100, 100});
  Release({100, 100});
  EXPECT_TRUE(seen.empty());
  detector->ignoredOnUI = false;
  Tap({540, 960});
  EXPECT_EQ(seen.front(), "begin 540,960");
}

TEST_F(TouchDetectorTest, ATouchEndingAndANewOneBeginningInOneFrameAreBothReported) {
  engine::Input::FeedTouchDown(1, {100, 100});
  Step();
  engine::Input::FeedTouchUp(1, {100, 100});
  // Both changes are fed before one Step. The old touch must be reported as ended before the new
  // one begins, or a listener would see two touches overlap.
  engine::Input::FeedTouchDown(2, {300, 300});
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"begin 100,100", "end", "begin 300,300"}));
  // Ends the followed touch at once; no Step is needed before the callback has run.
  detector->ForceEndTouch();
  EXPECT_EQ(seen.back(), "end");
}

// Builds an effect around a looping particle system, which doesn't run out by itself. An effect
// that stops has therefore been stopped by its fixed life or by the test.
class BaseEffectTest : public engine::UiTest {
 protected:
  engine::Ref<BaseEffect> MakeEffect(float life) {
    engine::Ref<engine::Node> node = engine::Node::Create("effect", canvas);
    engine::Ref<engine::ParticleSystem> system = node->AddComponent<engine::ParticleSystem>();
    system->Settings().looping = true;
    engine::Ref<BaseEffect> effect = node->AddComponent<BaseEffect>();
    effect->SetLifeTimeMax(life);
    return effect;
  }
};

TEST_F(BaseEffectTest, AFixedLifeStopsTheEffectWhileItsParticlesStillLive) {
  engine::Ref<BaseEffect> effect = MakeEffect(2);
  effect->Play();
  // Still playing after 119 steps and stopped after 121, so the two-second life ends at about the
  // 120th step.
  Step(119);
  EXPECT_TRUE(effect->IsPlaying());
  Step(2);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FALSE(effect->GetNode().ActiveSelf());
}

TEST_F(BaseEffectTest, WithoutAFixedLifeItStopsOnceNothingInItPlays) {
  // A negative life means no fixed limit, so the effect watches whether anything in it still
  // plays.
  engine::Ref<BaseEffect> effect = MakeEffect(-1);
  effect->Play();
  Step(3);
  EXPECT_TRUE(effect->IsPlaying());
  effect->GetNode().GetComponent<engine::ParticleSystem>()->Stop(true);
  effect->GetNode().GetComponent<engine::ParticleSystem>()->Clear(true);
  Step(2);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(BaseEffectTest, AUIEffectTakesItsWholeHierarchyToTheUILayer) {
  engine::Ref<engine::Node> node = engine::Node::Create("burst", canvas);
  engine::Ref<engine::Node> spark = engine::Node::Create("spark", node);
  // Switched off before the effect is added, to show that the layer also reaches inactive
  // children.
  spark->SetActive(false);
  node->AddComponent<Game::UI::BaseUIEffect>();
  const int ui = engine::Layers::NameToLayer("UI");
  // Guards the comparisons below: a layer name that isn't found would otherwise be compared as if
  // it were a layer.
  ASSERT_GE(ui, 0);
  EXPECT_EQ(node->Layer(), ui);
  EXPECT_EQ(spark->Layer(), ui);
}

TEST_F(BaseEffectTest, AUIEffectWithRenderInfoDrawsEveryPartAtItsSortingOrder) {
  engine::Layouts::SetStyleFiles({});
  // The sorting order is given once on the root, and the two parts differ in kind and in active
  // state, so the test covers both renderers and a part that is switched off.
  auto layout = engine::Layout::Parse(R"(
<Node id="burst" class="BaseUIEffect" use_render_info="true" sorting_order="7">
  <Node id="sparks" class="ParticleSystem" active="false"/>
  <Node id="glint" class="SpriteRenderer"/>
</Node>)",
                                      "burst.xml");
  ASSERT_TRUE(layout) << layout.message();
  auto node = (*layout)->Instantiate(canvas);
  ASSERT_TRUE(node) << node.message();
  EXPECT_EQ((*node)->FindChild("sparks")->GetComponent<engine::ParticleSystem>()->SortingOrder(), 7)
      << "an inactive part too";
  EXPECT_EQ((*node)->FindChild("glint")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 7);
}

TEST_F(BaseEffectTest, APooledEffectGoesBackToItsPoolWhenItStops) {
  engine::Ref<engine::Node> holder = engine::Node::Create("templates");
  // The template sits under an inactive holder, so it isn't live in the scene itself; only what
  // the pool hands out is played.
  holder->SetActive(false);
  engine::Ref<engine::Node> prefab = engine::Node::Create("Sparkle", holder);
  prefab->AddComponent<engine::ParticleSystem>();
  prefab->AddComponent<PoolEffect>()->SetLifeTimeMax(0.5f);
  auto pools = std::make_shared<Game::UIPoolSet>(canvas);
  auto* effect = dynamic_cast<PoolEffect*>(pools->TakeOut(prefab));
  ASSERT_TRUE(effect);
  effect->Play();
  // Forty steps outlast the half-second life, which is about thirty steps at the rate seen in the
  // fixed-life test.
  Step(40);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FALSE(effect->GetNode().ActiveSelf());
  EXPECT_EQ(pools->TakeOut(prefab), effect);  // Back in the pool, so handed out again.
}

}  // namespace
}  // namespace CFrameWork
