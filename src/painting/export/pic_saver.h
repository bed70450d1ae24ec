#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/singleton/singleton.h"

namespace engine {
class Node;
class RenderTarget;
class Texture;
struct Image;
}  // namespace engine

namespace SDK {
enum class SavePhotoResult : int;
enum class SetWallPaperResult : int;
}  // namespace SDK

namespace Tessary {

/// Saves a finished picture to the photo album or sets it as the wallpaper, and its video to the album: it decides
/// the watermark, takes the stored painted image (or the time-lapse's image when none is stored), encodes it and
/// hands it to the native side, then tells the player how it went.
class PicSaver final : public Game::Singleton<PicSaver> {
 public:
  enum class Kind { PhotoAlbum, VideoAlbum, Wallpaper };

  /// Whether a saved picture carries the watermark: not when its own was removed, the player's purchases remove it,
  /// or it is a wallpaper picture.
  static bool UseWaterMark(const std::string& picNameID);
  void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper);
  void SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark, bool isSetWallpaper);
  /// Renders the jigsaw group's layout into one image (at high resolution unless the device is a low one), calls
  /// `onRenderFinish`, then saves the image to the album. `jigsawPicData` is what the layout takes.
  void RenderAndSaveJigsawPictureToPhotoAlbum(std::any jigsawPicData, bool useWaterMark,
                                              std::function<void()> onRenderFinish);
  /// The same for a comic group, always at high resolution.
  void RenderAndSaveComicPictureToPhotoAlbum(std::any comicPicData, bool useWaterMark,
                                             std::function<void()> onRenderFinish);
  void SaveTexture2D(engine::Image image, bool useWaterMark, bool isSetWallpaper);
  /// Saves an image made elsewhere, with the watermark unless it is removed for the picture, once storage access is
  /// granted.
  void SaveTextureToPhotoAlbum(const std::string& picNameID, engine::Image tex, bool isSetWallpaper);
  /// Composes the pictures into one grid, in high quality, and saves it to the album.
  void ComposeAndSavePictureToPhotoAlbum(bool useWaterMark, const std::vector<std::string>& picNameIDs);
  void SaveRT(const engine::Ref<engine::RenderTarget>& rt, bool useWaterMark, bool isSetWallpaper);
  void SaveVideoToAlbum(const std::string& picNameID);

  using CaptureAction = std::function<void(engine::Ref<engine::Texture>)>;
  /// What the screen shows of a UI rectangle, as a texture of the rectangle's own size. The screen is read at the
  /// end of this frame and `action` has the texture, which it then owns, two frames later; it gets none at once
  /// when the rectangle is missing or nothing of it is on the screen.
  static void CaptureByRectTransform(engine::Ref<engine::Node> rectTransform, CaptureAction action);
  bool IsLocked() const { return m_IsLock; }

  /// The text shown for a native result, none for a result that shows nothing.
  static std::optional<std::string_view> ResultText(Kind kind, int result);

 private:
  friend class Game::Singleton<PicSaver>;
  PicSaver() = default;
  void OnInit() override;
  static void SaveRendered(std::optional<engine::Image> image, bool useWaterMark,
                           const std::function<void()>& onRenderFinish);
  void DoSaveTexToPhotoAlbumOrSetWallpaper(const engine::Image& image, bool isSetWallpaper);
  void OnSaveToPhotoAlbumResult(SDK::SavePhotoResult result);
  void OnSaveVideoToAlbumResult(SDK::SavePhotoResult result);
  void OnSetWallPaperResult(SDK::SetWallPaperResult result);
  static void Show(Kind kind, int result);

  bool m_IsLock = false;
};

}  // namespace Tessary
