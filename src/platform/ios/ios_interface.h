/*
 * Declares the way from C++ to the native iOS code in two layers: plain C functions and a class of
 * static wrappers for the rest of the program. A wrapper hands its call on in one step, keeps no
 * state and enforces no order of calls. Wrappers that return std::string merge a null answer with
 * an empty one, while those that return std::optional keep them apart. A changed signature has to
 * be changed in the C declaration, the wrapper and the native definition together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The C functions of the native iOS side. Texts go over as C strings; a text that comes back was allocated with
// malloc and belongs to the caller, and null stands for none. Where the native side is not linked in, each function
// is a stub that answers its "not present" value.
extern "C" {
// C linkage leaves parameter types out of the symbol name. A native definition with other
// parameters would therefore still link and then misread its arguments, so both sides must be kept
// alike by hand.
bool extern_initSDK();
void extern_startAD();
bool extern_canGetIDFA();
// The pointer is not const because ownership comes with it; calling this directly instead of
// through the wrapper leaves the freeing to the caller.
char* extern_GetIDFA();
// The count has 64 bits because storage sizes outgrow an int: 3,221,225,472 is above
// 2,147,483,647, the largest 32-bit value.
int64_t extern_getFreeStorageSpace();
int64_t extern_getTotalStorageSpace();
bool extern_canUseSystemDarkMode();
bool extern_isSystemDarkMode();
void extern_setPersonalizedAds(bool personalized);
// A const char* argument is only lent. It is valid until the function returns and must be neither
// freed nor kept by the native side.
void extern_showInterstitialAD(const char* param, int coolDown, int timeCD);
void extern_showADBannar();
void extern_hideADBannar();
void extern_showRewardVideo(const char* key);
// The answer describes the moment of the call; nothing on this side remembers it or reserves the
// ad.
bool extern_isInterstitialReady(const char* key);
bool extern_isBannerReady();
bool extern_isRewardVideoReady(const char* key);
bool extern_isOpenAdReady();
int extern_getADBannerHeight();
void extern_HiddenAllAds();
void extern_ShowOpenAd();
void extern_SetAutoLoadAdEnable(bool isEnable);
void extern_LoadInterstitialAD();
void extern_LoadVideoAD();
void extern_LoadOpenAD();
void extern_TriggerDebugMsg(const char* msg);
bool extern_IsGDPRUser();
void extern_ShowUMPConsentView();
void extern_SetB2BFlag(bool flag);
// This and the next three answers reach callers as optionals, so returning null or empty text
// makes a visible difference.
char* extern_getConfigConstant();
char* extern_getRewardReadyAds();
char* extern_getInterstitialReadyAds();
char* extern_getOpenADReadyAds();
void extern_sendFlurryEvent(const char* eventName, const char* data);
// All three arguments have the same type, so only their order tells them apart.
void extern_sendFirebaseEvent(const char* key, const char* data, const char* oldValue);
void extern_sendPurchaseEvent(double price, const char* currencyCode, const char* parameters);
void extern_sendRecomentEvent(const char* eventName, const char* data);
void extern_sendErrorExceptionEvent(const char* eventName, const char* data);
void extern_sendAdjustEvent(const char* eventToken, const char* parameters);
// The time is a text, not a number, so its format is part of the agreement between the two sides.
void extern_setThinkingDataTimestamp(const char* timestampStr);
void extern_setUserID(const char* userID);
void extern_autoSetUserID();
void extern_setUserProperty(const char* propertiesData);
void extern_setAddedProperty(const char* key, const char* addValue);
void extern_setOnceProperty(const char* key, const char* value);
// For this and the next three, null and empty text look the same to callers of the wrappers.
char* extern_getAppVersion();
char* extern_getSDKVersion();
char* extern_getSDKUserID();
char* extern_getSDKfpid();
void extern_Log(const char* log);
void extern_OpenWebView(const char* urlStr);
// The bytes come as Base64 text and have to be decoded before they are written; the text ends at
// its zero byte, so no length is passed.
bool extern_WriteAllBytes(const char* path, const char* bytesBase64Str);
void extern_deviceVibrate(int vibrateLevel);
bool extern_IsEnterFromLocalNotification();
bool extern_IsEnterFromRemoteNotification();
void extern_CheckIsAllowNotification();
void extern_RequestNotificationPermission();
// Base64 text too, although the parameter's name does not say so.
void extern_SaveToPhotoAlbum(const char* imageBytesStr);
void extern_SaveVideoToAlbum(const char* videoPath);
void extern_SharePicture(const char* imagePath);
void extern_ShareVideo(const char* videoPath);
// Both sizes are ints, so a swap of width and height would not be noticed by the compiler.
void extern_ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight, const char* outputFolderPath);
void extern_StartRecordVideoFrame(const char* outputPath, int width, int height, int fps);
void extern_UpdateRecordVideoFrame(const char* targetPicturePath);
void extern_StopRecordVideoFrame();
// The first path is for the frames and the second for the video; both are plain texts of the same
// type.
void extern_CreateVideo(const char* imageFramePath, const char* outputPath, int fps, const char* otherInfo);
void extern_ShowAlertView(const char* title, const char* message);
bool extern_IsInstallApp(const char* appSchemeName);
bool extern_OpenApp(const char* appSchemeName);
char* extern_GetAppOpenURLParam();
// The key is lent, but the answer is given away, so the native side must not return a pointer into
// the key or into a text of its own.
char* extern_GetAppPushLaunchParam(const char* key);
void extern_RequestProductIDs(const char* productIDs);
void extern_Pay(const char* pInfoJson);
// The two prices are neighbours of the same type: price first, then priceUSD.
void extern_PayWithParams(const char* pInfoJson, bool isSub, const char* scene, const char* priceCode, double price,
                          double priceUSD);
void extern_ConsumePurchase(const char* purchaseJsonData);
void extern_RestorePay();
char* extern_GetPayConfig();
void extern_SetFirebaseCollectionName(const char* firebaseCollectionName);
// A plain int keeps C++ enums out of the C interface; the numbers must mean the same on both
// sides.
void extern_Login(int platformType);
bool extern_Logout(int platformType);
bool extern_IsAppleLoginSupport();
void extern_GetCurrentLoginUserInfo();
// Returns nothing, in contrast to extern_PlayerPrefs_GetString, which answers at once.
void extern_GetStoreData(const char* collectionName, const char* key);
void extern_DeleteStoreData(const char* collectionName);
// jsonStr is a text in any case; the flag after it is the only thing in the call that says how to
// take it.
void extern_UpdateOrAddData(const char* collectionName, const char* key, const char* jsonStr, bool valueIsJsonStr,
                            const char* customData);
void extern_UpdateOrAddBatchData(const char* collectionName, const char* batchDataJsonStr, const char* customData);
void extern_AddDocumentListener(const char* collectionName);
void extern_RemoveDocumentListener(const char* collectionName);
// A listener is named by its collection and key, and no handle is returned that could be used to
// remove it.
void extern_AddTargetKeyListener(const char* collectionName, const char* key);
void extern_RemoveTargetKeyListener(const char* collectionName, const char* key);
bool extern_NeedProcessADPermission();
bool extern_CheckAdvertisingTrackingEnabled();
bool extern_CanRequestADPermission();
bool extern_IsGrantADPermission();
void extern_RequestADPermission();
void extern_GoToSystemSetting(int type);
void extern_PlayerPrefs_SetString(const char* key, const char* value);
// Null and empty text are different answers here, and the wrapper keeps them so.
char* extern_PlayerPrefs_GetString(const char* key);
void extern_PlayerPrefs_Save();
void extern_OnEngineGameInitFinish();
void extern_DoTest();
}

namespace SDK {

/// The C functions of the native iOS side, each behind a wrapper of the same name without "extern_" that converts
/// texts and frees the answers.
class IOSInterface {
 public:
  // The methods are static and follow the order of the C functions above, which makes it easy to
  // check the two lists against each other.
  static bool initSDK();
  static void startAD();
  static bool canGetIDFA();
  // Returns a copy that the caller owns, so nothing has to be freed; it is empty if the native
  // side has none.
  static std::string GetIDFA();
  static int64_t getFreeStorageSpace();
  static int64_t getTotalStorageSpace();
  static bool canUseSystemDarkMode();
  static bool isSystemDarkMode();
  static void setPersonalizedAds(bool personalized);
  // The two ints have the same type and go on in this order, coolDown before timeCD.
  static void showInterstitialAD(const std::string& param, int coolDown, int timeCD);
  static void showADBannar();
  static void hideADBannar();
  static void showRewardVideo(const std::string& key);
  static bool isInterstitialReady(const std::string& key);
  static bool isBannerReady();
  static bool isRewardVideoReady(const std::string& key);
  static bool isOpenAdReady();
  static int getADBannerHeight();
  static void HiddenAllAds();
  static void ShowOpenAd();
  static void SetAutoLoadAdEnable(bool isEnable);
  static void LoadInterstitialAD();
  static void LoadVideoAD();
  static void LoadOpenAD();
  static void TriggerDebugMsg(const std::string& msg);
  static bool IsGDPRUser();
  static void ShowUMPConsentView();
  static void SetB2BFlag(bool flag);
  // None means that the native side gave no text; test for it before use. The three lists of ready
  // ads behave alike.
  static std::optional<std::string> getConfigConstant();
  static std::optional<std::string> getRewardReadyAds();
  static std::optional<std::string> getInterstitialReadyAds();
  static std::optional<std::string> getOpenADReadyAds();
  static void sendFlurryEvent(const std::string& eventName, const std::string& data);
  // Pass empty text where there is no old value; the native side then gets an empty string, not
  // null.
  static void sendFirebaseEvent(const std::string& key, const std::string& data, const std::string& oldValue);
  // The currency goes over beside the price, and no conversion is made on the way.
  static void sendPurchaseEvent(double price, const std::string& currencyCode, const std::string& parameters);
  static void sendRecomentEvent(const std::string& eventName, const std::string& data);
  static void sendErrorExceptionEvent(const std::string& eventName, const std::string& data);
  static void sendAdjustEvent(const std::string& eventToken, const std::string& parameters);
  static void setThinkingDataTimestamp(const std::string& timestampStr);
  static void setUserID(const std::string& userID);
  static void autoSetUserID();
  static void setUserProperty(const std::string& propertiesData);
  // addValue is a text, so the caller formats the number.
  static void setAddedProperty(const std::string& key, const std::string& addValue);
  static void setOnceProperty(const std::string& key, const std::string& value);
  static std::string getAppVersion();
  static std::string getSDKVersion();
  static std::string getSDKUserID();
  static std::string getSDKfpid();
  static void Log(const std::string& log);
  static void OpenWebView(const std::string& urlStr);
  /// Passes the Base64 text of the bytes.
  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  // The level is passed on as it is, without a range check.
  static void deviceVibrate(int vibrateLevel);
  static bool IsEnterFromLocalNotification();
  static bool IsEnterFromRemoteNotification();
  static void CheckIsAllowNotification();
  static void RequestNotificationPermission();
  /// Passes the Base64 text of the bytes.
  static void SaveToPhotoAlbum(std::span<const uint8_t> imageBytes);
  static void SaveVideoToAlbum(const std::string& videoPath);
  static void SharePicture(const std::string& imagePath);
  static void ShareVideo(const std::string& videoPath);
  // The folder path and both sizes are handed over as given; the call itself returns no picture.
  static void ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight, const std::string& outputFolderPath);
  // Takes the settings of the whole recording; the update and stop calls below have no parameters
  // for them.
  static void StartRecordVideoFrame(const std::string& outputPath, int width, int height, int fps);
  static void UpdateRecordVideoFrame(const std::string& targetPicturePath);
  static void StopRecordVideoFrame();
  static void CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                          const std::string& otherInfo);
  static void ShowAlertView(const std::string& title, const std::string& message);
  static bool IsInstallApp(const std::string& appSchemeName);
  static bool OpenApp(const std::string& appSchemeName);
  static std::string GetAppOpenURLParam();
  // An unknown key and an empty value may both come back as empty text, since null is turned into
  // it.
  static std::string GetAppPushLaunchParam(const std::string& key);
  static void RequestProductIDs(const std::string& productIDs);
  static void Pay(const std::string& pInfoJson);
  // Neither price is derived from the other; the caller supplies both.
  static void PayWithParams(const std::string& pInfoJson, bool isSub, const std::string& scene,
                            const std::string& priceCode, double price, double priceUSD);
  static void ConsumePurchase(const std::string& purchaseJsonData);
  static void RestorePay();
  // Empty text stands for "no answer" here, so check for it before parsing.
  static std::string GetPayConfig();
  static void SetFirebaseCollectionName(const std::string& firebaseCollectionName);
  // Starts the login without returning a result, whereas Logout answers with a flag.
  static void Login(int platformType);
  static bool Logout(int platformType);
  static bool IsAppleLoginSupport();
  static void GetCurrentLoginUserInfo();
  static void GetStoreData(const std::string& collectionName, const std::string& key);
  static void DeleteStoreData(const std::string& collectionName);
  // Set valueIsJsonStr to match what jsonStr holds, as the wrapper does not look into the text.
  static void UpdateOrAddData(const std::string& collectionName, const std::string& key, const std::string& jsonStr,
                              bool valueIsJsonStr, const std::string& customData);
  // One text holds all the changes, so a batch has one customData for the whole and not one for
  // each key.
  static void UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJsonStr,
                                   const std::string& customData);
  static void AddDocumentListener(const std::string& collectionName);
  static void RemoveDocumentListener(const std::string& collectionName);
  static void AddTargetKeyListener(const std::string& collectionName, const std::string& key);
  // Give the same collection and key as for AddTargetKeyListener; the pair is all that names the
  // listener.
  static void RemoveTargetKeyListener(const std::string& collectionName, const std::string& key);
  static bool NeedProcessADPermission();
  static bool CheckAdvertisingTrackingEnabled();
  static bool CanRequestADPermission();
  static bool IsGrantADPermission();
  static void RequestADPermission();
  static void GoToSystemSetting(int type);
  static void PlayerPrefs_SetString(const std::string& key, const std::string& value);
  // Returns none, not empty text, if the native side has no answer for the key, so value_or can
  // supply a default.
  static std::optional<std::string> PlayerPrefs_GetString(const std::string& key);
  static void PlayerPrefs_Save();
  static void OnEngineGameInitFinish();
  static void DoTest();

  /// The Base64 text of the UTF-8 bytes of a text; empty for empty text.
  static std::string EncodeToBase64String(const std::string& text);

  // There is nothing to construct: the class has only static methods and no data, and deleting the
  // constructor makes an attempt to create an object fail at compile time.
  IOSInterface() = delete;
};

}  // namespace SDK
