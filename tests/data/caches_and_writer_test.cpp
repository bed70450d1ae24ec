#include "data/caches/assetbundle_cache_manager.h"
#include "data/caches/data_cache_manager.h"
#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/loading/file_loader.h"
#include "data_fixture.h"
#include "engine/io/bundle_writer.h"

#include <thread>
#include "picture/container/image_data.h"

namespace Tessary::testing {
namespace {

class CachesTest : public DataTest {};

TEST_F(CachesTest, AReplacedOrDroppedPictureStaysWholeForItsHolders) {
  auto caches = FD::DataCacheManager::Instance();
  auto first = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  first->Retain();
  auto second = caches->CacheImageData("fox", std::make_shared<ImageData>(), true);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->GetImageData()) << "the loader's entry survives its replacement";
  caches->ReleaseAllImageDatas();
  EXPECT_TRUE(second->GetImageData());
  EXPECT_FALSE(caches->GetImageDataCache("fox"));
}

TEST_F(CachesTest, TheTickFreesOnlyTheEntryItTested) {
  auto caches = FD::DataCacheManager::Instance();
  auto old = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  old->Retain();
  old->Release();
  Frames(60 * 3);  // Expired and freed after 2 s idle.
  EXPECT_FALSE(caches->GetImageDataCache("fox"));
  auto held = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  held->Retain();
  Frames(60 * 4);
  EXPECT_EQ(caches->GetImageDataCache("fox"), held) << "a held entry stays";
}

TEST_F(CachesTest, BundleNamesAreFoundWhateverTheirCase) {
  auto bundles = FD::AssetbundleCacheManager::Instance();
  engine::BundleWriter writer("Fox_Scene.aba");
  ASSERT_TRUE(writer.Add("note.txt", std::string_view("hello")));
  auto bundle = engine::Bundle::LoadFromMemory(*writer.Finish()).value();
  auto entry = bundles->CacheBundle("Fox_Scene.aba", bundle);
  ASSERT_TRUE(entry);
  EXPECT_EQ(bundles->GetBundleCache("fox_scene.aba"), entry);
  EXPECT_EQ(bundles->GetBundleCache("FOX_SCENE.ABA"), entry);
  entry->Retain();
  EXPECT_TRUE(bundles->ReleaseBundleImmediate(bundle));
  EXPECT_FALSE(bundles->GetBundleCache("fox_scene.aba")) << "freed once unheld";
}

TEST_F(CachesTest, FramePlusBackgroundWritesLandInOrderAndAFlushRunsNoCallback) {
  auto writer = FD::FileWriter::Instance();
  const std::string path = root + "/user.player";
  int heard = 0;
  writer->WriteFile(root + "/a", Bytes("a"), [&](const auto&) { ++heard; });
  writer->WriteFile(root + "/b", Bytes("b"), [&](const auto&) { ++heard; });
  Frames();
  EXPECT_TRUE(std::filesystem::exists(root + "/a"));
  EXPECT_FALSE(std::filesystem::exists(root + "/b")) << "one file a frame";
  Frames();
  EXPECT_EQ(heard, 2);

  for (int i = 0; i < 20; ++i) writer->WriteFileAsync(path, Bytes("old " + std::to_string(i)));
  writer->WriteFile(root + "/c", Bytes("c"), [&](const auto&) { ++heard; });
  writer->FlushWriteProcess(false);
  ASSERT_TRUE(FileUtil::WriteAllText(path, "newest"));
  Frames(10);
  EXPECT_EQ(Read(path), "newest") << "no background write lands after the direct one";
  EXPECT_EQ(Read(root + "/c"), "c");
  EXPECT_EQ(heard, 2) << "flushed requests run no callback";
}

TEST_F(CachesTest, LoadsQueueByPriorityAndMergeOnTheirFile) {
  using Queue = FD::CustomQueue<std::shared_ptr<FD::FileLoadRequest>>;
  Queue queue;
  auto request = [](const char* path, LoadPriority priority) {
    return std::make_shared<FD::FileLoadRequest>(path, FD::FilePathType::Persistent_full, priority);
  };
  FD::FileLoader::Enqueue(queue, request("bg1", LoadPriority::Background));
  FD::FileLoader::Enqueue(queue, request("bg2", LoadPriority::Background));
  FD::FileLoader::Enqueue(queue, request("normal", LoadPriority::Normal));
  FD::FileLoader::Enqueue(queue, request("high", LoadPriority::High));
  FD::FileLoader::Enqueue(queue, request("top1", LoadPriority::Top));
  FD::FileLoader::Enqueue(queue, request("top2", LoadPriority::Top));
  std::vector<std::string> order;
  while (queue.Count()) order.push_back(queue.Dequeue()->srcPath());
  EXPECT_EQ(order, (std::vector<std::string>{"top2", "top1", "bg1", "bg2", "high", "normal"}));
  EXPECT_EQ(queue.Dequeue(), nullptr);

  ASSERT_TRUE(FileUtil::WriteAllText(root + "/f", "bytes"));
  auto loader = FD::FileLoader::Instance();
  std::vector<int> finished;
  for (int id = 1; id <= 3; ++id) {
    loader->LoadFile(
        root + "/f", FD::FilePathType::www_Persistent_full, LoadPriority::Normal,
        [&](const std::shared_ptr<FD::FileLoadRequest>& done, int callbackID) {
          EXPECT_EQ(std::string(done->bytes().begin(), done->bytes().end()), "bytes");
          finished.push_back(callbackID);
        },
        {}, id);
  }
  EXPECT_EQ(loader->QueuedFileCount(), 1u) << "three calls, one load";
  loader->LoadFile(root + "/f2", FD::FilePathType::www_Persistent_full, LoadPriority::Normal,
                   [&](const auto&, int) { finished.push_back(99); });
  loader->AbortLoadRequest(root + "/f2");
  for (int frame = 0; frame < 2000 && finished.size() < 3; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Frames(5);
  EXPECT_EQ(finished, (std::vector<int>{1, 2, 3})) << "the aborted request calls nobody";
}

}  // namespace
}  // namespace Tessary::testing
