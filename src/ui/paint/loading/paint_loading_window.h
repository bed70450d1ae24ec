#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct ImageDataLoadProgressArgs;
struct PaintInitFinishArgs;
struct PaintInitProcessArgs;
}  // namespace Tessary

namespace Tessary::UI {

class ProgressBar_Loading;
class UISkeletonPlayer;

/// What the loading screens before the painting screen share. They watch the picture-enter pipeline: the file
/// load fills the bar up to 90 %, a slow load offers a way back, a failed one shows the load-failed page, and a
/// ready model goes on to the navigation, which opens the painting screen. Each screen brings its own tips.
class PaintLoadingWindow : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  static constexpr const char* kPicNameKey = "picName";
  /// Seconds before the back button, and then the network tip, appear.
  static constexpr float kBackButtonSeconds = 5;
  static constexpr float kNetworkTipSeconds = 3;
  /// The file load alone fills the bar this far.
  static constexpr float kLoadShare = 0.9f;
  static constexpr float kFadeSeconds = 0.4f;

  /// Starts the slow-network watch again; a load from the network is also timed.
  void StartProgress(bool isLoadFromNet);

  const std::string& PicName() const { return m_picName; }
  bool IsNetworkSlow() const { return m_isNetworkSlow; }
  float TargetProgress() const { return m_tragetProgress; }

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  /// logName opens each line this screen logs.
  explicit PaintLoadingWindow(const char* logName) : m_logName(logName) {}

  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;
  /// Called once a showing has its picture and listens to the pipeline.
  virtual void OnPictureShown() {}

  engine::Ref<engine::Label> lb_tip;
  std::vector<std::string> tipTextList;

 private:
  void ResetState();
  void AddEvents();
  void RemoveEvents();
  void OnImageDataLoadProgress(const std::shared_ptr<ImageDataLoadProgressArgs>& args);
  void OnPaintInitProcess(const std::shared_ptr<PaintInitProcessArgs>& args);
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnBackBtnClick();
  void ExitWith(int reason);
  void StopNetworkCheck();
  engine::Routine CheckNetworkSlow();

  engine::Ref<engine::UIImage> bg;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<UISkeletonPlayer> uiSkeletonPlayer;
  engine::Ref<Game::UI::ScaleButton> btn_back;
  engine::Ref<engine::Node> lb_networkTip;
  engine::Ref<ProgressBar_Loading> progressBar;

  const char* m_logName;
  std::string m_picName;
  int m_picEnterCount = 0;
  float m_tragetProgress = 0;
  bool m_isNetworkSlow = false;
  bool m_openTimer = false;
  double mNetLoadStartTime = 0;
  bool m_isListening = false;
  std::shared_ptr<PaintInitFinishArgs> m_paintInitFinishArgs;
  engine::RoutineHandle m_networkRoutine;
  engine::Sequence sequence;
};

}  // namespace Tessary::UI
