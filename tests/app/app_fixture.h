#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "framework/extensions/y_tools.h"
#include "support/test_fonts.h"
#include "support/test_sdk.h"

namespace Tessary::testing {

/// The app as it runs on a phone, without a window: the game's own assets and fonts, a data folder of this test's
/// process, an API address where nothing answers, the test SDK, frames at a fixed step and the main thread recorded.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(engine::Settings::DeclareText(R"({
      "data.dir": {"value": ""},
      "api.url": {"value": "http://127.0.0.1:9"},
      "cdn.urls": {"value": ["http://127.0.0.1:9"]},
      "promo.url": {"value": "http://127.0.0.1:9"}
    })",
                                              "test"));
    ASSERT_TRUE(engine::Settings::Set("data.dir", folder_.string()));
    Game::YTools::Init();
    engine::StartUiState({1080, 1920}, kStep);
    engine::Resources::Install();
    ASSERT_TRUE(engine::TestFont());
    sdk = InstallTestSdk();
    listener_ = engine::log::AddThreadedListener([this](const engine::LogLine& line) {
      if (line.type == engine::LogType::Error) errors.push_back(line.text);
    });
  }

  void TearDown() override {
    engine::log::RemoveListener(listener_);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
    engine::Settings::Clear();
    std::filesystem::remove_all(folder_);
  }

  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(kStep);
  }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
  /// Runs frames until `done` answers true; false when it did not within `seconds` of game time.
  static bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (done()) return true;
      engine::Frame::Run(kStep);
    }
    return done();
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : errors) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  static constexpr double kStep = 1.0 / 60;
  engine::Ref<TestSdk> sdk;
  std::vector<std::string> errors;

 private:
  std::filesystem::path folder_;
  int listener_ = 0;
};

}  // namespace Tessary::testing
