/*
 * Checks two effects that play over time and report their end through a handler: backgrounds
 * driven by animation clips, and a splash that flies to a target and then bursts. Make() builds
 * them from layout text, and the tests step frames and read material values, node states and
 * handler counts. The main rule under test is that a play which finishes calls its handler once,
 * and one that is stopped, replaced or disabled does not.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/layout.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/effects/anim_bg.h"
#include "ui/widgets/effects/qv_paint_effect.h"

namespace Tessary::UI {
namespace {

class AnimEffectsTest : public engine::UiTest {
 protected:
  // Parsing or building errors are reported here and give an empty reference, so tests assert on
  // the result before using it.
  template <typename T>
  engine::Ref<T> Make(std::string_view xml) {
    auto layout = engine::Layout::Parse(xml, "effects.xml");
    EXPECT_TRUE(layout) << layout.message();
    if (!layout) return {};
    auto node = (*layout)->Instantiate(canvas);
    EXPECT_TRUE(node) << node.message();
    return node ? (*node)->GetComponent<T>() : engine::Ref<T>();
  }
  /// A clip of one second that raises the first wave from 0.2 to 0.8 and ends with its event.
  static engine::Ref<engine::AnimationClip> RiseClip(const char* component) {
    // The curve names the component it drives, so each background class needs a clip of its own.
    // The value at time t is 0.2 + 0.6 t, which makes 0.5 half way, and the event sits on the very
    // last moment of the clip.
    auto clip = engine::AnimationClip::FromJson(
        std::string(R"({"name": "rise", "length": 1, "curves": [{"component": ")") + component +
            R"(", "property": "sp_bg1_H", "keys": [[0, 0.2], [1, 0.8]]}], "events": [{"time": 1, "name": "end"}]})",
        "rise");
    EXPECT_TRUE(clip) << clip.message();
    return clip ? *clip : engine::Ref<engine::AnimationClip>();
  }
};

TEST_F(AnimEffectsTest, TheClipDrivesTheWavesAndEachPlayEndsOnce) {
  engine::Ref<SpecAnimBgController> controller = Make<SpecAnimBgController>(R"(
    <Node name="bgs" class="SpecAnimBgController" m_AnimBg1="#bg1" m_AnimBg2="#bg2">
      <Node id="bg1" class="AnimBgCtrl Animator" size="1080 600"/>
      <Node id="bg2" class="AnimBgCtrl2 Animator" size="1080 600"/>
    </Node>)");
  ASSERT_TRUE(controller);
  engine::Ref<AnimBgCtrl> bg1 = controller->AnimBg1();
  engine::Ref<AnimBgCtrl2> bg2 = controller->AnimBg2();
  bg1->GetNode().GetComponent<engine::Animator>()->SetClips({RiseClip("AnimBgCtrl")});
  bg2->GetNode().GetComponent<engine::Animator>()->SetClips({RiseClip("AnimBgCtrl2")});
  // Taken once and read throughout, so the later checks see what is pushed into this same
  // material.
  engine::Material& material = *bg1->GetMaterial();
  EXPECT_FLOAT_EQ(material.GetFloat("_Amplitude1"), 0.051f) << "the defaults are pushed at creation";
  EXPECT_FLOAT_EQ(material.GetFloat("_Ang2"), 0.13f);

  int ends1 = 0, ends2 = 0;
  controller->PlayAnim1([&] { ++ends1; });
  // 30 frames are half of the clip. The value climbs by 0.01 a frame, so the tolerance of 0.03
  // allows for three frames.
  Step(30);
  EXPECT_NEAR(material.GetFloat("_H1"), 0.5f, 0.03f) << "pushed as the clip plays";
  controller->PlayAnim1([&] { ++ends1; });  // Restarts from the beginning.
  // Two frames after a restart the value is near 0.22; had the clip simply gone on, it would be
  // above 0.5.
  Step(2);
  EXPECT_LT(material.GetFloat("_H1"), 0.3f);
  // 70 frames run past the 60 of the clip. Both handlers add to the same counter, so 1 shows that
  // the replaced one stayed silent.
  Step(70);
  EXPECT_EQ(ends1, 1) << "the handler of the play that finished, once";
  controller->PlayAnim2([&] { ++ends2; });
  controller->StopAnim2();
  Step(70);
  EXPECT_EQ(ends2, 0) << "stopped before its end";
  EXPECT_FALSE(bg2->GetNode().ActiveSelf());
  controller->PlayAnim2([&] { ++ends2; });
  controller->GetNode().SetActive(false);  // A disabled controller forgets its handlers.
  controller->GetNode().SetActive(true);
  // The controller is active again for longer than a whole clip, so a handler that had merely been
  // held back would show up here.
  Step(70);
  EXPECT_EQ(ends2, 0);
}

TEST_F(AnimEffectsTest, TheSplashFliesBurstsAndEndsWhenItsParticlesStop) {
  // The burst loops, so it does not run out on its own and the test decides when it ends. It also
  // plays on awake, which makes its node's active state matter.
  engine::Ref<QVPaintEffect> splash = Make<QVPaintEffect>(R"(
    <Node name="splash" class="QVPaintEffect" m_beforeDisplayUIObj="#drop" m_afterDisplayEffectObj="#burst"
          m_ps="#burst">
      <Node id="drop"/>
      <Node id="burst" class="ParticleSystem" play_on_awake="true" looping="true"/>
    </Node>)");
  ASSERT_TRUE(splash);
  engine::Node* node = &splash->GetNode();
  engine::Ref<engine::Node> drop = node->FindDescendant("drop");
  engine::Ref<engine::Node> burst = node->FindDescendant("burst");
  engine::Ref<engine::ParticleSystem> particles = burst->GetComponent<engine::ParticleSystem>();
  splash->Init();
  EXPECT_TRUE(drop->ActiveSelf());
  EXPECT_FALSE(burst->ActiveSelf());

  int finished = 0;
  // The start has a depth of 5, which must be dropped. The flight of 0.5 s takes 30 frames.
  splash->StartAnimation({-100, -200, 5}, {300, 400, 0}, 0.5f, [&] { ++finished; });
  EXPECT_EQ(node->WorldPosition(), glm::vec3(-100, -200, 0)) << "flat on the canvas";
  EXPECT_TRUE(splash->OnAnimation());
  Step(15);
  EXPECT_TRUE(drop->ActiveSelf());
  // 35 frames in all, just past the arrival, when the drop gives way to the burst.
  Step(20);
  EXPECT_NEAR(node->WorldPosition().x, 300, 0.01f);
  EXPECT_FALSE(drop->ActiveSelf());
  EXPECT_TRUE(burst->ActiveSelf());
  Step(5);
  EXPECT_EQ(finished, 0) << "the burst still plays";
  particles->Stop();
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(splash->OnAnimation());
  EXPECT_FALSE(burst->ActiveSelf());
  // More frames after the end must not call the handler again.
  Step(5);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Tessary::UI
