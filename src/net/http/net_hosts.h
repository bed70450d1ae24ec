#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessary::FD::Net {

/// The hosts the game talks to, from the settings "api.url", "cdn.urls", "promo.url" and "retention.url". A host may
/// carry a port and, as the local server's do, a scheme of its own; without one it is reached over HTTPS.
class NetHosts {
 public:
  /// The API server's scheme and host, such as "https://api.example.com".
  static std::string ApiBase();
  /// The cross-promotion service's scheme and host.
  static std::string PromoBase();
  /// The retention-prediction service's scheme and host ("retention.url").
  static std::string RetentionBase();
  /// The CDN hosts as the settings list them: the default one, then the one for Chinese system languages. One
  /// listed host serves both; none gives an empty list.
  static std::vector<std::string> CdnHosts();
  /// `host` with "https://" in front unless it names a scheme.
  static std::string WithScheme(std::string_view host, std::string_view scheme = "https://");
};

}  // namespace Tessary::FD::Net
