/*
 * Tests SDKManager, mostly as the plain class that Plain() yields on a platform without a native
 * SDK. Native messages enter by handler name, are turned into typed values and leave through
 * events, some belonging to the object and some static on the class. Links take a longer path:
 * they are split, decrypted where they are social links, and handed to onRecieveMsgFromFb, whose
 * arrivals Listen() keeps in heard. Instance() goes by the platform when it makes the object, so
 * the platform has to be set first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "platform/bridge_fixture.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"

namespace SDK {
namespace {

/// A social link as the native side hands it over: both values encrypted, each "+" of the cipher replaced.
std::string SocialLink(const std::string& query) { return "https://veyrin.example/s/veyrin?" + query; }
// A plus in a query can be read as a space, which would spoil the cipher text, so a token takes
// its place; the reader has to put the plus back before it decrypts.
std::string Sealed(const std::string& value) {
  return Answers::ReplaceAll(Game::SExtensions::Encrypt(value, Game::SConfig::STRINGENCRYPTIONKEY), "+",
                             SDKDefine::SocialLinkPlusToken());
}

class SDKManagerTest : public BridgeTest {
 protected:
  engine::Ref<SDKManager> Plain() {
    engine::Device::SetPlatform(engine::RuntimePlatform::Other);
    return SDKManager::Instance();
  }
  /// Every social-link message that reached the game.
  void Listen(SDKManager& sdk) {
    sdk.onRecieveMsgFromFb.Add(owner.Get(),
                               [this](const SDKFbReturnMsg& msg) { heard.emplace_back(msg.EventID, msg.EventType); });
  }

  engine::Ref<engine::Object> owner = engine::New<engine::Object>();
  std::vector<std::pair<std::string, std::string>> heard;
};

TEST_F(SDKManagerTest, WithoutANativeSdkEveryOperationAnswersItsDefaultAndNothingCallsBack) {
  engine::Ref<SDKManager> sdk = Plain();
  // typeid looks at the real object behind the reference, so a derived bridge would not pass here.
  ASSERT_EQ(typeid(*sdk.Get()), typeid(SDKManager));
  EXPECT_EQ(sdk->GetAppVersion(), "6.9.0.editor");
  EXPECT_EQ(sdk->GetSDKUserID(), "unknown");
  sdk->SetSqliteString("key", "value");
  EXPECT_EQ(sdk->GetSqliteString("key", "fallback"), "") << "the plain store keeps nothing and ignores the default";
  EXPECT_FALSE(sdk->IsCanPlayVideo("enter_pic"));
  EXPECT_TRUE(sdk->IsGrantADPermission());

  // One counter serves all the callbacks below. Frames() runs before it is read, so a callback put
  // off to a later frame would be caught too.
  int callbacks = 0;
  sdk->PlayVideoComplete.Add(owner.Get(), [&] { ++callbacks; });
  sdk->VideoPlayFailed(Callback<>([&] { ++callbacks; }));
  sdk->PayCallBack.Add(owner.Get(), [&](const PayResultInfo&) { ++callbacks; });
  EXPECT_FALSE(sdk->ShowRewardVideo("enter_pic"));
  EXPECT_FALSE(sdk->PayProduction(PayProductInfo{"hint_pack"}, false, "store", "USD", 0.99f, 0.99f));
  sdk->GetStoreData("veyrin-users", "", Callback<const GetAccountResultInfo&>([&](const auto&) { ++callbacks; }));
  Frames();
  EXPECT_EQ(callbacks, 0);

  bool allowed = false;
  // allowed starts as false and no frame passes before the check, so it is true only if the
  // callback ran inside this call.
  sdk->CheckIsAllowNotification(Callback<bool>([&](bool answer) { allowed = answer; }));
  EXPECT_TRUE(allowed) << "the one answer of the plain class, given at once";
}

TEST_F(SDKManagerTest, OnAndroidThePlainClassStillAnswersThatAVideoIsReady) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  // Built directly instead of through Instance(), so that the base class itself answers while the
  // platform is Android.
  SDKManager plain;
  EXPECT_TRUE(plain.IsCanPlayVideo(std::nullopt));
}

TEST_F(SDKManagerTest, TheInstanceIsOneNamedPersistentObjectThatReadsAsGoneOnceDestroyed) {
  engine::Ref<SDKManager> sdk = Plain();
  EXPECT_EQ(SDKManager::Instance(), sdk);
  EXPECT_EQ(sdk->GetNode().Name(), "(singleton)SDKManager");
  EXPECT_EQ(sdk->GetNode().GetScene(), &engine::Scenes::Persistent());
  EXPECT_TRUE(Logged("SDKManager is instance"));

  // Once its node is destroyed the singleton is not made again: Instance() answers an empty
  // reference and logs it, so callers must test what they get.
  engine::DestroyImmediate(&sdk->GetNode());
  EXPECT_FALSE(SDKManager::Instance());
  EXPECT_TRUE(Logged("SDKManager singleton already destroyed! returning null."));
}

TEST_F(SDKManagerTest, ABridgeAlreadyInTheSceneIsAdoptedWhateverThePlatform) {
  // An Android bridge stands in the scene while the platform is the iPhone. The platform would
  // call for another class, so getting this object back shows that the scene is looked at first.
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::Ref<engine::Node> node = engine::Node::Create("placed");
  engine::Ref<SDK_Android> placed = node->AddComponent<SDK_Android>();
  EXPECT_EQ(SDKManager::Instance(), engine::Ref<SDKManager>(placed));
}

TEST_F(SDKManagerTest, EmptyAddressesOpenNothingAndRaiseNoSystemWindow) {
  engine::Ref<SDKManager> sdk = Plain();
  engine::Device::SetRecordOpenedUrls(true);
  int windows = 0;
  SDKManager::onWillShowSystemWindow.Add(owner.Get(), [&] { ++windows; });
  sdk->OpenUrl("");
  sdk->OpenWebView("", "Help");
  EXPECT_EQ(windows, 0);
  EXPECT_TRUE(engine::Device::OpenedUrls().empty());
  sdk->OpenWebView("https://veyrin.example/help", "Help");
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(engine::Device::OpenedUrls(), std::vector<std::string>{"https://veyrin.example/help"});
}

// A page link has three parts split by |: page id, name and web address. Text without these parts
// is refused with a log line, and an empty web address leaves nothing to open unless the social
// app takes the page.
TEST_F(SDKManagerTest, ASocialPageLinkOpensItsWebAddressOrTheSocialAppForTheOwnPage) {
  engine::Device::SetRecordOpenedUrls(true);
  const std::string own = SDKDefine::SocialPageId();
  const std::string page = "https://social.example/veyrin";
  {
    engine::Ref<SDKManager> sdk = Plain();
    sdk->TurnToFaceBook("");
    EXPECT_TRUE(Logged("SDKManager: TurnToFaceBook(): url is empty !"));
    sdk->TurnToFaceBook(page);
    EXPECT_TRUE(Logged("SDKManager: TurnToFaceBook(): url is incorrect! url = " + page));
    sdk->TurnToFaceBook(own + "|veyrin|");
    EXPECT_TRUE(engine::Device::OpenedUrls().empty()) << "no web address and no social app";
    sdk->TurnToFaceBook(own + "|veyrin|" + page);
    EXPECT_EQ(engine::Device::OpenedUrls().back(), page);
    engine::DestroyImmediate(&sdk->GetNode());
  }
  // With the social app installed on Android, the product's own page opens in it.
  java->answers["IsInstallApp"] = engine::BridgeValue(true);
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  SDK_Android android;
  // Has to be in place before the first call on android, because the scripted true for
  // IsInstallApp is what sends the own page to the social app.
  ScriptedJava::Install(java);
  android.TurnToFaceBook(own + "|veyrin|");
  EXPECT_EQ(engine::Device::OpenedUrls().back(), SDKDefine::SocialAppPageLink(own));
  android.TurnToFaceBook("42|veyrin|" + page);
  EXPECT_EQ(engine::Device::OpenedUrls().back(), page) << "another page goes to the web";
}

// The callback is a single field, so the second share overwrites the callback of the first. With
// no native side to answer, the test calls the field itself.
TEST_F(SDKManagerTest, ShareCallbacksAreReplacedByEachNewShare) {
  engine::Ref<SDKManager> sdk = Plain();
  std::vector<std::string> heard_results;
  sdk->SharePicture("a.png", Callback<ShareResult>([&](ShareResult) { heard_results.push_back("first"); }));
  sdk->SharePicture("b.png", Callback<ShareResult>([&](ShareResult) { heard_results.push_back("second"); }));
  sdk->mSharePictureCallback(ShareResult::Success);
  EXPECT_EQ(heard_results, std::vector<std::string>{"second"});
}

// Four links, two deliveries. The HTML form of the ampersand separates parameters as well as the
// bare one does, and a missing type arrives as an empty text. An id with no parameter after it is
// refused, and so is a link without an id.
TEST_F(SDKManagerTest, ASocialLinkGivesItsDecryptedEventIdAndType) {
  engine::Ref<SDKManager> sdk = Plain();
  Listen(*sdk);
  sdk->TurnFromFbCallBack(SocialLink("c_Event_id=" + Sealed("spring_42") + "&amp;c_type=" + Sealed("event")));
  sdk->TurnFromFbCallBack(SocialLink("c_Event_id=" + Sealed("daily_7") + "&ref=share"));
  sdk->TurnFromFbCallBack(SocialLink("c_Event_id=" + Sealed("lonely")));
  sdk->TurnFromFbCallBack("https://veyrin.example/nothing");
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"spring_42", "event"}, {"daily_7", ""}}));
  EXPECT_TRUE(Logged("fb real data error: "));
  EXPECT_TRUE(Logged("fb data error: "));
  EXPECT_TRUE(sdk->mFbEventID.empty() && sdk->mFbType.empty()) << "a delivered link keeps nothing";
}

// The last link has no type of its own, so the empty type in heard shows that neither old_type nor
// stray_type was kept. The held link is not delivered to the listener that comes later either.
TEST_F(SDKManagerTest, ALinkNeverBorrowsTheValuesOfAnEarlierLink) {
  engine::Ref<SDKManager> sdk = Plain();
  // Nobody listens yet: the first link is held, and a link with a type but no id fails.
  sdk->TurnFromFbCallBack(SocialLink("c_Event_id=" + Sealed("old_id") + "&c_type=" + Sealed("old_type")));
  sdk->TurnFromFbCallBack(SocialLink("c_type=" + Sealed("stray_type") + "&ref=x"));
  EXPECT_TRUE(Logged("fb end data error: empty"));
  Listen(*sdk);
  sdk->TurnFromFbCallBack(SocialLink("c_Event_id=" + Sealed("new_id") + "&ref=x"));
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"new_id", ""}}));
}

TEST_F(SDKManagerTest, ADeepLinkByNotificationTextOrLaunchExtraReachesTheSocialLinkListener) {
  engine::Ref<SDKManager> sdk = Plain();
  Listen(*sdk);
  // Only the first text has exactly two filled parts, the keyword and a value. An empty value, a
  // third part, another keyword or an empty text raises nothing.
  for (const char* text : {"open_deeplink,abc", "open_deeplink,", "open_deeplink,abc,x", "other,abc", ""}) {
    sdk->TurnFromFirebaseCallBack(text);
  }
  // Deep links arrive unencrypted and become the event id as they stand, with an empty type.
  sdk->DealOpenExtraData({{"open_deeplink", "xyz"}});
  sdk->DealOpenExtraData({{"open_deeplink", ""}});
  sdk->DeferredDeepLinkCall("late");
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"abc", ""}, {"xyz", ""}, {"late", ""}}));
}

TEST_F(SDKManagerTest, NativeMessagesReachTheirHandlersOnTheMainThreadAndMalformedOnesChangeNothing) {
  ASSERT_TRUE(Plain());
  std::vector<int> fronts;
  std::vector<std::optional<StringMap>> configs;
  SDKManager::OnAppReturnFront.Add(owner.Get(), [&](int count) { fronts.push_back(count); });
  SDKManager::onSDKReceiveServerConfig.Add(owner.Get(),
                                           [&](const std::optional<StringMap>& config) { configs.push_back(config); });
  engine::Messages::Send(std::string(SDKManager::kObjectName), "OnCallWhenApplicationFront", "3");
  EXPECT_TRUE(fronts.empty()) << "messages wait for the next frame";
  Frames(1);
  EXPECT_EQ(fronts, std::vector<int>{3});

  Native("OnCallWhenApplicationFront", "three");
  Native("NoSuchHandler", "x");
  EXPECT_TRUE(Logged("message 'NoSuchHandler' for '(singleton)SDKManager': no handler of that name"));
  // JSON that breaks off still raises the event, but without a map, so the listener learns of the
  // failure. In the complete text that follows, the number 2 arrives as the text "2".
  Native("GetAdServerConfig", "{\"bucket_switch\":\"1\",");
  EXPECT_TRUE(Logged("广告服务器配置数据解析失败, data = {\"bucket_switch\":\"1\","));
  Native("GetAdServerConfig", R"({"bucket_switch":"1","bucket_color":"50&10","auto_switch":2})");
  EXPECT_EQ(fronts, std::vector<int>{3});
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_FALSE(configs[0]);
  ASSERT_TRUE(configs[1]);
  EXPECT_EQ(configs[1]->at("bucket_color"), "50&10");
  EXPECT_EQ(configs[1]->at("auto_switch"), "2");
}

// Handlers are found by the text of their name, so the spelling used here is part of the agreement
// with the native side. A missing trim level is read as 0, and an empty OnAppsflyerData text
// raises no event.
TEST_F(SDKManagerTest, SignalsWithoutTextReachTheirEvents) {
  engine::Ref<SDKManager> sdk = Plain();
  std::vector<std::string> signals;
  sdk->onApplicationReceiveMemoryWarning.Add(owner.Get(), [&] { signals.push_back("memory"); });
  sdk->onApplicationReceiveTrimMemory.Add(owner.Get(),
                                          [&](int level) { signals.push_back("trim " + std::to_string(level)); });
  sdk->VideoReady.Add(owner.Get(), [&] { signals.push_back("ready"); });
  sdk->UMPShowComplete.Add(owner.Get(), [&](bool accepted) { signals.push_back(accepted ? "consent" : "no consent"); });
  sdk->onAppsflyerData.Add(owner.Get(), [&](const std::string& data) { signals.push_back(data); });
  Native("OnApplicationReceiveMemoryWarning", "low");
  Native("OnApplicationReceiveTrimMemory");
  Native("OnRewaredVideoCompleted");
  Native("onUMPConsentComplete", "1");
  Native("onUMPConsentComplete", "0");
  Native("OnAppsflyerData", "");
  Native("OnAppsflyerData", R"({"campaign":"x"})");
  EXPECT_EQ(signals,
            (std::vector<std::string>{"memory", "trim 0", "ready", "consent", "no consent", R"({"campaign":"x"})"}));
}

}  // namespace
}  // namespace SDK
