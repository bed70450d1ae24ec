/*
 * Keeps the attribution text and the campaign derived from it, in memory for the run and in the
 * string store of SDKManager across runs. Each message that is not empty replaces the text in both
 * places. GetDictionary parses the text anew on each call, and IsCampaignUser builds on it to
 * settle a campaign value, which is then reused even if newer data arrives.
 */
#include "platform/attribution/appsflyer_center.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_manager.h"

namespace SDK::Appsflyer {
namespace {

/// Attribution keys and the user properties they become, in the order the properties are set.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kProperties = {{
    {"media_source", "u_media_source"},
    {"adset", "u_adset"},
    {"adset_id", "u_adset_id"},
    {"campaign", "u_campaign"},
    {"campaign_id", "u_campaign_id"},
    {"af_status", "u_af_status"},
}};

// Stands for "no campaign" in memory and in the store, so that the question is settled and not
// worked out again; it does not contain "purchase".
constexpr std::string_view kNoCampaign = "empty";

// The string store writes through at each set, so stored values need no separate save.
std::string Stored(std::string_view key) {
  engine::Ref<SDKManager> sdk = SDKManager::Instance();
  return sdk ? sdk->GetSqliteString(std::string(key), "") : std::string();
}

void Store(std::string_view key, const std::string& value) {
  if (engine::Ref<SDKManager> sdk = SDKManager::Instance()) sdk->SetSqliteString(std::string(key), value);
}

}  // namespace

void AppsflyerCenter::Init() {
  if (engine::Ref<SDKManager> sdk = SDKManager::Instance()) sdk->onAppsflyerData.Add(&AppsflyerCenter::OnAppsflyerData);
}

void AppsflyerCenter::OnAppsflyerData(const std::string& data) {
  if (data.empty()) return;
  appslyerBuffer = data;
  Store(kAppsflyeBufferKey, data);
}

std::optional<Game::JsonValue> AppsflyerCenter::GetDictionary() {
  // The store is read only while no message has arrived in this run.
  const std::string text = appslyerBuffer.empty() ? Stored(kAppsflyeBufferKey) : appslyerBuffer;
  if (text.empty()) return std::nullopt;
  auto json = Game::JsonValue::Parse(text);
  if (!json || !json->IsObject()) {
    engine::LogError("parse appsflyer data error");
    return std::nullopt;
  }
  Game::JsonValue properties = Game::JsonValue::MakeObject();
  for (const auto& [field, property] : kProperties) {
    // A field that the data lacks is left out, while a null one is copied as null; IsCampaignUser
    // treats the two differently.
    if (const Game::JsonValue* value = json->Find(field)) properties.Add(std::string(property), *value);
  }
  return properties;
}

bool AppsflyerCenter::IsCampaignUser() {
  if (campaignValue.empty()) campaignValue = Stored(kAppsflyercampaignKey);
  if (campaignValue.empty()) {
    const std::optional<Game::JsonValue> properties = GetDictionary();
    const Game::JsonValue* campaign = properties ? properties->Find("u_campaign") : nullptr;
    if (campaign) {
      if (campaign->IsNull()) {
        campaignValue = kNoCampaign;
      } else {
        const std::string received = Answers::ValueText(*campaign);
        engine::LogInfo("收到的Campaign数据为: {}", received);
        campaignValue = received;
        // Lower case makes the test below ignore case: "Summer_PURCHASE" becomes "summer_purchase"
        // and matches.
        std::transform(campaignValue.begin(), campaignValue.end(), campaignValue.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      }
    } else if (!appslyerBuffer.empty()) {
      // Data came in this run but gave no campaign, or did not read. Without such data the value
      // stays empty, nothing is stored, and the next call tries again.
      campaignValue = kNoCampaign;
    }
    if (!campaignValue.empty()) Store(kAppsflyercampaignKey, campaignValue);
  }
  return campaignValue.find("purchase") != std::string::npos;
}

}  // namespace SDK::Appsflyer
