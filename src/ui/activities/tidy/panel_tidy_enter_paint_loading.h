#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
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

/// The screen between a tidy-up room's picture and the painting screen: the kitten of the apartment, one tip of
/// the activity a showing, the bar that fills with the download, and a way back when loading takes long.
class Panel_TidyEnterPaintLoading final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyEnterPaintLoading");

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
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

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
  void ShowNextTip();
  engine::Routine CheckNetworkSlow();

  engine::Ref<engine::UIImage> bg;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<UISkeletonPlayer> uiSkeletonPlayer;
  engine::Ref<Game::UI::ScaleButton> btn_back;
  engine::Ref<engine::Label> lb_tip;
  engine::Ref<engine::Node> lb_networkTip;
  engine::Ref<ProgressBar_Loading> progressBar;

  std::string m_picName;
  int m_picEnterCount = 0;
  float m_tragetProgress = 0;
  bool m_isNetworkSlow = false;
  bool m_openTimer = false;
  double mNetLoadStartTime = 0;
  bool m_isListening = false;
  std::shared_ptr<PaintInitFinishArgs> m_paintInitFinishArgs;
  std::vector<std::string> tipTextList;
  /// Runs on across showings, so that each shows the next tip.
  static inline int tip_Index = 0;
  engine::RoutineHandle m_networkRoutine;
  engine::Sequence sequence;
};

}  // namespace Tessary::UI
