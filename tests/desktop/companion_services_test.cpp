/*
 * Exercises the companion's services, for the most part through the SDK bridge that the game
 * itself uses. The usual course is to start the companion, start a platform's bridge, send a
 * request and run frames until its callback has been heard. Settings script the outcomes, so they
 * are set before the request that should follow them. Stopping and starting the companion plays
 * the next run, either on the same data folder or on a second one that shares the cloud file. The
 * string store, the cloud store and the media writer are also tested directly, without a
 * companion.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/companion/companion.h"
#include "desktop/companion/media/media_folder.h"
#include "desktop/companion/stores/cloud_store.h"
#include "desktop/companion/stores/string_store.h"
#include "desktop/companion_fixture.h"
#include "engine/io/resources.h"
#include "engine/scene/layout.h"
#include "engine/scene/messages.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "platform/sdk/sdk_manager.h"

namespace desktop::companion {
namespace {

namespace fs = std::filesystem;
using SDK::SDKManager;

// Goes unchanged to sign-in, to the bridge's data requests and to CloudStore, so that they all
// address the same data.
const std::string kUsers = "veyrin-users";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string FileText(const fs::path& file) {
  // Binary mode compares the bytes as they are. A missing file reads as empty text, so a match
  // with a text that is not empty also proves that the file exists.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CompanionServicesTest : public CompanionTest {
 protected:
  /// Signs in through the bridge and waits for the answer.
  void SignIn(SDKManager& sdk) {
    bool done = false;
    // Added before Login is called, so that the answer cannot come ahead of its listener.
    sdk.onLoginResult.Add(owner.Get(), [&done](const SDK::LoginPlatformResultInfo&) { done = true; });
    sdk.Login(SDK::LoginPlatformType::Google, kUsers);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The handler refers to the local `done`, while its owner lives as long as the test. Left
    // registered, it would write to a dead variable at the next sign-in.
    sdk.onLoginResult.RemoveAll(owner.Get());
  }
  std::optional<SDK::GetAccountResultInfo> Read(SDKManager& sdk, const std::string& key) {
    // A refused read is an answer too: the optional is filled as soon as the callback runs,
    // whatever its Result says, and the caller judges the Result.
    std::optional<SDK::GetAccountResultInfo> read;
    sdk.GetStoreData(kUsers, key,
                     SDK::Callback<const SDK::GetAccountResultInfo&>([&](const auto& info) { read = info; }));
    EXPECT_TRUE(RunUntil([&] { return read.has_value(); }));
    return read;
  }
  SDK::AccountResultType Write(SDKManager& sdk, const std::string& key, Game::JsonValue value) {
    std::optional<SDK::AccountResultType> result;
    sdk.UpdateOrAddData(
        kUsers, key, value, false, "",
        SDK::Callback<const SDK::UpdateAccountResultInfo&>([&](const auto& info) { result = info.Result; }));
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    // When no answer came, Unknown matches neither the Success nor the Failed that the tests
    // expect.
    return result.value_or(SDK::AccountResultType::Unknown);
  }
};

TEST_F(CompanionServicesTest, TheStringStoreIsOnTheDiskAtEachSetWithoutAnyFlush) {
  const fs::path file = root / "strings.sqlite";
  {
    // The scope closes the store with no flush called, so what the second one reads below must
    // have come from the disk. The long value would show a cut, and the name set twice shows that
    // the later value replaces the earlier.
    auto store = StringStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE((*store)->Set("__PlayerSaveData", std::string(200000, 'x')));
    EXPECT_TRUE((*store)->Set("name", "Ann"));
    EXPECT_TRUE((*store)->Set("name", "Bea"));
  }
  auto again = StringStore::Open(file);
  ASSERT_TRUE(again);
  EXPECT_EQ((*again)->Get("name", "none"), "Bea");
  EXPECT_EQ((*again)->Get("__PlayerSaveData", "").size(), 200000u);
  EXPECT_EQ((*again)->Get("absent", "none"), "none");
}

TEST_F(CompanionServicesTest, AStoreFileThatIsNoDatabaseIsMovedAsideAndAFreshOneBegins) {
  const fs::path file = root / "broken.sqlite";
  // SetUp removes the folder and std::ofstream does not create one. Without this line there would
  // be no broken file, and the store would just begin anew.
  fs::create_directories(root);
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(file) << "these bytes are no database, and the store must not trust them";
  auto store = StringStore::Open(file);
  ASSERT_TRUE(store) << store.message();
  EXPECT_TRUE((*store)->Set("k", "v"));
  // The old bytes are kept under the full name with an ending added: broken.sqlite becomes
  // broken.sqlite.bad.
  EXPECT_TRUE(fs::exists(file.string() + ".bad"));
}

TEST_F(CompanionServicesTest, DottedKeysMergeIntoNestedMembersAndEveryWriteStampsTheTime) {
  auto cloud = CloudStore::Open(root / "cloud.sqlite");
  ASSERT_TRUE(cloud);
  ASSERT_TRUE((*cloud)->Write(kUsers, "u1", {{"cList.a", Game::JsonValue(1)}, {"lvInfo", Game::JsonValue("x")}}, 100));
  // The second write meets an existing cList: b.c is added beside a, and the plain key lvInfo is
  // replaced. The last argument becomes the "time" member, so 200 takes the place of 100.
  auto written =
      (*cloud)->Write(kUsers, "u1", {{"cList.b.c", Game::JsonValue(2)}, {"lvInfo", Game::JsonValue("y")}}, 200);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Dump(), R"({"cList":{"a":1,"b":{"c":2}},"lvInfo":"y","time":200})");
  EXPECT_EQ((*cloud)->Read(kUsers, "u2")->Dump(), "{}") << "a new player reads as an empty object";
  // Find takes the same dotted path as Write, and a path that leads nowhere gives null.
  EXPECT_EQ(CloudStore::Find(*written, "cList.b.c")->GetInt64(), 2);
  EXPECT_EQ(CloudStore::Find(*written, "cList.z"), nullptr);
}

TEST_F(CompanionServicesTest, TwoDataFoldersActAsTwoDevicesOfOneAccount) {
  StartCompanion("phone_a");
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  SignIn(*sdk);
  EXPECT_EQ(Write(*sdk, "registerTimestamp", Game::JsonValue("1711353600")), SDK::AccountResultType::Success);
  const std::string first_device = Companion::Current()->DeviceUserId();
  Companion::Stop();

  // A second data folder is a second device, while the cloud file set in SetUp stays the same for
  // both. The bridge object is kept, so it has to be initialised again for the new companion.
  StartCompanion("phone_b");
  sdk->InitSDKManager();
  EXPECT_NE(Companion::Current()->DeviceUserId(), first_device);
  // Being signed in belongs to the data folder and does not travel with the cloud file, so this
  // read has to fail before the second sign-in.
  EXPECT_NE(Read(*sdk, "registerTimestamp")->Result, SDK::AccountResultType::Success) << "nobody is signed in here";
  SignIn(*sdk);
  auto read = Read(*sdk, "registerTimestamp");
  // An ASSERT, because the next line dereferences the text of an answer that has to be a
  // successful one.
  ASSERT_EQ(read->Result, SDK::AccountResultType::Success);
  EXPECT_EQ(*read->Data.GetString(), "1711353600");
}

TEST_F(CompanionServicesTest, DeletionExistsOnIOSAndTheFailureSwitchFailsEveryRequest) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::IPhonePlayer);
  SignIn(*sdk);
  ASSERT_EQ(Write(*sdk, "activityDay", Game::JsonValue(4)), SDK::AccountResultType::Success);
  std::optional<SDK::DeleteAccountResultInfo> deleted;
  sdk->DeleteStoreData(kUsers,
                       SDK::Callback<const SDK::DeleteAccountResultInfo&>([&](const auto& info) { deleted = info; }));
  ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }));
  EXPECT_TRUE(deleted->success);
  EXPECT_EQ(Read(*sdk, "")->Data.Dump(), "{}");

  // Set while the companion is running, so the switch has to take effect on the next request and
  // not only at a start.
  ASSERT_TRUE(engine::Settings::Set("cloud.fail", "true"));
  EXPECT_EQ(Write(*sdk, "activityDay", Game::JsonValue(5)), SDK::AccountResultType::Failed);
  EXPECT_EQ(Read(*sdk, "")->Result, SDK::AccountResultType::Failed);
  // Otherwise the first deletion's answer would end the wait at once and be checked in place of
  // the second.
  deleted.reset();
  sdk->DeleteStoreData(kUsers,
                       SDK::Callback<const SDK::DeleteAccountResultInfo&>([&](const auto& info) { deleted = info; }));
  ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }));
  EXPECT_FALSE(deleted->success);
}

TEST_F(CompanionServicesTest, AlbumShareAndWallpaperWriteFilesAndAlwaysReportInTheSidesCodes) {
  StartCompanion();
  engine::Ref<SDKManager> android = Bridge(engine::RuntimePlatform::Android);
  std::vector<std::string> heard;
  android->onSaveToPhotoAlbumResult.Add(
      owner.Get(), [&](SDK::SavePhotoResult r) { heard.push_back("album " + std::to_string(static_cast<int>(r))); });
  android->onSetWallPaperResult.Add(owner.Get(), [&](SDK::SetWallPaperResult r) {
    heard.push_back("wallpaper " + std::to_string(static_cast<int>(r)));
  });
  const std::vector<uint8_t> jpg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
  android->SaveToPhotoAlbum(jpg);
  android->SetWallPaper(jpg);
  // No frame has run since the first save, yet that one must still report 0 and only the next one
  // 2: the outcome belongs to the moment of the request.
  ASSERT_TRUE(engine::Settings::Set("album.result", "access_restricted"));
  android->SaveToPhotoAlbum(jpg);
  fs::create_directories(root);
  std::ofstream(root / "share.png") << "png";
  android->SharePicture((root / "share.png").string(), SDK::Callback<SDK::ShareResult>([&](SDK::ShareResult r) {
                          heard.push_back("share " + std::to_string(static_cast<int>(r)));
                        }));
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 4; }));
  // The order is part of the check. The wallpaper's answer is heard before the first save's,
  // although it was requested after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"wallpaper 0", "album 0", "album 2", "share 0"}));

  const fs::path album = data_dir / "companion" / "album";
  int pictures = 0;
  // The iterator does not descend into subfolders, so the .jpg in Wallpaper is not counted, only
  // the pictures directly in the album.
  for (const auto& entry : fs::directory_iterator(album)) pictures += entry.path().extension() == ".jpg";
  EXPECT_EQ(pictures, 1) << "the refused save wrote nothing";
  EXPECT_EQ(FileText(album / "Wallpaper" / "wallpaper.jpg"), std::string(jpg.begin(), jpg.end()));
  EXPECT_EQ(std::distance(fs::directory_iterator(album / "Shared"), fs::directory_iterator()), 1);
}

TEST_F(CompanionServicesTest, NativeFileWritesReallyWriteOnBothSides) {
  StartCompanion();
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
    // The bridge of the former turn is destroyed here, so each platform's binding is tested as the
    // one that is in place.
    engine::Ref<SDKManager> sdk = PlacedBridge(platform);
    const fs::path file = root / "saves" / (platform == engine::RuntimePlatform::Android ? "a.player" : "i.player");
    // The test does not create the saves folder, so the write has to. Separate file names keep the
    // second platform from passing on the first one's file.
    EXPECT_TRUE(sdk->WriteFileByNative(file.string(), Bytes(R"({"v":1})")));
    EXPECT_EQ(FileText(file), R"({"v":1})");
  }
}

TEST_F(CompanionServicesTest, AWriteOntoAFolderFailsSayingWhyAndLeavesNothingBeside) {
  const fs::path folder = root / "saves" / "user.player";
  // A folder takes the very name of the file to be written, which makes the write fail whatever
  // rights the user has.
  fs::create_directories(folder);
  const engine::Status written = desktop::companion::MediaFolder::WriteWhole(folder, Bytes("{}"));
  ASSERT_FALSE(written);
  EXPECT_NE(written.message().find("directory"), std::string::npos) << written.message();
  // A file left half done would be found under the target's name with ".part" added, here
  // user.player.part.
  EXPECT_FALSE(fs::exists(folder.string() + ".part"));
}

TEST_F(CompanionServicesTest, NotificationPermissionIsAskedOnceAndTheSettingsPageCanChangeIt) {
  // Scripts what the visit to the settings page does: the permission granted below is denied again
  // after it.
  ASSERT_TRUE(engine::Settings::Set("sdk.notification_after_settings", "denied"));
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  int returns = 0;
  SDKManager::OnAppReturnFront.Add(owner.Get(), [&](int) { ++returns; });
  EXPECT_TRUE(sdk->CanApplyPushPermission());
  EXPECT_FALSE(sdk->GetPushState());
  sdk->RegisterPush();
  EXPECT_FALSE(sdk->CanApplyPushPermission());
  // The permission counts at once, before a frame has run; only the return to the app needs
  // frames.
  EXPECT_TRUE(sdk->GetPushState());
  ASSERT_TRUE(RunUntil([&] { return returns == 1; })) << "the system dialog leaves the app and comes back";
  sdk->GoToSystemSetting(SDK::GoToSystemSettingType::Notification);
  ASSERT_TRUE(RunUntil([&] { return returns == 2; }));
  EXPECT_FALSE(sdk->GetPushState());
  // The answer is used up by asking: the first call gives true and clears it, so the second gives
  // false.
  EXPECT_TRUE(sdk->IsGoToSetting());
  EXPECT_FALSE(sdk->IsGoToSetting());
}

TEST_F(CompanionServicesTest, LinksAreHandedToTheDesktopAndRecordedWithTheirTexts) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  sdk->OpenWebView("https://veyrin.example/faq", "FAQ");
  sdk->TurnToRate();
  // Subject and text must be percent-encoded: a bare "&" would begin another field of the mail
  // link and a bare "#" would cut it off. "id #7 & more" becomes "id%20%237%20%26%20more".
  sdk->SendEMail("help@veyrin.example", "Player Feedback", "id #7 & more");
  // Of the parts between the bars the last, the web address, is opened here, as no social app is
  // set as installed.
  sdk->TurnToFaceBook("1|veyrin|https://social.example/veyrin");
  EXPECT_EQ(
      engine::Device::OpenedUrls(),
      (std::vector<std::string>{"https://veyrin.example/faq", "https://store.veyrin.example/app/id6740012345",
                                "mailto:help@veyrin.example?subject=Player%20Feedback&body=id%20%237%20%26%20more",
                                "https://social.example/veyrin"}));
  // The web view counts among the four opened links and has a record of its own kind besides,
  // which keeps its title.
  EXPECT_EQ(Events("open_url").size(), 4u);
  ASSERT_EQ(Events("web_view").size(), 1u);
  EXPECT_EQ(*Events("web_view")[0].Find("title")->GetString(), "FAQ");
}

TEST_F(CompanionServicesTest, TheGamesOwnSocialPageOpensInTheSocialAppWhereItIsInstalled) {
  // Has to name the app's package. With it the same call opens the app's own link scheme in place
  // of the web address.
  ASSERT_TRUE(engine::Settings::Set("sdk.installed_apps", "com.facebook.katana"));
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  // The link the settings page opens names the same page id as the one the bridge knows for its own.
  sdk->TurnToFaceBook(engine::Settings::Text("social.page"));
  EXPECT_EQ(engine::Device::OpenedUrls(),
            (std::vector<std::string>{"fb://page/?id=" + engine::Settings::Text("sdk.social_page_id")}));
}

TEST_F(CompanionServicesTest, PurchasesNotConsumedAreDeliveredAgainAtTheNextStart) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  std::vector<SDK::PayResultInfo> pays;
  sdk->PayCallBack.Add(owner.Get(), [&](const SDK::PayResultInfo& info) { pays.push_back(info); });
  sdk->PayProduction(SDK::PayProductInfo{"vip_week"}, true, "store", "USD", 4.99f, 4.99f);
  sdk->PayProduction(SDK::PayProductInfo{"hints_10"}, false, "store", "USD", 1.99f, 1.99f);
  ASSERT_TRUE(RunUntil([&] { return pays.size() == 2; }));
  // Only one of the two orders is consumed, and vip_week stays open. The index relies on the
  // payments being answered in the order they were made.
  sdk->ConsumePayOrder(pays[1], false);
  Companion::Stop();

  // The answers of the first run have to go, or the wait below would end before the new start
  // delivers anything.
  pays.clear();
  StartCompanion();
  sdk->InitSDKManager();
  ASSERT_TRUE(RunUntil([&] { return !pays.empty(); }));
  // One delivery has arrived by now; the further frames give a wrong second one the time to appear
  // before the count.
  Frames(5);
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].data, "vip_week");
}

TEST_F(CompanionServicesTest, PaymentOutcomesAreOneOfSuccessFailureCancelOrNoAnswer) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::IPhonePlayer);
  std::vector<std::string> heard;
  sdk->PayCallBack.Add(owner.Get(),
                       [&](const SDK::PayResultInfo& info) { heard.push_back(info.success ? "paid" : "failed"); });
  sdk->OnPayCanceled.Add(owner.Get(), [&] { heard.push_back("cancelled"); });
  for (const char* outcome : {"fail", "cancel", "none", "success"}) {
    ASSERT_TRUE(engine::Settings::Set("store.outcome", outcome));
    sdk->PurchaseProductWithIndentifier("hints_10", "from_store");
    // A fixed number of frames, since "none" gives nothing to wait for. SetUp's 0.1 seconds are 6
    // frames at 1/60 second, so 20 leave room for each outcome to arrive before the next is set.
    Frames(20);
  }
  // Four outcomes but three entries, because "none" must be heard by neither handler.
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "cancelled", "paid"}));
}

TEST_F(CompanionServicesTest, AnOutcomeTappedOnTheSandboxSheetWinsOverTheScriptedOne) {
  // The sheet's own nodes are read and tapped here, so the resources and the theme are put in
  // place before the companion can build it.
  engine::Resources::Install();
  engine::Layouts::ForgetStyles();
  engine::Layouts::SetStyleFiles({"ui/theme"});
  // Replaces SetUp's 0.1 seconds. 30 seconds are 1800 frames, whereas the wait after the tap
  // allows 30, so the scripted success cannot be what ends the sheet.
  ASSERT_TRUE(engine::Settings::Set("store.sheet_seconds", "30"));
  ASSERT_TRUE(engine::Settings::Set("store.outcome", "success"));
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  std::vector<std::string> heard;
  sdk->PayCallBack.Add(owner.Get(), [&](const SDK::PayResultInfo&) { heard.push_back("paid"); });
  sdk->OnPayCanceled.Add(owner.Get(), [&] { heard.push_back("cancelled"); });
  // Differs on purpose from the 0.99 passed with the payment: the sheet has to show the store's
  // $1.49 and not the caller's figure.
  ASSERT_TRUE(engine::Settings::Set("store.prices", R"({"veyrin_bucket_1":1.49})"));
  sdk->PayProduction(SDK::PayProductInfo{"veyrin_bucket_1"}, true, "store", "USD", 0.99f, 0.99f);
  engine::Ref<engine::Node> sheet;
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(sheet = engine::Scenes::Find("SandboxSheet")); }, 10));
  // The sheet names the product as the store lists it, with its price, never by its id.
  auto text_of = [&](std::string_view id) { return sheet->FindDescendant(id)->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(text_of("lb_title"), "10 buckets");
  EXPECT_TRUE(text_of("lb_body").starts_with("$1.49\n")) << text_of("lb_body");
  EXPECT_EQ(text_of("lb_body").find("veyrin_"), std::string::npos);
  engine::Ref<engine::Node> cancel = sheet->FindDescendant("btn_choice_2");
  ASSERT_TRUE(cancel);
  // Raises the button's event directly, so the test does not depend on layout or on touch input.
  cancel->GetComponent<engine::Button>()->on_click.Raise();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 30)) << "the tap did not end the sheet before its seconds";
  EXPECT_FALSE(engine::Scenes::Find("SandboxSheet"));
  EXPECT_EQ(heard, std::vector<std::string>{"cancelled"});
  // A cancelled payment keeps no order, so none comes back at the next start.
  Companion::Stop();
  StartCompanion();
  sdk->InitSDKManager();
  Frames(10);
  // An order kept by mistake would be delivered at this start and add "paid" to the list.
  EXPECT_EQ(heard, std::vector<std::string>{"cancelled"});
  engine::Resources::UnloadAll();
}

TEST_F(CompanionServicesTest, PricesComeInEachSidesShapeWithTheSymbolFirst) {
  // Only vip_week gets a price here; hints_10 is not listed and is still expected at $0.99.
  ASSERT_TRUE(engine::Settings::Set("store.prices", R"({"vip_week":4.99})"));
  ASSERT_TRUE(engine::Settings::Set("store.subscription_ids", "vip_week"));
  StartCompanion();
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
    engine::Ref<SDKManager> sdk = PlacedBridge(platform);
    std::optional<SDK::PriceMap> prices;
    sdk->onRequestPurchaseProductsResult.Add(owner.Get(), [&](const SDK::PriceMap& answer) { prices = answer; });
    sdk->RequestPurchaseProducts(std::vector<std::string>{"hints_10", "vip_week"}, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return prices.has_value(); }));
    EXPECT_EQ(prices->at("hints_10").price, "$0.99");
    EXPECT_EQ(prices->at("vip_week").price, "$4.99");
    EXPECT_EQ(prices->at("vip_week").currencyCode, "USD");
    if (platform == engine::RuntimePlatform::Android) {
      // Android gives the amount in millionths, 4.99 x 1,000,000 = 4990000, while iOS gives the
      // plain decimal "4.99".
      EXPECT_EQ(prices->at("vip_week").priceWithoutCurrency, "4990000");
      EXPECT_EQ(sdk->GetProductsInfoFromCache()->at("hints_10").price, "$0.99");
    } else {
      EXPECT_EQ(prices->at("vip_week").priceWithoutCurrency, "4.99");
      EXPECT_EQ(prices->at("vip_week").subscriptionGroupId, "veyrin.premium");
    }
  }
}

TEST_F(CompanionServicesTest, AdsThatAreNotReadyOrFailSayProperly) {
  ASSERT_TRUE(engine::Settings::Set("ads.interstitial_ready", "false"));
  ASSERT_TRUE(engine::Settings::Set("ads.video_outcome", "fail"));
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  std::vector<std::string> heard;
  // This event belongs to the class and not to one bridge, whereas the video's failure is heard
  // through a callback handed to the bridge.
  SDKManager::onDisplayAdFailed.Add(owner.Get(), [&] { heard.push_back("display failed"); });
  sdk->VideoPlayFailed(SDK::Callback<>([&] { heard.push_back("video failed"); }));
  sdk->ShowInterstitialAD("finish", 0, 0);
  sdk->ShowRewardVideo("hint");
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"display failed", "video failed"}));
  EXPECT_EQ(sdk->GetADBannerHeight(), 168);
  EXPECT_EQ(sdk->GetVideoAdsReadyInfo(), std::vector<int>{1});
}

TEST_F(CompanionServicesTest, TheStartDeliversTheExtraConfigurationAndAnInjectedLinkArrives) {
  // StartCompanion uses the folder "data" unless told otherwise, so the configuration already lies
  // there when the companion starts.
  fs::create_directories(root / "data" / "companion");
  std::ofstream(root / "data" / "companion" / "extra_config.json") << R"({"bucket_switch":"1","bucket_color":"50&10"})";
  ASSERT_TRUE(engine::Settings::Set("sdk.attribution", R"({"media_source":"social"})"));
  StartCompanion();
  std::vector<std::string> heard;
  // Registered before Bridge(), which already starts the SDK and with it the delivery.
  SDKManager::onSDKReceiveServerConfig.Add(owner.Get(), [&](const std::optional<SDK::StringMap>& config) {
    heard.push_back(config ? "config " + config->at("bucket_color") : "no config");
  });
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  // These two need the bridge object, so they can only be added after its start. They still hear
  // everything, because the deliveries wait for frames to run.
  sdk->onAppsflyerData.Add(owner.Get(), [&](const std::string& data) { heard.push_back(data); });
  sdk->onRecieveMsgFromFb.Add(owner.Get(), [&](const SDK::SDKFbReturnMsg& msg) {
    heard.push_back("link " + msg.EventID + " " + msg.EventType);
  });
  sdk->InitSDKManager();  // A second start delivers nothing more.
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  // Takes the way of a native message, which finds its receiver by the object's name and the
  // method's name.
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "TurnFromFbCallBack",
                         Companion::MakeSocialLink("easter_2024", "event"));
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
  // Extra frames in which a repeated delivery from the second start would show up as a fourth
  // entry.
  Frames(5);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"config 50&10", R"({"media_source":"social"})", "link easter_2024 event"}));
}

TEST_F(CompanionServicesTest, AnUploadThatWouldLeaveTheFileStoreIsRefused) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(engine::RuntimePlatform::Android);
  fs::create_directories(root);
  std::ofstream(root / "black.png") << "png";
  sdk->UploadFile((root / "black.png").string(), "black/9.0.0.1/2024_3_25/pic_1.png");
  // The store is root/veyrin-cloud-files, so two steps up lead to the folder above root. That is
  // why the last check looks for escaped.png in root.parent_path().
  sdk->UploadFile((root / "black.png").string(), "../../escaped.png");
  const std::vector<Game::JsonValue> uploads = Events("upload");
  // Read without running frames, so both uploads must be logged by the time their calls return.
  // The refused one is recorded as well, with done set to false.
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_TRUE(*uploads[0].Find("done")->GetBool());
  EXPECT_FALSE(*uploads[1].Find("done")->GetBool());
  EXPECT_TRUE(fs::exists(root / "veyrin-cloud-files" / "black/9.0.0.1/2024_3_25/pic_1.png"));
  EXPECT_FALSE(fs::exists(root.parent_path() / "escaped.png"));
}

TEST_F(CompanionServicesTest, ForcedExitAsksForTheRunToEnd) {
  StartCompanion();
  EXPECT_FALSE(Companion::Current()->EndRequested());
  // Only raises a request that the host acts on later; the process lives on, which lets the test
  // read the flag and the log.
  Bridge(engine::RuntimePlatform::Android)->ForceExit();
  EXPECT_TRUE(Companion::Current()->EndRequested()) << "the host ends the run after the frame";
  EXPECT_EQ(Events("force_exit").size(), 1u);
}

}  // namespace
}  // namespace desktop::companion
