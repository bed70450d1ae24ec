#include "desktop/host.h"

#include "desktop/companion/companion.h"
#include "desktop/server/embedded_server.h"
#include "desktop/server/local_server.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/terminate_report.h"
#include "engine/io/load_request.h"
#include "engine/io/resources.h"
#include "engine/render/input_events.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace desktop {
namespace {

/// The main thread's time for finished loads to make their textures in one frame, each costing a few tenths of a
/// millisecond to about one in the driver: back from a picture, a screenful of thumbnails arrives at once. While a
/// list is flung, its pictures arrive several at a time and one a frame is made.
constexpr std::chrono::microseconds kTextureTimePerFrame{4000};

}  // namespace

std::filesystem::path AssetsFolder() { return engine::Resources::Root(); }

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : program.parent_path();
}

Host::Host(Options options, InstanceLock lock, std::unique_ptr<server::LocalServer> server,
           std::unique_ptr<engine::Window> window)
    : options_(std::move(options)), lock_(std::move(lock)), server_(std::move(server)), window_(std::move(window)) {}

Host::~Host() {
  Quit();
  // Everything that the scenes hold goes while the window and its GL context still live.
  engine::Scenes::Clear();
  engine::Frame::Clear();
  engine::Routines::Clear();
  engine::DestroyAllKept();
  engine::LoadRequest::SetTextureBudget({});
  companion::Companion::Stop();
}

engine::Result<std::unique_ptr<Host>> Host::Start(Options options, Mode mode) {
  engine::log::ReportTerminate();
  if (engine::Status applied = Apply(options, AssetsFolder()); !applied) return applied.error();
  if (const std::string assets = engine::Settings::Text("assets.dir"); !assets.empty()) {
    engine::Resources::SetRoot(assets);
  }
  if (engine::Status stored = engine::Settings::Set("data.dir", options.data_dir.string()); !stored) {
    return stored.error();
  }
  auto lock = InstanceLock::Acquire(options.data_dir);
  if (!lock) return lock.error();

  engine::WindowOptions window_options;
  window_options.headless = mode.headless;
  // The window stands as the device does: a phone, a taller notched phone or a wider tablet.
  window_options.shape = engine::Screen::Size();
  // A headless run steps frames itself, as fast as they come.
  if (mode.headless) window_options.frame_rate = 0;
  auto window = engine::Window::Open(window_options);
  if (!window) return window.error();

  // The phone's native side and the maker's servers, which the desktop provides itself.
  if (engine::Status companion =
          companion::Companion::Start({.data_dir = options.data_dir, .under_driver = mode.headless});
      !companion) {
    return companion.error();
  }
  auto local_server = server::StartEmbeddedServer(ProgramFolder(), options.server_config);
  if (!local_server) return local_server.error();
  // The SDK's extra configuration: the data folder's own file when it has one, else the one the content holds.
  if (engine::Settings::Text("sdk.extra_config_file").empty() &&
      !std::filesystem::exists(options.data_dir / "companion" / "extra_config.json")) {
    std::filesystem::path content = engine::Settings::Text("server.content_dir");
    if (content.empty()) content = ProgramFolder().parent_path() / "content";
    if (engine::Status set =
            engine::Settings::Set("sdk.extra_config_file", (content / "server" / "extra_config.json").string());
        !set) {
      return set.error();
    }
  }

  if (engine::Status fonts = engine::SharedFontLibrary().AddDefaultSets(); !fonts) return fonts.error();
  engine::CanvasScaler::ForceTablet(engine::Settings::Bool("device.tablet"));
  engine::CanvasScaler::ForceNotch(engine::Settings::Bool("device.notch"));
  engine::Resources::Install();
  // Layouts rebuild in the draw phase before anything is drawn, so the UI systems go first.
  engine::InstallUISystems();
  engine::LoadRequest::SetTextureBudget(
      {.per_frame = kTextureTimePerFrame, .hurried = [] { return engine::ScrollRect::AnyInMotion(); }});

  std::unique_ptr<Host> host(
      new Host(std::move(options), std::move(*lock), std::move(*local_server), std::move(*window)));
  host->render_ = engine::RenderSystem::Install();
  if (mode.headless) host->render_->SetDrawing(false);

  const std::string scene = engine::Settings::Text("start.scene");
  if (engine::Status loaded = engine::Scenes::LoadNow(scene); !loaded) {
    return engine::Error{"scene '" + scene + "': " + loaded.message()};
  }
  return host;
}

void Host::SetPaused(bool paused) {
  if (paused_ == paused || quit_) return;
  paused_ = paused;
  engine::Frame::Pause(paused);
}

void Host::Quit() {
  if (quit_) return;
  quit_ = true;
  // The pause comes first: the full save runs on it.
  engine::Frame::Quit(!paused_);
  engine::FlushDestroyed();
}

bool Host::Step() {
  if (quit_) return false;
  bool close = false;
  for (engine::WindowEvent event : engine::PollEventsIntoInput(*window_)) {
    switch (event) {
      case engine::WindowEvent::CloseRequested:
        close = true;
        break;
      case engine::WindowEvent::Minimized:
        SetPaused(true);
        break;
      case engine::WindowEvent::Restored:
        SetPaused(false);
        break;
      default:
        break;
    }
  }
  if (close) {
    Quit();
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  engine::Frame::Run(last_frame_ ? std::chrono::duration<double>(now - *last_frame_).count() : 0.0);
  last_frame_ = now;
  // The game's own leaving ends with the native side's forced exit, once everything is saved.
  if (const companion::Companion* companion = companion::Companion::Current(); companion && companion->EndRequested()) {
    Quit();
  }
  return !quit_;
}

int Host::Run() {
  while (Step()) {
  }
  return 0;
}

}  // namespace desktop
