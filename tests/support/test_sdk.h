#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/json/json_value.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::testing {

/// The native side as the tests need it: a string store that keeps what it is given, the app facts they choose,
/// and a record of the calls whose effects live on the native side.
class TestSdk final : public SDK::SDKManager {
 public:
  std::string version = "4.1.0";
  int64_t freeStorage = -1;
  std::map<std::string, std::string, std::less<>> store;
  std::vector<std::string> gameInitFinish, systemMessages, uploads;
  std::vector<int64_t> installTimes;
  /// The account the native side reports as signed in; none answers the question as failed.
  std::string signedInUser;
  /// The collections whose document was asked for, in order; no read is answered.
  std::vector<std::string> storeReads;
  /// The cloud writes, in order: the key of a single member, or the text of a batch; none is answered.
  std::vector<std::string> storeWrites;
  /// The pages opened in the web view, in order: the title, a space and the address.
  std::vector<std::string> webViews;
  /// Each answer to whether ads may be personalised, in order.
  std::vector<bool> personalizedAds;
  /// The analytics events sent, in order: the name, a space and the parameters as JSON.
  std::vector<std::string> events;

  /// The sent events of that name, in order, each as its parameters' JSON.
  std::vector<std::string> EventsNamed(std::string_view name) const {
    std::vector<std::string> found;
    for (const std::string& event : events) {
      if (event.size() > name.size() && event.starts_with(name) && event[name.size()] == ' ') {
        found.push_back(event.substr(name.size() + 1));
      }
    }
    return found;
  }
  /// The `e_action` of every sent event of that name, in order.
  std::vector<std::string> Actions(std::string_view name) const {
    static constexpr std::string_view kKey = "\"e_action\":\"";
    std::vector<std::string> actions;
    for (const std::string& json : EventsNamed(name)) {
      const size_t at = json.find(kKey);
      if (at == std::string::npos) continue;
      const size_t from = at + kKey.size();
      actions.push_back(json.substr(from, json.find('"', from) - from));
    }
    return actions;
  }

  void DoSendFlurryEvent(const std::string& name, const Game::JsonValue& dict) override {
    events.push_back(name + " " + (dict.IsNull() ? "null" : dict.Dump()));
  }
  void DoSendRecomentEvent(const std::string& name, const Game::JsonValue& dict) override {
    events.push_back(name + " " + (dict.IsNull() ? "null" : dict.Dump()));
  }
  void SetSqliteString(const std::string& key, const std::string& value) override { store[key] = value; }
  std::string GetSqliteString(const std::string& key, const std::string& fallback) override {
    auto found = store.find(key);
    return found == store.end() ? fallback : found->second;
  }
  std::string GetAppVersion() override { return version; }
  int64_t GetFreeStorageSpace() override { return freeStorage; }
  void MarkGameInitFinish(const std::string& json) override { gameInitFinish.push_back(json); }
  void ShowSystemMsgWindow(const std::string& title, const std::string& text) override {
    systemMessages.push_back(title + "|" + text);
  }
  void UploadFile(const std::string& local, const std::string& server) override {
    uploads.push_back(local + " -> " + server);
  }
  void SetInstallTime(int64_t milliseconds) override { installTimes.push_back(milliseconds); }
  void OpenWebView(const std::string& url, const std::string& title) override {
    webViews.push_back(title + " " + url);
    SDKManager::OpenWebView(url, title);
  }
  void SetPersonalizedAds(bool flag) override { personalizedAds.push_back(flag); }
  void GetUserInfo(SDK::Callback<const SDK::LoginPlatformResultInfo&> action) override {
    SDK::LoginPlatformResultInfo info;
    info.result = signedInUser.empty() ? SDK::LoginPlatformResult::Failed : SDK::LoginPlatformResult::Success;
    info.platformType = SDK::LoginPlatformType::Google;
    info.userID = signedInUser;
    action(info);
  }
  void GetStoreData(const std::string& collection, const std::string&,
                    SDK::Callback<const SDK::GetAccountResultInfo&>) override {
    storeReads.push_back(collection);
  }
  void UpdateOrAddData(const std::string&, const std::string& key, const Game::JsonValue&, bool, const std::string&,
                       SDK::Callback<const SDK::UpdateAccountResultInfo&>) override {
    storeWrites.push_back(key);
  }
  void UpdateOrAddBatchData(const std::string&, const std::string& batch, const std::string&,
                            SDK::Callback<const SDK::UpdateAccountResultInfo&>) override {
    storeWrites.push_back(batch);
  }
  /// The answer an account deletion waits for; the native side gives it only when the test calls it.
  SDK::Callback<const SDK::DeleteAccountResultInfo&> deletion;
  void DeleteStoreData(const std::string&, SDK::Callback<const SDK::DeleteAccountResultInfo&> action) override {
    deletion = std::move(action);
  }
};

/// Puts a test SDK where the game finds its SDK object, kept across scene loads.
inline engine::Ref<TestSdk> InstallTestSdk() {
  engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
  engine::Ref<TestSdk> sdk = node->AddComponent<TestSdk>();
  engine::Scenes::KeepAcrossLoads(*node);
  return sdk;
}

}  // namespace Tessary::testing
