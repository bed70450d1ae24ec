#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/records/picture_types.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"
#include "picture/paint/picture_save_data.h"

namespace engine {
class RenderTarget;
}  // namespace engine

namespace Tessary {

class PaintTextureData;

/// The sizes of the two painted images rebuilt for a finished picture.
struct RecoveredTextureSizes {
  int lowWidth = 0;
  int lowHeight = 0;
  int highWidth = 0;
  int highHeight = 0;
};

/// Rebuilds the painted data of a finished picture whose painted images are missing: its step record, then its
/// images from a replay of that record.
class PaintRecoverTools final : public Game::Singleton<PaintRecoverTools> {
 public:
  /// Encoding quality of painted images whose file is a JPG.
  static constexpr int kJpgQuality = 75;

  /// Rebuilds the picture's step record (keeping the player's own when it paints every region) and its two painted
  /// images from a replay. `onFinish` gets true once both images are written and `onPicDataRecovered` was raised;
  /// false for an empty id, a picture that cannot be prepared, or images that could not be written.
  void RecoverPic(const std::string& picNameID, PicAspectType aType, std::function<void(bool)> onFinish);
  /// Writes the painted images of the picture from the target, one step a frame; `onFinish` gets whether both
  /// files were written. Without a target nothing is written.
  void RecoverTexFile(const std::string& picNameID, PicAspectType aType, engine::Ref<engine::RenderTarget> rt,
                      std::function<void(bool)> onFinish);

  /// One step per region, colour group by colour group and region by region, at each region's number centre.
  static PictureSaveData BuildRecoveryRecord(const PaintTextureData& data, std::string timestamp);
  /// Whether a record paints every region of every colour group at least once.
  static bool RecordCoversEveryRoom(const PictureSaveData& record, const PaintTextureData& data);
  /// The record to write before the replay: none when the player's own record already covers the picture, so that
  /// the real painting order is kept; otherwise the synthetic one.
  static std::optional<PictureSaveData> RecordToWrite(const PictureSaveData* existing, const PaintTextureData& data,
                                                      std::string timestamp);
  /// 350 x 700 and 700 x 1400 for a playback target that is not square (a wallpaper), else 400 x 400 and
  /// 1024 x 1024.
  static RecoveredTextureSizes TextureSizesFor(int targetWidth, int targetHeight);

 private:
  friend class Game::Singleton<PaintRecoverTools>;
  PaintRecoverTools() = default;
  void OnPreprocessed(const std::string& picNameID, PicAspectType aType, std::function<void(bool)> onFinish);
  static void WriteStepRecord(const PaintTextureData& data);
  static engine::Routine WriteTextures(std::string picNameID, PicAspectType aType, engine::Ref<engine::RenderTarget> rt,
                                       std::function<void(bool)> onFinish);
};

}  // namespace Tessary
