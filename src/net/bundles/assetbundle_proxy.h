#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/loading/load_types.h"
#include "data/proxies/data_proxy.h"
#include "data/records/picture_types.h"

namespace Tessary::FD {

class AssetbundleCache;

/// The asset bundles of animated pictures (scene, line and colour bundles): from the bundle cache, the downloaded
/// copy or the CDN. The cache entry handed to `onFinish` is retained once for the caller.
class AssetbundleProxy final : public DataProxy {
 public:
  using Finish = std::function<void(std::shared_ptr<AssetbundleCache>, LoadResultInfo, int)>;
  using Progress = std::function<void(const LoadProgressInfo&)>;

  void Load() override { m_IsDone = true; }

  void LoadAssetbundle(AssetbundleType type, std::string_view picNameID, LoadPriority priority,
                       AssetbundleLoadType loadType, Progress onLoadProgress, Finish onFinish, int callbackID);
  void AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet);
  void AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor);

 private:
  static bool IsEncoded(AssetbundleType type);
  void LoadFromDisk(AssetbundleType type, const std::string& picNameID, const std::string& fileName,
                    LoadPriority priority, AssetbundleLoadType loadType, Progress onLoadProgress, Finish onFinish,
                    int callbackID);
  static void LoadFromNet(AssetbundleType type, const std::string& picNameID, const std::string& fileName,
                          LoadPriority priority, Progress onLoadProgress, Finish onFinish, int callbackID);
};

}  // namespace Tessary::FD
