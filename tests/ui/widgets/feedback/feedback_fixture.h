#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui_state.h"
#include "facades/data_manager/data_manager.h"
#include "framework/extensions/y_tools.h"
#include "framework/resources/resource_manager.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/ui_manager.h"
#include "net/language/language_proxy.h"
#include "support/test_fonts.h"

namespace Tessary::UI {

/// The game's own window layouts from the assets folder, under a UI root of a canvas scaled from the 1080 x 1920
/// design and a UI camera, on the design screen at a fixed 1/60 s step.
class FeedbackTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::StartUiState();
    engine::Resources::Install();
    ASSERT_TRUE(engine::TestFont());
    // The player's data, with texts that fall back to their keys.
    Game::YTools::Init();
    FD::DataManager::Instance()->languageProxy()->Init();
    FD::DataManager::Instance()->languageProxy()->LoadBuiltinTables(R"({"English": {}})");
    MakeRoot();
    ASSERT_TRUE(Game::UI::UIManager::Instance());
  }

  void TearDown() override { engine::ClearUiState(); }

  /// The UI root; a test that draws gives its canvas a camera.
  virtual void MakeRoot() {
    root = engine::Node::Create("UI Root");
    engine::Ref<engine::Node> canvas = engine::Node::Create("Canvas", root);
    canvas->AddComponent<engine::Canvas>();
    canvas->SetSizeDelta(engine::Screen::Size());
    canvas->AddComponent<engine::CanvasScaler>();
    engine::Node::Create("UICamera", root)->AddComponent<Game::UI::UICamera>();
  }

  static Game::UI::UIManager& Manager() { return *Game::UI::UIManager::Instance(); }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Frame::Run(1.0 / 60);
  }
  static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  /// Steps until `done` holds; stored pictures decode off the main thread, so the frames leave them a moment.
  static bool StepUntil(const std::function<bool()>& done, int most = 2000) {
    for (int i = 0; i < most && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  /// Clicks a button of a window as the finger would.
  static void Click(const engine::Ref<engine::Node>& button) {
    ASSERT_TRUE(button);
    button->GetComponent<engine::Button>()->on_click.Raise();
  }
  static engine::Ref<engine::Node> Find(const engine::Component& window, std::string_view name) {
    return window.GetNode().FindDescendant(name);
  }

  engine::Ref<engine::Node> root;
};

}  // namespace Tessary::UI
