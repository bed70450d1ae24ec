#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/loading/load_types.h"
#include "engine/core/object.h"
#include "engine/io/http.h"
#include "net/http/net_load_types.h"
#include "net/http/net_url.h"
#include "net/net_callback.h"

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace Tessary::FD::Net {

class NetLoader;

/// One download, shared by every caller merged into it. Callers read the results inside their finish callback:
/// `error` (empty on success), `bytes` (the body as received), `texture`, `assetbundle`, `responseCode` and the
/// response headers.
class NetLoadRequest {
 public:
  /// Called with the request, the listener's index in the callback list and its `callbackID`.
  using FinishCallbackDelegate = NetCallback<NetLoadRequest&, int, int>;
  using ProgressCallback = NetCallback<float>;

  struct CallbackInfo {
    FinishCallbackDelegate finishCallback;
    ProgressCallback progressCallback;
    /// Chosen by the caller and handed back unchanged; -1 when it needs none.
    int callbackID = -1;
  };

  NetLoadRequest(std::shared_ptr<NetUrl> url, LoadPriority priority, NetLoadType loadType,
                 NetLoadTimeoutInfo timeoutInfo);

  const std::shared_ptr<NetUrl>& url() const { return m_Url; }
  LoadPriority priority() const { return m_Priority; }
  NetLoadType loadType() const { return m_LoadType; }
  const NetLoadTimeoutInfo& timeoutInfo() const { return m_TimeoutInfo; }
  bool isDone() const { return m_IsDone; }
  /// Empty on success.
  const std::string& error() const { return m_Error; }
  int64_t responseCode() const { return m_ResponseCode; }
  bool canAbort() const { return m_CanAbort; }
  bool isAbort() const { return m_IsAbort; }
  bool isTimeout() const { return m_IsTimeout; }
  bool canRetry() const { return m_CanRetry; }
  bool markTextureNonReadable() const { return m_MarkTextureNonReadable; }
  /// Present means POST.
  const std::optional<engine::FormFields>& FormParam() const { return m_FormParam; }
  bool UseGZip() const { return m_UseGZip; }
  bool UseHttpContinue() const { return m_UseHttpContinue; }
  int retryCount() const { return m_RetryCount; }
  const std::vector<uint8_t>& bytes() const { return m_Bytes; }
  const engine::Ref<engine::Texture>& texture() const { return m_Texture; }
  const engine::Ref<engine::Bundle>& assetbundle() const { return m_Assetbundle; }
  int referenceCount() const { return m_ReferenceCount; }
  /// The response headers of the last successful attempt, named as the server wrote them.
  const std::vector<std::pair<std::string, std::string>>& RequestHeadersDict() const { return m_RequestHeadersDict; }
  /// A response header by name in any letter case.
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  /// The body was sent encrypted: the header "is-encryption" says "true".
  bool IsEncrypt() const;

 private:
  friend class NetLoader;
  friend class NetLoaderProcessor;

  /// Appends a listener unless both callbacks are empty or the same listener is already there.
  void AddCallback(FinishCallbackDelegate finish, ProgressCallback progress, int callbackID);
  void ReportProgress(float progress) const;
  /// Stores the results, marks the request done and calls every finish listener in list order.
  void OnFinish(std::vector<uint8_t> bytes, engine::Ref<engine::Texture> texture, engine::Ref<engine::Bundle> bundle,
                std::string error);
  /// Back to waiting for another attempt; the listeners stay.
  void PrepareRetry();

  std::shared_ptr<NetUrl> m_Url;
  LoadPriority m_Priority;
  NetLoadType m_LoadType;
  NetLoadTimeoutInfo m_TimeoutInfo;
  bool m_IsDone = false;
  std::string m_Error;
  int64_t m_ResponseCode = 0;
  bool m_CanAbort = true;
  bool m_IsAbort = false;
  bool m_IsTimeout = false;
  bool m_CanRetry = true;
  bool m_MarkTextureNonReadable = true;
  std::optional<engine::FormFields> m_FormParam;
  bool m_UseGZip = false;
  bool m_UseHttpContinue = false;
  int m_RetryCount = 0;
  std::vector<uint8_t> m_Bytes;
  engine::Ref<engine::Texture> m_Texture;
  engine::Ref<engine::Bundle> m_Assetbundle;
  int m_ReferenceCount = 1;
  double m_StartTime = 0;
  double m_LastReceiveTime = 0;
  float m_LastProgress = 0;
  std::vector<CallbackInfo> m_CallbackList;
  /// The engine's web request of the running attempt.
  std::shared_ptr<engine::WebRequest> request;
  std::vector<std::pair<std::string, std::string>> m_RequestHeadersDict;
};

}  // namespace Tessary::FD::Net
