/*
 * Deletes a list of files on a worker thread and queues every report of that run for the main
 * thread. The worker and the queued reports each hold the shared state, so a report can still run
 * after the job object is gone; the disposed flag then silences it. Start launches Run, which
 * marks the job finished only after its last report is queued.
 */
#include "device/cleaning/delete_file_thread.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "framework/threading/main_loop.h"

namespace Tessary {

namespace {

/// A progress report after every this many files.
constexpr size_t kProgressEvery = 10;

}  // namespace

// Having no list differs from having an empty one: an empty list still starts the thread and
// finishes with 0 bytes.
DeleteFileThread::DeleteFileThread(std::optional<std::vector<std::string>> deleteFileList, FileAction onFileDeleted,
                                   ProgressAction onProgress, FinishAction onFinished)
    : state_(std::make_shared<State>()), hasList_(deleteFileList.has_value()) {
  if (deleteFileList) state_->m_deleteFileList = std::move(*deleteFileList);
  state_->m_fileDeleteAct = std::move(onFileDeleted);
  state_->m_progressAct = std::move(onProgress);
  state_->m_onfinishedAct = std::move(onFinished);
}

// Disposing first silences reports still queued. The join then waits for the whole list, since Run
// does not look at the disposed flag, and a joinable std::thread must not be destroyed.
DeleteFileThread::~DeleteFileThread() {
  Dispose();
  if (thread_.joinable()) thread_.join();
}

void DeleteFileThread::Dispose() { state_->disposed = true; }

int64_t DeleteFileThread::DeleteFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return -1;
  // The size has to be read before the removal. If it cannot be read, the file is still deleted
  // but counts as 0 bytes.
  const uintmax_t size = std::filesystem::file_size(path, error);
  const int64_t length = error ? 0 : static_cast<int64_t>(size);
  if (!std::filesystem::remove(path, error) || error) {
    engine::LogError("filepath[{}] canot be deleted. error {}", path, error ? error.message() : "not removed");
    return 0;
  }
  return length;
}

void DeleteFileThread::PostProgress(const std::shared_ptr<State>& state) {
  // The value is read when the report runs, so reports that run after the end say 1.
  Game::MainLoop::DispatchMainQueue([state] {
    if (!state->disposed && state->m_progressAct) state->m_progressAct(state->m_progress.load());
  });
}

void DeleteFileThread::Start() {
  if (state_->m_isRun) return;
  // A finished run leaves its thread joinable, and assigning over a joinable std::thread would
  // terminate the program.
  if (thread_.joinable()) thread_.join();
  state_->m_deleteFileSize = 0;
  state_->m_isfinished = false;
  // With no thread to report from, the callbacks run directly inside Start, on the caller's
  // thread.
  if (!hasList_) {
    engine::LogError("Delete thread list is null");
    state_->m_progress = 1;
    state_->m_isfinished = true;
    if (state_->m_progressAct) state_->m_progressAct(1);
    if (state_->m_onfinishedAct) state_->m_onfinishedAct(0);
    return;
  }
  state_->m_isRun = true;
  thread_ = std::thread(&DeleteFileThread::Run, state_);
}

void DeleteFileThread::Run(std::shared_ptr<State> state) {
  PostProgress(state);
  size_t handled = 0;
  for (const std::string& path : state->m_deleteFileList) {
    const int64_t freed = DeleteFile(path);
    // Skips the -1 of a missing file, which would otherwise lower the total.
    if (freed > 0) state->m_deleteFileSize += freed;
    Game::MainLoop::DispatchMainQueue([state, path] {
      if (!state->disposed && state->m_fileDeleteAct) state->m_fileDeleteAct(path);
    });
    // A list of 25 files posts progress after the 10th and the 20th, besides the reports at the
    // start and the end.
    if (++handled % kProgressEvery == 0) PostProgress(state);
  }
  PostProgress(state);
  const int64_t bytes = state->m_deleteFileSize.load();
  Game::MainLoop::DispatchMainQueue([state, bytes] {
    if (!state->disposed && state->m_onfinishedAct) state->m_onfinishedAct(bytes);
  });
  state->m_progress = 1;
  // Set only after the finish report is queued, so whoever sees the job finished and then queues a
  // task of its own has it placed behind all the reports.
  state->m_isfinished = true;
  state->m_isRun = false;
}

}  // namespace Tessary
