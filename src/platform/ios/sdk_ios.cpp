/*
 * Carries out the SDK operations on iOS, mostly by passing them to IOSInterface, and turns the
 * text that comes back at once into typed values. Enums go out as their integer values and
 * structured data as JSON text. An action kept for a later answer is stored before the native call
 * is made. An operation that raises the system window event does so after its checks for empty
 * input, so a refused call raises nothing, and before the call that leaves the game. The fixed
 * true of the show and pay operations means that the request was passed on, not that it succeeded.
 */
#include "platform/ios/sdk_ios.h"

#include <chrono>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/ios/ios_interface.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace SDK {
namespace {

// Counts whole seconds since the clock's epoch and drops the fraction: 1700000000.9 becomes
// "1700000000". It is text because the pay orders carry their time as a JSON string.
std::string NowSecondsText() {
  const auto now = engine::DeviceClock::NowUtc().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Tests for null before asking for the size. An empty object counts like no parameters, and the
// DoSend methods that use this then send no event at all.
bool MissingOrEmpty(const Game::JsonValue& dict) { return dict.IsNull() || dict.size() == 0; }

/// The ready ad sources of an iOS answer: a JSON array of integers; none for empty text or, logged, bad text.
std::optional<std::vector<int>> ReadyIds(const std::string& text, std::string_view operation) {
  // No text is a normal answer, so it returns before the parser could report it as an error.
  if (text.empty()) return std::nullopt;
  auto json = Game::JsonValue::Parse(text);
  std::vector<int> ids;
  bool read = json && json->IsArray();
  if (read) {
    for (const Game::JsonValue& item : json->items()) {
      const std::optional<int64_t> id = item.GetInt64();
      // One item that is not a whole number spoils the whole answer: [3, "x", 5] gives no list,
      // not {3}, so a caller does not take a part for the full set.
      if (!id) {
        read = false;
        break;
      }
      ids.push_back(static_cast<int>(*id));
    }
  }
  if (!read) {
    engine::LogError("SDK_IOS: {}(): Parse Error: msg = {}, json = {}", operation,
                     json ? "not an array of whole numbers" : json.message(), text);
    return std::nullopt;
  }
  return ids;
}

}  // namespace

// Device and system.

std::string SDK_IOS::TryGetAppOpenURLParam() { return IOSInterface::GetAppOpenURLParam(); }
std::string SDK_IOS::TryGetAppPushLaunchParam(const std::string& key) {
  return IOSInterface::GetAppPushLaunchParam(key);
}
std::string SDK_IOS::GetAppVersion() { return IOSInterface::getAppVersion(); }
std::string SDK_IOS::GetSDKVersion() { return IOSInterface::getSDKVersion(); }
std::string SDK_IOS::GetSDKUserID() { return IOSInterface::getSDKUserID(); }
void SDK_IOS::Log(const std::string& log) { IOSInterface::Log(log); }
bool SDK_IOS::CanGetIDFA() { return IOSInterface::canGetIDFA(); }
std::string SDK_IOS::GetIDFA() { return IOSInterface::GetIDFA(); }
int64_t SDK_IOS::GetFreeStorageSpace() { return IOSInterface::getFreeStorageSpace(); }
int64_t SDK_IOS::GetTotalStorageSpace() { return IOSInterface::getTotalStorageSpace(); }

void SDK_IOS::GoToSystemSetting(GoToSystemSettingType type) {
  // Raised first because the native call takes the user out of the game's own view; the other way
  // round, listeners could hear of it too late.
  CallWillShowSystemWindowEvent();
  // The native side receives the bare number, so a changed order or value in the enum changes
  // which page is asked for.
  IOSInterface::GoToSystemSetting(static_cast<int>(type));
}

void SDK_IOS::DeviceVibrate(DeviceVibrateLevel level) { IOSInterface::deviceVibrate(static_cast<int>(level)); }
void SDK_IOS::SetB2BFlag(bool isOpen) { IOSInterface::SetB2BFlag(isOpen); }
void SDK_IOS::MarkGameInitFinish(const std::string&) { IOSInterface::OnEngineGameInitFinish(); }

void SDK_IOS::ShowSystemMsgWindow(const std::string& title, const std::string& content) {
  CallWillShowSystemWindowEvent();
  IOSInterface::ShowAlertView(title, content);
}

void SDK_IOS::TriggerDebugMsg(const std::string& msg) { IOSInterface::TriggerDebugMsg(msg); }

void SDK_IOS::SetSqliteString(const std::string& key, const std::string& value) {
  NativePlayerPrefs_SetString(key, value);
  NativePlayerPrefs_Save();
}

std::string SDK_IOS::GetSqliteString(const std::string& key, const std::string& defaultValue) {
  return NativePlayerPrefs_GetString(key).value_or(defaultValue);
}

void SDK_IOS::NativePlayerPrefs_SetString(const std::string& key, const std::string& value) {
  IOSInterface::PlayerPrefs_SetString(key, value);
}

std::optional<std::string> SDK_IOS::NativePlayerPrefs_GetString(const std::string& key) {
  return IOSInterface::PlayerPrefs_GetString(key);
}

void SDK_IOS::NativePlayerPrefs_Save() { IOSInterface::PlayerPrefs_Save(); }

bool SDK_IOS::WriteFileByNative(const std::string& path, std::span<const uint8_t> bytes) {
  // Empty data is refused like an empty path, so this cannot be used to create or clear a file.
  if (path.empty() || bytes.empty()) return false;
  return IOSInterface::WriteAllBytes(path, bytes);
}

// Links, pages and notifications.

void SDK_IOS::OpenWebView(const std::string& url, const std::string&) {
  if (url.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::OpenWebView(url);
}

void SDK_IOS::TurnToRate() {
  CallWillShowSystemWindowEvent();
  engine::Device::OpenUrl(SDKDefine::AppStoreLink());
}

void SDK_IOS::SendEMail(const std::string& target, const std::string& title, const std::string& content) {
  CallWillShowSystemWindowEvent();
  // Escaped, so that a "#", "&" or "?" in the texts stays text instead of ending the body or adding fields.
  engine::Device::OpenUrl(Answers::MailtoLink(target, title, content));
}

// Facebook is the one app asked about; for the others the && stops before the native call and the
// answer is false.
bool SDK_IOS::IsInstallApp(AppType app) { return app == AppType::Facebook && IOSInterface::IsInstallApp("fb://"); }

bool SDK_IOS::OpenApp(const std::string& appSchemeName) { return IOSInterface::OpenApp(appSchemeName); }

void SDK_IOS::CheckIsAllowNotification(Callback<bool> onResult) {
  // Stored before the question is asked, as an answer that came back during the call would
  // otherwise find the earlier action or none.
  m_CheckIsAllowNotificationCallback = std::move(onResult);
  IOSInterface::CheckIsAllowNotification();
}

void SDK_IOS::RegisterPush() { IOSInterface::RequestNotificationPermission(); }

void SDK_IOS::RegisterPush(const std::string& title, const std::string& content, float hour, const std::string&) {
  // The base class name is needed: the two RegisterPush overloads of this class hide the base's,
  // so a plain call with three arguments would not compile. The push type is not passed on.
  SDKManager::RegisterPush(title, content, hour);
}

// Sharing, album, picker and video.

void SDK_IOS::DoSharePicture(const std::string& imagePath) {
  if (imagePath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SharePicture(imagePath);
}

void SDK_IOS::DoShareVideo(const std::string& videoPath) {
  if (videoPath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::ShareVideo(videoPath);
}

void SDK_IOS::SaveToPhotoAlbum(std::span<const uint8_t> imageBytes) {
  if (imageBytes.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SaveToPhotoAlbum(imageBytes);
}

void SDK_IOS::SaveVideoToAlbum(const std::string& videoPath) {
  if (videoPath.empty()) return;
  CallWillShowSystemWindowEvent();
  IOSInterface::SaveVideoToAlbum(videoPath);
}

void SDK_IOS::ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight,
                              const std::string& outputFolderPath) {
  IOSInterface::ShowImagePicker(expectThumbnailWidth, expectThumbnailHeight, outputFolderPath);
}

void SDK_IOS::CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                          const std::string& otherInfo) {
  if (imageFramePath.empty() || outputPath.empty()) return;
  IOSInterface::CreateVideo(imageFramePath, outputPath, fps, otherInfo);
}

// Nothing about the recording is kept in this class and the order is not checked, so the caller
// has to start, then add frames, then stop.
void SDK_IOS::StartRecordFrame(const std::string& outputPath, int width, int height, int fps) {
  IOSInterface::StartRecordVideoFrame(outputPath, width, height, fps);
}

void SDK_IOS::UpdateRecordFrame(const std::string& targetPicturePath) {
  IOSInterface::UpdateRecordVideoFrame(targetPicturePath);
}

void SDK_IOS::StopRecordAction() { IOSInterface::StopRecordVideoFrame(); }

// Ads and consent.

void SDK_IOS::StartAdLogic() { IOSInterface::startAD(); }
bool SDK_IOS::IsCanShowBanner() { return IOSInterface::isBannerReady(); }

bool SDK_IOS::ShowOrHideBannerAD(bool flag, SDKTargetLayout) {
  if (flag) {
    IOSInterface::showADBannar();
  } else {
    IOSInterface::hideADBannar();
  }
  // Answers true for hiding as well as showing, and whether or not a banner was loaded;
  // IsCanShowBanner is the question to ask for that. The layout argument has no effect.
  return true;
}

int SDK_IOS::GetADBannerHeight() { return IOSInterface::getADBannerHeight(); }

bool SDK_IOS::IsCanShowInterstitialAD(const std::optional<std::string>& param) {
  return IOSInterface::isInterstitialReady(param.value_or(""));
}

bool SDK_IOS::IsCanPlayVideo(const std::optional<std::string>& param) {
  return IOSInterface::isRewardVideoReady(param.value_or(""));
}

bool SDK_IOS::ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) {
  IOSInterface::showInterstitialAD(param.value_or(""), coolDown, timeCD);
  return true;
}

bool SDK_IOS::ShowRewardVideo(const std::optional<std::string>& param) {
  IOSInterface::showRewardVideo(param.value_or(""));
  return true;
}

void SDK_IOS::HiddenAllAds() { IOSInterface::HiddenAllAds(); }

bool SDK_IOS::ShowOpenAd() {
  IOSInterface::ShowOpenAd();
  return true;
}

bool SDK_IOS::IsCanShowOpenAd() { return IOSInterface::isOpenAdReady(); }
void SDK_IOS::SetAutoLoadAdEnable(bool isEnable) { IOSInterface::SetAutoLoadAdEnable(isEnable); }
void SDK_IOS::LoadInterstitialAd() { IOSInterface::LoadInterstitialAD(); }
void SDK_IOS::LoadVideoAd() { IOSInterface::LoadVideoAD(); }
void SDK_IOS::LoadOpenAd() { IOSInterface::LoadOpenAD(); }

std::optional<std::vector<int>> SDK_IOS::GetVideoAdsReadyInfo() {
  // A missing answer becomes empty text, which ReadyIds takes as no list without an error. The
  // method name is for its log line; the text "[2,7]" gives {2, 7}.
  return ReadyIds(IOSInterface::getRewardReadyAds().value_or(""), "GetVideoAdsReadyInfo");
}

std::optional<std::vector<int>> SDK_IOS::GetInterstitialAdsReadyInfo() {
  return ReadyIds(IOSInterface::getInterstitialReadyAds().value_or(""), "GetInterstitialAdsReadyInfo");
}

std::optional<std::vector<int>> SDK_IOS::GetOpenAdsReadyInfo() {
  return ReadyIds(IOSInterface::getOpenADReadyAds().value_or(""), "GetOpenAdsReadyInfo");
}

void SDK_IOS::SetPersonalizedAds(bool flag) { IOSInterface::setPersonalizedAds(flag); }
bool SDK_IOS::IsGDPRUser() { return IOSInterface::IsGDPRUser(); }
void SDK_IOS::ShowUMPConsentView() { IOSInterface::ShowUMPConsentView(); }
bool SDK_IOS::NeedProcessADPermission() { return IOSInterface::NeedProcessADPermission(); }
bool SDK_IOS::CheckAdvertisingTrackingEnabled() { return IOSInterface::CheckAdvertisingTrackingEnabled(); }
bool SDK_IOS::CanRequestADPermission() { return IOSInterface::CanRequestADPermission(); }
bool SDK_IOS::IsGrantADPermission() { return IOSInterface::IsGrantADPermission(); }

void SDK_IOS::RequestADPermission(Callback<bool> onResult) {
  CallWillShowSystemWindowEvent();
  requestADPermissionCallback = std::move(onResult);
  IOSInterface::RequestADPermission();
}

// Purchases and analytics.

void SDK_IOS::RequestPurchaseProducts(const std::optional<std::vector<std::string>>& productIDs,
                                      const std::optional<std::vector<std::string>>& subProductIDs) {
  if (!productIDs && !subProductIDs) return;
  std::vector<std::string> ids = productIDs.value_or(std::vector<std::string>{});
  // Subscriptions follow the plain products in one list, without a mark for the kind: {"a", "b"}
  // and {"c"} are requested as a, b and c.
  if (subProductIDs) ids.insert(ids.end(), subProductIDs->begin(), subProductIDs->end());
  const std::string joined = Answers::Join(ids, ",");
  if (!joined.empty()) IOSInterface::RequestProductIDs(joined);
}

void SDK_IOS::OnPayConfig(Callback<const std::vector<PayProductInfo>&> action) {
  mOnPayConfigAction = std::move(action);
}

std::optional<std::vector<PayProductInfo>> SDK_IOS::GetPayConfig() {
  return Answers::ParsePayConfig(IOSInterface::GetPayConfig());
}

bool SDK_IOS::PurchaseProductWithIndentifier(const std::string& pInfo,
                                             const std::optional<std::string>& customUserData) {
  if (pInfo.empty()) return false;
  CallWillShowSystemWindowEvent();
  // The order is a JSON object with three text fields. Missing user data is written as empty text,
  // so the field is present in each order, for example productId "gem", time "1700000000",
  // customUserData "".
  Game::JsonValue order = Game::JsonValue::MakeObject();
  order.Add("productId", pInfo);
  order.Add("time", NowSecondsText());
  order.Add("customUserData", customUserData.value_or(""));
  IOSInterface::Pay(order.Dump());
  return true;
}

bool SDK_IOS::PurchaseProductWithIndentifier_Subscribe(const std::string& pInfo,
                                                       const std::optional<std::string>& customUserData) {
  // Takes the same path as a plain purchase, so the order does not say that it is a subscription;
  // PayProduction does pass such a flag.
  return PurchaseProductWithIndentifier(pInfo, customUserData);
}

bool SDK_IOS::PayProduction(const std::optional<PayProductInfo>& pInfo, bool isSub, const std::string& scene,
                            const std::string& currencyCode, float price, float priceUsd) {
  if (!pInfo || pInfo->productId.empty()) return false;
  CallWillShowSystemWindowEvent();
  Game::JsonValue product = Game::JsonValue::MakeObject();
  product.Add("productId", pInfo->productId);
  product.Add("time", NowSecondsText());
  product.Add("name", pInfo->name);
  product.Add("group", pInfo->group);
  product.Add("consumable", pInfo->consumable);
  product.Add("shopItemId", pInfo->shopItemId);
  product.Add("customUserData", pInfo->customUserData);
  // The prices widen from float to double and keep the float's rounding: 4.99 arrives as about
  // 4.98999977, so it needs rounding before it is compared or shown.
  IOSInterface::PayWithParams(product.Dump(), isSub, scene, currencyCode, price, priceUsd);
  return true;
}

bool SDK_IOS::RestorePay() {
  IOSInterface::RestorePay();
  return true;
}

void SDK_IOS::ConsumePayOrder(const PayResultInfo& payResultInfo, bool) {
  IOSInterface::ConsumePurchase(payResultInfo.pInfo);
}

void SDK_IOS::DoSendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict) {
  if (!MissingOrEmpty(dict)) IOSInterface::sendFlurryEvent(eventName, dict.Dump());
}

void SDK_IOS::DoSendProperty(const std::string& key, const std::string& value, SDKPropertyType type) {
  // Other property kinds end here, as do an empty key and an empty value, so a property cannot be
  // cleared by sending empty text.
  if (type != SDKPropertyType::SetUserProperty || key.empty() || value.empty()) return;
  Game::JsonValue property = Game::JsonValue::MakeObject();
  property.Add(key, value);
  IOSInterface::setUserProperty(property.Dump());
}

void SDK_IOS::DoSendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string& oldValue) {
  if (!MissingOrEmpty(dict)) IOSInterface::sendFirebaseEvent(key, dict.Dump(), oldValue);
}

void SDK_IOS::DoSendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict) {
  // The price is a separate argument, yet without parameters in dict the event is not sent, even
  // if the price is set.
  if (!MissingOrEmpty(dict)) IOSInterface::sendPurchaseEvent(price, currencyCode, dict.Dump());
}

void SDK_IOS::DoSendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict) {
  if (!MissingOrEmpty(dict)) IOSInterface::sendRecomentEvent(eventName, dict.Dump());
}

void SDK_IOS::DoSendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict) {
  if (!MissingOrEmpty(dict)) IOSInterface::sendErrorExceptionEvent(eventName, dict.Dump());
}

void SDK_IOS::DoSendAdjustEvent(const std::string& eventToken, const std::optional<StringMap>& dict) {
  if (!dict || dict->empty()) return;
  Game::JsonValue parameters = Game::JsonValue::MakeObject();
  for (const auto& [key, value] : *dict) parameters.Add(key, value);
  IOSInterface::sendAdjustEvent(eventToken, parameters.Dump());
}

void SDK_IOS::SetTGATimestamp(int64_t timestamp) { IOSInterface::setThinkingDataTimestamp(std::to_string(timestamp)); }

// Login and cloud documents.

void SDK_IOS::Login(LoginPlatformType type, const std::string& firebaseCollectionName) {
  CallWillShowSystemWindowEvent();
  // Set before the login starts, so the name is already in place if the login makes use of it.
  IOSInterface::SetFirebaseCollectionName(firebaseCollectionName);
  IOSInterface::Login(static_cast<int>(type));
}

bool SDK_IOS::Logout(LogoutPlatformType type) { return IOSInterface::Logout(static_cast<int>(type)); }
bool SDK_IOS::IsAppleLoginSupport() { return IOSInterface::IsAppleLoginSupport(); }
void SDK_IOS::SetUserIDToSDK(const std::string& userID) { IOSInterface::setUserID(userID); }

void SDK_IOS::GetUserInfo(Callback<const LoginPlatformResultInfo&> action) {
  // An empty action keeps the earlier receiver and still sends the request, so the answer then
  // goes to that one.
  if (action) getCurrentLoginUserInfoCallback = std::move(action);
  IOSInterface::GetCurrentLoginUserInfo();
}

void SDK_IOS::GetStoreData(const std::string& collectionName, const std::string& key,
                           Callback<const GetAccountResultInfo&> action) {
  if (collectionName.empty()) {
    action(GetAccountResultInfo{AccountResultType::Failed, {}});
    return;
  }
  if (action) getStoreDataCallback = std::move(action);
  IOSInterface::GetStoreData(collectionName, key);
}

void SDK_IOS::DeleteStoreData(const std::string& collectionName, Callback<const DeleteAccountResultInfo&> action) {
  // Replaced without a test: an empty action here removes the earlier receiver, unlike in
  // GetStoreData.
  deleteStoreDataCallback = std::move(action);
  IOSInterface::DeleteStoreData(collectionName);
}

void SDK_IOS::UpdateOrAddData(const std::string& collectionName, const std::string& key, const Game::JsonValue& value,
                              bool valueIsJsonStr, const std::string& customData,
                              Callback<const UpdateAccountResultInfo&> action) {
  // Only a null value is refused; 0, false and empty text are values and are written.
  if (collectionName.empty() || key.empty() || value.IsNull()) {
    // This action must not enter the queue: no native answer would come for it, and each later
    // answer would go to the wrong write.
    action(UpdateAccountResultInfo{AccountResultType::Failed, customData});
    return;
  }
  // Queued before sending, so an answer given during the call finds it. After writes A and B the
  // queue is A, B, and the first answer belongs to A.
  updateOrAddDataCallbacks.push_back(std::move(action));
  // The value is wrapped, so that a bare one also travels inside a JSON object: 5 becomes
  // {"value":5}. The member is rebuilt for each single write.
  UpdateDataTempDic = Game::JsonValue::MakeObject();
  UpdateDataTempDic.Set("value", value);
  IOSInterface::UpdateOrAddData(collectionName, key, UpdateDataTempDic.Dump(), valueIsJsonStr, customData);
}

void SDK_IOS::UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJson,
                                   const std::string& customData, Callback<const UpdateAccountResultInfo&> action) {
  if (collectionName.empty() || batchDataJson.empty()) {
    action(UpdateAccountResultInfo{AccountResultType::Failed, customData});
    return;
  }
  updateOrAddDataCallbacks.push_back(std::move(action));
  IOSInterface::UpdateOrAddBatchData(collectionName, batchDataJson, customData);
}

void SDK_IOS::AddDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) {
  documentListenerCallback = std::move(action);
  IOSInterface::AddDocumentListener(collectionName);
}

void SDK_IOS::RemoveDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&>) {
  // Cleared before the native removal, so a change reported while that runs finds no action.
  documentListenerCallback = nullptr;
  IOSInterface::RemoveDocumentListener(collectionName);
}

void SDK_IOS::AddTargetKeyListener(const std::string& collectionName, const std::string& key,
                                   Callback<const AccountTargetKeyPushInfo&>) {
  IOSInterface::AddTargetKeyListener(collectionName, key);
}

void SDK_IOS::RemoveTargetKeyListenrer(const std::string& collectionName, const std::string& key) {
  IOSInterface::RemoveTargetKeyListener(collectionName, key);
}

}  // namespace SDK
