/*
 * Drives the Android binding in both directions over the scripted Java side. Outgoing operations
 * are checked by the exact Java calls they leave behind. Incoming answers are given straight to
 * the binding's On... and Pay... methods, and the callbacks and events they reach are written into
 * local lists. Much of it concerns state kept between calls: facts already read, reads and writes
 * still waiting, listeners per collection and the product records of the first price request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/crypto/base64.h"
#include "platform/bridge_fixture.h"

namespace SDK {
namespace {

using Calls = std::vector<std::string>;

class SDKAndroidTest : public BridgeTest {
 protected:
  // Event handlers are registered under this object, since the test itself is not an engine
  // object.
  engine::Ref<engine::Object> owner = engine::New<engine::Object>();
};

TEST_F(SDKAndroidTest, OperationsCallTheJavaMethodsByNameWithTheirArgumentsInOrder) {
  engine::Ref<SDK_Android> sdk = Android();
  const std::vector<uint8_t> bytes = {1, 2, 3};
  // Pairs each operation with every Java call it may cause. An empty list means that the operation
  // has to end before it reaches Java, as with WriteFileByNative and an empty path. Arguments may
  // change on the way: without a placement the interstitial's 30 and 60 become 0 and 0, and a push
  // delay of 23.9 is cut to 23.
  const struct {
    // The lambdas refer to `sdk` and `bytes` by reference, which holds because the table lives in
    // the same scope.
    std::function<void()> operation;
    Calls calls;
  } kCases[] = {
      {[&] { sdk->ShowOrHideBannerAD(true, SDKTargetLayout::ADPOS_TOP_LEFT); }, {"ShowBottomADBannar(top_left)"}},
      {[&] { sdk->ShowOrHideBannerAD(false, SDKTargetLayout::ADPOS_TOP_LEFT); }, {"HiddenBottomADBannar()"}},
      {[&] { sdk->ShowInterstitialAD(std::nullopt, 30, 60); }, {"ShowInterstitialAD(, 0, 0)"}},
      {[&] { sdk->ShowInterstitialAD("finish", 30, 60); }, {"ShowInterstitialAD(finish, 30, 60)"}},
      {[&] { sdk->IsCanPlayVideo(std::nullopt); }, {"IsRewardVideoSuc()"}},
      {[&] { sdk->GoToSystemSetting(GoToSystemSettingType::IDFA); }, {}},
      {[&] { sdk->GoToSystemSetting(GoToSystemSettingType::Storage); }, {"GoToSetting(3)"}},
      {[&] { sdk->WriteFileByNative("/tmp/a", bytes); }, {"WriteFile(" + Game::Base64Encode(bytes) + ", /tmp/a)"}},
      {[&] { sdk->WriteFileByNative("", bytes); }, {}},
      {[&] { sdk->RegisterPush("Paint", "Come back", 23.9f, "daily"); }, {"OpenPush(Paint, Come back, 23, daily)"}},
      {[&] { sdk->IsInstallApp(AppType::Morvane_Cobblemere); }, {"IsInstallApp(com.cobblemere.global)"}},
      {[&] { sdk->DoSendErrorExceptionEvent("act_error", Game::JsonValue::MakeObject()); }, {}},
      {[&] { sdk->DoSendPurchaseEvent(0.99, "USD", Game::JsonValue::MakeObject()); },
       {"SendPurchaseEvent(0.99, USD, {})"}},
      {[&] { sdk->DoSendRecomentEvent("share", Game::JsonValue()); }, {"SendRecommentEvent(share, )"}},
      {[&] { sdk->DoSendLaunchEvent("act_pre_load", Game::JsonValue::MakeObject(), "act_pre_load"); },
       {"SendLaunchEvent(act_pre_load)"}},
      {[&] { sdk->DoSendProperty("u_hint_count", "3", SDKPropertyType::SetOnceProperty); },
       {"SendProperty(u_hint_count, 3, 2)"}},
      {[&] {
         // The names are joined with a comma into one argument, "a,b", and the absent second list
         // becomes an empty text. In the next case an empty first list stops the request, although
         // the second list holds "c".
         sdk->RequestPurchaseProducts(std::vector<std::string>{"a", "b"}, std::nullopt);
       },
       {"GetIapPrice(a,b, )"}},
      {[&] { sdk->RequestPurchaseProducts(std::vector<std::string>{}, std::vector<std::string>{"c"}); }, {}},
      {[&] { sdk->PayProduction(PayProductInfo{"vip_week"}, true, "store", "USD", 4.99f, 4.99f); },
       {"BuySomething(vip_week)"}},
      {[&] { sdk->Login(LoginPlatformType::Google, "veyrin-users"); }, {"loginGoogle(veyrin-users)"}},
      {[&] { sdk->Login(LoginPlatformType::Apple, "veyrin-users"); }, {"loginFacebook(veyrin-users)"}},
      {[&] { sdk->Login(LoginPlatformType::Unknown, "veyrin-users"); }, {}},
      {[&] { sdk->StartRecordFrame("/tmp/v.mp4", 720, 1280, 30); }, {"startRecordFrame(/tmp/v.mp4, 30)"}},
  };
  for (const auto& one : kCases) {
    // Each case starts from an empty record, so the comparison covers that operation alone.
    java->calls.clear();
    one.operation();
    // The failure line is the same for every case, so the first expected call is printed to tell
    // which one failed.
    EXPECT_EQ(java->calls, one.calls) << (one.calls.empty() ? "nothing" : one.calls.front());
  }
}

TEST_F(SDKAndroidTest, SystemWindowsAreAnnouncedBeforeTheirJavaCall) {
  engine::Ref<SDK_Android> sdk = Android();
  Calls order;
  SDKManager::onWillShowSystemWindow.Add(owner.Get(), [&] { order.push_back("window"); });
  sdk->OpenWebView("https://veyrin.example/faq", "FAQ");
  // An empty address causes neither an announcement nor a Java call, which is why three operations
  // leave two of each.
  sdk->OpenWebView("", "FAQ");
  sdk->TurnToRate();
  for (const std::string& call : java->calls) order.push_back(call);
  EXPECT_EQ(order, (Calls{"window", "window", "OpenWebView(https://veyrin.example/faq, FAQ)", "TurnToRate()"}));
}

TEST_F(SDKAndroidTest, BeforeTheSdkStartsSeveralOperationsFallBackWithoutCallingJava) {
  engine::Ref<SDK_Android> sdk = Android(false);
  EXPECT_EQ(sdk->GetDeepLinkInfo(), "");
  // Here the answer before the start is yes, while the deep link above is empty.
  EXPECT_TRUE(sdk->isCanCreateVideo());
  std::vector<SetWallPaperResult> results;
  sdk->onSetWallPaperResult.Add(owner.Get(), [&](SetWallPaperResult result) { results.push_back(result); });
  // The failure is reported inside this call, as no frame runs before the list is checked.
  sdk->SetWallPaper(std::vector<uint8_t>{1, 2});
  sdk->GetStoreData("veyrin-users", "", Callback<const GetAccountResultInfo&>([](const auto&) {}));
  EXPECT_EQ(results, std::vector<SetWallPaperResult>{SetWallPaperResult::Failed});
  // Has to come before the string store is read below, since that read does reach Java.
  EXPECT_TRUE(java->calls.empty());
  // The default is handed on to Java, not applied by the binding. The scripted GetString has no
  // answer prepared, so the result is empty.
  EXPECT_EQ(sdk->GetSqliteString("k", "fallback"), "") << "the string store works before the start";
  EXPECT_EQ(java->calls, Calls{"GetString(k, fallback)"});
}

TEST_F(SDKAndroidTest, DeviceFactsAreAskedOnceAndKept) {
  engine::Ref<SDK_Android> sdk = Android();
  // Prepared before the first read, because the first answer is the one that is kept.
  java->answers["GetAppVersion"] = engine::BridgeValue(std::string("9.0.0.1"));
  java->answers["GetPXByDP"] = engine::BridgeValue(int32_t{131});
  EXPECT_EQ(sdk->GetAppVersion(), "9.0.0.1");
  EXPECT_EQ(sdk->GetAppVersion(), "9.0.0.1");
  EXPECT_EQ(sdk->GetPXByDP(50), 131);
  EXPECT_EQ(sdk->GetPXByDP(50), 131);
  // The scripted answer is false, and it is still asked for only once, so a kept false is not
  // mistaken for a fact not yet read.
  sdk->IsTablet();
  sdk->IsTablet();
  EXPECT_EQ(java->calls, (Calls{"GetAppVersion()", "GetPXByDP(50)", "IsTablet()"}));
}

TEST_F(SDKAndroidTest, WithoutAJavaSideEveryCallIsLoggedAndAnswersItsDefault) {
  // The platform is set by hand instead of through Android(), so no Java side is registered.
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  engine::Ref<SDKManager> sdk = SDKManager::Instance();
  EXPECT_EQ(sdk->GetAppVersion(), "");
  EXPECT_FALSE(sdk->IsTablet());
  EXPECT_EQ(sdk->GetFreeStorageSpace(), 0);
  EXPECT_TRUE(Logged("not find class named seliqa.vx.sdk.SDKManager"));
  EXPECT_TRUE(Logged("Init AndroidJavaObject Failed"));
}

TEST_F(SDKAndroidTest, AReadThatIsAlreadyOnItsWayAnswersEveryCallerOfItsKey) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<std::string> answered;
  // Builds a callback that notes its name, the outcome and the data, so that one list shows who
  // was answered, with what and in which order.
  auto reader = [&](std::string name) {
    return Callback<const GetAccountResultInfo&>([&answered, name](const GetAccountResultInfo& info) {
      answered.push_back(name + (info.Result == AccountResultType::Success ? " ok " : " no ") + info.Data.Dump());
    });
  };
  sdk->GetStoreData("veyrin-users", "", reader("first"));
  sdk->GetStoreData("veyrin-users", "", reader("second"));
  // The key "lvInfo" differs from the empty key of the two reads above, so this read needs a Java
  // call of its own.
  sdk->GetStoreData("veyrin-users", "lvInfo", reader("third"));
  EXPECT_EQ(java->calls, (Calls{"getFirebaseDocData(veyrin-users, )", "getFirebaseDocData(veyrin-users, lvInfo)"}));

  sdk->OnGetStoreData(R"({"fireFlag":"Success","fireData":{}})");  // No key: nobody's answer.
  // One answer serves both waiting readers in the order they asked and ends their wait, so the
  // next message with the same key reaches nobody.
  sdk->OnGetStoreData(R"({"fireKey":"","fireFlag":"Success","fireData":{"activityDay":3}})");
  sdk->OnGetStoreData(R"({"fireKey":"","fireFlag":"Success","fireData":{"activityDay":4}})");  // Nobody waits.
  // A failed answer without data still reaches its reader, with a null value as data.
  sdk->OnGetStoreData(R"({"fireKey":"lvInfo","fireFlag":"Failed"})");
  EXPECT_EQ(answered, (std::vector<std::string>{R"(first ok {"activityDay":3})", R"(second ok {"activityDay":3})",
                                                "third no null"}));
}

TEST_F(SDKAndroidTest, OverlappingWritesAreAnsweredInOrderEachWithItsOwnCustomData) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<std::string> heard;
  auto writer = [&](std::string name) {
    return Callback<const UpdateAccountResultInfo&>([&heard, name](const UpdateAccountResultInfo& info) {
      heard.push_back(name + (info.Result == AccountResultType::Success ? " ok " : " no ") + info.customData);
    });
  };
  // Hears the result of every write, in addition to the callback given with the write.
  sdk->onUpdateOrAddDataGlobalCallback.Add(
      owner.Get(), [&](const UpdateAccountResultInfo& info) { heard.push_back("global " + info.customData); });
  // The value reaches Java wrapped under "data", while the batch below is passed on as it is, with
  // its custom text as a third argument.
  sdk->UpdateOrAddData("veyrin-users", "cList.pic_1", Game::JsonValue(R"({"time":"17"})"), true, "", writer("pic"));
  sdk->UpdateOrAddBatchData("veyrin-users", R"([{"key":"activityDay","value":3,"valueIsJsonStr":false}])", "batch",
                            writer("batch"));
  EXPECT_EQ(
      java->calls,
      (Calls{
          R"(updateOrAddDocData(veyrin-users, cList.pic_1, {"data":{"time":"17"}}))",
          R"(batchUpdateOrAddDocData(veyrin-users, [{"key":"activityDay","value":3,"valueIsJsonStr":false}], batch))"}));
  // The message names no write, so it is taken as the answer to the oldest one still waiting, here
  // the picture.
  sdk->OnUpdateOrAddData("true");
  // An empty message must not use up a waiting write, or the batch would get this answer instead
  // of the "false" that follows.
  sdk->OnUpdateOrAddData("");
  sdk->OnUpdateOrAddData("false");
  // For each write its own callback comes first and the global one second, and both carry that
  // write's custom text.
  EXPECT_EQ(heard, (std::vector<std::string>{"pic ok ", "global ", "batch no batch", "global batch"}));
}

TEST_F(SDKAndroidTest, DeletionIsAnsweredAtOnceAsAFailure) {
  engine::Ref<SDK_Android> sdk = Android();
  std::optional<DeleteAccountResultInfo> answer;
  sdk->DeleteStoreData("veyrin-users", Callback<const DeleteAccountResultInfo&>(
                                           [&](const DeleteAccountResultInfo& info) { answer = info; }));
  // No frame has run, so the answer was given inside the call.
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->success);
  EXPECT_FALSE(answer->msg.empty());
  EXPECT_TRUE(java->calls.empty());
}

TEST_F(SDKAndroidTest, ListenersAreKeptPerCollectionAndJavaHearsOnlyTheFirstAndTheLast) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<std::string> pushed;
  Callback<const AccountDocPushInfo&> a(
      owner.Get(), [&](const AccountDocPushInfo& info) { pushed.push_back("a " + info.Data.Dump()); });
  Callback<const AccountDocPushInfo&> b(owner.Get(), [&](const AccountDocPushInfo&) { pushed.push_back("b"); });
  sdk->AddDocumentListener("veyrin-users", a);
  // Adding the same callback again changes nothing: the push below reaches `a` once, and one
  // removal is enough to take it out.
  sdk->AddDocumentListener("veyrin-users", a);
  sdk->AddDocumentListener("veyrin-users", b);
  sdk->OnRecieveDocInfoChanged(R"({"fireKey":"veyrin-users","fireData":{"activityDay":5}})");
  // A change without data is not passed on to either listener.
  sdk->OnRecieveDocInfoChanged(R"({"fireKey":"veyrin-users"})");
  sdk->RemoveDocumentListener("veyrin-users", a);
  // Removing `a` a second time must not count against `b`, or Java would be told to stop while `b`
  // still listens.
  sdk->RemoveDocumentListener("veyrin-users", a);
  sdk->RemoveDocumentListener("veyrin-users", b);
  EXPECT_EQ(pushed, (std::vector<std::string>{R"(a {"activityDay":5})", "b"}));
  EXPECT_EQ(java->calls, (Calls{"addFireDataListener(veyrin-users)", "removeFireDataListener(veyrin-users)"}));
}

TEST_F(SDKAndroidTest, ResultCodesFollowTheAndroidSidesOwnNumbering) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<std::string> heard;
  // Builds a share callback that notes its label and the result as a number. It is called for all
  // three codes, so it stays in place after an answer.
  auto shares = [&](const char* what) {
    return Callback<ShareResult>([&heard, what](ShareResult result) {
      heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(result)));
    });
  };
  sdk->SharePicture("p.png", shares("picture"));
  sdk->ShareVideo("v.mp4", shares("video"));
  sdk->onSaveToPhotoAlbumResult.Add(owner.Get(), [&](SavePhotoResult result) {
    heard.push_back("album " + std::to_string(static_cast<int>(result)));
  });
  sdk->onSaveVideoToAlbumResult.Add(owner.Get(), [&](SavePhotoResult result) {
    heard.push_back("video album " + std::to_string(static_cast<int>(result)));
  });
  // The codes are not the enum's own values: "1" becomes 0, "0" becomes 1, and the unknown "7" is
  // treated like "1".
  for (const char* code : {"1", "0", "7"}) sdk->OnSharePictureResult(code);
  // Videos have a third outcome: "2" stays 2.
  for (const char* code : {"1", "0", "2"}) sdk->OnShareVideoResult(code);
  // A text that is no number becomes -1.
  for (const char* code : {"2", "x"}) sdk->OnSaveToPhotoAlbumResultMessage(code);
  // Three messages give two answers here, so one of them is passed over.
  for (const char* code : {"", "1", "x"}) sdk->OnSaveVideoToAlbumResultMessage(code);
  EXPECT_EQ(heard, (std::vector<std::string>{"picture 0", "picture 1", "picture 0", "video 0", "video 1", "video 2",
                                             "album 2", "album -1", "video album 0", "video album 2"}));
}

TEST_F(SDKAndroidTest, PricesReadBothShapesAndOnlyAFilledAnswerIsPassedOn) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<PriceMap> answers;
  sdk->onRequestPurchaseProductsResult.Add(owner.Get(), [&](const PriceMap& prices) { answers.push_back(prices); });
  // An empty list is not passed on, so the event is heard once in this test, for the list below.
  sdk->OnIapPrice("[]");
  // Six entries give three prices. The second hints_10, the entry without a product id and "bare",
  // which has no offer details, are left out.
  sdk->OnIapPrice(R"([
    {"productId":"hints_10","oneTimePurchaseOfferDetails":{"formattedPrice":"$1.99","priceCurrencyCode":"USD","priceAmountMicros":"1990000"}},
    {"productId":"hints_10","oneTimePurchaseOfferDetails":{"formattedPrice":"$9.99"}},
    {"productId":"vip_week","subscriptionOfferDetails":[{"pricingPhases":{"pricingPhaseList":[{"formattedPrice":"$4.99","priceCurrencyCode":"USD","priceAmountMicros":"4990000"}]}}]},
    {"productId":"vip_year","subscriptionOfferDetails":[]},
    {"oneTimePurchaseOfferDetails":{"formattedPrice":"$0.99"}},
    {"productId":"bare"}])");
  ASSERT_EQ(answers.size(), 1u);
  const PriceMap& prices = answers[0];
  EXPECT_EQ(prices.size(), 3u);
  EXPECT_EQ(prices.at("hints_10").price, "$1.99") << "the first entry of an id wins";
  // Despite its name the field holds the amount in millionths as text: 1990000 stands for 1.99.
  EXPECT_EQ(prices.at("hints_10").priceWithoutCurrency, "1990000");
  // A subscription's currency is read from the pricing phase nested inside its offer.
  EXPECT_EQ(prices.at("vip_week").currencyCode, "USD");
  EXPECT_EQ(prices.at("vip_year").price, "") << "a subscription without a phase has empty prices";
}

TEST_F(SDKAndroidTest, PurchaseAndLoginAnswersBecomeTheirRecords) {
  engine::Ref<SDK_Android> sdk = Android();
  std::vector<PayResultInfo> pays;
  std::vector<LoginPlatformResultInfo> logins;
  sdk->PayCallBack.Add(owner.Get(), [&](const PayResultInfo& info) { pays.push_back(info); });
  sdk->onLoginResult.Add(owner.Get(), [&](const LoginPlatformResultInfo& info) { logins.push_back(info); });
  sdk->PaySuc(R"({"productId":"hints_10","orderId":"A1"})");
  // A success message that cannot be read becomes a failed payment and a log line, so the buyer's
  // side still hears an answer.
  sdk->PaySuc("not json");
  // The text of a failure is passed on as the record's data, and its type is Unknown.
  sdk->PayFailed("declined");
  sdk->OnLoginResultMessage(
      R"({"LoginResult":"Success","UserName":"Ann","UserId":"g-1","UserPhoto":"","LoginPlatform":"Google","Email":"a@b"})");
  // A cancelled login needs no user fields.
  sdk->OnLoginResultMessage(R"({"LoginResult":"Cancel"})");
  // Even an empty message is answered, as a failed login on an unknown platform, so a waiting
  // listener is not left without a result.
  sdk->OnLoginResultMessage("");
  ASSERT_EQ(pays.size(), 3u);
  EXPECT_TRUE(pays[0].success);
  EXPECT_EQ(pays[0].data, "hints_10");
  EXPECT_EQ(pays[0].type, PayResultType::NormalPay);
  EXPECT_FALSE(pays[1].success);
  EXPECT_TRUE(Logged("OnPaySuc: "));
  EXPECT_EQ(pays[2].data, "declined");
  EXPECT_EQ(pays[2].type, PayResultType::Unknown);
  ASSERT_EQ(logins.size(), 3u);
  EXPECT_EQ(logins[0].result, LoginPlatformResult::Success);
  EXPECT_EQ(logins[0].platformType, LoginPlatformType::Google);
  EXPECT_EQ(logins[0].userID, "g-1");
  EXPECT_EQ(logins[1].result, LoginPlatformResult::Cancel);
  EXPECT_EQ(logins[2].result, LoginPlatformResult::Failed);
  EXPECT_EQ(logins[2].platformType, LoginPlatformType::Unknown);
}

TEST_F(SDKAndroidTest, TheProductRecordsOfTheFirstPriceRequestStandForEveryLaterOne) {
  engine::Ref<SDK_Android> sdk = Android();
  sdk->RequestPurchaseProducts(std::vector<PayProductInfo>{{"hints_10", "Hints", 1.99f}});
  sdk->RequestPurchaseProducts(std::vector<PayProductInfo>{{"vip_week", "VIP", 4.99f}});
  sdk->RequestPurchaseProducts(std::optional<std::vector<PayProductInfo>>());
  // Three requests give two Java calls, and both carry the record of hints_10, although the second
  // request names vip_week.
  ASSERT_EQ(java->calls.size(), 2u);
  EXPECT_EQ(java->calls[0], java->calls[1]);
  EXPECT_NE(java->calls[0].find(R"("productId":"hints_10")"), std::string::npos) << java->calls[0];
}

}  // namespace
}  // namespace SDK
