#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/loading/load_types.h"
#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "framework/singleton/engine_singleton.h"
#include "net/http/net_load_request.h"
#include "net/http/net_load_types.h"
#include "net/http/net_loader_processor.h"
#include "net/http/net_url.h"

namespace Tessary::FD::Net {

/// The addresses that answered HTTP 404 in this run; never saved, never emptied.
struct NetLoadSpecialUrlList {
  std::set<std::string, std::less<>> m_UrlSet_404;
};

/// The app's only HTTP client: every CDN download (picture files, thumbnails, UI images, bundles) and every API call
/// goes through it. One queue per class of traffic, each served by a fixed number of workers with their own time
/// limits; requests for the same address merge, failures are retried with a change of CDN host, addresses that
/// answered 404 are refused for the rest of the run, and callers may abort. Results arrive through callbacks. All of
/// its work runs on the main thread, one step a frame, so no request ever blocks a frame.
///
///   NetLoader::Instance()->Load(url, LoadPriority::High, {this, &Item::OnLoaded}, nullptr, -1);
///   void Item::OnLoaded(NetLoadRequest& request, int index, int id) { if (request.error().empty()) ... }
class NetLoader final : public Game::EngineSingleton<NetLoader>, public INetLoader {
 public:
  using FinishCallback = NetLoadRequest::FinishCallbackDelegate;
  using ProgressCallback = NetLoadRequest::ProgressCallback;
  using Queue = std::deque<std::shared_ptr<NetLoadRequest>>;

  // The load operations. A null address does nothing; results arrive through the callbacks.
  void Load(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish, ProgressCallback progress,
            int callbackID);
  void Load(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
            FinishCallback finish, ProgressCallback progress, int callbackID);
  /// Not cut short by `AbortNetLoadRequest`.
  void Load_NotAbort(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish,
                     ProgressCallback progress, int callbackID);
  void LoadWithoutRetry(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish,
                        ProgressCallback progress, int callbackID);
  void LoadWithoutRetry(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
                        FinishCallback finish, ProgressCallback progress, int callbackID);
  /// A texture, or with `isBundle` a bundle that holds one texture named as the address's file.
  void LoadTexture(const std::shared_ptr<NetUrl>& url, LoadPriority priority, bool isBundle, FinishCallback finish,
                   ProgressCallback progress, int callbackID, bool markTextureNonReadable = true);
  void LoadTexture(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
                   bool isBundle, bool markTextureNonReadable, FinishCallback finish, ProgressCallback progress,
                   int callbackID);
  /// An asset bundle; with `isEncoded` the registered decoder unwraps the body first.
  void LoadAssetbundle(const std::shared_ptr<NetUrl>& url, LoadPriority priority, bool isEncoded, FinishCallback finish,
                       ProgressCallback progress, int callbackID);
  void LoadAssetbundle(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
                       bool isEncoded, FinishCallback finish, ProgressCallback progress, int callbackID);
  /// An API call: gzip header set, POST when a form is given.
  void LoadNetConfigData(const std::shared_ptr<NetUrl>& url, std::optional<engine::FormFields> formParam,
                         LoadPriority priority, NetLoadTimeoutInfo timeoutInfo, bool retry, FinishCallback finish,
                         ProgressCallback progress, int callbackID);
  /// The general form of every load above.
  void DoLoad(const std::shared_ptr<NetUrl>& url, std::optional<engine::FormFields> formParam, bool isGZip,
              LoadPriority priority, NetLoadTimeoutInfo timeoutInfo, NetLoadType loadType, bool canRetry, bool canAbort,
              bool markTextureNonReadable, FinishCallback finish, ProgressCallback progress, int callbackID);

  /// Whether a request for the same address and load type, not aborted, is in flight or waits in a queue other
  /// than the Retry queue.
  bool IsLoading(const NetUrl& url, NetLoadType loadType) const;
  /// Ends the abortable request in flight for the address at its next check, for every caller merged into it, and
  /// takes one caller off each abortable waiting request for it, which ends without traffic once none is left.
  void AbortNetLoadRequest(const std::shared_ptr<NetUrl>& url);
  void RegisterNetLoadDecoder(std::shared_ptr<INetLoadDecoder> decoder) { m_NetLoadDecoder = std::move(decoder); }

  /// Requests in flight, for tests and the debug panel.
  size_t InFlightCount() const { return m_CurrentNetLoadRequestList.size(); }

  // INetLoader, for the processors.
  std::shared_ptr<NetLoadRequest> DequeueRequest(NetLoaderProcessor& processor) override;
  void OnStartRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request) override;
  void OnFinishRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request,
                       NetLoadResultType result) override;
  bool RetryRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request) override;
  void Mark404(const NetLoadRequest& request) override;
  bool Is404Before(const NetLoadRequest& request) const override;
  void StartCoroutine(engine::Routine routine) override;
  std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes, NetFileType type) override;

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  /// The queue that a priority's requests wait in; every priority without one of its own waits in the Normal queue.
  Queue& QueueFor(LoadPriority priority);
  void Enqueue(const std::shared_ptr<NetLoadRequest>& request);
  Queue* QueueOf(const NetLoaderProcessor& processor);

  Queue m_NetLoadQueue;
  Queue m_NetLoadQueue_Independent;
  Queue m_NetLoadQueue_Independent2;
  Queue m_NetLoadQueue_Independent3;
  Queue m_NetLoadQueue_Background;
  Queue m_NetLoadQueue_Background2;
  Queue m_NetLoadQueue_ConfigData;
  Queue m_NetLoadQueue_Retry;
  std::vector<std::shared_ptr<NetLoadRequest>> m_CurrentNetLoadRequestList;
  NetLoadSpecialUrlList m_NetLoadSpecialUrlList;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Independent;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Independent2;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Independent3;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Background;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Background2;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_Retry;
  std::shared_ptr<NetLoaderProcessor> m_NetLoadProcessor_ConfigData;
  /// The one-shot processors of immediate requests that still run.
  std::vector<std::weak_ptr<NetLoaderProcessor>> m_OneShotProcessors;
  std::shared_ptr<INetLoadDecoder> m_NetLoadDecoder;
};

}  // namespace Tessary::FD::Net
