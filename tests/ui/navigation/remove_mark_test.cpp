/*
 * Checks that removing a watermark with a video token is announced to the UI, and that the store
 * route neither announces nor spends anything. Each test gives the player tokens, raises a detail
 * page button event by hand, then reads what the hearer wrote down and how many tokens are left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "data/records/prop_types.h"
#include "facades/player/data_helper.h"
#include "net/config/server_config_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class MarkHearer final : public engine::Object {
 public:
  std::vector<std::string> heard;
  void OnRemoveMark(const std::shared_ptr<RemoveMarkArgs>& args) {
    const bool jigsaw = args->type == RemoveMarkArgs::RemoveMarktype::jigsaw;
    // Both names are joined, so a jigsaw reads "jigsaw set_1" only when its picName is empty.
    heard.push_back((jigsaw ? "jigsaw " + args->jigsawId : "picture ") + args->picName);
  }
};

class RemoveMarkTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The controller must exist before the first press, since Press only raises the event.
    UILogicController::Instance();
    hearer = engine::New<MarkHearer>();
    UIResponse::onRemoveMarkEvent.Add(hearer.Get(), &MarkHearer::OnRemoveMark);
  }
  void TearDown() override {
    // The event outlives the fixture, so the hearer is taken off before its last reference goes.
    UIResponse::onRemoveMarkEvent.RemoveAll(hearer.Get());
    PopupTest::TearDown();
  }
  static void Press(DetailBtnType button, std::string picName, std::string groupId, WaterMarkType type) {
    auto args = std::make_shared<DetailViewBtnClickArgs>();
    args->btnType = button;
    args->picName = std::move(picName);
    args->groupId = std::move(groupId);
    args->m_waterType = type;
    UIBridge::onDetailViewBtnClick(args);
  }

  engine::Ref<MarkHearer> hearer;
};

TEST_F(RemoveMarkTest, EachRemovalByTokenIsAnnouncedWithWhatLostItsMark) {
  DataHelper::AddVideoTokenCount(2, PropChangedReason::Editor);
  // One token goes for the picture and one for the set: 2 - 1 - 1 = 0.
  Press(DetailBtnType::WaterMark, "pic_a", {}, WaterMarkType::WatchAdToRemoveWaterMark);
  Press(DetailBtnType::waterMarkJigsaw, {}, "set_1", WaterMarkType::WatchAdToRemoveWaterMark);
  EXPECT_EQ(hearer->heard, (std::vector<std::string>{"picture pic_a", "jigsaw set_1"}));
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 0);
}

TEST_F(RemoveMarkTest, TheStoreRouteKeepsTheMarkAndAnnouncesNothing) {
  DataHelper::AddVideoTokenCount(1, PropChangedReason::Editor);
  Press(DetailBtnType::WaterMark, "pic_a", {}, WaterMarkType::PurcharseToRemoveWaterMark);
  // Gives a late announcement the time to arrive before the list is checked.
  StepSeconds(1);
  EXPECT_TRUE(hearer->heard.empty());
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 1);
}

}  // namespace
}  // namespace Tessary::UI
