/*
 * Answers the calls that the game makes on its Java singleton, so that the Android code path runs
 * on the desktop. `RegisterAndroidSide` registers the static `getInstance` and then each group of
 * instance methods with the call bridge. `Java` wraps every method through `OnCompanion`, which
 * looks up the running companion at the call and hands it to the lambda. The lambdas hold no
 * state: they pass the work to the companion's flows, read device facts and settings, or write a
 * line to the event log.
 */
#include "desktop/companion/native/android_side.h"

#include <type_traits>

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
#include "engine/core/call_bridge.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/crypto/base64.h"
#include "platform/android/sdk_android.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace desktop::companion {
namespace {

using engine::BridgeObject;

// Taken from the game's own wrapper, so the name registered here and the name called there are one
// constant. `getInstance` and the instance methods must share it.
constexpr std::string_view kClass = SDK::SDK_Android::kJavaClassName;
// Passed to each flow that needs to know which platform is asking.
constexpr Side kSide = Side::Android;

/// Turns a method written against the companion into the handler that the bridge calls: it reaches the running
/// companion at each call, and fails while none runs, as a phone whose SDK did not load.
template <typename F>
struct OnCompanion : OnCompanion<decltype(&F::operator())> {};
// Reads the result and argument types off the lambda's call operator. `[](Companion& c, const
// std::string& a0) -> bool` becomes a handler that takes one string and gives `Result<bool>`. The
// pattern matches only a const, non-generic operator whose first parameter is `Companion&`, so a
// `mutable` lambda or one with `auto` parameters does not compile.
template <typename L, typename R, typename... A>
struct OnCompanion<R (L::*)(Companion&, A...) const> {
  template <typename F>
  static auto Handler(F method) {
    return [method](A... args) -> engine::Result<R> {
      Companion* companion = Companion::Current();
      if (!companion) return engine::Error{"the companion is not running"};
      // A void method has no value to wrap, so it is run first and an empty result then stands for
      // success.
      if constexpr (std::is_void_v<R>) {
        method(*companion, args...);
        return {};
      } else {
        return method(*companion, args...);
      }
    };
  }
};

/// Registers one instance method of the Java singleton; its parameters after the companion are its argument kinds.
template <typename F>
void Java(std::string name, F method) {
  // The lambda's signature is the registered signature. Changing a parameter type or the written
  // return type changes what the game has to call, even where the body would still compile;
  // without `-> std::string`, for instance, a returned literal would be a `const char*`.
  engine::CallBridge::Register(std::string(kClass), std::move(name), OnCompanion<F>::Handler(std::move(method)));
}

/// The splits of a comma list, without empty entries.
std::vector<std::string> Ids(const std::string& list) {
  // "a,,b," gives "a" and "b", so a trailing comma does not ask the store for a product without a
  // name.
  std::vector<std::string> ids;
  for (std::string& id : SDK::Answers::Split(list, ",")) {
    if (!id.empty()) ids.push_back(std::move(id));
  }
  return ids;
}

// Facts about the device and the app, settings, files and log calls. Even the answers that ignore
// the companion fail while none is running, because the wrapper checks before the lambda starts.
void AddDeviceMethods() {
  // The reply is the fixed text "ok"; it says nothing about how `InitSDK` went.
  Java("InitGameSDK", [](Companion& c) -> std::string {
    c.InitSDK(kSide);
    return "ok";
  });
  Java("IsNativeLoadSuccess", [](Companion&) -> bool { return false; });  // No native image decoder here.
  Java("GetOSIntVersion", [](Companion&) -> int32_t { return facts::OsApiLevel(); });
  Java("GetAppVersionCode", [](Companion&) -> int32_t { return facts::AppVersionCode(); });
  Java("GetOSVersion", [](Companion&) -> std::string { return facts::OsVersion(); });
  Java("GetAppVersion", [](Companion&) -> std::string { return facts::AppVersion(); });
  Java("GetSDKVersion", [](Companion&) -> std::string { return std::string(kCompanionVersion); });
  // Empty until the companion has started, so a caller must not keep an answer that it got
  // earlier.
  Java("GetUserId", [](Companion& c) -> std::string { return c.Started() ? c.DeviceUserId() : std::string(); });
  Java("GetEnterType", [](Companion&) -> int32_t { return facts::EnterType(); });
  Java("GetEnterArgs", [](Companion&) -> std::string { return facts::LaunchExtra("enter_args"); });
  Java("Log", [](Companion&, const std::string& a0) { engine::LogInfo("{}", a0); });
  Java("GetGAID", [](Companion&) -> std::string { return ""; });
  Java("IsTablet", [](Companion&) -> bool { return facts::Tablet(); });
  Java("isLowDevice", [](Companion&) -> bool { return facts::LowDevice(); });
  Java("GetPXByDP", [](Companion&, int32_t a0) -> int32_t { return facts::PixelsForDp(a0); });
  // Asked about the data folder, the same one that `GetAvailablePath` hands out, so the number
  // fits the place where the game writes.
  Java("GetFreeStorageSpace", [](Companion& c) -> int64_t { return facts::FreeStorage(c.Options().data_dir); });
  Java("GetDeviceTotalBytes", [](Companion& c) -> int64_t { return facts::TotalStorage(c.Options().data_dir); });
  Java("GetFreeMemorySpace", [](Companion&) -> int64_t { return facts::FreeMemory(); });
  Java("GetAvailablePath", [](Companion& c) -> std::string { return c.Options().data_dir.string(); });
  Java("CheckStoragePermission", [](Companion& c) -> bool { return c.GetPermissions().Storage(); });
  Java("IsGoToSetting", [](Companion& c) -> bool { return c.GetPermissions().TakeWentToSettings(); });
  Java("GoToSetting", [](Companion& c, int32_t a0) { c.GetPermissions().GoToSettings(kSide, a0); });
  // Only noted in the event log, like the vibration, focus and install time calls below; nothing
  // changes on the desktop.
  Java("SetScreenAutoLock",
       [](Companion& c, bool a0) { c.Events().Write(EventLog::Line("screen_auto_lock").Flag("on", a0)); });
  Java("vibrator", [](Companion& c, int32_t a0) { c.Events().Write(EventLog::Line("vibrate").Number("level", a0)); });
  Java("ForceExit", [](Companion& c) { facts::EndProcess(c); });
  Java("MarkIsDoFocusSave",
       [](Companion& c, bool a0) { c.Events().Write(EventLog::Line("focus_save").Flag("on", a0)); });
  Java("SetInstallTime",
       [](Companion& c, int64_t a0) { c.Events().Write(EventLog::Line("install_time").Number("timestamp", a0)); });
  // Arguments that hold JSON text go in through `Json`, plain strings through `Text`. The choice
  // has to follow what the game sends.
  Java("GameInitFinish", [](Companion& c, const std::string& a0) {
    c.Events().Write(EventLog::Line("game_init_finish").Json("info", a0));
  });
  Java("ShowSystemMsgWindow",
       [](Companion& c, const std::string& a0, const std::string& a1) { ShowMessageBox(c, a0, a1); });
  Java("TriggerDebug", [](Companion& c, const std::string& a0) { c.Record("debug_tool", {{"name", a0}}); });
  Java("SendEngineException",
       [](Companion& c, const std::string& a0, const std::string& a1, const std::string& a2, const std::string& a3) {
         c.Record("engine_exception", {{"condition", a0}, {"file", a1}, {"trace", a2}, {"info", a3}});
       });
  Java("SendEngineExceptionBatch", [](Companion& c, const std::string& a0) {
    c.Events().Write(EventLog::Line("engine_exceptions").Json("batch", a0));
  });
  Java("SetString", [](Companion& c, const std::string& a0, const std::string& a1) { c.Strings().Set(a0, a1); });
  Java("GetString", [](Companion& c, const std::string& a0, const std::string& a1) -> std::string {
    return c.Strings().Get(a0, a1);
  });
  Java("WriteFile", [](Companion&, const std::string& a0, const std::string& a1) -> bool {
    // The content comes first, as Base64, then the path.
    auto bytes = Game::Base64Decode(a0);
    // Bad Base64 is logged and answered with false, and the target file is left untouched.
    if (!bytes) {
      engine::LogError("companion WriteFile '{}': {}", a1, bytes.message());
      return false;
    }
    // Writes aside and renames, so a reader of the path never meets a half-written file. A failure
    // here also comes back as false and not as a bridge error, which leaves the decision to the
    // game.
    const engine::Status written = MediaFolder::WriteWhole(a1, *bytes);
    if (!written) engine::LogError("companion WriteFile: {}", written.message());
    return written.ok();
  });
  Java("uploadFile", [](Companion& c, const std::string& a0, const std::string& a1) { UploadFile(c, a0, a1); });
}

// Links, launch data and notifications. The methods that open something record the request first
// and open it afterwards, so the record is there whatever becomes of the link.
void AddLinkMethods() {
  // The title goes into the record only; the page opens by its address alone.
  Java("OpenWebView", [](Companion& c, const std::string& a0, const std::string& a1) {
    c.Record("web_view", {{"url", a0}, {"title", a1}});
    engine::Device::OpenUrl(a0);
  });
  Java("OpenPlayStoreSubscriptions", [](Companion& c) {
    c.Record("store_subscriptions", {});
    engine::Device::OpenUrl(engine::Settings::Text("sdk.subscriptions_link"));
  });
  // Opens the store page's link; no rating dialog is shown and no answer is sent from here.
  Java("TurnToRate", [](Companion& c) {
    c.Record("rate", {});
    engine::Device::OpenUrl(SDK::SDKDefine::AppStoreLink());
  });
  // The three parts become one mailto link, which the desktop passes to its mail program.
  Java("SendAndroidEMail", [](Companion& c, const std::string& a0, const std::string& a1, const std::string& a2) {
    c.Record("email", {{"to", a0}, {"subject", a1}, {"body", a2}});
    engine::Device::OpenUrl(SDK::Answers::MailtoLink(a0, a1, a2));
  });
  Java("IsInstallApp", [](Companion&, const std::string& a0) -> bool { return facts::Installed(a0); });
  // Read from the settings at each call, like the deep link below, so a changed setting shows at
  // the next call without registering again.
  Java("GetFbBuffer", [](Companion&) -> std::string { return engine::Settings::Text("sdk.launch_link"); });
  Java("GetStringDataFromLaunchBundle",
       [](Companion&, const std::string& a0) -> std::string { return facts::LaunchExtra(a0); });
  Java("GetDetailInfoFromFacebook", [](Companion&) -> std::string { return "no social app on this desktop"; });
  Java("getDeepLinkInfo", [](Companion&) -> std::string { return engine::Settings::Text("sdk.deep_link"); });
  // Gives the same answer as `GetPushState`; both have to change together.
  Java("CheckIsAllowNotification",
       [](Companion& c) -> bool { return c.GetPermissions().Notifications() == Permissions::State::Allowed; });
  Java("GetPushState",
       [](Companion& c) -> bool { return c.GetPermissions().Notifications() == Permissions::State::Allowed; });
  // True only while the user has not been asked. Once the state is `Allowed`, this turns false and
  // the two checks above turn true; in a state that is neither, all three are false.
  Java("CanApplyNotificationPermission",
       [](Companion& c) -> bool { return c.GetPermissions().Notifications() == Permissions::State::Unasked; });
  Java("RequestNotificationPermission", [](Companion& c) { c.GetPermissions().RequestNotifications(kSide); });
  // Three registrations share this name and differ only in their arguments: a JSON schedule, then
  // title, content and hours, then the same with a type. A change to one must not give it the
  // parameters of another. None of them schedules anything; each writes one line to the event log.
  Java("OpenPush", [](Companion& c, const std::string& a0) {
    c.Events().Write(EventLog::Line("notifications").Json("schedule", a0));
  });
  Java("OpenPush", [](Companion& c, const std::string& a0, const std::string& a1, int32_t a2) {
    c.Events().Write(EventLog::Line("notification").Text("title", a0).Text("content", a1).Number("hours", a2));
  });
  Java("OpenPush", [](Companion& c, const std::string& a0, const std::string& a1, int32_t a2, const std::string& a3) {
    c.Events().Write(
        EventLog::Line("notification").Text("title", a0).Text("content", a1).Number("hours", a2).Text("type", a3));
  });
  Java("ClosePush", [](Companion& c) { c.Record("notifications_cleared", {}); });
}

// Pictures, videos, the wallpaper and the video encoder. The sharing flow does the saving, and the
// companion's `VideoMaker` does the encoding on its own thread.
void AddMediaMethods() {
  Java("shareImage", [](Companion& c, const std::string& a0) { c.GetSharing().SharePicture(kSide, a0); });
  Java("shareVideo", [](Companion& c, const std::string& a0) { c.GetSharing().ShareVideo(kSide, a0); });
  // Takes the raw image bytes, unlike `SetWallPaper` below, which gets them as Base64 text.
  Java("SavePicture", [](Companion& c, const std::vector<uint8_t>& a0) { c.GetSharing().SavePicture(kSide, a0); });
  Java("SaveVideo", [](Companion& c, const std::string& a0) { c.GetSharing().SaveVideo(kSide, a0); });
  Java("SetWallPaper", [](Companion& c, const std::string& a0) -> bool {
    auto bytes = Game::Base64Decode(a0);
    // Text that does not decode gives false without reaching the sharing flow.
    return bytes && c.GetSharing().SetWallpaper(*bytes);
  });
  Java("CanCreateVideo", [](Companion&) -> bool { return true; });
  // Takes the frame folder, the output path, the frame rate and the JSON with the hold time. The
  // call returns once the job is queued; progress and result follow as messages. `VideoOutcome()`
  // is read here, so a later change of the outcome does not affect a run that is already queued.
  Java("GenerateVideoEngine", [](Companion& c, const std::string& a0, const std::string& a1, int32_t a2,
                                 const std::string& a3) { c.Video().CreateVideo(a0, a1, a2, a3, VideoOutcome()); });
  // Starts a recording that `updateFrame` feeds and `stopRecord` closes. Frames sent before a
  // start are ignored, and a stop without a start reports nothing.
  Java("startRecordFrame",
       [](Companion& c, const std::string& a0, int32_t a1) { c.Video().StartRecording(a0, a1, VideoOutcome()); });
  // The file is read before this returns, so the game may reuse the same path for its next frame.
  Java("updateFrame", [](Companion& c, const std::string& a0) { c.Video().AddRecordedFrame(a0); });
  Java("stopRecord", [](Companion& c) { c.Video().StopRecording(); });
}

// Each kind of ad has a question whether it is ready and a call that shows it, both answered by
// the ads flow. The native banner is the exception: it is only recorded.
void AddAdMethods() {
  Java("StartAdLogic", [](Companion& c) { c.GetAds().Start(kSide); });
  Java("IsBannerSuc", [](Companion& c) -> bool { return c.GetAds().BannerReady(); });
  Java("ShowBottomADBannar", [](Companion& c, const std::string& a0) { c.GetAds().ShowBanner(kSide, a0); });
  Java("HiddenBottomADBannar", [](Companion& c) { c.GetAds().HideBanner(); });
  // Does not touch the ads flow, so `IsBannerSuc` and the banner height concern the bottom banner
  // alone.
  Java("ShowNativeADBannar", [](Companion& c, const std::string& a0) {
    c.Record("native_banner", {{"position", a0}, {"what", "shown"}});
  });
  Java("HiddenNativeADBannar", [](Companion& c) { c.Record("native_banner", {{"what", "hidden"}}); });
  Java("GetAdaptiveBannerHeight", [](Companion& c) -> int32_t { return c.GetAds().BannerHeight(); });
  // The string is ignored: readiness belongs to the kind of ad, not to the place that asks. The
  // same holds for `IsRewardVideoSuc`.
  Java("IsInterstitialADSuc", [](Companion& c, const std::string&) -> bool { return c.GetAds().InterstitialReady(); });
  // The two numbers are needed for the signature but are dropped; only the string reaches the
  // flow.
  Java("ShowInterstitialAD",
       [](Companion& c, const std::string& a0, int32_t, int32_t) { c.GetAds().ShowInterstitial(kSide, a0); });
  Java("IsRewardVideoSuc", [](Companion& c, const std::string&) -> bool { return c.GetAds().VideoReady(); });
  Java("ShowRewardVideo", [](Companion& c, const std::string& a0) { c.GetAds().ShowVideo(kSide, a0); });
  Java("HiddenAllAds", [](Companion& c) { c.GetAds().HideAll(); });
  Java("IsOpenAdSuc", [](Companion& c) -> bool { return c.GetAds().OpenAdReady(); });
  // Unlike the other show calls, this one returns whether the flow accepted it.
  Java("ShowOpenAd", [](Companion& c) -> bool { return c.GetAds().ShowOpenAd(kSide); });
  // The ready video sources as one comma list: ids 3 and 7 give "3,7".
  Java("GetRewardVideoReadyInfo", [](Companion& c) -> std::string {
    std::vector<std::string> ids;
    for (int id : c.GetAds().ReadySources(Ads::Kind::Video)) ids.push_back(std::to_string(id));
    return SDK::Answers::Join(ids, ",");
  });
  Java("SetPersonalizedAds",
       [](Companion& c, bool a0) { c.Events().Write(EventLog::Line("personalized_ads").Flag("on", a0)); });
  Java("IsGDPRUser", [](Companion&) -> bool { return engine::Settings::Bool("consent.gdpr_user"); });
  Java("ShowUMPConsentView", [](Companion& c) { c.GetPermissions().ShowConsent(kSide); });
  Java("SetB2BFlag", [](Companion& c, bool a0) { c.Events().Write(EventLog::Line("b2b_flag").Flag("on", a0)); });
}

// Prices, purchases and the analytics calls. Purchases go to the store flow, while analytics are
// written to the event log, where they can be read on the desktop.
void AddStoreMethods() {
  Java("GetIapPrice", [](Companion& c, const std::string& a0, const std::string& a1) {
    // Either the product records as a JSON array, or the one-time and subscription ids as comma lists.
    if (a0.starts_with("[")) {
      c.GetStore().RequestPricesForRecords(kSide, a0);
    } else {
      c.GetStore().RequestPrices(kSide, Ids(a0), Ids(a1));
    }
  });
  Java("GetProductsInfo", [](Companion& c) -> std::string { return c.GetStore().CachedPrices(); });
  Java("GetPayConfig", [](Companion& c) -> std::string { return c.GetStore().PayConfig(); });
  // Both names get the same handler, so subscriptions and one-time products are paid for in the
  // same way. Only the order JSON is used; the other two strings and the two floats are there to
  // match the call's signature.
  for (const char* purchase : {"PurchaseProductWithIndentifier", "PurchaseProductWithIndentifierSub"}) {
    Java(purchase, [](Companion& c, const std::string& a0, const std::string&, const std::string&, float, float) {
      auto order = Game::JsonValue::Parse(a0);
      // An order that cannot be parsed or lacks a key still reaches `Pay`, with an empty string in
      // place of the missing value.
      const Game::JsonValue* id = order ? order->Find("productId") : nullptr;
      const Game::JsonValue* custom = order ? order->Find("customUserData") : nullptr;
      c.GetStore().Pay(kSide, id ? id->ToText() : std::string(), custom ? custom->ToText() : std::string(), false);
    });
  }
  // Here the string itself is the product id, there is no custom data, and the last flag is true
  // where the purchases above pass false.
  Java("BuySomething", [](Companion& c, const std::string& a0) { c.GetStore().Pay(kSide, a0, "", true); });
  Java("DoOrder", [](Companion& c, const std::string& a0) { c.GetStore().Consume(a0); });
  // The name is logged as text and the parameters as JSON, the pattern that the recommended event
  // and exception calls below share.
  Java("SendAnalyticsEvent", [](Companion& c, const std::string& a0, const std::string& a1) {
    c.Events().Write(EventLog::Line("event").Text("name", a0).Json("params", a1));
  });
  // The type number is logged as it comes, without being interpreted.
  Java("SendProperty", [](Companion& c, const std::string& a0, const std::string& a1, int32_t a2) {
    c.Events().Write(EventLog::Line("property").Text("key", a0).Text("value", a1).Number("type", a2));
  });
  Java("SendLaunchEvent",
       [](Companion& c, const std::string& a0) { c.Events().Write(EventLog::Line("launch_event").Text("name", a0)); });
  Java("SendPurchaseEvent", [](Companion& c, double a0, const std::string& a1, const std::string& a2) {
    c.Events().Write(EventLog::Line("purchase_event").Real("price", a0).Text("currency", a1).Json("params", a2));
  });
  Java("SendRecommentEvent", [](Companion& c, const std::string& a0, const std::string& a1) {
    c.Events().Write(EventLog::Line("recommended_event").Text("name", a0).Json("params", a1));
  });
  Java("SendException", [](Companion& c, const std::string& a0, const std::string& a1) {
    c.Events().Write(EventLog::Line("exception").Text("name", a0).Json("params", a1));
  });
  Java("SetTGATimestamp",
       [](Companion& c, int64_t a0) { c.Events().Write(EventLog::Line("server_time").Number("timestamp", a0)); });
}

// Sign-in and the cloud documents. Methods without a return value give the game nothing directly;
// whatever answer there is has to come from the flow.
void AddAccountMethods() {
  // The string is ignored. The platform is fixed by the method's name and handed over as the
  // enum's number, while `logoutClient` passes on the number that it is given.
  Java("loginGoogle", [](Companion& c, const std::string&) {
    c.GetSignIn().Login(kSide, static_cast<int>(SDK::LoginPlatformType::Google));
  });
  Java("loginFacebook", [](Companion& c, const std::string&) {
    c.GetSignIn().Login(kSide, static_cast<int>(SDK::LoginPlatformType::Facebook));
  });
  Java("logoutClient", [](Companion& c, int32_t a0) -> bool { return c.GetSignIn().Logout(a0); });
  Java("getLoginUserInfo", [](Companion& c) { c.GetSignIn().ReplyUserInfo(kSide); });
  Java("getFirebaseDocData",
       [](Companion& c, const std::string& a0, const std::string& a1) { c.Documents().Read(kSide, a0, a1); });
  // The Java method has no arguments for the last two parameters of `WriteOne`, so they are fixed
  // to false and an empty string.
  Java("updateOrAddDocData", [](Companion& c, const std::string& a0, const std::string& a1, const std::string& a2) {
    c.Documents().WriteOne(kSide, a0, a1, a2, false, "");
  });
  Java("batchUpdateOrAddDocData", [](Companion& c, const std::string& a0, const std::string& a1,
                                     const std::string& a2) { c.Documents().WriteBatch(kSide, a0, a1, a2); });
  // Adding and removing a listener use the same call with true or false, for a document here and
  // for a single key further down. The arguments of a removal should equal those of its add.
  Java("addFireDataListener", [](Companion& c, const std::string& a0) { c.Documents().Watch(a0, true); });
  Java("removeFireDataListener", [](Companion& c, const std::string& a0) { c.Documents().Watch(a0, false); });
  Java("addTargetKeyListener",
       [](Companion& c, const std::string& a0, const std::string& a1) { c.Documents().WatchKey(a0, a1, true); });
  Java("removeTargetKeyListener",
       [](Companion& c, const std::string& a0, const std::string& a1) { c.Documents().WatchKey(a0, a1, false); });
}

}  // namespace

// Needs no running companion, because the handlers look for one only when they are called.
// Registration can therefore come before the companion starts.
void RegisterAndroidSide() {
  engine::CallBridge::RegisterStatic(std::string(kClass), "getInstance", []() -> engine::Result<BridgeObject> {
    // Fails here already, so the game learns at its first step that the SDK is absent. The object
    // carries no data of its own: the handlers never receive it and work on the current companion.
    if (!Companion::Current()) return engine::Error{"the companion is not running"};
    return engine::CallBridge::NewObject(std::string(kClass));
  });
  AddDeviceMethods();
  AddLinkMethods();
  AddMediaMethods();
  AddAdMethods();
  AddStoreMethods();
  AddAccountMethods();
}

}  // namespace desktop::companion
