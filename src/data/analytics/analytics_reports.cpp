#include "data/analytics/analytics_reports.h"

namespace Tessary {

namespace {

/// Before start-up has installed the catalogue there is nowhere to report to.
class NoReports final : public AnalyticsReports {
 public:
  void PropGot(PropType, PropChangedReason) override {}
  void CoinsChanged(int, PropChangedReason, int) override {}
  void PushStateChanged(const std::string&) override {}
  void PreloadStep(const std::string&, int, bool, bool, int) override {}
  void DeepLinkRewardClaimed(const std::string&) override {}
  void LaunchSucceeded(bool) override {}
};

std::unique_ptr<AnalyticsReports>& Installed() {
  static std::unique_ptr<AnalyticsReports> reports = std::make_unique<NoReports>();
  return reports;
}

}  // namespace

AnalyticsReports& AnalyticsReports::Current() { return *Installed(); }

void AnalyticsReports::Install(std::unique_ptr<AnalyticsReports> reports) {
  if (reports) Installed() = std::move(reports);
}

}  // namespace Tessary
