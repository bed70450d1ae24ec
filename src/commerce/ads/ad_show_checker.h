#pragma once

#include <memory>
#include <string_view>

#include "framework/singleton/engine_singleton.h"

namespace Tessary {

struct DataInitFinishArgs;
struct PreFinishAllPaintArgs;
struct RefreshNetGlobalConfigArgs;

/// The player-level rules of interstitials, tuned by the server: allowed from a number of retention days or finished
/// pictures on; and the warm-boot interstitial offered when the app returns to the front, limited per time window.
class AdShowChecker final : public Game::EngineSingleton<AdShowChecker> {
 public:
  static constexpr std::string_view WarmBootADTime = "_WarmBootADTime_";
  static constexpr std::string_view WarmBootADCount = "_WarmBootADCount_";

  ~AdShowChecker() override;

  bool AllowShowInterstitialAD() const;
  /// The warm-boot window rule; may start a new window.
  bool AllowShowWarmBootAD();
  void RecordWarmBootADShow();
  /// The warm-boot interstitial on a return to the front.
  void CheckShowWarmBootAD();

  int CurrentFinishPicCount() const { return m_CurrentFinishPicCount; }

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void OnAppReturnFront(int count);

  int m_CurrentFinishPicCount = 0;
  int m_inter_start = 3;
  int m_inter_day = 2;
  int m_warmboot_max = 1;
  int m_warmboot_start = -1;
  int m_warmboot_max_interval = 1440;
};

}  // namespace Tessary
