/*
 * Carries the game's platform requests over to Android's Java side and takes the answers back.
 * Requests go out through the private Call, or through CallWhenStarted for cloud documents, which
 * also needs the started state held in jo and mInitFlag. Answers that cannot be returned at once
 * come back as text messages to the On... and Pay... handlers, which BindMessages ties to the
 * engine. Between the two, callbacks wait in the maps, the single slot and the queue at the end of
 * the class, so a request and its handler must agree on the same container. The two templates have
 * no body here, so their definitions must be visible wherever they are instantiated.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/call_bridge.h"
#include "platform/sdk/sdk_manager.h"

namespace SDK {

/// The bridge on Android: every operation calls a method of the Java singleton of "seliqa.vx.sdk.SDKManager" by its
/// name, with its arguments in a fixed order. A call that cannot reach Java, or fails there, is logged and answers
/// the default of its type, so the game goes on as if the service were absent.
class SDK_Android : public SDKManager {
 public:
  // Java finds the class by this text at run time. Renaming or stripping the Java class therefore
  // still compiles here, and the calls then fall back to their defaults.
  static constexpr std::string_view kJavaClassName = "seliqa.vx.sdk.SDKManager";

  // Device, storage and system.
  bool InitSDKManager() override;
  bool IsNativeLoadSuccess() override;
  // The fallback for an int is 0, which is no real API level: a check such as "at least 33" then
  // takes the branch for older systems.
  int GetOSIntVersion() override;
  int GetAppVersionCode() override;
  std::string GetOSVersion() override;
  std::string GetAppVersion() override;
  std::string GetSDKVersion() override;
  std::string GetSDKUserID() override;
  int GetEnterType() override;
  std::string GetEnterArgs() override;
  void Log(const std::string& log) override;
  std::string GetGAID() override;
  bool IsTablet() override;
  bool IsLowDevice() override;
  // Android defines a pixel size as dp times the screen's dpi over 160, so 10 dp on a 320 dpi
  // screen is 20 px. The result belongs to the device and must not be stored as a constant.
  int GetPXByDP(int dpValue) override;
  // Sixty-four bits are needed for sizes in bytes, as a 32-bit int ends at 2,147,483,647, just
  // under 2 GiB. The fallback of 0 looks the same as a full disk to the caller.
  int64_t GetFreeStorageSpace() override;
  int64_t GetTotalStorageSpace() override;
  int64_t GetFreeMemorySpace() override;
  std::string GetDeviceAvailablePath() override;
  bool CheckStoragePermission() override;
  bool IsGoToSetting() override;
  void GoToSystemSetting(GoToSystemSettingType type) override;
  void SetScreenAutoLock(bool isAutoLock) override;
  void DeviceVibrate(DeviceVibrateLevel vibrateLevel) override;
  void ForceExit() override;
  void MarkIsDoFocusSave(bool doSave) override;
  void SetInstallTime(int64_t timestamp) override;
  bool CheckSingleSDKState(const std::string& id) override;
  void MarkGameInitFinish(const std::string& gameInfo) override;
  void ShowSystemMsgWindow(const std::string& title, const std::string& content) override;
  void TriggerDebugMsg(const std::string& msg) override;
  void SendEngineException(const std::string& condition, const std::string& fileName, const std::string& trace,
                           const std::string& otherInfo) override;
  void SendEngineExceptionBatch(const std::string& args) override;
  void SetSqliteString(const std::string& key, const std::string& value) override;
  std::string GetSqliteString(const std::string& key, const std::string& defaultValue) override;
  // A span owns nothing, so the caller's buffer must stay alive and unchanged until this returns.
  bool WriteFileByNative(const std::string& path, std::span<const uint8_t> bytes) override;
  void UploadFile(const std::string& filePath, const std::string& serverPath) override;

  // Links, pages and notifications.
  void OpenWebView(const std::string& url, const std::string& title) override;
  void OpenStoreSub() override;
  void TurnToRate() override;
  void SendEMail(const std::string& target, const std::string& title, const std::string& content) override;
  bool IsInstallApp(AppType app) override;
  std::string TryGetAppOpenURLParam() override;
  std::string TryGetAppPushLaunchParam(const std::string& key) override;
  std::string GetFacebookDPInfo() override;
  std::string GetDeepLinkInfo() override;
  // No container in this class holds a callback of this type, unlike the cloud-document requests,
  // which have their own maps.
  void CheckIsAllowNotification(Callback<bool> onResult) override;
  bool GetPushState() override;
  bool CanApplyPushPermission() override;
  void RegisterPush() override;
  void RegisterPush(const std::string& title, const std::string& content, float hour) override;
  void RegisterPush(const std::string& title, const std::string& content, float hour,
                    const std::string& pushType) override;
  void OpenPush(const std::string& notifConfig) override;
  void ClearPush() override;

  // Sharing, album, wallpaper and video.
  void DoSharePicture(const std::string& imagePath) override;
  void DoShareVideo(const std::string& videoPath) override;
  void SaveToPhotoAlbum(std::span<const uint8_t> imageBytes) override;
  void SaveVideoToAlbum(const std::string& videoPath) override;
  void SetWallPaper(std::span<const uint8_t> imageBytes) override;
  bool isCanCreateVideo() override;
  void CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                   const std::string& otherInfo) override;
  // The output path, size and frame rate are given only here. UpdateRecordFrame passes just a
  // picture and StopRecordAction nothing, so this call has to come first.
  void StartRecordFrame(const std::string& outputPath, int width, int height, int fps) override;
  void UpdateRecordFrame(const std::string& targetPicturePath) override;
  void StopRecordAction() override;

  // Ads and consent.
  void StartAdLogic() override;
  bool IsCanShowBanner() override;
  bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) override;
  bool ShowOrHideBNativeBannerAD(bool flag, SDKTargetLayout pos) override;
  int GetADBannerHeight() override;
  // No value and an empty string are different arguments, so turning one into the other on the way
  // to Java would change the request.
  bool IsCanShowInterstitialAD(const std::optional<std::string>& param) override;
  // The last two parameters are both int, so the compiler does not notice when they are swapped.
  bool ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) override;
  bool IsCanPlayVideo(const std::optional<std::string>& param) override;
  bool ShowRewardVideo(const std::optional<std::string>& param) override;
  void HiddenAllAds() override;
  bool IsCanShowOpenAd() override;
  bool ShowOpenAd() override;
  // No value is the fallback of a failed call, while an empty list is a real answer. Test the
  // optional before reading the list.
  std::optional<std::vector<int>> GetVideoAdsReadyInfo() override;
  void SetPersonalizedAds(bool flag) override;
  bool IsGDPRUser() override;
  void ShowUMPConsentView() override;
  void SetB2BFlag(bool isOpen) override;

  // Purchases and analytics.
  void RequestPurchaseProducts(const std::optional<std::vector<std::string>>& productIDs,
                               const std::optional<std::vector<std::string>>& subProductIDs) override;
  void RequestPurchaseProducts(const std::optional<std::vector<PayProductInfo>>& requestList) override;
  std::optional<PriceMap> GetProductsInfoFromCache() override;
  void OnPayConfig(Callback<const std::vector<PayProductInfo>&> action) override;
  std::optional<std::vector<PayProductInfo>> GetPayConfig() override;
  // False also covers a call that failed to reach Java. The outcome of the payment itself is
  // reported later, through PaySuc, PayFailed or PayCanceled.
  bool PurchaseProductWithIndentifier(const std::string& pInfo,
                                      const std::optional<std::string>& customUserData) override;
  bool PurchaseProductWithIndentifier_Subscribe(const std::string& pInfo,
                                                const std::optional<std::string>& customUserData) override;
  bool PayProduction(const std::optional<PayProductInfo>& pInfo, bool isSub, const std::string& scene,
                     const std::string& currencyCode, float price, float priceUsd) override;
  void ConsumePayOrder(const PayResultInfo& payResultInfo, bool isSub) override;
  void DoSendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void DoSendProperty(const std::string& key, const std::string& value, SDKPropertyType type) override;
  void DoSendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string& oldValue) override;
  // The price is a double here but a float in PayProduction. Widening does not undo rounding:
  // 4.99f arrives as about 4.98999977.
  void DoSendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict) override;
  void DoSendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void DoSendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void SetTGATimestamp(int64_t timestamp) override;

  // Login and cloud documents.
  void Login(LoginPlatformType type, const std::string& firebaseCollectionName) override;
  bool Logout(LogoutPlatformType type) override;
  void GetUserInfo(Callback<const LoginPlatformResultInfo&> action) override;
  void GetStoreData(const std::string& collectionName, const std::string& key,
                    Callback<const GetAccountResultInfo&> action) override;
  /// The Java side offers no deletion, so the answer is a failure at once.
  void DeleteStoreData(const std::string& collectionName, Callback<const DeleteAccountResultInfo&> action) override;
  void UpdateOrAddData(const std::string& collectionName, const std::string& key, const Game::JsonValue& value,
                       bool valueIsJsonStr, const std::string& customData,
                       Callback<const UpdateAccountResultInfo&> action) override;
  void UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJson,
                            const std::string& customData, Callback<const UpdateAccountResultInfo&> action) override;
  void AddDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) override;
  void RemoveDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) override;
  void AddTargetKeyListener(const std::string& collectionName, const std::string& key,
                            Callback<const AccountTargetKeyPushInfo&> action) override;
  // Without a callback argument this cannot single out one of several listeners on the same
  // collection and key, whereas RemoveDocumentListener is given the callback.
  void RemoveTargetKeyListenrer(const std::string& collectionName, const std::string& key) override;

  // Message handlers.
  void OnCreateVideoResult(const std::string& msg) override;
  void OnCreateVideoProgress(const std::string& progressMsg) override;
  void OnSharePictureResult(const std::string& msg) override;
  void OnShareVideoResult(const std::string& msg) override;
  void OnSaveToPhotoAlbumResultMessage(const std::string& resultStr) override;
  void OnSaveVideoToAlbumResultMessage(const std::string& resultStr) override;
  void OnImagePickerMessage(const std::string& resultStr) override;
  void OnADRevenueMsg(const std::string& msg) override;
  void OnIapPrice(const std::string& result) override;
  // Without override the compiler does not compare this signature with the base class. The same
  // holds for OnGetUserInfo, OnGetStoreData and the two OnRecieve handlers, so a change there
  // needs a check by hand.
  void OnPayConfigCallBack(const std::string& str);
  void PaySuc(const std::string& pInfo) override;
  void PayFailed(const std::string& pInfo) override;
  // The message carries no text, so the handler cannot learn from it which product was cancelled.
  void PayCanceled() override;
  void OnLoginResultMessage(const std::string& resultStr) override;
  void OnGetUserInfo(const std::string& resultStr);
  // The text says only whether a write succeeded, not which one, so the entry has to come from
  // mUpdateResultQueue.
  void OnUpdateOrAddData(const std::string& state) override;
  // The single string is all that arrives, so whatever selects the waiting callbacks in
  // mGetStoreDataActionDict must be read from it.
  void OnGetStoreData(const std::string& result);
  void OnRecieveDocInfoChanged(const std::string& data);
  void OnRecieveTargetKeyChanged(const std::string& data);
  void onVideoComplete(const std::string& args) override;
  void onVideoFailed(const std::string& args) override;

  // A handler declared above receives nothing from Java until it is entered in this table, so a
  // new one needs an entry as well as a declaration.
  void BindMessages(engine::MessageHandlers& handlers) override;

 private:
  /// One write sent to Java and not yet answered. Java's answer carries no more than "true" or "false", so the
  /// answers are matched to the writes by their order.
  struct PendingWrite {
    Callback<const UpdateAccountResultInfo&> action;
    // Kept on this side because Java's answer has no room for it; it is needed again when the
    // caller's callback is run.
    std::string customData;
  };

  /// The Java singleton, or empty after a log line; the next call tries again.
  engine::BridgeObject GetAndroidJavaObject();
  /// Calls a method of the Java singleton; the default of `T` when Java cannot be reached or the call fails.
  template <typename T = void, typename... A>
  T Call(std::string_view method, A&&... args);
  /// For the cloud-document calls, which reach Java only once it was started.
  template <typename... A>
  bool CallWhenStarted(std::string_view method, A&&... args);
  // Only tests the state and, unlike GetAndroidJavaObject, does not try to fetch the singleton.
  // Both parts count, since holding the object does not by itself mean that it was started.
  bool Started() const { return jo && mInitFlag; }
  // The name is a view, not a copy. Pass a literal or other text that lives on until the call is
  // made.
  void ShowWindowThenCall(std::string_view method);

  engine::BridgeObject jo;
  bool mInitFlag = false;
  std::string mOSVersion;
  // Starting at -1 keeps "not known yet" apart from 0 and 1. A failed call yields 0 rather than
  // -1, so storing its result would make a failure look like an answer.
  int mNativeFlag = -1;
  int mOSIntVersion = -1;
  int mBuildVersionCode = -1;
  std::string mAppVersion;
  std::string mSDKVersion;
  std::string mUserId;
  // Reading a missing key with operator[] inserts a 0, so look entries up with find to tell an
  // absent size from a stored one.
  std::map<int, int> mDpsDict;
  int64_t mTotalBytes = -1;
  int mDeviceFlag = -1;
  int mIsTabletFlag = -1;
  bool mAdFlag = false;
  std::string mRequestProductBuffer;
  Game::JsonValue mUpdateDataDict;
  // Each key has a list, so several requests can wait for one answer. Adding to a vector may
  // invalidate its iterators, so the list must not be walked while a callback can request the same
  // key again.
  std::map<std::string, std::vector<Callback<const GetAccountResultInfo&>>> mGetStoreDataActionDict;
  // Listeners can be told of many changes, so an entry has to outlast a single message. Whatever a
  // callback captures must live until the listener is removed.
  std::map<std::string, std::vector<Callback<const AccountDocPushInfo&>>> mDocPushInfoActionDict;
  std::map<std::string, std::vector<Callback<const AccountTargetKeyPushInfo&>>> mTargetKeyListenerActionDict;
  // There is room for one callback only, so two user-info requests cannot both wait here.
  Callback<const LoginPlatformResultInfo&> mCurGetUserInfoAction;
  // With writes A then B waiting, the answers "false", "true" mean that A failed and B succeeded.
  // One entry must be added for each write sent and one taken for each answer; a single miss hands
  // later results to the wrong callers.
  std::deque<PendingWrite> mUpdateResultQueue;
};

}  // namespace SDK
