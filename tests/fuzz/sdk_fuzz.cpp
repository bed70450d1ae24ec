// The native side's messages, by handler name, to both platform bindings.
#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "fuzz/fuzz_input.h"
#include "platform/android/sdk_android.h"
#include "platform/ios/sdk_ios.h"

namespace {

// Every handler that the bindings and their shared base list.
constexpr std::array<std::string_view, 49> kHandlers = {
    "OnCallWhenApplicationFront",
    "GetAdServerConfig",
    "OnRewaredVideoCompleted",
    "onVideoComplete",
    "onVideoFailed",
    "DisplayAdFailed",
    "onUMPConsentComplete",
    "OnNativeLogICallback",
    "OnNativeLogWCallback",
    "OnNativeLogECallback",
    "TurnFromFbCallBack",
    "TurnFromFirebaseCallBack",
    "TurnFromFirebaseNotification",
    "OnAppsflyerData",
    "DeferredDeepLinkCall",
    "OnApplicationReceiveMemoryWarning",
    "OnApplicationReceiveTrimMemory",
    "OnCreateVideoResult",
    "OnCreateVideoProgress",
    "OnSharePictureResult",
    "OnShareVideoResult",
    "OnSaveToPhotoAlbumResultMessage",
    "OnSaveVideoToAlbumResultMessage",
    "OnImagePickerMessage",
    "OnCheckIsAllowNotificationMessage",
    "OnRequestADPermissionResultMessage",
    "OnADRevenueMsg",
    "OnIapPrice",
    "PaySuc",
    "PayFailed",
    "PayCanceled",
    "OnLoginResultMessage",
    "OnUpdateOrAddData",
    "OnPayConfigCallBack",
    "OnGetUserInfo",
    "OnGetStoreData",
    "OnRecieveDocInfoChanged",
    "OnRecieveTargetKeyChanged",
    "DeferredDeepLinkCallBack",
    "__OnUpdateOrAddDataCallback",
    "__OnGetStoreDataCallback",
    "__OnDeleteStoreDataCallback",
    "__OnGetCurrentLoginUserInfoCallback",
    "__OnDocumentListenerCallback",
    "OnAdjustDeferredDeeplinkMsg",
    "OnEngineViewWillAppear",
    "OnEngineViewDidAppear",
    "OnEngineViewWillDisappear",
    "OnEngineViewDidDisappear",
};

// Both bindings are made once, before the first input, and serve every input after it, so state
// that one message leaves in them is still there for the next.
engine::Ref<SDK::SDK_Android> android;
engine::Ref<SDK::SDK_IOS> ios;

}  // namespace

// Has to run before the first input, which uses android and ios without checking them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetQuiet(true);
  engine::Time::SetFixedStep(1.0 / 60);
  Game::MainLoop::Init();
  android = engine::Node::Create("android")->AddComponent<SDK::SDK_Android>();
  ios = engine::Node::Create("ios")->AddComponent<SDK::SDK_IOS>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  // The lowest bit of pick chooses the platform and the rest the handler: a leading byte of 5
  // gives handler 5 / 2 = 2, OnRewaredVideoCompleted, on iOS. The 49 names need 98 values, which
  // one byte covers; beyond 128 names the last ones could no longer be reached.
  const size_t pick = input.Pick(2 * kHandlers.size());
  // Copied into a named string that is declared before the handlers, so it outlives them and is
  // still there while the frame below runs.
  const std::string argument(input.RestText());
  engine::MessageHandlers handlers(kHandlers[pick / 2], argument);
  // Any name can go to either binding; nothing here sorts the names by platform.
  if (pick % 2 == 0) {
    android->BindMessages(handlers);
  } else {
    ios->BindMessages(handlers);
  }
  // What the handlers queued for the main thread runs too.
  engine::Frame::Run(0);
  return 0;
}
