/*
 * Gives the platform tests a fresh engine state for each test and a scripted Java side to talk to.
 * A call from the Android binding goes through the call bridge to a registered lambda, which notes
 * it in `calls` and replies from `answers`. Messages travel the other way: Native() sends one to
 * the SDK's object by name and runs a frame so that it arrives. The bridge and the fixture share
 * one ScriptedJava, so a test can set answers and read calls while the binding is in use.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/call_bridge.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "platform/android/sdk_android.h"
#include "platform/sdk/sdk_manager.h"
#include "support/log_lines.h"

namespace SDK {

/// A Java side for the binding's tests: every method that the binding calls is registered with the call bridge
/// under its own argument kinds. It writes down each call as "Method(arg, arg)" and answers from a table by method
/// name, or with the default of its kind.
class ScriptedJava {
 public:
  // Kept in the order the calls were made. Tests compare the whole list, so one call too many
  // fails just as a missing one does.
  std::vector<std::string> calls;
  // The stored value has to be of exactly the method's return type, or std::get throws: GetPXByDP
  // needs an int32_t, not an int64_t.
  std::map<std::string, engine::BridgeValue> answers;

  /// Registers the singleton and its methods, which answer from `java` for as long as the bridge keeps them.
  static void Install(const std::shared_ptr<ScriptedJava>& java) {
    const std::string name(SDK_Android::kJavaClassName);
    // The name is captured by value, because the lambda outlives this function. The recorded calls
    // and the answers live in `java`, not in the object returned here.
    engine::CallBridge::RegisterStatic(name, "getInstance", [name] { return engine::CallBridge::NewObject(name); });
    // The first type is what the method returns and the rest are its arguments in order. Both have
    // to follow the binding: a return kind that differs also changes which type an entry in
    // `answers` must have.
    Script<std::string>(java, "InitGameSDK");
    Script<bool>(java, "IsNativeLoadSuccess");
    Script<int32_t>(java, "GetOSIntVersion");
    Script<int32_t>(java, "GetAppVersionCode");
    Script<std::string>(java, "GetOSVersion");
    Script<std::string>(java, "GetAppVersion");
    Script<std::string>(java, "GetSDKVersion");
    Script<std::string>(java, "GetUserId");
    Script<int32_t>(java, "GetEnterType");
    Script<std::string>(java, "GetEnterArgs");
    Script<void, std::string>(java, "Log");
    Script<std::string>(java, "GetGAID");
    Script<bool>(java, "IsTablet");
    Script<bool>(java, "isLowDevice");
    Script<int32_t, int32_t>(java, "GetPXByDP");
    Script<int64_t>(java, "GetFreeStorageSpace");
    Script<int64_t>(java, "GetDeviceTotalBytes");
    Script<int64_t>(java, "GetFreeMemorySpace");
    Script<std::string>(java, "GetAvailablePath");
    Script<bool>(java, "CheckStoragePermission");
    Script<bool>(java, "IsGoToSetting");
    Script<void, int32_t>(java, "GoToSetting");
    Script<void, bool>(java, "SetScreenAutoLock");
    Script<void, int32_t>(java, "vibrator");
    Script<void>(java, "ForceExit");
    Script<void, bool>(java, "MarkIsDoFocusSave");
    Script<void, int64_t>(java, "SetInstallTime");
    Script<void, std::string>(java, "GameInitFinish");
    Script<void, std::string, std::string>(java, "ShowSystemMsgWindow");
    Script<void, std::string>(java, "TriggerDebug");
    Script<void, std::string, std::string, std::string, std::string>(java, "SendEngineException");
    Script<void, std::string>(java, "SendEngineExceptionBatch");
    Script<void, std::string, std::string>(java, "SetString");
    // Returns a string and takes two: the three equal types are one result and two arguments.
    Script<std::string, std::string, std::string>(java, "GetString");
    Script<bool, std::string, std::string>(java, "WriteFile");
    Script<void, std::string, std::string>(java, "uploadFile");
    Script<void, std::string, std::string>(java, "OpenWebView");
    Script<void>(java, "OpenPlayStoreSubscriptions");
    Script<void>(java, "TurnToRate");
    Script<void, std::string, std::string, std::string>(java, "SendAndroidEMail");
    Script<bool, std::string>(java, "IsInstallApp");
    Script<std::string>(java, "GetFbBuffer");
    Script<std::string, std::string>(java, "GetStringDataFromLaunchBundle");
    Script<std::string>(java, "GetDetailInfoFromFacebook");
    Script<std::string>(java, "getDeepLinkInfo");
    Script<bool>(java, "CheckIsAllowNotification");
    Script<bool>(java, "GetPushState");
    Script<bool>(java, "CanApplyNotificationPermission");
    Script<void>(java, "RequestNotificationPermission");
    // The three forms of OpenPush are registered apart by their arguments, but share one name in
    // `answers`. In `calls` the argument list tells them apart.
    Script<void, std::string>(java, "OpenPush");
    Script<void, std::string, std::string, int32_t>(java, "OpenPush");
    Script<void, std::string, std::string, int32_t, std::string>(java, "OpenPush");
    Script<void>(java, "ClosePush");
    Script<void, std::string>(java, "shareImage");
    Script<void, std::string>(java, "shareVideo");
    Script<void, std::vector<uint8_t>>(java, "SavePicture");
    Script<void, std::string>(java, "SaveVideo");
    Script<bool, std::string>(java, "SetWallPaper");
    Script<bool>(java, "CanCreateVideo");
    Script<void, std::string, std::string, int32_t, std::string>(java, "GenerateVideoEngine");
    Script<void, std::string, int32_t>(java, "startRecordFrame");
    Script<void, std::string>(java, "updateFrame");
    Script<void>(java, "stopRecord");
    Script<void>(java, "StartAdLogic");
    Script<bool>(java, "IsBannerSuc");
    Script<void, std::string>(java, "ShowBottomADBannar");
    Script<void>(java, "HiddenBottomADBannar");
    Script<void, std::string>(java, "ShowNativeADBannar");
    Script<void>(java, "HiddenNativeADBannar");
    Script<int32_t>(java, "GetAdaptiveBannerHeight");
    Script<bool, std::string>(java, "IsInterstitialADSuc");
    Script<void, std::string, int32_t, int32_t>(java, "ShowInterstitialAD");
    Script<bool, std::string>(java, "IsRewardVideoSuc");
    Script<void, std::string>(java, "ShowRewardVideo");
    Script<void>(java, "HiddenAllAds");
    Script<bool>(java, "IsOpenAdSuc");
    Script<bool>(java, "ShowOpenAd");
    Script<std::string>(java, "GetRewardVideoReadyInfo");
    Script<void, bool>(java, "SetPersonalizedAds");
    Script<bool>(java, "IsGDPRUser");
    Script<void>(java, "ShowUMPConsentView");
    Script<void, bool>(java, "SetB2BFlag");
    Script<void, std::string, std::string>(java, "GetIapPrice");
    Script<std::string>(java, "GetProductsInfo");
    Script<std::string>(java, "GetPayConfig");
    Script<void, std::string, std::string, std::string, float, float>(java, "PurchaseProductWithIndentifier");
    Script<void, std::string, std::string, std::string, float, float>(java, "PurchaseProductWithIndentifierSub");
    Script<void, std::string>(java, "BuySomething");
    Script<void, std::string>(java, "DoOrder");
    Script<void, std::string, std::string>(java, "SendAnalyticsEvent");
    Script<void, std::string, std::string, int32_t>(java, "SendProperty");
    Script<void, std::string>(java, "SendLaunchEvent");
    Script<void, double, std::string, std::string>(java, "SendPurchaseEvent");
    Script<void, std::string, std::string>(java, "SendRecommentEvent");
    Script<void, std::string, std::string>(java, "SendException");
    Script<void, int64_t>(java, "SetTGATimestamp");
    Script<void, std::string>(java, "loginGoogle");
    Script<void, std::string>(java, "loginFacebook");
    Script<bool, int32_t>(java, "logoutClient");
    Script<void>(java, "getLoginUserInfo");
    Script<void, std::string, std::string>(java, "getFirebaseDocData");
    Script<void, std::string, std::string, std::string>(java, "updateOrAddDocData");
    Script<void, std::string, std::string, std::string>(java, "batchUpdateOrAddDocData");
    Script<void, std::string>(java, "addFireDataListener");
    Script<void, std::string>(java, "removeFireDataListener");
    Script<void, std::string, std::string>(java, "addTargetKeyListener");
    Script<void, std::string, std::string>(java, "removeTargetKeyListener");
  }

 private:
  template <typename R, typename... A>
  static void Script(const std::shared_ptr<ScriptedJava>& java, std::string method) {
    // The lambda holds its own share of `java`, so the record stays valid for as long as the
    // bridge keeps the method.
    engine::CallBridge::Register(std::string(SDK_Android::kJavaClassName), method,
                                 [java, method](const A&... args) -> R {
                                   std::string call;
                                   // The fold below visits the arguments from left to right and
                                   // puts a separator before each but the first: a and b give "a,
                                   // b", and no arguments give an empty text.
                                   size_t count = 0;
                                   ((call += (count++ ? ", " : "") + Text(args)), ...);
                                   // Noted before the answer is looked up, so a call without a
                                   // prepared answer is recorded too.
                                   java->calls.push_back(method + "(" + call + ")");
                                   // A void method never looks at `answers`, so an entry under its
                                   // name has no effect.
                                   if constexpr (!std::is_void_v<R>) {
                                     const auto found = java->answers.find(method);
                                     // Without an entry the reply is the type's empty value: "", 0
                                     // or false.
                                     return found == java->answers.end() ? R{} : std::get<R>(found->second);
                                   }
                                 });
  }

  // Strings are written without quotes, so an empty one shows as nothing, as in
  // "ShowInterstitialAD(, 0, 0)".
  static std::string Text(const std::string& text) { return text; }
  static std::string Text(bool flag) { return flag ? "true" : "false"; }
  // Only the length is noted, so three bytes appear as "bytes[3]" and their content cannot be
  // checked through `calls`.
  static std::string Text(const std::vector<uint8_t>& bytes) { return fmt::format("bytes[{}]", bytes.size()); }
  template <typename N>
  static std::string Text(N number) {
    // fmt writes the shortest decimal that reads back as the same number, so a double of 0.99
    // appears as "0.99".
    return fmt::format("{}", number);
  }
};

/// The game's frame, the settings and a log that a test can read, for every bridge test.
class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failure here ends SetUp, and the test framework then skips the test body.
    ASSERT_TRUE(engine::Settings::Declare(engine::Resources::Root() / "settings.json"));
    // With a fixed step a frame advances time by a sixtieth of a second, however long it really
    // took.
    engine::Time::SetFixedStep(1.0 / 60);
    Game::MainLoop::Init();
    log_.emplace();
  }
  void TearDown() override {
    log_.reset();
    // Drops the registered lambdas and with them their shares of the scripted Java side, so the
    // next test registers its own.
    engine::CallBridge::Clear();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
    // Takes back the platform that the test chose, so that it does not carry over into the next
    // test.
    engine::Device::Reset();
  }

  /// The Android bridge over a scripted Java side; started unless told otherwise.
  engine::Ref<SDK_Android> Android(bool started = true) {
    // The platform decides which manager Instance() gives. Without this line the cast below would
    // not find an SDK_Android.
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    // Registered before the manager is fetched, because without a Java class behind it the binding
    // logs a failure and answers defaults.
    ScriptedJava::Install(java);
    engine::Ref<SDK_Android> sdk = engine::Cast<SDK_Android>(SDKManager::Instance());
    if (started) sdk->InitSDKManager();
    // Drops the calls made by the start itself, so a test sees only its own. Entries in `answers`
    // stay.
    java->calls.clear();
    return sdk;
  }

  static void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }
  /// Delivers a native message the way the native side does, and lets it arrive.
  static void Native(std::string handler, std::string text = {}) {
    // The handler's name and the text travel as plain strings, so a misspelt name is not caught
    // when the code is compiled.
    engine::Messages::Send(std::string(SDKManager::kObjectName), std::move(handler), std::move(text));
    // The message is handled when the next frame runs, so one frame is enough for a test to check
    // its effect.
    Frames(1);
  }

  // Gives false rather than failing when no capture is running, before SetUp or after TearDown.
  bool Logged(std::string_view part) const { return log_ && log_->Has(part); }

  std::shared_ptr<ScriptedJava> java = std::make_shared<ScriptedJava>();

 private:
  // Optional so that the capture runs from SetUp to TearDown, not for the whole life of the
  // fixture object.
  std::optional<Tessary::testing::LogLines> log_;
};

}  // namespace SDK
