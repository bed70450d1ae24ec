#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace Tessary {

/// App-level actions: rating, the support e-mail, sharing behind the storage-permission prompt, clearing caches,
/// the social page and banner links, and the easter-egg mini-game.
class GameHelper {
 public:
  using Finish = std::function<void(bool)>;

  static constexpr std::string_view kPackageName = "com.veyrin.paint";
  static constexpr std::string_view kSupportEmailSetting = "support.email";
  static constexpr std::string_view kSocialPageSetting = "social.page";

  static void GotoComment();
  static void GotoEmail_ContactUs();
  /// The support e-mail's body, with the device's facts on Android and iOS and bare labels elsewhere.
  static std::string ContactUsBody();

  /// Developer tools that this version leaves without effect.
  static void AutoPaintAll() {}
  static void AutoPaintCurrentSelectedGroup() {}

  static bool IsVideoExist(const std::string& picName);
  static void CreateVideo(const std::string& picName, std::function<void(float)> onProgress, Finish onFinish);
  static void ShareVideoToSocial(const std::string& picName, Finish onFinish);
  static void SharePicToSocial(const std::string& picName, Finish onFinish);
  /// `jigsawPicData` is what the group layout takes (a `RenderImage_PicGroupData`).
  static void RenderAndShareJigsawPicToSocial(std::any jigsawPicData, bool withWatermark, Finish onFinish);
  /// Answers true at once, unless on Android without storage permission, where the player is asked first.
  static void TryToApplyStorageAccess(Finish onResult);

  /// Empties the temporary-data and video folders, keeping the folders.
  static void ClearTempCacheFile();
  static void ClearVideoCacheFile();

  static void OpenFaceBook(const std::string& link);
  /// Ignores an empty link.
  static void OpenBannerOutLink(const std::string& link);
  static void OpenFaceBookMyAppPage();

  static void LoadEasterEggGame(int sceneNumber, bool useRecordedData, Finish onFinish);
  static std::string GetEasterEggRenderTexturePath(int sceneNumber);

  GameHelper() = delete;
};

}  // namespace Tessary
