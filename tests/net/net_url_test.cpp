/*
 * Checks how server addresses are built and how a download moves to another host between retries.
 * The fixture declares two CDN hosts and one API host as settings, which the builders read back
 * without being handed them. A path that uses the CDN gets its host when the current URL is asked
 * for, so the same object gives different URLs as its retries go on. The builders are tried first
 * with no asset records, then again after a proxy has been filled.
 */
#include <gtest/gtest.h>

#include "data/data_fixture.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "net/api/global_url_define.h"
#include "net/content/net_asset_data_proxy.h"
#include "net/http/net_url.h"
#include "net/http/net_url_define.h"

namespace Tessary::testing {
namespace {

using FD::Net::NetUrl;
using FD::Net::NetUrlDefine;

class NetUrlTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ASSERT_TRUE(engine::Settings::DeclareText(
        R"({"cdn.urls": {"value": ["cdn-a.example", "http://127.0.0.1:8080"]}, "api.url": {"value": "api.example:8443"}})",
        "test"));
  }
  void TearDown() override {
    // Settings and device language are static state; left in place, the Chinese language set below
    // would change the starting host of a later test.
    engine::Settings::Clear();
    engine::Device::Reset();
    DataTest::TearDown();
  }
};

TEST_F(NetUrlTest, ACdnAddressChangesHostOnEveryFourthRetry) {
  NetUrl url("/release/1.0/ImageDatas/a.npic", true);
  std::vector<std::string> seen{url.GetCurrentUrl()};
  for (int retry = 0; retry < 8; ++retry) {
    // The initial URL and retries one to three use the first host, the fourth call moves to the
    // second, and the eighth wraps round to the first.
    url.ChangeCDN();
    seen.push_back(url.GetCurrentUrl());
  }
  const std::string a = "https://cdn-a.example/release/1.0/ImageDatas/a.npic";
  const std::string b = "http://127.0.0.1:8080/release/1.0/ImageDatas/a.npic";
  EXPECT_EQ(seen, (std::vector<std::string>{a, a, a, a, b, b, b, b, a}));

  // With this language the list starts at its second host, so four changes wrap round to the
  // first.
  engine::Device::SetLanguage(engine::SystemLanguage::ChineseSimplified);
  NetUrl chinese("/x.png", true);
  EXPECT_EQ(chinese.GetCurrentCDN(), "http://127.0.0.1:8080");
  for (int retry = 0; retry < 4; ++retry) chinese.ChangeCDN();
  EXPECT_EQ(chinese.GetCurrentCDN(), "https://cdn-a.example");

  NetUrl full("https://portrait.example/me.png", false);
  full.ChangeCDN();
  EXPECT_EQ(full.GetCurrentUrl(), "https://portrait.example/me.png");
  // The query goes first and then the last extension, so the dot inside "cover.v2" stays.
  EXPECT_EQ(NetUrl("/a/b/cover.v2.png?ver=1", true).GetFileNameWithoutExtension(), "cover.v2");
}

TEST_F(NetUrlTest, BuildersPreferTheServersPathsAndFallBackToThePatterns) {
  EXPECT_EQ(FD::GlobalUrlDefine::GetFullUrl("daily", "", "v1"), "https://api.example:8443/normalApi/v1/daily?");
  EXPECT_EQ(NetUrlDefine::GetPicImageDataUrl("abc", PicDataType::Normal)->urlContent(),
            "/release/1.0/ImageDatas/abc.npic");
  EXPECT_EQ(NetUrlDefine::GetPicImageDataUrl("abc", PicDataType::Storybook)->urlContent(),
            "/release/1.0/Story/ImageDatas/abc.npic");
  EXPECT_EQ(NetUrlDefine::GetPicIconUrl("abc", PicDataType::Daily, PicAspectType::Normal, true, true)->urlContent(),
            "/release/1.0/Daily/Thumbnails_Colored/abc.ab");
  EXPECT_EQ(NetUrlDefine::GetNetImageIconUrl("cover", PicSourceType::Story_Cover, false)->urlContent(),
            "/release/1.0/Story/Images/cover.jpg");
  EXPECT_EQ(NetUrlDefine::GetAssetbundleUrl(AssetbundleType::FAData_Line, "abc")->urlContent(),
            "/release/1.0/FAPic/Android/fa_line_abc.aba");
  const auto portrait =
      NetUrlDefine::GetNetImageIconUrl("https://me.example/p.png", PicSourceType::ThirdpartPortrait, false);
  EXPECT_FALSE(portrait->isUseCDN());
  EXPECT_EQ(portrait->GetCurrentUrl(), "https://me.example/p.png");

  // The pattern checks above must come before these records, because a stored path for "abc" wins
  // over the pattern.
  FD::NetAssetDataProxy assets;
  assets.Init();
  assets.Load();
  TempData_BasePicture picture;
  picture.picName = "abc";
  picture.picNpic.url = "p/abc.npic";
  picture.picWallpaperThumbnail.url = "p/abc_tall.png";
  assets.AddOrModifyPicAssetConfig(picture);
  assets.AddOrModifyUiImage("banner", "e/banner.png");
  // The stored path has no leading slash; the builder adds one before the host is put in front.
  EXPECT_EQ(NetUrlDefine::GetPicImageDataUrl("abc", PicDataType::Normal)->GetCurrentUrl(),
            "https://cdn-a.example/p/abc.npic");
  EXPECT_EQ(
      NetUrlDefine::GetPicIconUrl("abc", PicDataType::Normal, PicAspectType::Wallpaper, false, false)->urlContent(),
      "/p/abc_tall.png");
  EXPECT_EQ(NetUrlDefine::GetPicIconUrl("abc", PicDataType::Normal, PicAspectType::Normal, false, false)->urlContent(),
            "/release/1.0/Thumbnails/abc.png")
      << "a record without that path falls back";
  EXPECT_EQ(NetUrlDefine::GetNetImageIconUrl("banner", PicSourceType::Default, false)->urlContent(), "/e/banner.png");
}

}  // namespace
}  // namespace Tessary::testing
