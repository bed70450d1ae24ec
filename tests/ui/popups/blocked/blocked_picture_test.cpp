#include <gtest/gtest.h>

#include "data/facade/data_helper.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "ui/popups/blocked/panel_blocked_picture.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class BlockedPictureTest : public PopupTest {
 protected:
  engine::Ref<Panel_BlockedPicture> Open() {
    Panel_BlockedPicture::ShowView();
    StepSeconds(1);
    return Manager().GetWindow<Panel_BlockedPicture>();
  }
  static bool Active(const Panel_BlockedPicture& window, std::string_view name) {
    return Find(window, name)->ActiveSelf();
  }
  /// The cell buttons of the shown rows, in list order.
  static std::vector<engine::Ref<engine::Node>> CellButtons(const Panel_BlockedPicture& window) {
    std::vector<engine::Ref<engine::Node>> buttons;
    for (const auto& cell : window.GetNode().GetComponentsInChildren<BlockedPictureItem>()) {
      if (cell->GetNode().ActiveInHierarchy()) buttons.push_back(cell->GetNode().FindChild("btn"));
    }
    return buttons;
  }
};

TEST_F(BlockedPictureTest, WithNothingBlockedOnlyTheNoticeShows) {
  std::vector<std::string> errors;
  const int id = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    if (line.type <= engine::LogType::Error && line.text.find("ScrollView") != std::string::npos) {
      errors.push_back(line.text);
    }
  });
  engine::Ref<Panel_BlockedPicture> window = Open();
  engine::log::RemoveListener(id);
  EXPECT_EQ(errors, std::vector<std::string>{}) << "an empty list is no fault";
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Rows().empty());
  EXPECT_TRUE(Active(*window, "rect_noPicTip"));
  EXPECT_TRUE(Active(*window, "rect_tip"));
  EXPECT_FALSE(Active(*window, "btnRoot"));
}

TEST_F(BlockedPictureTest, UnblockingTheChosenPicturesTakesThemOffTheList) {
  DataHelper::AddDislikePicture({"pic_a", "pic_b"});
  engine::Ref<Panel_BlockedPicture> window = Open();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->Rows().size(), 2u);
  auto buttons = CellButtons(*window);
  ASSERT_EQ(buttons.size(), 2u);
  Click(buttons[0]);
  EXPECT_EQ(window->Selected(), std::set<std::string>{"pic_a"});
  EXPECT_TRUE(Active(*window, "btnRoot"));
  EXPECT_FALSE(Active(*window, "rect_tip"));

  // Clearing deselects every row.
  Click(Find(*window, "btn_cancel"));
  EXPECT_TRUE(window->Selected().empty());
  EXPECT_FALSE(window->Rows()[0]->singleInfos[0].isSelected);
  EXPECT_FALSE(Active(*window, "btnRoot"));

  Click(CellButtons(*window)[1]);
  Click(Find(*window, "btn_commit"));
  StepSeconds(0.5);
  EXPECT_EQ(*DataHelper::GetDislikePicList(), std::vector<std::string>{"pic_a"});
  EXPECT_EQ(window->Rows().size(), 1u);
  EXPECT_TRUE(window->Selected().empty());
}

TEST_P(PopupLookTest, BlockedPictures) {
  DataHelper::AddDislikePicture({"pic_a", "pic_b", "pic_c"});
  Panel_BlockedPicture::ShowView();
  StepSeconds(1);
  engine::Ref<Panel_BlockedPicture> window = Manager().GetWindow<Panel_BlockedPicture>();
  ASSERT_TRUE(window);
  for (const auto& cell : window->GetNode().GetComponentsInChildren<BlockedPictureItem>()) {
    if (cell->GetNode().ActiveInHierarchy()) {
      cell->GetNode().FindChild("btn")->GetComponent<engine::Button>()->on_click.Raise();
      break;
    }
  }
  StepSeconds(0.5);
  Shot("blocked_pictures");
}

}  // namespace
}  // namespace Tessary::UI
