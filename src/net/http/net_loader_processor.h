#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "net/http/net_load_types.h"

namespace Tessary::FD::Net {

class NetLoaderProcessor;
class NetLoadRequest;

/// What a processor asks of the loader that feeds it.
class INetLoader {
 public:
  virtual ~INetLoader() = default;
  /// The next request of the processor's queue, or none.
  virtual std::shared_ptr<NetLoadRequest> DequeueRequest(NetLoaderProcessor& processor) = 0;
  virtual void OnStartRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request) = 0;
  virtual void OnFinishRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request,
                               NetLoadResultType result) = 0;
  /// Whether the request was queued again.
  virtual bool RetryRequest(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request) = 0;
  virtual void Mark404(const NetLoadRequest& request) = 0;
  virtual bool Is404Before(const NetLoadRequest& request) const = 0;
  /// Runs a routine across frames on the loader's component.
  virtual void StartCoroutine(engine::Routine routine) = 0;
  /// The unwrapped bytes, or none when no decoder is registered or it refused them.
  virtual std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes, NetFileType type) = 0;
};

/// Unwraps downloaded bytes before they become an asset bundle.
class INetLoadDecoder {
 public:
  virtual ~INetLoadDecoder() = default;
  virtual std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes, NetFileType type) = 0;
};

/// A named group of workers that take requests from one queue and run them, one attempt each at a time, with their
/// own default time limits.
class NetLoaderProcessor {
 public:
  NetLoaderProcessor(std::string name, INetLoader* loader, NetLoadTimeoutInfo defaultTimeoutInfo);

  const std::string& name() const { return m_Name; }
  const NetLoadTimeoutInfo& defaultTimeoutInfo() const { return m_DefaultTimeoutInfo; }
  INetLoader* loader() const { return m_NetLoader; }
  /// No worker takes further work once the loader is cleared.
  void ClearLoader() { m_NetLoader = nullptr; }

  /// Starts `count` workers on the loader's component; nothing without a loader or for a count below 1.
  static void StartWorkers(const std::shared_ptr<NetLoaderProcessor>& processor, int count);
  /// Runs one attempt of `request` on a processor of its own, then lets go of the loader.
  static void RunOnce(const std::shared_ptr<NetLoaderProcessor>& processor, std::shared_ptr<NetLoadRequest> request);

  /// How an attempt that ended with `error` counts; sets the request's time-out and abort flags as the text says.
  static NetLoadResultType CheckFinishResult(NetLoadRequest& request, const std::string& error);
  /// How an attempt with these flags and error counts, changing nothing.
  static NetLoadResultType ClassifyError(const std::string& error, bool isAbort, bool isTimeout);

 private:
  static engine::Routine Work(std::shared_ptr<NetLoaderProcessor> processor);
  static engine::Routine WorkOnce(std::shared_ptr<NetLoaderProcessor> processor,
                                  std::shared_ptr<NetLoadRequest> request);
  static engine::Routine Attempt(std::shared_ptr<NetLoaderProcessor> processor,
                                 std::shared_ptr<NetLoadRequest> request);
  /// Ends an attempt: tells the loader, then finishes the request or hands it back for a retry.
  static void EndAttempt(NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request,
                         std::vector<uint8_t> bytes, std::string error);
  void CheckTimeout(NetLoadRequest& request, float progress) const;
  NetLoadTimeoutInfo TimeoutFor(const NetLoadRequest& request) const;

  std::string m_Name;
  INetLoader* m_NetLoader;
  NetLoadTimeoutInfo m_DefaultTimeoutInfo;
};

}  // namespace Tessary::FD::Net
