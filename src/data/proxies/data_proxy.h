#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Tessary::FD {

/// The owner of one record or one family of records for the app's life: it loads once, answers questions about its
/// data and writes it back. Its owner waits on it as on an enumerator, one step a frame, until it is done:
///
///   proxy->Load();
///   co_await DataProxy::Wait(proxy);
class DataProxy : public engine::Object {
 public:
  ~DataProxy() override = default;

  /// One enumerator step: false once the proxy is done (running `OnDone` the first time), true to wait a frame.
  virtual bool MoveNext();
  /// The enumerator's current value, always empty.
  virtual const void* Current() const { return nullptr; }
  virtual void Reset() {}

  /// Starts loading; most proxies finish inside the call.
  virtual void Load() = 0;
  virtual bool IsDone() const { return m_IsDone; }

  /// Hands the progress, clamped to 0..1, to `onProgressCallback` when one is set.
  void CallLoadProgress(float progress);

  /// A wait that steps the proxy once a frame until it is done.
  static engine::WaitUntil Wait(DataProxy* proxy) {
    return engine::WaitUntil([proxy] { return !proxy->MoveNext(); });
  }

  std::function<void(float)> onProgressCallback;

 protected:
  DataProxy() = default;
  /// Runs once, on the step that first sees the proxy done.
  virtual void OnDone() {}

  bool m_IsDone = false;

 private:
  bool done_seen_ = false;
};

}  // namespace Tessary::FD
