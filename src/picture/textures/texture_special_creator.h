#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Tessary {

/// Turns encoded image bytes into textures through a temporary file that the engine loads, one request at a time
/// and in the order asked. Every request answers, with none when it fails.
class TextureSpecialCreator final : public Game::EngineSingleton<TextureSpecialCreator> {
 public:
  using FinishCallback = std::function<void(engine::Ref<engine::Texture>)>;

  /// One queued request.
  struct TexCreateObj {
    std::vector<uint8_t> bytes;
    bool mipmap = false;
    bool markNonReadable = false;
    FinishCallback onFinish;
    std::optional<std::string> tempFileID;
  };

  /// Ignored without bytes or a callback. `tempFileID` gives the request a temporary file of its own; one that is
  /// no plain file name is refused, with an answer of none.
  void CreateTexture(std::vector<uint8_t> bytes, bool mipmap, bool markNonReadable,
                     std::optional<std::string> tempFileID, FinishCallback onFinish);
  void CreateTexture(std::vector<uint8_t> bytes, FinishCallback onFinish) {
    CreateTexture(std::move(bytes), false, false, std::nullopt, std::move(onFinish));
  }
  void CreateTexture(std::vector<uint8_t> bytes, bool mipmap, FinishCallback onFinish) {
    CreateTexture(std::move(bytes), mipmap, false, std::nullopt, std::move(onFinish));
  }
  void CreateTexture(std::vector<uint8_t> bytes, bool mipmap, bool markNonReadable, FinishCallback onFinish) {
    CreateTexture(std::move(bytes), mipmap, markNonReadable, std::nullopt, std::move(onFinish));
  }

  size_t QueuedCount() const { return m_TexCreateObjQueue.size(); }
  /// The temporary file of a request: "temp.bytes", or "temp_<id>.bytes" with an id.
  static std::string TempFilePath(const std::optional<std::string>& tempFileID);

 private:
  void OnInit() override;
  static engine::Routine Process(engine::Ref<TextureSpecialCreator> self);
  static engine::Routine CreateOne(TexCreateObj request);

  std::deque<TexCreateObj> m_TexCreateObjQueue;
};

}  // namespace Tessary
