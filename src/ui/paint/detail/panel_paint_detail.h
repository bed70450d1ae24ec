#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/events/ui_enums.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
enum class WaterMarkType : int;
struct PicWatermarkRemovedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class DetailBtnBaseComp;
class DetailBtnNewComp;
class DetailBtnOldComp;
class DetailPicturePanel;
class PicPaintDateComponent;
class VideoCreateComp;
class WaterMarkPanel;

/// The page of a finished picture, or of a started one in my works: the picture flies from its cell to the middle,
/// replays how it was painted, and offers continue, share and save as photo or video, like, delete, restart,
/// replay and taking off the watermark. Every action goes to the navigation as one event; the page itself runs the
/// replay, the video panel, the badge and its animations.
class Panel_PaintDetail : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Detail/Panel_PaintDetail");

  static constexpr const char* kPicNameKey = "picName";
  static constexpr const char* kViewTypeKey = "viewType";
  static constexpr const char* kNewComeItemKey = "newComeItem";
  static constexpr float kSideMargin = 180;
  static constexpr float kNotchOffset = 88;
  static constexpr float kNoCellScale = 0.75f;
  static constexpr float kBigButtonRise = 115;

  virtual bool isWallpaperPic() const { return false; }
  const std::string& PicName() const { return m_picName; }
  bool IsFinish() const { return m_isFinish; }
  bool IsNeedRecoverPic() const { return m_isNeedRecoverPic; }
  bool IsPlayingAnimation() const { return m_isPlayingAnimation; }
  engine::Ref<DetailBtnBaseComp> CurrentButtons() const { return curBtnComp; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  /// The shared timing of the enter and exit animations, in seconds, and the picture's overshoot on its flight.
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kFlySeconds = 0.46f;
  static constexpr float kSettleSeconds = 0.33f;
  static constexpr float kButtonsAt = 0.43f;
  static constexpr float kButtonsOutAt = 0.03f;
  static constexpr float kOvershoot = 1.05f;

  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { OnCloseClick(); }
  void OnDestroyWindow() override;

  virtual void Adapt();
  virtual void CalPictureSizeAndPos();
  virtual void AdjustPictureSize();
  virtual void ReleasePicture();
  virtual void OnReadyReplay();
  virtual void OnReplayFailOrFinish();
  virtual void PlayEnterAnimation(Game::UI::Action onComplete);
  virtual void PlayExitAnimation(Game::UI::Action onComplete);

  /// The cell of the list the page came from, or none.
  engine::Ref<engine::Node> CellRect() const;
  /// The scale that makes the picture panel cover the cell, or 0.75 without one.
  glm::vec3 CellScale(const engine::Ref<engine::Node>& cell) const;
  void PrepareEnter(const engine::Ref<engine::Node>& cell);
  void PrepareExit(const engine::Ref<engine::Node>& cell);
  /// Starts `m_seq_enterAnimation`: the backdrop fades in and `picture` flies from the cell to its place, or fades
  /// in without a cell. The caller adds the picture's scaling and the buttons, then `EndEnterSequence`.
  void BeginEnterSequence(const engine::Ref<engine::Node>& cell, const engine::Ref<engine::Node>& picture);
  /// Starts `m_seq_exitAnimation`: after the picture's first scaling the backdrop fades out and `picture` flies back
  /// into the cell, or fades out without one. The caller adds the scaling and the buttons, then `EndExitSequence`.
  void BeginExitSequence(const engine::Ref<engine::Node>& cell, const engine::Ref<engine::Node>& picture);
  void EndEnterSequence(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete);
  void EndExitSequence(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete);
  void AddButtonsIn(engine::Sequence& sequence, float at);
  void AddButtonsOut(engine::Sequence& sequence, float at);
  void FinishAnimation(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete);
  void SetButtonsEnabled(bool enabled);
  void OnCloseClick();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::CanvasGroup> canvasGroup_bg;
  engine::Ref<VideoCreateComp> videoCreateComp;
  engine::Ref<engine::Node> rect_loading;
  engine::Ref<engine::Node> topBtnPanel;
  engine::Ref<engine::Node> rect_picRoot;
  engine::Ref<engine::CanvasGroup> m_canvasGroup_picRoot;
  engine::Ref<engine::Node> pictureRT;
  engine::Ref<engine::CanvasGroup> m_canvasGroup_pictureRT;
  engine::Ref<DetailPicturePanel> picturePanel;
  engine::Ref<engine::Node> otherPanelRT;
  engine::Ref<engine::Node> rect_waterMarkPanel;
  engine::Ref<engine::Node> waterMarkTemplate;
  engine::Ref<engine::Node> rect_bottomPanel;
  engine::Ref<Game::UI::ScaleButton> btn_replay;
  engine::Ref<DetailBtnOldComp> oldBtnComp;
  engine::Ref<DetailBtnNewComp> newBtnComp;
  engine::Ref<PicPaintDateComponent> picDate;
  engine::Ease ease_enterAnimation = engine::Ease::InOutSine;
  float magnifyTime = 0.3f;
  float shrinkTime = 0.18f;

  std::string m_picName;
  PicViewType m_picViewType = PicViewType::Gallery;
  engine::Ref<engine::Component> m_comePicWindow;
  bool m_isFinish = false;
  bool m_isNeedRecoverPic = false;
  /// The picture keeps the whole record of its steps, so that it can be replayed.
  bool m_canReplay = false;
  bool m_isPlayingAnimation = false;
  glm::vec2 m_originPos_picturePanel{0, 0};
  glm::vec2 m_originPos_normalPic{0, 0};
  glm::vec2 m_size_normalPic{0, 0};
  float m_startScaleX_picPanel = 1;
  engine::Sequence m_seq_enterAnimation;
  engine::Sequence m_seq_exitAnimation;
  engine::Ref<WaterMarkPanel> m_waterMarkPanel;
  WaterMarkType m_currentWaterMarkType{};
  engine::Ref<DetailBtnBaseComp> curBtnComp;

 private:
  void LoadPicture();
  void ReadyPlayback();
  void OnPreprocessed(bool success);
  void StartRecovery();
  void OnRecovered(bool success);
  bool IsShowWaterMark() const;
  void StopReplay();
  void SendBtnMsg(DetailBtnType type);
  void OnEnterClick();
  void OnDeleteClick();
  void OnRestartClick();
  void OnShareClick(glm::vec3 worldPos);
  void OnSaveClick(glm::vec3 worldPos);
  void OnLikeClick();
  void OnReplayClick();
  void OnPictureClick();
  void OnWaterMarkClick();
  void OnVideoActiveChange(bool shown);
  void OnVideoPreprocessSuccess();
  void OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void RemoveEvents();

  std::string EaseName() const;
  void SetEaseName(std::string name);
};

}  // namespace Tessary::UI
