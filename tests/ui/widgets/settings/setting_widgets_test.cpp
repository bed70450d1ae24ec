/*
 * Covers the small widgets of the settings screens: highlight previews, a timed tip, a count
 * effect, layout helpers and a two-look switch. The tests build nodes, assign the widgets' public
 * parts and then read back sprites, positions, heights or active flags. Some calls take effect at
 * once and are checked without a frame, while the tip and the count effect need stepped frames, 60
 * to the second. The index conversion is static and needs no canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui_fixture.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/settings/high_light_example_comp.h"
#include "ui/widgets/settings/setting_widgets.h"

namespace Tessary::UI {
namespace {

class SettingWidgetsTest : public engine::UiTest {
 protected:
  engine::Ref<engine::Node> Child(const char* name, glm::vec2 size = {100, 100},
                                  engine::Ref<engine::Node> parent = {}) {
    engine::Ref<engine::Node> node = engine::Node::Create(name, parent ? parent : canvas);
    node->SetSizeDelta(size);
    return node;
  }
};

TEST(HighLightExampleComp, ScreenPlacesAndStoredIndexesConvertBothWays) {
  // Place 2 is stored as -1, which is why the two directions need their own functions.
  EXPECT_EQ(HighLightExampleComp::HighLight_UIIndex_TO_DataIndex(2), -1);
  EXPECT_EQ(HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(-1), 2);
  // The round trip over places 0 to 7 also shows that no two places share a stored index. Values
  // outside the range, such as 8 and -2, pass through unchanged.
  for (int position = 0; position < 8; ++position) {
    EXPECT_EQ(HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(
                  HighLightExampleComp::HighLight_UIIndex_TO_DataIndex(position)),
              position);
  }
  EXPECT_EQ(HighLightExampleComp::HighLight_UIIndex_TO_DataIndex(8), 8);
  EXPECT_EQ(HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(-2), -2);
}

TEST_F(SettingWidgetsTest, APreviewShowsItsSpriteOrItsColour) {
  engine::Ref<HighLightExampleComp> preview = Child("preview")->AddComponent<HighLightExampleComp>();
  preview->HighLight = Child("image")->AddComponent<engine::UIImage>();
  engine::Ref<engine::Texture> texture = engine::Texture::Create(8, 8);
  preview->highLightSprit1 = engine::Sprite::Create(texture, {0, 0, 4, 4});
  // The two sprites cut different corners from one texture, so the comparisons below can tell them
  // apart.
  preview->emptyLightSprit = engine::Sprite::Create(texture, {4, 4, 4, 4});
  preview->highLightColor3 = engine::Color::Hex(0x6C8CFF);
  preview->SetHighLightIndex(1);
  EXPECT_EQ(preview->HighLight->GetSprite(), preview->highLightSprit1);
  // Index 3 is a plain colour: the empty sprite is tinted with highLightColor3.
  preview->SetHighLightIndex(3);
  EXPECT_EQ(preview->HighLight->GetSprite(), preview->emptyLightSprit);
  EXPECT_EQ(preview->HighLight->GetColor(), engine::Color::Hex(0x6C8CFF));
  preview->SetHighLightIndex(5);
  EXPECT_EQ(preview->HighLight->GetSprite(), preview->emptyLightSprit) << "a missing sprite shows the empty one";
  // Going back to white matters, since otherwise the tint of index 3 would carry over to the next
  // look.
  EXPECT_EQ(preview->HighLight->GetColor(), engine::Color::kWhite);
}

TEST_F(SettingWidgetsTest, TheTipHidesThreeSecondsAfterItWasLastShown) {
  engine::Ref<SettingTipComp> tip = Child("tip")->AddComponent<SettingTipComp>();
  tip->BgBtn = Child("bg", {1080, 1920}, tip->NodeRef())->AddComponent<engine::Button>();
  tip->tipPos = Child("anchor", {10, 10}, tip->NodeRef());
  tip->frame = Child("frame", {300, 120}, tip->tipPos);
  tip->Init();
  tip->ShowTip({100, 0, 5});
  // The frame is a child of tipPos, so the opposite x cancels the anchor's offset and leaves the
  // frame in the middle of the tip, wherever the anchor went.
  EXPECT_FLOAT_EQ(tip->frame->LocalPosition().x, -tip->tipPos->LocalPosition().x);
  Step(120);
  tip->ShowTip({100, 0, 0});
  // Four seconds have passed since the first show but two since the second, so a wait that was not
  // restarted would have hidden the tip already. The 65 frames that follow bring it to 185, just
  // over three seconds.
  Step(120);
  EXPECT_TRUE(tip->IsShown()) << "the second show restarted the wait";
  Step(65);
  EXPECT_FALSE(tip->IsShown());
  tip->ShowTip({0, 0, 0});
  // A click on the background hides the tip within the call, without waiting for the time to run
  // out.
  tip->BgBtn->on_click.Raise();
  EXPECT_FALSE(tip->IsShown());
}

TEST_F(SettingWidgetsTest, ACountChangeRisesOrSinksWithItsSign) {
  engine::Ref<HelpTool> help = Child("help")->AddComponent<HelpTool>();
  help->aniTextGo = Child("count", {200, 60}, help->NodeRef());
  help->aniTextGo->AddComponent<engine::CanvasGroup>();
  help->signText = Child("sign", {40, 60}, help->aniTextGo)->AddComponent<engine::Label>();
  help->numText = Child("number", {100, 60}, help->aniTextGo)->AddComponent<engine::Label>();
  help->OnWindowInit();
  int done = 0;
  // The change is 3 - 5 = -2, shown as a sign and an amount in separate labels. A loss starts at
  // -120 and sinks 40 units to -160, after which the node is switched off and the callback runs.
  help->PlayEffect(5, 3, [&done] { ++done; });
  EXPECT_EQ(help->signText->Text(), "-");
  EXPECT_EQ(help->numText->Text(), "2");
  EXPECT_FLOAT_EQ(help->aniTextGo->AnchoredPosition().y, -120);
  Step(100);
  EXPECT_FLOAT_EQ(help->aniTextGo->AnchoredPosition().y, -160);
  EXPECT_FALSE(help->aniTextGo->ActiveSelf());
  EXPECT_EQ(done, 1);
  // With equal counts the callback is not called at all, so nothing that must happen may depend on
  // it.
  help->PlayEffect(4, 4, [&done] { ++done; });
  Step(100);
  EXPECT_EQ(done, 1) << "no change, no effect";
}

TEST_F(SettingWidgetsTest, AStackAddsItsPartsGapsAndPadding) {
  engine::Ref<QVLayout> stack = Child("stack")->AddComponent<QVLayout>();
  stack->m_rectList = {Child("a", {100, 100}), Child("b", {100, 50})};
  stack->m_verticalSpace = 10;
  stack->m_padding.up = 5;
  stack->m_padding.down = 5;
  // 100 + 50 for the parts, one gap of 10 between them and 5 + 5 of padding make 170.
  EXPECT_FLOAT_EQ(stack->GetTotalVertical(), 170);
  engine::Ref<QVLayout> inner = Child("inner")->AddComponent<QVLayout>();
  inner->m_rectList = {Child("c", {100, 30})};
  stack->m_iRectList = {inner};
  // The nested stack counts as one more part: its own height of 30 and another gap of 10 raise 170
  // to 210.
  EXPECT_FLOAT_EQ(stack->GetTotalVertical(), 210);
  stack->m_isVertical = false;
  EXPECT_FLOAT_EQ(stack->GetTotalVertical(), 0);
}

TEST_F(SettingWidgetsTest, AnAdaptingRectangleScalesWithTheCanvasWidthAlone) {
  // The width gives 1620 / 1080 = 1.5 and the height would give 2160 / 1920 = 1.125, so the result
  // shows which one is used. The z scale of 2 is there to prove that it is left alone.
  engine::Screen::SetSize({1620, 2160});
  engine::Ref<engine::Node> node = Child("adapt");
  node->SetLocalScale({1, 1, 2});
  node->AddComponent<QVAutoAdapte>();
  EXPECT_EQ(node->LocalScale(), glm::vec3(1.5f, 1.5f, 2));
  // Asks through the accessor that does not create the manager, since the plain one could bring
  // into being what the check wants absent.
  EXPECT_FALSE(Game::UI::UIManager::InstanceNotAutoCreate()) << "scaling a rectangle opens no window manager";
}

TEST_F(SettingWidgetsTest, ASwitchShowsOneOfItsLooks) {
  engine::Ref<SettingItemSwitch> row = Child("row")->AddComponent<SettingItemSwitch>();
  row->enablePanel = Child("on");
  row->disablePanel = Child("off");
  // One call sets both panels, so neither look depends on what was shown before.
  row->SetStatus(false);
  EXPECT_FALSE(row->enablePanel->ActiveSelf());
  EXPECT_TRUE(row->disablePanel->ActiveSelf());
}

}  // namespace
}  // namespace Tessary::UI
