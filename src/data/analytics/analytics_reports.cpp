/*
 * Gives services a reporter they can call at any moment: the catalogue handed to Install or, until
 * then, NoReports, whose methods are empty, so callers need no null check and an early report is
 * dropped, not queued.
 */
#include "data/analytics/analytics_reports.h"

#include "framework/singleton/installed.h"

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

}  // namespace

AnalyticsReports& AnalyticsReports::Current() { return Game::Installed<AnalyticsReports, NoReports>::Current(); }

// The caller gives up ownership of the catalogue with this call.
void AnalyticsReports::Install(std::unique_ptr<AnalyticsReports> reports) {
  Game::Installed<AnalyticsReports, NoReports>::Install(std::move(reports));
}

}  // namespace Tessary
