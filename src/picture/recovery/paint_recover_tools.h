#pragma once

#include <optional>
#include <string>

#include "picture/paint/picture_save_data.h"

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
class PaintRecoverTools {
 public:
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

  // TODO: RecoverPic and RecoverTexFile through PaintPlaybackHelper, FileHelper::SavePicData,
  // TextureHelper::LoadFromRT and DataCacheHelper::ClearPicCache, once playback, the data layer and render targets
  // exist. Only when both painted images were written does recovery raise onPicDataRecovered and answer true.
};

}  // namespace Tessary
