/*
 * Builds one log row from a small layout and checks what it shows and how it answers a click.
 * Build must come first, since it returns the row and also stores the label that the checks read.
 * A test then calls Init, hands the row log lines and compares the label's text and colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui_fixture.h"
#include "framework/logging/log_text_item.h"

namespace Game {
namespace {

class LogTextItemTest : public engine::UiTest {
 protected:
  engine::Ref<LogTextItem> Build() {
    engine::Layouts::SetStyleFiles({});
    // The row refers to its label and its button by id, and the button is the row's own node, so a
    // click anywhere on the row counts.
    auto layout = engine::Layout::Parse(R"(
<HitBox id="item" class="Button LogTextItem" size="600 80" lb_log="#lb" btn="#item">
  <Label id="lb" size="600 80" text=""/>
</HitBox>)",
                                        "log_item.xml");
    EXPECT_TRUE(layout) << layout.message();
    auto node = (*layout)->Instantiate(canvas);
    EXPECT_TRUE(node) << node.message();
    label = (*node)->FindChild("lb")->GetComponent<engine::Label>();
    return (*node)->GetComponent<LogTextItem>();
  }
  static LogData Line(LogDataType type, std::string text) {
    // The hour is 21 on purpose: the row must show 09, which a 24-hour pattern would not.
    return {7, type, std::move(text), "", *YTime::DateTime::FromParts(2026, 3, 5, 21, 4, 9)};
  }
  engine::Ref<engine::Label> label;
};

TEST_F(LogTextItemTest, ShowsTheTimeOnATwelveHourClockAndColoursByKind) {
  engine::Ref<LogTextItem> item = Build();
  item->Init();
  EXPECT_EQ(item->GetNode().Pivot(), glm::vec2(0, 1));
  EXPECT_EQ(item->GetNode().AnchorMin(), glm::vec2(0, 1));
  EXPECT_EQ(item->GetNode().AnchorMax(), glm::vec2(0, 1));

  item->RefreshData(4, Line(LogDataType::Warning, "slow frame"));
  // The row's position in the list becomes the node's name, here 4, and not the line's id, which
  // is 7.
  EXPECT_EQ(item->GetNode().Name(), "4");
  EXPECT_EQ(item->index(), 4);
  EXPECT_EQ(label->Text(), "[09:04:09] slow frame");
  EXPECT_GT(item->textHeight(), 0);

  // Errors and exceptions share red; the other three kinds each have their own colour. Reusing one
  // row also shows that a colour doesn't stick from the line before.
  const struct {
    LogDataType type;
    engine::Color color;
  } kColours[] = {{LogDataType::Error, {1, 0, 0, 1}},
                  {LogDataType::Exception, {1, 0, 0, 1}},
                  {LogDataType::Assert, {0, 1, 1, 1}},
                  {LogDataType::Warning, {1, 235 / 255.0f, 4 / 255.0f, 1}},
                  {LogDataType::Log, {1, 1, 1, 1}}};
  for (const auto& [type, color] : kColours) {
    item->RefreshData(Line(type, "line"));
    EXPECT_EQ(label->GetColor(), color) << static_cast<int>(type);
  }

  item->ShowLog(std::nullopt);
  EXPECT_EQ(label->Text(), "[09:04:09] line") << "showing nothing keeps the line";
  // Clear, unlike showing nothing, drops both the stored line and the text.
  item->Clear();
  EXPECT_FALSE(item->logData());
  EXPECT_EQ(label->Text(), "");
}

TEST_F(LogTextItemTest, AClickHandsTheItemToItsHandlerOnceHoweverOftenItIsStarted) {
  engine::Ref<LogTextItem> item = Build();
  int clicks = 0;
  item->btnHandler.Add(item.Get(), [&](LogTextItem& clicked) {
    EXPECT_EQ(&clicked, item.Get());
    ++clicks;
  });
  item->Init();
  // The second Init must not attach the button again, or the single click below would be counted
  // twice.
  item->Init();
  item->GetNode().GetComponent<engine::Button>()->on_click.Raise();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Game
