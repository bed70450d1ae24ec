#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Tessary {

/// One background deletion job: deletes its files in order on a thread of its own and reports each path, its
/// progress and the bytes deleted on the main thread.
class DeleteFileThread {
 public:
  using FileAction = std::function<void(const std::string&)>;
  using ProgressAction = std::function<void(float)>;
  using FinishAction = std::function<void(int64_t)>;

  /// Without a list the job ends at once when started.
  DeleteFileThread(std::optional<std::vector<std::string>> deleteFileList, FileAction onFileDeleted,
                   ProgressAction onProgress, FinishAction onFinished);
  ~DeleteFileThread();
  DeleteFileThread(const DeleteFileThread&) = delete;
  DeleteFileThread& operator=(const DeleteFileThread&) = delete;

  /// Begins the job; nothing while it runs.
  void Start();
  /// Drops the callbacks: reports queued after this do nothing.
  void Dispose();

  bool IsFinished() const { return state_->m_isfinished.load(); }
  float Progress() const { return state_->m_progress.load(); }
  int64_t DeletedBytes() const { return state_->m_deleteFileSize.load(); }

  /// The bytes that deleting the file freed: -1 for a missing file, 0 when it could not be deleted.
  static int64_t DeleteFile(const std::string& path);

 private:
  /// What the thread and the queued reports share; it outlives the job object.
  struct State {
    std::vector<std::string> m_deleteFileList;
    FileAction m_fileDeleteAct;
    ProgressAction m_progressAct;
    FinishAction m_onfinishedAct;
    std::atomic<float> m_progress{0};
    std::atomic<bool> m_isfinished{false};
    std::atomic<int64_t> m_deleteFileSize{0};
    std::atomic<bool> m_isRun{false};
    std::atomic<bool> disposed{false};
  };
  static void Run(std::shared_ptr<State> state);
  static void PostProgress(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  bool hasList_;
  std::thread thread_;
};

}  // namespace Tessary
