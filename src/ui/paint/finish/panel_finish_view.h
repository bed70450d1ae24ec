/*
 * Declares the shared base of two finish windows, plus a separate window that moves a copy of a
 * picture to a target node. The base holds the picture name, the widget references and the
 * measured sizes, and splits layout and replay into protected virtual steps. Panel_PaintFinish and
 * Panel_WallpaperFinish plug into those steps, and most of their overrides run the base version
 * before adding their own work. The steps hand results to each other through protected members, so
 * an override that skips the base must fill the members that later steps read.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
// Forward declarations are enough here because these types appear just as Ref arguments. A source
// file that calls their members has to include the full headers, as panel_paint_finish.cpp does
// for Node.
class CanvasGroup;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
// Declaring a scoped enum this way fixes its underlying type, int for both of these, and the full
// definitions must use the same one. That is enough to pass the values around and to store
// m_currentWaterMarkType as a member.
enum class DetailBtnType;
enum class WaterMarkType : int;
struct PicWatermarkRemovedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class ClickLikeRoot;
class FinishPanelSlider;
class FinishPicturePanel;
class PicPaintDateComponent;
class UISkeletonPlayer;
class VideoCreateComp;
class WaterMarkPanel;

/// What both finish screens share: the finished picture flown in from where it was, the title's little dance, the
/// replay of the painting, replay, like, save, share and continue, the daily task's bar, and on leaving an exit
/// reason for the navigation.
class Panel_FinishView : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  static constexpr const char* kPicNameKey = "picName";
  static constexpr const char* kDailyTaskRecordCountKey = "dailyTaskRecordCount";
  static constexpr const char* kTitleClip = "RC";
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kButtonsDelay = 0.2f;
  static constexpr float kContinueRise = 115;
  static constexpr float kContinueSeconds = 0.26f;
  // Extra room for a notched phone. The wallpaper screen adds it to the top and the bottom padding
  // alike, so its top padding of 180 becomes 268.
  static constexpr float kNotchOffset = 88;

  enum class DailyTaskShowType { Hide = 0, Show = 1, ShowWithSliderAnimation = 2, ShowWithFinish = 3 };

  // Panel_WallpaperFinish overrides this to return true, which lets shared code tell the two
  // screens apart without a cast.
  virtual bool isWallpaperPic() const { return false; }
  engine::Ref<engine::Node> GetPicRoot() const { return rect_picRoot; }
  // Returns a reference to the member, so a caller that needs the name after the window has moved
  // on to another picture must copy it.
  const std::string& PicName() const { return m_picName; }
  bool IsPlayingAnimation() const { return m_isPlayingAnimation; }
  DailyTaskShowType GetDailyTaskShowType() const { return m_dailyTaskShowType; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnUpdate() override;
  void OnDestroyWindow() override;

  // Layout steps, in the order they run.
  virtual void Adapt();
  virtual void CalBottomHeight();
  // The wallpaper override reads the paddings that Adapt has written, so Adapt has to run first.
  virtual void CalPictureSizeAndPos();
  virtual void AdjustPictureSize();
  virtual void Adjust_PictureRT_Scale();
  virtual void AdjustTitlePosition();
  virtual void AdjustBottomPanelHeight();
  // Pairs with OnReplayFailOrFinish: both screens show their skip hint here and hide it there, so
  // a replay that starts must end in that call whether it succeeds or fails.
  virtual void OnReadyReplay();
  virtual void OnReplayFailOrFinish();
  // True means the video panel has come up, false that it has gone. Panel_PaintFinish hides its
  // recommendations on true and checks again on false whether to show them.
  virtual void OnVideoCreateUIActiceChange(bool isShow);
  virtual void ShowTitle();

  bool CanLeave() const;
  /// Tells the navigation that the player closed the screen.
  void SendCloseMsg();
  bool IsVideoShown() const;
  // The reason is passed as a plain int; Panel_PaintFinish casts it from
  // PaintFinishViewExitArgs::ExitReason.
  void Exit(int reason);
  void ReplayFinishPicture();

  engine::Ref<FinishPanelSlider> dailyTaskSlider;
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> finishPanel;
  engine::Ref<VideoCreateComp> videoCreateComp;
  engine::Ref<UISkeletonPlayer> skeleton_title;
  engine::Ref<engine::Node> rect_picRoot;
  engine::Ref<engine::Node> pictureRT;
  engine::Ref<FinishPicturePanel> finishPicPanel;
  engine::Ref<engine::Node> otherPanelRT;
  engine::Ref<engine::Node> rect_waterMarkPanel;
  engine::Ref<engine::Node> waterMarkTemplate;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> bottomPanel;
  engine::Ref<engine::Node> rect_btnPanel;
  engine::Ref<Game::UI::ScaleButton> btn_replay;
  engine::Ref<Game::UI::ScaleButton> btn_save;
  engine::Ref<Game::UI::ScaleButton> btn_share;
  engine::Ref<Game::UI::ScaleButton> btn_continue;
  engine::Ref<ClickLikeRoot> likeRoot;
  engine::Ref<engine::CanvasGroup> canvasGroup_continue;
  engine::Ref<PicPaintDateComponent> picDate;
  float intervalTime = 0.07f;
  float magnifyTime = 0.3f;
  float shrinkTime = 0.26f;
  // Gap kept between the picture area and the bottom panel. The wallpaper layout adds it to the
  // bottom padding before centring the picture in what is left.
  float spaceY_PicRoot_BottomPanel = 60;

  bool m_isPlayingAnimation = false;
  std::string m_picName;
  // Both paddings are measured inward from the edges of panel, top and bottom, in the same units
  // as its size.
  float m_paddingTop = 0;
  float m_paddingBottom = 0;
  glm::vec2 m_originPos_finishPicPanel{0, 0};
  glm::vec2 m_originPos_btnContinue{0, 0};
  // Vertical offset from the centre of panel, positive upward, as the wallpaper layout computes
  // it.
  glm::vec2 m_originPos_normalPic{0, 0};
  glm::vec2 m_size_normalPic{0, 0};
  float m_presetHeight_bottomPanel = 0;
  float m_realHeight_bottomPanel = 0;
  engine::Ref<WaterMarkPanel> m_waterMarkPanel;
  // Starts as the zero value. The wallpaper button sends it along with the picture name, so it
  // must match the watermark on screen when the click arrives.
  WaterMarkType m_currentWaterMarkType{};
  bool m_haveDailyTaskSliderAnimation = false;
  bool m_canGatherDailyTaskReward = false;
  DailyTaskShowType m_dailyTaskShowType = DailyTaskShowType::Hide;
  int m_dailyTaskRecordCount = 0;
  float m_dailyTaskRatio = 0;
  bool m_isNewTransition = false;

 private:
  void RefreshDailyTask();
  void ShowFinishBtns();
  void ShowDailyTask();
  void OnDailyTaskFilled();
  void OnEntranceEnd();
  bool CanShowWaterMark(const std::string& picName) const;
  void SendDetailBtnClickMsg(DetailBtnType type);
  void OnReplayClick();
  void OnSaveClick();
  void OnShareClick();
  void OnContinueClick();
  void OnLikeBtnClick();
  void OnFinishPicClick();
  void OnWaterMarkClick(WaterMarkType type);
  void OnRecordPlayBackPreprocessSuccess();
  void OnPreprocessed(bool success);
  void DoExit(int reason);
  void OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);

  engine::Sequence m_enterSeq;
  Game::UI::Action m_enterComplete;
  bool m_isListening = false;
};

/// The window above everything that carries a copy of the finished picture back to its cell in the list after the
/// player leaves the finish screen.
class Panel_PaintFinishTransition final : public Game::UI::BaseWindow {
 public:
  static constexpr float kFlightSeconds = 0.5f;
  UI_RES_PATH("UI/Prefabs/Paint/Finish/Panel_PaintFinishTransition");

  static engine::Ref<Panel_PaintFinishTransition> ShowView();
  void SetPicPosAndSize(glm::vec3 worldPos, glm::vec2 size);
  void LoadPicture(const std::string& picName, std::function<void()> onFinish);
  void PlayPicAnimation(engine::Ref<engine::Node> targetPic, std::function<void()> onFinish);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  engine::Ref<engine::Node> picRoot;
  engine::Ref<engine::RawImage> rawImage;
  /// The flight's ease, named in the layout.
  std::string EaseName() const;
  void SetEaseName(std::string name);

  engine::Ease ease = engine::Ease::InOutSine;
  // The name and the ease value above describe the same curve and start out equal; a change to one
  // default needs the same change to the other.
  std::string m_easeName = "InOutSine";
  engine::Sequence m_seq;
};

}  // namespace Tessary::UI
