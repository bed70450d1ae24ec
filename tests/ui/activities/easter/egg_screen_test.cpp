/*
 * Drives the egg decorating screen's parts without the full game: the sticker strip, the tabs, the
 * choice buttons, the saved picture, the asset names and the egg's materials. The strip is built
 * from a small layout made in code and takes up the sticker records of the shared
 * EasterEggMemoryData, so a test sets those records before it makes the strip. Movement is checked
 * by running frames of a fixed 1/60 second: a few frames catch it under way, and about forty let
 * it finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "common/events/game_response_easter_egg.h"
#include "common/events/payloads/easter_egg_args.h"
#include "data/files/file_util.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/activities/easter/egg/easter_egg_fixed_display.h"
#include "ui/activities/easter/egg/easter_egg_flags.h"
#include "ui/activities/easter/egg/easter_game_root.h"
#include "ui/activities/easter/egg/easter_res_ctrl.h"
#include "ui/activities/easter/egg/egg_select_item.h"
#include "ui/activities/easter/egg/img_egg.h"
#include "ui/activities/easter/egg/my_slider_scroll_rect.h"

namespace Tessary::testing {
namespace {

using UI::EasterGameRoot;
using UI::MySliderScrollRect;

/// A strip of `count` stickers and the layer of placed ones, as the game's content lays them out, on a
/// 1080 × 1920 screen.
std::string StripLayout(int count) {
  std::string items;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    items += R"(<Node id="item_)" + n + R"(" class="MySliderScrollRectItem" anchor="left" pivot="0 0.5" size="170 170"
      rect_display="#d)" +
             n + R"(" rect_scale="#s)" + n + R"(" rect_calcImg="#m)" + n + R"(" baseImg="#b)" + n +
             R"(" displayImg="#p)" + n + R"(" cg="#g)" + n + R"(" cg2="#g)" + n + R"(" cg3="#g)" + n + R"(">
      <Node id="g)" +
             n + R"(" class="CanvasGroup" anchor="stretch"><Image id="b)" + n + R"(" anchor="stretch"/></Node>
      <Node id="m)" +
             n + R"(" anchor="center" size="256 256"/>
      <Node id="d)" +
             n + R"(" anchor="center" size="150 150"><Node id="s)" + n + R"(" anchor="stretch"><RawImage id="p)" + n +
             R"(" anchor="stretch"/></Node></Node>
    </Node>)";
  }
  // The placed layer has the same anchor, position and height as the strip's row and comes after
  // it, so placed stickers are drawn over the strip.
  return R"(<Node name="content" anchor="stretch">
  <Node id="area" anchor="center" size="100 100"/>
  <Node id="row" anchor="stretch-bottom" pivot="0.5 0" pos="0 24" size="0 230">
    <Image id="mssr" class="MySliderScrollRect MyScrollRect" anchor="stretch" content="#strip" horizontal="true"
           vertical="false" root_sticker="#strip" rect_container="#placed" rect_gameAreaObj="#area">
      <Node id="strip" anchor="left" pivot="0 0.5" size="0 230">)" +
         items + R"(</Node>
    </Image>
  </Node>
  <Node id="placed_row" anchor="stretch-bottom" pivot="0.5 0" pos="0 24" size="0 230">
    <Node id="placed" anchor="stretch"/>
  </Node>
</Node>)";
}

class EggScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize({1080, 1920});
    engine::Time::SetFixedStep(1.0 / 60);
    // The game data is a singleton, so a new record keeps stickers placed by one test out of the
    // next.
    game.UseNewRecord();
  }
  void TearDown() override {
    if (root) engine::Destroy(root);
    engine::Frame::Run(0);
  }
  /// The strip, set up and filled as the game does on entering.
  MySliderScrollRect& Strip(int count) {
    auto layout = engine::Layout::Parse(StripLayout(count), "strip.xml");
    EXPECT_TRUE(layout) << layout.error().message;
    root = engine::Node::Create("screen");
    root->SetSizeDelta({1080, 1920});
    auto made = (*layout)->Instantiate(root);
    EXPECT_TRUE(made) << made.error().message;
    auto strip = (*made)->FindDescendant("mssr")->GetComponent<MySliderScrollRect>();
    strip->Init(nullptr);
    strip->Reset();
    return *strip;
  }
  // Left edges of the stickers still in the strip, in item order. Placed and removed stickers
  // report IsHide and are left out, so this list shrinks although Items() keeps them.
  static std::vector<float> Slots(const MySliderScrollRect& strip) {
    std::vector<float> xs;
    for (const auto& item : strip.Items()) {
      if (!item->IsHide()) xs.push_back(item->GetNode().AnchoredPosition().x);
    }
    return xs;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }
  std::vector<StickerRecord>& Stickers() { return *game.Setting()->stickerRecords(); }

  EasterEggMemoryData& game = *EasterEggMemoryData::Instance();
  engine::Ref<engine::Node> root;
};

TEST_F(EggScreenTest, SlotsCloseUpWhenAStickerLeavesAndTheFingerFindsTheSlotItIsOver) {
  MySliderScrollRect& strip = Strip(3);
  EXPECT_EQ(strip.StickerRoot()->Size().x, 690) << "2 × 45 + 3 × 170 + 2 × 45";
  // A gap of 45 comes before each slot, so the step is 170 + 45 = 215 and the left edges are 45,
  // 260 and 475.
  EXPECT_EQ(Slots(strip), (std::vector<float>{45, 260, 475}));

  auto args = std::make_shared<easterEggGame_stickerRemoveArgs>();
  args->id = 1;
  GameResponse::EasterEgg::onEasterEggGame_stickerRemove.Raise(args);
  // The width drops at once to 690 − 215 = 475, while the stickers take time to move.
  EXPECT_EQ(strip.StickerRoot()->Size().x, 475);
  Frames(2);
  // Items() keeps the removed sticker, so index 2 is still the third one, on its way from 475 to
  // 260.
  EXPECT_GT(strip.Items()[2]->GetNode().AnchoredPosition().x, 260) << "the third slides over";
  Frames(40);
  EXPECT_EQ(Slots(strip), (std::vector<float>{45, 260}));
  struct Case {
    float x;
    int slot;
  };
  // A slot changes at a sticker's middle. With left edges 45 and 260 the middles are 130 and 345:
  // 129 falls before the first, 131 between the two, 400 after both, and −50 is held at 0.
  for (const Case c : {Case{129, 0}, Case{131, 1}, Case{400, 2}, Case{-50, 0}}) {
    EXPECT_EQ(strip.CalcInsertIndex(c.x), c.slot) << c.x;
  }
}

TEST_F(EggScreenTest, ATappedStickerGoesToTheMiddleOfTheEggAndARestartBringsEveryStickerBackInOrder) {
  MySliderScrollRect& strip = Strip(3);
  std::vector<int> placed;
  engine::Object owner;
  GameResponse::EasterEgg::onPlayClickToPutSticker.Add(&owner, [&](int id) { placed.push_back(id); });
  strip.SetItemOnGame(0, strip.GetPlayAreaWorldPos());
  // The offset of (30, 40) lets the two records be compared with each other, without knowing where
  // the egg's middle lies in the container's coordinates.
  strip.SetItemOnGame(2, strip.GetPlayAreaWorldPos() + glm::vec3(30, 40, 0));
  GameResponse::EasterEgg::onPlayClickToPutSticker.RemoveAll(&owner);
  EXPECT_EQ(placed, (std::vector<int>{0, 2}));
  ASSERT_EQ(Stickers().size(), 2u);
  EXPECT_EQ(Stickers()[0].index, 0);
  EXPECT_EQ(Stickers()[1].index, 2);
  const glm::vec2 middle = Stickers()[0].GetV2();
  EXPECT_NEAR(Stickers()[1].GetV2().x - middle.x, 30, 1e-3);
  EXPECT_NEAR(Stickers()[1].GetV2().y - middle.y, 40, 1e-3);
  MySliderScrollRectItem& chick = *strip.FindItem(0);
  EXPECT_EQ(chick.Status(), EggItemStatus::OnGame);
  EXPECT_EQ(chick.GetNode().Parent(), strip.Container());
  EXPECT_FLOAT_EQ(chick.GetNode().FindDescendant("s0")->LocalScale().x, 2) << "512 / 256 on the egg";
  Frames(40);
  EXPECT_EQ(Slots(strip), (std::vector<float>{45}));

  // No frame runs between the reset and the checks, so the slots must be right at once, without a
  // slide.
  strip.DoReset();
  EXPECT_EQ(Slots(strip), (std::vector<float>{45, 260, 475}));
  for (int id = 0; id < 3; ++id) {
    EXPECT_EQ(strip.Items()[id]->Id(), id);
    EXPECT_EQ(strip.Items()[id]->Status(), EggItemStatus::OnUi);
    EXPECT_EQ(strip.Items()[id]->GetNode().Parent(), strip.StickerRoot());
  }
}

TEST_F(EggScreenTest, StoredStickersComeBackAtTheirPlacesLaterOnesOnTop) {
  // Written before Strip() is called, and in an order that differs from the ids, so the child
  // order can be seen to follow the records and not the item index.
  Stickers() = {StickerRecord(2, {10, 400}), StickerRecord(0, {-5, 300})};
  MySliderScrollRect& strip = Strip(3);
  EXPECT_EQ(Slots(strip), (std::vector<float>{45}));
  const engine::Ref<engine::Node> placed = strip.Container();
  ASSERT_EQ(placed->ChildCount(), 2u);
  EXPECT_EQ(placed->Child(0)->Name(), "item_2");
  EXPECT_EQ(placed->Child(1)->Name(), "item_0") << "stored last, drawn on top";
  EXPECT_EQ(strip.FindItem(2)->GetDisplayAnchorPos(), glm::vec2(10, 400));
  EXPECT_EQ(strip.FindItem(0)->GetDisplayAnchorPos(), glm::vec2(-5, 300));
}

TEST_F(EggScreenTest, TheTabsShareTheEggsWidthOneWideAndThreeNarrow) {
  root = engine::Node::Create("bar");
  auto flags = root->AddComponent<UI::EasterEggFlags>();
  std::vector<std::pair<SelectType, bool>> heard;
  engine::Object owner;
  GameResponse::EasterEgg::onEasterEggGameClickNavigate.Add(
      &owner, [&](SelectType type, bool ignoreCheck) { heard.emplace_back(type, ignoreCheck); });
  flags->OnInit(990, SelectType::Color);
  // The width is shared by three narrow tabs and one 1.1 times as wide: 990 / 4.1 ≈ 241.5 for a
  // narrow one, which leaves about 265.6 for the wide one.
  EXPECT_FLOAT_EQ(flags->SingleSmallItemWidth(), 990 / 4.1f);
  EXPECT_FLOAT_EQ(flags->BigItemWidth() + 3 * flags->SingleSmallItemWidth(), 990);
  // This click is on the tab OnInit chose and raises nothing; the next one raises the event with
  // ignoreCheck false.
  flags->OnButtonClicked_Unselect(SelectType::Color, false);
  flags->OnButtonClicked_Unselect(SelectType::Pattern, false);
  GameResponse::EasterEgg::onEasterEggGameClickNavigate.RemoveAll(&owner);
  EXPECT_EQ(heard, (std::vector<std::pair<SelectType, bool>>{{SelectType::Color, true}, {SelectType::Pattern, false}}))
      << "the opening choice is not the player's, and the current tab does nothing";
  EXPECT_EQ(flags->CurrentType(), SelectType::Pattern);
}

TEST_F(EggScreenTest, ASecondTapDuringTheGrowthShrinksTheChoiceBackFromItsFullWidth) {
  root = engine::Node::Create("choice");
  root->SetSizeDelta({170, 170});
  auto item = root->AddComponent<UI::EggSelectItem>();
  item->OnInit(SelectType::Pattern, 2, {});
  item->SetStatus(-1);
  item->OnSelectChange(SelectType::Pattern, 2);
  Frames(4);
  EXPECT_GT(root->Size().x, 170);
  EXPECT_LT(root->Size().x, 200);
  item->OnSelectChange(SelectType::Color, 5);
  EXPECT_TRUE(item->Selected()) << "another row's choice changes nothing";
  const float grown = root->Size().x;
  // Index −1 in the item's own row clears the choice. One frame later the width is larger than
  // when the tap came, since the growth jumps to its end before the shrinking begins.
  item->OnSelectChange(SelectType::Pattern, -1);
  Frames(1);
  EXPECT_GT(root->Size().x, grown) << "the shrinking starts from the full width";
  Frames(20);
  EXPECT_FLOAT_EQ(root->Size().x, 170);
  EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
  EXPECT_FALSE(item->Selected());
}

TEST_F(EggScreenTest, TheEggsPictureIsItsSquareOfTheScreenAndAFailedWriteIsNoSave) {
  // Worked through: a 948 square centred at (540, 960 + 135 = 1095) has its corner at (540 − 474,
  // 1095 − 474) = (66, 621), and each value is then divided by the screen's size on its axis.
  const glm::vec4 rect = EasterGameRoot::DisplayRectFor({1080, 1920}, {0, 135}, 1);
  EXPECT_FLOAT_EQ(rect.x, 66.0f / 1080);
  EXPECT_FLOAT_EQ(rect.y, 621.0f / 1920);
  EXPECT_FLOAT_EQ(rect.z, 948.0f / 1080);
  EXPECT_FLOAT_EQ(rect.w, 948.0f / 1920);

  engine::Ref<engine::Texture> picture = engine::Texture::Create(8, 8, engine::PixelFormat::RGB24);
  const auto folder = std::filesystem::temp_directory_path() / "egg_screen_test_picture";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "0.png").string();
  ASSERT_TRUE(EasterGameRoot::SaveJPG(path, picture, 100));
  auto bytes = FileUtil::ReadAllBytes(path);
  ASSERT_TRUE(bytes && bytes->size() > 2);
  EXPECT_EQ((*bytes)[0], 0xFF) << "JPEG data, whatever the name says";
  EXPECT_EQ((*bytes)[1], 0xD8);
  // A file where the folder should be: the write fails, and so does the save.
  EXPECT_FALSE(EasterGameRoot::SaveJPG((folder / "0.png" / "1.png").string(), picture, 100));
  EXPECT_FALSE(EasterGameRoot::SaveJPG(path, {}, 100));
  EXPECT_FALSE(EasterGameRoot::SaveJPG("", picture, 100));
  engine::Destroy(picture);
  std::filesystem::remove_all(folder);
}

TEST_F(EggScreenTest, DecorationsAreNamedForTheirPlaceAndTheCutAndCoverFollowTheirRules) {
  // Names count from 1 while indices count from 0, so index 3 is color4; the color row also takes
  // −1, which gives color0.
  EXPECT_EQ(UI::EasterResCtrl::ColorAssetName(-1), "easterEgg_2024_color0");
  EXPECT_EQ(UI::EasterResCtrl::ColorAssetName(3), "easterEgg_2024_color4");
  EXPECT_EQ(UI::EasterResCtrl::AssetName(SelectType::Emoji, 0), "easterEgg_2024_emoji1");
  EXPECT_EQ(UI::EasterResCtrl::AssetName(SelectType::Pattern, 7), "easterEgg_2024_pattern8");
  // Alpha runs from 0.2 to 1 while progress is held to 0..1: 0.5 gives 0.2 + 0.8 × 0.5 = 0.6, and
  // −1 and 2 give the two ends.
  EXPECT_FLOAT_EQ(UI::ImgEgg_AlphaCut::AlphaFor(-1), 0.2f);
  EXPECT_FLOAT_EQ(UI::ImgEgg_AlphaCut::AlphaFor(0.5f), 0.6f);
  EXPECT_FLOAT_EQ(UI::ImgEgg_AlphaCut::AlphaFor(2), 1);
  // The scale is relative to 1080 × 1920. A 1536 × 2048 screen is 1440 wide once its height is
  // brought to 1920, so it needs 1440 / 1080 ≈ 1.33; at 1080 × 2340 the height decides, with 2340
  // / 1920 ≈ 1.22.
  EXPECT_FLOAT_EQ(UI::DecorateAutoScale_splash::CoverScale(1080, 1920), 1);
  EXPECT_FLOAT_EQ(UI::DecorateAutoScale_splash::CoverScale(1536, 2048), 1920.0f / 2048 * 1536 / 1080);
  EXPECT_FLOAT_EQ(UI::DecorateAutoScale_splash::CoverScale(1080, 2340), 1080.0f / 1080 * 2340 / 1920);

  root = engine::Node::Create("loader");
  auto loader = root->AddComponent<UI::EasterResCtrl>();
  EXPECT_FALSE(loader->GetTex(SelectType::Emoji, -1));
  EXPECT_EQ(loader->CurEmojiIndex, UI::EasterResCtrl::kNothingLoaded) << "no slot is touched below 0";
  // An empty slot is a request of its own: no texture comes back, yet the cover's index reads
  // kEmptySlot afterwards.
  EXPECT_FALSE(loader->GetTex_Color(UI::EasterResCtrl::kEmptySlot, false));
  EXPECT_EQ(loader->CurColorIndex_Cover, UI::EasterResCtrl::kEmptySlot);
}

TEST_F(EggScreenTest, TheEggsMaterialsTakeAChangeOnlyWhenAppliedAndLeaveWithTheirComponent) {
  root = engine::Node::Create("egg");
  engine::Ref<engine::RawImage> image = root->AddComponent<engine::RawImage>();
  engine::Ref<UI::ImgEgg> egg = root->AddComponent<UI::ImgEgg>();
  engine::Ref<engine::Node> cut_node = engine::Node::Create("cut", root);
  engine::Ref<engine::RawImage> cut_image = cut_node->AddComponent<engine::RawImage>();
  engine::Ref<UI::ImgEgg_AlphaCut> cut = cut_node->AddComponent<UI::ImgEgg_AlphaCut>();
  ASSERT_TRUE(egg->Mat() && cut->Mat());
  EXPECT_EQ(image->GetMaterial(), egg->Mat());
  EXPECT_EQ(cut_image->GetMaterial(), cut->Mat());
  EXPECT_FLOAT_EQ(egg->Mat()->GetFloat(engine::ShaderProperty("_Aspect")), UI::ImgEgg::kAspect);

  const engine::ShaderProperty alpha("_DlyAlpha");
  const engine::ShaderProperty progress("_Progress");
  // Both effects are applied once first, so the values read next are known: progress 0, and the
  // alpha of 0.2 that belongs to it.
  cut->ApplyImmediate();
  egg->ApplyImmediate();
  cut->SetProgress(0.5f);
  egg->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(cut->Mat()->GetFloat(alpha), 0.2f) << "a change waits for the next apply";
  EXPECT_FLOAT_EQ(egg->Mat()->GetFloat(progress), 0);
  cut->CheckApply();
  egg->CheckApply();
  EXPECT_FLOAT_EQ(cut->Mat()->GetFloat(alpha), 0.6f);
  EXPECT_FLOAT_EQ(egg->Mat()->GetFloat(progress), 0.25f);
  // A value is written behind the component's back: if CheckApply wrote again without a change,
  // the 0 would turn back into 0.6.
  cut->Mat()->SetFloat(alpha, 0);
  cut->CheckApply();
  EXPECT_FLOAT_EQ(cut->Mat()->GetFloat(alpha), 0) << "a clean effect applies nothing";

  // The cut's component alone is destroyed. Its node and image stay, so the image can be seen to
  // have lost its material while the egg keeps its own.
  engine::Destroy(cut);
  engine::Frame::Run(0);
  EXPECT_FALSE(cut_image->GetMaterial()) << "the cut's material went with it";
  EXPECT_EQ(image->GetMaterial(), egg->Mat());
}

}  // namespace
}  // namespace Tessary::testing
