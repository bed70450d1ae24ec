#include "ui/home/events/event_list_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/paths/path_define.h"
#include "engine/io/preferences.h"
#include "engine/scene/layout.h"
#include "engine/ui_fixture.h"
#include "framework/util/y_tools.h"
#include "net/api/load_type.h"
#include "net/manager/net_data_manager.h"
#include "net/records/temp_config_records.h"
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

/// The events page over a loaded content manager, without its list: the page decides what to build from the
/// event store alone.
class EventListPanelTest : public engine::UiTest {
 protected:
  void SetUp() override {
    engine::UiTest::SetUp();
    Game::YTools::Init();
    root = PathDefine::persistentDataPath();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    testing::InstallTestSdk();
    engine::Preferences::DeleteAll();
    manager = NetDataManager::Instance();
    ASSERT_TRUE(manager);
    manager->LoadData();
    for (int i = 0; i < 200 && !manager->isDone(); ++i) Step();
    ASSERT_TRUE(manager->isDone());

    auto layout = engine::Layout::Parse(
        R"(<EventListPanel name="events" m_loadingMask="#mask"><Node id="mask" active="false"/></EventListPanel>)",
        "event_list_test.xml");
    ASSERT_TRUE(layout) << layout.message();
    auto node = (*layout)->Instantiate(canvas);
    ASSERT_TRUE(node) << node.message();
    panel = (*node)->GetComponent<EventListPanel>();
    panel->Init();
  }
  void TearDown() override {
    engine::UiTest::TearDown();
    std::filesystem::remove_all(root);
  }

  /// A list of `count` events arrives from the server, as the loader announces it.
  static void EventsArrive(int count) {
    auto args = std::make_shared<FinishLoadEventConfigArgs>();
    args->loadType = LoadType::RefreshAll;
    for (int i = 0; i < count; ++i) {
      TempData_EventConfig event;
      event.eventId = i + 1;
      event.title = "Event " + std::to_string(i + 1);
      args->tempEventList.push_back(event);
    }
    GameResponse::NetLoad::onFinishLoadEventConfig(args);
    GameResponse::NetLoad::onAfterFinishLoadEventConfig(args);
  }

  std::string root;
  engine::Ref<NetDataManager> manager;
  engine::Ref<EventListPanel> panel;
};

TEST_F(EventListPanelTest, ABuildWithoutEventsTriesAgainAtTheNextRefresh) {
  panel->RefreshData(0, std::any());
  EXPECT_TRUE(panel->LoadingMaskShown());
  EXPECT_TRUE(panel->IsDirty()) << "nothing was built, so the next refresh must build";

  EventsArrive(2);
  EXPECT_FALSE(panel->LoadingMaskShown());
  EXPECT_EQ(panel->DataList().size(), 2u);
  EXPECT_FALSE(panel->IsDirty());
}

TEST_F(EventListPanelTest, AListThatArrivesOffScreenIsShownAtTheNextRefresh) {
  EventsArrive(1);
  panel->RefreshData(0, std::any());
  ASSERT_EQ(panel->DataList().size(), 1u);

  panel->GetNode().SetActive(false);
  EventsArrive(3);
  EXPECT_EQ(panel->DataList().size(), 1u) << "nothing is built off screen";
  panel->GetNode().SetActive(true);
  panel->Refresh();
  EXPECT_EQ(panel->DataList().size(), 3u) << "the page rebuilds instead of re-binding the old list";

  EventsArrive(0);
  panel->Refresh();
  EXPECT_EQ(panel->DataList().size(), 3u) << "an empty load leaves the page as it was";
}

}  // namespace
}  // namespace Tessary::UI
