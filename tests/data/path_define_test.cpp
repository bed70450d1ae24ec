/*
 * Pins down where each kind of data lives on disk and which names are turned away. The path
 * functions join the data folder, a folder for the kind and a file name; an id that is not a plain
 * file name gives an empty path instead. The file helpers then treat that empty path like a
 * missing file, so one check in the path functions covers loading, saving and deleting. The last
 * test looks at the data folder itself, which is chosen once and kept for the run.
 */
#include <unistd.h>

#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/records/picture_save_data.h"
#include "data_fixture.h"
#include "engine/core/settings.h"
#include "facades/content/net_data_manager.h"
#include "net/content/net_asset_data_proxy.h"

namespace Tessary::testing {
namespace {

class PathDefineTest : public DataTest {};

// These names are where existing installations keep their data, so a changed letter would make
// stored files unreachable.
TEST_F(PathDefineTest, FileNamesAreExactlyAsStored) {
  struct Case {
    std::string path;
    std::string expected;
  };
  // The paint mark comes before the aspect mark, as in "a_PL_W", and the unpainted low kind has no
  // paint mark. Both portrait rows expect the same file, because the id plays no part in that
  // name.
  const Case cases[] = {
      {PathDefine::GetPicTexturePath("a", PicTextureType::Paint_Low, PicAspectType::Wallpaper), "/PicTex/a_PL_W.png"},
      {PathDefine::GetPicTexturePath("a", PicTextureType::NoPaint_Low, PicAspectType::Wallpaper), "/PicTex/a_W.png"},
      {PathDefine::GetPicTexturePath("a", PicTextureType::Paint_High, PicAspectType::Normal), "/PicTex/a_PH.png"},
      {PathDefine::GetPicTexturePath("a", PicTextureType::NoPaint_Low, PicAspectType::Normal, {}, true),
       "/PicTex/a.ab"},
      {PathDefine::GetPicTexturePath("p1", PicTextureType::NetImageIcon, {}, PicSourceType::ThirdpartPortrait),
       "/NetImageIcon_Thirdpart/__thirdpart_portrait.jpg"},
      {PathDefine::GetPicTexturePath("p2", PicTextureType::NetImageIcon, {}, PicSourceType::ThirdpartPortrait),
       "/NetImageIcon_Thirdpart/__thirdpart_portrait.jpg"},
      {PathDefine::GetPicTexturePath("ad", PicTextureType::NetImageIcon, {}, PicSourceType::ADAppIcon),
       "/ADAppIconFile/ad.png"},
      {PathDefine::GetPlayerSavePath("userProp"), "/PlayerSave/userProp.player"},
      {PathDefine::GetPlayerOtherSavePath(), "/PlayerSave/.playerOther"},
      {PathDefine::GetGzoSavaDataPath(), "/Gzo/yp.tp"},
      {PathDefine::GetFackbookLinkDataPath(), "/Facebook/fb.zb"},
      {PathDefine::GetPurchaseSaveDataPath(), "/PlayerSave/p.pbu"},
      {PathDefine::GetNetConfigPath("__LanguageDataProxy"), "/NetConfig/__LanguageDataProxy.cfg"},
      {PathDefine::GetPicSaveDataPath("a"), "/PicSave/a.pg"},
      {PathDefine::GetDownloadedImageDataPath("a"), "/PicRaw/a.npic"},
      {PathDefine::GetAssetbundleFileName(AssetbundleType::FAData_Color, "a"), "fa_color_a.aba"},
      {PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::FAData_Line, "fa_line_a.aba"), "/faAB/fa_line_a.aba"},
      {PathDefine::GetStoryAssetArchiveUpdateTempFolderPath(false), "/StoryAssetArchive/_UpdateTemp"},
      {PathDefine::GetLocalImageDataSubPath("a"), "ImageDatas/a.npic"},
  };
  for (const Case& test : cases) {
    // Expected values that start with a slash lie below the data folder; the others are bare names
    // or relative paths and are compared as they stand. Looking at the first character needs a
    // non-empty text, so the case with an empty path is checked after the loop.
    const std::string expected = test.expected.front() == '/' ? root + test.expected : test.expected;
    EXPECT_EQ(test.path, expected);
  }
  EXPECT_EQ(PathDefine::GetPicTexturePath("a", PicTextureType::NoPaint_High, PicAspectType::Normal), "")
      << "the line kinds have no file";
}

TEST_F(PathDefineTest, NoNameFromAServerReachesOutsideItsFolder) {
  // The folders exist so that a name that slipped through would really reach the disk and not fail
  // for lack of a folder.
  std::filesystem::create_directories(root + "/PicSave");
  std::filesystem::create_directories(root + "/picNetConfig");
  // Placed one level above PicSave, this is the file that "../secret" would reach once ".pg" is
  // added. It holds a readable record, so loading it by mistake would succeed and show.
  ASSERT_TRUE(FileUtil::WriteAllText(root + "/secret.pg", "{\"picNameID\":\"secret\"}"));
  // The list covers an empty name, the two dot names, both kinds of slash and an absolute path.
  // The name with a zero byte needs its length given, because a plain literal would end after the
  // "a".
  const std::string names[] = {"", ".", "..", "../secret", "a/b", "a\\b", std::string("a\0b", 3), "/etc/passwd"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PathDefine::GetPicSaveDataPath(name), "");
    EXPECT_EQ(PathDefine::GetDownloadedImageDataPath(name), "");
    EXPECT_EQ(PathDefine::GetPicTexturePath(name, PicTextureType::NetImageIcon, {}), "");
    EXPECT_EQ(PathDefine::GetAssetbundleFileName(AssetbundleType::FAData_Line, name), "");
    EXPECT_EQ(PathDefine::GetStoryAssetArchivePath(name), "");
    EXPECT_FALSE(FileHelper::LoadPicSaveData(name)) << "reads fail as for a missing file";
    // These two calls are not checked on the spot; the file count and the content of the secret
    // file at the end show whether they did anything.
    FileHelper::SaveDynamicConfigData(name, Bytes("evil"));
    FileHelper::DeletePicSaveDataAndTex(name);
    PictureSaveData record;
    record.picNameID = name;
    EXPECT_FALSE(FileHelper::SavePicData(record));
  }
  // The file part of an ad icon's address is a name from the server too.
  FD::NetAssetDataProxy* icons = NetDataManager::Instance()->netAssetDataProxy();
  icons->AddOrModifyUiImage("ad", "https://cdn.example/ads/ad_icon.png");
  // The last part of this address is "..", which must be refused although the id "up" is a
  // harmless name.
  icons->AddOrModifyUiImage("up", "https://cdn.example/ads/..");
  const auto adIcon = [](const std::string& id) {
    return PathDefine::GetPicTexturePath(id, PicTextureType::NetImageIcon, {}, PicSourceType::ADAppIcon);
  };
  EXPECT_EQ(adIcon("ad"), root + "/ADAppIconFile/ad_icon.png");
  EXPECT_EQ(adIcon("up"), "");
  EXPECT_EQ(Read(root + "/secret.pg"), "{\"picNameID\":\"secret\"}") << "nothing outside was deleted";
  EXPECT_FALSE(std::filesystem::exists(root + "/evil.cfgb"));
  // Only secret.pg may be left, as folders are not counted.
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u) << "nothing was written anywhere";
}

TEST_F(PathDefineTest, WithoutADataFolderARunGetsAFreshFolderOfItsOwn) {
  // A folder that an earlier run with this process id left behind, holding a record of its own.
  const std::filesystem::path stale =
      std::filesystem::temp_directory_path() / ("veyrin-data-" + std::to_string(::getpid()));
  std::filesystem::create_directories(stale / "PlayerSave");
  ASSERT_TRUE(FileUtil::WriteAllText((stale / "PlayerSave" / "userProp.player").string(), "stale"));
  // The expectations below hold only without this setting.
  ASSERT_FALSE(engine::Settings::Has("data.dir"));
  EXPECT_NE(root, stale.string());
  EXPECT_TRUE(std::filesystem::is_directory(root));
  EXPECT_EQ(PathDefine::persistentDataPath(), root) << "one folder for the whole run";
  EXPECT_FALSE(std::filesystem::exists(PathDefine::GetPlayerSavePath("userProp")));
  // This folder lies outside root, so TearDown would leave it behind.
  std::filesystem::remove_all(stale);
}

}  // namespace
}  // namespace Tessary::testing
