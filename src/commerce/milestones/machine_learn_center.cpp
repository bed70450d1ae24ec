/*
 * Fetches a retention prediction for the user over HTTP and keeps the answer in a preference. When
 * the data is ready, OnDataInitFinish builds the address from the SDK user id and the registration
 * date, and Request starts the Send coroutine. Its callback stores the resulting state, which
 * decides whether a later data init asks again.
 */
#include "commerce/milestones/machine_learn_center.h"

#include <fmt/format.h>

#include "common/events/game_response_common.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "framework/text/parse_helper.h"
#include "net/http/net_hosts.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::ML {

void MachineLearnCenter::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &MachineLearnCenter::OnDataInitFinish);
}

std::string MachineLearnCenter::RetentionUrlPath() { return FD::Net::NetHosts::RetentionBase() + kRetentionPath; }

std::string MachineLearnCenter::RetentionUrl(const std::string& userId, YTime::DateTime registerDate) {
  // The id is one path segment: a "/", "?" or "#" in it must not change what is asked.
  return fmt::format(fmt::runtime(RetentionUrlPath()), Game::ParseHelper::PercentEncode(userId),
                     registerDate.Format("yyyyMMdd"));
}

// These four texts end the asking; the empty default of a missing preference, like other text,
// leads to a request.
bool MachineLearnCenter::isRequest(const std::string& state) {
  return state != "yes" && state != "due" && state != "no" && state != "unKnown";
}

MachineLearnCenter::MLReturnState MachineLearnCenter::parseResult(const std::string& data) {
  MLReturnState state = MLReturnState::unKnown;
  const size_t colon = data.find(':');
  if (!data.empty() && colon != std::string::npos) {
    const size_t next = data.find(':', colon + 1);
    // Takes what stands between the first and second colon, or up to the end: {"result":"yes"}
    // leaves "yes" once the brace and quotes are removed. Text that matches no known name stays
    // unKnown.
    std::string value = data.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    std::erase(value, '}');
    std::erase(value, '"');
    for (MLReturnState known : {MLReturnState::yes, MLReturnState::no, MLReturnState::waiting, MLReturnState::due}) {
      if (value == WireName(known)) state = known;
    }
  }
  engine::LogInfo("常留用户预测结果: {0}", WireName(state));
  return state;
}

void MachineLearnCenter::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  if (!isRequest(Game::GamePrefs::GetString(kMLRetentionKey, ""))) return;
  auto sdk = SDK::SDKManager::Instance();
  const std::string userId = sdk ? sdk->GetSDKUserID() : std::string();
  YTime::DateTime registered;
  // Nothing is stored on this path, so the next data init tries again.
  if (userId.empty() || !GlobalData::TryGetRegisterDateTime(registered)) return;
  // The id is captured by value because the callback runs after this method has returned.
  Request(RetentionUrl(userId, registered), [userId](MLReturnState state) {
    if (state == MLReturnState::yes) {
      Game::JsonValue parameters = Game::JsonValue::MakeObject();
      parameters.Add("e_object", userId);
      if (auto bridge = SDK::SDKManager::Instance()) bridge->SendFlurryEvent("u_retention_new", parameters);
    }
    Game::GamePrefs::SetString(kMLRetentionKey, WireName(state));
  });
}

void MachineLearnCenter::Request(const std::string& url, std::function<void(MLReturnState)> action) {
  StartRoutine(Send(url, std::move(action)));
}

// Both parameters are taken by value, since the coroutine goes on over later frames, when a
// caller's references could be gone.
engine::Routine MachineLearnCenter::Send(std::string url, std::function<void(MLReturnState)> action) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->Send();
  while (!request->IsDone()) co_await engine::NextFrame{};
  const long status = request->ResponseCode();
  const bool failed = !request->Error().empty() || status < 200 || status >= 300;
  // A transport error or a status outside 200 to 299 gives error without reading the body.
  action(failed ? MLReturnState::error : parseResult(request->Text()));
}

}  // namespace Tessary::ML
