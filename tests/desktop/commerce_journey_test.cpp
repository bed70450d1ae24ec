/*
 * Runs the whole game headless and steps it until an awaited state is reached. The first three
 * tests judge it mainly by events.jsonl, the log that the companion writes, and by the player's
 * data; the last reads the labels of the payment sheet. The log is the shared record: the
 * fixture's helpers parse it anew at each call, and the order of its lines is part of what is
 * compared. Videos and purchases are answered by the companion's sandbox. Where the host cannot
 * start, a test is skipped instead of failing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "commerce/ads/ad_manager.h"
#include "commerce/purchases/pay_manager.h"
#include "commerce/purchases/product_types.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "desktop/companion/companion.h"
#include "desktop/companion/stores/string_store.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/json/json_value.h"
#include "ui/home/shell/game_main_window.h"

namespace desktop {
namespace {

/// The whole game on a fresh data folder with its companion and local server, read through what the companion's
/// analytics received.
class CommerceJourneyTest : public journey::JourneyTest {
 protected:
  // Ends early when Step() answers false. Real time passes between the frames too: 60 frames take
  // at least 120 milliseconds.
  static void Steps(Host& host, int frames) {
    for (int i = 0; i < frames && host.Step(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  /// Every line of the companion's event log, parsed.
  std::vector<Game::JsonValue> Lines() const {
    // The file is read from the disk again at each call, so a condition that polls it sees what
    // was written since. A missing file gives an empty list.
    std::vector<Game::JsonValue> lines;
    std::ifstream in(options_.data_dir / "companion" / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      // A line that does not parse, such as one still being written, is left out and can be picked
      // up by a later call.
      if (auto json = Game::JsonValue::Parse(line)) lines.push_back(std::move(*json));
    }
    return lines;
  }
  /// "name e_action" of every analytics event, or only the name when it has no action.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& line : Lines()) {
      if (Text(line, "kind") != "event") continue;
      std::string text = Text(line, "name");
      // The action is joined to the name with a space, so "act_app_launch" with the action
      // "app_launch_success" is looked up as "act_app_launch app_launch_success".
      if (const auto* params = line.Find("params"); params && params->Find("e_action")) {
        text += " " + Text(*params, "e_action");
      }
      events.push_back(text);
    }
    return events;
  }
  /// The user properties in the order they were set.
  std::vector<std::string> Properties() const {
    // A property that is set twice stays in the list twice; the launch test relies on this for
    // u_notification_state.
    std::vector<std::string> keys;
    for (const auto& line : Lines()) {
      if (Text(line, "kind") == "property") keys.push_back(Text(line, "key"));
    }
    return keys;
  }
  // Gives an empty text for a missing key as well as for a value that is no string, so callers can
  // compare without checking first.
  static std::string Text(const Game::JsonValue& object, std::string_view key) {
    const Game::JsonValue* member = object.Find(key);
    const std::string* text = member ? member->GetString() : nullptr;
    return text ? *text : std::string();
  }
  // Compares whole entries: "act_first_open first_open" is not satisfied by "act_first_open
  // first_open_success".
  static bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

TEST_F(CommerceJourneyTest, TheLaunchReportsItsStartItsServerAnswerAndThePlayersProperties) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  ASSERT_TRUE(StepUntil(host, [this] { return Has(Events(), "act_app_launch app_launch_success"); }))
      << "the group configuration's answer is reported as the launch's success";
  // One snapshot, taken once the success event is there. The checks on it ask only whether an
  // event occurred, not in which order.
  const std::vector<std::string> events = Events();
  EXPECT_TRUE(Has(events, "act_first_open first_open")) << "a new player's start";
  EXPECT_TRUE(Has(events, "act_first_open first_open_success"));
  EXPECT_TRUE(Has(events, "act_app_launch app_lauch"));

  std::vector<std::string> loading;
  for (const std::string& key : Properties()) {
    // Properties without this prefix are left out of the comparison, so they may come in between;
    // those with it must match in number and order.
    if (key.starts_with("u_")) loading.push_back(key);
  }
  // The end of loading is announced first: the notification state, which the native side answers at once, is
  // reported by its watcher before the loading's own list of properties, which ends with it again.
  EXPECT_EQ(loading, (std::vector<std::string>{"u_login_platform", "u_notification_state", "u_group_number",
                                               "u_groupid_source", "u_hint_count", "u_bucket_count", "u_colored_count",
                                               "u_shadow_effect", "u_avatar_frame", "u_notification_state"}));

  // The subscription query counts as finished once the data is ready, and that asks for the discount offers.
  ASSERT_TRUE(StepUntil(host, [] { return Tessary::NetDataHelper::GetDiscountConfig() != nullptr; }));
  EXPECT_EQ(Tessary::NetDataHelper::GetDiscountConfig()->productId, "veyrin_discount1");
  EXPECT_TRUE(Tessary::PayManager::Instance()->iapMapConfigData()->GetDiscountIapInfo("veyrin_discount1"))
      << "the purchase map knows the offer's product";
}

TEST_F(CommerceJourneyTest, AVideoThroughTheSandboxIsRewardedAndAPaidPackIsGrantedConsumedAndReported) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  ASSERT_TRUE(StepUntil(host, [] { return static_cast<bool>(Tessary::UI::GameMainWindow::instance); }));
  ASSERT_TRUE(StepUntil(host, [] { return Tessary::AdManager::CanWatchVideoAD(); })) << "the sandbox has a video";

  // Shared, because the callback keeps its own hold on the value and may outlive this scope when
  // an assertion returns early. The optional tells "not answered yet" from "answered with false",
  // hence the two stars below: one for the pointer, one for the optional.
  auto rewarded = std::make_shared<std::optional<bool>>();
  Tessary::AdManager::WatchVideoAD(false, [rewarded](bool success) { *rewarded = success; });
  ASSERT_TRUE(StepUntil(host, [&rewarded] { return rewarded->has_value(); }));
  EXPECT_TRUE(**rewarded);

  // Taken before the purchase, since the pack is measured by the difference: a player with 3 hints
  // must end with 13.
  const int hints = Tessary::DataHelper::GetHintCount();
  auto request = std::make_shared<Tessary::RequestPurchaseProductArgs>();
  request->productName = Tessary::ProductName::hint_package1;
  Tessary::UIBridge::onRequestPurchaseProduct(request);
  // purchase_event is the last entry of the trail expected below, so once it is in the log the
  // earlier ones can be read in a single pass.
  ASSERT_TRUE(StepUntil(host, [this] {
    for (const auto& line : Lines()) {
      if (Text(line, "kind") == "purchase_event") return true;
    }
    return false;
  }));
  EXPECT_EQ(Tessary::DataHelper::GetHintCount(), hints + 10) << "the first hint pack holds 10 hints";

  // Collects only the entries that matter to money, in log order. Other analytics may fall between
  // them without harm, while a second grant, report or consumption would lengthen the trail and
  // fail the comparison.
  std::vector<std::string> trail;
  for (const auto& line : Lines()) {
    const std::string kind = Text(line, "kind");
    const Game::JsonValue* params = line.Find("params");
    if (kind == "event" && Text(line, "name") == "ads_revdata") {
      ASSERT_TRUE(params);
      EXPECT_EQ(Text(*params, "ad_platform"), "AdMob");
      EXPECT_EQ(Text(*params, "adunit_format"), "REWARDED");
      EXPECT_FALSE(params->Find("e_retention_days")) << "the revenue event carries no day keys";
      EXPECT_FALSE(params->Find("e_amount")) << "a report sent at once has no count";
      trail.push_back("revenue");
    } else if (kind == "event" && Text(line, "name") == "act_purchase") {
      ASSERT_TRUE(params);
      EXPECT_EQ(Text(*params, "e_object"), "veyrin_hint_1");
      // The action is kept in the entry because one purchase raises this event twice, first with
      // "purchase" and then with "success".
      trail.push_back("act_purchase " + Text(*params, "e_action"));
    } else if (kind == "consume") {
      // A consume line holds its order under "purchase" and not under "params", so `params` is not
      // looked at here.
      const Game::JsonValue* purchase = line.Find("purchase");
      ASSERT_TRUE(purchase);
      EXPECT_EQ(Text(*purchase, "productId"), "veyrin_hint_1");
      trail.push_back("consume");
    } else if (kind == "purchase_event") {
      ASSERT_TRUE(params);
      // The currency stands on the line itself and the product inside params. The key is spelled
      // productID here, unlike the productId of a consume line.
      EXPECT_EQ(Text(line, "currency"), "USD");
      EXPECT_EQ(Text(*params, "productID"), "veyrin_hint_1");
      trail.push_back("purchase_event");
    }
  }
  EXPECT_EQ(trail, (std::vector<std::string>{"revenue", "act_purchase purchase", "act_purchase success", "consume",
                                             "purchase_event"}))
      << "granted and reported once, then consumed";
  // Despite its "u_" prefix this is logged as an event, so it is looked for in Events() and not in
  // Properties().
  EXPECT_TRUE(Has(Events(), "u_watch_video_new")) << "the watched video counts for the milestones";
}

TEST_F(CommerceJourneyTest, AnOrderPaidInAnEarlierRunIsGrantedOnceAndConsumedAfterTheDataLoads) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  // The store still holds a paid order that the last run never consumed; the SDK hands it over as it starts.
  ASSERT_TRUE(Lines().empty()) << "the SDK has not started yet";
  // The companion exists once the host has started, and the SDK has not yet run, as the empty log
  // shows. The order has to be planted in between: after the SDK's start it would miss the
  // hand-over.
  companion::Companion::Current()->State().Set(
      "store.orders",
      R"([{"orderId":"VEY.1.1","productId":"veyrin_hint_1","customUserData":"","consumable":true,"consumed":false,)"
      R"("time":1}])");
  ASSERT_TRUE(StepUntil(host, [this] {
    for (const auto& line : Lines()) {
      if (Text(line, "kind") == "purchase_event") return true;
    }
    return false;
  }));
  ASSERT_TRUE(StepUntil(host, [] { return static_cast<bool>(Tessary::UI::GameMainWindow::instance); }));
  // Leaves time for a second grant or consumption to show up before the counts are taken.
  Steps(host, 60);
  EXPECT_EQ(Tessary::DataHelper::GetHintCount(), 3 + 10) << "a new player's three hints and the pack, once";
  int consumed = 0;
  for (const auto& line : Lines()) consumed += Text(line, "kind") == "consume";
  EXPECT_EQ(consumed, 1);
  EXPECT_FALSE(Has(Events(), "act_purchase success")) << "an order taken from the queue raises no pay finish";
}

TEST_F(CommerceJourneyTest, ThePaymentSheetSpeaksThePlayersLanguage) {
  // Set before Host::Start, which takes the options. The 30 seconds keep the sheet from ending by
  // itself while its texts are being read.
  options_.sets = {"device.language=ChineseSimplified", "store.sheet_seconds=30"};
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  ASSERT_TRUE(StepUntil(host, [] { return static_cast<bool>(Tessary::UI::GameMainWindow::instance); }));
  auto request = std::make_shared<Tessary::RequestPurchaseProductArgs>();
  request->productName = Tessary::ProductName::hint_package1;
  Tessary::UIBridge::onRequestPurchaseProduct(request);
  engine::Ref<engine::Node> sheet;
  // Assigns and tests in one expression: the node is looked up again at each step, and the one
  // found stays in `sheet`.
  ASSERT_TRUE(StepUntil(host, [&sheet] { return static_cast<bool>(sheet = engine::Scenes::Find("SandboxSheet")); }));
  Steps(host, 2);
  // A missing node and a node without a label both give "(none)", so a renamed element shows up as
  // a readable mismatch and not as a null access.
  auto text_of = [](engine::Node& root, std::string_view name) {
    engine::Ref<engine::Node> node = root.FindDescendant(name);
    engine::Label* label = node ? node->GetComponent<engine::Label>().Get() : nullptr;
    return label ? label->Text() : std::string("(none)");
  };
  // The buttons' captions share the name lb_text, so the button is found first and the caption is
  // searched for below it.
  auto button_text = [&](std::string_view name) {
    engine::Ref<engine::Node> button = sheet->FindDescendant(name);
    return button ? text_of(*button, "lb_text") : std::string("(none)");
  };
  // Every text of the sheet in Chinese, as the phone's own sheet would be; the price keeps its figures.
  EXPECT_EQ(text_of(*sheet, "lb_tag"), "\u6C99\u76D2");             // 沙盒
  EXPECT_EQ(text_of(*sheet, "lb_title"), "10 \u4E2A\u63D0\u793A");  // 10 个提示
  // Searched for within the text and not compared whole, as the body holds more than this phrase.
  EXPECT_NE(text_of(*sheet, "lb_body").find("\u4E0D\u6536\u53D6"), std::string::npos) << text_of(*sheet, "lb_body");
  EXPECT_TRUE(text_of(*sheet, "lb_note").starts_with("\u4E0D\u4F1A\u6263\u6B3E")) << text_of(*sheet, "lb_note");
  // The number in the name is the place of the choice: 0 pays, 1 fails and 2 cancels.
  EXPECT_EQ(button_text("btn_choice_0"), "\u652F\u4ED8");  // 支付
  EXPECT_EQ(button_text("btn_choice_1"), "\u5931\u8D25");  // 失败
  EXPECT_EQ(button_text("btn_choice_2"), "\u53D6\u6D88");  // 取消
}

}  // namespace
}  // namespace desktop
