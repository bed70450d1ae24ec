#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary::FD {

/// One queued write: the whole new content of a file and who wants to hear that it ran.
class FileWriteRequest {
 public:
  using Callback = std::function<void(const std::shared_ptr<FileWriteRequest>&)>;

  FileWriteRequest(std::string path, std::vector<uint8_t> bytes, bool useTempFile)
      : m_FilePath(std::move(path)), m_Bytes(std::move(bytes)), m_UseTempFile(useTempFile) {}

  /// Registers a callback; an empty one is ignored.
  void AddFinishListener(Callback callback);
  void OnFinish(const std::shared_ptr<FileWriteRequest>& self);

  const std::string& filePath() const { return m_FilePath; }
  const std::vector<uint8_t>& bytes() const { return m_Bytes; }
  bool useTempFile() const { return m_UseTempFile; }
  bool isDone() const { return m_IsDone; }
  /// Whether the bytes reached the disk; known once the write has run.
  bool succeeded() const { return m_Succeeded; }
  void set_succeeded(bool succeeded) { m_Succeeded = succeeded; }

 private:
  std::string m_FilePath;
  std::vector<uint8_t> m_Bytes;
  bool m_UseTempFile;
  bool m_IsDone = false;
  bool m_Succeeded = false;
  std::vector<Callback> m_FinishCallbackList;
};

/// Takes file writes off the caller's path: a frame queue written one file a frame on the main thread, and a
/// background queue served by one thread, started on first use. Callbacks always run on the main thread. Two
/// writes of one path never overlap, and the newer content is the one left on disk. The frame queue holds
/// downloaded files: one that cannot be written leaves nothing at its path, so that it is fetched again.
class FileWriter final : public Game::EngineSingleton<FileWriter> {
 public:
  static constexpr int kIdleSleepMilliseconds = 50;

  void WriteFile(const std::string& path, std::vector<uint8_t> bytes, bool useTempFile,
                 FileWriteRequest::Callback callback = {});
  void WriteFile(const std::string& path, std::vector<uint8_t> bytes, FileWriteRequest::Callback callback = {}) {
    WriteFile(path, std::move(bytes), true, std::move(callback));
  }
  void WriteFileAsync(const std::string& path, std::vector<uint8_t> bytes, FileWriteRequest::Callback callback = {});
  /// Writes at once on the calling thread; answers whether the bytes reached the disk.
  static bool WriteFileImmediate(const std::string& path, const std::vector<uint8_t>& bytes, bool useTempFile = true);
  /// Writes everything still queued, on the calling thread; callbacks run only with `invokeCallback`.
  void FlushWriteProcess(bool invokeCallback);

  size_t PendingFrameWrites() const { return m_WriteRequestQueue.size(); }

 protected:
  void OnDestroy() override;

 private:
  struct Shared;

  void OnInit() override;
  engine::Routine WriteOnePerFrame();
  void StartAsyncProcess();
  static void AsyncLoop(std::shared_ptr<Shared> shared);
  static void WriteAndFinish(const std::shared_ptr<FileWriteRequest>& request, bool invokeCallback);
  static void WriteDownloadAndFinish(const std::shared_ptr<FileWriteRequest>& request, bool invokeCallback);

  std::deque<std::shared_ptr<FileWriteRequest>> m_WriteRequestQueue;
  std::shared_ptr<Shared> m_Shared;
  bool m_IsAsyncWriteProcessInit = false;
};

}  // namespace Tessary::FD
