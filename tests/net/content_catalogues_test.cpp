/*
 * Feeds hand-built server listings to the two content catalogues and checks which tokens, paths
 * and bundles they hold afterwards. A listing is raised as a net-load event, the catalogue takes
 * it into its table, and the test reads that table through the proxy's lookups. Tests that raise
 * listings call Init and Load first; those that start from saved data call Load alone. Saved state
 * lives in preferences and in files under the fixture's root, so a second proxy can stand in for a
 * restart.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "data/data_fixture.h"
#include "engine/io/preferences.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/content/net_asset_data_proxy.h"
#include "net/records/temp_config_records.h"

namespace Tessary::testing {
namespace {

/// A listing whose files each carry one text as both token and path.
TempData_GalleryPicture Picture(std::string name, std::string npic, std::string thumbnail, std::string wallpaper = {},
                                int type = 0) {
  TempData_GalleryPicture picture;
  picture.picName = std::move(name);
  picture.picType = type;
  picture.picNpic = {npic, npic};
  picture.picThumbnail = {thumbnail, thumbnail};
  // Without a wallpaper the field keeps its default, which lets a test list a picture that has
  // none.
  if (!wallpaper.empty()) picture.picWallpaperThumbnail = {wallpaper, wallpaper};
  picture.picFaLine = {"line", "line"};
  picture.picFaColor = {"colour", "colour"};
  picture.picAb = {"scene", "scene"};
  return picture;
}

// The tests assert straight after this call, so they count on the handlers having run by the time
// Raise returns.
void Gallery(std::vector<TempData_GalleryPicture> pictures) {
  auto args = std::make_shared<FinishLoadNetPictureDataListArgs>();
  args->picList = std::move(pictures);
  GameResponse::NetLoad::onFinishLoadNetPictureDataList.Raise(args);
}

class ContentCataloguesTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    std::filesystem::create_directories(root + "/NetConfig");
  }
};

TEST_F(ContentCataloguesTest, AFileIsStaleUntilItsTokenIsTheOneTheServerListsNow) {
  using Type = PicMD5Type;
  FD::MD5ConfigDataProxy md5;
  md5.Init();
  md5.Load();
  EXPECT_TRUE(md5.CheckPicUpdate("a", Type::ImageData)) << "never downloaded";
  // An empty name is not reported stale, although it has no local entry either.
  EXPECT_FALSE(md5.CheckPicUpdate("", Type::ImageData));
  // No listing has arrived, so there is no server token to store and the proxy hashes the bytes of
  // "hi" itself. The 16-byte digest becomes 24 Base64 characters.
  md5.OnPicUpdateSuccess("a", Type::ImageData, std::vector<uint8_t>{'h', 'i'});
  EXPECT_EQ(md5.localTable().FindPicture("a")->md5_npic, "SfaKXIST7CwL9ImCHCH8Ow==") << "Base64 of the digest";
  EXPECT_FALSE(md5.CheckPicUpdate("a", Type::ImageData)) << "the server has not spoken in this run";

  // The listed token "A" differs from the stored digest, so the same picture turns stale without
  // its file having changed.
  Gallery({Picture("a", "A", "T")});
  EXPECT_TRUE(md5.CheckPicUpdate("a", Type::ImageData));
  // Now that a token is listed, it is stored as it stands: "A", not a digest of the byte 'x'.
  md5.OnPicUpdateSuccess("a", Type::ImageData, std::vector<uint8_t>{'x'});
  EXPECT_EQ(md5.localTable().FindPicture("a")->md5_npic, "A");
  EXPECT_FALSE(md5.CheckPicUpdate("a", Type::ImageData));
  EXPECT_TRUE(md5.CheckPicUpdate("a", Type::ImageIcon)) << "a thumbnail is its own file";
  EXPECT_EQ(md5.localTable().FindPicture("a")->md5_thumbnail, "");

  md5.WriteToFile();
  // This proxy hears no listing, so whatever it knows comes from the file just written.
  FD::MD5ConfigDataProxy again;
  again.Load();
  EXPECT_EQ(again.localTable().FindPicture("a")->md5_npic, "A") << "the local table survives a restart";
  EXPECT_TRUE(again.netTable().picMD5List.empty()) << "the net table does not";
}

TEST_F(ContentCataloguesTest, TheNetTableTakesEachListsTokens) {
  FD::MD5ConfigDataProxy md5;
  md5.Init();
  md5.Load();
  Gallery({Picture("a", "A", "T", "W"), Picture("m", "M", "T", "", 3)});
  auto daily = std::make_shared<FinishLoadDailyPictureListArgs>();
  TempData_DailyPicture day;
  day.picName = "a";
  // Only the npic token is filled in. The gallery gave "a" the tokens A, T and W; after the daily
  // list it holds A2 and an empty wallpaper token.
  day.picNpic.md5 = "A2";
  daily->picList.push_back(day);
  GameResponse::NetLoad::onFinishLoadDailyPictureList.Raise(daily);
  const FD::PictureMD5* a = md5.netTable().FindPicture("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->md5_npic, "A2");
  EXPECT_EQ(a->md5_wallpaperThumbnail, "") << "the daily record has none and replaces all three";
  // "m" is listed with type 3 and gets a line bundle and a scene bundle; the latter's token is the
  // "scene" set in Picture.
  ASSERT_TRUE(md5.netTable().FindBundle("fa_line_m.aba"));
  EXPECT_EQ(md5.netTable().FindBundle("m.aba")->md5, "scene");

  auto flips = std::make_shared<FinishLoadFlipCardRequestArgs>();
  TempData_FlipCardInfo flip;
  // Type 3 again, the type that gave "m" its bundles, so their absence here comes from the list
  // and not from the picture.
  flip.picList.push_back(Picture("f", "F", "T", "", 3));
  flips->flipCardConfigList.push_back(flip);
  GameResponse::NetLoad::onFinishLoadFlipCardRequest.Raise(flips);
  EXPECT_TRUE(md5.netTable().FindPicture("f"));
  EXPECT_FALSE(md5.netTable().FindBundle("fa_line_f.aba")) << "flip-card pictures add no bundles";

  auto offers = std::make_shared<FinishLoadDiscountIapConfigArgs>();
  TempData_DiscountInfo subscribe;
  // An offer of this type leaves no UI image entry for its window picture.
  subscribe.type = "subscribe";
  subscribe.windowPicId = "sub_window";
  offers->discountInfoList.push_back(subscribe);
  GameResponse::NetLoad::onFinishLoadDiscountIapConfig.Raise(offers);
  EXPECT_FALSE(md5.netTable().FindUiImage("sub_window"));
}

TEST_F(ContentCataloguesTest, AnOldEncryptedTableMovesIntoItsPlainFile) {
  Game::GamePrefs::SetInt("__MD5ConfigDataProxyVersion", 2);
  engine::Preferences::SetString(
      FD::MD5ConfigDataProxy::kOldPrefKey,
      Game::SExtensions::Encrypt(R"({"picMD5List":[{"nameID":"old","md5_npic":"X"}],"version":1})",
                                 Game::SConfig::STRINGENCRYPTIONKEY));
  FD::MD5ConfigDataProxy md5;
  // Load does the whole move: with no WriteToFile call, the plain file exists, the old key is gone
  // and the version reads 3, though the preference held 2 and the JSON says 1.
  md5.Load();
  ASSERT_TRUE(md5.localTable().FindPicture("old"));
  EXPECT_EQ(md5.GetDataVersion(), 3);
  EXPECT_FALSE(engine::Preferences::HasKey(FD::MD5ConfigDataProxy::kOldPrefKey));
  EXPECT_NE(Read(PathDefine::GetNetConfigPath("__MD5ConfigData")).find("\"old\""), std::string::npos);
}

TEST_F(ContentCataloguesTest, AssetPathsFollowTheLatestListing) {
  FD::NetAssetDataProxy assets;
  assets.Init();
  assets.Load();
  Gallery({Picture("a", "p/a.npic", "p/a.png", "p/a_w.png", 3)});
  ASSERT_TRUE(assets.GetPicAssetConfig("a"));
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetThumbnailUrl(PicAspectType::Wallpaper), "p/a_w.png");
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetAppicAbUrl(), "scene");
  // The same name listed again updates the entry in place: a new npic path, no wallpaper, and type
  // 0 instead of 3.
  Gallery({Picture("a", "p/a2.npic", "p/a.png")});
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetNpicUrl(), "p/a2.npic");
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetThumbnailUrl(PicAspectType::Wallpaper), "") << "set back to none";
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetAppicAbUrl(), "scene") << "a still picture keeps the bundle paths";

  auto banners = std::make_shared<FinishLoadBannerConfigArgs>();
  // Both banners share the id "cover", so the second overwrites the first and one entry remains,
  // with e/two.png.
  for (const char* url : {"e/one.png", "e/two.png"}) {
    TempData_BannerConfig banner;
    banner.picId = "cover";
    banner.picUrl = url;
    banners->tempBannerList.push_back(banner);
  }
  GameResponse::NetLoad::onFinishLoadBannerConfig.Raise(banners);
  EXPECT_EQ(assets.GetUiImageUrl("cover"), "e/two.png");
  EXPECT_EQ(assets.data().uiIconList.size(), 1u);
  EXPECT_FALSE(assets.GetPicAssetConfig("")) << "a banner without a picture adds none";
}

TEST_F(ContentCataloguesTest, ASavedFileWithTwoEntriesForOnePictureKeepsBoth) {
  ASSERT_TRUE(FileUtil::WriteAllText(PathDefine::GetNetConfigPath("__NetAssetData"),
                                     R"({"uiIconList":[],"picAssetConfigList":[{"nameId":"a","npicUrl":"first"},
                                        {"nameId":"a","npicUrl":"second"}],"version":1})"));
  Game::GamePrefs::SetInt("__NetAssetDataProxyVersion", 2);
  FD::NetAssetDataProxy assets;
  assets.Load();
  // A lookup by name answers with the earlier of the two entries.
  EXPECT_EQ(assets.GetPicAssetConfig("a")->GetNpicUrl(), "first");
  // Called directly instead of through an event, so this test needs no Init. The update must not
  // fold the duplicates: the saved text has to hold "third" and still hold "second".
  assets.AddOrModifyPicAssetConfig(Picture("a", "third", "t"));
  assets.WriteToFile();
  const std::string saved = Read(PathDefine::GetNetConfigPath("__NetAssetData"));
  EXPECT_NE(saved.find("third"), std::string::npos);
  EXPECT_NE(saved.find("second"), std::string::npos);
}

}  // namespace
}  // namespace Tessary::testing
