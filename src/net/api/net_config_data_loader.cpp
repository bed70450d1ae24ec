/*
 * Builds the parameters of the server calls, sends them and turns the JSON answers into typed
 * results. A request usually starts from DefaultParams, adds its own values and passes a Call with
 * an answer lambda to Send. The lambda hands a failed result on unchanged, reports GameDataError
 * when the parser yields nothing, and otherwise moves the record into a shared payload.
 * Configuration answers that others listen for go through Announce as well. OnInit has to run
 * before the first request, since it fills the version texts that the default parameters carry.
 */
#include "net/api/net_config_data_loader.h"

#include <utility>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "data/proxies/running_proxy.h"
#include "data/records/player_pictures.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "framework/text/parse_helper.h"
#include "framework/threading/task_helper.h"
#include "net/api/net_data_loader.h"
#include "net/language/language_proxy.h"
#include "net/records/net_config_data_json_parser.h"
#include "platform/attribution/appsflyer_center.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

ENGINE_COMPONENT(NetConfigDataLoader);

namespace {

using FD::NetDataLoader;
using FD::Net::NetLoadTimeoutInfo;
using Parser = NetConfigDataJsonParser;

// English stands in while no language proxy is running, so a request can be built before that
// proxy exists.
engine::SystemLanguage CurrentLanguage() {
  const FD::LanguageProxy* language = FD::RunningProxy<FD::LanguageProxy>::Get();
  return language ? language->currentLanguage() : engine::SystemLanguage::English;
}

/// The user id sent while the SDK has none.
constexpr std::string_view kNoUserId = "777777";
/// The platform name sent off Android and iOS.
constexpr std::string_view kDesktopOsType = "Linux";
constexpr std::string_view kClientKeySetting = "api.client_key";
// Both limits are handed to NetLoadTimeoutInfo::FromStartTime; the calls that do not use them keep
// the default of no timeout.
constexpr int kGroupIdSeconds = 2;
constexpr int kRewardCodeSeconds = 5;

// Where the parameters travel: Query leaves them in the parameter set alone, FormAndQuery also
// copies them into a form, and FormOnly moves them to the form and leaves the parameter set empty.
enum class Sent { Query, FormAndQuery, FormOnly };
// Picks the loader method: RetryOnce goes through LoadNetConfigDataWithAutoRetryOnce, Plain
// through LoadNetConfigData. Both receive the same arguments, the retry flag among them.
enum class Transport { RetryOnce, Plain };

// The settings of one call. Requests fill it with designated initializers, which must follow the
// order of declaration, so moving a field here breaks those that name it. The text views only need
// to live until Send returns, because Send copies them into strings.
struct Call {
  std::string_view method;
  Sent sent = Sent::Query;
  Transport transport = Transport::RetryOnce;
  LoadPriority priority = LoadPriority::Config;
  bool check = false;
  // Paging requests set this only for RefreshAll, so fetching a further page passes false.
  bool retry = true;
  NetLoadTimeoutInfo timeout = NetLoadTimeoutInfo::None();
  std::string_view version = "v1";
};

// Year, month and day as eight digits without separators, the form in which every day parameter is
// sent.
std::string DayText(YTime::DateTime date) { return date.Format("yyyyMMdd"); }

/// The first three dot-separated parts of a version of four or more, else the whole text.
std::string ThreeParts(const std::string& version, int* number) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    // Empty parts are kept and counted here, so "1.2.3." has four parts and is shortened to
    // "1.2.3".
    const size_t dot = version.find('.', start);
    parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Returning here leaves `number` untouched, so the caller keeps the value it passed in.
  if (parts.size() < 4) return version;
  if (number) *number = Game::ParseHelper::TryParseInt(parts[0] + parts[1] + parts[2], 0);
  return parts[0] + "." + parts[1] + "." + parts[2];
}

// Turns a Call into a loader request. It takes the parameters by value because it may empty them
// and finally moves them on; if there is no loader, it returns without calling onFinish.
void Send(const Call& call, NetRequestParams params, NetDataLoader::OnFinish onFinish) {
  std::optional<engine::FormFields> form;
  if (call.sent != Sent::Query) {
    // The form takes its own copy of the entries, so this has to come before the parameters are
    // cleared or moved away.
    form.emplace(params.entries().begin(), params.entries().end());
    // The emptied set is still passed on, so the loader gets no parameters besides those in the
    // form.
    if (call.sent == Sent::FormOnly) params.clear();
  }
  auto loader = NetDataLoader::Instance();
  if (!loader) return;
  if (call.transport == Transport::RetryOnce) {
    loader->LoadNetConfigDataWithAutoRetryOnce(std::string(call.method), std::string(call.version), std::move(params),
                                               std::move(form), call.priority, call.timeout, call.check, call.retry,
                                               std::move(onFinish));
  } else {
    loader->LoadNetConfigData(std::string(call.method), std::string(call.version), std::move(params), std::move(form),
                              call.priority, call.timeout, call.check, call.retry, std::move(onFinish));
  }
}

/// The common ending of a call that raises events: none on failure; on success the finish event, the callback and
/// the after-event, with one payload.
template <typename Payload>
void Announce(const engine::Event<const std::shared_ptr<Payload>&>& before,
              const engine::Event<const std::shared_ptr<Payload>&>& after, const std::shared_ptr<Payload>& payload,
              const std::function<void()>& callback) {
  // The callback has finished by the time Announce returns, which is why callers can pass lambdas
  // that capture by reference. Listeners and callback share one payload object, so a change made
  // by one is visible to those that come later.
  before.Raise(payload);
  callback();
  after.Raise(payload);
}

}  // namespace

// Both version texts are prepared once here; AddDefaultParam only reads them and does not compute
// them again.
void NetConfigDataLoader::OnInit() {
  ParseAppVersionWithoutCode();
  CheckInstallVersion();
}

// Gives empty text when there is no SDK manager; ThreeParts then returns that empty text as it is.
std::string NetConfigDataLoader::SdkAppVersion() {
  auto sdk = SDK::SDKManager::Instance();
  return sdk ? sdk->GetAppVersion() : std::string();
}

// The current number is loaded first and handed in as the starting value, so a version of fewer
// than four parts replaces the text but stores the old number back.
void NetConfigDataLoader::ParseAppVersionWithoutCode() {
  int number = m_versionNumber.load();
  m_appVersion = ThreeParts(SdkAppVersion(), &number);
  m_versionNumber.store(number);
}

// The saved install version wins, and the running version is used only while none is saved. The
// fallback is not written back to GlobalData. No number is wanted here, hence the null pointer.
void NetConfigDataLoader::CheckInstallVersion() {
  std::string installed = GlobalData::InstallGameVersion.Get();
  if (installed.empty()) installed = SdkAppVersion();
  m_registerVersion = ThreeParts(installed, nullptr);
}

// Each request gets a fresh set by value, so what one call adds cannot leak into the next.
NetRequestParams NetConfigDataLoader::DefaultParams() {
  NetRequestParams params;
  AddDefaultParam(params);
  return params;
}

// Adds what the server is told with each call: platform, versions, days, group, user and
// attribution. The attribution entries come last so that they can be checked against the keys
// already set.
void NetConfigDataLoader::AddDefaultParam(NetRequestParams& params) {
  switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::Android:
      params.Set("os_type", "Android");
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      params.Set("os_type", "Ios");
      break;
    // Covers each platform other than the two above, the editor or a desktop build for instance,
    // so os_type is always present.
    default:
      params.Set("os_type", std::string(kDesktopOsType));
      break;
  }
  params.Set("game_ver", m_appVersion);
  params.Set("register_ver", m_registerVersion);
  YTime::DateTime registered;
  GlobalData::TryGetRegisterDateTime(registered);  // The current local time when none is known.
  params.Set("register_date", DayText(registered));
  params.Set("game_date", DayText(Game::TimeManager::Today()));
  params.Set("game_actDay", GlobalData::activeDayCount.Get());
  params.Set("group_id", GlobalData::UserGroupId.Get());
  // The id is kept after the first non-empty answer, so the SDK is not asked again. While it has
  // none, each request asks anew.
  if (m_userId.empty()) {
    if (auto sdk = SDK::SDKManager::Instance()) m_userId = sdk->GetSDKUserID();
  }
  // The placeholder goes only into the parameters and not into m_userId; storing it would end the
  // lookup above and hide the real id once the SDK has one.
  params.Set("user_id", m_userId.empty() ? std::string(kNoUserId) : m_userId);
  // Attribution is turned into text pairs once and reused. An empty list means nothing has been
  // found yet, so the next request looks again; once filled, later changes to the dictionary are
  // not picked up.
  if (m_appsflyerParam.empty()) {
    if (const std::optional<Game::JsonValue> attribution = SDK::Appsflyer::AppsflyerCenter::GetDictionary()) {
      for (const Game::JsonMember& member : attribution->members()) {
        m_appsflyerParam.emplace_back(member.key, member.value.ToText());
      }
    }
  }
  for (const auto& [key, value] : m_appsflyerParam) {
    // A key set earlier wins, so an attribution entry named "user_id", for example, is logged and
    // skipped instead of replacing the player's id.
    if (params.Contains(key)) {
      engine::LogWarning("网络请求数据中已有key: {}", key);
      continue;
    }
    params.Set(key, value);
  }
}

// Loads the first lists of all gallery classes. Parsing runs off the main thread, and the result
// comes back through the main queue, so on success onFinish is called later than the answer
// itself. Whenever the result is not Success, the payload is null.
void NetConfigDataLoader::RequestAllGalleryFirstList(YTime::DateTime startDate, bool isHideFinishPic,
                                                     PayloadCallback<FinishLoadGalleryFirstListArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("start_date", DayText(startDate));
  params.Set("hide_finish", isHideFinishPic ? 1 : 0);
  params.Set("resolu_width", static_cast<int>(engine::Screen::Width()));
  // A failed load is reported directly, without the trip through the worker.
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    // This copy of the pointer keeps the JSON alive for the worker, since the response reference
    // is only good during this call.
    auto json = response.jsonData;
    // The callback sits behind a shared pointer, so both thread hops copy a pointer rather than
    // the callback.
    auto done = std::make_shared<decltype(onFinish)>(onFinish);
    // Only parsing happens in the worker; the callback and the write to GlobalData wait for the
    // main queue.
    Game::TaskHelper::DispatchThread([json, done] {
      auto record = std::make_shared<std::optional<TempData_AllGalleryFirstList>>(
          Parser::ParseToAllGalleryFirstList_New(json.get()));
      Game::TaskHelper::DispatchMainQueue([record, done] {
        // The outer pointer is always set; the optional inside it is empty when the parser could
        // not build a record.
        if (!*record) return (*done)(NetLoadResponseType::GameDataError, nullptr);
        auto payload = std::make_shared<FinishLoadGalleryFirstListArgs>();
        payload->allClassIds = (*record)->classification;
        payload->allClassMap = (*record)->tagid;
        // The lists are moved out of the record, so the loop below has to read them from the
        // payload.
        payload->allClassPicInfo = std::move((*record)->allClassPicInfo);
        // Each list overwrites the code, so the last one decides; with no lists the earlier value
        // stays.
        for (const TempData_GalleryFirstList& list : payload->allClassPicInfo)
          GlobalData::CountryCode = list.countryCode;
        (*done)(NetLoadResponseType::Success, payload);
      });
    });
  };
  Send({.method = "galleries", .sent = Sent::FormAndQuery}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads one page of a gallery class. The class id is returned with failures too, so a caller with
// several classes loading can tell which one ended.
void NetConfigDataLoader::RequestGalleryPictureList(
    YTime::DateTime startDate, int picClassId, LoadType loadType, bool isHideFinishPic,
    NetCallback<NetLoadResponseType, int, const std::shared_ptr<FinishLoadNetPictureDataListArgs>&> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("pic_type", picClassId);
  params.Set("start_date", DayText(startDate));
  params.Set("hide_finish", isHideFinishPic ? 1 : 0);
  params.Set("resolu_width", static_cast<int>(engine::Screen::Width()));
  auto answer = [onFinish, picClassId, loadType](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, picClassId, nullptr);
    auto record = Parser::ParseToGalleryPicList_New(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, picClassId, nullptr);
    auto payload = std::make_shared<FinishLoadNetPictureDataListArgs>();
    payload->picClassId = picClassId;
    payload->picList = std::move(record->picList);
    payload->isEnd = record->isEnd;
    payload->isLatest = record->isLatest;
    // The load type is not sent to the server; it is handed back so that the receiver can tell a
    // further page from a fresh list.
    payload->loadType = loadType;
    onFinish(NetLoadResponseType::Success, picClassId, payload);
  };
  // Pulling down asks for a retry, scrolling further does not.
  Send({.method = "gallery", .sent = Sent::FormAndQuery, .retry = loadType == LoadType::RefreshAll}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the daily pictures between two days. Both bounds are sent as day texts, so any time of day
// in the arguments is lost.
void NetConfigDataLoader::RequestDailyPictureList(YTime::DateTime startDate, YTime::DateTime endDate, LoadType loadType,
                                                  PayloadCallback<FinishLoadDailyPictureListArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("start_date", DayText(startDate));
  params.Set("end_date", DayText(endDate));
  params.Set("resolu_width", static_cast<int>(engine::Screen::Width()));
  auto answer = [onFinish, loadType](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToDailyPicList_New(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    auto payload = std::make_shared<FinishLoadDailyPictureListArgs>();
    payload->picList = std::move(record->picList);
    payload->isEnd = record->isEnd;
    payload->loadType = loadType;
    onFinish(NetLoadResponseType::Success, payload);
  };
  Send({.method = "daily", .sent = Sent::FormAndQuery, .retry = loadType == LoadType::RefreshAll}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the settings for the player's group. The payload goes to the event listeners, while
// onFinish learns only the result, so the settings themselves have to be taken from the events.
void NetConfigDataLoader::RequestPlayerGroupConfig(ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("language_key", std::string(engine::Device::LanguageName(CurrentLanguage())));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToGroupConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadGroupConfigArgs>();
    payload->globalConfig = std::move(record->globalConfig);
    Announce(GameResponse::NetLoad::onFinishLoadGroupConfig, GameResponse::NetLoad::onAfterFinishLoadGroupConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getGroupConfig", .check = true}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

// Sends nothing beyond the default parameters; the banners reach their users through the events,
// not through onFinish.
void NetConfigDataLoader::RequestBannerConfig(ResultCallback onFinish) {
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToBannerConfigList(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadBannerConfigArgs>();
    payload->tempBannerList = std::move(record->list);
    Announce(GameResponse::NetLoad::onFinishLoadBannerConfig, GameResponse::NetLoad::onAfterFinishLoadBannerConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getBannerConfig", .check = true}, DefaultParams(), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the texts of the given language, which need not be the current one. The caller's version
// text goes along, and forceDo is sent as 1 or 0.
void NetConfigDataLoader::RequestLanguageConfig(engine::SystemLanguage languageKey, std::string version, bool forceDo,
                                                ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("language_key", std::string(engine::Device::LanguageName(languageKey)));
  params.Set("language_version", std::move(version));
  params.Set("force_get", forceDo ? 1 : 0);
  auto answer = [onFinish, languageKey](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToLanaugeConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadLanguageConfigArgs>();
    payload->config = std::make_shared<TempData_LanguageConfig>(std::move(*record));
    // The requested language travels with the texts, so a listener need not assume that they
    // belong to the language in use when the answer arrives.
    payload->languageKey = languageKey;
    Announce(GameResponse::NetLoad::onFinishLoadLanguageConfig, GameResponse::NetLoad::onAfterFinishLoadLanguageConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getLanguage"}, std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// The load type does not change the request, which carries only the default parameters; it is just
// passed to the listeners in the payload.
void NetConfigDataLoader::RequestEventConfig(LoadType loadType, ResultCallback onFinish) {
  auto answer = [onFinish, loadType](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToEventConfigList(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadEventConfigArgs>();
    payload->tempEventList = std::move(record->list);
    payload->loadType = loadType;
    Announce(GameResponse::NetLoad::onFinishLoadEventConfig, GameResponse::NetLoad::onAfterFinishLoadEventConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getNewsConfig", .check = true}, DefaultParams(), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the records of the named pictures. Unlike the list configurations around it, the payload
// reaches both the event listeners and onFinish.
void NetConfigDataLoader::RequestMultiPictureConfig(const std::vector<std::string>& list,
                                                    PayloadCallback<FinishLoadPictureConfigArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  // The names become one comma-separated text, "a,b,c" for three of them, so a name must not
  // contain a comma.
  params.Set("pic_list", Game::ParseHelper::ParseListToString(list, ","));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToPicList(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    auto payload = std::make_shared<FinishLoadPictureConfigArgs>();
    payload->picList = std::move(record->picList);
    Announce(GameResponse::NetLoad::onFinishLoadPictureConfig, GameResponse::NetLoad::onAfterFinishLoadPictureConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success, payload); });
  };
  // The form alone carries the parameters, so a long list of names does not lengthen the query.
  Send({.method = "getTargetPicList", .sent = Sent::FormOnly, .check = true, .retry = false}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads a page of features starting at `offset`. The server sees only the offset; loadType and the
// parsed isEnd go to the listeners, which need both to extend or replace their list.
void NetConfigDataLoader::RequestFeatureConfigList(int offset, LoadType loadType, ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("offset", offset);
  auto answer = [onFinish, loadType](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToFeatureConfigList(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadFeatureConfigArgs>();
    payload->featureList = std::move(record->featureList);
    payload->loadType = loadType;
    payload->isEnd = record->isEnd;
    Announce(GameResponse::NetLoad::onFinishLoadFeatureConfig, GameResponse::NetLoad::onAfterFinishLoadFeatureConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  // This call uses v3 of the API, so its version has to be named instead of taking the default v1.
  Send({.method = "getFeatureConfig", .version = "v3"}, std::move(params),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

void NetConfigDataLoader::RequestTargetFeatureConfig(std::string featureId, ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("feature_id", std::move(featureId));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToTargetFeatureConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadTargetFeatureConfigArgs>();
    // The feature is moved into a shared object of its own, so a listener can keep it after the
    // payload is gone.
    payload->featureConfig = std::make_shared<TempData_FeatureConfig>(std::move(record->featureConfig));
    Announce(GameResponse::NetLoad::onFinishLoadTargetFeatureConfig,
             GameResponse::NetLoad::onAfterFinishLoadTargetFeatureConfig, payload,
             [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getTargetFeatureConfig"}, std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the picture settings of one event, with a plain transport and Immediate2 priority in place
// of the defaults.
void NetConfigDataLoader::RequestFacebookPicConfig(std::string eventId, ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("event_id", std::move(eventId));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToFacebookPicConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadFacebookPicConfigArgs>();
    payload->config = std::make_shared<TempData_FacebookPicConfig>(std::move(*record));
    Announce(GameResponse::NetLoad::onFinishLoadFacebookPicConfig,
             GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig, payload,
             [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "getDeeplinkPicConfig", .transport = Transport::Plain, .priority = LoadPriority::Immediate2},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Reports a redeemed reward to the server and announces it only once the server has confirmed it.
void NetConfigDataLoader::SendRedeemingRewardConfirmMsg(std::string eventId,
                                                        std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                                        ResultCallback onFinish) {
  NetRequestParams params = DefaultParams();
  // The id is copied here, not moved, because the answer lambda captures it afterwards for the
  // payload.
  params.Set("event_id", eventId);
  auto answer = [onFinish, eventId, rewardInfoConfig](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToConfirmReward(response.jsonData.get());
    // A well-formed answer whose flag is not 1 ends like an unreadable one: GameDataError and no
    // events, so listeners hear only of confirmed rewards.
    if (!record || record->flag != 1) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishConfirmRewardArgs>();
    payload->eventId = eventId;
    // This is the caller's own object, kept alive by the lambda until the answer arrives.
    payload->rewardInfoConfig = rewardInfoConfig;
    Announce(GameResponse::NetLoad::onFinishConfirmReward, GameResponse::NetLoad::onAfterFinishConfirmReward, payload,
             [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "recordDeeplinkReward", .transport = Transport::Plain, .priority = LoadPriority::Immediate2},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the discounts for a VIP or a regular player. Listeners and onFinish receive the same
// payload, so whoever handles both must take care not to apply it twice.
void NetConfigDataLoader::RequestDiscountIapConfig(bool isVip,
                                                   PayloadCallback<FinishLoadDiscountIapConfigArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("is_vip", isVip ? 1 : 0);
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToDiscountIapConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    auto payload = std::make_shared<FinishLoadDiscountIapConfigArgs>();
    payload->discountInfoList = std::move(record->discountInfoList);
    Announce(GameResponse::NetLoad::onFinishLoadDiscountIapConfig,
             GameResponse::NetLoad::onAfterFinishLoadDiscountIapConfig, payload,
             [&] { onFinish(NetLoadResponseType::Success, payload); });
  };
  Send({.method = "getDiscount", .transport = Transport::Plain, .priority = LoadPriority::Immediate2},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

void NetConfigDataLoader::RequestCommentConfig(PayloadCallback<TempData_CommentConfig> onFinish) {
  NetRequestParams params = DefaultParams();
  auto sdk = SDK::SDKManager::Instance();
  // Without an SDK manager both numbers are sent as 0, and the request still goes out.
  params.Set("sdk_version", sdk ? sdk->GetOSIntVersion() : 0);
  params.Set("version_code", sdk ? sdk->GetAppVersionCode() : 0);
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToCommentConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    // The parsed record itself is the payload, and no event is raised, so onFinish is the only one
    // to receive it.
    onFinish(NetLoadResponseType::Success, std::make_shared<TempData_CommentConfig>(*record));
  };
  Send({.method = "guideComment", .transport = Transport::Plain, .priority = LoadPriority::Immediate2},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Asks for recommendations based on one picture and on the player's recently finished and recently
// entered ones. The answer goes to onFinish alone.
void NetConfigDataLoader::RequestRecommendPictureList(std::string picName,
                                                      PayloadCallback<FinishLoadRecommendPictureArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("group_id", GlobalData::UserGroupId.Get());
  std::string user_id;
  // The id is read back from the finished parameters, so "uid" always equals "user_id", even when
  // that is the placeholder for a missing id.
  for (const auto& [key, value] : params) {
    if (key == "user_id") user_id = value;
  }
  params.Set("uid", user_id);
  params.Set("recent", std::move(picName));
  params.Set("recent_complete", Game::ParseHelper::ParseListToString(FD::PlayerPictures::RecentlyFinished(), ","));
  params.Set("recent_click", Game::ParseHelper::ParseListToString(FD::PlayerPictures::RecentlyEntered(), ","));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToRecommendConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    auto payload = std::make_shared<FinishLoadRecommendPictureArgs>();
    payload->picList = std::move(record->picList);
    onFinish(NetLoadResponseType::Success, payload);
  };
  // Uses v2 of the API, and sends the parameters both as a form and as a query.
  Send({.method = "recommend",
        .sent = Sent::FormAndQuery,
        .transport = Transport::Plain,
        .priority = LoadPriority::Immediate2,
        .version = "v2"},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Asks the server for the player's group id and hands it to onFinish without storing it; on any
// failure the id is -1.
void NetConfigDataLoader::RequestGroupId(NetCallback<NetLoadResponseType, int> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("cKey", engine::Settings::Has(kClientKeySetting) ? engine::Settings::Text(kClientKeySetting) : "");
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, -1);
    const std::optional<std::string> text = Parser::GetKeyStrValue(response.jsonData.get(), "groupId");
    // A missing key and a text that is no integer both become -1, so one test below covers them.
    // An id of -1 sent by the server therefore counts as an error too.
    const int id = text ? Game::ParseHelper::TryParseInt(*text, -1) : -1;
    if (id == -1) return onFinish(NetLoadResponseType::GameDataError, -1);
    onFinish(NetLoadResponseType::Success, id);
  };
  // The timeout is two seconds from the start.
  Send({.method = "groupId",
        .sent = Sent::FormOnly,
        .transport = Transport::Plain,
        .priority = LoadPriority::Immediate2,
        .timeout = NetLoadTimeoutInfo::FromStartTime(kGroupIdSeconds)},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Loads the avatars and hands them to the event listeners; onFinish gets the result only. The
// default parameters travel in the form, leaving the query empty.
void NetConfigDataLoader::RequestAvatarConfig(ResultCallback onFinish) {
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType);
    auto record = Parser::ParseToAvatarConfigList(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError);
    auto payload = std::make_shared<FinishLoadAvatarConfigArgs>();
    payload->tempList = std::move(record->list);
    Announce(GameResponse::NetLoad::onFinishLoadAvatarConfig, GameResponse::NetLoad::onAfterFinishLoadAvatarConfig,
             payload, [&] { onFinish(NetLoadResponseType::Success); });
  };
  Send({.method = "avatar", .sent = Sent::FormOnly, .check = true}, DefaultParams(),
       NetDataLoader::OnFinish(this, std::move(answer)));
}

void NetConfigDataLoader::RequestFlipCardConfig(PayloadCallback<FinishLoadFlipCardConfigArgs> onFinish) {
  NetRequestParams params = DefaultParams();
  // The offset's count is divided by 60 and cut toward zero: 330 becomes 5 and -210 becomes -3, so
  // a fraction is lost.
  params.Set("time_zone", static_cast<int>(engine::DeviceClock::UtcOffset().count() / 60));
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToFlipCardConfig(response.jsonData.get());
    if (!record) return onFinish(NetLoadResponseType::GameDataError, nullptr);
    auto payload = std::make_shared<FinishLoadFlipCardConfigArgs>();
    // The list is moved from the record into the payload, which goes to onFinish alone, as no
    // event is raised here.
    payload->flipCardList = std::move(record->flips);
    onFinish(NetLoadResponseType::Success, payload);
  };
  Send({.method = "flip",
        .sent = Sent::FormAndQuery,
        .transport = Transport::Plain,
        .priority = LoadPriority::Immediate2},
       std::move(params), NetDataLoader::OnFinish(this, std::move(answer)));
}

// Posts the player's level and counts to the address given by the caller and returns the reward
// information found in the answer.
void NetConfigDataLoader::RequestHazelwickRewardCode(std::string url, int vipLevel, int hintCount, int bucketCount,
                                                     int videoTokenCount, int finishPicCount,
                                                     PayloadCallback<TempData_DivertHazelwickInfo> onFinish) {
  NetRequestParams params = DefaultParams();
  params.Set("source_from", "vy");
  params.Set("type", 1);
  params.Set("vip_level", vipLevel);
  params.Set("hint_cnt", hintCount);
  params.Set("bucket_cnt", bucketCount);
  params.Set("video_cnt", videoTokenCount);
  params.Set("finished_cnt", finishPicCount);
  auto answer = [onFinish](const NetDataLoadResponse& response) {
    if (response.resultType != NetLoadResponseType::Success) return onFinish(response.resultType, nullptr);
    auto record = Parser::ParseToDivertHazelwickInfo(response.jsonData.get());
    // Here an answer that cannot be parsed still counts as Success but brings a null payload, so
    // onFinish has to test the pointer as well as the result.
    onFinish(NetLoadResponseType::Success,
             record ? std::make_shared<TempData_DivertHazelwickInfo>(std::move(*record)) : nullptr);
  };
  // Send is bypassed because it takes an API method name and version, while this call has a
  // complete address. The loader therefore needs its own null test, and without a loader onFinish
  // is not called.
  auto loader = NetDataLoader::Instance();
  if (!loader) return;
  // The parameters go out as a form only, with a timeout of five seconds from the start.
  loader->LoadExternalNetConfigData(
      std::move(url), engine::FormFields(params.entries().begin(), params.entries().end()), LoadPriority::Immediate2,
      NetLoadTimeoutInfo::FromStartTime(kRewardCodeSeconds), false, NetDataLoader::OnFinish(this, std::move(answer)));
}

}  // namespace Tessary
