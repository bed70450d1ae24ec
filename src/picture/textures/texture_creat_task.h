#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "picture/tasks/task.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Tessary {

/// Turns encoded image bytes into a texture: the texture-creation worker writes them to a temporary file, which the
/// data layer's file loader then loads on the main thread. The answer is the texture, or none.
class TextureCreatTask final : public Task {
 public:
  using FinishCallback = std::function<void(engine::Ref<engine::Texture>)>;
  static constexpr const char* kTempFileName = "texCreateTemp.png";

  explicit TextureCreatTask(std::vector<uint8_t> textureBytes);

  /// Keeps the callback and queues the task on the texture-creation worker.
  void StartCreate(FinishCallback onCreateFinish);
  void Start() override;
  /// Worker: writes the bytes, without a backup copy.
  void Run() override;
  /// Main thread: loads the written file as a texture, then completes.
  void OnFinish(float costTime) override;
  void Dispose() override;

  const std::string& TempFilePath() const { return m_TempFilePath; }

 private:
  std::vector<uint8_t> m_TextureBytes;
  std::string m_TempFilePath;
  FinishCallback m_OnCreateFinish;
  bool m_Written = false;
};

}  // namespace Tessary
