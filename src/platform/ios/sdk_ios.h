/*
 * Declares the iOS form of the SDK manager, in which requests go out through the operations and
 * later answers come in through the message handlers. The private actions link the two: an
 * operation stores the caller's action, and the handler of the matching message finds it there.
 * Results that are known at once come back as return values instead, with an empty optional where
 * there is no usable answer. The class holds no lock for its stored actions, so operations and
 * handlers have to run on one thread.
 */
#pragma once

#include <deque>
#include <string>

#include "platform/sdk/sdk_manager.h"

namespace SDK {

/// The bridge on iOS: operations call the C functions of the native side (`IOSInterface`). Each kind of request
/// keeps a single receiver, so a second request of the kind replaces the first, except writes: each write's answer
/// goes to its own action.
class SDK_IOS : public SDKManager {
 public:
  /// Raised by the native view messages; the game system pauses and resumes on the two "Did" events.
  engine::Event<> onEngineViewWillAppearCallback;
  // Pairs with OnEngineViewDidDisappearCallback: a subscriber that resumes on this event has to
  // pause on the other, or the two states drift apart.
  engine::Event<> OnEngineViewDidAppearCallback;
  engine::Event<> OnEngineViewWillDisappearCallback;
  engine::Event<> OnEngineViewDidDisappearCallback;
  /// Receiver of the deferred-link message; nothing sets it.
  Callback<const std::string&> onAdjustDeferredDeeplinkCallback;

  // Device and system.
  bool InitSDKManager() override { return true; }
  std::string GetOSVersion() override { return SDKManager::GetOSVersion(); }
  std::string TryGetAppOpenURLParam() override;
  std::string TryGetAppPushLaunchParam(const std::string& key) override;
  std::string GetAppVersion() override;
  std::string GetSDKVersion() override;
  std::string GetSDKUserID() override;
  void Log(const std::string& log) override;
  bool CanGetIDFA() override;
  std::string GetIDFA() override;
  int64_t GetFreeStorageSpace() override;
  int64_t GetTotalStorageSpace() override;
  void GoToSystemSetting(GoToSystemSettingType type) override;
  void DeviceVibrate(DeviceVibrateLevel level) override;
  void SetB2BFlag(bool isOpen) override;
  void MarkGameInitFinish(const std::string& gameInfo) override;
  void ShowSystemMsgWindow(const std::string& title, const std::string& content) override;
  void TriggerDebugMsg(const std::string& msg) override;
  /// Kept in the native preferences; an absent key answers the given default.
  void SetSqliteString(const std::string& key, const std::string& value) override;
  std::string GetSqliteString(const std::string& key, const std::string& defaultValue) override;
  void NativePlayerPrefs_SetString(const std::string& key, const std::string& value) override;
  std::optional<std::string> NativePlayerPrefs_GetString(const std::string& key) override;
  // Needed after a direct call of NativePlayerPrefs_SetString, which does not save by itself;
  // several values can share one save. SetSqliteString already includes it.
  void NativePlayerPrefs_Save() override;
  bool WriteFileByNative(const std::string& path, std::span<const uint8_t> bytes) override;

  // Links, pages and notifications.
  void OpenWebView(const std::string& url, const std::string& title) override;
  void TurnToRate() override;
  void SendEMail(const std::string& target, const std::string& title, const std::string& content) override;
  bool IsInstallApp(AppType app) override;
  bool OpenApp(const std::string& appSchemeName) override;
  // The result comes later through OnCheckIsAllowNotificationMessage; the action is kept until
  // then, so what it captures by reference has to outlive the request.
  void CheckIsAllowNotification(Callback<bool> onResult) override;
  void RegisterPush() override;
  void RegisterPush(const std::string& title, const std::string& content, float hour,
                    const std::string& pushType) override;

  // Sharing, album, picker and video.
  void DoSharePicture(const std::string& imagePath) override;
  void DoShareVideo(const std::string& videoPath) override;
  void SaveToPhotoAlbum(std::span<const uint8_t> imageBytes) override;
  void SaveVideoToAlbum(const std::string& videoPath) override;
  void ShowImagePicker(int expectThumbnailWidth, int expectThumbnailHeight,
                       const std::string& outputFolderPath) override;
  void CreateVideo(const std::string& imageFramePath, const std::string& outputPath, int fps,
                   const std::string& otherInfo) override;
  void StartRecordFrame(const std::string& outputPath, int width, int height, int fps) override;
  void UpdateRecordFrame(const std::string& targetPicturePath) override;
  void StopRecordAction() override;

  // Ads and consent.
  void StartAdLogic() override;
  bool IsCanShowBanner() override;
  bool ShowOrHideBannerAD(bool flag, SDKTargetLayout pos) override;
  int GetADBannerHeight() override;
  bool IsCanShowInterstitialAD(const std::optional<std::string>& param) override;
  bool IsCanPlayVideo(const std::optional<std::string>& param) override;
  // True says that the request was passed on. coolDown and timeCD go to the native side unchanged
  // and are neither checked nor counted here.
  bool ShowInterstitialAD(const std::optional<std::string>& param, int coolDown, int timeCD) override;
  bool ShowRewardVideo(const std::optional<std::string>& param) override;
  void HiddenAllAds() override;
  bool ShowOpenAd() override;
  bool IsCanShowOpenAd() override;
  void SetAutoLoadAdEnable(bool isEnable) override;
  void LoadInterstitialAd() override;
  void LoadVideoAd() override;
  void LoadOpenAd() override;
  // Callers have to tell two cases apart: an empty optional means no answer or an unreadable one,
  // while an empty vector means that the answer was read and lists no source.
  std::optional<std::vector<int>> GetVideoAdsReadyInfo() override;
  std::optional<std::vector<int>> GetInterstitialAdsReadyInfo() override;
  std::optional<std::vector<int>> GetOpenAdsReadyInfo() override;
  void SetPersonalizedAds(bool flag) override;
  bool IsGDPRUser() override;
  void ShowUMPConsentView() override;
  bool NeedProcessADPermission() override;
  bool CheckAdvertisingTrackingEnabled() override;
  bool CanRequestADPermission() override;
  bool IsGrantADPermission() override;
  void RequestADPermission(Callback<bool> onResult) override;

  // Purchases and analytics.
  void RequestPurchaseProducts(const std::optional<std::vector<std::string>>& productIDs,
                               const std::optional<std::vector<std::string>>& subProductIDs) override;
  void OnPayConfig(Callback<const std::vector<PayProductInfo>&> action) override;
  // Reads and parses the configuration anew on each call and returns it directly; the action given
  // to OnPayConfig is not run by it.
  std::optional<std::vector<PayProductInfo>> GetPayConfig() override;
  // False means that the product id was empty and nothing was sent. After true, the outcome is
  // expected through PaySuc, PayFailed or PayCanceled.
  bool PurchaseProductWithIndentifier(const std::string& pInfo,
                                      const std::optional<std::string>& customUserData) override;
  bool PurchaseProductWithIndentifier_Subscribe(const std::string& pInfo,
                                                const std::optional<std::string>& customUserData) override;
  bool PayProduction(const std::optional<PayProductInfo>& pInfo, bool isSub, const std::string& scene,
                     const std::string& currencyCode, float price, float priceUsd) override;
  bool RestorePay() override;
  void ConsumePayOrder(const PayResultInfo& payResultInfo, bool isSub) override;
  void DoSendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void DoSendProperty(const std::string& key, const std::string& value, SDKPropertyType type) override;
  void DoSendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string& oldValue) override;
  void DoSendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict) override;
  void DoSendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void DoSendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict) override;
  void DoSendAdjustEvent(const std::string& eventToken, const std::optional<StringMap>& dict) override;
  void SetTGATimestamp(int64_t timestamp) override;

  // Login and cloud documents.
  void Login(LoginPlatformType type, const std::string& firebaseCollectionName) override;
  bool Logout(LogoutPlatformType type) override;
  bool IsAppleLoginSupport() override;
  void SetUserIDToSDK(const std::string& userID) override;
  void GetUserInfo(Callback<const LoginPlatformResultInfo&> action) override;
  // An empty collection name is answered with Failed before the method returns, so the action has
  // to be ready to run inside the call. An empty key is not checked and goes to the native side.
  void GetStoreData(const std::string& collectionName, const std::string& key,
                    Callback<const GetAccountResultInfo&> action) override;
  void DeleteStoreData(const std::string& collectionName, Callback<const DeleteAccountResultInfo&> action) override;
  // customData goes out with the write and is also put into the result of a refused one, so a
  // caller can tell its writes apart. valueIsJsonStr is passed on as given and does not change how
  // the value is wrapped.
  void UpdateOrAddData(const std::string& collectionName, const std::string& key, const Game::JsonValue& value,
                       bool valueIsJsonStr, const std::string& customData,
                       Callback<const UpdateAccountResultInfo&> action) override;
  // The batch text is sent unparsed, so it must already be in the form the native side expects.
  // Its action joins the same queue as those of single writes, which keeps the order across both
  // kinds.
  void UpdateOrAddBatchData(const std::string& collectionName, const std::string& batchDataJson,
                            const std::string& customData, Callback<const UpdateAccountResultInfo&> action) override;
  void AddDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) override;
  void RemoveDocumentListener(const std::string& collectionName, Callback<const AccountDocPushInfo&> action) override;
  void AddTargetKeyListener(const std::string& collectionName, const std::string& key,
                            Callback<const AccountTargetKeyPushInfo&> action) override;
  void RemoveTargetKeyListenrer(const std::string& collectionName, const std::string& key) override;

  // Message handlers.
  void OnCreateVideoResult(const std::string& msg) override;
  void OnCreateVideoProgress(const std::string& progressMsg) override;
  void OnSharePictureResult(const std::string& msg) override;
  void OnShareVideoResult(const std::string& msg) override;
  void OnSaveToPhotoAlbumResultMessage(const std::string& resultStr) override;
  void OnSaveVideoToAlbumResultMessage(const std::string& resultStr) override;
  void OnImagePickerMessage(const std::string& resultStr) override;
  void OnCheckIsAllowNotificationMessage(const std::string& resultStr) override;
  void OnRequestADPermissionResultMessage(const std::string& resultStr) override;
  void OnADRevenueMsg(const std::string& msg) override;
  void OnIapPrice(const std::string& result) override;
  void OnPayConfigCallBack(const std::string& str);
  void PaySuc(const std::string& pInfo) override;
  void PayFailed(const std::string& pInfo) override;
  void PayCanceled() override;
  void OnLoginResultMessage(const std::string& resultStr) override;
  // Belongs to the oldest queued action, so it has to be called once for each write sent, failed
  // ones included; a skipped or extra answer would shift the later ones to the wrong action.
  void OnUpdateOrAddDataCallback(const std::string& resultStr);
  void OnGetStoreDataCallback(const std::string& data);
  void OnDeleteStoreDataCallback(const std::string& resultStr);
  void OnGetCurrentLoginUserInfoCallback(const std::string& userInfoData);
  void OnDocumentListenerCallback(const std::string& data);
  void OnAdjustDeferredDeeplinkMsg(const std::string& param);
  void OnEngineViewWillAppear();
  void OnEngineViewDidAppear();
  void OnEngineViewWillDisappear();
  void OnEngineViewDidDisappear();
  void onVideoComplete(const std::string& args) override;
  void onVideoFailed(const std::string& args) override;

  // The native messages find their handlers through the table given here, so a newly added handler
  // needs an entry in it as well.
  void BindMessages(engine::MessageHandlers& handlers) override;

 private:
  Callback<bool> m_CheckIsAllowNotificationCallback;
  // Replaced when a request brings a non-empty action; otherwise the earlier one stays and
  // receives the next answer too.
  Callback<const GetAccountResultInfo&> getStoreDataCallback;
  Callback<const DeleteAccountResultInfo&> deleteStoreDataCallback;
  Callback<const LoginPlatformResultInfo&> getCurrentLoginUserInfoCallback;
  // Holds the last single write in its wrapped form. The next one overwrites it, so it cannot be
  // used to match an answer to a write; the queue below does that. Batch writes leave it alone.
  Game::JsonValue UpdateDataTempDic;
  /// The actions of the writes sent and not yet answered, oldest first: the native side answers in order.
  std::deque<Callback<const UpdateAccountResultInfo&>> updateOrAddDataCallbacks;
  // One receiver for all collections: adding a second listener replaces the action, and removing a
  // listener clears it whichever collection is named.
  Callback<const AccountDocPushInfo&> documentListenerCallback;
  // Set by RequestADPermission before the native request goes out, so even an answer given during
  // the call finds it.
  Callback<bool> requestADPermissionCallback;
};

}  // namespace SDK
