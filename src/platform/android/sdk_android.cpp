/*
 * Forwards the game's SDK requests to a Java singleton, naming each Java method by text. Call
 * fetches the singleton when `jo` is empty and turns a failure into a log line and a default
 * value; CallWhenStarted sends nothing before Started(). Answers that come at once are returned,
 * some of them kept in members after the first call, while callbacks for later answers wait in
 * members grouped by request. Methods that bring up a system window raise
 * CallWillShowSystemWindowEvent before the Java call. Java finds a method by its name and argument
 * kinds, so the spelling and argument types used here are part of the contract.
 */
#include "platform/android/sdk_android.h"

#include <algorithm>
#include <chrono>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "framework/crypto/base64.h"
#include "platform/android/android_answers.h"
#include "platform/android/java_call.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace SDK {
namespace {

/// The order record of a purchase by product id: the id, the time in whole seconds and the caller's data.
std::string OrderJson(const std::string& productId, const std::optional<std::string>& customUserData) {
  Game::JsonValue order = Game::JsonValue::MakeObject();
  order.Add("productId", productId);
  const auto now = engine::DeviceClock::NowUtc().time_since_epoch();
  // The time is cut to whole seconds and sent as text: 12.9 seconds after the epoch becomes "12".
  order.Add("time", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  order.Add("customUserData", customUserData.value_or(""));
  return order.Dump();
}

// A null value becomes an empty JSON object, so Java gets text it can parse.
std::string ParametersJson(const Game::JsonValue& dict) { return dict.IsNull() ? "{}" : dict.Dump(); }

bool MissingOrEmpty(const Game::JsonValue& dict) { return dict.IsNull() || dict.size() == 0; }

}  // namespace

// Each of the three failures, no class, a failed call or a null instance, is logged and gives an
// empty object. `jo` then stays empty, so the next Call tries again.
engine::BridgeObject SDK_Android::GetAndroidJavaObject() {
  engine::Result<engine::BridgeClass> java = engine::BridgeClass::Find(std::string(kJavaClassName));
  if (!java) {
    engine::LogError("not find class named {}", kJavaClassName);
    return {};
  }
  engine::Result<engine::BridgeObject> object = java->CallStatic<engine::BridgeObject>("getInstance");
  if (!object) {
    engine::LogError("{}", object.message());
    return {};
  }
  if (!*object) {
    engine::LogError("get android sdkManager instance failed");
    return {};
  }
  return *object;
}

// The event comes first so that its listeners can react before the system window covers the game.
void SDK_Android::ShowWindowThenCall(std::string_view method) {
  CallWillShowSystemWindowEvent();
  Call(method);
}

// Device, storage and system.

bool SDK_Android::InitSDKManager() {
  // Off Android nothing is called and mInitFlag stays as it was, yet the answer is still true. On
  // Android this Call also fetches `jo` if needed, which CallWhenStarted uses without fetching it.
  if (engine::Device::Platform() == engine::RuntimePlatform::Android) {
    Call<std::string>("InitGameSDK");
    mInitFlag = true;
  }
  return true;
}

bool SDK_Android::IsNativeLoadSuccess() {
  // -1 means not asked yet; 0 and 1 are kept answers. A failed call reads as false and is kept as
  // 0.
  if (mNativeFlag == -1) mNativeFlag = Call<bool>("IsNativeLoadSuccess") ? 1 : 0;
  return mNativeFlag == 1;
}

int SDK_Android::GetOSIntVersion() {
  // A failed call gives 0, which differs from -1 and so is kept like a real version.
  if (mOSIntVersion == -1) mOSIntVersion = Call<int32_t>("GetOSIntVersion");
  return mOSIntVersion;
}

int SDK_Android::GetAppVersionCode() {
  if (mBuildVersionCode == -1) mBuildVersionCode = Call<int32_t>("GetAppVersionCode");
  return mBuildVersionCode;
}

std::string SDK_Android::GetOSVersion() {
  // Empty means not known yet, so an empty answer is not kept and the next call asks Java again.
  // The other cached texts below work the same way.
  if (mOSVersion.empty()) mOSVersion = Call<std::string>("GetOSVersion");
  return mOSVersion;
}

std::string SDK_Android::GetAppVersion() {
  if (mAppVersion.empty()) mAppVersion = Call<std::string>("GetAppVersion");
  return mAppVersion;
}

std::string SDK_Android::GetSDKVersion() {
  if (mSDKVersion.empty()) mSDKVersion = Call<std::string>("GetSDKVersion");
  return mSDKVersion;
}

std::string SDK_Android::GetSDKUserID() {
  if (mUserId.empty()) mUserId = Call<std::string>("GetUserId");
  return mUserId;
}

// The enter type and arguments are read from Java on each call, with no cached copy.
int SDK_Android::GetEnterType() { return Call<int32_t>("GetEnterType"); }
std::string SDK_Android::GetEnterArgs() { return Call<std::string>("GetEnterArgs"); }
void SDK_Android::Log(const std::string& log) { Call("Log", log); }
std::string SDK_Android::GetGAID() { return Call<std::string>("GetGAID"); }

bool SDK_Android::IsTablet() {
  if (mIsTabletFlag == -1) mIsTabletFlag = Call<bool>("IsTablet") ? 1 : 0;
  return mIsTabletFlag == 1;
}

bool SDK_Android::IsLowDevice() {
  // The Java name begins with a small letter, unlike its neighbours, and has to stay so to be
  // found.
  if (mDeviceFlag == -1) mDeviceFlag = Call<bool>("isLowDevice") ? 1 : 0;
  return mDeviceFlag == 1;
}

// Answers are kept per dp value, so each distinct value crosses to Java once.
int SDK_Android::GetPXByDP(int dpValue) {
  if (const auto found = mDpsDict.find(dpValue); found != mDpsDict.end()) return found->second;
  const int pixels = Call<int32_t>("GetPXByDP", dpValue);
  mDpsDict[dpValue] = pixels;
  return pixels;
}

int64_t SDK_Android::GetFreeStorageSpace() { return Call<int64_t>("GetFreeStorageSpace"); }

int64_t SDK_Android::GetTotalStorageSpace() {
  // The total size is kept after the first call, with -1 as the not-asked mark; the free space
  // above is read anew each time because it changes.
  if (mTotalBytes == -1) mTotalBytes = Call<int64_t>("GetDeviceTotalBytes");
  return mTotalBytes;
}

int64_t SDK_Android::GetFreeMemorySpace() { return Call<int64_t>("GetFreeMemorySpace"); }
std::string SDK_Android::GetDeviceAvailablePath() { return Call<std::string>("GetAvailablePath"); }
bool SDK_Android::CheckStoragePermission() { return Call<bool>("CheckStoragePermission"); }
bool SDK_Android::IsGoToSetting() { return Call<bool>("IsGoToSetting"); }

void SDK_Android::GoToSystemSetting(GoToSystemSettingType type) {
  const int code = static_cast<int>(type);
  // An enum can hold a number outside its named values; such a number is dropped here. Java
  // receives the bare number, so renumbering the enum changes which settings page opens.
  if (code < static_cast<int>(GoToSystemSettingType::Notification) ||
      code > static_cast<int>(GoToSystemSettingType::Storage)) {
    return;
  }
  Call("GoToSetting", code);
}

void SDK_Android::SetScreenAutoLock(bool isAutoLock) { Call("SetScreenAutoLock", isAutoLock); }
void SDK_Android::DeviceVibrate(DeviceVibrateLevel vibrateLevel) { Call("vibrator", static_cast<int>(vibrateLevel)); }
void SDK_Android::ForceExit() { Call("ForceExit"); }
void SDK_Android::MarkIsDoFocusSave(bool doSave) { Call("MarkIsDoFocusSave", doSave); }
void SDK_Android::SetInstallTime(int64_t timestamp) { Call("SetInstallTime", timestamp); }

// True once the id is listed in SDKInitResult; this looks at the list alone and does not ask Java.
bool SDK_Android::CheckSingleSDKState(const std::string& id) {
  return std::find(SDKInitResult.begin(), SDKInitResult.end(), id) != SDKInitResult.end();
}

void SDK_Android::MarkGameInitFinish(const std::string& gameInfo) { Call("GameInitFinish", gameInfo); }
void SDK_Android::ShowSystemMsgWindow(const std::string& title, const std::string& content) {
  Call("ShowSystemMsgWindow", title, content);
}
void SDK_Android::TriggerDebugMsg(const std::string& msg) { Call("TriggerDebug", msg); }

void SDK_Android::SendEngineException(const std::string& condition, const std::string& fileName,
                                      const std::string& trace, const std::string& otherInfo) {
  Call("SendEngineException", condition, fileName, trace, otherInfo);
}

void SDK_Android::SendEngineExceptionBatch(const std::string& args) {
  // An empty batch is dropped without a call.
  if (!args.empty()) Call("SendEngineExceptionBatch", args);
}

void SDK_Android::SetSqliteString(const std::string& key, const std::string& value) { Call("SetString", key, value); }

std::string SDK_Android::GetSqliteString(const std::string& key, const std::string& defaultValue) {
  // The default travels to Java with the key; if the call itself fails, the result is an empty
  // text and not defaultValue.
  return Call<std::string>("GetString", key, defaultValue);
}

bool SDK_Android::WriteFileByNative(const std::string& path, std::span<const uint8_t> bytes) {
  // An empty path or content is refused before any call. Otherwise the bytes travel as Base64
  // text, four characters for every three bytes.
  if (path.empty() || bytes.empty()) return false;
  return Call<bool>("WriteFile", Game::Base64Encode(bytes), path);  // The content goes first, then the path.
}

void SDK_Android::UploadFile(const std::string& filePath, const std::string& serverPath) {
  Call("uploadFile", filePath, serverPath);
}

// Links, pages and notifications.

void SDK_Android::OpenWebView(const std::string& url, const std::string& title) {
  // The check stands before the event, so that no window is announced when none will open.
  if (url.empty()) return;
  CallWillShowSystemWindowEvent();
  Call("OpenWebView", url, title);
}

void SDK_Android::OpenStoreSub() { ShowWindowThenCall("OpenPlayStoreSubscriptions"); }
void SDK_Android::TurnToRate() { ShowWindowThenCall("TurnToRate"); }

void SDK_Android::SendEMail(const std::string& target, const std::string& title, const std::string& content) {
  CallWillShowSystemWindowEvent();
  Call("SendAndroidEMail", target, title, content);
}

bool SDK_Android::IsInstallApp(AppType app) {
  // Each app maps to its package name. A value that matches no case falls out of the switch and
  // counts as not installed.
  switch (app) {
    case AppType::Facebook:
      return Call<bool>("IsInstallApp", AppPackageInfo::kFaceBookPackageName);
    case AppType::Morvane_Cobblemere:
      return Call<bool>("IsInstallApp", AppPackageInfo::kMorvaneCobblemerePackageName);
  }
  return false;
}

std::string SDK_Android::TryGetAppOpenURLParam() { return Call<std::string>("GetFbBuffer"); }
std::string SDK_Android::TryGetAppPushLaunchParam(const std::string& key) {
  return Call<std::string>("GetStringDataFromLaunchBundle", key);
}
std::string SDK_Android::GetFacebookDPInfo() { return Call<std::string>("GetDetailInfoFromFacebook"); }

std::string SDK_Android::GetDeepLinkInfo() {
  // Before the SDK has started the answer is empty and Java is not asked, so an empty text can
  // also mean that it is too early.
  if (!Started()) return {};
  return Call<std::string>("getDeepLinkInfo");
}

void SDK_Android::CheckIsAllowNotification(Callback<bool> onResult) {
  // The callback runs inside this call, before the method returns.
  onResult(Call<bool>("CheckIsAllowNotification"));
}

bool SDK_Android::GetPushState() { return Call<bool>("GetPushState"); }
bool SDK_Android::CanApplyPushPermission() { return Call<bool>("CanApplyNotificationPermission"); }
// This overload asks for the permission and shows a window; the two below hand Java a notification
// through "OpenPush" without announcing one.
void SDK_Android::RegisterPush() { ShowWindowThenCall("RequestNotificationPermission"); }

void SDK_Android::RegisterPush(const std::string& title, const std::string& content, float hour) {
  // The hour loses its fraction: 9.75 is sent as 9. Java tells the three "OpenPush" forms apart by
  // their arguments.
  Call("OpenPush", title, content, static_cast<int>(hour));
}

void SDK_Android::RegisterPush(const std::string& title, const std::string& content, float hour,
                               const std::string& pushType) {
  Call("OpenPush", title, content, static_cast<int>(hour), pushType);
}

void SDK_Android::OpenPush(const std::string& notifConfig) { Call("OpenPush", notifConfig); }
void SDK_Android::ClearPush() { Call("ClosePush"); }

// Sharing, album, wallpaper and video.

void SDK_Android::DoSharePicture(const std::string& imagePath) {
  CallWillShowSystemWindowEvent();
  Call("shareImage", imagePath);
}

void SDK_Android::DoShareVideo(const std::string& videoPath) {
  CallWillShowSystemWindowEvent();
  Call("shareVideo", videoPath);
}

void SDK_Android::SaveToPhotoAlbum(std::span<const uint8_t> imageBytes) {
  if (imageBytes.empty()) return;
  CallWillShowSystemWindowEvent();
  // The picture goes over as raw bytes, unlike SetWallPaper and WriteFileByNative, which send
  // Base64 text.
  Call("SavePicture", imageBytes);
}

void SDK_Android::SaveVideoToAlbum(const std::string& videoPath) {
  // An empty path ends here, before the event, so no window is announced.
  if (videoPath.empty()) return;
  CallWillShowSystemWindowEvent();
  Call("SaveVideo", videoPath);
}

void SDK_Android::SetWallPaper(std::span<const uint8_t> imageBytes) {
  // Each path reports one result through OnSetWallPaperResult. Too early a call or an empty
  // picture reports failure without announcing a window.
  if (!Started() || imageBytes.empty()) {
    OnSetWallPaperResult(SetWallPaperResult::Failed);
    return;
  }
  CallWillShowSystemWindowEvent();
  const bool set = Call<bool>("SetWallPaper", Game::Base64Encode(imageBytes));
  // Java answers within the call, so the result is reported before this method returns. A failed
  // call reads as false and reports Failed.
  OnSetWallPaperResult(set ? SetWallPaperResult::Success : SetWallPaperResult::Failed);
}

bool SDK_Android::isCanCreateVideo() {
  // Before the start nothing is asked and the answer is yes.
  if (!Started()) return true;
  return Call<bool>("CanCreateVideo");
}

void SDK_Android::CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                              const std::string& otherInfo) {
  Call("GenerateVideoEngine", imageFramePath, outputPath, fps, otherInfo);
}

// The two unnamed numbers are accepted for the interface but not sent; Java gets the path and the
// frame rate.
void SDK_Android::StartRecordFrame(const std::string& outputPath, int, int, int fps) {
  Call("startRecordFrame", outputPath, fps);
}

void SDK_Android::UpdateRecordFrame(const std::string& targetPicturePath) { Call("updateFrame", targetPicturePath); }
void SDK_Android::StopRecordAction() { Call("stopRecord"); }

// Ads and consent.

void SDK_Android::StartAdLogic() {
  // The flag is set before the call, so a second request, even one made during the call, does
  // nothing.
  if (mAdFlag) return;
  mAdFlag = true;
  Call("StartAdLogic");
}

bool SDK_Android::IsCanShowBanner() { return Call<bool>("IsBannerSuc"); }

bool SDK_Android::ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) {
  // The position matters for showing only; hiding sends none. The result is true in both cases and
  // says that the request was made, not that a banner is visible.
  if (flag) {
    Call("ShowBottomADBannar", LayoutPositionText(pos));
  } else {
    Call("HiddenBottomADBannar");
  }
  return true;
}

bool SDK_Android::ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) {
  if (flag) {
    Call("ShowNativeADBannar", LayoutPositionText(pos));
  } else {
    Call("HiddenNativeADBannar");
  }
  return true;
}

int SDK_Android::GetADBannerHeight() { return Call<int32_t>("GetAdaptiveBannerHeight"); }

bool SDK_Android::IsCanShowInterstitialAD(const std::optional<std::string>& param) {
  // A missing parameter is sent as an empty text, because Java needs an argument of that kind to
  // find the method.
  return Call<bool>("IsInterstitialADSuc", param.value_or(""));
}

bool SDK_Android::ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) {
  // Without a parameter both times are replaced by zero: (none, 30, 60) sends an empty text, 0 and
  // 0.
  if (param) {
    Call("ShowInterstitialAD", *param, coolDown, timeCD);
  } else {
    Call("ShowInterstitialAD", std::string(), 0, 0);
  }
  return true;
}

bool SDK_Android::IsCanPlayVideo(const std::optional<std::string>& param) {
  return Call<bool>("IsRewardVideoSuc", param.value_or(""));
}

bool SDK_Android::ShowRewardVideo(const std::optional<std::string>& param) {
  Call("ShowRewardVideo", param.value_or(""));
  // True means that the video was requested; ShowOpenAd, by contrast, returns Java's own answer.
  return true;
}

void SDK_Android::HiddenAllAds() { Call("HiddenAllAds"); }
bool SDK_Android::IsCanShowOpenAd() { return Call<bool>("IsOpenAdSuc"); }
bool SDK_Android::ShowOpenAd() { return Call<bool>("ShowOpenAd"); }

std::optional<std::vector<int>> SDK_Android::GetVideoAdsReadyInfo() {
  const std::string text = Call<std::string>("GetRewardVideoReadyInfo");
  // No text gives no list, while text without a readable number gives an empty one. Entries that
  // are not numbers are skipped, so "3,x,7" gives 3 and 7.
  if (text.empty()) return std::nullopt;
  std::vector<int> ids;
  for (const std::string& entry : Answers::Split(text, ",")) {
    if (const std::optional<int> id = Answers::ParseInt(entry)) ids.push_back(*id);
  }
  return ids;
}

void SDK_Android::SetPersonalizedAds(bool flag) { Call("SetPersonalizedAds", flag); }
bool SDK_Android::IsGDPRUser() { return Call<bool>("IsGDPRUser"); }
void SDK_Android::ShowUMPConsentView() { Call("ShowUMPConsentView"); }
void SDK_Android::SetB2BFlag(bool isOpen) { Call("SetB2BFlag", isOpen); }

// Purchases and analytics.

void SDK_Android::RequestPurchaseProducts(const std::optional<std::vector<std::string>>& productIDs,
                                          const std::optional<std::vector<std::string>>& subProductIDs) {
  // Without one-time products nothing is sent, even if there are subscription ids.
  if (!productIDs || productIDs->empty()) return;
  // Each list travels as one comma-separated text: the ids a and b become "a,b". A missing
  // subscription list becomes an empty text.
  Call("GetIapPrice", Answers::Join(*productIDs, ","),
       Answers::Join(subProductIDs.value_or(std::vector<std::string>{}), ","));
}

void SDK_Android::RequestPurchaseProducts(const std::optional<std::vector<PayProductInfo>>& requestList) {
  // The empty list is turned away before the buffer is filled, so it cannot become the list that
  // later requests repeat.
  if (!requestList || requestList->empty()) return;
  // The first list asked for stands for every later request of this run.
  if (mRequestProductBuffer.empty()) mRequestProductBuffer = Game::ToJsonText(*requestList);
  // This uses the same Java method as the overload above, but the first argument is JSON and the
  // second stays empty.
  Call("GetIapPrice", mRequestProductBuffer, std::string());
}

std::optional<PriceMap> SDK_Android::GetProductsInfoFromCache() {
  const std::string text = Call<std::string>("GetProductsInfo");
  // No text means that there is no cached answer; text that holds no usable price gives an empty
  // map instead.
  if (text.empty()) return std::nullopt;
  return AndroidAnswers::ParsePrices(text);
}

void SDK_Android::OnPayConfig(Callback<const std::vector<PayProductInfo>&> action) {
  // There is one slot: a new action replaces the one before it.
  mOnPayConfigAction = std::move(action);
}

std::optional<std::vector<PayProductInfo>> SDK_Android::GetPayConfig() {
  return Answers::ParsePayConfig(Call<std::string>("GetPayConfig"));
}

bool SDK_Android::PurchaseProductWithIndentifier(const std::string& pInfo,
                                                 const std::optional<std::string>& customUserData) {
  CallWillShowSystemWindowEvent();
  // The empty texts and float zeros fill the remaining places of the Java method. They must keep
  // their kinds: 0 in place of 0.0f would look for a method that takes an int.
  Call("PurchaseProductWithIndentifier", OrderJson(pInfo, customUserData), std::string(), std::string(), 0.0f, 0.0f);
  // True says that the purchase was requested, not that it was paid.
  return true;
}

bool SDK_Android::PurchaseProductWithIndentifier_Subscribe(const std::string& pInfo,
                                                           const std::optional<std::string>& customUserData) {
  CallWillShowSystemWindowEvent();
  // The order record is the same as for a one-time purchase; the separate Java method is what
  // makes it a subscription.
  Call("PurchaseProductWithIndentifierSub", OrderJson(pInfo, customUserData), std::string(), std::string(), 0.0f, 0.0f);
  return true;
}

bool SDK_Android::PayProduction(const std::optional<PayProductInfo>& pInfo, bool, const std::string&,
                                const std::string&, float, float) {
  // The check precedes the event, so a missing product announces no window. Of all the arguments
  // only the product id is sent.
  if (!pInfo) return false;
  CallWillShowSystemWindowEvent();
  Call("BuySomething", pInfo->productId);
  return true;
}

void SDK_Android::ConsumePayOrder(const PayResultInfo& payResultInfo, bool) { Call("DoOrder", payResultInfo.pInfo); }

void SDK_Android::DoSendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict) {
  Call("SendAnalyticsEvent", eventName, ParametersJson(dict));
}

void SDK_Android::DoSendProperty(const std::string& key, const std::string& value, SDKPropertyType type) {
  Call("SendProperty", key, value, static_cast<int>(type));
}

void SDK_Android::DoSendLaunchEvent(const std::string&, const Game::JsonValue&, const std::string& oldValue) {
  // Only the old value reaches Java; the event name and its parameters are not used here.
  Call("SendLaunchEvent", oldValue);
}

void SDK_Android::DoSendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict) {
  // Null and empty parameters both become "{}", so Java receives a JSON object in either case.
  Call("SendPurchaseEvent", price, currencyCode, MissingOrEmpty(dict) ? std::string("{}") : dict.Dump());
}

void SDK_Android::DoSendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict) {
  // Null parameters go as an empty text here, where the events above send "{}".
  Call("SendRecommentEvent", eventName, dict.IsNull() ? std::string() : dict.Dump());
}

void SDK_Android::DoSendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict) {
  // An exception event without details is dropped, where the other events are still sent.
  if (MissingOrEmpty(dict)) return;
  Call("SendException", eventName, dict.Dump());
}

void SDK_Android::SetTGATimestamp(int64_t timestamp) { Call("SetTGATimestamp", timestamp); }

// Login and cloud documents.

void SDK_Android::Login(LoginPlatformType type, const std::string& firebaseCollectionName) {
  // Unknown is turned away before the window is announced. Below, Google has its own Java method
  // and any remaining type goes to "loginFacebook".
  if (type == LoginPlatformType::Unknown) return;
  CallWillShowSystemWindowEvent();
  Call(type == LoginPlatformType::Google ? "loginGoogle" : "loginFacebook", firebaseCollectionName);
}

bool SDK_Android::Logout(LogoutPlatformType type) { return Call<bool>("logoutClient", static_cast<int>(type)); }

void SDK_Android::GetUserInfo(Callback<const LoginPlatformResultInfo&> action) {
  // Before the start the action is neither kept nor called.
  if (!Started()) return;
  // There is one slot, so a second request takes the place of an action still waiting. It is
  // stored before the call, so that an answer finds it however soon it comes.
  mCurGetUserInfoAction = std::move(action);
  CallWhenStarted("getLoginUserInfo");
}

void SDK_Android::GetStoreData(const std::string& collectionName, const std::string& key,
                               Callback<const GetAccountResultInfo&> action) {
  if (!Started()) return;
  // An entry in the map means that a read is under way. Further callers join its list, an equal
  // callback once, and no second call is sent.
  if (const auto pending = mGetStoreDataActionDict.find(key); pending != mGetStoreDataActionDict.end()) {
    // The read already on its way answers this caller too.
    if (std::find(pending->second.begin(), pending->second.end(), action) == pending->second.end()) {
      pending->second.push_back(std::move(action));
    }
    return;
  }
  // The first caller opens the entry before the call goes out, so that the answer finds someone
  // waiting.
  mGetStoreDataActionDict[key].push_back(std::move(action));
  CallWhenStarted("getFirebaseDocData", collectionName, key);
}

void SDK_Android::DeleteStoreData(const std::string&, Callback<const DeleteAccountResultInfo&> action) {
  // Nothing is sent to Java: the caller gets a failure at once, inside this call.
  action(DeleteAccountResultInfo{false, "account deletion is not offered on this device"});
}

void SDK_Android::UpdateOrAddData(const std::string& collectionName, const std::string& key,
                                  const Game::JsonValue& value, bool valueIsJsonStr, const std::string& customData,
                                  Callback<const UpdateAccountResultInfo&> action) {
  if (!Started()) return;
  // The object is built afresh, so nothing of an earlier write travels with this one.
  mUpdateDataDict = Game::JsonValue::MakeObject();
  Game::JsonValue data = value;
  // A value marked as JSON text travels as the structure it spells, so that it is stored as such.
  if (const std::string* text = value.GetString(); valueIsJsonStr && text) {
    // With the flag set, the text {"a":1} is sent as {"data":{"a":1}}; without it, "data" holds
    // the text itself. Text that does not parse stays text.
    if (auto parsed = Game::JsonValue::Parse(*text)) data = std::move(*parsed);
  }
  mUpdateDataDict.Set("data", std::move(data));
  // Single and batch writes line up in one queue in the order they are sent. The custom data of a
  // single write stays in this queue and is not sent, while a batch also passes it to Java.
  mUpdateResultQueue.push_back(PendingWrite{std::move(action), customData});
  CallWhenStarted("updateOrAddDocData", collectionName, key, mUpdateDataDict.Dump());
}

void SDK_Android::UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJson,
                                       const std::string& customData, Callback<const UpdateAccountResultInfo&> action) {
  if (!Started()) return;
  mUpdateResultQueue.push_back(PendingWrite{std::move(action), customData});
  CallWhenStarted("batchUpdateOrAddDocData", collectionName, batchDataJson, customData);
}

void SDK_Android::AddDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) {
  if (collectionName.empty() || !Started()) return;
  // Java has one listener per collection, however many callbacks share it. An entry in the map
  // means that it is registered, so a later callback just joins the list, and an equal one is not
  // added twice.
  if (const auto found = mDocPushInfoActionDict.find(collectionName); found != mDocPushInfoActionDict.end()) {
    if (std::find(found->second.begin(), found->second.end(), action) == found->second.end()) {
      found->second.push_back(std::move(action));
    }
    return;
  }
  mDocPushInfoActionDict[collectionName].push_back(std::move(action));
  CallWhenStarted("addFireDataListener", collectionName);
}

void SDK_Android::RemoveDocumentListener(const std::string& collectionName,
                                         Callback<const AccountDocPushInfo&> action) {
  if (collectionName.empty() || !Started()) return;
  const auto found = mDocPushInfoActionDict.find(collectionName);
  if (found == mDocPushInfoActionDict.end()) return;
  // The callback has to compare equal to the one that was added; an unknown one changes nothing.
  const auto listener = std::find(found->second.begin(), found->second.end(), action);
  if (listener == found->second.end()) return;
  found->second.erase(listener);
  // Java keeps listening while callbacks remain. With A and B added, removing A only shortens the
  // list; removing B ends the listener.
  if (!found->second.empty()) return;
  // The empty entry must go as well: if it stayed, the next AddDocumentListener would join it and
  // never register with Java again.
  mDocPushInfoActionDict.erase(found);
  CallWhenStarted("removeFireDataListener", collectionName);
}

void SDK_Android::AddTargetKeyListener(const std::string& collectionName, const std::string& key,
                                       Callback<const AccountTargetKeyPushInfo&> action) {
  // Before the start the callback is dropped, not stored for later.
  if (!Started()) return;
  const std::string listKey = collectionName + key;
  // Registration works as in AddDocumentListener: the first callback makes the Java call, later
  // ones join its list, and an equal one is kept once.
  if (const auto found = mTargetKeyListenerActionDict.find(listKey); found != mTargetKeyListenerActionDict.end()) {
    if (std::find(found->second.begin(), found->second.end(), action) == found->second.end()) {
      found->second.push_back(std::move(action));
    }
    return;
  }
  mTargetKeyListenerActionDict[listKey].push_back(std::move(action));
  CallWhenStarted("addTargetKeyListener", collectionName, key);
}

void SDK_Android::RemoveTargetKeyListenrer(const std::string& collectionName, const std::string& key) {
  CallWhenStarted("removeTargetKeyListener", collectionName, key);
}

}  // namespace SDK
