#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/singleton/singleton.h"
#include "platform/sdk/sdk_records.h"

namespace Tessary {

struct PaintViewExitArgs;

/// Turns the SDK's ad revenue reports into "ads_revdata" events: most at once, while the reports of ad kind 3 are
/// summed per format and network and sent when the paint view closes or the app goes to the background.
class AdRevenuEventManager final : public Game::Singleton<AdRevenuEventManager> {
  friend class Game::Singleton<AdRevenuEventManager>;

 public:
  static constexpr int kSummedAdType = 3;

  struct AdRevenuData {
    std::string dataId;  ///< The format, "_", the network.
    std::string adFormat;
    std::string adNetWorkName;
    double adRevenue_total = 0;
    int count = 0;
  };

  void OnADRevenue(const SDK::ADRevenueInfo& info);
  /// Sends every summed record in order of first report and forgets them.
  void CheckSendAndClearEvent();
  const std::vector<AdRevenuData>& adRevenuDatas() const { return datas; }

 private:
  AdRevenuEventManager() = default;
  void OnInit() override;
  void AddAdRevenuData(const SDK::ADRevenueInfo& info);
  void OnAfterPaintViewExit(const std::shared_ptr<PaintViewExitArgs>& args);
  void OnApplicationPause(bool pause);

  std::vector<AdRevenuData> datas;
};

}  // namespace Tessary
