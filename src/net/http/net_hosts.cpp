/*
 * Reads the server addresses from the settings on every call and returns them without trailing
 * slashes, so a path with a leading slash can follow.
 */
#include "net/http/net_hosts.h"

#include "engine/core/settings.h"

namespace Tessary::FD::Net {
namespace {

constexpr std::string_view kApiSetting = "api.url";
constexpr std::string_view kPromoSetting = "promo.url";
constexpr std::string_view kRetentionSetting = "retention.url";
constexpr std::string_view kCdnSetting = "cdn.urls";

std::string TextSetting(std::string_view key) {
  return engine::Settings::Has(key) ? engine::Settings::Text(key) : std::string();
}

std::string TrimSlash(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string NetHosts::WithScheme(std::string_view host, std::string_view scheme) {
  if (host.find("://") != std::string_view::npos) return std::string(host);
  return std::string(scheme) + std::string(host);
}

std::string NetHosts::ApiBase() { return TrimSlash(WithScheme(TextSetting(kApiSetting))); }

std::string NetHosts::PromoBase() { return TrimSlash(WithScheme(TextSetting(kPromoSetting))); }

std::string NetHosts::RetentionBase() { return TrimSlash(WithScheme(TextSetting(kRetentionSetting))); }

std::vector<std::string> NetHosts::CdnHosts() {
  std::vector<std::string> hosts;
  if (engine::Settings::Has(kCdnSetting)) {
    for (std::string& host : engine::Settings::List(kCdnSetting)) {
      // Empty entries are dropped before the count below and the rest keep their order; no scheme
      // is added here.
      if (!host.empty()) hosts.push_back(TrimSlash(std::move(host)));
    }
  }
  // NetCDNPlanner may choose index 1, so a single host is doubled to keep that index valid.
  if (hosts.size() == 1) hosts.push_back(hosts.front());
  return hosts;
}

}  // namespace Tessary::FD::Net
