#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/picture_types.h"
#include "engine/core/object.h"
#include "net/http/net_url.h"

namespace Tessary::FD {
class NetAssetDataProxy;
}  // namespace Tessary::FD

namespace Tessary::FD::Net {

/// The CDN addresses of every downloadable file: the path the server delivered for the picture or image (asset
/// configurations), else a fixed pattern below "/release/1.0/", after a warning.
class NetUrlDefine {
 public:
  static constexpr std::string_view kReleaseChannel = "release";
  static constexpr std::string_view kContentVersion = "1.0";
  /// The platform folder of the bundles of animated pictures.
  static constexpr std::string_view kPlatformFolder = "Android";

  static std::shared_ptr<NetUrl> GetPicImageDataUrl(std::string_view picNameID, PicDataType picDataType);
  static std::shared_ptr<NetUrl> GetPicIconUrl(std::string_view picNameID, PicDataType picDataType, PicAspectType aType,
                                               bool isColorPic, bool isBundle);
  /// A sign-in portrait's id is its full address, requested without a CDN host.
  static std::shared_ptr<NetUrl> GetNetImageIconUrl(std::string_view imageNameID, PicSourceType sType, bool isBundle);
  static std::shared_ptr<NetUrl> GetAssetbundleUrl(AssetbundleType bundleType, std::string_view picNameID);
  static std::shared_ptr<NetUrl> GetNetConfigUrl(std::string fullUrl);

  /// The store of the server's paths that the builders consult; the asset store names itself when it initialises.
  static void SetAssetSource(engine::Ref<NetAssetDataProxy> source);
};

}  // namespace Tessary::FD::Net
