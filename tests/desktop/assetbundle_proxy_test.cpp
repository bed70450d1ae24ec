/*
 * Follows a line bundle from the test server to memory and disk, and checks where each answer came
 * from. The fixture puts a real bundle into the server's folder, loads go through one proxy, and
 * answers are gathered in a list owned by the test. The server's request log shows whether a load
 * used the network. Answers and disk writes can arrive on later frames, so the tests pump frames
 * until the expected state is reached.
 */
#include "net/bundles/assetbundle_proxy.h"
#include "data/paths/path_define.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/file.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "server_fixture.h"

namespace desktop::server::testing {
namespace {

using Tessary::AssetbundleLoadType;
using Tessary::AssetbundleType;
using Tessary::LoadPriority;
using Tessary::LoadResultInfo;
using Tessary::LoadResultType;
using Tessary::PathDefine;
using Tessary::FD::AssetbundleCache;
using Tessary::FD::AssetbundleCacheManager;
using Tessary::FD::AssetbundleProxy;

// The proxy is asked for "fox" and has to arrive at this name itself. The same name is used for
// the file on the server, the copy on disk and the count of requests.
constexpr const char* kFileName = "fa_line_fox.aba";

/// One answer of the proxy.
struct Answer {
  // Empty when the load failed.
  std::shared_ptr<AssetbundleCache> cache;
  LoadResultInfo result;
  int callbackID = 0;
};

class AssetbundleProxyTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    engine::BundleWriter writer(kFileName);
    ASSERT_TRUE(writer.Add("line.txt", std::string_view("lines of the fox")));
    auto bytes = writer.Finish();
    ASSERT_TRUE(bytes);
    const auto cdn = folder_ / "cdn/release/1.0/FAPic/Android";
    std::filesystem::create_directories(cdn);
    ASSERT_TRUE(engine::WriteFileAtomic(cdn / kFileName, *bytes));
    // Makes the parent folder and not the file, so that each test starts without a copy on disk.
    std::filesystem::create_directories(std::filesystem::path(DiskPath()).parent_path());
  }
  static std::string DiskPath() {
    return PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::FAData_Line, kFileName);
  }
  void Load(AssetbundleLoadType loadType, std::vector<Answer>& answers, int callbackID = 0) {
    // The callback writes into the caller's vector by reference, so the vector must live until the
    // answer has come.
    proxy.LoadAssetbundle(
        AssetbundleType::FAData_Line, "fox", LoadPriority::Normal, loadType, {},
        [&answers](std::shared_ptr<AssetbundleCache> cache, LoadResultInfo result, int id) {
          answers.push_back({std::move(cache), result, id});
        },
        callbackID);
  }
  size_t Downloads() const { return server->RequestsTo(kFileName).size(); }

  AssetbundleProxy proxy;
};

TEST_F(AssetbundleProxyTest, LocalOnlyWithoutAFileAsksNoServer) {
  std::vector<Answer> answers;
  Load(AssetbundleLoadType::LocalOnly, answers);
  // No frame has run since the call: a local load that finds nothing answers at once.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].cache);
  EXPECT_FALSE(answers[0].result.isNet);
  EXPECT_EQ(answers[0].result.resultType, LoadResultType::Failed);
  // Gives a request that was wrongly sent the time to show up in the server's log.
  Frames(10);
  EXPECT_EQ(Downloads(), 0u);
}

TEST_F(AssetbundleProxyTest, TwoCallersShareOneDownloadWrittenOnceThenTheDiskCopyServes) {
  std::vector<Answer> answers;
  Load(AssetbundleLoadType::NoNeedUpdate, answers, 1);
  // Sent before any frame runs, so the first download is still under way and this caller joins it.
  Load(AssetbundleLoadType::NoNeedUpdate, answers, 2);
  ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
  for (const Answer& answer : answers) {
    EXPECT_TRUE(answer.result.isNet);
    EXPECT_EQ(answer.result.resultType, LoadResultType::Success);
  }
  ASSERT_TRUE(answers[0].cache);
  EXPECT_EQ(answers[0].cache, answers[1].cache);
  EXPECT_EQ(answers[0].cache->referenceCount(), 2) << "retained once for each caller";
  EXPECT_EQ((std::vector<int>{answers[0].callbackID, answers[1].callbackID}), (std::vector<int>{1, 2}));
  // Waited for separately, as the answers may come before the file is written.
  ASSERT_TRUE(Pump([&] { return std::filesystem::is_regular_file(DiskPath()); }));
  EXPECT_EQ(Downloads(), 1u);

  // Freed from the cache, the bundle comes from the disk and the server is not asked again.
  auto bundles = AssetbundleCacheManager::Instance();
  engine::Ref<engine::Bundle> bundle = answers[0].cache->GetBundle();
  // Released twice, once for each caller: the count goes from 2 to 1 to 0, and only then does the
  // manager forget the bundle.
  bundles->ReleaseBundleImmediate(bundle);
  bundles->ReleaseBundleImmediate(bundle);
  ASSERT_FALSE(bundles->GetBundleCache(kFileName));
  // Emptied so that the wait below ends on the new answer and not on the old ones.
  answers.clear();
  Load(AssetbundleLoadType::NoNeedUpdate, answers);
  ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
  EXPECT_FALSE(answers[0].result.isNet);
  EXPECT_EQ(answers[0].result.resultType, LoadResultType::Success);
  EXPECT_EQ(Downloads(), 1u);
}

TEST_F(AssetbundleProxyTest, ADownloadThatCannotBeStoredLeavesNothingAtItsPath) {
  // Something that is no bundle file stands in the way, so the new copy cannot take its place.
  std::filesystem::create_directories(DiskPath());
  std::vector<Answer> answers;
  Load(AssetbundleLoadType::NoNeedUpdate, answers);
  ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].result.resultType, LoadResultType::Success) << "the downloaded bundle is still used";
  ASSERT_TRUE(Pump([&] { return !std::filesystem::exists(DiskPath()); }))
      << "whatever stood at the path is gone, so the next start downloads again";
}

}  // namespace
}  // namespace desktop::server::testing
