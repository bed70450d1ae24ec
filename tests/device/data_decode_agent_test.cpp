/*
 * Encodes bytes with the bundle encoder and checks that the decode agent gives them back, first by
 * calling the agent directly with the file type of either loader, then through a real load. For
 * the load, a bundle is built in memory, encoded, written into the fixture's folder and requested
 * from the file loader after the agent's Init, with frames run until the callback hands over the
 * request.
 */
#include "device/decode/data_decode_agent.h"

#include <chrono>
#include <thread>

#include "data/loading/file_loader.h"
#include "device_fixture.h"
#include "engine/io/bundle.h"
#include "engine/io/bundle_writer.h"
#include "engine/io/file.h"
#include "picture/bundle/assetbundle_data_parser.h"

namespace Tessary {
namespace {

using device_test::DeviceTest;

TEST_F(DeviceTest, TheDecodeAgentUnwrapsBundlesForBothLoaders) {
  DataDecodeAgent* agent = DataDecodeAgent::Instance();
  const std::vector<uint8_t> payload{'V', 'E', 'Y', 'R', 1, 2, 3};
  const std::vector<uint8_t> wrapped = AssetbundleDataParser::EncodeBundleBytes(payload, 0x5C);
  EXPECT_EQ(agent->DecodeBytes(wrapped, FD::IFileLoadDecoder::FileType::Assetbundle), payload);
  EXPECT_EQ(agent->DecodeBytes(wrapped, FD::Net::NetFileType::Assetbundle), payload);
  EXPECT_EQ(agent->DecodeBytes(std::vector<uint8_t>{1}, FD::Net::NetFileType::Assetbundle), std::nullopt)
      << "what the wrapper's reader refuses is passed on as it is";
}

// A downloaded scene bundle is stored scrambled; once the agent is installed the file loader opens it.
TEST_F(DeviceTest, OnceInstalledTheFileLoaderOpensAScrambledBundle) {
  // The name given here is the one InternalName is compared with at the end, so a match shows that
  // the decoded bytes were read as this bundle.
  engine::BundleWriter writer("apic.aba");
  ASSERT_TRUE(writer.Add("apic.xml", R"(<Node name="apic"/>)"));
  const std::string path = (folder / "apic.aba").string();
  ASSERT_TRUE(engine::WriteFileAtomic(path, AssetbundleDataParser::EncodeBundleBytes(*writer.Finish(), 0x33)));

  DataDecodeAgent::Instance()->Init();
  std::shared_ptr<FD::BundleLoadRequest> loaded;
  FD::FileLoader::Instance()->LoadAssetbundle(
      path, FD::FilePathType::Persistent_full, LoadPriority::High, true,
      [&loaded](const std::shared_ptr<FD::BundleLoadRequest>& request, int) { loaded = request; });
  // A request answered at once skips the loop. Otherwise each turn runs a frame and gives other
  // threads a millisecond. After 2000 turns, at least two seconds, the wait gives up and the
  // assertion fails instead of the test hanging.
  for (int i = 0; i < 2000 && !loaded; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->error().empty()) << loaded->error();
  ASSERT_TRUE(loaded->assetbundle());
  EXPECT_EQ(loaded->assetbundle()->InternalName(), "apic.aba");
}

}  // namespace
}  // namespace Tessary
