/*
 * Joins the parts of an API address as given, without escaping; an empty paramStr still leaves the
 * question mark.
 */
#include "net/api/global_url_define.h"

#include <fmt/format.h>

#include "net/http/net_hosts.h"

namespace Tessary::FD {

std::string GlobalUrlDefine::GetFullUrl(std::string_view method, std::string_view paramStr, std::string_view version) {
  return fmt::format("{}/normalApi/{}/{}?{}", Net::NetHosts::ApiBase(), version, method, paramStr);
}

}  // namespace Tessary::FD
