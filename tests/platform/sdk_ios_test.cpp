/*
 * Checks the iOS bridge from both ends. Calls from the game run through SDK_IOS into the extern
 * functions defined here, which note them in native_calls or keep texts in native_prefs. Answers
 * travel the other way, as named messages through Native or as direct handler calls, and the tests
 * compare what listeners and callbacks heard. Both containers are globals that no test here
 * empties, so entries left by one test are still there for the next one in the same process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/bridge_fixture.h"
#include "platform/ios/ios_interface.h"
#include "platform/ios/sdk_ios.h"

namespace {

// A few of the iOS side's functions, written down here in place of the stubs, so that the tests see what the
// binding hands over.
std::vector<std::string> native_calls;
std::map<std::string, std::string> native_prefs;

// A null pointer gets a text of its own, so the record tells a missing argument from an empty one
// and no std::string is built from null.
std::string Of(const char* text) { return text ? text : "<null>"; }

}  // namespace

extern "C" {

void extern_RequestProductIDs(const char* productIDs) { native_calls.push_back("RequestProductIDs " + Of(productIDs)); }
void extern_setUserProperty(const char* data) { native_calls.push_back("setUserProperty " + Of(data)); }
// Says yes to every scheme, so a false from the bridge must have been decided before the native
// side was asked.
bool extern_IsInstallApp(const char* scheme) {
  native_calls.push_back("IsInstallApp " + Of(scheme));
  return true;
}
void extern_UpdateOrAddData(const char* collection, const char* key, const char* json, bool is_json,
                            const char* custom) {
  native_calls.push_back("UpdateOrAddData " + Of(collection) + " " + Of(key) + " " + Of(json) + " " +
                         (is_json ? "json " : "text ") + Of(custom));
}
void extern_PlayerPrefs_SetString(const char* key, const char* value) { native_prefs[Of(key)] = Of(value); }
// An absent key answers null and a stored empty text answers an empty string; the bridge needs
// that difference to choose between the default and the stored value. The strdup copy belongs to
// whoever receives it.
char* extern_PlayerPrefs_GetString(const char* key) {
  const auto found = native_prefs.find(Of(key));
  if (found == native_prefs.end()) return nullptr;
  return strdup(found->second.c_str());
}

}  // extern "C"

namespace SDK {
namespace {

class SDKIOSTest : public BridgeTest {
 protected:
  // The platform must be set before Instance(), which goes by it when it chooses the class of the
  // object it makes.
  engine::Ref<SDK_IOS> IOS() {
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    return engine::Cast<SDK_IOS>(SDKManager::Instance());
  }
  engine::Ref<engine::Object> owner = engine::New<engine::Object>();
};

TEST_F(SDKIOSTest, TheTextStoreLivesInTheNativePreferencesAndAnswersTheDefaultForAnAbsentKey) {
  engine::Ref<SDK_IOS> sdk = IOS();
  EXPECT_EQ(sdk->GetSqliteString("lastLoginGameVersion", "none"), "none");
  sdk->SetSqliteString("lastLoginGameVersion", "9.0.0.1");
  EXPECT_EQ(sdk->GetSqliteString("lastLoginGameVersion", "none"), "9.0.0.1");
  sdk->SetSqliteString("cleared", "");
  EXPECT_EQ(sdk->GetSqliteString("cleared", "none"), "") << "a stored empty text is a value";
}

// Result code 0 is Success and 1 is Cancel; native file kind 2 is Video and 0 is Unknow. An empty
// message still raises the event, as Failed_Other, so a game waiting for the picker gets an
// answer.
TEST_F(SDKIOSTest, ThePickerAnswerCountsTheNativeFileKindsFromOne) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<ImagePickItemInfo> picked;
  sdk->onImagePickResult.Add(owner.Get(), [&](const ImagePickItemInfo& info) { picked.push_back(info); });
  Native("OnImagePickerMessage", "");
  Native("OnImagePickerMessage",
         R"({"resultCode":"0","filePath":"/p/a.mp4","thumbnailFilePath":"/p/a.jpg","fileType":"2"})");
  Native("OnImagePickerMessage", R"({"resultCode":"1","fileType":"0"})");
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_EQ(picked[0].resultType, ImagePickResultType::Failed_Other);
  EXPECT_EQ(static_cast<int>(picked[0].fileType), 0);
  EXPECT_EQ(picked[1].resultType, ImagePickResultType::Success);
  EXPECT_EQ(picked[1].fileType, ImagePickFileType::Video);
  EXPECT_EQ(picked[1].filePath, "/p/a.mp4");
  EXPECT_EQ(picked[1].thumbnailFilePath, "/p/a.jpg");
  EXPECT_EQ(picked[2].resultType, ImagePickResultType::Cancel);
  EXPECT_EQ(picked[2].fileType, ImagePickFileType::Unknow);
  sdk->OnImagePickerResult(ImagePickItemInfo{ImagePickResultType::Failed_FileTooLarge, "", "", ImagePickFileType::Gif});
  ASSERT_EQ(picked.size(), 4u);
  EXPECT_EQ(picked[3].fileType, ImagePickFileType::Gif);
}

// The whole of native_calls is compared, so the order of the entries and the calls that leave none
// both count. A test that reaches one of the recording functions earlier in the same process would
// add to this list.
TEST_F(SDKIOSTest, CallsHandOverWhatTheNativeSideExpects) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<UpdateAccountResultInfo> writes;
  Callback<const UpdateAccountResultInfo&> write([&](const UpdateAccountResultInfo& info) { writes.push_back(info); });
  sdk->RequestPurchaseProducts(std::vector<std::string>{"a", "b"}, std::vector<std::string>{"c"});
  // No list and an empty list leave nothing to ask for, so no native call follows; the call above
  // joins its two lists into a,b,c.
  sdk->RequestPurchaseProducts(std::nullopt, std::vector<std::string>{});
  sdk->DoSendProperty("u_hint_count", "3", SDKPropertyType::SetOnceProperty);
  sdk->DoSendProperty("u_hint_count", "3", SDKPropertyType::SetUserProperty);
  EXPECT_FALSE(sdk->IsInstallApp(AppType::Morvane_Cobblemere));
  EXPECT_TRUE(sdk->IsInstallApp(AppType::Facebook));
  sdk->UpdateOrAddData("veyrin-users", "", Game::JsonValue(3), false, "x", write);
  // Text marked as JSON travels as an escaped string under "value". The native function here sends
  // no answer, so this write adds nothing to writes; the one entry comes from the empty key above.
  sdk->UpdateOrAddData("veyrin-users", "lvInfo", Game::JsonValue(R"({"lv":2})"), true, "lv", write);
  EXPECT_EQ(native_calls,
            (std::vector<std::string>{"RequestProductIDs a,b,c", R"(setUserProperty {"u_hint_count":"3"})",
                                      "IsInstallApp fb://",
                                      R"(UpdateOrAddData veyrin-users lvInfo {"value":"{\"lv\":2}"} json lv)"}));
  ASSERT_EQ(writes.size(), 1u) << "the write without a key is answered at once, and only it";
  EXPECT_EQ(writes[0].Result, AccountResultType::Failed);
  EXPECT_EQ(writes[0].customData, "x");
}

// Both writes are open when the answers arrive. For each answer the global event is raised first,
// then the action of its own write. The unreadable text still reaches the global event, with empty
// customData, but runs no action.
TEST_F(SDKIOSTest, OverlappingWritesAreEachAnsweredToTheirOwnAction) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<std::string> heard;
  auto writer = [&](std::string name) {
    // name is copied because the parameter is gone once writer returns, while the action runs
    // later.
    return Callback<const UpdateAccountResultInfo&>([&heard, name](const UpdateAccountResultInfo& info) {
      heard.push_back(name + (info.Result == AccountResultType::Success ? " ok " : " no ") + info.customData);
    });
  };
  sdk->onUpdateOrAddDataGlobalCallback.Add(
      owner.Get(), [&](const UpdateAccountResultInfo& info) { heard.push_back("global " + info.customData); });
  sdk->UpdateOrAddData("veyrin-users", "activityDay", Game::JsonValue(3), false, "day", writer("day"));
  sdk->UpdateOrAddBatchData("veyrin-users", "[]", "batch", writer("batch"));
  Native("__OnUpdateOrAddDataCallback", R"({"result":"1","customData":"day"})");
  Native("__OnUpdateOrAddDataCallback", R"({"result":"0","customData":"batch"})");
  Native("__OnUpdateOrAddDataCallback", "not json");
  EXPECT_EQ(heard, (std::vector<std::string>{"global day", "day ok day", "global batch", "batch no batch", "global "}));
}

// In a mailto address a bare & in the body would start a new field and a bare # would cut off the
// rest, so both are escaped, like the plus in the recipient; a space becomes %20 and the line
// break %0A.
TEST_F(SDKIOSTest, TheSupportMailKeepsEveryCharacterOfItsTexts) {
  engine::Ref<SDK_IOS> sdk = IOS();
  engine::Device::SetRecordOpenedUrls(true);
  sdk->SendEMail("help+veyrin@veyrin.example", "Player Feedback", "Id #12 & more?\nThanks");
  ASSERT_EQ(engine::Device::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Device::OpenedUrls()[0],
            "mailto:help%2Bveyrin@veyrin.example?subject=Player%20Feedback&body=Id%20%2312%20%26%20more%3F%0AThanks");
}

// One share callback hears all three answers, so an answer does not use it up, and code 9 gives
// the same result as code 1. The four album texts raise three events.
TEST_F(SDKIOSTest, ResultCodesFollowTheIOSSidesOwnNumbering) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<std::string> heard;
  sdk->SharePicture("p.png", Callback<ShareResult>([&](ShareResult r) {
                      heard.push_back("share " + std::to_string(static_cast<int>(r)));
                    }));
  sdk->onSaveToPhotoAlbumResult.Add(
      owner.Get(), [&](SavePhotoResult r) { heard.push_back("album " + std::to_string(static_cast<int>(r))); });
  for (const char* code : {"0", "1", "9"}) sdk->OnSharePictureResult(code);
  for (const char* code : {"", "1", "2", "x"}) sdk->OnSaveToPhotoAlbumResultMessage(code);
  EXPECT_EQ(heard, (std::vector<std::string>{"share 0", "share 1", "share 1", "album 0", "album 2", "album 1"}));
}

// A product that can't be read is logged and left out while the others still go on: broken has no
// priceLocale or currencyCode, so the map holds vip_week alone. An empty array is answered with an
// empty map, not with silence.
TEST_F(SDKIOSTest, PricesArePassedOnEvenWhenNoneRead) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<PriceMap> answers;
  sdk->onRequestPurchaseProductsResult.Add(owner.Get(), [&](const PriceMap& prices) { answers.push_back(prices); });
  sdk->OnIapPrice("[]");
  sdk->OnIapPrice(R"([{"productId":"vip_week","priceLocale":"$4.99","price":"4.99","currencyCode":"USD",
                      "subscriptionGroupId":"premium"},{"productId":"broken","price":"1"}])");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].empty());
  ASSERT_EQ(answers[1].size(), 1u);
  EXPECT_EQ(answers[1].at("vip_week").priceWithoutCurrency, "4.99");
  EXPECT_EQ(answers[1].at("vip_week").subscriptionGroupId, "premium");
  EXPECT_TRUE(Logged("SDK_IOS: OnIapPrice(): Parse Error: msg = "));
}

// Four messages raise three events. The one that lacks most keys is logged and raises nothing,
// while the empty text raises a login answer that carries a failure text of its own.
TEST_F(SDKIOSTest, LoginAnswersNeedEveryKeyAndCountSuccessFromOne) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<LoginPlatformResultInfo> logins;
  sdk->onLoginResult.Add(owner.Get(), [&](const LoginPlatformResultInfo& info) { logins.push_back(info); });
  const std::string keys =
      R"("platformType":2,"userID":"g-1","userName":"Ann","userPhotoURL":"","loginErrorMsg":"","email":"")";
  sdk->OnLoginResultMessage("{\"resultType\":0," + keys + "}");
  sdk->OnLoginResultMessage("{\"resultType\":1," + keys + "}");
  sdk->OnLoginResultMessage(R"({"resultType":1,"userID":"g-1"})");
  sdk->OnLoginResultMessage("");
  ASSERT_EQ(logins.size(), 3u);
  EXPECT_EQ(logins[0].result, LoginPlatformResult::Failed);
  EXPECT_EQ(logins[1].result, LoginPlatformResult::Success);
  EXPECT_EQ(logins[1].platformType, LoginPlatformType::Google);
  EXPECT_TRUE(Logged("SDK_IOS: OnLoginResultMessage(): get data from dic error! msg = "));
  EXPECT_EQ(logins[2].failedMsg, "resultStr is null!");
}

// An action is dropped with its first answer. The second "1" and the empty delete answer therefore
// find nobody waiting and add nothing to heard.
TEST_F(SDKIOSTest, PendingAnswersAreTakenOnceAndTheViewEventsPauseTheGame) {
  engine::Ref<SDK_IOS> sdk = IOS();
  std::vector<std::string> heard;
  sdk->CheckIsAllowNotification(Callback<bool>([&](bool allowed) { heard.push_back(allowed ? "allowed" : "not"); }));
  sdk->DeleteStoreData("veyrin-users",
                       Callback<const DeleteAccountResultInfo&>([&](const DeleteAccountResultInfo& info) {
                         heard.push_back(info.success ? "deleted" : "kept " + info.msg);
                       }));
  sdk->OnEngineViewDidDisappearCallback.Add(owner.Get(), [&] { heard.push_back("view gone"); });
  Native("OnCheckIsAllowNotificationMessage", "1");
  Native("OnCheckIsAllowNotificationMessage", "1");
  Native("__OnDeleteStoreDataCallback", "no network");
  Native("__OnDeleteStoreDataCallback", "");
  Native("OnEngineViewDidDisappear");
  EXPECT_EQ(heard, (std::vector<std::string>{"allowed", "kept no network", "view gone"}));
}

}  // namespace
}  // namespace SDK
