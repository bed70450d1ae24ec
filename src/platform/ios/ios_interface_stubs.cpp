// The iOS side's functions where it is not linked in: each answers as a phone without the native SDK would. They
// are weak, so that a program that brings its own native side (the desktop companion) replaces them.

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/ios/ios_interface.h"

namespace {

// Returns a heap copy of the text from malloc, so the receiver owns it and has to release it with
// free, not delete. Each call makes a new buffer; handing out a literal or the inside of a string
// instead would leave the receiver with memory it must not free.
char* CopyText(const std::string& text) {
  // One byte more than the text, for the ending zero: the 10 characters of "no ios sdk" take 11
  // bytes, and empty text still takes 1, so an empty answer is a buffer of its own.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

// C linkage keeps the names unmangled, so they match a native side's definitions by name alone,
// and weak lets the linker take a strong definition of the same name without a duplicate symbol
// error. A stub written without this macro would clash with the native one.
#define STUB extern "C" __attribute__((weak))

STUB bool extern_initSDK() { return false; }
STUB void extern_startAD() {}
STUB bool extern_canGetIDFA() { return false; }
STUB char* extern_GetIDFA() { return CopyText(""); }
// -1 cannot be a real size, so it stays apart from 0, which would read as a full disk. A caller
// that compares free space with a needed amount has to test for it first.
STUB int64_t extern_getFreeStorageSpace() { return -1; }
STUB int64_t extern_getTotalStorageSpace() { return -1; }
STUB bool extern_canUseSystemDarkMode() { return false; }
STUB bool extern_isSystemDarkMode() { return false; }
STUB void extern_setPersonalizedAds(bool) {}
STUB void extern_showInterstitialAD(const char*, int, int) {}
STUB void extern_showADBannar() {}
STUB void extern_hideADBannar() {}
STUB void extern_showRewardVideo(const char*) {}
STUB bool extern_isInterstitialReady(const char*) { return false; }
STUB bool extern_isBannerReady() { return false; }
STUB bool extern_isRewardVideoReady(const char*) { return false; }
STUB bool extern_isOpenAdReady() { return false; }
STUB int extern_getADBannerHeight() { return -1; }
STUB void extern_HiddenAllAds() {}
STUB void extern_ShowOpenAd() {}
STUB void extern_SetAutoLoadAdEnable(bool) {}
STUB void extern_LoadInterstitialAD() {}
STUB void extern_LoadVideoAD() {}
STUB void extern_LoadOpenAD() {}
STUB void extern_TriggerDebugMsg(const char*) {}
STUB bool extern_IsGDPRUser() { return false; }
STUB void extern_ShowUMPConsentView() {}
STUB void extern_SetB2BFlag(bool) {}
STUB char* extern_getConfigConstant() { return nullptr; }
// Null here means no answer at all. SDK_IOS turns a missing answer into empty text, for which
// ReadyIds returns no list and logs nothing, while bad JSON would be logged as an error.
STUB char* extern_getRewardReadyAds() { return nullptr; }
STUB char* extern_getInterstitialReadyAds() { return nullptr; }
STUB char* extern_getOpenADReadyAds() { return nullptr; }
STUB void extern_sendFlurryEvent(const char*, const char*) {}
STUB void extern_sendFirebaseEvent(const char*, const char*, const char*) {}
STUB void extern_sendPurchaseEvent(double, const char*, const char*) {}
STUB void extern_sendRecomentEvent(const char*, const char*) {}
STUB void extern_sendErrorExceptionEvent(const char*, const char*) {}
STUB void extern_sendAdjustEvent(const char*, const char*) {}
STUB void extern_setThinkingDataTimestamp(const char*) {}
STUB void extern_setUserID(const char*) {}
STUB void extern_autoSetUserID() {}
STUB void extern_setUserProperty(const char*) {}
STUB void extern_setAddedProperty(const char*, const char*) {}
STUB void extern_setOnceProperty(const char*, const char*) {}
STUB char* extern_getAppVersion() { return CopyText(engine::Device::AppVersion()); }
STUB char* extern_getSDKVersion() { return CopyText("no ios sdk"); }
STUB char* extern_getSDKUserID() { return CopyText("no ios sdk"); }
STUB char* extern_getSDKfpid() { return CopyText("no ios sdk"); }
// The text goes in as an argument, not as the format, so braces in it are printed as they are.
// Null is replaced by empty text before it reaches the formatter.
STUB void extern_Log(const char* log) { engine::LogInfo("{}", log ? log : ""); }
STUB void extern_OpenWebView(const char* urlStr) {
  // The pointer is tested before its first character is read, so null and empty text both open
  // nothing.
  if (urlStr && *urlStr) engine::Device::OpenUrl(urlStr);
}
STUB bool extern_WriteAllBytes(const char*, const char*) { return false; }
STUB void extern_deviceVibrate(int) {}
STUB bool extern_IsEnterFromLocalNotification() { return false; }
STUB bool extern_IsEnterFromRemoteNotification() { return false; }
STUB void extern_CheckIsAllowNotification() {}
STUB void extern_RequestNotificationPermission() {}
STUB void extern_SaveToPhotoAlbum(const char*) {}
STUB void extern_SaveVideoToAlbum(const char*) {}
STUB void extern_SharePicture(const char*) {}
STUB void extern_ShareVideo(const char*) {}
STUB void extern_ShowImagePicker(int, int, const char*) {}
STUB void extern_StartRecordVideoFrame(const char*, int, int, int) {}
STUB void extern_UpdateRecordVideoFrame(const char*) {}
STUB void extern_StopRecordVideoFrame() {}
STUB void extern_CreateVideo(const char*, const char*, int, const char*) {}
STUB void extern_ShowAlertView(const char*, const char*) {}
STUB bool extern_IsInstallApp(const char*) { return false; }
STUB bool extern_OpenApp(const char*) { return false; }
STUB char* extern_GetAppOpenURLParam() { return CopyText(""); }
STUB char* extern_GetAppPushLaunchParam(const char*) { return CopyText(""); }
STUB void extern_RequestProductIDs(const char*) {}
// Starts no payment and sends no message, so neither success, failure nor cancel follows from this
// call.
STUB void extern_Pay(const char*) {}
STUB void extern_PayWithParams(const char*, bool, const char*, const char*, double, double) {}
STUB void extern_ConsumePurchase(const char*) {}
STUB void extern_RestorePay() {}
STUB char* extern_GetPayConfig() { return CopyText(""); }
STUB void extern_SetFirebaseCollectionName(const char*) {}
STUB void extern_Login(int) {}
// The one stub that answers true: without a login there is no session to end, so logging out
// counts as done.
STUB bool extern_Logout(int) { return true; }
STUB bool extern_IsAppleLoginSupport() { return false; }
STUB void extern_GetCurrentLoginUserInfo() {}
STUB void extern_GetStoreData(const char*, const char*) {}
STUB void extern_DeleteStoreData(const char*) {}
STUB void extern_UpdateOrAddData(const char*, const char*, const char*, bool, const char*) {}
STUB void extern_UpdateOrAddBatchData(const char*, const char*, const char*) {}
STUB void extern_AddDocumentListener(const char*) {}
STUB void extern_RemoveDocumentListener(const char*) {}
STUB void extern_AddTargetKeyListener(const char*, const char*) {}
STUB void extern_RemoveTargetKeyListener(const char*, const char*) {}
STUB bool extern_NeedProcessADPermission() { return false; }
STUB bool extern_CheckAdvertisingTrackingEnabled() { return false; }
STUB bool extern_CanRequestADPermission() { return false; }
STUB bool extern_IsGrantADPermission() { return false; }
STUB void extern_RequestADPermission() {}
STUB void extern_GoToSystemSetting(int) {}
STUB void extern_PlayerPrefs_SetString(const char*, const char*) {}
// Null stands for an absent key and not for stored empty text. As extern_PlayerPrefs_SetString
// keeps nothing, a value written a moment earlier reads as absent too.
STUB char* extern_PlayerPrefs_GetString(const char*) { return nullptr; }
STUB void extern_PlayerPrefs_Save() {}
STUB void extern_OnEngineGameInitFinish() {}
STUB void extern_DoTest() {}
