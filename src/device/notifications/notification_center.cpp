/*
 * Turns the server's schedule text into local reminders. `Init` subscribes to the group
 * configuration; when it arrives, the text is stored, split into day groups and triples,
 * translated through `LanguageProxy` and passed on by platform. On iOS the list goes to
 * `PushManager`, which may hold it until permission has been requested.
 */
#include "device/notifications/notification_center.h"

#include <charconv>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "device/notifications/push_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/json/json_helper.h"
#include "net/language/language_proxy.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

constexpr size_t kFieldsPerNotification = 3;

// Keeps empty parts, because the position of a group is its day: dropping one would move the later
// groups a day forward.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> ParseHour(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number: "9" gives 9, while "9h", " 9" and an empty field give none.
  // The range is not checked, so 24 passes here.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void NotificationCenter::Init() {
  // A second call must not add the handler again.
  if (listening) return;
  listening = true;
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(&NotificationCenter::OnFinishLoadGroupConfig);
}

void NotificationCenter::OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args) {
  // The first non-empty schedule wins for the run. It is stored before it is parsed, so a text
  // that fails to parse is not replaced by a later one.
  if (!config.empty() || !args) return;
  const auto found = args->globalConfig.find(kConfigKey);
  if (found == args->globalConfig.end()) return;
  config = found->second;
  CreateNotif(ParseNotifConfig(config));
}

std::optional<std::vector<NotifInfo>> NotificationCenter::ParseNotifConfig(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    std::vector<NotifInfo> list;
    const std::vector<std::string_view> days = Split(text, '|');
    for (size_t day = 0; day < days.size(); ++day) {
      const std::vector<std::string_view> fields = Split(days[day], ',');
      // A skipped group still uses up its day: "9,t1,b1||20,t2,b2" gives hour 9 on day 0 and hour
      // 20 on day 2.
      if (fields.size() % kFieldsPerNotification != 0 || days[day].empty()) continue;
      for (size_t i = 0; i < fields.size(); i += kFieldsPerNotification) {
        const std::optional<int> hour = ParseHour(fields[i]);
        // A bad hour drops its own triple only; the rest of the group is still read.
        if (!hour) continue;
        list.push_back({.Day = static_cast<int>(day),
                        .Hour = *hour,
                        .Title = FD::LanguageProxy::Text(fields[i + 1]),
                        .Content = FD::LanguageProxy::Text(fields[i + 2])});
      }
    }
    return list;
  } catch (const std::exception&) {
    engine::LogError("parse notif error: {}", text);
    return std::nullopt;
  }
}

void NotificationCenter::CreateNotif(const std::optional<std::vector<NotifInfo>>& list) {
  // An empty list stops here, so it neither reaches the SDK nor replaces a list that `PushManager`
  // is holding.
  if (!list || list->empty()) return;
  switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android:
      if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance())
        sdk->OpenPush(Game::JsonHelper::ToJson(*list));
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      PushManager::Instance()->RegisterPush(*list);
      break;
    case engine::RuntimePlatform::Other:
      break;
  }
}

}  // namespace Tessary
