#include "data/files/file_writer.h"

#include <chrono>

#include "data/files/file_util.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "framework/threading/main_loop.h"

namespace Tessary::FD {

/// What the background thread shares with the main thread. `pathLock` keeps writes of one path from overlapping:
/// every write of the writer, from either side, holds it.
struct FileWriter::Shared {
  std::mutex m_Lock_AsyncWriteRequestQueue;
  std::deque<std::shared_ptr<FileWriteRequest>> m_AsyncWriteRequestQueue;
  std::mutex pathLock;
  std::atomic<bool> m_IsWriteThreadStart{false};
  std::thread m_WriteThread;
};

void FileWriteRequest::AddFinishListener(Callback callback) {
  if (!callback) return;
  m_FinishCallbackList.push_back(std::move(callback));
}

void FileWriteRequest::OnFinish(const std::shared_ptr<FileWriteRequest>& self) {
  m_IsDone = true;
  for (const Callback& callback : m_FinishCallbackList) {
    if (callback) callback(self);
  }
}

void FileWriter::OnInit() {
  m_Shared = std::make_shared<Shared>();
  StartRoutine(WriteOnePerFrame());
}

void FileWriter::OnDestroy() {
  if (m_Shared) {
    m_Shared->m_IsWriteThreadStart = false;
    if (m_Shared->m_WriteThread.joinable()) m_Shared->m_WriteThread.join();
  }
  EngineSingleton::OnDestroy();
}

void FileWriter::WriteFile(const std::string& path, std::vector<uint8_t> bytes, bool useTempFile,
                           FileWriteRequest::Callback callback) {
  auto request = std::make_shared<FileWriteRequest>(path, std::move(bytes), useTempFile);
  request->AddFinishListener(std::move(callback));
  m_WriteRequestQueue.push_back(std::move(request));
}

void FileWriter::WriteFileAsync(const std::string& path, std::vector<uint8_t> bytes,
                                FileWriteRequest::Callback callback) {
  auto request = std::make_shared<FileWriteRequest>(path, std::move(bytes), false);
  request->AddFinishListener(std::move(callback));
  if (!m_IsAsyncWriteProcessInit) StartAsyncProcess();
  // The thread writes past the digest table, so what the table remembers of this path may soon be stale.
  FileUtil::ClearMD5(path);
  std::lock_guard guard(m_Shared->m_Lock_AsyncWriteRequestQueue);
  m_Shared->m_AsyncWriteRequestQueue.push_back(std::move(request));
}

bool FileWriter::WriteFileImmediate(const std::string& path, const std::vector<uint8_t>& bytes, bool useTempFile) {
  if (path.empty()) return false;
  return FileUtil::WriteAllBytes(path, bytes, useTempFile);
}

void FileWriter::WriteAndFinish(const std::shared_ptr<FileWriteRequest>& request, bool invokeCallback) {
  request->set_succeeded(FileUtil::WriteAllBytes(request->filePath(), request->bytes(), request->useTempFile()));
  if (invokeCallback) request->OnFinish(request);
}

void FileWriter::WriteDownloadAndFinish(const std::shared_ptr<FileWriteRequest>& request, bool invokeCallback) {
  request->set_succeeded(FileUtil::WriteAllBytes(request->filePath(), request->bytes(), request->useTempFile()));
  // The frame queue keeps downloads whose MD5 is recorded already: an older copy left behind would count as current,
  // so a failed write leaves nothing and the next load fetches the file again. This holds in a flush too, which runs
  // no callback.
  if (!request->succeeded()) FileUtil::Delete(request->filePath());
  if (invokeCallback) request->OnFinish(request);
}

engine::Routine FileWriter::WriteOnePerFrame() {
  while (true) {
    if (!m_WriteRequestQueue.empty()) {
      auto request = std::move(m_WriteRequestQueue.front());
      m_WriteRequestQueue.pop_front();
      std::lock_guard guard(m_Shared->pathLock);
      WriteDownloadAndFinish(request, true);
    }
    co_await engine::NextFrame{};
  }
}

void FileWriter::FlushWriteProcess(bool invokeCallback) {
  if (!m_Shared) return;
  // Holding the path lock also waits for a background write already under way, so the flushed and later direct
  // writes always land after it.
  std::lock_guard paths(m_Shared->pathLock);
  while (!m_WriteRequestQueue.empty()) {
    auto request = std::move(m_WriteRequestQueue.front());
    m_WriteRequestQueue.pop_front();
    WriteDownloadAndFinish(request, invokeCallback);
  }
  std::lock_guard queue(m_Shared->m_Lock_AsyncWriteRequestQueue);
  while (!m_Shared->m_AsyncWriteRequestQueue.empty()) {
    auto request = std::move(m_Shared->m_AsyncWriteRequestQueue.front());
    m_Shared->m_AsyncWriteRequestQueue.pop_front();
    WriteAndFinish(request, invokeCallback);
  }
}

void FileWriter::StartAsyncProcess() {
  m_IsAsyncWriteProcessInit = true;
  m_Shared->m_IsWriteThreadStart = true;
  m_Shared->m_WriteThread = std::thread(AsyncLoop, m_Shared);
}

void FileWriter::AsyncLoop(std::shared_ptr<Shared> shared) {
  while (shared->m_IsWriteThreadStart) {
    std::unique_lock paths(shared->pathLock);
    std::shared_ptr<FileWriteRequest> request;
    {
      std::lock_guard guard(shared->m_Lock_AsyncWriteRequestQueue);
      if (!shared->m_AsyncWriteRequestQueue.empty()) {
        request = std::move(shared->m_AsyncWriteRequestQueue.front());
        shared->m_AsyncWriteRequestQueue.pop_front();
      }
    }
    if (!request) {
      paths.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(kIdleSleepMilliseconds));
      continue;
    }
    const engine::Status written = engine::WriteFileAtomic(request->filePath(), request->bytes());
    paths.unlock();
    if (!written) engine::LogError("FileWriter: _WriteAllBytesByAsyncProcess() error! msg = {}", written.message());
    request->set_succeeded(static_cast<bool>(written));
    Game::MainLoop::DispatchMainQueue([request] { request->OnFinish(request); });
  }
}

}  // namespace Tessary::FD
