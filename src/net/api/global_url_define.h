#pragma once

#include <string>
#include <string_view>

namespace Tessary::FD {

/// The address of a remote-configuration API call.
class GlobalUrlDefine {
 public:
  /// The API base, then "/normalApi/{version}/{method}?{query}".
  static std::string GetFullUrl(std::string_view method, std::string_view paramStr, std::string_view version);
};

}  // namespace Tessary::FD
