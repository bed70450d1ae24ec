/*
 * Carries encoded image bytes to a worker thread and back. StartCreate stores the callback and
 * queues the task, Run writes the bytes to the temporary file, and OnFinish hands that file to the
 * file loader. m_Written links the two halves: while it is false, OnFinish skips the load and
 * answers with no texture.
 */
#include "picture/textures/texture_creat_task.h"

#include <filesystem>

#include "data/loading/file_loader.h"
#include "data/loading/load_requests.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "picture/tasks/task_managers.h"

namespace Tessary {

TextureCreatTask::TextureCreatTask(std::vector<uint8_t> textureBytes)
    : Task("TextureCreatTask"),
      m_TextureBytes(std::move(textureBytes)),
      m_TempFilePath(PathDefine::TempDataFolderPath() + kTempFileName) {}

void TextureCreatTask::StartCreate(FinishCallback onCreateFinish) {
  m_OnCreateFinish = std::move(onCreateFinish);
  Start();
}

void TextureCreatTask::Start() {
  const engine::Ref<TextureCreatTaskManager> manager = TextureCreatTaskManager::Instance();
  // Without a manager OnFinish runs inside this call, and m_Written is still false, so the
  // callback gets its empty answer before StartCreate returns.
  if (!manager) {
    engine::LogError("TextureCreatTask: there is no texture-creation task manager");
    OnFinish(-1);
    return;
  }
  manager->AddTask(shared_from_this());
}

void TextureCreatTask::Run() {
  if (IsForceStopped()) return;
  std::error_code error;
  // The error code keeps a failure from throwing; a folder that could not be made shows up as a
  // failed write below.
  std::filesystem::create_directories(std::filesystem::path(m_TempFilePath).parent_path(), error);
  const engine::Status written = engine::WriteFileAtomic(m_TempFilePath, m_TextureBytes);
  if (!written) engine::LogError("TextureCreatTask: {}", written.message());
  m_Written = static_cast<bool>(written);
}

void TextureCreatTask::OnFinish(float costTime) {
  // Held in a local, which the load's lambda copies, because Dispose clears the member and the
  // load may answer after that.
  FinishCallback onCreateFinish = std::move(m_OnCreateFinish);
  m_OnCreateFinish = nullptr;
  const engine::Ref<FD::FileLoader> loader = FD::FileLoader::Instance();
  if (!m_Written || IsForceStopped() || !loader) {
    Task::OnFinish(costTime);
    if (onCreateFinish) onCreateFinish({});
    return;
  }
  loader->LoadTexture(
      m_TempFilePath, FD::FilePathType::www_Persistent_full, LoadPriority::Immediate, false, false,
      [onCreateFinish](const std::shared_ptr<FD::TextureLoadRequest>& request, int) {
        if (!onCreateFinish) return;
        onCreateFinish(request && request->error().empty() ? request->texture() : engine::Ref<engine::Texture>{});
      });
  Task::OnFinish(costTime);
}

void TextureCreatTask::Dispose() {
  Task::Dispose();
  m_TextureBytes.clear();
  m_TextureBytes.shrink_to_fit();
  m_OnCreateFinish = nullptr;
}

}  // namespace Tessary
