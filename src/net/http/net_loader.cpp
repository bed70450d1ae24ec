/*
 * Turns each load call into a queued, merged or immediately started request. The public load
 * methods fill in arguments for DoLoad, which joins an equal request where it can and otherwise
 * passes a new one to Enqueue. Processors pull work through DequeueRequest and report through
 * OnStartRequest and OnFinishRequest, which maintain the in-flight list that DoLoad, IsLoading and
 * AbortNetLoadRequest search. RetryRequest puts a failed request back in a queue, so one object
 * may go through several attempts. The queues and lists have no locks, so calls belong on the main
 * thread.
 */
#include "net/http/net_loader.h"

#include <algorithm>
#include <utility>

namespace Tessary::FD::Net {

ENGINE_COMPONENT(NetLoader);

namespace {

/// An API call whose server sends nothing for this long has stalled: it ends as timed out (and its caller may try
/// again), so that no list waits for it for ever. A live server answers in well under a second.
constexpr int kMostSilentApiSeconds = 10;
constexpr int kMostRetryCount = 4;  // A request that was retried more often is refused: six attempts in all.
constexpr int64_t kNotFound = 404;

// Must list exactly the priorities that have a case of their own in QueueFor. RetryRequest chooses
// the destination by it: a failed Background request returns to its own queue, while a failed
// Normal, High, Top or immediate one goes to the Retry queue.
bool HasOwnQueue(LoadPriority priority) {
  switch (priority) {
    case LoadPriority::Independent:
    case LoadPriority::Independent2:
    case LoadPriority::Independent3:
    case LoadPriority::Background:
    case LoadPriority::Background2:
    case LoadPriority::Config:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

/// A one-shot request's own limits, or the stall limit of API calls when it has none.
NetLoadTimeoutInfo ImmediateLimits(const NetLoadTimeoutInfo& own) {
  // Anything below 1 counts as unset, not just -1, so {0, -1} becomes {-1, 10}. One set limit is
  // enough to keep the pair as it is: {30, -1} stays without a silence limit.
  const bool none = own.timeout_FromStartTime < 1 && own.timeout_FromLastReceiveTime < 1;
  return none ? NetLoadTimeoutInfo::FromLastReceiveTime(kMostSilentApiSeconds) : own;
}

}  // namespace

void NetLoader::OnInit() {
  using T = NetLoadTimeoutInfo;
  auto make = [this](std::string name, NetLoadTimeoutInfo limits) {
    return std::make_shared<NetLoaderProcessor>(std::move(name), this, limits);
  };
  m_NetLoadProcessor = make("Normal", T::FromStartTimeAndLastReceiveTime(10, 5));
  m_NetLoadProcessor_Independent = make("Independent", T::FromLastReceiveTime(7));
  m_NetLoadProcessor_Independent2 = make("Independent2", T::FromLastReceiveTime(7));
  m_NetLoadProcessor_Independent3 = make("Independent3", T::FromLastReceiveTime(7));
  m_NetLoadProcessor_Background = make("Background", T::FromLastReceiveTime(7));
  m_NetLoadProcessor_Background2 = make("Background2", T::FromLastReceiveTime(10));
  m_NetLoadProcessor_Retry = make("Retry", T::FromStartTime(10));
  m_NetLoadProcessor_ConfigData = make("ConfigData", T::FromLastReceiveTime(kMostSilentApiSeconds));
  // Workers start only after the processors are stored in their members, because QueueOf finds a
  // processor's queue by comparing those pointers; a processor not found there gets no work. The
  // counts add up to 21 workers.
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor, 5);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Independent, 2);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Independent2, 2);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Independent3, 3);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Background, 1);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Background2, 1);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_Retry, 2);
  NetLoaderProcessor::StartWorkers(m_NetLoadProcessor_ConfigData, 5);
}

void NetLoader::OnDestroy() {
  EngineSingleton<NetLoader>::OnDestroy();
  for (auto* processor : {&m_NetLoadProcessor, &m_NetLoadProcessor_Independent, &m_NetLoadProcessor_Independent2,
                          &m_NetLoadProcessor_Independent3, &m_NetLoadProcessor_Background,
                          &m_NetLoadProcessor_Background2, &m_NetLoadProcessor_Retry, &m_NetLoadProcessor_ConfigData}) {
    // Each processor was built with a raw pointer to this loader, so the one-shots below get
    // ClearLoader as well. The members are null if OnInit has not run.
    if (*processor) (*processor)->ClearLoader();
  }
  for (const std::weak_ptr<NetLoaderProcessor>& one_shot : m_OneShotProcessors) {
    if (auto processor = one_shot.lock()) processor->ClearLoader();
  }
}

void NetLoader::Load(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish,
                     ProgressCallback progress, int callbackID) {
  DoLoad(url, std::nullopt, false, priority, NetLoadTimeoutInfo::None(), NetLoadType::Bytes, true, true, true,
         std::move(finish), std::move(progress), callbackID);
}

void NetLoader::Load(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
                     FinishCallback finish, ProgressCallback progress, int callbackID) {
  DoLoad(url, std::nullopt, false, priority, timeoutInfo, NetLoadType::Bytes, true, true, true, std::move(finish),
         std::move(progress), callbackID);
}

void NetLoader::Load_NotAbort(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish,
                              ProgressCallback progress, int callbackID) {
  // The second flag, canAbort, is false here. DoLoad compares it, so this request never merges
  // with an abortable one for the same address.
  DoLoad(url, std::nullopt, false, priority, NetLoadTimeoutInfo::None(), NetLoadType::Bytes, true, false, true,
         std::move(finish), std::move(progress), callbackID);
}

void NetLoader::LoadWithoutRetry(const std::shared_ptr<NetUrl>& url, LoadPriority priority, FinishCallback finish,
                                 ProgressCallback progress, int callbackID) {
  LoadWithoutRetry(url, priority, NetLoadTimeoutInfo::None(), std::move(finish), std::move(progress), callbackID);
}

void NetLoader::LoadWithoutRetry(const std::shared_ptr<NetUrl>& url, LoadPriority priority,
                                 NetLoadTimeoutInfo timeoutInfo, FinishCallback finish, ProgressCallback progress,
                                 int callbackID) {
  DoLoad(url, std::nullopt, false, priority, timeoutInfo, NetLoadType::Bytes, false, true, true, std::move(finish),
         std::move(progress), callbackID);
}

void NetLoader::LoadTexture(const std::shared_ptr<NetUrl>& url, LoadPriority priority, bool isBundle,
                            FinishCallback finish, ProgressCallback progress, int callbackID,
                            bool markTextureNonReadable) {
  LoadTexture(url, priority, NetLoadTimeoutInfo::None(), isBundle, markTextureNonReadable, std::move(finish),
              std::move(progress), callbackID);
}

void NetLoader::LoadTexture(const std::shared_ptr<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeoutInfo,
                            bool isBundle, bool markTextureNonReadable, FinishCallback finish,
                            ProgressCallback progress, int callbackID) {
  DoLoad(url, std::nullopt, false, priority, timeoutInfo, isBundle ? NetLoadType::TextureBundle : NetLoadType::Texture,
         true, true, markTextureNonReadable, std::move(finish), std::move(progress), callbackID);
}

void NetLoader::LoadAssetbundle(const std::shared_ptr<NetUrl>& url, LoadPriority priority, bool isEncoded,
                                FinishCallback finish, ProgressCallback progress, int callbackID) {
  LoadAssetbundle(url, priority, NetLoadTimeoutInfo::None(), isEncoded, std::move(finish), std::move(progress),
                  callbackID);
}

void NetLoader::LoadAssetbundle(const std::shared_ptr<NetUrl>& url, LoadPriority priority,
                                NetLoadTimeoutInfo timeoutInfo, bool isEncoded, FinishCallback finish,
                                ProgressCallback progress, int callbackID) {
  DoLoad(url, std::nullopt, false, priority, timeoutInfo,
         isEncoded ? NetLoadType::Assetbundle_encoded : NetLoadType::Assetbundle, true, true, true, std::move(finish),
         std::move(progress), callbackID);
}

void NetLoader::LoadNetConfigData(const std::shared_ptr<NetUrl>& url, std::optional<engine::FormFields> formParam,
                                  LoadPriority priority, NetLoadTimeoutInfo timeoutInfo, bool retry,
                                  FinishCallback finish, ProgressCallback progress, int callbackID) {
  DoLoad(url, std::move(formParam), true, priority, timeoutInfo, NetLoadType::Bytes, retry, true, true,
         std::move(finish), std::move(progress), callbackID);
}

void NetLoader::DoLoad(const std::shared_ptr<NetUrl>& url, std::optional<engine::FormFields> formParam, bool isGZip,
                       LoadPriority priority, NetLoadTimeoutInfo timeoutInfo, NetLoadType loadType, bool canRetry,
                       bool canAbort, bool markTextureNonReadable, FinishCallback finish, ProgressCallback progress,
                       int callbackID) {
  if (!url) return;
  // Equal forms are part of the match: "getTargetPicList" carries its names only in the form, so two calls with
  // different lists are two requests.
  auto same = [&](const std::shared_ptr<NetLoadRequest>& request) {
    // The load type must agree because it decides what the body becomes, and canAbort because an
    // abort by one caller must not cut a request that another asked to keep. Time limits, canRetry
    // and markTextureNonReadable are not compared: a merged caller gets those of the existing
    // request.
    return request->m_Url->urlContent() == url->urlContent() && request->m_LoadType == loadType &&
           request->m_CanAbort == canAbort && request->m_FormParam == formParam;
  };
  // Counts one more interested caller. A waiting request whose last caller left has count 0 and
  // the abort flag, so it comes back with count 1; a live one with two callers goes to 3.
  auto revive = [](NetLoadRequest& request) {
    if (request.m_IsAbort) {
      request.m_IsAbort = false;
      request.m_ReferenceCount = std::max(request.m_ReferenceCount, 1);
    } else {
      ++request.m_ReferenceCount;
    }
  };

  std::shared_ptr<NetLoadRequest> merged;
  // An aborted request in flight is skipped, because its web request has already been cut; the
  // search goes on and may end in a new request. A live one has its retry count reset for the new
  // caller.
  for (const auto& request : m_CurrentNetLoadRequestList) {
    if (same(request) && !request->m_IsAbort) {
      merged = request;
      merged->m_RetryCount = 0;
      break;
    }
  }
  if (!merged) {
    // Only the queue of the requested priority is searched, so a High call does not find the same
    // address waiting under Background. Normal, High and Top share one queue and do merge. Aborted
    // entries match too, since revive restores them.
    const Queue& queue = QueueFor(priority);
    const auto found = std::find_if(queue.begin(), queue.end(), same);
    if (found != queue.end()) merged = *found;
  }
  if (merged) {
    // The request keeps its place and priority: a Top call that joins a waiting Normal request
    // does not move it forward.
    revive(*merged);
    merged->AddCallback(std::move(finish), std::move(progress), callbackID);
    return;
  }

  const auto retrying = std::find_if(m_NetLoadQueue_Retry.begin(), m_NetLoadQueue_Retry.end(), same);
  if (retrying != m_NetLoadQueue_Retry.end()) {
    // The pointer is copied before erase, which destroys the queue's own reference and invalidates
    // the iterator. The request then moves to the place its new priority gives it, with its
    // retries counted from 0 again.
    std::shared_ptr<NetLoadRequest> request = *retrying;
    m_NetLoadQueue_Retry.erase(retrying);
    revive(*request);
    request->m_Priority = priority;
    request->m_RetryCount = 0;
    request->AddCallback(std::move(finish), std::move(progress), callbackID);
    Enqueue(request);
    return;
  }

  auto request = std::make_shared<NetLoadRequest>(url, priority, loadType, timeoutInfo);
  request->m_CanRetry = canRetry;
  request->m_CanAbort = canAbort;
  request->m_FormParam = std::move(formParam);
  request->m_UseGZip = isGZip;
  request->m_MarkTextureNonReadable = markTextureNonReadable;
  request->AddCallback(std::move(finish), std::move(progress), callbackID);
  // Enqueue comes last because an immediate priority hands the request to a processor right there,
  // so the flags, form and listener must already be in place.
  Enqueue(request);
}

NetLoader::Queue& NetLoader::QueueFor(LoadPriority priority) {
  switch (priority) {
    case LoadPriority::Independent:
      return m_NetLoadQueue_Independent;
    case LoadPriority::Independent2:
      return m_NetLoadQueue_Independent2;
    case LoadPriority::Independent3:
      return m_NetLoadQueue_Independent3;
    case LoadPriority::Background:
      return m_NetLoadQueue_Background;
    case LoadPriority::Background2:
      return m_NetLoadQueue_Background2;
    case LoadPriority::Config:
      return m_NetLoadQueue_ConfigData;
    default:
      return m_NetLoadQueue;
  }
}

void NetLoader::Enqueue(const std::shared_ptr<NetLoadRequest>& request) {
  switch (request->m_Priority) {
    case LoadPriority::High: {
      // Finds the first waiting request of Normal priority, so a High one lands behind the Top and
      // High ones already there: in [Top, High, Normal, Normal] it becomes the third. With no
      // Normal one waiting, it is appended.
      const auto first_lower = std::find_if(m_NetLoadQueue.begin(), m_NetLoadQueue.end(), [](const auto& waiting) {
        return static_cast<int>(waiting->m_Priority) <= static_cast<int>(LoadPriority::Normal);
      });
      m_NetLoadQueue.insert(first_lower, request);
      return;
    }
    case LoadPriority::Top:
      // The newest Top request goes first, so several waiting Top requests are taken in reverse
      // order of arrival.
      m_NetLoadQueue.push_front(request);
      return;
    case LoadPriority::Immediate2:
    case LoadPriority::Immediate: {
      // Immediate priorities skip the queues and the worker counts: each request gets a processor
      // of its own. For Immediate2 it is built with the request's limits as ImmediateLimits
      // returns them, for Immediate with 7 seconds of silence.
      const bool second = request->m_Priority == LoadPriority::Immediate2;
      auto processor = std::make_shared<NetLoaderProcessor>(
          second ? "LoadImmediate2" : "LoadImmediate", this,
          second ? ImmediateLimits(request->m_TimeoutInfo) : NetLoadTimeoutInfo::FromLastReceiveTime(7));
      // The list holds weak pointers and so keeps no finished processor alive; dropping the
      // expired ones at each addition stops it from growing with every immediate request.
      std::erase_if(m_OneShotProcessors, [](const auto& one_shot) { return one_shot.expired(); });
      m_OneShotProcessors.push_back(processor);
      NetLoaderProcessor::RunOnce(processor, request);
      return;
    }
    default:
      QueueFor(request->m_Priority).push_back(request);
      return;
  }
}

// Identifies the processor by its address. A one-shot processor is in none of the pairs and gives
// null, which DequeueRequest turns into no request.
NetLoader::Queue* NetLoader::QueueOf(const NetLoaderProcessor& processor) {
  const std::pair<const std::shared_ptr<NetLoaderProcessor>*, Queue*> served[] = {
      {&m_NetLoadProcessor, &m_NetLoadQueue},
      {&m_NetLoadProcessor_Independent, &m_NetLoadQueue_Independent},
      {&m_NetLoadProcessor_Independent2, &m_NetLoadQueue_Independent2},
      {&m_NetLoadProcessor_Independent3, &m_NetLoadQueue_Independent3},
      {&m_NetLoadProcessor_Background, &m_NetLoadQueue_Background},
      {&m_NetLoadProcessor_Background2, &m_NetLoadQueue_Background2},
      {&m_NetLoadProcessor_Retry, &m_NetLoadQueue_Retry},
      {&m_NetLoadProcessor_ConfigData, &m_NetLoadQueue_ConfigData},
  };
  for (const auto& [owner, queue] : served) {
    if (owner->get() == &processor) return queue;
  }
  return nullptr;
}

std::shared_ptr<NetLoadRequest> NetLoader::DequeueRequest(NetLoaderProcessor& processor) {
  Queue* queue = QueueOf(processor);
  if (!queue || queue->empty()) return nullptr;
  std::shared_ptr<NetLoadRequest> head = std::move(queue->front());
  queue->pop_front();
  return head;
}

void NetLoader::OnStartRequest(NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request) {
  m_CurrentNetLoadRequestList.push_back(request);
}

void NetLoader::OnFinishRequest(NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request,
                                NetLoadResultType) {
  std::erase(m_CurrentNetLoadRequestList, request);
  if (request->m_ResponseCode == kNotFound) Mark404(*request);
}

bool NetLoader::RetryRequest(NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request) {
  // The count is 0 at the first failure. Values 0 to 4 pass and PrepareRetry raises them, so after
  // the fifth retry it is 5 and the next failure is refused. Both tests come before PrepareRetry,
  // so a refused request keeps its error and bytes. m_CanRetry is not tested here.
  if (Is404Before(*request) || request->m_RetryCount > kMostRetryCount) return false;
  request->PrepareRetry();
  (HasOwnQueue(request->m_Priority) ? QueueFor(request->m_Priority) : m_NetLoadQueue_Retry).push_back(request);
  return true;
}

void NetLoader::Mark404(const NetLoadRequest& request) {
  m_NetLoadSpecialUrlList.m_UrlSet_404.insert(request.m_Url->urlContent());
}

bool NetLoader::Is404Before(const NetLoadRequest& request) const {
  return m_NetLoadSpecialUrlList.m_UrlSet_404.contains(request.m_Url->urlContent());
}

void NetLoader::StartCoroutine(engine::Routine routine) { StartRoutine(std::move(routine)); }

std::optional<std::vector<uint8_t>> NetLoader::DecodeBytes(const std::vector<uint8_t>& bytes, NetFileType type) {
  if (!m_NetLoadDecoder) return std::nullopt;
  return m_NetLoadDecoder->DecodeBytes(bytes, type);
}

bool NetLoader::IsLoading(const NetUrl& url, NetLoadType loadType) const {
  auto same = [&](const std::shared_ptr<NetLoadRequest>& request) {
    // Unlike the match in DoLoad, this ignores the form and canAbort, so a true answer does not
    // mean that a new load would merge.
    return request->m_Url->urlContent() == url.urlContent() && request->m_LoadType == loadType && !request->m_IsAbort;
  };
  if (std::any_of(m_CurrentNetLoadRequestList.begin(), m_CurrentNetLoadRequestList.end(), same)) return true;
  for (const Queue* queue :
       {&m_NetLoadQueue, &m_NetLoadQueue_Independent, &m_NetLoadQueue_Independent2, &m_NetLoadQueue_Independent3,
        &m_NetLoadQueue_Background, &m_NetLoadQueue_Background2, &m_NetLoadQueue_ConfigData}) {
    if (std::any_of(queue->begin(), queue->end(), same)) return true;
  }
  return false;
}

void NetLoader::AbortNetLoadRequest(const std::shared_ptr<NetUrl>& url) {
  if (!url) return;
  auto matches = [&](const std::shared_ptr<NetLoadRequest>& request) {
    // Load type and form are ignored, so a texture request and a bytes request for one address
    // both match.
    return request->m_CanAbort && request->m_Url->urlContent() == url->urlContent();
  };
  const auto flying = std::find_if(m_CurrentNetLoadRequestList.begin(), m_CurrentNetLoadRequestList.end(), matches);
  if (flying != m_CurrentNetLoadRequestList.end()) {
    NetLoadRequest& request = **flying;
    // In flight, the caller count drops to 0 whatever it was. The request stays in the list until
    // OnFinishRequest removes it, and the flag keeps DoLoad from merging into it meanwhile.
    request.m_ReferenceCount = 0;
    request.m_IsAbort = true;
    if (request.request) request.request->Abort();
    request.request.reset();
  }
  for (Queue* queue :
       {&m_NetLoadQueue, &m_NetLoadQueue_Independent, &m_NetLoadQueue_Independent2, &m_NetLoadQueue_Independent3,
        &m_NetLoadQueue_Background, &m_NetLoadQueue_Background2, &m_NetLoadQueue_Retry, &m_NetLoadQueue_ConfigData}) {
    const auto waiting = std::find_if(queue->begin(), queue->end(), [&](const std::shared_ptr<NetLoadRequest>& r) {
      return matches(r) && !r->m_IsAbort;
    });
    if (waiting == queue->end()) continue;
    NetLoadRequest& request = **waiting;
    // With two merged callers the first abort lowers the count to 1 and the request goes on; the
    // second reaches 0 and flags it. It is not erased, so DoLoad can still revive it until a
    // worker takes it. The listeners stay registered in both cases.
    if (--request.m_ReferenceCount <= 0) {
      request.m_ReferenceCount = 0;
      request.m_IsAbort = true;
    }
  }
}

}  // namespace Tessary::FD::Net
