/*
 * Checks the order of window and listener hooks, the moves and delays a window starts, and the
 * data passed to windows. The window and its listener write into one shared list, so its sequence
 * shows who ran first. The layout written in SetUp names the listener by class, and the manager
 * loads it when the window is shown. The last test covers the data container alone and needs no
 * window.
 */
#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "framework/windows/base_view.h"
#include "framework/windows/ui_res_path.h"
#include "window_fixture.h"

namespace Game::UI {
namespace {

/// A part of a window that follows its lifecycle.
class Follower final : public WindowListener {
 public:
  // Notes whether the window is already set when the first hook runs.
  void OnWindowInit() override { hooks.push_back("Follower.init:" + std::string(window() ? "window" : "none")); }
  void OnWindowInitEnd() override { hooks.push_back("Follower.initEnd"); }
  void OnWindowBeforeShow(const UIWindowContextData&) override { hooks.push_back("Follower.beforeShow"); }
  void OnWindowShow(const UIWindowContextData&) override { hooks.push_back("Follower.show"); }
  void OnWindowAfterShow(const UIWindowContextData&) override { hooks.push_back("Follower.afterShow"); }
  void OnWindowBeforeHide(const UIWindowContextData&) override { hooks.push_back("Follower.beforeHide"); }
  void OnWindowHide(const UIWindowContextData&) override { hooks.push_back("Follower.hide"); }
  void OnWindowAfterHide(const UIWindowContextData&) override { hooks.push_back("Follower.afterHide"); }
  void OnWindowReset(const UIWindowContextData&) override { hooks.push_back("Follower.reset"); }
};
ENGINE_COMPONENT(Follower);

class Host final : public LoggingWindow<> {
 public:
  // Has to match the file that SetUp writes, ui/test/host.xml.
  UI_RES_PATH("UI/Test/Host");
};

class WindowBaseTest : public WindowTest {
 protected:
  void SetUp() override {
    // The base empties the assets folder and sets its path, so the layout can only be written
    // afterwards.
    WindowTest::SetUp();
    WriteWindow("ui/test/host.xml", R"(
  <Node name="part" active="false" class="Follower"/>
  <Node name="box"/>)");
  }
};

TEST_F(WindowBaseTest, ListenersHearEachHookAfterTheWindowInactiveOnesIncluded) {
  ASSERT_TRUE(Manager().ShowWindow<Host>());
  Manager().ResetWindow<Host>();
  Manager().HideWindow<Host>(false);
  std::vector<std::string> order;
  // The two hooks dropped here have no counterpart in the listener; without them the list
  // alternates strictly between window and listener.
  for (const std::string& hook : TakeHooks()) {
    if (hook != "Host.OnAwake" && hook != "Host.OnInitProperty") order.push_back(hook);
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Host.OnInit", "Follower.init:window", "Host.OnInitEnd", "Follower.initEnd", "Host.OnBeforeShow",
                       "Follower.beforeShow", "Host.OnShow", "Follower.show", "Host.OnAfterShow", "Follower.afterShow",
                       "Host.OnResetWindow:", "Follower.reset", "Host.OnBeforeHide", "Follower.beforeHide",
                       "Host.OnHide", "Follower.hide", "Host.OnAfterHide", "Follower.afterHide"}));
}

TEST_F(WindowBaseTest, MovesEndExactlyAtTheirTargetAndStopWithTheWindow) {
  engine::Ref<Host> host = Manager().ShowWindow<Host>();
  engine::Ref<engine::Node> box = host->GetNode().FindChild("box");
  bool done = false;
  host->MoveTo(
      box, [&done] { done = true; }, std::nullopt, {0, 0, 0}, {30, 40, 0}, 0);
  // Even with a duration of 0 the call itself only sets the start; the target and the callback
  // come with the next step.
  EXPECT_EQ(box->LocalPosition(), glm::vec3(0, 0, 0));
  Step();
  EXPECT_EQ(box->LocalPosition(), glm::vec3(30, 40, 0));
  EXPECT_TRUE(done);

  // A curve of more keys shapes the move, unclamped: this one overshoots to twice the distance halfway.
  host->ScaleTo(box, {}, engine::Curve::Linear(0, 0, 0.5f, 2), {1, 1, 1}, {2, 2, 2}, 1);
  // 15 steps are 0.25 s, where the curve has risen to 1 on its way to 2 at 0.5 s, so the scale is
  // 1 + 1 x (2 - 1) = 2.
  Step(15);
  EXPECT_NEAR(box->LocalScale().x, 2, 0.05f);

  int delayed = 0;
  host->DelayDoAction(0.1f, false, true, [&delayed] { ++delayed; });
  host->DelayDoActionNextFrame([&delayed] { ++delayed; });
  host->Close(false);  // Destroyed before either runs: neither does.
  // 20 steps are 0.33 s, well past the delay of 0.1 s, so a surviving callback would have counted.
  Step(20);
  EXPECT_EQ(delayed, 0);
}

TEST_F(WindowBaseTest, ADelayOnTheManagerOutlivesTheWindowsDeactivation) {
  engine::Ref<Host> host = Manager().ShowWindow<Host>();
  int on_manager = 0, on_self = 0;
  host->DelayDoAction(0.05f, [&on_manager] { ++on_manager; });
  // The extra true ties the delay to the window, so hiding drops it. The one above still runs
  // after the window is hidden, so what it captures has to last that long.
  host->DelayDoAction(0.05f, true, [&on_self] { ++on_self; });
  Manager().HideWindow<Host>(false);
  Step(10);
  EXPECT_EQ(on_manager, 1);
  EXPECT_EQ(on_self, 0);
}

TEST(UIWindowContextDataTest, EmptyKeysStoreNothingAndMissingItemsReadAsEmpty) {
  // The empty key is dropped from the initial list just as it is by Add below.
  UIWindowContextData data("reward", 5, {{"count", 3}, {"", 9}});
  EXPECT_EQ(data.name, "reward");
  EXPECT_EQ(std::any_cast<int>(data.data), 5);
  data.Add("", 1);
  data.Set("title", std::string("Hints"));
  data.Set("count", 4);
  EXPECT_FALSE(data.ContainsKey(""));
  EXPECT_FALSE(data[""].has_value());
  // Reading a missing key adds nothing: the list of keys further down has no entry for it.
  EXPECT_FALSE(data["missing"].has_value());
  ASSERT_TRUE(data.Find<int>("count"));
  EXPECT_EQ(*data.Find<int>("count"), 4);
  // The stored type has to match exactly; an int isn't converted to float.
  EXPECT_FALSE(data.Find<float>("count"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : data) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"count", "title"}));
  data.Remove("count");
  EXPECT_FALSE(data.ContainsKey("count"));

  data.AddAction("onClose", nullptr);
  data.AddAction("", [] {});
  // A null action isn't stored, so a key that is present has something to call. For a missing key
  // GetAction returns an empty action, which has to be tested before a call.
  EXPECT_FALSE(data.ContainsActionKey("onClose"));
  EXPECT_FALSE(data.GetAction("onClose"));
  int closed = 0;
  data.AddAction("onClose", [&closed] { ++closed; });
  data.GetAction("onClose")();
  EXPECT_EQ(closed, 1);
  data.RemoveAction("onClose");
  EXPECT_FALSE(data.ContainsActionKey("onClose"));
}

}  // namespace
}  // namespace Game::UI
