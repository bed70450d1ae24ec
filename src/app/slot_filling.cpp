/*
 * Supplies the callbacks through which lower levels reach the SDK, the server configuration, the
 * playback and the windows without including them. FillSlots runs the groups one after another,
 * and each only assigns callables. The managers and windows are looked up inside those callables,
 * so filling can come before they exist, and a lookup that finds nothing gives an empty or false
 * answer where the slot returns one.
 */
#include "app/slot_filling.h"

#include <optional>
#include <string>

#include "app/game_manager.h"
#include "commerce/analytics/statistics_helper.h"
#include "commerce/slots.h"
#include "common/slots.h"
#include "facades/slots.h"
#include "framework/json/json_value.h"
#include "framework/slots.h"
#include "framework/windows/ui_manager.h"
#include "minigames/slots.h"
#include "net/config/server_config_helper.h"
#include "painting/canvas/paint_controller_answers.h"
#include "painting/playback/paint_playback_controller.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/slots.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/home/events/feature_and_event_window.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/minigames/storage_play_window.h"

namespace Tessary {

namespace {

/// The exception reports go to analytics through the SDK.
void FillFrameworkSlots() {
  Game::FrameworkSlots::exceptionReporter = [](std::string_view event, const Game::JsonValue& parameters) {
    // The SDK is looked up for each report; a report made while there is none is dropped.
    if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
      sdk->SendErrorExceptionEvent(std::string(event), parameters);
    }
  };
}

void FillCommonSlots() {
  // This slot takes the function itself, since its signature needs no adapting; the other two wrap
  // their calls in lambdas.
  CommonSlots::dayBookkeeping = &GameManager::CheckActiveDay;
  CommonSlots::configuredMusicName = [] { return ServerConfigHelper::GetBgMusicName(); };
  CommonSlots::sendMusicProperty = [](const std::string& musicName) {
    StatisticsHelper::Send_MusicChangeProperty(musicName);
  };
}

/// Recovery of painted pictures replays them through the time-lapse, a level above the picture model.
RecoveryPlayback TimeLapsePlayback() {
  return {
      .breakAndReset = [] { PaintPlaybackHelper::BreakAndResetPlayback(); },
      .preprocessWithoutScene =
          [](const std::string& picNameID, std::function<void(bool)> onFinish) {
            PaintPlaybackHelper::PreprocessWithoutAPScene(picNameID, std::move(onFinish));
          },
      .paintTextureData = []() -> std::shared_ptr<PaintTextureData> {
        using State = PaintPlaybackController::State;
        // Asking for the texture data must not create a controller as a side effect, so no
        // controller simply means no data.
        const engine::Ref<PaintPlaybackController> controller = PaintPlaybackController::InstanceNotAutoCreate();
        if (!controller) return nullptr;
        const State state = controller->CurrentState();
        // Only these three states count as having data to hand out. In any other state the caller
        // gets null, even though the controller exists.
        const bool hasModel = state == State::Ready || state == State::Playing || state == State::FinishPlaying;
        return hasModel ? controller->GetCurrentPaintTextureData() : nullptr;
      },
      .play =
          [](const std::string& picNameID, std::function<void()> onFinish) {
            const engine::Ref<PaintPlaybackController> controller = PaintPlaybackController::InstanceNotAutoCreate();
            // Play starts only for the picture that was prepared and is still waiting. If picture
            // A is ready and B is asked for, the answer is false, nothing starts and onFinish is
            // not run from here.
            if (!controller || controller->CurrentPicNameID() != picNameID ||
                controller->CurrentState() != PaintPlaybackController::State::Ready) {
              return false;
            }
            PaintPlaybackHelper::Play(picNameID, std::move(onFinish));
            return true;
          },
      .playToEnd = [] { PaintPlaybackHelper::PlayToEnd(); },
      .playbackTexture = []() -> engine::Ref<engine::RenderTarget> {
        const engine::Ref<PaintPlaybackController> controller = PaintPlaybackController::InstanceNotAutoCreate();
        // Draws at the moment of the call, so the caller gets the current playback picture, or an
        // empty reference without a controller.
        return controller ? controller->DrawPlaybackTextureNow() : engine::Ref<engine::RenderTarget>{};
      },
  };
}

void FillServiceSlots() {
  PictureSlots::recoveryPlayback = TimeLapsePlayback();
  // The analytics name the state of two home windows while they exist.
  CommerceSlots::galleryClassName = []() -> std::optional<std::string> {
    // The window registers itself in a static reference; reading it neither opens nor creates the
    // gallery. No window gives nullopt, which callers can tell apart from an empty class name.
    const UI::NewGalleryWindow* gallery = UI::NewGalleryWindow::m_instance.Get();
    return gallery ? std::optional<std::string>(gallery->GetCurClassName()) : std::nullopt;
  };
  CommerceSlots::eventsWindowShowsNews = [] {
    const UI::FeatureAndEventWindow* window = UI::FeatureAndEventWindow::m_instance.Get();
    // A missing window and a window on another tab both answer false.
    return window && window->CurType() == UI::FeatureAndEventWindow::TagType::events;
  };
}

/// The puzzles' frame shows and hides the play window and plays its win burst.
void FillMinigameSlots() {
  MinigameSlots::showPlayWindow = [] {
    if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<UI::Storage_PlayWindow>();
  };
  MinigameSlots::hidePlayWindow = [] {
    if (auto manager = Game::UI::UIManager::Instance()) manager->HideWindow<UI::Storage_PlayWindow>(false);
  };
  // A plain static function, bound directly, while showing and hiding have to find the window
  // manager first.
  MinigameSlots::winSkeletonOpen = &UI::Storage_PlayWindow::OpenShownWinSkeleton;
}

}  // namespace

// Must run before anything calls through a slot. The groups fill different slots and do not depend
// on one another's order.
void FillSlots() {
  FillFrameworkSlots();
  FillCommonSlots();
  FillServiceSlots();
  // What the levels below ask of the paint controller.
  PaintControllerAnswers::FillSlots();
  FillMinigameSlots();
}

}  // namespace Tessary
