/*
 * Makes the single bridge object, routes native messages by name to its methods, and holds the
 * operations and default answers that the platforms share. A game call enters through a public
 * method and often ends in a virtual one that a platform class replaces. The reply comes back as a
 * message, usually text, which is read here and raised as an event or handed to a stored callback.
 * Events are not replayed, so subscribers must be added before the message arrives. The held
 * instance and the quitting flag are static and decide whether a bridge can still be had.
 */
#include "platform/sdk/sdk_manager.h"

#include <sys/utsname.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/singleton/type_name.h"
#include "platform/android/sdk_android.h"
#include "platform/ios/sdk_ios.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace SDK {
namespace {

constexpr std::string_view kDeepLinkKey = "open_deeplink";

/// The decrypted value of a social-link parameter, or the value as it was when it does not decrypt to anything.
std::string DecryptedOrKept(const std::string& value) {
  const std::optional<std::string> plain = Game::SExtensions::Decrypt(value, Game::SConfig::STRINGENCRYPTIONKEY);
  return plain && !plain->empty() ? *plain : value;
}

/// The value after `marker` in a link piece, with the "+" token undone; none unless the piece splits in two.
std::optional<std::string> LinkParameter(const std::string& piece, std::string_view marker) {
  // Exactly one marker is required: "c_type=3" splits into "" and "3" and gives "3", while a
  // missing or repeated marker gives none. Text before the marker is dropped.
  const std::vector<std::string> parts = Answers::Split(piece, marker);
  if (parts.size() != 2) return std::nullopt;
  return Answers::ReplaceAll(parts[1], SDKDefine::SocialLinkPlusToken(), "+");
}

}  // namespace

engine::Ref<SDKManager> SDKManager::Instance() {
  if (gameIsQuitting) {
    engine::LogWarning("{} singleton already destroyed! returning null.", Game::ShortTypeName(typeid(SDKManager)));
    return {};
  }
  // The guard covers both the search and the creation, so two callers cannot each make a bridge.
  // The mutex is not recursive, so code that runs while the component is being added must not ask
  // for the instance again.
  std::lock_guard guard(lock);
  if (instance) return instance;
  if (engine::Ref<SDKManager> found = engine::Scenes::FindComponent<SDKManager>()) {
    instance = found;
    return instance;
  }
  engine::Ref<engine::Node> node = engine::Node::Create(std::string(kObjectName));
  engine::Ref<SDKManager> made;
  // `made` stays empty for a platform without a case, and the code below dereferences it, so a new
  // platform value needs its own case here.
  switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      made = node->AddComponent<SDK_IOS>();
      break;
    case engine::RuntimePlatform::Android:
      made = node->AddComponent<SDK_Android>();
      break;
    case engine::RuntimePlatform::Other:
      made = node->AddComponent<SDKManager>();
      break;
  }
  instance = made;
  engine::Scenes::KeepAcrossLoads(*node);
  // The dereferenced object gives its run-time class, so the log tells which platform's bridge was
  // made.
  engine::LogInfo("{} is instance", Game::ShortTypeName(typeid(*made.Get())));
  return instance;
}

// Also empty while a bridge sits in a scene but `Instance` has not found it yet, since only
// `Instance` fills the field.
engine::Ref<SDKManager> SDKManager::InstanceNotAutoCreate() {
  std::lock_guard guard(lock);
  return instance;
}

void SDKManager::OnDestroy() {
  // Nothing in this class lowers the flag again, so from here on `Instance` answers empty instead
  // of making a new bridge during shutdown.
  gameIsQuitting = true;
  if (instance.Get() == this) instance.Reset();
}

void SDKManager::BindMessages(engine::MessageHandlers& handlers) {
  // The quoted names are the contract with the native side and must keep their exact spelling and
  // case, odd ones included. Pointers to virtual methods dispatch on the object, so an override
  // such as a platform's `PaySuc` gets its message without being bound again.
  handlers("OnCallWhenApplicationFront", this, &SDKManager::OnCallWhenApplicationFront)(
      "GetAdServerConfig", this, &SDKManager::OnAdServerConfigMessage)("OnRewaredVideoCompleted", this,
                                                                       &SDKManager::OnRewaredVideoCompleted)(
      "onVideoComplete", this, &SDKManager::onVideoComplete)("onVideoFailed", this, &SDKManager::onVideoFailed)(
      "DisplayAdFailed", this, &SDKManager::DisplayAdFailed)(
      "onUMPConsentComplete", this, &SDKManager::onUMPConsentComplete)("OnNativeLogICallback", this,
                                                                       &SDKManager::OnNativeLogICallback)(
      "OnNativeLogWCallback", this, &SDKManager::OnNativeLogWCallback)("OnNativeLogECallback", this,
                                                                       &SDKManager::OnNativeLogECallback)(
      "TurnFromFbCallBack", this, &SDKManager::TurnFromFbCallBack)("TurnFromFirebaseCallBack", this,
                                                                   &SDKManager::TurnFromFirebaseCallBack)(
      "TurnFromFirebaseNotification", this, &SDKManager::TurnFromFirebaseNotification)("OnAppsflyerData", this,
                                                                                       &SDKManager::OnAppsflyerData)(
      "DeferredDeepLinkCall", this, &SDKManager::DeferredDeepLinkCall)("OnApplicationReceiveMemoryWarning", this,
                                                                       &SDKManager::OnApplicationReceiveMemoryWarning)(
      "OnApplicationReceiveTrimMemory", this, &SDKManager::OnApplicationReceiveTrimMemory)(
      "OnCreateVideoResult", this, &SDKManager::OnCreateVideoResult)(
      "OnCreateVideoProgress", this, &SDKManager::OnCreateVideoProgress)("OnSharePictureResult", this,
                                                                         &SDKManager::OnSharePictureResult)(
      "OnShareVideoResult", this, &SDKManager::OnShareVideoResult)("OnSaveToPhotoAlbumResultMessage", this,
                                                                   &SDKManager::OnSaveToPhotoAlbumResultMessage)(
      "OnSaveVideoToAlbumResultMessage", this, &SDKManager::OnSaveVideoToAlbumResultMessage)(
      "OnImagePickerMessage", this, &SDKManager::OnImagePickerMessage)("OnCheckIsAllowNotificationMessage", this,
                                                                       &SDKManager::OnCheckIsAllowNotificationMessage)(
      "OnRequestADPermissionResultMessage", this, &SDKManager::OnRequestADPermissionResultMessage)(
      "OnADRevenueMsg", this, &SDKManager::OnADRevenueMsg)("OnIapPrice", this, &SDKManager::OnIapPrice)(
      "PaySuc", this, &SDKManager::PaySuc)("PayFailed", this, &SDKManager::PayFailed)(
      "PayCanceled", this, &SDKManager::PayCanceled)("OnLoginResultMessage", this, &SDKManager::OnLoginResultMessage)(
      "OnUpdateOrAddData", this, &SDKManager::OnUpdateOrAddData);
}

// Defaults that do something.

void SDKManager::OpenWebView(const std::string& url, const std::string&) {
  if (url.empty()) return;
  // Raised before the address opens, so that subscribers can react while the game still has the
  // screen.
  CallWillShowSystemWindowEvent();
  engine::Device::OpenUrl(url);
}

std::string SDKManager::GetOSVersion() {
  utsname system{};
  if (uname(&system) != 0) return "Unknown";
  // System name and kernel release with a blank between them, in the form "Darwin 23.1.0"; this is
  // the kernel's version, not the marketing one.
  return std::string(system.sysname) + " " + system.release;
}

void SDKManager::Log(const std::string& log) { engine::LogInfo("{}", log); }

// The receiver runs before this call returns, so the caller must be ready for it by then. An empty
// callback does nothing.
void SDKManager::CheckIsAllowNotification(Callback<bool> onResult) { onResult(true); }

bool SDKManager::IsCanPlayVideo(const std::optional<std::string>&) {
  return engine::Device::Platform() == engine::RuntimePlatform::Android;
}

// Without a handler the result is dropped, not kept for a later subscriber; the album, wallpaper
// and picker results below behave the same way.
void SDKManager::CallLoginResult(const LoginPlatformResultInfo& resultInfo) {
  if (onLoginResult.HasHandlers()) onLoginResult(resultInfo);
}

void SDKManager::OnSaveToPhotoAlbumResult(SavePhotoResult result) {
  if (onSaveToPhotoAlbumResult.HasHandlers()) onSaveToPhotoAlbumResult(result);
}

void SDKManager::OnSaveVideoToAlbumResult(SavePhotoResult result) {
  if (onSaveVideoToAlbumResult.HasHandlers()) onSaveVideoToAlbumResult(result);
}

void SDKManager::OnSetWallPaperResult(SetWallPaperResult result) {
  if (onSetWallPaperResult.HasHandlers()) onSetWallPaperResult(result);
}

// Operations of every platform.

void SDKManager::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  CallWillShowSystemWindowEvent();
  engine::Device::OpenUrl(url);
}

void SDKManager::CallWillShowSystemWindowEvent() {
  if (onWillShowSystemWindow.HasHandlers()) onWillShowSystemWindow();
}

void SDKManager::SharePicture(const std::string& imagePath, Callback<ShareResult> onResult) {
  // Stored before the native call, so that an answer arriving during that call already finds the
  // new receiver.
  mSharePictureCallback = std::move(onResult);
  DoSharePicture(imagePath);
}

void SDKManager::ShareVideo(const std::string& videoPath, Callback<ShareResult> onResult) {
  // Videos have a slot of their own, so a picture share that is still waiting keeps its receiver.
  mShareVideoCallback = std::move(onResult);
  DoShareVideo(videoPath);
}

void SDKManager::TurnToFaceBook(const std::string& url) {
  if (url.empty()) {
    engine::LogError("SDKManager: TurnToFaceBook(): url is empty !");
    return;
  }
  if (url.find(SDKDefine::kSocialLinkSeparator) == std::string::npos) {
    engine::LogError("SDKManager: TurnToFaceBook(): url is incorrect! url = {}", url);
    return;
  }
  // "77|veyrin|address" gives the page id "77" and the web address "address". The check above
  // ensures at least two pieces; a third one would be ignored.
  const std::vector<std::string> parts = Answers::Split(url, SDKDefine::kSocialLinkSeparator);
  const std::string& page_id = parts[0];
  const std::string web_address = parts.size() > 1 ? parts[1] : std::string();
  std::string target = web_address;
  // The social app's own link is used only for the product's own page, with the app installed, and
  // not on iOS. Every other case keeps the web address.
  if (IsInstallApp(AppType::Facebook) && engine::Device::Platform() != engine::RuntimePlatform::IPhonePlayer &&
      page_id == SDKDefine::SocialPageId()) {
    target = SDKDefine::SocialAppPageLink(page_id);
  }
  // "77|veyrin|" has no web address. Leaving here keeps subscribers from being told of a window
  // that will not open.
  if (target.empty()) return;
  CallWillShowSystemWindowEvent();
  engine::Device::OpenUrl(target);
  engine::LogInfo("open fb by url = {}", target);
}

// `onVideoFailed` does not clear this slot, so the receiver also hears later failures until it is
// replaced or its owner is gone.
void SDKManager::VideoPlayFailed(Callback<> ac) { mPlayFailed = std::move(ac); }

void SDKManager::OnImagePickerResult(const ImagePickItemInfo& info) {
  if (onImagePickResult.HasHandlers()) onImagePickResult(info);
}

// The `Send` methods are fixed and the platform classes replace the `DoSend` ones, so a step meant
// for every platform belongs here, before the forwarding.
void SDKManager::SendFlurryEvent(const std::string& eventName, const Game::JsonValue& dict) {
  DoSendFlurryEvent(eventName, dict);
}
void SDKManager::SendProperty(const std::string& key, const std::string& value, SDKPropertyType type) {
  DoSendProperty(key, value, type);
}
void SDKManager::SendLaunchEvent(const std::string& key, const Game::JsonValue& dict, const std::string& oldValue) {
  DoSendLaunchEvent(key, dict, oldValue);
}
void SDKManager::SendPurchaseEvent(double price, const std::string& currencyCode, const Game::JsonValue& dict) {
  DoSendPurchaseEvent(price, currencyCode, dict);
}
void SDKManager::SendRecomentEvent(const std::string& eventName, const Game::JsonValue& dict) {
  DoSendRecomentEvent(eventName, dict);
}
void SDKManager::SendErrorExceptionEvent(const std::string& eventName, const Game::JsonValue& dict) {
  DoSendErrorExceptionEvent(eventName, dict);
}
void SDKManager::SendAdjustEvent(const std::string& eventToken, const std::optional<StringMap>& dict) {
  DoSendAdjustEvent(eventToken, dict);
}

void SDKManager::DealOpenExtraData(const StringMap& extras) {
  const auto found = extras.find(std::string(kDeepLinkKey));
  if (found == extras.end() || found->second.empty() || !onRecieveMsgFromFb.HasHandlers()) return;
  // The whole link travels in the place of the event id, with an empty type, so receivers must
  // accept a link there as well as an id.
  onRecieveMsgFromFb(SDKFbReturnMsg{found->second, ""});
  engine::LogInfo("redirection to action onRecieveMsgFromFb");
}

// Message handlers of every platform.

void SDKManager::OnCallWhenApplicationFront(const std::string& hotCount) {
  // Text that is not a whole number raises nothing: "3" raises 3, "3x" is ignored.
  if (const std::optional<int> count = Answers::ParseInt(hotCount)) OnAppReturnFront(*count);
}

bool SDKManager::GetAdServerConfig(const std::string& data) {
  if (data.empty()) {
    // Subscribers are told even when nothing came, so that they do not wait for a configuration.
    onSDKReceiveServerConfig(std::nullopt);
    return false;
  }
  std::optional<StringMap> config;
  if (auto json = Game::JsonValue::Parse(data); json && json->IsObject()) {
    // Set before the loop, so "{}" yields an empty map, which differs from none.
    config.emplace();
    for (const Game::JsonMember& member : json->members()) {
      // Only a flat object is accepted. {"a":1,"b":true} becomes "1" and "true", but one nested
      // list or object discards the entries already read and the result is none.
      if (member.value.IsArray() || member.value.IsObject()) {
        config.reset();
        break;
      }
      (*config)[member.key] = Answers::ValueText(member.value);
    }
  }
  if (!config) engine::LogError("广告服务器配置数据解析失败, data = {}", data);
  onSDKReceiveServerConfig(config);
  return false;
}

void SDKManager::OnRewaredVideoCompleted() { VideoReady(); }

void SDKManager::onVideoComplete(const std::string&) { PlayVideoComplete(); }

void SDKManager::onVideoFailed(const std::string&) { mPlayFailed(); }

void SDKManager::DisplayAdFailed(const std::string&) { onDisplayAdFailed(); }

void SDKManager::onUMPConsentComplete(const std::string& status) {
  // Any text other than "1", the empty one included, raises false.
  if (UMPShowComplete.HasHandlers()) UMPShowComplete(status == "1");
}

// Native text is passed as an argument and not as the format, so braces in it are printed as they
// stand.
void SDKManager::OnNativeLogICallback(const std::string& info) { engine::LogInfo("{}", info); }
void SDKManager::OnNativeLogWCallback(const std::string& info) { engine::LogWarning("{}", info); }
void SDKManager::OnNativeLogECallback(const std::string& info) { engine::LogError("{}", info); }

void SDKManager::TurnFromFbCallBack(const std::string& message) {
  if (message.empty()) return;
  engine::LogInfo("Recieve from fb ori data: {}", message);
  // A link starts afresh: values held from an earlier link that failed or found no receiver must not fill the gaps
  // of this one.
  mFbEventID.clear();
  mFbType.clear();
  // Undone before the split at "&", or the following piece would begin with "amp;".
  const std::string text = Answers::ReplaceAll(message, "&amp;", "&");
  // For "veyrin?c_Event_id=5&c_type=2" the second half is "c_Event_id=5&c_type=2", which yields
  // the id "5" and the type "2" before decryption.
  const std::vector<std::string> halves = Answers::Split(text, "veyrin?");
  if (halves.size() < 2) {
    engine::LogError("fb data error: {}", text);
    return;
  }
  if (halves[1].empty()) return;
  const std::vector<std::string> pieces = Answers::Split(halves[1], "&");
  // At least one "&" is needed: "c_Event_id=5" alone is refused, while "c_Event_id=5&" passes and
  // its empty second piece is skipped.
  if (pieces.size() < 2) {
    engine::LogError("fb real data error: {}", text);
    return;
  }
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    // A piece that names both keys counts as the event id, because this test comes first. When a
    // key comes twice, the later readable value wins.
    if (piece.find("c_Event_id") != std::string::npos) {
      if (auto value = LinkParameter(piece, "c_Event_id=")) mFbEventID = *value;
    } else if (piece.find("c_type") != std::string::npos) {
      if (auto value = LinkParameter(piece, "c_type=")) mFbType = *value;
    }
  }
  // The event id is required and the type is optional, so a link with only a type ends here.
  if (mFbEventID.empty()) {
    engine::LogError("fb end data error: {}", GetFacebookDPInfo());
    return;
  }
  if (!mFbType.empty()) mFbType = DecryptedOrKept(mFbType);
  mFbEventID = DecryptedOrKept(mFbEventID);
  // With no receiver the decrypted values stay in the two fields until the next non-empty link
  // clears them.
  if (!onRecieveMsgFromFb.HasHandlers()) return;
  onRecieveMsgFromFb(SDKFbReturnMsg{mFbEventID, mFbType});
  engine::LogInfo("Have deeplink data: eventId={}, eventType={}", mFbEventID, mFbType);
  mFbEventID.clear();
  mFbType.clear();
}

void SDKManager::TurnFromFirebaseCallBack(const std::string& info) {
  const std::vector<std::string> parts = Answers::Split(info, ",");
  // Expects "open_deeplink,link" with exactly one comma; a comma inside the link makes three
  // pieces and the message is ignored.
  if (parts.size() != 2 || parts[0] != kDeepLinkKey || parts[1].empty()) return;
  onRecieveMsgFromFb(SDKFbReturnMsg{parts[1], ""});
  engine::LogInfo("redirection to action onRecieveMsgFromFb when app on background");
}

void SDKManager::TurnFromFirebaseNotification(const std::string& info) {
  if (onTurnFromFirebaseNotication.HasHandlers()) onTurnFromFirebaseNotication(SDKFirebaseNotificationMsg{info});
}

void SDKManager::OnAppsflyerData(const std::string& data) {
  if (!data.empty()) onAppsflyerData(data);
}

// Unlike the Firebase handler above, this one passes on empty text too, so receivers must cope
// with an empty id.
void SDKManager::DeferredDeepLinkCall(const std::string& args) { onRecieveMsgFromFb(SDKFbReturnMsg{args, ""}); }

void SDKManager::OnApplicationReceiveMemoryWarning(const std::string&) { onApplicationReceiveMemoryWarning(); }

// The message carries no level, so subscribers get the constant 0.
void SDKManager::OnApplicationReceiveTrimMemory() { onApplicationReceiveTrimMemory(0); }

void SDKManager::DeferredDeepLinkCallBack(const std::string& args) { DeferredDeepLinkCall(args); }

}  // namespace SDK
