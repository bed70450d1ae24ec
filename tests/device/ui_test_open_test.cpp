/*
 * Looks up one window class through the text fields of an opener component and checks which
 * spellings lead to it. The probe declared here is the expected answer; a table of namespace and
 * name pairs goes through a single opener, and captured log lines show how a lookup that finds
 * nothing is reported.
 */
#include "device/packages/ui_test_open.h"

#include "device_fixture.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_window_property.h"
#include "framework/windows/window_class.h"

namespace Tessary {

/// A window that the test opener can find by name.
class Panel_Probe final : public Game::UI::BaseWindow {
  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
};

namespace {

using device_test::DeviceTest;

TEST_F(DeviceTest, TheTestOpenerFindsAWindowByItsNameWithOrWithoutPanelAndNamespace) {
  const Game::UI::WindowClass* probe = Game::UI::WindowClass::Of<Panel_Probe>();
  engine::Ref<engine::Node> node = engine::Node::Create("opener");
  engine::Ref<UITestOpen> opener = node->AddComponent<UITestOpen>();
  EXPECT_EQ(opener->openKeyCode, engine::Key::A);
  EXPECT_EQ(opener->closeKeyCode, engine::Key::D);
  EXPECT_EQ(opener->FindWindowClass(), nullptr) << "no class named";

  struct Case {
    const char* namespaceName;
    const char* windowClass;
    bool found;
  } const cases[] = {
      {"", "Panel_Probe", true},        {"", "Probe", true},      {"Tessary", "Probe", true},
      {"Tessary", "Panel_Probe", true}, {"Game", "Probe", false}, {"", "Missing", false},
  };
  // Declared before the loop, because the two warnings counted below are logged while the cases
  // run.
  device_test::LogLines log;
  for (const Case& c : cases) {
    opener->namespaceName = c.namespaceName;
    opener->windowClass = c.windowClass;
    EXPECT_EQ(opener->FindWindowClass(), c.found ? probe : nullptr) << c.namespaceName << "." << c.windowClass;
  }
  // The warning names the namespace just when one was given, as the Game case and the Missing case
  // show.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "没有找到Panel, namespaceName = Game, windowClass = Probe"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "没有找到Panel, windowClass = Missing"), 1);
}

}  // namespace
}  // namespace Tessary
