/*
 * Makes two small home widgets from a layout written in the file and checks their visible state.
 * SetUp parses the text and places it under the canvas; each test fetches its widget by id, calls
 * its methods directly and reads nodes and colours through its fields.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui_fixture.h"
#include "ui/home/widgets/new_img_tween.h"
#include "ui/home/widgets/painted_tag_comp.h"

namespace Tessary::UI {
namespace {

// Values beginning with # name ids in the same text and fill the widget's fields. The badge's
// parts start inactive, so an active one later proves that the widget switched it on.
constexpr const char* kWidgets = R"(<Node name="widgets">
  <PaintedTagComp id="tag" btn="#tag_btn" selectedBg="#tag_bg" txt="#tag_text">
    <Node id="tag_bg" active="false"/>
    <Label id="tag_text"/>
    <Button id="tag_btn" class="TapArea"/>
  </PaintedTagComp>
  <NewImgTween id="badge" _newAni="#badge_art" _thin="#thin" _thick="#thick">
    <Node id="badge_art" active="false">
      <Node id="thin" active="false"/>
      <Node id="thick" active="false"/>
    </Node>
  </NewImgTween>
</Node>)";

/// A graphic that only catches touches, for the buttons of the test layout.
class TapArea final : public engine::Graphic {};
// Registers the class so that the button's class attribute can name it.
ENGINE_COMPONENT(TapArea);

class HomeWidgetsTest : public engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto layout = engine::Layout::Parse(kWidgets, "widgets.xml");
    ASSERT_TRUE(layout) << layout.message();
    auto node = (*layout)->Instantiate(canvas);
    ASSERT_TRUE(node) << node.message();
    widgets = *node;
  }
  void TearDown() override {
    engine::Tweens::Clear();
    UiTest::TearDown();
  }
  engine::Ref<engine::Node> widgets;
};

TEST_F(HomeWidgetsTest, AFilterTabTellsItsTypeAndShowsWhetherItIsChosen) {
  engine::Ref<PaintedTagComp> tag = widgets->FindChild("tag")->GetComponent<PaintedTagComp>();
  std::vector<PaintTagType> chosen;
  tag->Init(PaintTagType::favorite, 360, [&chosen](PaintTagType type) { chosen.push_back(type); });
  EXPECT_FLOAT_EQ(tag->GetNode().Size().x, 360);
  tag->btn->on_click();
  EXPECT_EQ(chosen, std::vector<PaintTagType>{PaintTagType::favorite});
  tag->SetSelect(PaintTagType::favorite);
  EXPECT_TRUE(tag->IsSelected());
  EXPECT_EQ(tag->txt->GetColor(), PaintedTagComp::selectColor);
  // SetSelect takes the type that is now chosen and compares it with the tab's own, so any other
  // type unselects this favorite tab.
  tag->SetSelect(PaintTagType::finished);
  EXPECT_FALSE(tag->IsSelected());
  EXPECT_EQ(tag->txt->GetColor(), PaintedTagComp::unSelectColor);
}

TEST_F(HomeWidgetsTest, TheNewBadgeSweepsItsShineAfterItsRestAndStopsWhenHidden) {
  engine::Ref<NewImgTween> badge = widgets->FindChild("badge")->GetComponent<NewImgTween>();
  badge->ShowNewImg();
  EXPECT_TRUE(badge->_newAni->ActiveSelf());
  Step(60);
  EXPECT_FALSE(badge->_thick->ActiveSelf()) << "the shine waits 2.8 s";
  // At 60 frames a second the check above falls at 1 second and the next at 3, on either side of
  // the 2.8 second rest.
  Step(120);
  EXPECT_TRUE(badge->_thick->ActiveSelf());
  Step(45);
  EXPECT_GT(badge->_thick->LocalPosition().x, NewImgTween::kShineStartX);
  EXPECT_GT(badge->_thick->LocalPosition().x, badge->_thin->LocalPosition().x) << "the thin bar follows";
  // Hidden in mid-sweep, so the checks show that a running shine is stopped too.
  badge->HideNewImg();
  EXPECT_FALSE(badge->IsShining());
  EXPECT_FALSE(badge->_newAni->ActiveSelf());
  EXPECT_FALSE(badge->_thick->ActiveSelf());
}

}  // namespace
}  // namespace Tessary::UI
