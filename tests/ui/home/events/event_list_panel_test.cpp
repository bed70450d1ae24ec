/*
 * Drives the events page through the two ways its content can change: a refresh asked of the
 * panel, and a load announced through the GameResponse::NetLoad events. SetUp builds and
 * initialises a panel with just a loading mask, and EventsArrive plays the loader's part. The
 * tests then follow the size of DataList and the dirty flag, which carries a build that could not
 * happen over to the next refresh.
 */
#include "ui/home/events/event_list_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "net/api/load_type.h"
#include "net/records/temp_config_records.h"
#include "ui/home/home_content_fixture.h"

namespace Tessary::UI {
namespace {

/// The events page without its list: what it builds follows the event store alone.
class EventListPanelTest : public HomeContentTest {
 protected:
  void SetUp() override {
    HomeContentTest::SetUp();
    panel = Make<EventListPanel>(
        R"(<EventListPanel name="events" m_loadingMask="#mask"><Node id="mask" active="false"/></EventListPanel>)");
    ASSERT_TRUE(panel);
    panel->Init();
  }

  /// A list of `count` events arrives from the server, as the loader announces it.
  static void EventsArrive(int count) {
    auto args = std::make_shared<FinishLoadEventConfigArgs>();
    // RefreshAll marks the load as a whole new list, so a later call with three events leaves
    // three and not the sum with earlier ones.
    args->loadType = LoadType::RefreshAll;
    for (int i = 0; i < count; ++i) {
      TempData_EventConfig event;
      event.eventId = i + 1;
      event.title = "Event " + std::to_string(i + 1);
      args->tempEventList.push_back(event);
    }
    // The order matters: the first event delivers the list and the second tells listeners that the
    // delivery is over.
    GameResponse::NetLoad::onFinishLoadEventConfig(args);
    GameResponse::NetLoad::onAfterFinishLoadEventConfig(args);
  }

  engine::Ref<EventListPanel> panel;
};

TEST_F(EventListPanelTest, ABuildWithoutEventsTriesAgainAtTheNextRefresh) {
  panel->RefreshData(0, std::any());
  EXPECT_TRUE(panel->LoadingMaskShown());
  EXPECT_TRUE(panel->IsDirty()) << "nothing was built, so the next refresh must build";

  // No refresh is called here, so the arrival alone must make the visible panel build, drop its
  // mask and clear the dirty flag.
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
  // The count stays at three, the last list that had events, even though a refresh follows the
  // empty load.
  panel->Refresh();
  EXPECT_EQ(panel->DataList().size(), 3u) << "an empty load leaves the page as it was";
}

}  // namespace
}  // namespace Tessary::UI
