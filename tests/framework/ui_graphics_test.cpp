/*
 * Drives sprite playback, the swapping of spaces in a label and the bending of text meshes, and
 * compares the results with fixed values. Playback tests get their player from one helper whose
 * callbacks write into fixture fields, then step frames and read those fields back. The mesh tests
 * call ModifyMesh directly on vertices they build, so no frame has to run.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui_fixture.h"
#include "framework/text/circle_text.h"
#include "framework/ui/frame_animation_player.h"
#include "framework/ui/sprite_state.h"

namespace Game::UI {
namespace {

class UIGraphicsTest : public engine::UiTest {
 protected:
  /// A frame player of `count` frames at 60 a second, so each frame lasts one step.
  engine::Ref<FrameAnimationPlayer> MakePlayer(int count, FrameAnimationPlayer::LoopType type) {
    engine::Ref<engine::Node> node = Box<engine::UIImage>("frames", {540, 960}, {100, 100});
    engine::Ref<FrameAnimationPlayer> player = node->AddComponent<FrameAnimationPlayer>();
    // A second player in one test gets a fresh list, so indices into sprites belong to the newest
    // player. shown and finished carry on, and a test with two players has to clear what it
    // compares.
    sprites.clear();
    for (int i = 0; i < count; ++i)
      sprites.push_back(engine::New<engine::Sprite>(engine::Ref<engine::Texture>(), engine::IntRect{0, 0, 1, 1},
                                                    glm::vec2(0.5f), glm::vec4(0), 100.f));
    player->SetFrames(sprites);
    player->SetLoopType(type);
    player->playFrameHandler = [this](int frame) { shown.push_back(frame); };
    player->finishPlayHandler = [this] { ++finished; };
    return player;
  }
  std::vector<engine::Ref<engine::Sprite>> sprites;
  std::vector<int> shown;
  int finished = 0;
};

TEST_F(UIGraphicsTest, ABackAndForthPlayOfFiveFramesReturnsToItsStartAndFinishes) {
  engine::Ref<FrameAnimationPlayer> player = MakePlayer(5, FrameAnimationPlayer::LoopType::CircularLoop);
  EXPECT_EQ(player->GetSinglePlayFrameCount(), 10);
  player->Play(1);
  // One play counts as 2 x 5 = 10 frames, though the handler reports nine numbers. Twelve steps
  // outlast it, so a second cycle would show up as extra entries.
  Step(12);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(UIGraphicsTest, StraightLoopsCountTheirCyclesAndAOncePlayKeepsItsLastSprite) {
  engine::Ref<FrameAnimationPlayer> player = MakePlayer(3, FrameAnimationPlayer::LoopType::StraightLoop);
  std::vector<int> cycles;
  player->finishOncePlayHandler = [&cycles](int count) { cycles.push_back(count); };
  player->PlayInverse(2);
  Step(10);
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 2, 1, 0}));
  // Two cycles give one entry here and one finish, so this handler alone doesn't count every
  // cycle.
  EXPECT_EQ(cycles, (std::vector<int>{1}));
  EXPECT_EQ(finished, 1);

  shown.clear();
  engine::Ref<FrameAnimationPlayer> once = MakePlayer(3, FrameAnimationPlayer::LoopType::Once);
  once->Play();
  Step(5);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(once->GetNode().GetComponent<engine::UIImage>()->GetSprite(), sprites[2]);  // The last one stays.
  // The counter is back at 0 while the image still holds sprite 2, so after such a play it doesn't
  // tell what is on screen.
  EXPECT_EQ(once->CurrentFrame(), 0);
}

TEST_F(UIGraphicsTest, SpacesBecomeNoBreakSpacesAndOtherTextsStayAsTheyAre) {
  engine::Ref<engine::Node> node = engine::Node::Create("label", canvas);
  engine::Ref<engine::Label> label = node->AddComponent<engine::Label>();
  node->AddComponent<UITextSpaceCharacterAdaptor>();
  label->SetText("Paint");
  EXPECT_EQ(label->Text(), "Paint");
  label->SetText("Paint a fox");
  // C2 A0 is U+00A0 in UTF-8. The literal is cut after each A0 because a hex escape takes in all
  // hex digits that follow, and both the a and the f of fox are such digits.
  EXPECT_EQ(label->Text(),
            "Paint\xC2\xA0"
            "a\xC2\xA0"
            "fox");
}

TEST_F(UIGraphicsTest, ACurveLeavesAMeshOfPartQuadsFlatAndSaysSo) {
  engine::Ref<engine::Node> node = engine::Node::Create("arc", canvas);
  engine::Ref<CircleText_New> bend = node->AddComponent<CircleText_New>();
  engine::UIMesh mesh;
  mesh.vertices.resize(6);
  for (size_t i = 0; i < 6; ++i) mesh.vertices[i].position = {static_cast<float>(i), 1, 0};
  int warnings = 0;
  const int id = engine::log::AddThreadedListener([&warnings](const engine::LogLine& line) {
    if (line.type == engine::LogType::Warning && line.text.find("Helper.VertCount % 4 != 0!") != std::string::npos) {
      ++warnings;
    }
  });
  const engine::UIMesh before = mesh;
  bend->ModifyMesh(mesh);
  // The listener holds a reference to the local counter, so it has to go before the test returns.
  engine::log::RemoveListener(id);
  EXPECT_EQ(warnings, 1);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(mesh.vertices[i].position, before.vertices[i].position);
}

TEST_F(UIGraphicsTest, TheSimpleCurveKeepsTheMiddleUprightAndTurnsTheRightClockwise) {
  engine::Ref<engine::Node> node = engine::Node::Create("arc", canvas);
  engine::Ref<CircleText> bend = node->AddComponent<CircleText>();
  auto quad = [](float x) {
    std::vector<engine::UIVertex> v(4);
    v[0].position = {x - 5, -5, 0};
    v[1].position = {x - 5, 5, 0};
    v[2].position = {x + 5, 5, 0};
    v[3].position = {x + 5, -5, 0};
    return v;
  };
  engine::UIMesh mesh;
  for (float x : {0.0f, 60.0f}) {
    auto v = quad(x);
    mesh.vertices.insert(mesh.vertices.end(), v.begin(), v.end());
  }
  bend->ModifyMesh(mesh);
  // The middle quad stays upright where it was; the right one leans right: its top edge runs down to the right.
  EXPECT_NEAR(mesh.vertices[1].position.y, mesh.vertices[2].position.y, 1e-4f);
  EXPECT_NEAR(mesh.vertices[0].position.x, -5, 1e-4f);
  // The second quad holds vertices 4 to 7: 5 is its top left corner and 6 its top right, and both
  // started at y = 5.
  EXPECT_GT(mesh.vertices[5].position.y, mesh.vertices[6].position.y);
  EXPECT_LT(mesh.vertices[4].position.y, 0);  // Below the top of the arc.
}

}  // namespace
}  // namespace Game::UI
