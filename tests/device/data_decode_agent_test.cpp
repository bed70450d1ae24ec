#include "device/decode/data_decode_agent.h"

#include "device_fixture.h"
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

}  // namespace
}  // namespace Tessary
