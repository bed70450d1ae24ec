/*
 * Runs each download as a coroutine: a worker asks the loader for a request, and Attempt sends it,
 * polls it once a frame and turns the body into bytes, a texture or a bundle. Requests refused
 * before they start are finished directly; once OnStartRequest has run, every way out leads
 * through EndAttempt, which reports to the loader and then finishes or retries. The abort and
 * time-out flags on the request are the shared state, so the abort flag is read again after the
 * waits. The processor's loader pointer can be cleared between frames and is checked before use.
 */
#include "net/http/net_loader_processor.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/io/bundle.h"
#include "engine/io/http.h"
#include "engine/io/load_request.h"
#include "engine/render/texture.h"
#include "net/http/net_load_request.h"

namespace Tessary::FD::Net {
namespace {

constexpr const char* kAbortInQueue = "abortInQueue";
constexpr const char* k404Before = "404 before";
// More than a message: CheckFinishResult compares against this text and sets the abort flag, so
// the wording and that check belong together.
constexpr const char* kAborted = "Request aborted";
constexpr const char* kBundleBytesNull = "AssetBundle bytes is null!";
constexpr const char* kBundleCreateFailed = "AssetBundle Create Failed!";

/// Decodes the body off the main thread; the texture is made on it.
std::shared_ptr<engine::LoadRequest> DecodeTexture(std::vector<uint8_t> bytes, std::string what, bool nonReadable) {
  // The name is copied into the job because the original is moved into Start below. Decoding
  // happens before the lock is taken, so the mutex is held just long enough to store the outcome.
  auto work = [bytes = std::move(bytes), what](engine::detail::LoadState& state) {
    engine::Result<engine::Image> image = engine::DecodeImage(bytes, what);
    std::lock_guard lock(state.mutex);
    if (image) {
      state.image = std::move(*image);
    } else {
      state.error = image.message();
    }
  };
  auto finish = [nonReadable](engine::LoadRequest& request, engine::detail::LoadState& state) {
    if (!state.image) return request.Fail(state.error.empty() ? "no image" : state.error);
    // Thumbnails and the server's small images share pages, so that a list of them draws together.
    engine::Ref<engine::Texture> texture = engine::Texture::FromImage(std::move(*state.image), {.shared = true});
    if (nonReadable) texture->MakeNoLongerReadable();
    request.Complete(texture);
  };
  return engine::LoadRequest::Start(std::move(what), std::move(work), std::move(finish),
                                    engine::LoadRequest::FinishCost::Texture);
}

// Texture requests go out as GET even with a form attached; other kinds are posted when they carry
// one. The address is built anew for each attempt, so a retry after ChangeCDN goes to the new
// host.
std::shared_ptr<engine::WebRequest> MakeWebRequest(const NetLoadRequest& request) {
  const std::string address = request.url()->GetCurrentUrl();
  if (request.loadType() != NetLoadType::Texture && request.FormParam()) {
    return engine::WebRequest::PostForm(address, *request.FormParam());
  }
  return engine::WebRequest::Get(address);
}

}  // namespace

NetLoaderProcessor::NetLoaderProcessor(std::string name, INetLoader* loader, NetLoadTimeoutInfo defaultTimeoutInfo)
    : m_Name(std::move(name)), m_NetLoader(loader), m_DefaultTimeoutInfo(defaultTimeoutInfo) {}

// Each worker runs one attempt at a time, so `count` limits how many requests this processor has
// in flight. Every coroutine holds its own shared pointer, which keeps the processor alive while
// it runs.
void NetLoaderProcessor::StartWorkers(const std::shared_ptr<NetLoaderProcessor>& processor, int count) {
  if (!processor->m_NetLoader || count < 1) return;
  for (int i = 0; i < count; ++i) processor->m_NetLoader->StartCoroutine(Work(processor));
}

void NetLoaderProcessor::RunOnce(const std::shared_ptr<NetLoaderProcessor>& processor,
                                 std::shared_ptr<NetLoadRequest> request) {
  if (!processor->m_NetLoader) return;
  processor->m_NetLoader->StartCoroutine(WorkOnce(processor, std::move(request)));
}

engine::Routine NetLoaderProcessor::Work(std::shared_ptr<NetLoaderProcessor> processor) {
  for (;;) {
    // Read again on each pass because ClearLoader may have run during the last attempt. Without a
    // loader, or with an empty queue, the worker waits a frame and looks again.
    INetLoader* loader = processor->m_NetLoader;
    std::shared_ptr<NetLoadRequest> request = loader ? loader->DequeueRequest(*processor) : nullptr;
    if (!request) {
      co_await engine::NextFrame();
      continue;
    }
    co_await Attempt(processor, std::move(request));
  }
}

engine::Routine NetLoaderProcessor::WorkOnce(std::shared_ptr<NetLoaderProcessor> processor,
                                             std::shared_ptr<NetLoadRequest> request) {
  co_await Attempt(processor, std::move(request));
  // Must follow the attempt: Attempt stops at once without a loader, and EndAttempt needs it to
  // report the result and offer a retry.
  processor->ClearLoader();
}

// Both pointers are taken by value so that they live in the coroutine's frame; references could
// dangle after the first wait.
engine::Routine NetLoaderProcessor::Attempt(std::shared_ptr<NetLoaderProcessor> processor,
                                            std::shared_ptr<NetLoadRequest> request) {
  NetLoadRequest& r = *request;
  if (!processor->m_NetLoader) co_return;
  // Aborted while still queued: the loader hears of neither a start nor a finish for it. The 404
  // case below behaves the same way.
  if (r.m_IsAbort) {
    r.OnFinish({}, {}, {}, kAbortInQueue);
    co_return;
  }
  if (processor->m_NetLoader->Is404Before(r)) {
    r.OnFinish({}, {}, {}, k404Before);
    co_return;
  }

  processor->m_NetLoader->OnStartRequest(*processor, request);
  std::shared_ptr<engine::WebRequest> web = MakeWebRequest(r);
  if (r.m_UseGZip) (void)web->SetRequestHeader("User-Agent", "gzip");
  r.request = web;
  // The clocks and the progress start afresh per attempt, so a retry gets its full time limits.
  r.m_StartTime = engine::Time::GameTime();
  r.m_LastReceiveTime = r.m_StartTime;
  r.m_LastProgress = 0;
  web->Send();

  for (;;) {
    // A transfer that failed by itself leaves before the time check, so its own error is kept and
    // not turned into a time-out. A successful one still passes CheckTimeout once more, which
    // reports its last progress.
    if (web->IsDone() && !web->Error().empty()) break;
    processor->CheckTimeout(r, web->Progress());
    if (r.m_IsAbort || web->IsDone()) break;
    co_await engine::NextFrame();
  }
  r.request.reset();

  std::string error;
  std::vector<uint8_t> bytes;
  // Abort comes first, so a body that arrived in the same frame is dropped. A time-out also lands
  // here, since CheckTimeout sets both flags.
  if (r.m_IsAbort) {
    error = web->Error().empty() ? kAborted : web->Error();
  } else if (!web->Error().empty()) {
    error = web->Error();
  } else {
    r.m_RequestHeadersDict = web->ResponseHeaders();
    bytes = web->Bytes();
  }
  // Taken on every outcome, failures included, and before the web request is let go.
  r.m_ResponseCode = web->ResponseCode();
  web.reset();

  if (!error.empty() || r.m_LoadType == NetLoadType::Bytes) {
    EndAttempt(*processor, request, std::move(bytes), std::move(error));
    co_return;
  }

  if (r.m_LoadType == NetLoadType::Texture) {
    // The bytes are copied into the decoder because the request is still handed the raw body at
    // the end.
    std::shared_ptr<engine::LoadRequest> decoding =
        DecodeTexture(bytes, r.m_Url->urlContent(), r.m_MarkTextureNonReadable);
    // The waits are named: this compiler mishandles a temporary that holds a capture inside a co_await.
    engine::WaitUntil decoded([decoding] { return decoding->IsDone(); });
    co_await decoded;
    engine::Ref<engine::Texture> texture = decoding->AssetAs<engine::Texture>();
    // An abort can arrive while the decoder runs. The finished texture is then handed to nobody,
    // so it is destroyed here.
    if (r.m_IsAbort) {
      engine::Destroy(texture);
      EndAttempt(*processor, request, std::move(bytes), kAborted);
      co_return;
    }
    if (!texture) {
      EndAttempt(*processor, request, std::move(bytes), "Texture decode failed: " + decoding->Error());
      co_return;
    }
    r.m_Texture = texture;
    EndAttempt(*processor, request, std::move(bytes), {});
    co_return;
  }

  // The bundle kinds: the body becomes a bundle across frames, unwrapped first when it was scrambled.
  std::vector<uint8_t> bundle_bytes = bytes;
  if (r.m_LoadType == NetLoadType::Assetbundle_encoded) {
    INetLoader* loader = processor->m_NetLoader;
    std::optional<std::vector<uint8_t>> decoded =
        loader ? loader->DecodeBytes(bytes, NetFileType::Assetbundle) : std::nullopt;
    if (!decoded) {
      EndAttempt(*processor, request, std::move(bytes), kBundleBytesNull);
      co_return;
    }
    bundle_bytes = std::move(*decoded);
  }
  std::shared_ptr<engine::LoadRequest> loading =
      engine::Bundle::LoadFromMemoryAsync(std::move(bundle_bytes), r.m_Url->urlContent());
  engine::WaitUntil loaded([loading] { return loading->IsDone(); });
  co_await loaded;
  engine::Ref<engine::Bundle> bundle = loading->AssetAs<engine::Bundle>();
  // Tested before the abort flag because the abort branch calls into the bundle. If the request
  // was aborted as well, ClassifyError still goes by the flag and not by this text.
  if (!bundle) {
    EndAttempt(*processor, request, {}, kBundleCreateFailed);
    co_return;
  }
  if (r.m_IsAbort) {
    bundle->Unload(true);
    EndAttempt(*processor, request, std::move(bytes), kAborted);
    co_return;
  }
  if (r.m_LoadType == NetLoadType::TextureBundle) {
    std::shared_ptr<engine::LoadRequest> taking =
        bundle->LoadAssetAsync<engine::Texture>(r.m_Url->GetFileNameWithoutExtension());
    engine::WaitUntil taken([taking] { return taking->IsDone(); });
    co_await taken;
    // The bundle may be gone after the wait. That is reported as an abort, which CheckFinishResult
    // records on the request, so it is not retried.
    if (r.m_IsAbort || !bundle) {
      if (bundle) bundle->Unload(true);
      EndAttempt(*processor, request, std::move(bytes), kAborted);
      co_return;
    }
    r.m_Texture = taking->AssetAs<engine::Texture>();
    // The texture just taken is still to be handed out, hence false here where the abort paths
    // pass true.
    bundle->Unload(false);
    EndAttempt(*processor, request, std::move(bytes), {});
    co_return;
  }
  r.m_Assetbundle = bundle;
  EndAttempt(*processor, request, std::move(bytes), {});
}

void NetLoaderProcessor::EndAttempt(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request,
                                    std::vector<uint8_t> bytes, std::string error) {
  NetLoadRequest& r = *request;
  // Classified first, because this also sets the flags on the request before the loader is told of
  // the result.
  const NetLoadResultType result = CheckFinishResult(r, error);
  INetLoader* loader = processor.m_NetLoader;
  if (loader) loader->OnFinishRequest(processor, request, result);
  // The handles are moved off the request before the retry decision, so a request that is queued
  // again carries no result from this attempt.
  const engine::Ref<engine::Bundle> bundle = error.empty() ? r.m_Assetbundle : engine::Ref<engine::Bundle>();
  const engine::Ref<engine::Texture> texture = error.empty() ? r.m_Texture : engine::Ref<engine::Texture>();
  r.m_Assetbundle.Reset();
  r.m_Texture.Reset();
  // Aborts and missing network are not retried, just plain errors and time-outs. When RetryRequest
  // accepts, OnFinish is not called for this attempt.
  const bool may_retry =
      (result == NetLoadResultType::Error || result == NetLoadResultType::Timeout) && r.m_CanRetry && loader;
  if (may_retry && loader->RetryRequest(processor, request)) return;
  r.OnFinish(std::move(bytes), texture, bundle, std::move(error));
}

NetLoadResultType NetLoaderProcessor::CheckFinishResult(NetLoadRequest& request, const std::string& error) {
  if (error == "Request timeout") request.m_IsTimeout = true;
  if (error == kAborted || error == "User Aborted") request.m_IsAbort = true;
  return ClassifyError(error, request.m_IsAbort, request.m_IsTimeout);
}

// An empty error wins over both flags, and a time-out wins over an abort. Example: CheckTimeout
// sets both flags and the error reads "Request aborted", which gives Timeout; the same text with
// the abort flag alone gives Abort.
NetLoadResultType NetLoaderProcessor::ClassifyError(const std::string& error, bool isAbort, bool isTimeout) {
  if (error.empty()) return NetLoadResultType::NoError;
  if (isAbort) return isTimeout ? NetLoadResultType::Timeout : NetLoadResultType::Abort;
  if (isTimeout) return NetLoadResultType::Timeout;
  if (error == "No Internet Connection") return NetLoadResultType::Error_NoNet;
  return NetLoadResultType::Error;
}

NetLoadTimeoutInfo NetLoaderProcessor::TimeoutFor(const NetLoadRequest& request) const {
  // The request's limits replace the default as a whole; the two are not mixed field by field.
  return request.m_TimeoutInfo.IsNone() ? m_DefaultTimeoutInfo : request.m_TimeoutInfo;
}

void NetLoaderProcessor::CheckTimeout(NetLoadRequest& request, float progress) const {
  if (request.m_IsAbort || request.m_IsDone) return;
  const double now = engine::Time::GameTime();
  // Just growth counts as receiving: progress that stays at 0.4 lets the quiet time run on, while
  // a step to 0.5 restarts it.
  const bool grew = progress > request.m_LastProgress;
  if (grew) request.m_LastReceiveTime = now;
  request.m_LastProgress = progress;
  const NetLoadTimeoutInfo limits = TimeoutFor(request);
  // A limit below 1 is switched off. With a limit of 30 and a start at 100, the request is cut off
  // once the time is past 130, not at 130 itself.
  const bool too_long = limits.timeout_FromStartTime >= 1 && now - request.m_StartTime > limits.timeout_FromStartTime;
  const bool too_quiet =
      limits.timeout_FromLastReceiveTime >= 1 && now - request.m_LastReceiveTime > limits.timeout_FromLastReceiveTime;
  if (too_long || too_quiet) {
    request.m_ReferenceCount = 0;
    request.m_IsAbort = true;
    request.m_IsTimeout = true;
    if (request.request) request.request->Abort();
    // Attempt keeps its own pointer to the web request, so it can still read the error and
    // response code after this reset.
    request.request.reset();
    return;
  }
  if (grew) request.ReportProgress(progress);
}

}  // namespace Tessary::FD::Net
