#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "painting/playback/paint_playback_controller.h"

namespace engine {
class RenderTarget;
}

namespace Tessary {

namespace FD {
class AssetbundleCache;
class ImageDataCache;
}  // namespace FD

/// The picture's four corners in the UI's world.
struct CornerInfo {
  glm::vec3 bottomLeft{0, 0, 0};
  glm::vec3 topLeft{0, 0, 0};
  glm::vec3 topRight{0, 0, 0};
  glm::vec3 bottomRight{0, 0, 0};
};

/// Loads what a playback needs: the picture's container and, for an animated picture, its scene bundle.
class PaintPlaybackAssetLoader {
 public:
  using OnFinish = std::function<void(std::shared_ptr<FD::ImageDataCache>, std::shared_ptr<FD::AssetbundleCache>)>;

  static void Load(const std::string& picNameID, bool shouldLoadAPScene, OnFinish onFinish);
  /// Marks the current load aborted and forgets it: what it still receives is given back.
  static void StopLoading();
};

/// The time-lapse as the screens use it: prepare a picture, play it with or without recording, jump to the end,
/// break off, and the render target that shows it.
class PaintPlaybackHelper {
 public:
  static void Preprocess(const std::string& picNameID, std::function<void(bool)> onFinish);
  static void Preprocess(const std::string& picNameID, PaintPlaybackType playbackType,
                         std::function<void(bool)> onFinish);
  static void PreprocessWithoutAPScene(const std::string& picNameID, std::function<void(bool)> onFinish);
  static void Play(const std::string& picNameID, std::function<void()> onFinish);
  static void PlayAndRecord(const std::string& picNameID, std::shared_ptr<PaintPlaybackRecordContextData> context);
  static void StopRecord();
  static void PlayToEnd();
  static engine::Ref<engine::RenderTarget> GetPlaybackTexture();
  static void BreakAndResetPlayback();
  /// Whether the picture keeps every step it was painted with, so that its replay ends on the picture as painted:
  /// not when its step record is missing, does not read, or was set aside as damaged while it was painted.
  static bool HasWholeStepRecord(const std::string& picNameID);
  /// The paint controller's picture corners, from its camera's world into the UI's; none without the controller.
  static std::optional<CornerInfo> ConvertScenePaintTexCornerToUIPos();

 private:
  static void DoPreprocess(const std::string& picNameID, PaintPlaybackType playbackType, bool allowUseAPScene,
                           std::function<void(bool)> onFinish);
};

}  // namespace Tessary
