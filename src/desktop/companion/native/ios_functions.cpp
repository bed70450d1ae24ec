// The C functions of the iOS side, answered from the companion's shared state. They replace the stubs of the
// platform library; without a running companion each answers as the stub would.

#include <cstdlib>
#include <cstring>
#include <string>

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
#include "framework/json/json_value.h"
#include "platform/ios/ios_interface.h"
#include "platform/sdk/sdk_answers.h"

namespace {

using desktop::companion::Ads;
using desktop::companion::Companion;
using desktop::companion::EventLog;
using desktop::companion::Permissions;
using desktop::companion::Side;
namespace facts = desktop::companion::facts;

// The flows are shared with another native side, so a call that starts a flow or answers the game
// passes this value along.
constexpr Side kSide = Side::IOS;

/// The running companion. The iOS side's SDK starts with the app, so the first call finds it started.
Companion* Native() {
  // Null means that no companion runs, and callers have to test for it before using the result.
  // InitSDK runs again on each call that comes through here, so the code counts on a repeated
  // start doing no harm.
  Companion* companion = Companion::Current();
  if (companion) companion->InitSDK(kSide);
  return companion;
}

/// A text for the caller, who frees it.
char* Give(const std::string& text) {
  // The memory comes from malloc because the caller releases it with free; a literal or a string's
  // own buffer must not be returned instead. The extra byte holds the terminator, so an empty text
  // still gets an allocation of one byte.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Building a std::string from a null pointer is undefined, so a null argument is turned into an
// empty text here. After this a callee can't tell null from empty.
std::string Of(const char* text) { return text ? text : ""; }

/// The ids of the ready ad sources as iOS lists them: a JSON array.
char* ReadyList(Ads::Kind kind) {
  // Null means no companion, while a companion with nothing ready gives the text of an empty
  // array. With sources 3 and 5 ready, the text is an array of those two numbers. The caller frees
  // it.
  Companion* c = Native();
  if (!c) return nullptr;
  Game::JsonValue list = Game::JsonValue::MakeArray();
  for (int id : c->GetAds().ReadySources(kind)) list.Append(id);
  return Give(list.Dump());
}

// The line is dropped when no companion runs. Its fields are built by the caller before that test,
// so the conversions in them must work without a companion too.
void Write(const EventLog::Line& line) {
  if (Companion* c = Native()) c->Events().Write(line);
}

}  // namespace

extern "C" {

// Start and device facts.

bool extern_initSDK() {
  // The answer says only whether a companion runs; InitSDK's own result plays no part in it.
  Companion* c = Native();
  if (!c) return false;
  c->InitSDK(kSide);
  return true;
}

// The null test has to stand first: it keeps the second Native() from being dereferenced without a
// companion.
bool extern_canGetIDFA() { return Native() && Native()->GetPermissions().TrackingAllowed(); }
// An allocated empty text and not a literal, because the caller frees whatever it gets.
char* extern_GetIDFA() { return Give(""); }  // The desktop has no advertising id to hand out.

// Answers -1 without a companion, which a caller can tell from a full disk's 0.
int64_t extern_getFreeStorageSpace() {
  Companion* c = Native();
  return c ? facts::FreeStorage(c->Options().data_dir) : -1;
}

// Uses the same folder and the same -1 as the free storage, so the two numbers can be compared.
int64_t extern_getTotalStorageSpace() {
  Companion* c = Native();
  return c ? facts::TotalStorage(c->Options().data_dir) : -1;
}

bool extern_canUseSystemDarkMode() { return false; }
bool extern_isSystemDarkMode() { return false; }
// Null needs no allocation, and passing it to free does nothing.
char* extern_getConfigConstant() { return nullptr; }

// Without a companion the version comes from the engine, so this one gives no "no ios sdk" text.
char* extern_getAppVersion() { return Give(Native() ? facts::AppVersion() : engine::Device::AppVersion()); }

char* extern_getSDKVersion() {
  // The conversion to std::string gives both branches a type that Give accepts; a string_view and
  // a literal would meet as a string_view, which does not convert to std::string by itself.
  return Give(Native() ? std::string(desktop::companion::kCompanionVersion) : "no ios sdk");
}

// Three answers are possible: "no ios sdk" without a companion, an empty text while the companion
// has not started, and the device's user id after that.
char* extern_getSDKUserID() {
  Companion* c = Native();
  if (!c) return Give("no ios sdk");
  return Give(c->Started() ? c->DeviceUserId() : std::string());
}

// Unlike extern_getSDKUserID, this gives the device's user id without asking whether the companion
// has started.
char* extern_getSDKfpid() { return Give(Native() ? Native()->DeviceUserId() : "no ios sdk"); }

// The text goes in as an argument and not as the format, so braces in a log line are printed as
// they are. This works without a companion.
void extern_Log(const char* log) { engine::LogInfo("{}", Of(log)); }

// The content arrives as base64, since a C string would end at the first zero byte. False covers
// no companion, text that does not decode, an empty path and a failed write; only the failed write
// is logged.
bool extern_WriteAllBytes(const char* path, const char* bytesBase64Str) {
  auto bytes = Game::Base64Decode(Of(bytesBase64Str));
  if (!Native() || !bytes || Of(path).empty()) return false;
  const engine::Status written = desktop::companion::MediaFolder::WriteWhole(Of(path), *bytes);
  if (!written) engine::LogError("companion WriteAllBytes: {}", written.message());
  return written.ok();
}

// Nothing shakes on a desktop, so the request only leaves a line with its level in the event log.
void extern_deviceVibrate(int vibrateLevel) { Write(EventLog::Line("vibrate").Number("level", vibrateLevel)); }

// The launch is simulated: a non-empty setting means that a local notification opened the game. It
// needs no companion.
bool extern_IsEnterFromLocalNotification() { return !engine::Settings::Text("sdk.launch_notification").empty(); }
bool extern_IsEnterFromRemoteNotification() { return false; }

void extern_GoToSystemSetting(int type) {
  if (Companion* c = Native()) c->GetPermissions().GoToSettings(kSide, type);
}

// Leaves a record only; nothing is sent back to the game.
void extern_OnEngineGameInitFinish() {
  if (Companion* c = Native()) c->Record("game_init_finish", {});
}

void extern_DoTest() {}

void extern_ShowAlertView(const char* title, const char* message) {
  if (Companion* c = Native()) desktop::companion::ShowMessageBox(*c, Of(title), Of(message));
}

void extern_TriggerDebugMsg(const char* msg) {
  if (Companion* c = Native()) c->Record("debug_tool", {{"name", Of(msg)}});
}

// The native preferences, which here are the SDK's durable string store.

void extern_PlayerPrefs_SetString(const char* key, const char* value) {
  // A null key or value is stored as an empty text, so setting null does not remove a key.
  if (Companion* c = Native()) c->Strings().Set(Of(key), Of(value));
}

// A key that was never set gives null, while a key set to an empty text gives an allocated empty
// text. Callers can thus tell the two apart.
char* extern_PlayerPrefs_GetString(const char* key) {
  Companion* c = Native();
  if (!c) return nullptr;
  const std::optional<std::string> value = c->Strings().Get(Of(key));
  return value ? Give(*value) : nullptr;
}

void extern_PlayerPrefs_Save() {}  // Every set is on the disk already.

// Links and other apps.

void extern_OpenWebView(const char* urlStr) {
  // Only the record depends on the companion; the link below is opened without one as well.
  if (Companion* c = Native()) c->Record("web_view", {{"url", Of(urlStr)}});
  // The test for an empty text also rules out null, which is why the raw pointer can be handed on
  // here.
  if (!Of(urlStr).empty()) engine::Device::OpenUrl(urlStr);
}

bool extern_IsInstallApp(const char* appSchemeName) { return facts::Installed(Of(appSchemeName)); }

// No other app is started. The answer is whether the scheme counts as installed, and the event
// line keeps the same value, so log and game agree.
bool extern_OpenApp(const char* appSchemeName) {
  const bool installed = facts::Installed(Of(appSchemeName));
  Write(EventLog::Line("open_app").Text("scheme", Of(appSchemeName)).Flag("opened", installed));
  return installed;
}

char* extern_GetAppOpenURLParam() { return Give(engine::Settings::Text("sdk.launch_link")); }
// The key is looked up among the launch extras, and a null key is looked up as an empty one.
char* extern_GetAppPushLaunchParam(const char* key) { return Give(facts::LaunchExtra(Of(key))); }

// Notifications.

void extern_CheckIsAllowNotification() {
  // The result travels as a message and not as a return value, so without a companion the game
  // hears nothing.
  Companion* c = Native();
  if (!c) return;
  // Only the state Allowed gives "1"; any other state, an unanswered question included, gives "0".
  c->Reply("OnCheckIsAllowNotificationMessage",
           c->GetPermissions().Notifications() == Permissions::State::Allowed ? "1" : "0");
}

void extern_RequestNotificationPermission() {
  if (Companion* c = Native()) c->GetPermissions().RequestNotifications(kSide);
}

// Sharing, album, picker and video.

void extern_SaveToPhotoAlbum(const char* imageBytesStr) {
  // The companion is tested before the decoding, so a large picture is not decoded for nothing.
  Companion* c = Native();
  if (!c) return;
  auto bytes = Game::Base64Decode(Of(imageBytesStr));
  // A picture that does not decode is passed on as an empty span, so SavePicture still runs and
  // can deal with the failure. The span points into `bytes`, which ends with this function, so
  // whatever is needed later must be copied during the call.
  c->GetSharing().SavePicture(kSide, bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>());
}

void extern_SaveVideoToAlbum(const char* videoPath) {
  if (Companion* c = Native()) c->GetSharing().SaveVideo(kSide, Of(videoPath));
}

void extern_SharePicture(const char* imagePath) {
  if (Companion* c = Native()) c->GetSharing().SharePicture(kSide, Of(imagePath));
}

void extern_ShareVideo(const char* videoPath) {
  if (Companion* c = Native()) c->GetSharing().ShareVideo(kSide, Of(videoPath));
}

void extern_ShowImagePicker(int, int, const char*) {
  // The desktop offers no picker: the player closes it at once.
  if (Companion* c = Native()) c->Reply("OnImagePickerMessage", R"({"resultCode":"1"})");
}

// A recording takes three calls in order: this one with the output path and frame rate,
// extern_UpdateRecordVideoFrame once for each picture, then extern_StopRecordVideoFrame. The two
// unnamed numbers are ignored.
void extern_StartRecordVideoFrame(const char* outputPath, int, int, int fps) {
  if (Companion* c = Native()) {
    // The outcome is read from the settings at the start, so a setting changed during the
    // recording counts for the next video.
    c->Video().StartRecording(Of(outputPath), fps, desktop::companion::VideoOutcome());
  }
}

// The frame comes as the path of a picture file and not as its bytes.
void extern_UpdateRecordVideoFrame(const char* targetPicturePath) {
  if (Companion* c = Native()) c->Video().AddRecordedFrame(Of(targetPicturePath));
}

void extern_StopRecordVideoFrame() {
  if (Companion* c = Native()) c->Video().StopRecording();
}

// Makes a video in one call from frames that already exist, without the start, frame and stop
// calls of a recording. Its outcome is also read at the moment of the call.
void extern_CreateVideo(const char* imageFramePath, const char* outputPath, int fps, const char* otherInfo) {
  if (Companion* c = Native()) {
    c->Video().CreateVideo(Of(imageFramePath), Of(outputPath), fps, Of(otherInfo), desktop::companion::VideoOutcome());
  }
}

// Ads and consent.

void extern_startAD() {
  if (Companion* c = Native()) c->GetAds().Start(kSide);
}

// The choice is only written to the event log; it is not passed to the ads.
void extern_setPersonalizedAds(bool personalized) {
  Write(EventLog::Line("personalized_ads").Flag("on", personalized));
}

// Only `param` reaches the ads; the two numbers are ignored.
void extern_showInterstitialAD(const char* param, int, int) {
  if (Companion* c = Native()) c->GetAds().ShowInterstitial(kSide, Of(param));
}

void extern_showADBannar() {
  // This interface has no argument for the place, so the banner's position is fixed here.
  if (Companion* c = Native()) c->GetAds().ShowBanner(kSide, "bottom");
}

void extern_hideADBannar() {
  if (Companion* c = Native()) c->GetAds().HideBanner();
}

void extern_showRewardVideo(const char* key) {
  if (Companion* c = Native()) c->GetAds().ShowVideo(kSide, Of(key));
}

// The argument is ignored: readiness is asked for interstitials as a whole, not for one placement.
// Reward videos below work the same way.
bool extern_isInterstitialReady(const char*) { return Native() && Native()->GetAds().InterstitialReady(); }

bool extern_isBannerReady() { return Native() && Native()->GetAds().BannerReady(); }
bool extern_isRewardVideoReady(const char*) { return Native() && Native()->GetAds().VideoReady(); }
bool extern_isOpenAdReady() { return Native() && Native()->GetAds().OpenAdReady(); }
// Without a companion the height is -1, so a caller should test for a negative number before using
// it in a layout.
int extern_getADBannerHeight() { return Native() ? Native()->GetAds().BannerHeight() : -1; }

void extern_HiddenAllAds() {
  if (Companion* c = Native()) c->GetAds().HideAll();
}

void extern_ShowOpenAd() {
  if (Companion* c = Native()) c->GetAds().ShowOpenAd(kSide);
}

void extern_SetAutoLoadAdEnable(bool) {}  // The sandbox's ads are always loaded as the settings say.
void extern_LoadInterstitialAD() {}
void extern_LoadVideoAD() {}
void extern_LoadOpenAD() {}

// These three lists differ only in the kind of ad. Each result is null or allocated text, which
// the caller frees.
char* extern_getRewardReadyAds() { return ReadyList(Ads::Kind::Video); }
char* extern_getInterstitialReadyAds() { return ReadyList(Ads::Kind::Interstitial); }
char* extern_getOpenADReadyAds() { return ReadyList(Ads::Kind::OpenAd); }

// Read straight from the settings, so it answers the same with or without a companion.
bool extern_IsGDPRUser() { return engine::Settings::Bool("consent.gdpr_user"); }

void extern_ShowUMPConsentView() {
  if (Companion* c = Native()) c->GetPermissions().ShowConsent(kSide);
}

void extern_SetB2BFlag(bool flag) { Write(EventLog::Line("b2b_flag").Flag("on", flag)); }

// True while the tracking question still waits for an answer; extern_CanRequestADPermission gives
// the same answer from the same call.
bool extern_NeedProcessADPermission() { return Native() && Native()->GetPermissions().TrackingNeedsAnswer(); }

// The same value as extern_canGetIDFA and extern_IsGrantADPermission, so the three can't disagree.
bool extern_CheckAdvertisingTrackingEnabled() { return Native() && Native()->GetPermissions().TrackingAllowed(); }

bool extern_CanRequestADPermission() { return Native() && Native()->GetPermissions().TrackingNeedsAnswer(); }

bool extern_IsGrantADPermission() { return Native() && Native()->GetPermissions().TrackingAllowed(); }

void extern_RequestADPermission() {
  if (Companion* c = Native()) c->GetPermissions().RequestTracking(kSide);
}

// Analytics.

void extern_sendFlurryEvent(const char* eventName, const char* data) {
  // The event senders from here on go through Write: nothing leaves through an analytics library,
  // and without a companion the event is lost. The name is stored as text and the parameters as
  // JSON.
  Write(EventLog::Line("event").Text("name", Of(eventName)).Json("params", Of(data)));
}

void extern_sendFirebaseEvent(const char* key, const char* data, const char* oldValue) {
  Write(EventLog::Line("launch_event").Text("name", Of(key)).Json("params", Of(data)).Text("old_value", Of(oldValue)));
}

// The price is kept as a number beside its currency code, and neither is checked here.
void extern_sendPurchaseEvent(double price, const char* currencyCode, const char* parameters) {
  Write(EventLog::Line("purchase_event")
            .Real("price", price)
            .Text("currency", Of(currencyCode))
            .Json("params", Of(parameters)));
}

void extern_sendRecomentEvent(const char* eventName, const char* data) {
  Write(EventLog::Line("recommended_event").Text("name", Of(eventName)).Json("params", Of(data)));
}

void extern_sendErrorExceptionEvent(const char* eventName, const char* data) {
  Write(EventLog::Line("exception").Text("name", Of(eventName)).Json("params", Of(data)));
}

void extern_sendAdjustEvent(const char* eventToken, const char* parameters) {
  Write(EventLog::Line("partner_event").Text("token", Of(eventToken)).Json("params", Of(parameters)));
}

void extern_setThinkingDataTimestamp(const char* timestampStr) {
  Write(EventLog::Line("server_time").Text("timestamp", Of(timestampStr)));
}

void extern_setUserID(const char* userID) { Write(EventLog::Line("user_id").Text("id", Of(userID))); }
// Shares the "user_id" line with extern_setUserID; the empty id marks the automatic case.
void extern_autoSetUserID() { Write(EventLog::Line("user_id").Text("id", "")); }

void extern_setUserProperty(const char* propertiesData) {
  // One line for each property, as Android sends them, with the kind of a plain property.
  auto properties = Game::JsonValue::Parse(Of(propertiesData));
  // Text that is not a JSON object is kept whole in one line without a key, so the data still
  // shows up in the log.
  if (!properties || !properties->IsObject()) {
    Write(EventLog::Line("property").Json("params", Of(propertiesData)).Number("type", 0));
    return;
  }
  // An object with level 5 and rank 2 gives two lines, one with the key "level" and one with
  // "rank". An empty object gives none.
  for (const Game::JsonMember& member : properties->members()) {
    Write(EventLog::Line("property").Text("key", member.key).Text("value", member.value.ToText()).Number("type", 0));
  }
}

// The type number tells the three kinds of property line apart: 0 for a plain one, 1 for an added
// one and 2 for one set once. The value stays text, and no sum is made here.
void extern_setAddedProperty(const char* key, const char* addValue) {
  Write(EventLog::Line("property").Text("key", Of(key)).Text("value", Of(addValue)).Number("type", 1));
}

void extern_setOnceProperty(const char* key, const char* value) {
  Write(EventLog::Line("property").Text("key", Of(key)).Text("value", Of(value)).Number("type", 2));
}

// Purchases.

void extern_RequestProductIDs(const char* productIDs) {
  Companion* c = Native();
  if (!c) return;
  std::vector<std::string> ids;
  for (std::string& id : SDK::Answers::Split(Of(productIDs), ",")) {
    // Empty parts are dropped, so "a,,b," asks for a and b.
    if (!id.empty()) ids.push_back(std::move(id));
  }
  // The request goes out even when no id is left, which leaves the answer to an empty list to the
  // store.
  c->GetStore().RequestPrices(kSide, ids, {});
}

void extern_Pay(const char* pInfoJson) {
  Companion* c = Native();
  if (!c) return;
  // Text that does not parse leaves both members null, and Pay is still called with empty texts,
  // so the store decides how such an order ends. The pointers reach into `order`, which must
  // outlive them.
  auto order = Game::JsonValue::Parse(Of(pInfoJson));
  const Game::JsonValue* id = order ? order->Find("productId") : nullptr;
  const Game::JsonValue* custom = order ? order->Find("customUserData") : nullptr;
  // The last argument is the consumable flag. This call does not read one from the order and
  // passes false; extern_PayWithParams does read it.
  c->GetStore().Pay(kSide, id ? id->ToText() : "", custom ? custom->ToText() : "", false);
}

void extern_PayWithParams(const char* pInfoJson, bool, const char*, const char*, double, double) {
  Companion* c = Native();
  if (!c) return;
  auto product = Game::JsonValue::Parse(Of(pInfoJson));
  // A missing member and an unreadable product both become an empty text, so the lines below need
  // no null tests.
  auto text = [&](std::string_view key) {
    const Game::JsonValue* member = product ? product->Find(key) : nullptr;
    return member ? member->ToText() : std::string();
  };
  const std::string consumable = text("consumable");
  // The flag is compared as text, and only "1" and "true" count. Anything else, such as "yes" or a
  // missing member, makes the purchase not consumable.
  c->GetStore().Pay(kSide, text("productId"), text("customUserData"), consumable == "1" || consumable == "true");
}

void extern_ConsumePurchase(const char* purchaseJsonData) {
  if (Companion* c = Native()) c->GetStore().Consume(Of(purchaseJsonData));
}

void extern_RestorePay() {
  if (Companion* c = Native()) c->GetStore().Restore(kSide);
}

// Without a companion this is an allocated empty text, not null.
char* extern_GetPayConfig() { return Give(Native() ? Native()->GetStore().PayConfig() : ""); }

// Login and cloud documents.

void extern_SetFirebaseCollectionName(const char* firebaseCollectionName) {
  Write(EventLog::Line("account_collection").Text("name", Of(firebaseCollectionName)));
}

void extern_Login(int platformType) {
  if (Companion* c = Native()) c->GetSignIn().Login(kSide, platformType);
}

bool extern_Logout(int platformType) {
  Companion* c = Native();
  // Without a companion nobody is logged in, so the logout counts as done.
  return c ? c->GetSignIn().Logout(platformType) : true;
}

bool extern_IsAppleLoginSupport() { return false; }

void extern_GetCurrentLoginUserInfo() {
  if (Companion* c = Native()) c->GetSignIn().ReplyUserInfo(kSide);
}

// Nothing is returned, so what was read can't be had from this call itself.
void extern_GetStoreData(const char* collectionName, const char* key) {
  if (Companion* c = Native()) c->Documents().Read(kSide, Of(collectionName), Of(key));
}

void extern_DeleteStoreData(const char* collectionName) {
  if (Companion* c = Native()) c->Documents().Delete(kSide, Of(collectionName));
}

void extern_UpdateOrAddData(const char* collectionName, const char* key, const char* jsonStr, bool valueIsJsonStr,
                            const char* customData) {
  if (Companion* c = Native()) {
    // `valueIsJsonStr` goes along unchanged, because the text alone does not show whether it is
    // meant as JSON or as a plain string.
    c->Documents().WriteOne(kSide, Of(collectionName), Of(key), Of(jsonStr), valueIsJsonStr, Of(customData));
  }
}

void extern_UpdateOrAddBatchData(const char* collectionName, const char* batchDataJsonStr, const char* customData) {
  if (Companion* c = Native()) {
    c->Documents().WriteBatch(kSide, Of(collectionName), Of(batchDataJsonStr), Of(customData));
  }
}

void extern_AddDocumentListener(const char* collectionName) {
  // Adding and removing a listener are one call with true or false, so both must be given the same
  // collection name.
  if (Companion* c = Native()) c->Documents().Watch(Of(collectionName), true);
}

void extern_RemoveDocumentListener(const char* collectionName) {
  if (Companion* c = Native()) c->Documents().Watch(Of(collectionName), false);
}

// Listeners for a single key are only noted in the event log, unlike those for a collection, which
// reach the documents. Adding and removing differ in the "on" flag.
void extern_AddTargetKeyListener(const char* collectionName, const char* key) {
  Write(EventLog::Line("key_listener").Text("collection", Of(collectionName)).Text("key", Of(key)).Flag("on", true));
}

void extern_RemoveTargetKeyListener(const char* collectionName, const char* key) {
  Write(EventLog::Line("key_listener").Text("collection", Of(collectionName)).Text("key", Of(key)).Flag("on", false));
}

}  // extern "C"
