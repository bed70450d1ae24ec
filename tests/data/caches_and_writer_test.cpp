/*
 * Checks how cached pictures, textures and bundles are kept and freed, and how file writes and
 * loads are queued and answered. Cache entries carry a hold count, changed by Retain and Release,
 * and an entry that nobody holds is freed after an idle time counted in frames. FileWriter and
 * FileLoader queue their requests and answer through callbacks while frames run, so the tests run
 * frames to make progress. The caches, the writer and the loader are singletons reached through
 * Instance().
 */
#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/loading/file_loader.h"
#include "data_fixture.h"
#include "engine/io/bundle_writer.h"
#include "engine/render/texture.h"
#include "framework/threading/main_loop.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "picture/caches/data_cache_manager.h"

#include <thread>
#include "picture/container/image_data.h"

namespace Tessary::testing {
namespace {

class CachesTest : public DataTest {};

TEST_F(CachesTest, AReplacedOrDroppedPictureStaysWholeForItsHolders) {
  auto caches = FD::DataCacheManager::Instance();
  auto first = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  first->Retain();
  // The true asks for a replacement under the same name. The first entry is still held, so it has
  // to keep its data although the lookup no longer leads to it.
  auto second = caches->CacheImageData("fox", std::make_shared<ImageData>(), true);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->GetImageData()) << "the loader's entry survives its replacement";
  caches->ReleaseAllImageDatas();
  // This entry was never retained, yet clearing the cache leaves its data in place for whoever has
  // the entry.
  EXPECT_TRUE(second->GetImageData());
  EXPECT_FALSE(caches->GetImageDataCache("fox"));
}

TEST_F(CachesTest, TheTickFreesOnlyTheEntryItTested) {
  auto caches = FD::DataCacheManager::Instance();
  auto old = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  old->Retain();
  // Retaining and releasing leaves the hold count at zero, which makes the entry idle.
  old->Release();
  Frames(60 * 3);  // Expired and freed after 2 s idle.
  EXPECT_FALSE(caches->GetImageDataCache("fox"));
  // The new entry has the name of the freed one, so freeing by name alone could hit the wrong one.
  // It must start its own life.
  auto held = caches->CacheImageData("fox", std::make_shared<ImageData>(), false);
  held->Retain();
  // Twice the idle time that freed the first entry.
  Frames(60 * 4);
  EXPECT_EQ(caches->GetImageDataCache("fox"), held) << "a held entry stays";
}

TEST_F(CachesTest, TexturesExpireAfterTheIdleTimeOfTheirKindUnlessProtected) {
  auto caches = FD::DataCacheManager::Instance();
  // These references do not keep a texture alive: they test false once it is destroyed, which is
  // how alive() sees what was freed. The map sorts by name, hence the order high, low, saved in
  // the expectations.
  std::map<std::string, engine::Ref<engine::Object>> textures;
  const std::pair<const char*, PicTextureType> kinds[] = {{"high", PicTextureType::NoPaint_High},
                                                          {"low", PicTextureType::NoPaint_Low},
                                                          {"saved", PicTextureType::Paint_High}};
  for (const auto& [name, kind] : kinds) {
    auto entry = caches->CacheTexture(name, kind, PicAspectType::Normal, engine::Texture::Create(2, 2), false);
    entry->Retain();
    // Set while the entry is still held, so the protection is in force when the idle time begins.
    if (kind == PicTextureType::Paint_High) entry->SetProtectedTime(2.5f);
    entry->Release();
    textures[name] = entry->GetTexture();
  }
  auto alive = [&] {
    std::vector<std::string> names;
    for (const auto& [name, texture] : textures) {
      if (texture) names.push_back(name);
    }
    return names;
  };
  // The frame counts add up at 60 a second: 24, then 66, 126 and 186 frames, or 0.4, 1.1, 2.1 and
  // 3.1 s. The high texture goes between the first two looks, the low one between the next two,
  // and the saved one after its 2.5 s of protection.
  Frames(24);  // 0.4 s
  EXPECT_EQ(alive(), (std::vector<std::string>{"high", "low", "saved"}));
  Frames(42);  // 1.1 s
  EXPECT_EQ(alive(), (std::vector<std::string>{"low", "saved"}));
  Frames(60);  // 2.1 s
  EXPECT_EQ(alive(), (std::vector<std::string>{"saved"})) << "protected past its idle time";
  Frames(60);  // 3.1 s
  EXPECT_TRUE(alive().empty());
  EXPECT_FALSE(caches->GetTextureCache("saved", PicTextureType::Paint_High, PicAspectType::Normal));
}

TEST_F(CachesTest, AHeldTextureOutlivesItsReplacementAndAForcedReleaseTakesEveryIdleOne) {
  auto caches = FD::DataCacheManager::Instance();
  // Caches a small texture under the name and returns its entry with one hold on it, which the
  // caller has to release.
  auto cache = [&](const char* name) {
    auto entry = caches->CacheTexture(name, PicTextureType::NoPaint_Low, PicAspectType::Normal,
                                      engine::Texture::Create(2, 2), false);
    entry->Retain();
    return entry;
  };
  auto held = cache("fox");
  engine::Ref<engine::Object> old = held->GetTexture();
  // The replaced entry leaves the lookup, but its texture waits among the removed ones until its
  // last hold is gone.
  auto fresh = caches->CacheTexture("fox", PicTextureType::NoPaint_Low, PicAspectType::Normal,
                                    engine::Texture::Create(2, 2), true);
  EXPECT_NE(fresh, held);
  EXPECT_EQ(caches->GetTextureCache("fox", PicTextureType::NoPaint_Low, PicAspectType::Normal), fresh);
  Frames(60);
  EXPECT_TRUE(old) << "its holder still shows it";
  held->Release();
  Frames(60);
  EXPECT_FALSE(old) << "freed with the queue once let go";
  // The removed texture must leave the waiting list too, not just be destroyed.
  EXPECT_EQ(caches->RemovedTextureCount(), 0u);

  auto flagged = cache("owl");
  flagged->Release();
  // The tick marks the idle entry as expired without freeing it yet, which leaves a gap in which a
  // new hold can still save it.
  flagged->Tick(true);
  ASSERT_TRUE(flagged->releaseFlag());
  flagged->Retain();
  EXPECT_FALSE(flagged->releaseFlag()) << "a hold revives an expired entry";
  // Two seconds would be enough to free an idle texture of this kind, so only the hold keeps it.
  Frames(120);
  EXPECT_TRUE(flagged->GetTexture());

  auto idle = cache("cat");
  // Taken before the release, to watch the texture from outside the cache.
  engine::Ref<engine::Object> idleTexture = idle->GetTexture();
  idle->Release();
  // The forced release names only the owl, but it also sweeps out idle entries such as the cat,
  // with no frame run in between.
  caches->ReleaseTexture("owl", PicTextureType::NoPaint_Low, PicAspectType::Normal, true);
  EXPECT_FALSE(caches->GetTextureCache("owl", PicTextureType::NoPaint_Low, PicAspectType::Normal));
  EXPECT_FALSE(idleTexture) << "every idle texture goes at once, however short its idle time";
}

TEST_F(CachesTest, BundleNamesAreFoundWhateverTheirCase) {
  auto bundles = FD::AssetbundleCacheManager::Instance();
  // The bundle is built and loaded in memory, so the test needs no bundle file on disk.
  engine::BundleWriter writer("Fox_Scene.aba");
  ASSERT_TRUE(writer.Add("note.txt", std::string_view("hello")));
  auto bundle = engine::Bundle::LoadFromMemory(*writer.Finish()).value();
  auto entry = bundles->CacheBundle("Fox_Scene.aba", bundle);
  ASSERT_TRUE(entry);
  EXPECT_EQ(bundles->GetBundleCache("fox_scene.aba"), entry);
  EXPECT_EQ(bundles->GetBundleCache("FOX_SCENE.ABA"), entry);
  entry->Retain();
  // Finds the entry by its bundle, not its name, and gives back the one hold taken above. With no
  // hold left the entry goes at once, without waiting for a tick.
  EXPECT_TRUE(bundles->ReleaseBundleImmediate(bundle));
  EXPECT_FALSE(bundles->GetBundleCache("fox_scene.aba")) << "freed once unheld";
}

TEST_F(CachesTest, FramePlusBackgroundWritesLandInOrderAndAFlushRunsNoCallback) {
  auto writer = FD::FileWriter::Instance();
  const std::string path = root + "/user.player";
  int heard = 0;
  // Written on the main thread, one request for each frame, so a lands in the first frame and b in
  // the second.
  writer->WriteFile(root + "/a", Bytes("a"), [&](const auto&) { ++heard; });
  writer->WriteFile(root + "/b", Bytes("b"), [&](const auto&) { ++heard; });
  Frames();
  EXPECT_TRUE(std::filesystem::exists(root + "/a"));
  EXPECT_FALSE(std::filesystem::exists(root + "/b")) << "one file a frame";
  Frames();
  EXPECT_EQ(heard, 2);

  // Twenty background writes to one path are left pending. The flush has to settle them all, or
  // one of the old texts could later overwrite the direct write below.
  for (int i = 0; i < 20; ++i) writer->WriteFileAsync(path, Bytes("old " + std::to_string(i)));
  writer->WriteFile(root + "/c", Bytes("c"), [&](const auto&) { ++heard; });
  writer->FlushWriteProcess(false);
  ASSERT_TRUE(FileUtil::WriteAllText(path, "newest"));
  // Gives a late background write time to show itself.
  Frames(10);
  EXPECT_EQ(Read(path), "newest") << "no background write lands after the direct one";
  EXPECT_EQ(Read(root + "/c"), "c");
  EXPECT_EQ(heard, 2) << "flushed requests run no callback";
}

TEST_F(CachesTest, AFailedBackgroundWriteStillAnswersOnTheMainThread) {
  // The answer is handed from the worker back to the main thread through this loop, so it has to
  // be set up first.
  Game::MainLoop::Init();
  std::vector<bool> written;
  std::thread::id answeredOn;
  // The folder does not exist, so the write fails; the request must still be answered, with
  // succeeded() false.
  FD::FileWriter::Instance()->WriteFileAsync(root + "/missing/user.player", Bytes("x"),
                                             [&](const std::shared_ptr<FD::FileWriteRequest>& request) {
                                               written.push_back(request->succeeded());
                                               answeredOn = std::this_thread::get_id();
                                             });
  // Bounded, so a lost answer fails the checks below instead of hanging the run. The sleep gives
  // the worker real time to finish.
  for (int frame = 0; frame < 2000 && written.empty(); ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Compares the whole list, so a second answer would fail as well.
  EXPECT_EQ(written, std::vector<bool>{false});
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(CachesTest, ADownloadThatCannotBeWrittenLeavesNothingEvenInAFlush) {
  auto writer = FD::FileWriter::Instance();
  // An empty folder where each file should go: the new content cannot take its place.
  for (const char* name : {"/framed.png", "/flushed.png"}) std::filesystem::create_directories(root + name);
  writer->WriteFile(root + "/framed.png", Bytes("png"));
  Frames();
  // Even the folder that stood in the way is gone, so a later look at the path finds no file to
  // mistake for a finished download.
  EXPECT_FALSE(std::filesystem::exists(root + "/framed.png"));
  writer->WriteFile(root + "/flushed.png", Bytes("png"));
  // The clean-up after a failed write cannot depend on the request's callback, because a flush
  // runs none.
  writer->FlushWriteProcess(false);
  EXPECT_FALSE(std::filesystem::exists(root + "/flushed.png")) << "the flush runs no callback, yet nothing stays";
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
  // Top goes to the very front, so the later of two comes out first. High passes the waiting
  // normal request but not the background ones queued before it, and equal background requests
  // keep their order.
  EXPECT_EQ(order, (std::vector<std::string>{"top2", "top1", "bg1", "bg2", "high", "normal"}));
  // An empty queue gives a null request instead of failing.
  EXPECT_EQ(queue.Dequeue(), nullptr);

  ASSERT_TRUE(FileUtil::WriteAllText(root + "/f", "bytes"));
  auto loader = FD::FileLoader::Instance();
  std::vector<int> finished;
  // The calls name the same file, so they share one request, which keeps each callback with its
  // own id and answers them in the order of the calls.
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
  // Withdrawn before any frame has started it, so its 99 must never appear among the finished ids.
  loader->AbortLoadRequest(root + "/f2");
  for (int frame = 0; frame < 2000 && finished.size() < 3; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The loop above stops at three answers; these extra frames let a wrong fourth one arrive.
  Frames(5);
  EXPECT_EQ(finished, (std::vector<int>{1, 2, 3})) << "the aborted request calls nobody";

  // A running load withdrawn and asked for again before the next frame goes on and answers both calls.
  finished.clear();
  auto answer = [&](const std::shared_ptr<FD::FileLoadRequest>& done, int callbackID) {
    // 16 << 20 is 16 × 1,048,576 = 16,777,216 bytes, the full size of the file, so a load cut
    // short by the withdrawal would be noticed.
    EXPECT_EQ(done->bytes().size(), 16u << 20) << done->error();
    finished.push_back(callbackID);
  };
  ASSERT_TRUE(FileUtil::WriteAllBytes(root + "/large", std::vector<uint8_t>(16 << 20, 'x')));  // Takes a while.
  loader->LoadFile(root + "/large", FD::FilePathType::www_Persistent_full, LoadPriority::Normal, answer, {}, 4);
  Frames();
  // One frame moved the request out of the queue. With nothing finished either, it has to be in
  // progress, which is the state this part needs.
  ASSERT_EQ(loader->QueuedFileCount(), 0u);
  ASSERT_TRUE(finished.empty()) << "the load is running";
  loader->AbortLoadRequest(root + "/large");
  // No frame runs between the withdrawal and this call, so the request joins the load in progress,
  // and call 4 is answered along with call 5.
  loader->LoadFile(root + "/large", FD::FilePathType::www_Persistent_full, LoadPriority::Normal, answer, {}, 5);
  for (int frame = 0; frame < 2000 && finished.size() < 2; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(finished, (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace Tessary::testing
