#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "commerce/analytics/catalogue_reports.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_manager.h"
#include "support/log_lines.h"

namespace Tessary::device_test {

/// The native side of the device services: storage, notification state, the deep link and what was scheduled.
class DeviceSdk final : public SDK::SDKManager {
 public:
  std::map<std::string, std::string, std::less<>> store;
  int64_t freeStorage = -1;
  int64_t totalStorage = -1;
  std::string deepLink;
  /// The answer of the notification check; none leaves the asker waiting.
  std::optional<bool> allowNotification = true;
  int notificationChecks = 0;
  bool canApplyPermission = false;
  bool nativeLoaded = false;
  int permissionRequests = 0;
  int clears = 0;
  std::vector<std::string> openPush;
  std::vector<std::pair<std::string, float>> registered;
  std::vector<std::string> launchEvents;
  /// The analytics events, each as its name, a space and its parameters.
  std::vector<std::string> events;

  void SetSqliteString(const std::string& key, const std::string& value) override { store[key] = value; }
  std::string GetSqliteString(const std::string& key, const std::string& fallback) override {
    auto found = store.find(key);
    return found == store.end() ? fallback : found->second;
  }
  int64_t GetFreeStorageSpace() override { return freeStorage; }
  int64_t GetTotalStorageSpace() override { return totalStorage; }
  std::string GetDeepLinkInfo() override { return deepLink; }
  void CheckIsAllowNotification(SDK::Callback<bool> onResult) override {
    ++notificationChecks;
    if (allowNotification) onResult(*allowNotification);
  }
  bool CanApplyPushPermission() override { return canApplyPermission; }
  bool IsNativeLoadSuccess() override { return nativeLoaded; }
  void RegisterPush() override { ++permissionRequests; }
  void RegisterPush(const std::string& title, const std::string& body, float hours) override {
    registered.emplace_back(title + "|" + body, hours);
  }
  void OpenPush(const std::string& json) override { openPush.push_back(json); }
  void ClearPush() override { ++clears; }
  void DoSendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string&) override {
    launchEvents.push_back(key + " " + dict.Dump());
  }
  void DoSendFlurryEvent(const std::string& name, const Game::JsonValue& dict) override {
    events.push_back(name + " " + dict.Dump());
  }
};

using Tessary::testing::LogLines;

/// Each test runs in its own process, with its own preferences file, an SDK of its own and the main-thread queue.
class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("device_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::Preferences::Open(folder / "prefs.sqlite"));
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    sdk = node->AddComponent<DeviceSdk>();
    engine::Scenes::KeepAcrossLoads(*node);
    Game::MainLoop::Init();
    Game::YTools::Init();
    // The services' analytics reach the SDK through the catalogue, as start-up installs it.
    AnalyticsReports::Install(std::make_unique<CatalogueReports>());
  }
  void TearDown() override {
    engine::Preferences::Close();
    engine::Device::Reset();
    std::filesystem::remove_all(folder);
  }
  /// Runs frames of `seconds` each.
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(seconds);
  }
  void Advance(double seconds, double step = 0.1) {
    for (double passed = 0; passed < seconds; passed += step) engine::Frame::Run(step);
  }

  std::filesystem::path folder;
  engine::Ref<DeviceSdk> sdk;
};

}  // namespace Tessary::device_test
