#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/image.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

struct PicWatermarkRemovedArgs;
struct VipLevelChangedArgs;

/// Shares finished pictures and their videos through the system's share sheet, and has the native side encode the
/// recorded video frames into the picture's cached MP4.
class ShareManager final : public Game::Singleton<ShareManager> {
 public:
  static constexpr bool kUseEndingLogo = false;
  static constexpr int kVideoFps = 30;
  static constexpr float kLastFrameStayTime = 1.4f;

  /// Encodes the frame folder into the picture's cached video. An empty or unsafe id does nothing.
  void CreateVideo(const std::string& picNameID, std::function<void(float)> progressCallback,
                   std::function<void(bool)> finishCallback);
  bool IsVideoExist(const std::string& picNameID) const;
  void ShareVideoToSocial(const std::string& picNameID, std::function<void(bool)> onFinish);
  /// Whether a shared picture carries the watermark: not when its own was removed or the player's purchases remove
  /// it. Wallpaper pictures are not spared here.
  static bool UseWaterMark(const std::string& picNameID);
  void SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish);
  void SharePicToSocial(const std::string& picNameID, bool useWaterMark, std::function<void(bool)> onFinish);
  /// Composes the pictures into one grid, in low quality, and shares it as "<first id>_(composed<count>)".
  void ComposeAndSharePicToSocial(const std::vector<std::string>& picNameIDs, bool useWaterMark,
                                  std::function<void(bool)> onFinish);
  /// Shares an image made elsewhere under the picture's id, with the watermark unless it is removed for the picture.
  void ShareTextureToSocial(const std::string& picNameID, std::optional<engine::Image> tex,
                            std::function<void(bool)> onFinish);
  /// Renders the jigsaw group's layout at low resolution and shares it as "jigsaw_pic_share.png"; false when no
  /// image could be made or the sheet did not share it.
  void RenderAndShareJigsawPicToSocial(std::any jigsawPicData, bool useWaterMark, std::function<void(bool)> onFinish);
  /// The same for a comic group, as "comic_pic_share.png".
  void RenderAndShareComicPicToSocial(std::any comicPicData, bool useWaterMark, std::function<void(bool)> onFinish);
  static constexpr const char* kJigsawShareName = "jigsaw_pic_share";
  static constexpr const char* kComicShareName = "comic_pic_share";
  /// The options handed to the native encoder, in their member order.
  static std::string VideoOptions(bool isWallpaper, bool isAnimated);
  /// The cached video's path; empty for an id that may not name a file.
  static std::string VideoCachePath(const std::string& picNameID);

 private:
  friend class Game::Singleton<ShareManager>;
  ShareManager() = default;
  void OnInit() override;
  void OnCreateVideoProgress(float progress);
  void OnCreateVideoResult(bool ok);
  void OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args);
  void RenderAndShare(std::string_view templatePath, std::string name, std::any data, bool useWaterMark,
                      std::function<void(bool)> onFinish);
  void DoSharePicToSocial(const std::string& name, std::vector<uint8_t> bytes, bool useWaterMark,
                          std::function<void(bool)> onFinish);

  std::function<void(float)> m_CreateVideo_ProgressCallback;
  std::function<void(bool)> m_CreateVideo_FinishCallback;
};

}  // namespace Tessary
