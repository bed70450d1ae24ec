#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "activities/easter/egg/easter_game_record.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "ui/activities/easter/egg/easter_player_operate_type.h"

namespace engine {
class Node;
class RawImage;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct easterEggGame_stickerDrag_beginArgs;
struct easterEggGame_stickerDrag_endArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class EasterEggFixedDisplayCtrl;
class EasterEggFlags;
class EasterGameGuideCtrl;
class EasterResCtrl;
class ImgEgg;
class MySliderScrollRect;
class SelectionCtrl;

/// The objects shown only with one egg.
struct SceneDecorators {
  int sceneIndex = 0;
  std::vector<engine::Ref<engine::Node>> decorators;
};

/// The egg game's content, from the Easter package: lays out the egg area for the screen, decides what a tap on a
/// decoration does, holds the close, restart and share buttons, and captures the decorated egg as a picture.
class EasterGameRoot final : public engine::Component {
 public:
  static constexpr float AreaPaddingWidth = 45;
  static constexpr float BottomHeight = 370;
  static constexpr float GameAreaWidth_Original = 990;
  /// The egg's drawn size in the egg area's own units.
  static constexpr float kEggDrawnSize = 948;
  static constexpr float kColorChangeSeconds = 0.5f;
  static constexpr float kToastSeconds = 2.5f;
  static constexpr int kPictureQuality = 100;
  static constexpr float kCelebrationStartScale = 0.6f;
  static constexpr float kCelebrationSeconds = 0.6f;
  static float TopHeight();

  void Bind(engine::Fields& fields) override;

  void OnEnter();
  void OnBeforeShow();
  void OnExit();
  void Adapt();
  void RefreshDecorators(int sceneIndex);
  void OnSelectClick(SelectType type, int index) { OnSelectClick(type, index, false, true); }
  void OnSelectClick(SelectType type, int index, bool ignoreEggDisplay, bool needStatistic);
  void WatchAdToUnlockDecorator(SelectType type, int index, std::function<void(bool)> onFinish);
  bool CheckNoOperate() const;
  bool CheckHaveAllOperate() const;

  void OnButtonClicked_Close();
  void OnButtonClicked_Reset();
  void OnButtonClicked_Share();

  engine::Ref<engine::Texture> GetTexture2D_Color(int index, bool baseTex);
  engine::Ref<engine::Texture> GetTexture2D(SelectType type, int index);

  // The picture of the decorated egg.
  /// The capture of the egg area, also saved as the egg's picture file when `photoNow`.
  engine::Ref<engine::Texture> GetTargetRenderTex2D(bool photoNow);
  /// The egg's square on the screen, as fractions of the screen (x, y, width, height).
  glm::vec4 GetGameDisplayRect() const;
  static glm::vec4 DisplayRectFor(glm::vec2 canvas, glm::vec2 eggAreaPosition, float gameScale);
  /// What the UI camera draws inside the rectangle, as a texture of the caller's.
  static engine::Ref<engine::Texture> GetScreenRectTex2D(glm::vec4 rect);
  static engine::Ref<engine::Texture> CreateFromRT(const engine::Ref<engine::RenderTarget>& source, int expectedWidth,
                                                   int expectedHeight);
  static engine::Ref<engine::Texture> CutTexture(const engine::Ref<engine::Texture>& source, glm::vec4 rect,
                                                 const std::function<void()>& finished);
  /// Writes the texture as JPEG; false when there is nothing to write or the write failed.
  static bool SaveJPG(const std::string& path, const engine::Ref<engine::Texture>& texture, int quality);
  engine::Ref<engine::Texture> RenderTex2D() const { return renderTex; }
  void SetRenderTex2D(engine::Ref<engine::Texture> texture);
  void ReleaseRenderTex2D() { SetRenderTex2D({}); }

  float GameScale() const { return gameScale; }
  bool isInAnimation() const;
  bool HasInit() const { return hasInit; }
  engine::Ref<ImgEgg> Egg() const { return img_egg; }
  engine::Ref<MySliderScrollRect> Strip() const { return mssr; }
  engine::Ref<EasterEggFlags> Flags() const { return flags; }
  engine::Ref<engine::Node> EffectObject() const { return obj_effect; }
  engine::Ref<engine::Node> GameArea() const { return rect_game; }

 protected:
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void ChangeColor(int index);
  void ShowCelebration();
  void CloseStep();
  void TellGuide(EasterPlayerOperateType operate);
  void RefreshLocks();

  void OnStickerPointDown(int id);
  void OnClickLockSticker(int id);
  void OnPlayerResetGame();
  void OnRemoveAdListChange();
  void OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnDragEnd(const std::shared_ptr<easterEggGame_stickerDrag_endArgs>& args);
  void OnEasterEggGameClickNavigate(SelectType type, bool ignoreCheck);
  void OnEnterAnimationEnd();
  void OnDrag_Begin(const std::shared_ptr<easterEggGame_stickerDrag_beginArgs>& args);
  void SetItemOnGame(int id);
  void PutStickerTop(int id);

  engine::Ref<Game::UI::ScaleButton> btn_close;
  engine::Ref<Game::UI::ScaleButton> btn_reset;
  engine::Ref<Game::UI::ScaleButton> btn_share;
  bool hasInit = false;
  engine::Ref<MySliderScrollRect> mssr;
  engine::Ref<engine::Node> rect_game;
  engine::Ref<engine::Node> rect_top;
  engine::Ref<engine::Node> rect_panelBg;
  engine::Ref<engine::Node> rect_coverFixed;
  std::vector<SceneDecorators> decoratorList;
  std::vector<engine::Ref<engine::Node>> decorators_0;
  std::vector<engine::Ref<engine::Node>> decorators_1;
  std::vector<engine::Ref<engine::Node>> decorators_2;
  std::vector<engine::Ref<engine::Node>> decorators_3;
  engine::Ref<EasterEggFlags> flags;
  engine::Ref<SelectionCtrl> selectionCtrl_color;
  engine::Ref<SelectionCtrl> selectionCtrl_emoji;
  engine::Ref<SelectionCtrl> selectionCtrl_pattern;
  float gameScale = 1;
  engine::Ref<engine::RawImage> rImg_bg;
  engine::Ref<ImgEgg> img_egg;
  engine::Ref<EasterEggFixedDisplayCtrl> displayCtrl;
  engine::Ref<EasterGameGuideCtrl> guideCtrl;
  engine::Ref<engine::Node> obj_effect;
  engine::Ref<EasterResCtrl> resCtrl;
  engine::Tween img_colorTweener;
  engine::Ref<engine::Texture> renderTex;
};

}  // namespace Tessary::UI
