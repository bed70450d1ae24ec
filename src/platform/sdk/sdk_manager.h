#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "framework/json/json_value.h"
#include "platform/sdk/sdk_callback.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/sdk_records.h"

namespace SDK {

using StringMap = std::map<std::string, std::string>;

/// The one object through which the game calls the native SDK and through which every SDK answer arrives. This
/// class is what runs where no native SDK is present: every operation answers its default and nothing calls back,
/// except `CheckIsAllowNotification`. `SDK_Android` and `SDK_IOS` replace the operations with native calls.
///
///   if (auto sdk = SDK::SDKManager::Instance()) {
///     sdk->PlayVideoComplete.Add(this, &AdManager::OnVideoComplete);
///     sdk->ShowRewardVideo("enter_pic");
///   }
///
/// The native side answers with `engine::Messages` addressed to the object "(singleton)SDKManager"; `BindMessages`
/// names the handler of each. Everything runs on the main thread.
class SDKManager : public engine::Component, public engine::MessageReceiver {
 public:
  /// The bridge object's name, to which the native side addresses its messages.
  static constexpr std::string_view kObjectName = "(singleton)SDKManager";

  /// The bridge: the one found in the loaded scenes, or one made for the running platform. Empty, after a warning,
  /// once the bridge object has been destroyed.
  static engine::Ref<SDKManager> Instance();
  /// The bridge once it has been made, or empty; never makes one, so any thread may ask.
  static engine::Ref<SDKManager> InstanceNotAutoCreate();

  // Static state.
  /// Parts of the SDK reported as initialised; nothing fills it.
  static inline std::vector<std::string> SDKInitResult;
  /// Raised just before the game hands the screen to a system or native window.
  static inline engine::Event<> onWillShowSystemWindow;
  /// Raised when the app came back to the front, with the native count of returns.
  static inline engine::Event<int> OnAppReturnFront;
  /// The ad server's configuration, or none when it did not come or did not read.
  static inline engine::Event<const std::optional<StringMap>&> onSDKReceiveServerConfig;
  static inline engine::Event<> onDisplayAdFailed;

  // Callback slots. Events are added to by subscribers; the `m` slots are set by the operation that names them.
  engine::Event<bool> CreateVideoResultCallback;
  engine::Event<float> CreateVideoProgressCallback;
  Callback<ShareResult> mShareVideoCallback;
  Callback<ShareResult> mSharePictureCallback;
  engine::Event<> VideoReady;
  engine::Event<> PlayVideoComplete;
  Callback<> mPlayFailed;
  engine::Event<const ADRevenueInfo&> onADRevenue;
  engine::Event<bool> UMPShowComplete;
  engine::Event<const PayResultInfo&> PayCallBack;
  engine::Event<> OnPayCanceled;
  engine::Event<const PriceMap&> onRequestPurchaseProductsResult;
  Callback<const std::vector<PayProductInfo>&> mOnPayConfigAction;
  engine::Event<const LoginPlatformResultInfo&> onLoginResult;
  engine::Event<SavePhotoResult> onSaveToPhotoAlbumResult;
  engine::Event<SavePhotoResult> onSaveVideoToAlbumResult;
  engine::Event<const ImagePickItemInfo&> onImagePickResult;
  engine::Event<SetWallPaperResult> onSetWallPaperResult;
  engine::Event<const SDKFbReturnMsg&> onRecieveMsgFromFb;
  /// The social-link parser's working values.
  std::string mFbEventID;
  std::string mFbType;
  engine::Event<const SDKFirebaseNotificationMsg&> onTurnFromFirebaseNotication;
  engine::Event<const std::string&> onAppsflyerData;
  /// Declared for deferred deep links; no message raises it (they arrive through `onRecieveMsgFromFb`).
  engine::Event<const std::string&> OnDeferredDeepLinkCallBack;
  engine::Event<> onApplicationReceiveMemoryWarning;
  engine::Event<int> onApplicationReceiveTrimMemory;
  engine::Event<const UpdateAccountResultInfo&> onUpdateOrAddDataGlobalCallback;

  // Device and system facts.
  virtual bool InitSDKManager() { return true; }
  virtual bool IsNativeLoadSuccess() { return false; }
  virtual void OpenWebView(const std::string& url, const std::string& title);
  virtual void OpenStoreSub() {}
  virtual int GetOSIntVersion() { return 29; }
  virtual int GetAppVersionCode() { return 2730; }
  virtual std::string GetOSVersion();
  virtual int GetEnterType() { return 1; }
  virtual std::string GetEnterArgs() { return {}; }
  virtual void Log(const std::string& log);
  virtual bool CanGetIDFA() { return false; }
  virtual std::string GetIDFA() { return {}; }
  virtual int64_t GetFreeStorageSpace() { return -1; }
  virtual int64_t GetTotalStorageSpace() { return -1; }
  virtual int64_t GetFreeMemorySpace() { return -1; }
  virtual void DeviceVibrate(DeviceVibrateLevel) {}
  virtual void SendEngineException(const std::string&, const std::string&, const std::string&, const std::string&) {}
  virtual bool IsTablet() { return false; }
  virtual void SendEngineExceptionBatch(const std::string&) {}
  virtual bool CheckStoragePermission() { return false; }
  virtual bool IsGoToSetting() { return false; }
  virtual void GoToSystemSetting(GoToSystemSettingType) {}
  virtual std::string GetDeviceAvailablePath() { return {}; }
  virtual void SetPersonalizedAds(bool) {}
  virtual void UploadFile(const std::string&, const std::string&) {}
  virtual void ForceExit() {}
  virtual void SetInstallTime(int64_t) {}
  virtual std::string GetGAID() { return {}; }
  virtual bool IsLowDevice() { return false; }
  virtual bool isCanCreateVideo() { return true; }

  // String store, native files and uploads.
  virtual void SetSqliteString(const std::string&, const std::string&) {}
  /// The plain class keeps nothing and answers empty text, whatever the default.
  virtual std::string GetSqliteString(const std::string&, const std::string&) { return {}; }
  virtual void SetB2BFlag(bool) {}
  virtual void SetTGATimestamp(int64_t) {}
  virtual bool WriteFileByNative(const std::string&, std::span<const uint8_t>) { return false; }

  // Video.
  virtual void CreateVideo(const std::string&, const std::string&, int, const std::string&) {}
  virtual void StartRecordFrame(const std::string&, int, int, int) {}
  virtual void UpdateRecordFrame(const std::string&) {}
  virtual void StopRecordAction() {}
  virtual void OnCreateVideoResult(const std::string&) {}
  virtual void OnCreateVideoProgress(const std::string&) {}
  virtual void MarkIsDoFocusSave(bool) {}

  // Sharing.
  virtual void DoShareVideo(const std::string&) {}
  virtual void OnShareVideoResult(const std::string&) {}
  virtual void DoSharePicture(const std::string&) {}
  virtual void OnSharePictureResult(const std::string&) {}
  virtual void Authorize(int) {}

  // Other apps and launch links.
  virtual bool IsInstallApp(AppType) { return false; }
  virtual bool OpenApp(const std::string&) { return false; }
  virtual std::string TryGetAppOpenURLParam() { return {}; }
  virtual std::string TryGetAppPushLaunchParam(const std::string&) { return {}; }

  // Ads, part one (the ready lists).
  /// The ad server's configuration message; answers false.
  virtual bool GetAdServerConfig(const std::string& data);
  virtual std::optional<std::vector<int>> GetVideoAdsReadyInfo() { return std::nullopt; }
  virtual std::optional<std::vector<int>> GetInterstitialAdsReadyInfo() { return std::nullopt; }
  virtual std::optional<std::vector<int>> GetOpenAdsReadyInfo() { return std::nullopt; }

  // Notifications.
  /// The plain class answers true at once.
  virtual void CheckIsAllowNotification(Callback<bool> onResult);
  virtual void OnCheckIsAllowNotificationMessage(const std::string&) {}
  virtual bool CheckSingleSDKState(const std::string&) { return false; }
  virtual bool GetPushState() { return false; }
  virtual bool CanApplyPushPermission() { return false; }
  virtual void RegisterPush() {}
  virtual void RegisterPush(const std::string&, const std::string&, float) {}
  virtual void RegisterPush(const std::string&, const std::string&, float, const std::string&) {}
  virtual void OpenPush(const std::string&) {}
  virtual void ClearPush() {}
  virtual void SendReturnGameByPullMsg() {}
  virtual void CallAdLifeCycle(int) {}

  // App facts.
  virtual std::string GetAppVersion() { return "6.9.0.editor"; }
  virtual std::string GetSDKVersion() { return "no sdk"; }
  virtual std::string GetSDKUserID() { return "unknown"; }
  virtual int GetPXByDP(int) { return -1; }
  virtual void SetScreenAutoLock(bool) {}
  virtual void SendEMail(const std::string&, const std::string&, const std::string&) {}
  virtual void TurnToRate() {}

  // Ads.
  virtual void StartAdLogic() {}
  virtual bool IsCanShowBanner() { return false; }
  virtual bool IsCanShowInterstitialAD(const std::optional<std::string>&) { return false; }
  virtual bool ShowInterstitialAD(const std::optional<std::string>&, int, int) { return false; }
  virtual bool ShowOrHideBannerAD(bool, SDKTargetLayout) { return false; }
  virtual bool ShowOrHideBNativeBannerAD(bool, SDKTargetLayout) { return false; }
  /// A rewarded video has loaded.
  virtual void OnRewaredVideoCompleted();
  /// The plain class answers true only on Android.
  virtual bool IsCanPlayVideo(const std::optional<std::string>& param);
  virtual bool ShowRewardVideo(const std::optional<std::string>&) { return false; }
  virtual void onVideoComplete(const std::string& args);
  virtual void onVideoFailed(const std::string& args);
  virtual void HiddenAllAds() {}
  virtual bool IsCanShowOpenAd() { return false; }
  virtual bool ShowOpenAd() { return false; }
  virtual void SetAutoLoadAdEnable(bool) {}
  virtual void LoadInterstitialAd() {}
  virtual void LoadVideoAd() {}
  virtual void LoadOpenAd() {}
  virtual int GetADBannerHeight() { return -1; }
  virtual void OnADRevenueMsg(const std::string&) {}
  virtual void TriggerDebugMsg(const std::string&) {}

  // Consent and tracking.
  virtual bool IsGDPRUser() { return false; }
  virtual void ShowUMPConsentView() {}
  virtual void onUMPConsentComplete(const std::string& status);

  // Purchases.
  virtual void RequestPurchaseProducts(const std::optional<std::vector<std::string>>&,
                                       const std::optional<std::vector<std::string>>&) {}
  virtual void RequestPurchaseProducts(const std::optional<std::vector<PayProductInfo>>&) {}
  virtual void OnIapPrice(const std::string&) {}
  virtual std::optional<PriceMap> GetProductsInfoFromCache() { return std::nullopt; }
  virtual bool PurchaseProductWithIndentifier(const std::string&, const std::optional<std::string>&) { return false; }
  virtual bool PurchaseProductWithIndentifier_Subscribe(const std::string&, const std::optional<std::string>&) {
    return false;
  }
  virtual void OnPayConfig(Callback<const std::vector<PayProductInfo>&>) {}
  virtual std::optional<std::vector<PayProductInfo>> GetPayConfig() { return std::nullopt; }
  virtual bool PayProduction(const std::optional<PayProductInfo>&, bool, const std::string&, const std::string&, float,
                             float) {
    return false;
  }
  virtual void PaySuc(const std::string&) {}
  virtual void PayFailed(const std::string&) {}
  virtual void PayCanceled() {}
  virtual bool RestorePay() { return false; }
  virtual void ConsumePayOrder(const PayResultInfo&, bool) {}

  // Analytics. A parameter object that is null stands for a missing one.
  virtual void DoSendFlurryEvent(const std::string&, const Game::JsonValue&) {}
  virtual void DoSendProperty(const std::string&, const std::string&, SDKPropertyType) {}
  virtual void DoSendLaunchEvent(const std::string&, const Game::JsonValue&, const std::string&) {}
  virtual void DoSendPurchaseEvent(double, const std::string&, const Game::JsonValue&) {}
  virtual void DoSendRecomentEvent(const std::string&, const Game::JsonValue&) {}
  virtual void DoSendErrorExceptionEvent(const std::string&, const Game::JsonValue&) {}
  virtual void DoSendAdjustEvent(const std::string&, const std::optional<StringMap>&) {}

  // Login.
  /// Raises `onLoginResult` with the record when it has handlers.
  virtual void CallLoginResult(const LoginPlatformResultInfo& resultInfo);
  virtual void Login(LoginPlatformType, const std::string&) {}
  virtual void OnLoginResultMessage(const std::string&) {}
  virtual bool Logout(LogoutPlatformType) { return false; }
  virtual bool IsAppleLoginSupport() { return false; }
  virtual void SetUserIDToSDK(const std::string&) {}

  // Album, wallpaper and picker.
  virtual void OnSaveToPhotoAlbumResult(SavePhotoResult result);
  virtual void SaveToPhotoAlbum(std::span<const uint8_t>) {}
  virtual void OnSaveToPhotoAlbumResultMessage(const std::string&) {}
  virtual void OnSaveVideoToAlbumResult(SavePhotoResult result);
  virtual void SaveVideoToAlbum(const std::string&) {}
  virtual void OnSaveVideoToAlbumResultMessage(const std::string&) {}
  virtual void ShowImagePicker(int, int, const std::string&) {}
  virtual void OnImagePickerMessage(const std::string&) {}
  virtual void SetWallPaper(std::span<const uint8_t>) {}
  virtual void OnSetWallPaperResult(SetWallPaperResult result);
  virtual void ShowSystemMsgWindow(const std::string&, const std::string&) {}
  virtual void MarkGameInitFinish(const std::string&) {}

  // Links.
  /// Parses a social link and raises `onRecieveMsgFromFb` with its event id and type.
  virtual void TurnFromFbCallBack(const std::string& message);
  virtual std::string GetFacebookDPInfo() { return "empty"; }
  virtual std::string GetDeepLinkInfo() { return {}; }

  // Account and cloud documents. Without a native SDK no request here is ever answered.
  virtual void LoginPlatformByFirebase(LoginPlatformType, Callback<const LoginPlatformResultInfo&>) {}
  virtual void LogoutByFirebase(Callback<const AccountLogoutResultInfo&>) {}
  virtual void GetStoreData(const std::string&, const std::string&, Callback<const GetAccountResultInfo&>) {}
  virtual void DeleteStoreData(const std::string&, Callback<const DeleteAccountResultInfo&>) {}
  virtual void GetUserInfo(Callback<const LoginPlatformResultInfo&>) {}
  /// `value` is null when missing; with `valueIsJsonStr` it is JSON text to be stored as structure.
  virtual void UpdateOrAddData(const std::string&, const std::string&, const Game::JsonValue&, bool, const std::string&,
                               Callback<const UpdateAccountResultInfo&>) {}
  virtual void UpdateOrAddBatchData(const std::string&, const std::string&, const std::string&,
                                    Callback<const UpdateAccountResultInfo&>) {}
  virtual void OnUpdateOrAddData(const std::string&) {}
  virtual void AddDocumentListener(const std::string&, Callback<const AccountDocPushInfo&>) {}
  virtual void RemoveDocumentListener(const std::string&, Callback<const AccountDocPushInfo&>) {}
  virtual void AddTargetKeyListener(const std::string&, const std::string&, Callback<const AccountTargetKeyPushInfo&>) {
  }
  virtual void RemoveTargetKeyListenrer(const std::string&, const std::string&) {}

  // Ad tracking.
  virtual bool NeedProcessADPermission() { return false; }
  virtual bool CheckAdvertisingTrackingEnabled() { return false; }
  virtual bool CanRequestADPermission() { return false; }
  virtual bool IsGrantADPermission() { return true; }
  virtual void RequestADPermission(Callback<bool>) {}
  virtual void OnRequestADPermissionResultMessage(const std::string&) {}

  // The second native key-value store.
  virtual void NativePlayerPrefs_SetString(const std::string&, const std::string&) {}
  virtual std::optional<std::string> NativePlayerPrefs_GetString(const std::string&) { return std::nullopt; }
  virtual void NativePlayerPrefs_Save() {}

  // Operations of every platform.
  /// Raises `onWillShowSystemWindow`, then opens the address; nothing for an empty one.
  void OpenUrl(const std::string& url);
  void CallWillShowSystemWindowEvent();
  /// Keeps `onResult` as the share-picture receiver, replacing any earlier one, then shares.
  void SharePicture(const std::string& imagePath, Callback<ShareResult> onResult);
  void ShareVideo(const std::string& videoPath, Callback<ShareResult> onResult);
  /// Opens a social page given as the page id, "|veyrin|" and the web address.
  void TurnToFaceBook(const std::string& url);
  void VideoPlayFailed(Callback<> ac);
  /// Raises `onImagePickResult` with the picked file's record when it has handlers.
  void OnImagePickerResult(const ImagePickItemInfo& info);
  void SendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict);
  void SendProperty(const std::string& key, const std::string& value, SDKPropertyType type);
  void SendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string& oldValue);
  void SendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict);
  void SendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict);
  void SendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict);
  void SendAdjustEvent(const std::string& eventToken, const std::optional<StringMap>& dict);
  /// The launch extras, once at start-up: a non-empty "open_deeplink" reaches `onRecieveMsgFromFb`.
  void DealOpenExtraData(const StringMap& extras);

  // Message handlers of every platform.
  void OnCallWhenApplicationFront(const std::string& hotCount);
  void DisplayAdFailed(const std::string& args);
  void OnNativeLogICallback(const std::string& info);
  void OnNativeLogWCallback(const std::string& info);
  void OnNativeLogECallback(const std::string& info);
  void TurnFromFirebaseCallBack(const std::string& info);
  void TurnFromFirebaseNotification(const std::string& info);
  void OnAppsflyerData(const std::string& data);
  void DeferredDeepLinkCall(const std::string& args);
  void OnApplicationReceiveMemoryWarning(const std::string& msg);
  void OnApplicationReceiveTrimMemory();
  /// Android's deferred-link message; forwards to `DeferredDeepLinkCall`.
  void DeferredDeepLinkCallBack(const std::string& args);

  /// The native messages by handler name; a binding lists its own first, then the ones of every platform.
  void BindMessages(engine::MessageHandlers& handlers) override;

 protected:
  void OnDestroy() override;

 private:
  /// The ad server's configuration as a message, whose answer nobody reads.
  void OnAdServerConfigMessage(const std::string& data) { GetAdServerConfig(data); }

  static inline std::mutex lock;
  static inline bool gameIsQuitting = false;
  static inline engine::Ref<SDKManager> instance;
};

}  // namespace SDK
