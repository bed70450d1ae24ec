// API answers: the payload cipher, the response envelope and every reader of what the envelope's "data" holds.
#include <functional>

#include "framework/crypto/aes_center.h"
#include "fuzz/fuzz_input.h"
#include "net/api/net_load_response.h"
#include "net/config/server_config.h"
#include "net/records/net_config_data_json_parser.h"

namespace {

using Tessary::NetConfigDataJsonParser;
using Json = Game::JsonValue;

// The position in this list is what an input selects, so inserting or reordering entries sends
// existing inputs to other readers. Some entries dereference the node, so none may be called with
// null.
const std::vector<std::function<void(const Json*)>>& Readers() {
  using P = NetConfigDataJsonParser;
  // Built on the first call and reused by the later ones.
  static const std::vector<std::function<void(const Json*)>> readers = {
      [](const Json* node) { P::ParseToAllGalleryFirstList_New(node); },
      [](const Json* node) { P::ParseToGalleryFirstPicList_New(node, "pic/"); },
      [](const Json* node) { P::ParseToGalleryPicList_New(node); },
      [](const Json* node) { P::ParseToDailyPicList_New(node); },
      [](const Json* node) { P::ParseToPicList(node); },
      [](const Json* node) { P::ParseToRecommendConfig(node); },
      [](const Json* node) { P::ParseToGalleryPicture(node); },
      [](const Json* node) { P::ParseToGalleryPicture_New("pic/", node); },
      [](const Json* node) { P::ParseToDailyPicture_New("pic/", node); },
      [](const Json* node) { P::ParseToFeaturePicture(node); },
      [](const Json* node) { P::ParseToBannerPicture(node); },
      [](const Json* node) { P::ParseToBannerConfigList(node); },
      [](const Json* node) { P::ParseToBannerConfig(node); },
      [](const Json* node) { P::ParseToGroupConfig(node); },
      [](const Json* node) { P::ParseToLanaugeConfig(node); },
      [](const Json* node) { P::ParseToEventConfigList(node); },
      [](const Json* node) { P::ParseToEventConfig(*node); },
      [](const Json* node) { P::ParseToFeatureConfigList(node); },
      [](const Json* node) { P::ParseToFeatureConfig(node); },
      [](const Json* node) { P::ParseToTargetFeatureConfig(node); },
      [](const Json* node) { P::ParseToFacebookPicConfig(node); },
      [](const Json* node) { P::ParseToRewardInfo(*node); },
      [](const Json* node) { P::ParseToConfirmReward(node); },
      [](const Json* node) { P::ParseToDiscountIapConfig(node); },
      [](const Json* node) { P::ParseToCommentConfig(node); },
      [](const Json* node) { P::ParseToAvatarConfigList(node); },
      [](const Json* node) { P::ParseToAvatarConfig(node); },
      [](const Json* node) { P::ParseToFlipCardConfig(node); },
      [](const Json* node) { P::ParseToFlipCardInfo(node); },
      [](const Json* node) { P::ParseToDivertHazelwickInfo(node); },
  };
  return readers;
}

/// The answer as the transport reads it, then its data through one reader.
void ReadAnswer(size_t reader, std::string_view text) {
  Tessary::NetLoadResponse response;
  NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(text, response);
  // The check keeps null away from the readers, as an answer may carry no data. The remainder
  // wraps any number into the list: with 30 readers, 31 selects index 1.
  if (response.data) Readers()[reader % Readers().size()](&*response.data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  const size_t pick = input.Pick(256);
  // The remainder picks the route and the quotient the reader. A pick of 125 gives route 1 and
  // quotient 31, so the text is read as a plain answer and goes to index 1.
  switch (pick % 4) {
    case 0:
    case 1:
      ReadAnswer(pick / 4, input.RestText());
      break;
    case 2:
      // Treats the input as an encrypted payload. If decryption fails there is nothing to read and
      // the run ends; otherwise the plain text takes the same path as above.
      if (engine::Result<std::string> plain = Game::StringExtension::DecryptServer(input.RestText())) {
        ReadAnswer(pick / 4, *plain);
      }
      break;
    default:
      // This route ignores the quotient, since the configuration text has a single reader.
      Tessary::ServerConfig::ParseToADAppData(input.RestText());
      break;
  }
  // Refused input also returns 0: results are not judged here, so only a crash, a hang or a
  // sanitizer report marks a failure.
  return 0;
}
