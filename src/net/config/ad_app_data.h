#pragma once

#include <string>

namespace Tessary {

/// The cross-promoted app that the server's global configuration describes under "settings_recommend".
class ADAppData {
 public:
  std::string iconName;
  std::string icon_url;
  /// The store page.
  std::string gp_url;
  std::string package_name;
  /// Localisation keys.
  std::string title_key;
  std::string description_key;
};

}  // namespace Tessary
