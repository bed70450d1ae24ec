#include "desktop/companion/native/android_side.h"

#include <fmt/format.h>

#include "desktop/companion/companion.h"
#include "desktop/companion/device_facts.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/flows/ads.h"
#include "desktop/companion/flows/cloud_documents.h"
#include "desktop/companion/flows/permissions.h"
#include "desktop/companion/flows/sharing.h"
#include "desktop/companion/flows/sign_in.h"
#include "desktop/companion/flows/store.h"
#include "desktop/companion/media/media_folder.h"
#include "desktop/companion/media/video_maker.h"
#include "desktop/companion/native/native_common.h"
#include "desktop/companion/stores/string_store.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/crypto/base64.h"
#include "platform/android/sdk_android.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace desktop::companion {
namespace {

using SDK::JavaValue;
using Answer = engine::Result<JavaValue>;
using Args = AndroidSide::Args;

constexpr std::string_view kString = "string";
constexpr std::string_view kBool = "boolean";
constexpr std::string_view kInt = "int";
constexpr std::string_view kLong = "long";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kDouble = "double";
constexpr std::string_view kBytes = "byte[]";
constexpr std::string_view kVoid = "void";
constexpr Side kSide = Side::Android;

const std::string& S(Args args, size_t i) { return std::get<std::string>(args[i]); }
bool B(Args args, size_t i) { return std::get<bool>(args[i]); }
int32_t I(Args args, size_t i) { return std::get<int32_t>(args[i]); }
int64_t L(Args args, size_t i) { return std::get<int64_t>(args[i]); }
double D(Args args, size_t i) { return std::get<double>(args[i]); }

Answer Nothing() { return JavaValue{}; }
Answer Text(std::string text) { return JavaValue(std::move(text)); }
Answer Flag(bool value) { return JavaValue(value); }
Answer Whole(int32_t value) { return JavaValue(value); }
Answer Long(int64_t value) { return JavaValue(value); }

/// The splits of a comma list, without empty entries.
std::vector<std::string> Ids(const std::string& list) {
  std::vector<std::string> ids;
  for (std::string& id : SDK::Answers::Split(list, ",")) {
    if (!id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

}  // namespace

AndroidSide::AndroidSide(Companion& companion) : companion_(companion) {
  AddDeviceMethods();
  AddLinkMethods();
  AddMediaMethods();
  AddAdMethods();
  AddStoreMethods();
  AddAccountMethods();
}

bool AndroidSide::HasClass(std::string_view class_name) const { return class_name == SDK::SDK_Android::kJavaClassName; }

void AndroidSide::Add(std::string name, std::vector<std::string_view> kinds, std::string_view answer, Method method) {
  methods_.emplace(std::move(name), Entry{std::move(kinds), answer, std::move(method)});
}

Answer AndroidSide::Invoke(std::string_view class_name, bool is_static, std::string_view method,
                           std::span<const JavaValue> args, std::string_view answer_kind) {
  if (!HasClass(class_name)) return engine::Error{fmt::format("no class named '{}'", class_name)};
  if (is_static) {
    if (method == "getInstance" && args.empty()) return JavaValue(SDK::JavaObject{std::string(class_name), 1});
    return engine::Error{fmt::format("no static method {}.{}", class_name, method)};
  }
  const auto [first, last] = methods_.equal_range(method);
  for (auto entry = first; entry != last; ++entry) {
    const Entry& candidate = entry->second;
    if (candidate.kinds.size() != args.size()) continue;
    bool matches = true;
    for (size_t i = 0; i < args.size(); ++i) matches = matches && SDK::JavaKindName(args[i]) == candidate.kinds[i];
    if (!matches) continue;
    if (answer_kind != kVoid && candidate.answer != answer_kind) {
      return engine::Error{fmt::format("{} answers {}, not {}", method, candidate.answer, answer_kind)};
    }
    return candidate.method(args);
  }
  std::string kinds;
  for (const JavaValue& arg : args) kinds += (kinds.empty() ? "" : ", ") + std::string(SDK::JavaKindName(arg));
  return engine::Error{fmt::format("no method {}({})", method, kinds)};
}

void AndroidSide::AddDeviceMethods() {
  Companion& c = companion_;
  Add("InitGameSDK", {}, kString, [&c](Args) {
    c.InitSDK(kSide);
    return Text("ok");
  });
  Add("IsNativeLoadSuccess", {}, kBool, [](Args) { return Flag(false); });  // No native image decoder here.
  Add("GetOSIntVersion", {}, kInt, [](Args) { return Whole(facts::OsApiLevel()); });
  Add("GetAppVersionCode", {}, kInt, [](Args) { return Whole(facts::AppVersionCode()); });
  Add("GetOSVersion", {}, kString, [](Args) { return Text(facts::OsVersion()); });
  Add("GetAppVersion", {}, kString, [](Args) { return Text(facts::AppVersion()); });
  Add("GetSDKVersion", {}, kString, [](Args) { return Text(std::string(kCompanionVersion)); });
  Add("GetUserId", {}, kString, [&c](Args) { return Text(c.Started() ? c.DeviceUserId() : std::string()); });
  Add("GetEnterType", {}, kInt, [](Args) { return Whole(facts::EnterType()); });
  Add("GetEnterArgs", {}, kString, [](Args) { return Text(facts::LaunchExtra("enter_args")); });
  Add("Log", {kString}, kVoid, [](Args a) {
    engine::LogInfo("{}", S(a, 0));
    return Nothing();
  });
  Add("GetGAID", {}, kString, [](Args) { return Text(""); });
  Add("IsTablet", {}, kBool, [](Args) { return Flag(facts::Tablet()); });
  Add("isLowDevice", {}, kBool, [](Args) { return Flag(facts::LowDevice()); });
  Add("GetPXByDP", {kInt}, kInt, [](Args a) { return Whole(facts::PixelsForDp(I(a, 0))); });
  Add("GetFreeStorageSpace", {}, kLong, [&c](Args) { return Long(facts::FreeStorage(c.Options().data_dir)); });
  Add("GetDeviceTotalBytes", {}, kLong, [&c](Args) { return Long(facts::TotalStorage(c.Options().data_dir)); });
  Add("GetFreeMemorySpace", {}, kLong, [](Args) { return Long(facts::FreeMemory()); });
  Add("GetAvailablePath", {}, kString, [&c](Args) { return Text(c.Options().data_dir.string()); });
  Add("CheckStoragePermission", {}, kBool, [&c](Args) { return Flag(c.GetPermissions().Storage()); });
  Add("IsGoToSetting", {}, kBool, [&c](Args) { return Flag(c.GetPermissions().TakeWentToSettings()); });
  Add("GoToSetting", {kInt}, kVoid, [&c](Args a) {
    c.GetPermissions().GoToSettings(kSide, I(a, 0));
    return Nothing();
  });
  Add("SetScreenAutoLock", {kBool}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("screen_auto_lock").Flag("on", B(a, 0)));
    return Nothing();
  });
  Add("vibrator", {kInt}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("vibrate").Number("level", I(a, 0)));
    return Nothing();
  });
  Add("ForceExit", {}, kVoid, [&c](Args) -> Answer { facts::EndProcess(c); });
  Add("MarkIsDoFocusSave", {kBool}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("focus_save").Flag("on", B(a, 0)));
    return Nothing();
  });
  Add("SetInstallTime", {kLong}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("install_time").Number("timestamp", L(a, 0)));
    return Nothing();
  });
  Add("GameInitFinish", {kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("game_init_finish").Json("info", S(a, 0)));
    return Nothing();
  });
  Add("ShowSystemMsgWindow", {kString, kString}, kVoid, [&c](Args a) {
    ShowMessageBox(c, S(a, 0), S(a, 1));
    return Nothing();
  });
  Add("TriggerDebug", {kString}, kVoid, [&c](Args a) {
    c.Record("debug_tool", {{"name", S(a, 0)}});
    return Nothing();
  });
  Add("SendEngineException", {kString, kString, kString, kString}, kVoid, [&c](Args a) {
    c.Record("engine_exception", {{"condition", S(a, 0)}, {"file", S(a, 1)}, {"trace", S(a, 2)}, {"info", S(a, 3)}});
    return Nothing();
  });
  Add("SendEngineExceptionBatch", {kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("engine_exceptions").Json("batch", S(a, 0)));
    return Nothing();
  });
  Add("SetString", {kString, kString}, kVoid, [&c](Args a) {
    c.Strings().Set(S(a, 0), S(a, 1));
    return Nothing();
  });
  Add("GetString", {kString, kString}, kString, [&c](Args a) { return Text(c.Strings().Get(S(a, 0), S(a, 1))); });
  Add("WriteFile", {kString, kString}, kBool, [](Args a) {
    // The content comes first, as Base64, then the path.
    auto bytes = Game::Base64Decode(S(a, 0));
    if (!bytes) {
      engine::LogError("companion WriteFile '{}': {}", S(a, 1), bytes.message());
      return Flag(false);
    }
    const engine::Status written = MediaFolder::WriteWhole(S(a, 1), *bytes);
    if (!written) engine::LogError("companion WriteFile: {}", written.message());
    return Flag(written.ok());
  });
  Add("uploadFile", {kString, kString}, kVoid, [&c](Args a) {
    UploadFile(c, S(a, 0), S(a, 1));
    return Nothing();
  });
}

void AndroidSide::AddLinkMethods() {
  Companion& c = companion_;
  Add("OpenWebView", {kString, kString}, kVoid, [&c](Args a) {
    c.Record("web_view", {{"url", S(a, 0)}, {"title", S(a, 1)}});
    engine::Device::OpenUrl(S(a, 0));
    return Nothing();
  });
  Add("OpenPlayStoreSubscriptions", {}, kVoid, [&c](Args) {
    c.Record("store_subscriptions", {});
    engine::Device::OpenUrl(engine::Settings::Text("sdk.subscriptions_link"));
    return Nothing();
  });
  Add("TurnToRate", {}, kVoid, [&c](Args) {
    c.Record("rate", {});
    engine::Device::OpenUrl(SDK::SDKDefine::AppStoreLink());
    return Nothing();
  });
  Add("SendAndroidEMail", {kString, kString, kString}, kVoid, [&c](Args a) {
    c.Record("email", {{"to", S(a, 0)}, {"subject", S(a, 1)}, {"body", S(a, 2)}});
    engine::Device::OpenUrl(SDK::Answers::MailtoLink(S(a, 0), S(a, 1), S(a, 2)));
    return Nothing();
  });
  Add("IsInstallApp", {kString}, kBool, [](Args a) { return Flag(facts::Installed(S(a, 0))); });
  Add("GetFbBuffer", {}, kString, [](Args) { return Text(engine::Settings::Text("sdk.launch_link")); });
  Add("GetStringDataFromLaunchBundle", {kString}, kString, [](Args a) { return Text(facts::LaunchExtra(S(a, 0))); });
  Add("GetDetailInfoFromFacebook", {}, kString, [](Args) { return Text("no social app on this desktop"); });
  Add("getDeepLinkInfo", {}, kString, [](Args) { return Text(engine::Settings::Text("sdk.deep_link")); });
  Add("CheckIsAllowNotification", {}, kBool,
      [&c](Args) { return Flag(c.GetPermissions().Notifications() == Permissions::State::Allowed); });
  Add("GetPushState", {}, kBool,
      [&c](Args) { return Flag(c.GetPermissions().Notifications() == Permissions::State::Allowed); });
  Add("CanApplyNotificationPermission", {}, kBool,
      [&c](Args) { return Flag(c.GetPermissions().Notifications() == Permissions::State::Unasked); });
  Add("RequestNotificationPermission", {}, kVoid, [&c](Args) {
    c.GetPermissions().RequestNotifications(kSide);
    return Nothing();
  });
  Add("OpenPush", {kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("notifications").Json("schedule", S(a, 0)));
    return Nothing();
  });
  Add("OpenPush", {kString, kString, kInt}, kVoid, [&c](Args a) {
    c.Events().Write(
        EventLog::Line("notification").Text("title", S(a, 0)).Text("content", S(a, 1)).Number("hours", I(a, 2)));
    return Nothing();
  });
  Add("OpenPush", {kString, kString, kInt, kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("notification")
                         .Text("title", S(a, 0))
                         .Text("content", S(a, 1))
                         .Number("hours", I(a, 2))
                         .Text("type", S(a, 3)));
    return Nothing();
  });
  Add("ClosePush", {}, kVoid, [&c](Args) {
    c.Record("notifications_cleared", {});
    return Nothing();
  });
}

void AndroidSide::AddMediaMethods() {
  Companion& c = companion_;
  Add("shareImage", {kString}, kVoid, [&c](Args a) {
    c.GetSharing().SharePicture(kSide, S(a, 0));
    return Nothing();
  });
  Add("shareVideo", {kString}, kVoid, [&c](Args a) {
    c.GetSharing().ShareVideo(kSide, S(a, 0));
    return Nothing();
  });
  Add("SavePicture", {kBytes}, kVoid, [&c](Args a) {
    c.GetSharing().SavePicture(kSide, std::get<std::vector<uint8_t>>(a[0]));
    return Nothing();
  });
  Add("SaveVideo", {kString}, kVoid, [&c](Args a) {
    c.GetSharing().SaveVideo(kSide, S(a, 0));
    return Nothing();
  });
  Add("SetWallPaper", {kString}, kBool, [&c](Args a) {
    auto bytes = Game::Base64Decode(S(a, 0));
    return Flag(bytes && c.GetSharing().SetWallpaper(*bytes));
  });
  Add("CanCreateVideo", {}, kBool, [](Args) { return Flag(true); });
  Add("GenerateVideoEngine", {kString, kString, kInt, kString}, kVoid, [&c](Args a) {
    c.Video().CreateVideo(S(a, 0), S(a, 1), I(a, 2), S(a, 3), VideoOutcome());
    return Nothing();
  });
  Add("startRecordFrame", {kString, kInt}, kVoid, [&c](Args a) {
    c.Video().StartRecording(S(a, 0), I(a, 1), VideoOutcome());
    return Nothing();
  });
  Add("updateFrame", {kString}, kVoid, [&c](Args a) {
    c.Video().AddRecordedFrame(S(a, 0));
    return Nothing();
  });
  Add("stopRecord", {}, kVoid, [&c](Args) {
    c.Video().StopRecording();
    return Nothing();
  });
}

void AndroidSide::AddAdMethods() {
  Companion& c = companion_;
  Add("StartAdLogic", {}, kVoid, [&c](Args) {
    c.GetAds().Start(kSide);
    return Nothing();
  });
  Add("IsBannerSuc", {}, kBool, [&c](Args) { return Flag(c.GetAds().BannerReady()); });
  Add("ShowBottomADBannar", {kString}, kVoid, [&c](Args a) {
    c.GetAds().ShowBanner(kSide, S(a, 0));
    return Nothing();
  });
  Add("HiddenBottomADBannar", {}, kVoid, [&c](Args) {
    c.GetAds().HideBanner();
    return Nothing();
  });
  Add("ShowNativeADBannar", {kString}, kVoid, [&c](Args a) {
    c.Record("native_banner", {{"position", S(a, 0)}, {"what", "shown"}});
    return Nothing();
  });
  Add("HiddenNativeADBannar", {}, kVoid, [&c](Args) {
    c.Record("native_banner", {{"what", "hidden"}});
    return Nothing();
  });
  Add("GetAdaptiveBannerHeight", {}, kInt, [&c](Args) { return Whole(c.GetAds().BannerHeight()); });
  Add("IsInterstitialADSuc", {kString}, kBool, [&c](Args) { return Flag(c.GetAds().InterstitialReady()); });
  Add("ShowInterstitialAD", {kString, kInt, kInt}, kVoid, [&c](Args a) {
    c.GetAds().ShowInterstitial(kSide, S(a, 0));
    return Nothing();
  });
  Add("IsRewardVideoSuc", {kString}, kBool, [&c](Args) { return Flag(c.GetAds().VideoReady()); });
  Add("ShowRewardVideo", {kString}, kVoid, [&c](Args a) {
    c.GetAds().ShowVideo(kSide, S(a, 0));
    return Nothing();
  });
  Add("HiddenAllAds", {}, kVoid, [&c](Args) {
    c.GetAds().HideAll();
    return Nothing();
  });
  Add("IsOpenAdSuc", {}, kBool, [&c](Args) { return Flag(c.GetAds().OpenAdReady()); });
  Add("ShowOpenAd", {}, kBool, [&c](Args) { return Flag(c.GetAds().ShowOpenAd(kSide)); });
  Add("GetRewardVideoReadyInfo", {}, kString, [&c](Args) {
    std::vector<std::string> ids;
    for (int id : c.GetAds().ReadySources(Ads::Kind::Video)) ids.push_back(std::to_string(id));
    return Text(SDK::Answers::Join(ids, ","));
  });
  Add("SetPersonalizedAds", {kBool}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("personalized_ads").Flag("on", B(a, 0)));
    return Nothing();
  });
  Add("IsGDPRUser", {}, kBool, [](Args) { return Flag(engine::Settings::Bool("consent.gdpr_user")); });
  Add("ShowUMPConsentView", {}, kVoid, [&c](Args) {
    c.GetPermissions().ShowConsent(kSide);
    return Nothing();
  });
  Add("SetB2BFlag", {kBool}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("b2b_flag").Flag("on", B(a, 0)));
    return Nothing();
  });
}

void AndroidSide::AddStoreMethods() {
  Companion& c = companion_;
  Add("GetIapPrice", {kString, kString}, kVoid, [&c](Args a) {
    // Either the product records as a JSON array, or the one-time and subscription ids as comma lists.
    if (S(a, 0).starts_with("[")) {
      c.GetStore().RequestPricesForRecords(kSide, S(a, 0));
    } else {
      c.GetStore().RequestPrices(kSide, Ids(S(a, 0)), Ids(S(a, 1)));
    }
    return Nothing();
  });
  Add("GetProductsInfo", {}, kString, [&c](Args) { return Text(c.GetStore().CachedPrices()); });
  Add("GetPayConfig", {}, kString, [&c](Args) { return Text(c.GetStore().PayConfig()); });
  for (const char* purchase : {"PurchaseProductWithIndentifier", "PurchaseProductWithIndentifierSub"}) {
    Add(purchase, {kString, kString, kString, kFloat, kFloat}, kVoid, [&c](Args a) {
      auto order = Game::JsonValue::Parse(S(a, 0));
      const Game::JsonValue* id = order ? order->Find("productId") : nullptr;
      const Game::JsonValue* custom = order ? order->Find("customUserData") : nullptr;
      c.GetStore().Pay(kSide, id ? id->ToText() : std::string(), custom ? custom->ToText() : std::string(), false);
      return Nothing();
    });
  }
  Add("BuySomething", {kString}, kVoid, [&c](Args a) {
    c.GetStore().Pay(kSide, S(a, 0), "", true);
    return Nothing();
  });
  Add("DoOrder", {kString}, kVoid, [&c](Args a) {
    c.GetStore().Consume(S(a, 0));
    return Nothing();
  });
  Add("SendAnalyticsEvent", {kString, kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("event").Text("name", S(a, 0)).Json("params", S(a, 1)));
    return Nothing();
  });
  Add("SendProperty", {kString, kString, kInt}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("property").Text("key", S(a, 0)).Text("value", S(a, 1)).Number("type", I(a, 2)));
    return Nothing();
  });
  Add("SendLaunchEvent", {kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("launch_event").Text("name", S(a, 0)));
    return Nothing();
  });
  Add("SendPurchaseEvent", {kDouble, kString, kString}, kVoid, [&c](Args a) {
    c.Events().Write(
        EventLog::Line("purchase_event").Real("price", D(a, 0)).Text("currency", S(a, 1)).Json("params", S(a, 2)));
    return Nothing();
  });
  Add("SendRecommentEvent", {kString, kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("recommended_event").Text("name", S(a, 0)).Json("params", S(a, 1)));
    return Nothing();
  });
  Add("SendException", {kString, kString}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("exception").Text("name", S(a, 0)).Json("params", S(a, 1)));
    return Nothing();
  });
  Add("SetTGATimestamp", {kLong}, kVoid, [&c](Args a) {
    c.Events().Write(EventLog::Line("server_time").Number("timestamp", L(a, 0)));
    return Nothing();
  });
}

void AndroidSide::AddAccountMethods() {
  Companion& c = companion_;
  Add("loginGoogle", {kString}, kVoid, [&c](Args) {
    c.GetSignIn().Login(kSide, static_cast<int>(SDK::LoginPlatformType::Google));
    return Nothing();
  });
  Add("loginFacebook", {kString}, kVoid, [&c](Args) {
    c.GetSignIn().Login(kSide, static_cast<int>(SDK::LoginPlatformType::Facebook));
    return Nothing();
  });
  Add("logoutClient", {kInt}, kBool, [&c](Args a) { return Flag(c.GetSignIn().Logout(I(a, 0))); });
  Add("getLoginUserInfo", {}, kVoid, [&c](Args) {
    c.GetSignIn().ReplyUserInfo(kSide);
    return Nothing();
  });
  Add("getFirebaseDocData", {kString, kString}, kVoid, [&c](Args a) {
    c.Documents().Read(kSide, S(a, 0), S(a, 1));
    return Nothing();
  });
  Add("updateOrAddDocData", {kString, kString, kString}, kVoid, [&c](Args a) {
    c.Documents().WriteOne(kSide, S(a, 0), S(a, 1), S(a, 2), false, "");
    return Nothing();
  });
  Add("batchUpdateOrAddDocData", {kString, kString, kString}, kVoid, [&c](Args a) {
    c.Documents().WriteBatch(kSide, S(a, 0), S(a, 1), S(a, 2));
    return Nothing();
  });
  Add("addFireDataListener", {kString}, kVoid, [&c](Args a) {
    c.Documents().Watch(S(a, 0), true);
    return Nothing();
  });
  Add("removeFireDataListener", {kString}, kVoid, [&c](Args a) {
    c.Documents().Watch(S(a, 0), false);
    return Nothing();
  });
  Add("addTargetKeyListener", {kString, kString}, kVoid, [&c](Args a) {
    c.Documents().WatchKey(S(a, 0), S(a, 1), true);
    return Nothing();
  });
  Add("removeTargetKeyListener", {kString, kString}, kVoid, [&c](Args a) {
    c.Documents().WatchKey(S(a, 0), S(a, 1), false);
    return Nothing();
  });
}

}  // namespace desktop::companion
