/*
 * Carries calls from C++ to the native iOS functions, one wrapper to one function, and converts
 * only what cannot cross a C boundary. Texts are lent as pointers for the length of the call, raw
 * bytes are turned into Base64 text, and returned texts pass through TakeText, which copies and
 * frees them. No state is kept and nothing is checked or retried here, so what a call means and
 * when it may be made is up to the native side. The Base64 helper at the end is the one method
 * that stays in C++.
 */
#include "platform/ios/ios_interface.h"

#include <cstdlib>
#include <cstring>

#include "framework/crypto/base64.h"

namespace SDK {
namespace {

/// Takes over a text that the native side allocated.
std::optional<std::string> TakeText(char* text) {
  // Null becomes none rather than empty text; each wrapper then decides whether its callers see
  // the difference.
  if (!text) return std::nullopt;
  std::string taken(text);
  // Freed only after the copy is made. The pointer is dead from here on, so each native answer
  // must go through this function exactly once.
  std::free(text);
  return taken;
}

}  // namespace

// Flags and numbers need no conversion and pass straight through, here and in the wrappers below.
bool IOSInterface::initSDK() { return extern_initSDK(); }
void IOSInterface::startAD() { extern_startAD(); }
bool IOSInterface::canGetIDFA() { return extern_canGetIDFA(); }
// Null is folded into empty text, so a caller cannot tell "no answer" from an empty one.
std::string IOSInterface::GetIDFA() { return TakeText(extern_GetIDFA()).value_or(std::string()); }
int64_t IOSInterface::getFreeStorageSpace() { return extern_getFreeStorageSpace(); }
int64_t IOSInterface::getTotalStorageSpace() { return extern_getTotalStorageSpace(); }
bool IOSInterface::canUseSystemDarkMode() { return extern_canUseSystemDarkMode(); }
bool IOSInterface::isSystemDarkMode() { return extern_isSystemDarkMode(); }
void IOSInterface::setPersonalizedAds(bool personalized) { extern_setPersonalizedAds(personalized); }
void IOSInterface::showInterstitialAD(const std::string& param, int coolDown, int timeCD) {
  // The pointer from c_str() is good only while the string lives unchanged, so the native side has
  // to copy a text that it keeps beyond the call. A zero byte inside the string would end the text
  // there.
  extern_showInterstitialAD(param.c_str(), coolDown, timeCD);
}
void IOSInterface::showADBannar() { extern_showADBannar(); }
void IOSInterface::hideADBannar() { extern_hideADBannar(); }
// An empty key arrives as empty text, not as null, because c_str() never gives null; this holds
// for all text arguments in these wrappers.
void IOSInterface::showRewardVideo(const std::string& key) { extern_showRewardVideo(key.c_str()); }
bool IOSInterface::isInterstitialReady(const std::string& key) { return extern_isInterstitialReady(key.c_str()); }
bool IOSInterface::isBannerReady() { return extern_isBannerReady(); }
bool IOSInterface::isRewardVideoReady(const std::string& key) { return extern_isRewardVideoReady(key.c_str()); }
bool IOSInterface::isOpenAdReady() { return extern_isOpenAdReady(); }
int IOSInterface::getADBannerHeight() { return extern_getADBannerHeight(); }
void IOSInterface::HiddenAllAds() { extern_HiddenAllAds(); }
void IOSInterface::ShowOpenAd() { extern_ShowOpenAd(); }
void IOSInterface::SetAutoLoadAdEnable(bool isEnable) { extern_SetAutoLoadAdEnable(isEnable); }
void IOSInterface::LoadInterstitialAD() { extern_LoadInterstitialAD(); }
void IOSInterface::LoadVideoAD() { extern_LoadVideoAD(); }
void IOSInterface::LoadOpenAD() { extern_LoadOpenAD(); }
void IOSInterface::TriggerDebugMsg(const std::string& msg) { extern_TriggerDebugMsg(msg.c_str()); }
bool IOSInterface::IsGDPRUser() { return extern_IsGDPRUser(); }
void IOSInterface::ShowUMPConsentView() { extern_ShowUMPConsentView(); }
void IOSInterface::SetB2BFlag(bool flag) { extern_SetB2BFlag(flag); }
// The optional is passed on as it is: null gives none, and an empty native text gives an empty
// string.
std::optional<std::string> IOSInterface::getConfigConstant() { return TakeText(extern_getConfigConstant()); }
// For the three lists of ready ads, too, none and empty text stay apart, so callers have to test
// the optional before using the text.
std::optional<std::string> IOSInterface::getRewardReadyAds() { return TakeText(extern_getRewardReadyAds()); }
std::optional<std::string> IOSInterface::getInterstitialReadyAds() {
  return TakeText(extern_getInterstitialReadyAds());
}
std::optional<std::string> IOSInterface::getOpenADReadyAds() { return TakeText(extern_getOpenADReadyAds()); }
// Both texts go over unchanged, so data must already be in the form that the native side reads.
void IOSInterface::sendFlurryEvent(const std::string& eventName, const std::string& data) {
  extern_sendFlurryEvent(eventName.c_str(), data.c_str());
}
void IOSInterface::sendFirebaseEvent(const std::string& key, const std::string& data, const std::string& oldValue) {
  // Three texts in a row: the compiler cannot notice if two of them change places, so the order
  // has to follow the declaration.
  extern_sendFirebaseEvent(key.c_str(), data.c_str(), oldValue.c_str());
}
void IOSInterface::sendPurchaseEvent(double price, const std::string& currencyCode, const std::string& parameters) {
  // The price crosses as a double and is not turned into text, so no rounding or number format
  // comes in on this side.
  extern_sendPurchaseEvent(price, currencyCode.c_str(), parameters.c_str());
}
void IOSInterface::sendRecomentEvent(const std::string& eventName, const std::string& data) {
  extern_sendRecomentEvent(eventName.c_str(), data.c_str());
}
void IOSInterface::sendErrorExceptionEvent(const std::string& eventName, const std::string& data) {
  extern_sendErrorExceptionEvent(eventName.c_str(), data.c_str());
}
void IOSInterface::sendAdjustEvent(const std::string& eventToken, const std::string& parameters) {
  extern_sendAdjustEvent(eventToken.c_str(), parameters.c_str());
}
void IOSInterface::setThinkingDataTimestamp(const std::string& timestampStr) {
  // The time goes over as text and is not parsed here; its format is a matter between the caller
  // and the native side.
  extern_setThinkingDataTimestamp(timestampStr.c_str());
}
void IOSInterface::setUserID(const std::string& userID) { extern_setUserID(userID.c_str()); }
void IOSInterface::autoSetUserID() { extern_autoSetUserID(); }
void IOSInterface::setUserProperty(const std::string& propertiesData) {
  extern_setUserProperty(propertiesData.c_str());
}
void IOSInterface::setAddedProperty(const std::string& key, const std::string& addValue) {
  // The amount to add is a text as well; no arithmetic is done on this side.
  extern_setAddedProperty(key.c_str(), addValue.c_str());
}
void IOSInterface::setOnceProperty(const std::string& key, const std::string& value) {
  extern_setOnceProperty(key.c_str(), value.c_str());
}
// This and the next three wrappers give empty text when the native side has no answer, so callers
// need no null test but should expect an empty string.
std::string IOSInterface::getAppVersion() { return TakeText(extern_getAppVersion()).value_or(std::string()); }
std::string IOSInterface::getSDKVersion() { return TakeText(extern_getSDKVersion()).value_or(std::string()); }
std::string IOSInterface::getSDKUserID() { return TakeText(extern_getSDKUserID()).value_or(std::string()); }
std::string IOSInterface::getSDKfpid() { return TakeText(extern_getSDKfpid()).value_or(std::string()); }
void IOSInterface::Log(const std::string& log) { extern_Log(log.c_str()); }
void IOSInterface::OpenWebView(const std::string& urlStr) { extern_OpenWebView(urlStr.c_str()); }
bool IOSInterface::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  // A C string ends at its first zero byte and no length is passed, so raw bytes would be cut
  // short: of 01 00 02 only the first would arrive. As Base64 they become "AQAC". The temporary
  // text lives until the end of the full expression, which covers the native call.
  return extern_WriteAllBytes(path.c_str(), Game::Base64Encode(bytes).c_str());
}
void IOSInterface::deviceVibrate(int vibrateLevel) { extern_deviceVibrate(vibrateLevel); }
bool IOSInterface::IsEnterFromLocalNotification() { return extern_IsEnterFromLocalNotification(); }
bool IOSInterface::IsEnterFromRemoteNotification() { return extern_IsEnterFromRemoteNotification(); }
void IOSInterface::CheckIsAllowNotification() { extern_CheckIsAllowNotification(); }
void IOSInterface::RequestNotificationPermission() { extern_RequestNotificationPermission(); }
void IOSInterface::SaveToPhotoAlbum(std::span<const uint8_t> imageBytes) {
  // Encoded for the same reason as in WriteAllBytes. The text is a third longer than the image and
  // exists beside it during the call: 3,000,000 bytes make 4,000,000 characters. Nothing is
  // returned, so the outcome is not known from this call.
  extern_SaveToPhotoAlbum(Game::Base64Encode(imageBytes).c_str());
}
void IOSInterface::SaveVideoToAlbum(const std::string& videoPath) { extern_SaveVideoToAlbum(videoPath.c_str()); }
void IOSInterface::SharePicture(const std::string& imagePath) { extern_SharePicture(imagePath.c_str()); }
void IOSInterface::ShareVideo(const std::string& videoPath) { extern_ShareVideo(videoPath.c_str()); }
void IOSInterface::ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight,
                                   const std::string& outputFolderPath) {
  // The two sizes are plain ints side by side; width goes first.
  extern_ShowImagePicker(expectThumbnailWidth, expectThumbnailHeight, outputFolderPath.c_str());
}
void IOSInterface::StartRecordVideoFrame(const std::string& outputPath, int width, int height, int fps) {
  // The output path, size and frame rate are given only here; UpdateRecordVideoFrame passes
  // nothing but the path of a picture.
  extern_StartRecordVideoFrame(outputPath.c_str(), width, height, fps);
}
void IOSInterface::UpdateRecordVideoFrame(const std::string& targetPicturePath) {
  extern_UpdateRecordVideoFrame(targetPicturePath.c_str());
}
void IOSInterface::StopRecordVideoFrame() { extern_StopRecordVideoFrame(); }
void IOSInterface::CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                               const std::string& otherInfo) {
  // Two paths in a row: the frames to read come first, the video to write second.
  extern_CreateVideo(imageFramePath.c_str(), outputPath.c_str(), fps, otherInfo.c_str());
}
void IOSInterface::ShowAlertView(const std::string& title, const std::string& message) {
  extern_ShowAlertView(title.c_str(), message.c_str());
}
bool IOSInterface::IsInstallApp(const std::string& appSchemeName) { return extern_IsInstallApp(appSchemeName.c_str()); }
bool IOSInterface::OpenApp(const std::string& appSchemeName) { return extern_OpenApp(appSchemeName.c_str()); }
std::string IOSInterface::GetAppOpenURLParam() { return TakeText(extern_GetAppOpenURLParam()).value_or(std::string()); }
std::string IOSInterface::GetAppPushLaunchParam(const std::string& key) {
  // The key is lent and the answer taken over: the key's buffer stays with the caller's string,
  // while the returned text is copied and freed.
  return TakeText(extern_GetAppPushLaunchParam(key.c_str())).value_or(std::string());
}
void IOSInterface::RequestProductIDs(const std::string& productIDs) { extern_RequestProductIDs(productIDs.c_str()); }
void IOSInterface::Pay(const std::string& pInfoJson) { extern_Pay(pInfoJson.c_str()); }
void IOSInterface::PayWithParams(const std::string& pInfoJson, bool isSub, const std::string& scene,
                                 const std::string& priceCode, double price, double priceUSD) {
  // The last two arguments are both doubles, price and then priceUSD; swapping them would compile
  // without a word.
  extern_PayWithParams(pInfoJson.c_str(), isSub, scene.c_str(), priceCode.c_str(), price, priceUSD);
}
void IOSInterface::ConsumePurchase(const std::string& purchaseJsonData) {
  extern_ConsumePurchase(purchaseJsonData.c_str());
}
void IOSInterface::RestorePay() { extern_RestorePay(); }
// Unlike getConfigConstant, this hides a null answer behind empty text.
std::string IOSInterface::GetPayConfig() { return TakeText(extern_GetPayConfig()).value_or(std::string()); }
void IOSInterface::SetFirebaseCollectionName(const std::string& firebaseCollectionName) {
  extern_SetFirebaseCollectionName(firebaseCollectionName.c_str());
}
// The platform is a bare number, so a caller that has an enum must convert it to the value that
// the native side uses.
void IOSInterface::Login(int platformType) { extern_Login(platformType); }
bool IOSInterface::Logout(int platformType) { return extern_Logout(platformType); }
bool IOSInterface::IsAppleLoginSupport() { return extern_IsAppleLoginSupport(); }
// Nothing comes back from this call, so a caller cannot use the user's details right after it.
void IOSInterface::GetCurrentLoginUserInfo() { extern_GetCurrentLoginUserInfo(); }
void IOSInterface::GetStoreData(const std::string& collectionName, const std::string& key) {
  // Returns nothing as well; the value that was read is not available when this call ends.
  extern_GetStoreData(collectionName.c_str(), key.c_str());
}
void IOSInterface::DeleteStoreData(const std::string& collectionName) {
  extern_DeleteStoreData(collectionName.c_str());
}
void IOSInterface::UpdateOrAddData(const std::string& collectionName, const std::string& key,
                                   const std::string& jsonStr, bool valueIsJsonStr, const std::string& customData) {
  // The flag travels beside jsonStr and is not compared with it, so the caller has to keep the two
  // in agreement. The three texts before it must stay in this order, as the compiler cannot tell
  // them apart.
  extern_UpdateOrAddData(collectionName.c_str(), key.c_str(), jsonStr.c_str(), valueIsJsonStr, customData.c_str());
}
void IOSInterface::UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJsonStr,
                                        const std::string& customData) {
  // The whole batch goes over as one text, so it has no separate key argument.
  extern_UpdateOrAddBatchData(collectionName.c_str(), batchDataJsonStr.c_str(), customData.c_str());
}
void IOSInterface::AddDocumentListener(const std::string& collectionName) {
  extern_AddDocumentListener(collectionName.c_str());
}
void IOSInterface::RemoveDocumentListener(const std::string& collectionName) {
  extern_RemoveDocumentListener(collectionName.c_str());
}
void IOSInterface::AddTargetKeyListener(const std::string& collectionName, const std::string& key) {
  extern_AddTargetKeyListener(collectionName.c_str(), key.c_str());
}
void IOSInterface::RemoveTargetKeyListener(const std::string& collectionName, const std::string& key) {
  // Takes the same pair of texts, in the same order, as AddTargetKeyListener.
  extern_RemoveTargetKeyListener(collectionName.c_str(), key.c_str());
}
bool IOSInterface::NeedProcessADPermission() { return extern_NeedProcessADPermission(); }
bool IOSInterface::CheckAdvertisingTrackingEnabled() { return extern_CheckAdvertisingTrackingEnabled(); }
bool IOSInterface::CanRequestADPermission() { return extern_CanRequestADPermission(); }
bool IOSInterface::IsGrantADPermission() { return extern_IsGrantADPermission(); }
void IOSInterface::RequestADPermission() { extern_RequestADPermission(); }
// The number is passed on unchecked, so its meaning is fixed by the native side.
void IOSInterface::GoToSystemSetting(int type) { extern_GoToSystemSetting(type); }
void IOSInterface::PlayerPrefs_SetString(const std::string& key, const std::string& value) {
  extern_PlayerPrefs_SetString(key.c_str(), value.c_str());
}
std::optional<std::string> IOSInterface::PlayerPrefs_GetString(const std::string& key) {
  // The optional lets a caller tell a key without an answer from one whose text is empty, and so
  // choose its own default.
  return TakeText(extern_PlayerPrefs_GetString(key.c_str()));
}
void IOSInterface::PlayerPrefs_Save() { extern_PlayerPrefs_Save(); }
void IOSInterface::OnEngineGameInitFinish() { extern_OnEngineGameInitFinish(); }
void IOSInterface::DoTest() { extern_DoTest(); }

std::string IOSInterface::EncodeToBase64String(const std::string& text) {
  // Stays in C++ and calls no native function. For example, "Hi" gives "SGk=", where the sign at
  // the end pads two bytes to a full group of four characters.
  return text.empty() ? std::string() : Game::Base64Encode(text);
}

}  // namespace SDK
