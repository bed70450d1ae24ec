/*
 * Loads containers, thumbnails, server images and scene bundles through the data manager, with a
 * local server as the CDN. A load can be answered from the memory cache, from a file or from the
 * CDN, and the tests tell these apart by dropping one layer and counting the requests the server
 * saw. Answers and file writes arrive later, so Pump has to run until they do. A cache handed to a
 * callback carries a reference that the receiver must release, because the caches are singletons
 * and several tests check exact counts.
 */
#include <sched.h>
#include <sys/mount.h>

#include <optional>

#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/loading/file_loader.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "desktop/server/server_content.h"
#include "device/decode/data_decode_agent.h"
#include "engine/io/bundle.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "net/content/md5_config_data_proxy.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/image_data_cache.h"
#include "picture/caches/texture_cache.h"
#include "picture/container/image_data.h"
#include "picture/entering/game_start_controller.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"
#include "picture/entering/image_data_and_ap_scene_bundle_loader.h"
#include "picture/slots.h"
#include "picture/textures/cache_extension.h"
#include "server_fixture.h"
#include "support/test_sdk.h"

namespace desktop::server::testing {
namespace {

using Tessary::CacheExtension;
using Tessary::FileUtil;
using Tessary::LoadPriority;
using Tessary::LoadResultType;
using Tessary::NetDataHelper;
using Tessary::NetDataManager;
using Tessary::PathDefine;
using Tessary::PicAspectType;
using Tessary::PicMD5Type;
using Tessary::PicSourceType;
using Tessary::PicTextureType;
using Tessary::PictureLoadContextInfo;
using Tessary::FD::DataCacheManager;
using Tessary::FD::DataManager;
using Tessary::FD::ImageDataCache;
using Tessary::FD::TextureCache;

// Goes up two levels from the running binary: /b/tests/run gives /b/tests and then /b.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

/// The data layer over the built catalogue on the local server: real containers and thumbnails on its CDN.
class PictureLoadingTest : public ServerTest {
 protected:
  // The order matters: the server must be up before LoadData asks it for the catalogue, and the
  // picture list can be read once the class data has arrived. ASSERT_NO_FATAL_FAILURE is needed
  // because a fatal failure inside Serve would return from Serve alone and let the set-up run on.
  void SetUp() override {
    ServerTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Serve(BuildFolder()));
    Tessary::testing::InstallTestSdk();
    content = NetDataManager::Instance();
    content->LoadData();
    ASSERT_TRUE(Pump([this] { return content->isDone() && NetDataHelper::IsReceivePicClassData(); }));
    data = DataManager::Instance();
    const auto* pictures = NetDataHelper::GetNetPictureList(0);
    // The tests need two different pictures, since some compare a loaded one with one that has not
    // been touched.
    ASSERT_TRUE(pictures && pictures->size() >= 2);
    first = (*pictures)[0];
    second = (*pictures)[1];
  }

  // Counts what the server received for a path such as /Thumbnails/<id>.png. An unchanged count
  // after a load shows that the cache or the file answered.
  size_t Requests(const std::string& folder, const std::string& file) const {
    return server->RequestsTo("/" + folder + "/" + file).size();
  }

  struct TextureAnswer {
    std::shared_ptr<TextureCache> cache;
    LoadResultType result = LoadResultType::Failed;
  };

  /// Asks the data manager for a picture's texture of `type` and waits for the answer.
  std::optional<TextureAnswer> Load(const std::string& name, PicTextureType type, bool recover = false) {
    // Stays empty until the callback runs, which tells "no answer yet" from an answer of Failed. A
    // cache in the returned answer still holds its reference, so the caller has to release it or
    // pass the answer to LetGo.
    std::optional<TextureAnswer> answer;
    data->LoadPicture(
        name, type, PicAspectType::Normal, PicSourceType::Default, LoadPriority::Normal, recover,
        [&](std::shared_ptr<TextureCache> cache, LoadResultType result, int) {
          answer = {cache, result};
        },
        1);
    EXPECT_TRUE(Pump([&] { return answer.has_value(); }));
    return answer;
  }

  std::optional<TextureAnswer> Thumbnail(const std::string& name) { return Load(name, PicTextureType::NoPaint_Low); }

  /// The answer's result, once the texture it holds is let go.
  static LoadResultType LetGo(const std::optional<TextureAnswer>& answer) {
    if (answer && answer->cache) answer->cache->Release();
    // A missing answer reads as Failed here; the EXPECT in Load is what reports the timeout
    // itself.
    return answer ? answer->result : LoadResultType::Failed;
  }

  /// Loads the picture's painted thumbnail, recovering it from the CDN where `recover` asks, and lets it go.
  LoadResultType Painted(bool recover) { return LetGo(Load(first, PicTextureType::Paint_Low, recover)); }

  /// Lets the queued file writes reach the disk.
  void Written(const std::string& path) {
    // A load can answer before its file exists, so call this before a step that depends on the
    // file.
    EXPECT_TRUE(Pump([&] { return FileUtil::Exists(path); })) << path;
  }

  Tessary::FD::MD5ConfigDataProxy& Md5() { return *content->mD5ConfigDataProxy(); }

  engine::Ref<NetDataManager> content;
  engine::Ref<DataManager> data;
  std::string first;
  std::string second;
};

TEST_F(PictureLoadingTest, AContainerIsDownloadedOnceThenCachedRecordedAndReadFromItsFile) {
  // True means the picture still has to be fetched. It turns false once a download has recorded
  // its MD5.
  EXPECT_TRUE(Md5().CheckPicUpdate(first, PicMD5Type::ImageData)) << "nothing of the picture is on the device";
  std::vector<Tessary::LoadProgressInfo> progress;
  std::optional<std::pair<std::shared_ptr<ImageDataCache>, LoadResultType>> answer;
  // Clears the previous answer first; otherwise Pump would return at once with the old one.
  auto load = [&] {
    answer.reset();
    data->LoadImageData(
        first, LoadPriority::High, false, [&](const Tessary::LoadProgressInfo& info) { progress.push_back(info); },
        [&](std::shared_ptr<ImageDataCache> cache, LoadResultType result, int id) {
          // The id given to LoadImageData comes back unchanged with its answer.
          EXPECT_EQ(id, 42);
          answer = {cache, result};
        },
        42);
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
  };

  load();
  ASSERT_EQ(answer->second, LoadResultType::Success);
  ASSERT_TRUE(answer->first && answer->first->GetImageData());
  EXPECT_FALSE(answer->first->GetImageData()->imageBytes.empty()) << "the container parsed";
  EXPECT_EQ(answer->first->referenceCount(), 1) << "one reference for the caller";
  ASSERT_FALSE(progress.empty());
  // The first progress report marks the start of a load from the network.
  EXPECT_TRUE(progress.front().isNet && progress.front().isOnStart);
  EXPECT_EQ(Requests("ImageDatas", first + ".npic"), 1u);
  EXPECT_FALSE(Md5().CheckPicUpdate(first, PicMD5Type::ImageData)) << "the download is recorded as current";
  // The third load below has to find this file, so it must be on disk before the memory cache is
  // emptied.
  Written(PathDefine::GetDownloadedImageDataPath(first));
  // Gives back the caller's reference. The entry itself stays cached, which is why the next load
  // makes no request.
  answer->first->Release();

  load();
  EXPECT_EQ(answer->second, LoadResultType::Success);
  EXPECT_EQ(Requests("ImageDatas", first + ".npic"), 1u) << "the cache answers";
  answer->first->Release();

  // With memory emptied, the next load has to go to the file. The request count stays at 1 as
  // proof.
  DataCacheManager::Instance()->ReleaseAllImageDatas();
  // Leaves just the third load's reports in the list, so front() below is its first one.
  progress.clear();
  load();
  EXPECT_EQ(answer->second, LoadResultType::Success) << "the file answers";
  ASSERT_TRUE(answer->first && answer->first->GetImageData());
  EXPECT_FALSE(progress.front().isNet);
  EXPECT_EQ(Requests("ImageDatas", first + ".npic"), 1u);
  answer->first->Release();
}

TEST_F(PictureLoadingTest, AThumbnailIsDownloadedOnceThenCachedRecordedAndReadFromItsFile) {
  const std::string path = PathDefine::GetPicTexturePath(first, PicTextureType::NoPaint_Low, PicAspectType::Normal);
  auto answer = Thumbnail(first);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->result, LoadResultType::Success);
  ASSERT_TRUE(answer->cache);
  auto texture = engine::Cast<engine::Texture>(answer->cache->GetTexture());
  ASSERT_TRUE(texture);
  EXPECT_GT(texture->Width(), 0);
  EXPECT_EQ(texture->Name(), first);
  EXPECT_EQ(Requests("Thumbnails", first + ".png"), 1u);
  EXPECT_FALSE(Md5().CheckPicUpdate(first, PicMD5Type::ImageIcon));
  Written(path);

  auto again = Thumbnail(first);
  ASSERT_TRUE(again && again->cache);
  // Both answers share one entry, and each holds its own reference: hence the count of 2 and the
  // two releases.
  EXPECT_EQ(again->cache, answer->cache) << "the cached entry answers";
  EXPECT_EQ(answer->cache->referenceCount(), 2);
  answer->cache->Release();
  again->cache->Release();

  auto caches = DataCacheManager::Instance();
  // Empties the memory layer for this picture, so the next answer has to come from the file.
  caches->RemoveTextureCache(first);
  EXPECT_FALSE(caches->GetTextureCache(first, PicTextureType::NoPaint_Low, PicAspectType::Normal));
  auto fromFile = Thumbnail(first);
  ASSERT_TRUE(fromFile && fromFile->cache);
  EXPECT_EQ(fromFile->result, LoadResultType::Success);
  EXPECT_TRUE(engine::Cast<engine::Texture>(fromFile->cache->GetTexture()));
  EXPECT_EQ(Requests("Thumbnails", first + ".png"), 1u) << "the file answers";
  fromFile->cache->Release();

  // A file cut short still counts as current by its MD5; it goes and comes again from the CDN.
  caches->RemoveTextureCache(first);
  // The stub is four bytes long and no complete image. The cache entry had to go first, or it
  // would have answered and the stub would not have been read.
  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(path, {0x89, 'P', 'N', 'G'}, false));
  auto recovered = Thumbnail(first);
  ASSERT_TRUE(recovered && recovered->cache);
  EXPECT_EQ(recovered->result, LoadResultType::Success);
  EXPECT_EQ(Requests("Thumbnails", first + ".png"), 2u);
  // The repaired file is written after the answer, so its size is polled. More than 4 bytes means
  // the stub has been replaced.
  EXPECT_TRUE(Pump([&] {
    auto bytes = FileUtil::ReadAllBytes(path);
    return bytes && bytes->size() > 4;
  })) << "the good thumbnail is written back";
  recovered->cache->Release();
}

// The same missing container is asked for twice with different load types. LocalOnly has to come
// first, because the download made by NoNeedUpdate leaves the container on the device.
TEST_F(PictureLoadingTest, OnlyALoadThatMayUseTheNetworkDownloadsAMissingContainer) {
  std::optional<LoadResultType> result;
  auto load = [&](Tessary::ImageDataLoadType type) {
    result.reset();
    data->LoadImageDataWithLoadType(
        second, LoadPriority::Normal, type,
        [&](std::shared_ptr<ImageDataCache> cache, LoadResultType answer, int) {
          // The result is all this test needs, so the reference goes back at once. A failed load
          // may bring no cache.
          if (cache) cache->Release();
          result = answer;
        },
        0);
    EXPECT_TRUE(Pump([&] { return result.has_value(); }));
    return result.value_or(LoadResultType::Failed);
  };
  EXPECT_EQ(load(Tessary::ImageDataLoadType::LocalOnly), LoadResultType::Failed);
  // Shows that the refusal happened without asking the server.
  EXPECT_EQ(Requests("ImageDatas", second + ".npic"), 0u);
  EXPECT_EQ(load(Tessary::ImageDataLoadType::NoNeedUpdate), LoadResultType::Success);
  EXPECT_EQ(Requests("ImageDatas", second + ".npic"), 1u);
}

TEST_F(PictureLoadingTest, AMissingPaintedThumbnailComesFromTheCdnOnlyWhenRecoveryIsAsked) {
  const std::string path = PathDefine::GetPicTexturePath(first, PicTextureType::Paint_Low, PicAspectType::Normal);
  // The load without recovery runs first, while neither cache nor file has the painted thumbnail.
  EXPECT_EQ(Painted(false), LoadResultType::Failed);
  EXPECT_EQ(Requests("Thumbnails_Colored", first + ".png"), 0u);
  EXPECT_EQ(Painted(true), LoadResultType::Success);
  EXPECT_EQ(Requests("Thumbnails_Colored", first + ".png"), 1u);
  Written(path);
  // Painted and plain thumbnails come from different CDN folders. Fetching the painted one must
  // not mark the plain one as current, or the plain one would count as up to date without having
  // been downloaded.
  EXPECT_TRUE(Md5().CheckPicUpdate(first, PicMD5Type::ImageIcon)) << "the coloured thumbnail records nothing";
}

TEST_F(PictureLoadingTest, APaintingThatDoesNotDecodeCountsAsMissingSoThePictureIsRecovered) {
  const std::string path = PathDefine::GetPicTexturePath(first, PicTextureType::Paint_Low, PicAspectType::Normal);
  // A painting cut short, by a disk that filled up or a write that never ended.
  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(path, {0x89, 'P', 'N', 'G'}, false));
  // Failing is half of what is expected; the same load also deletes the unreadable file, as the
  // next check shows.
  EXPECT_EQ(Painted(false), LoadResultType::Failed);
  EXPECT_FALSE(FileUtil::Exists(path)) << "it goes, so that the finished picture counts as one to paint again";

  // The stub has to be written again, because the load above removed it.
  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(path, {0x89, 'P', 'N', 'G'}, false));
  EXPECT_EQ(Painted(true), LoadResultType::Success) << "where recovery is asked the coloured thumbnail stands in";
  // One request in total: the load without recovery made none.
  EXPECT_EQ(Requests("Thumbnails_Colored", first + ".png"), 1u);
}

TEST_F(PictureLoadingTest, AServerImageThatDoesNotDecodeGoesAndComesAgainFromTheCdn) {
  // An author's image rather than a picture of the catalogue; the server delivers it from
  // TitleIcon.
  const std::string id = "author_mira";
  const std::string path = PathDefine::GetPicTexturePath(id, PicTextureType::NetImageIcon, PicAspectType::Normal);
  auto caches = DataCacheManager::Instance();
  // Drops the memory entry after each load, so the next one has to go to the file or the CDN.
  auto load = [&] {
    const LoadResultType result = LetGo(Load(id, PicTextureType::NetImageIcon));
    caches->RemoveTextureCache(id);
    return result;
  };
  EXPECT_EQ(load(), LoadResultType::Success);
  Written(path);
  EXPECT_EQ(load(), LoadResultType::Success);
  // Two loads have succeeded by now with a single download between them.
  EXPECT_EQ(Requests("TitleIcon", id + ".png"), 1u) << "the file answers";

  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(path, {0x89, 'P', 'N', 'G'}, false));
  EXPECT_EQ(load(), LoadResultType::Success);
  // The unreadable file costs exactly one more download.
  EXPECT_EQ(Requests("TitleIcon", id + ".png"), 2u);
  EXPECT_TRUE(Pump([&] {
    auto bytes = FileUtil::ReadAllBytes(path);
    return bytes && bytes->size() > 4;
  })) << "the good image is written back";
}

// The download is recorded as current before its file is written; a write that failed used to leave the older file
// behind, counted as current from then on.
TEST_F(PictureLoadingTest, AThumbnailWhoseWriteFailsLeavesNoOlderFileBehind) {
  // A tiny file system of our own for the thumbnails, seen by this process only.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    // Both calls need privileges that many environments withhold, so the test is skipped there.
    // Making the mounts private keeps the one below from spreading outside this namespace.
    GTEST_SKIP() << "no mount namespace here";
  }
  const std::string folder = PathDefine::PicTexFolderPath();
  std::filesystem::create_directories(folder);
  // Must come before the files are written, since a mount hides what the folder held. The file
  // system has 65536 bytes and the filler takes 56 << 10 = 57344, which leaves less than 8192 for
  // the old file and the thumbnail together.
  ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0);
  const std::string path = PathDefine::GetPicTexturePath(first, PicTextureType::NoPaint_Low, PicAspectType::Normal);
  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(path, {'o', 'l', 'd'}, false));
  // What is left is less than the thumbnail needs.
  ASSERT_TRUE(Tessary::FD::FileWriter::WriteFileImmediate(folder + "filler", std::vector<uint8_t>(56 << 10), false));

  auto answer = Thumbnail(first);
  ASSERT_TRUE(answer && answer->cache);
  // The texture reaches the caller even though its file cannot be stored.
  EXPECT_EQ(answer->result, LoadResultType::Success);
  EXPECT_FALSE(Md5().CheckPicUpdate(first, PicMD5Type::ImageIcon)) << "recorded as current";
  // The write fails after the answer has come, so the removal of the old file is waited for.
  EXPECT_TRUE(Pump([&] { return !FileUtil::Exists(path); })) << "the old file went with the failed write";
  answer->cache->Release();
  // Uncovers the folder that lay beneath the small file system.
  umount(folder.c_str());
}

TEST_F(PictureLoadingTest, TheMiddleLineTextureIsBuiltFromTheContainerAndLetsTheContainerGo) {
  std::optional<TextureAnswer> answer;
  // This overload takes no aspect, source or recovery choice.
  data->LoadPicture(
      first, PicTextureType::NoPaint_Middle, LoadPriority::High,
      [&](std::shared_ptr<TextureCache> cache, LoadResultType result, int) {
        answer = TextureAnswer{cache, result};
      },
      3);
  ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
  ASSERT_EQ(answer->result, LoadResultType::Success);
  auto texture = engine::Cast<engine::Texture>(answer->cache->GetTexture());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 1024);
  EXPECT_EQ(texture->Height(), 1024);
  // The suffix sets the built line texture apart from the thumbnail, which carries the bare
  // picture id as its name.
  EXPECT_EQ(texture->Name(), first + "_lineTex_middle");
  // The container stays in the cache after the build. It must be there with a count of 0: present
  // because the build loaded it, free because the build released it.
  auto container = DataCacheManager::Instance()->GetImageDataCache(first);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->referenceCount(), 0) << "the build gave its hold on the container back";
  answer->cache->Release();
}

TEST_F(PictureLoadingTest, ARecycledCellShowsOnlyTheThumbnailOfItsNewestPicture) {
  engine::Ref<engine::Node> node = engine::Node::Create("cell");
  engine::Ref<engine::RawImage> image = node->AddComponent<engine::RawImage>();
  int firstAnswers = 0;
  // The outer optional says whether the callback ran, the inner reference whether it brought a
  // texture. Both are checked below.
  std::optional<engine::Ref<engine::Texture>> secondAnswer;
  // The first picture's thumbnail is already on its way from a file when the cell is recycled; the second one
  // still has to come from the CDN, so the first would answer first if it were not dropped.
  auto warm = Thumbnail(first);
  ASSERT_TRUE(warm && warm->cache);
  warm->cache->Release();
  // Without this the first picture would be answered from memory and there would be no load under
  // way to overtake.
  DataCacheManager::Instance()->RemoveTextureCache(first);

  CacheExtension::LoadPicture(image, first, PicTextureType::NoPaint_Low, PicAspectType::Normal, PicSourceType::Default,
                              LoadPriority::Normal,
                              [&](engine::Ref<engine::Texture>, PictureLoadContextInfo) { ++firstAnswers; });
  // Aimed at the same image as the call above, so it replaces that request.
  CacheExtension::LoadPicture(
      image, second, PicTextureType::NoPaint_Low, PicAspectType::Normal, PicSourceType::Default, LoadPriority::Normal,
      [&](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) { secondAnswer = texture; });
  ASSERT_TRUE(Pump([&] { return secondAnswer.has_value(); }));
  // Gives the dropped load 30 more frames in which a late answer would show up.
  Frames(30);

  EXPECT_EQ(firstAnswers, 0) << "the overtaken load never reaches the cell";
  ASSERT_TRUE(*secondAnswer);
  EXPECT_EQ(image->GetTexture(), *secondAnswer);
  EXPECT_EQ(image->GetTexture()->Name(), second);
  // The test did not add this component; loading into the image put it on the node. It holds the
  // cache reference for the cell.
  auto agent = node->GetComponent<Tessary::TextureLoadAgent>();
  ASSERT_TRUE(agent);
  ASSERT_TRUE(agent->heldCache());
  EXPECT_EQ(agent->heldCache()->GetPicNameID(), second);
  EXPECT_EQ(agent->heldCache()->referenceCount(), 1) << "the cell holds exactly one reference";
  auto firstEntry =
      DataCacheManager::Instance()->GetTextureCache(first, PicTextureType::NoPaint_Low, PicAspectType::Normal);
  // The entry may or may not exist, depending on how far the dropped load got. Either is fine as
  // long as no reference is left on it.
  EXPECT_TRUE(!firstEntry || firstEntry->referenceCount() == 0) << "nobody holds the dropped picture";

  // Showing nothing gives the reference back.
  CacheExtension::SetTexture(image, {});
  EXPECT_FALSE(agent->heldCache());
  EXPECT_EQ(DataCacheManager::Instance()
                ->GetTextureCache(second, PicTextureType::NoPaint_Low, PicAspectType::Normal)
                ->referenceCount(),
            0);
  EXPECT_FALSE(image->HasTexture());
}

/// What painting was handed, standing in for the paint controller.
struct Entered {
  // Static so that the start hook can fill them without captures. An empty picNameID means that no
  // picture has opened yet, and the test waits on that.
  static inline std::string picNameID;
  static inline engine::Ref<engine::Object> sceneBundle;
};

TEST_F(PictureLoadingTest, AnAnimatedPictureEntersWithItsSceneAndLeavingDuringTheDownloadStopsIt) {
  using State = Tessary::GameStartLoadStateManager::LoadState;
  const std::string animated = "owl_moonlit";
  const auto record = NetDataHelper::GetGenericPicData(animated, true);
  // The rest of the test needs a picture whose record says it has a scene.
  ASSERT_TRUE(record && record->GetIsAPPic());
  Tessary::DataDecodeAgent::Instance()->Init();  // scene bundles come scrambled
  // The slot is shared by the whole process, so the previous entry is kept here and put back at
  // the end.
  const Tessary::PaintEntry painting = Tessary::PictureSlots::paintEntry;
  Tessary::PictureSlots::paintEntry = {.isIdle = [] { return true; },
                                       .start =
                                           [](const std::string& id, std::shared_ptr<const Tessary::ImageData>,
                                              engine::Ref<engine::Object> scene, std::function<void()>) {
                                             Entered::picNameID = id;
                                             Entered::sceneBundle = scene;
                                             return true;
                                           }};
  Tessary::GameStartController& controller = *Tessary::GameStartController::Instance();
  Tessary::GameStartLoadStateManager& states = *Tessary::GameStartLoadStateManager::Instance();

  // The player leaves while the picture and its scene download.
  controller.StartGame(animated, false, false, false, true);
  // The loader, its combined loader and the network load appear one after another, so each is
  // checked before the next is used. Stopping earlier would not test leaving during a download.
  ASSERT_TRUE(Pump([&] {
    Tessary::GameStartLoader* loader = controller.GetLoader(animated);
    return loader && loader->CombinedLoader() && loader->CombinedLoader()->IsAnyPartLoadingFromNet();
  }));
  EXPECT_EQ(states.GetState(animated), State::LoadingImageData_And_APSceneAssetbundle);
  // The stop takes effect over later frames. The loader count must reach 0 before the same picture
  // is started again.
  controller.GetLoader(animated)->ForceStop();
  ASSERT_TRUE(Pump([&] { return controller.LoaderCount() == 0; })) << "the stopped loader ends and goes";
  EXPECT_EQ(states.GetState(animated), State::Idle);
  EXPECT_TRUE(Entered::picNameID.empty()) << "a stopped picture never opens";

  // Started again, it opens with its scene.
  controller.StartGame(animated, false, false, false, true);
  ASSERT_TRUE(Pump([&] { return !Entered::picNameID.empty(); }));
  EXPECT_EQ(Entered::picNameID, animated);
  EXPECT_EQ(states.GetState(animated), State::ProcessingImageData);
  // The hook receives a plain engine::Object. The cast gives an empty reference if no bundle came,
  // which the next assertion catches.
  const engine::Ref<engine::Bundle> scene = engine::Cast<engine::Bundle>(Entered::sceneBundle);
  ASSERT_TRUE(scene) << "the scene bundle came with the picture";
  // The painting holds the bundle's reference from here; this stand-in gives it back.
  EXPECT_TRUE(Tessary::FD::AssetbundleCacheManager::Instance()->ReleaseBundleImmediate(scene));
  Tessary::PictureSlots::paintEntry = painting;
  // Drops the static reference, so the bundle is not held beyond this test.
  Entered::sceneBundle = {};
}

}  // namespace
}  // namespace desktop::server::testing
