/*
 * Plays the painting aids in the paint scene: hints, highlight styles, the splash of a painted
 * room, and the bucket with its flying items. Most tests open a small generated picture through
 * the fixture, act by taps or UI events, run frames and read the state of the components. Some
 * effects are governed by global flags or installed prompts, which the tests set up around the
 * action they check. The style table and the bucket's text format are tested without a picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "common/global/game_status.h"
#include "common/prompts/prompts.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/tools/paint_bucket_effect_controller.h"
#include "painting/tools/paint_bucket_effect_item.h"
#include "painting/tools/paint_bucket_trigger.h"
#include "painting/tools/paint_effect.h"
#include "painting/tools/paint_highlight_tex_setting.h"
#include "painting/tools/paint_hint.h"
#include "painting_fixture.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

using painting_test::LinePng;
using painting_test::PaintingTest;
using painting_test::Tiles;
using Hint = PaintHint::PaintHintAvailableState;

/// Vertical strips of the given widths, one colour group, lines of one pixel between them; strip i is room i + 1.
ImageData Strips(const std::vector<int>& widths, int height) {
  ImageData data;
  // One line at the left edge plus each strip with the line on its right: widths 30, 4, 30, 12, 12
  // give 1 + 31 + 5 + 31 + 13 + 13 = 94.
  int width = 1;
  for (int w : widths) width += w + 1;
  std::vector<uint8_t> factors(static_cast<size_t>(width) * height, 0);
  std::vector<int> starts;
  // Runs once more than there are strips, so that the last round draws the closing line on the
  // right edge. For widths 30 and 4 the lines stand at x = 0, 31 and 36, and the strips start at 1
  // and 32.
  for (int x = 0, w = 0; w <= static_cast<int>(widths.size()); ++w) {
    for (int y = 0; y < height; ++y) factors[x + y * width] = 255;
    if (w < static_cast<int>(widths.size())) {
      starts.push_back(x + 1);
      x += widths[static_cast<size_t>(w)] + 1;
    }
  }
  data.imageBytes = LinePng(width, height, factors);
  data.imageIconBytes = {1};
  data.metaData.roomGroupsData.push_back({.id = 1, .R = 200, .G = 90, .B = 60});
  for (size_t i = 0; i < widths.size(); ++i) {
    // The seed point is the strip's middle and the radius half its shorter side. A strip 4 wide
    // starting at 32, in a picture 40 high, gets the point (34, 20) and radius 2.
    data.metaData.roomDatas.push_back({.id = static_cast<int>(i) + 1,
                                       .valid = 1,
                                       .px = starts[i] + widths[i] / 2,
                                       .py = height / 2,
                                       .pr = std::min(widths[i], height) / 2,
                                       .R = 200,
                                       .G = 90,
                                       .B = 60});
    data.metaData.roomGroupsData[0].roomIds.push_back(static_cast<int>(i) + 1);
  }
  return data;
}

class HintsTest : public PaintingTest {
 protected:
  // Asks for a hint through the same event as the button and records the outcome when the hint
  // finishes. The method shares its name with the alias Hint; before "::" only types and
  // namespaces are looked up, so Hint::CanHint still means the alias.
  void Hint(int groupID) {
    auto args = std::make_shared<ClickHelpGameArgs>();
    args->groupId = groupID;
    args->onHintFinish = [this](const ClickHelpGameArgs::HintFinishArgs& finish) { hinted.push_back(finish.success); };
    UIResponse::onClickHelpGame(args);
  }
  // Looked up on every call and dereferenced unchecked, so the controller's node must carry the
  // component.
  PaintHint& hint() { return *controller->GetNode().GetComponent<PaintHint>(); }
  std::vector<bool> hinted;
};

TEST_F(HintsTest, TheSmallestRoomOnScreenIsShownAndTheHintHoldsUntilThePlayerActs) {
  // Widths 30, 4, 30, 12, 12: the 4-wide strip is the smallest; the two 12-wide ones tie.
  Open(Strips({30, 4, 30, 12, 12}, 40));
  Frames(2);
  EXPECT_EQ(hint().FindHintRoom(1)->roomID, 2);

  // Zoomed onto the right half, the 4-wide strip is off screen: the first of the two 12-wide strips wins.
  controller->dragCtrl()->ApplyScale(3);
  controller->GetNode().SetLocalPosition({-9, 0, 0});
  EXPECT_EQ(hint().FindHintRoom(1)->roomID, 4);
  // Brings the view back to the whole picture, so that the hint below finds room 2 again and not
  // room 4.
  controller->dragCtrl()->DoReset();

  SelectColor(1);
  EXPECT_EQ(hint().GetCanHintState(), Hint::CanHint);
  Hint(1);
  EXPECT_EQ(hint().GetCanHintState(), Hint::CannotHint) << "while the view flies to the room";
  // Enough frames for the flight to end; the success flag, the room and the use count are set only
  // by then.
  Frames(40);
  EXPECT_EQ(hinted, std::vector<bool>{true});
  EXPECT_EQ(hint().LastHintRoomID(), 2);
  EXPECT_EQ(controller->GetCurrentPicTotalUseHintCount(), 1);
  EXPECT_EQ(hint().GetCanHintState(), Hint::AlreadyHint);

  auto automatic = std::make_shared<ClickColorBlockArgs>();
  automatic->groupId = 1;
  // Marks the selection as made by the game. Without it the click would count as the player's own
  // act.
  automatic->triggerType = ClickColorBlockArgs::TriggerType::AutoSelected;
  UIResponse::onClickColorBlock(automatic);
  EXPECT_EQ(hint().GetCanHintState(), Hint::AlreadyHint) << "an automatic selection keeps the hint";
  Tap(CenterOf(2));
  EXPECT_EQ(hint().GetCanHintState(), Hint::CanHint) << "a paint ends it";
  // -1 stands for no hinted room.
  EXPECT_EQ(hint().LastHintRoomID(), -1);
}

TEST(HighlightStyles, SixStylesAndTheBuiltInOneReachTheMaterial) {
  engine::Ref<engine::Node> node = engine::Node::Create("setting");
  engine::Ref<PaintHighlightTexSetting> setting = node->AddComponent<PaintHighlightTexSetting>();
  // Style 0 gets colours of its own, so the rows that fall back to it can be recognised.
  setting->highlightInfo0 = {0, engine::Color::Hex(0x112233), engine::Color::Hex(0x445566)};
  setting->highlightInfo3 = {3, engine::Color::Hex(0xFF0000), engine::Color::Hex(0x00FF00)};
  engine::Ref<engine::Material> material = engine::Material::Create(engine::Ref<engine::Shader>{});
  // The index chosen is not always the type the shader gets: 6 is built in and gives type 1, -1
  // gives type 5 with a transparent colour, and 7 and -2 lie outside the range and fall back to
  // style 0.
  const struct {
    int index;
    int type;
    engine::Color color1;
  } kStyles[] = {{3, 3, engine::Color::Hex(0xFF0000)},
                 {6, 1, engine::Color::Rgba8(50, 149, 225)},
                 {-1, 5, {1, 1, 1, 0}},
                 {7, 0, engine::Color::Hex(0x112233)},
                 {-2, 0, engine::Color::Hex(0x112233)}};
  for (const auto& style : kStyles) {
    // SetType only chooses the style; the material changes when ApplySetting writes to it. The
    // material has no shader, as only its stored values are read back.
    setting->SetType(style.index);
    setting->ApplySetting(material.Get());
    EXPECT_EQ(material->GetInt("_Highlight_TypeNumber"), style.type) << style.index;
    EXPECT_EQ(material->GetColor("_Highlight_Color1"), style.color1) << style.index;
  }
  engine::DestroyAllKept();
}

TEST_F(PaintingTest, OfTheStoredStylesOnlyNoneLeavesTheUnpaintedRegionsUnmarked) {
  const engine::Ref<PaintHighlightTexSetting> setting = engine::Scenes::FindComponent<PaintHighlightTexSetting>();
  ASSERT_TRUE(setting) << "the paint scene sets the styles";
  engine::Ref<engine::Material> material = engine::Material::Create(engine::Ref<engine::Shader>{});
  for (int index = -1; index <= 6; ++index) {
    setting->SetType(index);
    setting->ApplySetting(material.Get());
    // One visible colour is enough to mark a region, so a style may leave the other transparent.
    const bool marks = material->GetColor("_Highlight_Color1").a > 0 || material->GetColor("_Highlight_Color2").a > 0;
    EXPECT_EQ(marks, index != -1) << "style " << index;
  }
}

TEST_F(PaintingTest, APaintedRoomSplashesInItsColourAtTheTapAndTheSplashGoesBackToItsPool) {
  Open(Tiles(3, 3, 9, 2));  // rooms 1 and 3 in group 1, room 2 in group 2
  SelectColor(1);
  // Room 2 belongs to the other group, so the tap paints nothing with colour 1 selected.
  Tap(CenterOf(2));
  EXPECT_FALSE(engine::Scenes::FindComponent<PaintSplashEffect>()) << "a wrong colour splashes nothing";

  Tap(CenterOf(1));
  const engine::Ref<PaintSplashEffect> splash = engine::Scenes::FindComponent<PaintSplashEffect>();
  ASSERT_TRUE(splash);
  const glm::vec3 at = splash->GetNode().WorldPosition();
  const auto model = controller->GetCurrentPaintTextureData();
  // The tap went to the room's centre, so the expected place is worked out from the room's centre
  // cell, with half a unit of tolerance.
  const glm::ivec2 center = PaintController::CenterGridOf(*model->GetRoom(1), model->width);
  const glm::vec3 room = controller->GridPosToWorldPos(center.x, center.y);
  EXPECT_NEAR(at.x, room.x, 0.5f);
  EXPECT_NEAR(at.y, room.y, 0.5f);
  EXPECT_FLOAT_EQ(at.z, -1) << "in front of the picture";
  EXPECT_FLOAT_EQ(splash->GetNode().LocalScale().x, 1) << "the default sizes give 1 at every zoom";
  engine::Color expected = controller->GetCurrentRuntimeData()->GetRoom(1)->color;
  // The splash is a little brighter than the room: each colour channel times 1.12, with alpha
  // fixed at 1.
  expected = {expected.r * 1.12f, expected.g * 1.12f, expected.b * 1.12f, 1};
  const engine::Color shown =
      splash->GetNode().GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor("_Color");
  EXPECT_NEAR(shown.r, expected.r, 1e-5f);
  EXPECT_NEAR(shown.g, expected.g, 1e-5f);
  EXPECT_NEAR(shown.b, expected.b, 1e-5f);
  EXPECT_FLOAT_EQ(shown.a, 1);
  Frames(40);
  EXPECT_FALSE(engine::Scenes::FindComponent<PaintSplashEffect>()) << "it ends by itself";

  // The flag is global, so it is raised for this one tap only and would otherwise silence the
  // splashes of later tests.
  GameStatus::isNowPaintintByTestTools = true;
  Tap(CenterOf(3));
  GameStatus::isNowPaintintByTestTools = false;
  EXPECT_FALSE(engine::Scenes::FindComponent<PaintSplashEffect>()) << "painting by the test tools splashes nothing";
  // Shows that the tap did paint, so the missing splash is due to the flag and not to a missed
  // room.
  EXPECT_TRUE(controller->GetCurrentRuntimeData()->IsPainted(*model->GetRoom(3)));

  const engine::Ref<PaintEffect> effect = engine::Scenes::FindComponent<PaintEffect>();
  ASSERT_TRUE(effect);
  // Zoom 1 in the range 0 to 2 is a share of 0.5, and 0.5 + 0.5 * (2 - 0.5) = 1.25.
  effect->effSize_Min = 0.5f;
  effect->effSize_Max = 2;
  effect->paintScaleSize_Min = 0;
  effect->paintScaleSize_Max = 2;
  EXPECT_FLOAT_EQ(effect->CalcEffectSize(), 1.25f) << "zoom 1 lies half-way";
}

TEST_F(PaintingTest, BucketClustersAreBoundedAndTheItemBendsToOneSide) {
  Open(Tiles(6, 6, 7, 2));  // 18 rooms in each group
  engine::Ref<PaintBucketEffectController> effect = engine::Scenes::FindComponent<PaintBucketEffectController>();
  ASSERT_TRUE(effect);
  const auto model = controller->GetCurrentPaintTextureData();
  const auto group = model->roomGroups.front();
  std::vector<std::shared_ptr<Room>> twelve(group->rooms.begin(), group->rooms.begin() + 12);
  EXPECT_EQ(effect->PartitionRooms(twelve).size(), 12u) << "fewer rooms than the bound: one cluster each";
  const auto clusters = effect->PartitionRooms(group->rooms);
  // All 18 rooms of the group exceed the bound of 15, so some must share a cluster.
  EXPECT_LE(clusters.size(), 15u);
  size_t rooms = 0;
  for (const auto& cluster : clusters) {
    rooms += cluster.rooms.size();
    // The item flies to a room of its own cluster.
    EXPECT_TRUE(std::find(cluster.rooms.begin(), cluster.rooms.end(), cluster.targetRoom) != cluster.rooms.end());
  }
  EXPECT_EQ(rooms, group->rooms.size()) << "every room flies once";
  // With a bound of 1 even two rooms must end up together.
  effect->maxEffectCount = 1;
  EXPECT_EQ(effect->PartitionRooms({group->rooms[0], group->rooms[1]}).size(), 1u);

  engine::Ref<PaintBucketEffectItem> item = engine::Node::Create("item")->AddComponent<PaintBucketEffectItem>();
  // The path runs along x, so its left side is positive y. The median lies there, so the bend goes
  // to negative y, and the long path of 10 reaches the cap of 2.
  item->Play({.startPos = {0, 0, 0}, .endPos = {10, 0, 0}, .medianDir = {0, 1, 0}}, nullptr, {});
  EXPECT_FLOAT_EQ(item->MoveVerticalVector().y, -2.0f) << "the median on the left bends it right, at most 2";
  // The same item is used for three flights, so each is stopped before the next begins.
  item->ForceStop();
  item->Play({.startPos = {0, 0, 0}, .endPos = {1, 0, 0}, .medianDir = {0, -1, 0}}, nullptr, {});
  EXPECT_FLOAT_EQ(item->MoveVerticalVector().y, 0.5f) << "a short path bends left, at least 0.5";
  bool landed = false;
  item->ForceStop();
  item->Play({.startPos = {0, 0, 0}, .endPos = {3, 4, 0}, .medianDir = {1, 0, 0}}, nullptr,
             [&](PaintBucketEffectItem&, const std::shared_ptr<BucketEffectPaintData>&) { landed = true; });
  // The flight must end by itself within these 60 frames; the callback reports the landing.
  Frames(60);
  EXPECT_TRUE(landed);
  EXPECT_NEAR(glm::distance(item->GetNode().WorldPosition(), glm::vec3(3, 4, 0)), 0, 1e-4f) << "exactly on its target";
}

/// Counts the openings and closings of the input-blocking mask.
class MaskCount final : public Prompts {
 public:
  // The prompts are handed over on installation; the shared counter lets the test keep reading it.
  explicit MaskCount(std::shared_ptr<int> open) : open_(std::move(open)) {}
  void ShowTip(const std::string&, float) override {}
  void ShowMessage(const std::string&, const std::string&, std::function<void()>) override {}
  void OpenTopMask(bool) override { ++*open_; }
  // An extra closing takes the count below zero, so comparing with 0 finds a mask closed twice as
  // well as one left open.
  void CloseTopMask() override { --*open_; }
  void AskStorageAccess(std::function<void(bool)> onResult) override { onResult(true); }

 private:
  std::shared_ptr<int> open_;
};

TEST_F(PaintingTest, TheBucketsFlightBlocksInputUntilItLandsOrIsCutShort) {
  auto counted = std::make_shared<int>(0);
  // A reference to the live counter, so each check below reads the current value.
  const int& open = *counted;
  Prompts::Install(std::make_unique<MaskCount>(counted));
  Open(Tiles(6, 6, 7, 2));
  engine::Ref<PaintBucketEffectController> effect = engine::Scenes::FindComponent<PaintBucketEffectController>();
  ASSERT_TRUE(effect);
  const auto rooms = controller->GetCurrentPaintTextureData()->roomGroups.front()->rooms;
  int painted = 0;
  ASSERT_TRUE(effect->PlayEffect(rooms, {0, 0, 0}, engine::Color::kWhite, [&](const auto&) { ++painted; }));
  // Checked before any frame runs: the mask must be up as soon as PlayEffect returns.
  EXPECT_EQ(open, 1);
  EXPECT_TRUE(RunFramesUntil([] { return !GameStatus::isPlayingPaintBucketEffect; }));
  EXPECT_GT(painted, 0);
  EXPECT_EQ(open, 0) << "closed once every item has landed";

  painted = 0;
  ASSERT_TRUE(effect->PlayEffect(rooms, {0, 0, 0}, engine::Color::kWhite, [&](const auto&) { ++painted; }));
  // Stops at the first landing, while other items are still in the air; the flag checked next
  // confirms it, as a reset after the last landing would test nothing.
  EXPECT_TRUE(RunFramesUntil([&] { return painted > 0; })) << "the first item has landed";
  ASSERT_TRUE(GameStatus::isPlayingPaintBucketEffect);
  EXPECT_EQ(open, 1);
  effect->DoReset();
  // The mask need not close within DoReset itself; it has two frames to do so.
  Frames(2);
  EXPECT_EQ(open, 0) << "a flight cut short leaves no mask behind";
}

TEST(BucketTrigger, BucketColourTakesBothPartsOrNeither) {
  // Starting values that differ from the parsed ones, so the checks show that both were written.
  int count = 50;
  float seconds = 10;
  EXPECT_TRUE(PaintBucketTrigger::ParseBucketColor("80&5.5", count, seconds));
  EXPECT_EQ(count, 80);
  EXPECT_FLOAT_EQ(seconds, 5.5f);
  // A lone part, a part that is no number, one part beside an empty one, and empty parts only. The
  // count must still be 80 from the call before: "7&" must not write its 7 and then fail on the
  // missing second part.
  for (const char* bad : {"90", "x&3", "7&", "&&"}) {
    EXPECT_FALSE(PaintBucketTrigger::ParseBucketColor(bad, count, seconds)) << bad;
    EXPECT_EQ(count, 80);
  }
  // Dropping the empty parts leaves 60 and 2, in that order.
  EXPECT_TRUE(PaintBucketTrigger::ParseBucketColor("&60&&2&", count, seconds)) << "empty parts are dropped";
  EXPECT_EQ(count, 60);
}

}  // namespace
}  // namespace Tessary
