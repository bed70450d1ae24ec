/*
 * Builds a request's address from its path and, for CDN addresses, a host looked up by index at
 * each call, so that ChangeCDN affects the next address built.
 */
#include "net/http/net_url.h"

#include <utility>

#include "net/http/net_cdn_planner.h"
#include "net/http/net_hosts.h"

namespace Tessary::FD::Net {

NetUrl::NetUrl(std::string urlContent, bool useCDN) : m_UrlContent(std::move(urlContent)), m_IsUseCDN(useCDN) {
  if (!m_IsUseCDN) return;
  if (auto planner = NetCDNPlanner::Instance()) m_CurrentCDNIndex = planner->GetBetterCDNIndex();
}

std::string NetUrl::GetCurrentUrl() const { return m_IsUseCDN ? GetCurrentCDN() + m_UrlContent : m_UrlContent; }

std::string NetUrl::GetCurrentCDN() const {
  const std::vector<std::string> hosts = NetHosts::CdnHosts();
  if (hosts.empty()) return m_ProtocolPrefixs;
  // The host list is read anew each time and may be shorter than when the index was chosen; an
  // index outside it falls back to the first host.
  const size_t index = static_cast<size_t>(m_CurrentCDNIndex) < hosts.size() ? m_CurrentCDNIndex : 0;
  return NetHosts::WithScheme(hosts[index], m_ProtocolPrefixs);
}

std::string NetUrl::GetFileNameWithoutExtension() const {
  std::string_view path = m_UrlContent;
  // The query goes first, so its slashes and dots do not count: "/a/cat.ab?v=1.2" gives "cat". A
  // leading dot is kept as part of the name.
  if (const size_t query = path.find_first_of("?#"); query != std::string_view::npos) path = path.substr(0, query);
  if (const size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos) path = path.substr(slash + 1);
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

void NetUrl::ChangeCDN() {
  if (!m_IsUseCDN) return;
  if (++mCdnCurRetryCount <= CdnCanChangedCount) return;
  mCdnCurRetryCount = 0;
  const int count = static_cast<int>(NetHosts::CdnHosts().size());
  // Wraps around: with three hosts, index 2 is followed by 0.
  m_CurrentCDNIndex = count > 0 ? (m_CurrentCDNIndex + 1) % count : 0;
}

}  // namespace Tessary::FD::Net
