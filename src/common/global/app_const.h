#pragma once

#include <string_view>

namespace Tessary {

/// The app's fixed constants: picture class names and ids, supported animated-picture versions, the asset-bundle
/// file extension and its scrambling switches, and guide keys.
class AppConst {
 public:
  static constexpr int kDataVersion = 0;

  static constexpr std::string_view kPicClassAll = "All";
  static constexpr std::string_view kFacebookPicClass = "Bonus";
  static constexpr std::string_view kDailyPicClass = "Daily";
  static constexpr std::string_view kFeaturePicClass = "Feature";

  static constexpr int kPicStatus_SoldOut = 1;

  static constexpr int kPicClassId_All = 0;
  static constexpr int kPicClassId_Jigsaw = 29;
  static constexpr int kPicClassId_WallPaper = 90;
  static constexpr int kPicClassId_Feature = 998;
  static constexpr int kPicClassId_Facebook = 999;

  /// The newest animated-picture and frame-animation versions this build can show.
  static constexpr int kSupportedAPPicVersion = 1;
  static constexpr int kSupportedAPPicVersion_FA = 1;

  static constexpr std::string_view kAssetbundleExtension = ".aba";
  /// Animated-picture scene bundles are stored scrambled; frame-animation data bundles are stored plain.
  static constexpr bool kAPSceneAssetbundleEncoded = true;
  static constexpr bool kFAFrameAnimDataAssetbundleEncoded = false;

  static constexpr std::string_view AccountGuideRecordKey = "AccountGuideRecordKey";
  static constexpr std::string_view GalleryGuideClickEvent = "GalleryGuideClickEvent";
  static constexpr std::string_view SubEventClickEvent = "SubEventClickEvent";

  /// The debug-picture switch: always off; setting it has no effect.
  static bool DebugPic() { return false; }
  static void set_DebugPic(bool) {}

  AppConst() = delete;
};

}  // namespace Tessary
