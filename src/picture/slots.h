#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {
class RenderTarget;
}  // namespace engine

namespace Tessary {

struct ImageData;
class PaintTextureData;

/// What entering a picture needs of the painting.
struct PaintEntry {
  /// Whether the painting can take a picture now (it paints none).
  bool (*isIdle)() = nullptr;
  /// Sets the painting up for the picture and starts it; `onPainting` runs once the picture can be painted. False,
  /// and nothing is taken, when there is no painting.
  bool (*start)(const std::string& picNameID, std::shared_ptr<const ImageData> imageData,
                engine::Ref<engine::Object> sceneBundle, std::function<void()> onPainting) = nullptr;
  /// Lets the animated picture's data and scene go, before another animated picture loads its own.
  void (*releaseAnimatedData)() = nullptr;
};

/// What recovery needs of the time-lapse.
struct RecoveryPlayback {
  /// Stops any playback and forgets its picture.
  void (*breakAndReset)() = nullptr;
  /// Prepares the picture for a normal playback without its animated scene; answers whether it could.
  void (*preprocessWithoutScene)(const std::string& picNameID, std::function<void(bool)> onFinish) = nullptr;
  /// The playback's model while it is ready, playing or at its end; none otherwise.
  std::shared_ptr<PaintTextureData> (*paintTextureData)() = nullptr;
  /// Plays the picture's step record; `onFinish` runs at its end. False when the picture is not ready to play, and
  /// `onFinish` never runs.
  bool (*play)(const std::string& picNameID, std::function<void()> onFinish) = nullptr;
  void (*playToEnd)() = nullptr;
  /// The render target that shows the playback.
  engine::Ref<engine::RenderTarget> (*playbackTexture)() = nullptr;
};

/// Every call that the picture service makes up the levels, to the painting and its time-lapse. Start-up fills them
/// all (app/slot_filling.cpp); each answers as if nothing were open while no paint controller or playback exists.
struct PictureSlots {
  /// `GameStartLoader` hands a loaded picture to the painting through these.
  static inline PaintEntry paintEntry;
  /// `PaintRecoverTools` rebuilds a finished picture's images through the time-lapse's replay.
  static inline RecoveryPlayback recoveryPlayback;
  /// `PaintRuntimeData` tells of a group that a paint finished, between its two events, so that the paint
  /// controller clears its selection of that group.
  static inline void (*onGroupFinished)(int32_t groupID) = nullptr;
  /// `PaintUtil` reads the open picture's model and the world position of a pixel from the paint controller.
  static inline std::shared_ptr<PaintTextureData> (*currentModel)() = nullptr;
  static inline glm::vec3 (*gridPosToWorldPos)(int32_t gx, int32_t gy) = nullptr;

  PictureSlots() = delete;
};

}  // namespace Tessary
