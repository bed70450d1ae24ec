/*
 * Covers the screen while a picture loads and reports how the load ends. From showing to hiding it
 * listens to three game events: load progress moves the bar, phase changes handle failure, parsing
 * and the backup load, and the finish event passes the result on and hides the window. Next to
 * these runs a timed routine that reveals the back button and later a network tip if loading drags
 * on. The enter count read at showing decides whether statistics are sent. Both early exits,
 * failure and back, go through ExitWith, while a normal finish hides directly.
 */
#include "ui/paint/loading/paint_loading_window.h"

#include <algorithm>
#include <cmath>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/loading/progress_bar_loading.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {

namespace {

using Phase = PaintInitProcessArgs::ProcessPhase;
using ExitReason = LoadingViewExitArgs::ExitReason;

constexpr float kNotchOffset = 88;

// Used for the log line only. The switch has no default, so a compiler can warn about a new phase
// that lacks a name, and a value outside the enum gives "?".
const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::LoadImageData:
      return "LoadImageData";
    case Phase::LoadImageDataFailed:
      return "LoadImageDataFailed";
    case Phase::ProcessTexture:
      return "ProcessTexture";
    case Phase::LoadBackupTextureAssets:
      return "LoadBackupTextureAssets";
  }
  return "?";
}

// Only the first entry into a picture is reported.
void SendFirstEnter(const std::string& picName, int enterCount, StatisticsHelper_New::Action_PictureEnter action) {
  if (enterCount == 0) StatisticsHelper_New::Send_PictureEnter(picName, action);
}

}  // namespace

void PaintLoadingWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top2;
  // The window brings its own bg image, which EnterAnimation makes opaque at once, so it asks for
  // no mask.
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void PaintLoadingWindow::OnInitEnd() {
  if (Game::UI::ScaleButton* back = btn_back.Get()) {
    back->on_click.Add(this, &PaintLoadingWindow::OnBackBtnClick);
    if (GameUtil::IsIPhoneX()) {
      engine::Node& node = back->GetNode();
      // The shift is relative to the current position: a button at y -40 ends up at -128. It
      // belongs in one-time setup, since running it at each showing would push the button down by
      // another 88.
      node.SetAnchoredPosition(node.AnchoredPosition() - glm::vec2(0, kNotchOffset));
    }
  }
  if (ProgressBar_Loading* bar = progressBar.Get()) bar->Init();
}

void PaintLoadingWindow::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const std::string* picName = showData.Find<std::string>(kPicNameKey);
  // Catches a showing with no data at all. Data that merely lacks the name gets past this and is
  // stopped by the empty-name test below. Either return comes before AddEvents, so no listeners
  // are added.
  if (!picName && showData.data.has_value() == false && showData.begin() == showData.end()) {
    engine::LogError("{} => OnBeforeShow, showData is null", m_logName);
    return;
  }
  m_picName = picName ? *picName : std::string();
  if (m_picName.empty()) {
    engine::LogError("{} => OnBeforeShow, m_picName is nullOrEmpty", m_logName);
    return;
  }
  // Read once and kept, so every report of this load goes by the same count even if the stored one
  // changes meanwhile.
  m_picEnterCount = DataHelper::GetPictureEnterCount(m_picName);
  // The reset comes before the listeners are added, so the first load event meets an empty bar and
  // no running check from an earlier picture.
  ResetState();
  AddEvents();
  SendFirstEnter(m_picName, m_picEnterCount, StatisticsHelper_New::Action_PictureEnter::load_picture);
  OnPictureShown();
}

void PaintLoadingWindow::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // Lets go of the finish data, which would otherwise stay alive with the hidden window until the
  // next picture.
  m_paintInitFinishArgs.reset();
  RemoveEvents();
  StopNetworkCheck();
}

void PaintLoadingWindow::OnDestroyWindow() { RemoveEvents(); }

// Serves both a new showing and the switch to backup textures. It also stops the network check,
// and only StartProgress starts that again, so the back button stays hidden until a new start
// event arrives and the first wait has passed.
void PaintLoadingWindow::ResetState() {
  if (ProgressBar_Loading* bar = progressBar.Get()) bar->SetProgress(0.f);
  m_tragetProgress = 0;
  m_isNetworkSlow = false;
  if (btn_back) btn_back->GetNode().SetActive(false);
  if (engine::Node* tip = lb_networkTip.Get()) tip->SetActive(false);
  StopNetworkCheck();
}

void PaintLoadingWindow::AddEvents() {
  // Without this guard, a second showing with no hide in between would register each handler twice
  // and handle each event twice.
  if (m_isListening) return;
  m_isListening = true;
  GameResponse::Load::onImageDataLoadProgress.Add(this, &PaintLoadingWindow::OnImageDataLoadProgress);
  GameResponse::Paint::onPaintInitProcess.Add(this, &PaintLoadingWindow::OnPaintInitProcess);
  GameResponse::Paint::onPaintInitFinish.Add(this, &PaintLoadingWindow::OnPaintInitFinish);
}

// Called on hide and again on destruction, so a window destroyed without being hidden first does
// not leave its handlers behind.
void PaintLoadingWindow::RemoveEvents() {
  m_isListening = false;
  GameResponse::Load::onImageDataLoadProgress.Remove(this, &PaintLoadingWindow::OnImageDataLoadProgress);
  GameResponse::Paint::onPaintInitProcess.Remove(this, &PaintLoadingWindow::OnPaintInitProcess);
  GameResponse::Paint::onPaintInitFinish.Remove(this, &PaintLoadingWindow::OnPaintInitFinish);
}

void PaintLoadingWindow::StartProgress(bool isLoadFromNet) {
  // Only a network load is timed, so mNetLoadStartTime means something only while m_openTimer is
  // true. The slow check below starts for local loads too.
  m_openTimer = isLoadFromNet;
  if (isLoadFromNet) mNetLoadStartTime = engine::Time::RealtimeSinceStartup();
  // A repeated start event must not leave two routines running, or the older one would show the
  // button and tip too early.
  m_networkRoutine.Stop();
  m_networkRoutine = StartRoutine(CheckNetworkSlow());
}

void PaintLoadingWindow::StopNetworkCheck() {
  m_networkRoutine.Stop();
  m_networkRoutine = {};
}

void PaintLoadingWindow::OnImageDataLoadProgress(const std::shared_ptr<ImageDataLoadProgressArgs>& args) {
  // The start event only sets up the timer and the slow check; its progress value is not read.
  if (args->isOnStart) {
    StartProgress(args->isLoadFromNet);
    return;
  }
  // Loading fills just the kLoadShare part of the bar, and OnPaintInitFinish sets it to full. A
  // progress of 0.5 is stored as 50 * kLoadShare and reaches the bar as 0.5 * kLoadShare. The
  // clamp keeps values outside 0 to 1 from overshooting that part.
  m_tragetProgress = std::clamp(args->progress, 0.f, 1.f) * kLoadShare * 100;
  if (ProgressBar_Loading* bar = progressBar.Get()) bar->SetProgress(m_tragetProgress / 100);
}

void PaintLoadingWindow::OnPaintInitProcess(const std::shared_ptr<PaintInitProcessArgs>& args) {
  engine::LogInfo("{} => phase {}", m_logName, PhaseName(args->phase));
  switch (args->phase) {
    case Phase::LoadImageData:
      // Nothing to do here, since progress arrives through OnImageDataLoadProgress.
      break;
    case Phase::LoadImageDataFailed:
      // The failure panel is opened first, then this window tells its listeners and hides.
      if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Panel_loadFaild>();
      ExitWith(static_cast<int>(ExitReason::LoadingFailed));
      break;
    case Phase::ProcessTexture:
      if (m_openTimer) {
        // The cast drops the fraction, so 3.9 is reported as 3. The cost is logged every time but
        // sent only on the first entry into the picture.
        const int cost = static_cast<int>(engine::Time::RealtimeSinceStartup() - mNetLoadStartTime);
        if (m_picEnterCount == 0) {
          StatisticsHelper_New::Send_PictureEnterWithCostTime(
              m_picName, StatisticsHelper_New::Action_PictureEnter::load_success, cost);
        }
        engine::LogInfo("cost time: {}", cost);
        // Uses up the start time. Another ProcessTexture without a new network start takes the
        // branch without a cost.
        m_openTimer = false;
      } else {
        SendFirstEnter(m_picName, m_picEnterCount, StatisticsHelper_New::Action_PictureEnter::load_success);
      }
      // From here on the picture is being parsed and the player cannot leave.
      StopNetworkCheck();
      if (btn_back) btn_back->GetNode().SetActive(false);
      if (engine::Node* tip = lb_networkTip.Get()) tip->SetActive(false);
      break;
    case Phase::LoadBackupTextureAssets:
      // Loading begins again from another source, so the bar goes back to zero and the waiting
      // starts afresh.
      ResetState();
      break;
  }
}

void PaintLoadingWindow::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  m_paintInitFinishArgs = args;
  if (ProgressBar_Loading* bar = progressBar.Get()) bar->SetProgress(1.f);
  SendFirstEnter(m_picName, m_picEnterCount, StatisticsHelper_New::Action_PictureEnter::show_coloring_page);
  // The result is handed over before Hide, while the window still holds the data. With no handlers
  // the arguments are not built, but the window hides all the same.
  if (UIBridge::onLoadPaintPictureFinished.HasHandlers()) {
    auto finished = std::make_shared<LoadPaintPictureFinishedArgs>();
    finished->picName = args->picNameID;
    finished->runtimeData = args->runtimeData;
    finished->isDetectedBlackTexture = args->isDetectedBlackTexture;
    UIBridge::onLoadPaintPictureFinished(finished);
  }
  Hide();
}

// The window does not decide by itself whether the player may leave. It sends a request and exits
// only when the reply allows it; if nobody handles the request, the click does nothing.
void PaintLoadingWindow::OnBackBtnClick() {
  if (!UIBridge::onRequestExitLoadingView.HasHandlers()) return;
  auto request = std::make_shared<RequestExitLoadingViewArgs>();
  request->picName = m_picName;
  engine::Ref<PaintLoadingWindow> self(this);
  request->onResultReply = [self](bool allowed) {
    // The reply may come after this method has returned, so the window reference is tested again
    // at that moment.
    if (allowed && self) self->ExitWith(static_cast<int>(ExitReason::ClickBack));
  };
  UIBridge::onRequestExitLoadingView(request);
}

void PaintLoadingWindow::OnAndroidBackDown() {
  // The key is ignored until CheckNetworkSlow has finished its first wait, and then makes the same
  // request as the back button.
  if (m_isNetworkSlow) OnBackBtnClick();
}

// The reason travels as an int and is cast back to ExitReason here, so callers must pass a cast
// value of that enum. Listeners hear the reason before the window starts to hide.
void PaintLoadingWindow::ExitWith(int reason) {
  if (UIBridge::onLoadingViewExit.HasHandlers()) {
    auto exit = std::make_shared<LoadingViewExitArgs>();
    exit->exitReason = static_cast<ExitReason>(reason);
    UIBridge::onLoadingViewExit(exit);
  }
  Hide();
}

// The waits run one after the other, so the tip appears after the sum of both: waits of 5 and 10
// seconds would show the button at 5 and the tip at 15. Stopping the routine earlier cancels
// whatever is still to come.
engine::Routine PaintLoadingWindow::CheckNetworkSlow() {
  co_await engine::Seconds(kBackButtonSeconds);
  m_isNetworkSlow = true;
  if (btn_back) btn_back->GetNode().SetActive(true);
  co_await engine::Seconds(kNetworkTipSeconds);
  if (engine::Node* tip = lb_networkTip.Get()) tip->SetActive(true);
}

void PaintLoadingWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // An exit fade may still be running, and two sequences would pull the same alpha values in
  // opposite directions.
  sequence.Kill();
  // The background is opaque from the first frame and covers what lies behind, while the content
  // and the figure fade in. Setting the alphas here also undoes what the last exit fade left at
  // zero.
  if (bg) bg->SetAlpha(1);
  if (content) content->SetAlpha(0);
  sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                 .Insert(0, engine::Tween::Fade(content, 1, kFadeSeconds).SetEase(engine::Ease::InCubic));
  if (UISkeletonPlayer* figure = uiSkeletonPlayer.Get()) {
    figure->SetAlpha(0);
    sequence.Insert(0, figure->DoFade(1, kFadeSeconds, engine::Ease::InCubic));
  }
  // The screen counts as shown at once; the fades run on.
  if (onComplete) onComplete();
}

void PaintLoadingWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  sequence.Kill();
  sequence =
      engine::Sequence::Create(engine::Ref<engine::Object>(this))
          .Insert(
              0, engine::Tween::Fade(engine::Ref<engine::Graphic>(bg), 0, kFadeSeconds).SetEase(engine::Ease::OutCubic))
          .Insert(0, engine::Tween::Fade(content, 0, kFadeSeconds).SetEase(engine::Ease::OutCubic));
  if (UISkeletonPlayer* figure = uiSkeletonPlayer.Get()) {
    sequence.Insert(0, figure->DoFade(0, kFadeSeconds, engine::Ease::OutCubic));
  }
  // Unlike on entry, the callback waits for the fades. They are all inserted at 0 and run side by
  // side, so the exit takes kFadeSeconds in total, not a multiple of it.
  sequence.OnComplete(std::move(onComplete));
}

void PaintLoadingWindow::Bind(engine::Fields& fields) {
  // Each string is the key under which the member is looked up, so renaming a member does not
  // require a new key, but changing a key must be matched where the fields are filled.
  fields("bg", bg)("content", content)("uiSkeletonPlayer", uiSkeletonPlayer)("btn_back", btn_back);
  fields("lb_tip", lb_tip)("lb_networkTip", lb_networkTip)("progressBar", progressBar);
}

}  // namespace Tessary::UI
