#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/companion/companion.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/json/json_value.h"
#include "framework/threading/main_loop.h"
#include "platform/android/sdk_android.h"
#include "platform/ios/sdk_ios.h"
#include "platform/sdk/sdk_manager.h"
#include "support/log_lines.h"

namespace desktop::companion {

/// A companion on a fresh data folder of its own, with a shared cloud file beside it and quick sandbox screens.
class CompanionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Settings::Declare(engine::Resources::Root() / "settings.json"));
    root = std::filesystem::path(testing::TempDir()) /
           ("companion_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    for (const char* set : {"ads.video_seconds=0.1", "ads.interstitial_seconds=0.1", "store.sheet_seconds=0.1",
                            "login.sheet_seconds=0.1"}) {
      const std::string text = set;
      ASSERT_TRUE(engine::Settings::Set(text.substr(0, text.find('=')), text.substr(text.find('=') + 1)));
    }
    ASSERT_TRUE(engine::Settings::Set("cloud.file", (root / "cloud.sqlite").string()));
    engine::Time::SetFixedStep(1.0 / 60);
    Game::MainLoop::Init();
    log_.emplace();
  }

  void TearDown() override {
    log_.reset();
    Companion::Stop();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
    engine::Device::Reset();
    std::error_code code;
    std::filesystem::remove_all(root, code);
  }

  /// Starts the companion on a data folder below the test's root.
  void StartCompanion(const std::string& folder = "data") {
    data_dir = root / folder;
    const engine::Status started = Companion::Start({data_dir, true});
    ASSERT_TRUE(started) << started.message();
  }

  /// The bridge of a platform, started as the game starts it.
  static engine::Ref<SDK::SDKManager> Bridge(engine::RuntimePlatform platform) {
    engine::Device::SetPlatform(platform);
    engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
    sdk->InitSDKManager();
    return sdk;
  }

  /// A binding of either platform on the object that native messages find, beside any other one; the one placed
  /// before is removed first.
  engine::Ref<SDK::SDKManager> PlacedBridge(engine::RuntimePlatform platform) {
    if (placed_) engine::DestroyImmediate(&placed_->GetNode());
    engine::Device::SetPlatform(platform);
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    if (platform == engine::RuntimePlatform::Android) {
      placed_ = node->AddComponent<SDK::SDK_Android>();
    } else {
      placed_ = node->AddComponent<SDK::SDK_IOS>();
    }
    return placed_;
  }

  /// Runs frames until `done` answers true; false when it never does.
  static bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine::Frame::Run(0);
    }
    return done();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }

  /// The lines of companion/events.jsonl of a kind, in order.
  std::vector<Game::JsonValue> Events(std::string_view kind) const {
    std::vector<Game::JsonValue> events;
    std::ifstream in(data_dir / "companion" / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto json = Game::JsonValue::Parse(line);
      EXPECT_TRUE(json) << line;
      if (json && json->Find("kind") && *json->Find("kind")->GetString() == kind) events.push_back(*json);
    }
    return events;
  }

  bool Logged(std::string_view part) const { return log_ && log_->Has(part); }

  std::filesystem::path root;
  std::filesystem::path data_dir;
  engine::Ref<engine::Object> owner = engine::New<engine::Object>();

 private:
  engine::Ref<SDK::SDKManager> placed_;
  std::optional<Tessary::testing::LogLines> log_;
};

}  // namespace desktop::companion
