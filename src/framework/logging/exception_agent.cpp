#include "framework/logging/exception_agent.h"

#include <charconv>
#include <vector>

#include "engine/core/device.h"

namespace GameException {

ExceptionAgent::ExceptionAgent()
    : ExceptionAgent(engine::Device::AppVersion(), engine::Device::Platform() == engine::RuntimePlatform::Android) {}

ExceptionAgent::ExceptionAgent(std::string_view app_version, bool on_android) {
  base_info_.appVersion = TransVersionToInt(app_version);
  base_info_.appVersionStr = std::string(app_version);
  base_info_.platform = on_android ? "Android" : "Ios";
}

int ExceptionAgent::TransVersionToInt(std::string_view version) {
  if (version.empty()) return -1;
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t dot = version.find('.', at);
    parts.push_back(version.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  if (parts.size() < 3) return -1;
  std::string joined(parts[0]);
  for (size_t i = 1; i < 3; ++i) joined += parts[i].empty() ? std::string_view("0") : parts[i];
  int value = 0;
  auto [end, error] = std::from_chars(joined.data(), joined.data() + joined.size(), value);
  if (joined.empty() || error != std::errc() || end != joined.data() + joined.size()) return 0;
  return value;
}

Game::JsonValue ExceptionAgent::GetSendDict(std::string_view md5, const ExceptionSendInfo& sendInfo) const {
  Game::JsonValue parameters = Game::JsonValue::MakeObject();
  const ExceptionInfo& info = sendInfo.exceptionInfo;
  parameters.Add("e_object", md5);
  parameters.Add("e_action", info.name);
  parameters.Add("e_source", info.reason);
  parameters.Add("e_scenes", info.stack);
  parameters.Add("e_type", base_info_.platform);
  parameters.Add("e_status", base_info_.appVersionStr);
  parameters.Add("e_number", base_info_.appVersion);
  parameters.Add("e_count", sendInfo.exceptionCount);
  return parameters;
}

}  // namespace GameException
