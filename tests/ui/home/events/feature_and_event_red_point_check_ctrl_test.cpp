/*
 * Follows the red points of themes and events from the check of a loaded list to the stored record
 * of what the player has seen. Each test hands the shared controller names with dates, then opens
 * a theme or the events list, and compares three things: the status, the stored string joined with
 * a bar, and the change events collected in raised. Dates are taken relative to now, because only
 * entries of the current day count.
 */
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "framework/extensions/y_tools.h"
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using Ctrl = FeatureAndEventRedPointCheckCtrl;

class RedPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    sdk = testing::InstallTestSdk();
    engine::Preferences::DeleteAll();
    listener = engine::Node::Create("listener");
    // The listener node is the key of this subscription. The handler captures the fixture, so
    // TearDown must remove it by the same node before the fixture goes away.
    UIBridge::onFeatureAndEventRedPointStatusChanged.Add(
        listener.Get(),
        [this](const std::shared_ptr<FeatureAndEventRedPointStatusChangedArgs>& args) { raised.push_back(*args); });
  }
  void TearDown() override {
    UIBridge::onFeatureAndEventRedPointStatusChanged.RemoveAll(listener.Get());
    engine::Scenes::Clear();
    engine::DestroyAllKept();
  }
  static YTime::DateTime Today() { return YTime::DateTime::Now(); }

  engine::Ref<testing::TestSdk> sdk;
  engine::Ref<engine::Node> listener;
  std::vector<FeatureAndEventRedPointStatusChangedArgs> raised;
};

TEST_F(RedPointTest, OnlyUnseenThemesOfTodayCountAndAnOpenedOneIsStoredForGood) {
  // The record is put in the store before the test first asks for the controller, so the
  // controller meets it as data from an earlier session.
  sdk->store[Ctrl::kFeatureRecordKey] = "a||b";
  Ctrl& ctrl = *Ctrl::Instance();
  EXPECT_EQ(ctrl.HasShownFeatures(), (std::vector<std::string>{"a", "", "b"})) << "empty pieces are kept";
  EXPECT_FALSE(ctrl.GetRedPointStatus(RedPointType::feature)) << "nothing loaded yet";

  const auto today = Today();
  // Here a is already recorded, d is from yesterday and the empty name from two days ago, which
  // leaves c as the one reason for the red point.
  ctrl.CheckAllNeedShowFeature({{"a", today}, {"c", today}, {"d", today.AddDays(-1)}, {"", today.AddDays(-2)}});
  EXPECT_TRUE(ctrl.GetRedPointStatus(RedPointType::feature));
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.back().type, RedPointType::feature);
  EXPECT_TRUE(raised.back().showRedPoint);

  ctrl.ShowFeatureDetail("d");
  EXPECT_EQ(Game::GamePrefs::GetString(Ctrl::kFeatureRecordKey), "a||b") << "a theme of another day is not recorded";
  // Opening c appends it to the old record with its empty piece untouched, and as nothing unseen
  // is left the status falls and a change is raised.
  ctrl.ShowFeatureDetail("c");
  EXPECT_FALSE(ctrl.GetRedPointStatus(RedPointType::feature));
  EXPECT_FALSE(raised.back().showRedPoint);
  EXPECT_EQ(Game::GamePrefs::GetString(Ctrl::kFeatureRecordKey), "a||b|c");

  ctrl.CheckAllNeedShowFeature({{"c", today}});
  EXPECT_FALSE(ctrl.GetRedPointStatus(RedPointType::feature)) << "an opened theme never returns";
}

TEST_F(RedPointTest, ViewingTheEventsTagRecordsAllOfTodaysEventsAtOnce) {
  Ctrl& ctrl = *Ctrl::Instance();
  const auto today = Today();
  // Event 8 belongs to tomorrow, so it must be missing from the record written below; recording it
  // early would keep its red point from showing on its day.
  ctrl.CheckAllNeedShowEvent({{"0", today}, {"7", today}, {"8", today.AddDays(1)}});
  EXPECT_TRUE(ctrl.GetRedPointStatus(RedPointType::event_));
  // Forgets what the check raised, so the count below covers the viewing alone.
  raised.clear();

  ctrl.OnShowEventListView();
  EXPECT_FALSE(ctrl.GetRedPointStatus(RedPointType::event_));
  EXPECT_EQ(Game::GamePrefs::GetString(Ctrl::kEventRecordKey), "0|7") << "event id 0 is stored as \"0\"";
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].type, RedPointType::event_);

  ctrl.OnShowEventListView();
  EXPECT_EQ(raised.size(), 1u) << "nothing more to clear, nothing raised";
  // Events 0 and 7 are in the record by now, so 9 alone brings the red point back.
  ctrl.CheckAllNeedShowEvent({{"0", today}, {"7", today}, {"9", today}});
  EXPECT_TRUE(ctrl.GetRedPointStatus(RedPointType::event_)) << "a later load brings a new event of today";
}

}  // namespace
}  // namespace Tessary::UI
