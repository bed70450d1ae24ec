#pragma once

#include <string>

namespace Tessary::FD::Net {

/// The address of one request: a path on the content CDN, which is completed with one of the CDN hosts, or a full
/// address that is requested unchanged (API calls, sign-in portraits). Merging, aborting and the 404 memory of the
/// loader look at `urlContent` only, so the host in use never matters to them.
class NetUrl {
 public:
  /// Retries that stay on the CDN host in use; the next one moves to the next host.
  static constexpr int CdnCanChangedCount = 3;

  /// A CDN address starts on the host that `NetCDNPlanner` prefers for this device.
  NetUrl(std::string urlContent, bool useCDN);

  const std::string& urlContent() const { return m_UrlContent; }
  bool isUseCDN() const { return m_IsUseCDN; }
  int currentCDNIndex() const { return m_CurrentCDNIndex; }

  /// The full address: `urlContent` itself, or the current CDN followed by it.
  std::string GetCurrentUrl() const;
  /// The scheme and host of the CDN in use; "https://" unless the host setting names its own scheme.
  std::string GetCurrentCDN() const;
  /// The last path element of `urlContent` without its extension: the asset name inside a texture bundle.
  std::string GetFileNameWithoutExtension() const;
  /// Called once per retry: every fourth retry of a CDN address moves it to the next host.
  void ChangeCDN();

 private:
  std::string m_ProtocolPrefixs = "https://";
  int mCdnCurRetryCount = 0;
  std::string m_UrlContent;
  bool m_IsUseCDN = false;
  int m_CurrentCDNIndex = 0;
};

}  // namespace Tessary::FD::Net
