#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/loading/load_types.h"

namespace Tessary::FD {

/// How a request's path becomes the location that is loaded.
enum class FilePathType : int {
  www_StreamingAssets_sub = 0,  ///< A file packed into the app.
  www_Persistent_sub = 1,       ///< A path under the persistent data folder.
  www_Persistent_full = 2,      ///< A full path, loaded as a file location.
  www_Persistent_full_force = 3,
  Persistent_full = 4,  ///< The path as it is.
};

/// The location that a path of a kind names.
std::string LocationOf(const std::string& path, FilePathType pathType);

/// A local load that callers share: repeated requests for one location merge into one, each caller's interest is
/// counted, and the last caller to withdraw aborts it. No callback of an aborted request ever runs.
template <typename T>
class BaseLoadRequest {
 public:
  using FinishCallback = std::function<void(const std::shared_ptr<T>&, int)>;
  using ProgressCallback = std::function<void(float)>;

  BaseLoadRequest(std::string path, FilePathType pathType, LoadPriority priority)
      : m_SrcPath(std::move(path)), m_FilePath(LocationOf(m_SrcPath, pathType)), m_Priority(priority) {}
  virtual ~BaseLoadRequest() = default;

  const std::string& srcPath() const { return m_SrcPath; }
  const std::string& filePath() const { return m_FilePath; }
  LoadPriority priority() const { return m_Priority; }
  bool isDone() const { return m_IsDone; }
  const std::string& error() const { return m_Error; }
  bool isAbort() const { return m_IsAbort; }

  /// Nothing when both callbacks are empty. Each registration is its own: callbacks are closures, which cannot be
  /// compared, so a caller that must hear once registers once.
  void AddCallbackListener(FinishCallback onFinish, ProgressCallback onProgress, int callbackID) {
    if (!onFinish && !onProgress) return;
    m_CallbackList.push_back({std::move(onFinish), std::move(onProgress), callbackID});
  }
  void OnStart() { m_LastProgress = 0; }
  void OnTick(float progress) {
    if (m_IsAbort || m_IsDone) return;
    const float previous = m_LastProgress;
    m_LastProgress = progress;
    if (progress > previous) CallProgressCallbacks(progress);
  }
  void CallOnProgress(float progress, bool ignoreIfSame) {
    if (ignoreIfSame && ApproximatelyEqual(progress, m_LastProgress)) return;
    CallProgressCallbacks(progress);
  }
  void Abort() {
    if (--m_ReferenceCount <= 0) m_IsAbort = true;
  }
  void IncreaseReferenceCount() { ++m_ReferenceCount; }
  void Restore() {
    m_IsAbort = false;
    if (m_ReferenceCount <= 0) m_ReferenceCount = 1;
  }

 protected:
  /// Marks the request done; unless aborted, reports a final 1 and runs the finish callbacks.
  void Finish(const std::shared_ptr<T>& self, std::string error) {
    m_IsDone = true;
    m_Error = std::move(error);
    if (m_IsAbort) return;
    if (m_Error.empty()) CallOnProgress(1.f, true);
    for (const CallbackInfo& info : std::vector<CallbackInfo>(m_CallbackList)) {
      if (info.finishCallback) info.finishCallback(self, info.callbackID);
    }
  }

 private:
  struct CallbackInfo {
    FinishCallback finishCallback;
    ProgressCallback progressCallback;
    int callbackID = 0;
  };

  static bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(a - b) < tolerance;
  }
  void CallProgressCallbacks(float progress) {
    for (const CallbackInfo& info : std::vector<CallbackInfo>(m_CallbackList)) {
      if (info.progressCallback) info.progressCallback(progress);
    }
  }

  std::string m_SrcPath;
  std::string m_FilePath;
  LoadPriority m_Priority;
  bool m_IsDone = false;
  std::string m_Error;
  bool m_IsAbort = false;
  float m_LastProgress = 0;
  int m_ReferenceCount = 1;
  std::vector<CallbackInfo> m_CallbackList;
};

}  // namespace Tessary::FD
