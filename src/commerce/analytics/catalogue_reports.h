#pragma once

#include <string>

#include "data/analytics/analytics_reports.h"

namespace Tessary {

/// The analytics catalogue behind the lower services' reports: each report becomes the catalogue's event or user
/// property. Start-up installs it.
class CatalogueReports final : public AnalyticsReports {
 public:
  void PropGot(PropType type, PropChangedReason reason) override;
  void CoinsChanged(int count, PropChangedReason reason, int balance) override;
  void PushStateChanged(const std::string& state) override;
  void PreloadStep(const std::string& picName, int scene, bool arrived, bool thumbnail, int milliseconds) override;
  void DeepLinkRewardClaimed(const std::string& eventId) override;
  void LaunchSucceeded(bool isVip) override;
};

}  // namespace Tessary
