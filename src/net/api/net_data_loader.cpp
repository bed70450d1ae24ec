#include "net/api/net_data_loader.h"

#include <chrono>
#include <memory>
#include <utility>

#include "common/time/time_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/crypto/aes_center.h"
#include "framework/text/parse_helper.h"
#include "framework/text/text_format.h"
#include "framework/time/date_time.h"
#include "net/api/global_url_define.h"
#include "net/http/net_load_request.h"
#include "net/http/net_loader.h"
#include "net/http/net_loader_processor.h"
#include "net/records/net_config_data_json_parser.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::FD {

ENGINE_COMPONENT(NetDataLoader);

namespace {

double DeviceMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::string LongTime() { return YTime::DateTime::Now().Format("HH:mm:ss"); }

/// Notes the start of a request: the local time and the full address.
void LogRequestStart(bool isPost, const std::string& address) {
  constexpr std::string_view kPostLine = "request time:{0}, type:POST, Url:{1}";
  constexpr std::string_view kGetLine = "request time:{0}, type:Get, Url:{1}";
  engine::LogInfo("{}", Game::FormatText(isPost ? kPostLine : kGetLine, LongTime(), address));
}

bool Offline() { return engine::Device::Reachability() == engine::NetworkReachability::NotReachable; }

NetLoadResponseType FromTransportError(const Net::NetLoadRequest& request) {
  if (request.error() == "404 before") return NetLoadResponseType::Error404;
  switch (Net::NetLoaderProcessor::ClassifyError(request.error(), request.isAbort(), request.isTimeout())) {
    case Net::NetLoadResultType::Error_NoNet:
      return NetLoadResponseType::NoNetwork;
    case Net::NetLoadResultType::Timeout:
      return NetLoadResponseType::Timeout;
    default:
      return NetLoadResponseType::Unknown;
  }
}

/// The payload as a tree: a text that holds JSON is read again, and stays a text when it does not read.
std::shared_ptr<const Game::JsonValue> PayloadTree(const NetLoadResponse& response) {
  if (!response.data) return nullptr;
  if (const std::string* text = response.data->GetString()) {
    if (auto parsed = Game::JsonValue::Parse(*text)) return std::make_shared<const Game::JsonValue>(std::move(*parsed));
  }
  return std::make_shared<const Game::JsonValue>(*response.data);
}

}  // namespace

void NetDataLoader::OnInit() { StartRoutine(CoolingTimer()); }

bool NetDataLoader::IsCooling(const std::string& method) const {
  const auto found = m_methodDic.find(method);
  return found != m_methodDic.end() && found->second.status == MethodStatus::Cooling;
}

NetDataLoader::DataTag NetDataLoader::CheckData(const NetLoadResponse& response) {
  if (response.error_code != -1 || !response.data) return DataTag::Error;
  if ((response.data->IsObject() || response.data->IsArray()) && response.data->size() == 0) return DataTag::Nothing;
  return DataTag::Normal;
}

void NetDataLoader::StartCooling(const std::string& method) {
  MethodInfo& info = m_methodDic[method];
  if (info.status == MethodStatus::Cooling || info.coolingTime <= 0) return;
  info.timer = 0;
  info.status = MethodStatus::Cooling;
}

engine::Routine NetDataLoader::CoolingTimer() {
  for (;;) {
    co_await m_oneSecond;
    for (auto& [method, info] : m_methodDic) {
      if (info.status != MethodStatus::Cooling) continue;
      if (++info.timer >= info.coolingTime) {
        info.status = MethodStatus::Normal;
        info.timer = 0;
      }
    }
  }
}

void NetDataLoader::LoadNetConfigData(std::string method, std::string methodVersion, NetRequestParams param,
                                      std::optional<engine::FormFields> formParam, LoadPriority priority,
                                      Net::NetLoadTimeoutInfo netLoadTimeout, bool isNeedCheck, bool retry,
                                      OnFinish onFinish) {
  const std::string what = method;
  StartCall(std::move(method), std::move(methodVersion), param, std::move(formParam), priority, netLoadTimeout,
            isNeedCheck, retry,
            OnResponse::Unowned([what, onFinish](NetLoadResponseType result, const NetLoadResponse& response) {
              onFinish(Convert(what, result, response));
            }));
}

void NetDataLoader::LoadNetConfigDataWithAutoRetryOnce(std::string method, std::string methodVersion,
                                                       NetRequestParams param,
                                                       std::optional<engine::FormFields> formParam,
                                                       LoadPriority priority, Net::NetLoadTimeoutInfo netLoadTimeout,
                                                       bool isNeedCheck, bool retry, OnFinish onFinish) {
  auto again = [=, this](NetLoadResponseType result, const NetLoadResponse& response) {
    if (result == NetLoadResponseType::Success && !PayloadTree(response)) {
      engine::LogWarning("网络请求:{}加载数据出错，自动重试1次", method);
      LoadNetConfigData(method, methodVersion, param, formParam, priority, netLoadTimeout, isNeedCheck, retry,
                        onFinish);
      return;
    }
    onFinish(Convert(method, result, response));
  };
  StartCall(method, methodVersion, param, formParam, LoadPriority::Config, netLoadTimeout, isNeedCheck, retry,
            OnResponse(this, std::move(again)));
}

void NetDataLoader::StartCall(std::string method, std::string methodVersion, const NetRequestParams& param,
                              std::optional<engine::FormFields> formParam, LoadPriority priority,
                              Net::NetLoadTimeoutInfo netLoadTimeout, bool isNeedCheck, bool retry,
                              OnResponse onResponse) {
  if (method.empty()) return onResponse(NetLoadResponseType::MethodIsNull, NetLoadResponse{});
  if (Offline()) return onResponse(NetLoadResponseType::NoNetwork, NetLoadResponse{});
  if (isNeedCheck && IsCooling(method)) return onResponse(NetLoadResponseType::MethodIsCooling, NetLoadResponse{});

  std::string address = GlobalUrlDefine::GetFullUrl(method, Game::ParseHelper::ParseDicToUrlStr(param), methodVersion);
  if (!address.empty() && address.back() == '?') address.pop_back();
  const double start = DeviceMilliseconds();
  LogRequestStart(formParam.has_value(), address);

  auto handle = [this, method, isNeedCheck, start, onResponse](Net::NetLoadRequest& request, int, int) {
    auto [result, response] = ReadAnswer(request, start);
    engine::LogInfo("{}请求耗时:{}毫秒, serverCostTime = {}", method, response.costTime, response.serverCostTime);
    if (result == NetLoadResponseType::Success && isNeedCheck && CheckData(response) != DataTag::Normal) {
      StartCooling(method);
      onResponse(NetLoadResponseType::JsonDataError, response);
      return;
    }
    if (auto clock = Game::TimeManager::Instance()) clock->UpdateTime(response.utcTime);
    if (response.isUtcMTimeValid && !m_isSendUtcMTime) {
      if (auto sdk = SDK::SDKManager::Instance()) sdk->SetTGATimestamp(response.utcMTime);
      m_isSendUtcMTime = true;
    }
    onResponse(result, response);
  };
  Net::NetLoader::Instance()->LoadNetConfigData(
      std::make_shared<Net::NetUrl>(std::move(address), false), std::move(formParam), priority, netLoadTimeout, retry,
      Net::NetLoadRequest::FinishCallbackDelegate(this, std::move(handle)), nullptr, -1);
}

void NetDataLoader::LoadExternalNetConfigData(std::string url, std::optional<engine::FormFields> formParam,
                                              LoadPriority priority, Net::NetLoadTimeoutInfo netLoadTimeout, bool retry,
                                              OnFinish onFinish) {
  if (Offline()) return onFinish(Convert(url, NetLoadResponseType::NoNetwork, NetLoadResponse{}));
  const double start = DeviceMilliseconds();
  LogRequestStart(formParam.has_value(), url);
  auto handle = [url, start, onFinish](Net::NetLoadRequest& request, int, int) {
    auto [result, response] = ReadAnswer(request, start);
    engine::LogInfo("{}请求耗时:{}毫秒, serverCostTime = {}", url, response.costTime, response.serverCostTime);
    if (result == NetLoadResponseType::Success && CheckData(response) != DataTag::Normal) {
      result = NetLoadResponseType::JsonDataError;
    }
    onFinish(Convert(url, result, response));
  };
  Net::NetLoader::Instance()->LoadNetConfigData(
      std::make_shared<Net::NetUrl>(url, false), std::move(formParam), priority, netLoadTimeout, retry,
      Net::NetLoadRequest::FinishCallbackDelegate(this, std::move(handle)), nullptr, -1);
}

std::pair<NetLoadResponseType, NetLoadResponse> NetDataLoader::ReadAnswer(const Net::NetLoadRequest& request,
                                                                          double startMilliseconds) {
  NetLoadResponse response;
  response.error_msg = request.error();
  NetLoadResponseType result = NetLoadResponseType::Success;
  std::string text;
  if (request.error().empty()) {
    text.assign(request.bytes().begin(), request.bytes().end());
    if (!text.empty() && request.IsEncrypt()) {
      engine::Result<std::string> plain = Game::StringExtension::DecryptServer(text);
      if (plain) {
        text = std::move(*plain);
      } else {
        // A body that does not decrypt is read as one that is no envelope, so its caller is still answered.
        engine::LogWarning("an encrypted answer of '{}' does not decrypt: {}", request.url()->urlContent(),
                           plain.message());
        text.clear();
      }
    }
    NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(text, response);
  } else {
    result = FromTransportError(request);
  }
  response.costTime = DeviceMilliseconds() - startMilliseconds;
  engine::LogInfo("response time:{}, Txt:{}", LongTime(), text);
  return {result, std::move(response)};
}

NetDataLoadResponse NetDataLoader::Convert(const std::string& what, NetLoadResponseType result,
                                           const NetLoadResponse& response) {
  NetDataLoadResponse answer;
  answer.resultType = result;
  if (result != NetLoadResponseType::Success) {
    engine::LogWarning("网络请求:{}失败, 失败原因枚举: {}", what, NetLoadResponseTypeName(result));
    return answer;
  }
  answer.jsonData = PayloadTree(response);
  if (!answer.jsonData) {
    engine::LogError("网络请求:{}加载数据出错", what);
    answer.resultType = NetLoadResponseType::JsonDataError;
    return answer;
  }
  answer.costTime = response.costTime;
  return answer;
}

}  // namespace Tessary::FD
