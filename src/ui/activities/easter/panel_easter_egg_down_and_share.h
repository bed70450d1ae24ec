#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Button;
struct Image;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary {
enum class WaterMarkType : int;
}  // namespace Tessary

namespace Tessary::UI {

class WaterMarkPanel;

/// The decorated egg's picture, with the app's badge unless the player is Premium or took it off for this egg: save
/// it to the photo album or share it to another app.
class Panel_EasterEggDownAndShare final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Activity_Easter/EasterEgg/Panel_EasterEggDownAndShare");

  static constexpr int kShareJpegQuality = 100;
  static constexpr int kAlbumJpegQuality = 75;
  static constexpr int kLowDeviceAlbumJpegQuality = 40;
  static constexpr float kMaskCloseButtonSeconds = 1;
  static constexpr float kMaskCloseSeconds = 3;

  /// "EaterEggActivity_" and the egg: names the shared file and the removal offer's statistics.
  static std::string GetEasterEggName(int level);

  void SaveTexture2D(const std::string& picName, const engine::Ref<engine::Texture>& texture, bool useWaterMark);
  /// Encodes for the album (JPEG on Android, else PNG) and hands it over; the album's answer is not awaited.
  static void DoSaveTexToPhotoAlbumOrSetWallpaper(const std::string& picName, const engine::Image& image,
                                                  bool isSetWallpaper);
  /// Writes the picture to the temporary folder and shares that file. A write that fails shares nothing and ends
  /// with false, so no older picture of the egg goes out under its name.
  static void DoSharePicToSocial(const std::string& picNameID, std::vector<uint8_t> imageBytes, bool useWaterMark,
                                 std::function<void(bool)> onFinish);
  /// The picture with the watermark drawn in, as PNG; the input when it is empty or does not decode.
  static std::vector<uint8_t> PaintWaterMark(std::vector<uint8_t> srcImageBytes);

  bool ShowsWaterMark() const { return showWaterMark; }
  int Level() const { return level; }
  void RemoveWaterMark();

  void Bind(engine::Fields& fields) override;
  void EnterAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& data, Game::UI::Action onComplete) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& data) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& data) override;
  void OnClickBgMask() override { Hide(); }
  void OnAndroidBackDown() override { Hide(); }

 private:
  void RefreshData();
  void Refresh();
  void OnWaterMarkRemoved(int scene);
  void OnBtnClickWaterMark(WaterMarkType type);
  void OnBtnClicked_Save();
  void OnBtnClicked_Share();

  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Button> btn_save;
  engine::Ref<engine::Button> btn_share;
  engine::Ref<WaterMarkPanel> wmp;
  engine::Ref<engine::Node> root;
  engine::Ref<engine::RawImage> rimg_main;
  bool showWaterMark = false;
  int level = 0;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
