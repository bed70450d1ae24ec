#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "desktop/options.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {
class Window;
class RenderSystem;
}  // namespace engine

namespace desktop {

namespace server {
class LocalServer;
}  // namespace server

/// The game on the desktop: the window, the data-folder lock and the frame loop. It stands in for the phone's app
/// shell, so it turns minimising into a pause and closing (or SIGTERM and SIGINT) into the pause and quit that every
/// component hears before anything is torn down.
class Host {
 public:
  struct Mode {
    bool headless = false;
  };

  /// Applies the options, takes the data folder and opens the window. Any failure is one line for the player.
  static engine::Result<std::unique_ptr<Host>> Start(Options options, Mode mode);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Runs frames until the window closes; answers the program's exit code.
  int Run();
  /// One frame: the window's events, then the engine's frame. Answers false once the game should end.
  bool Step();

  /// Sends the pause as minimising does, or the resume.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  /// Delivers the pause and the quit to every component, once.
  void Quit();

  engine::Window& GetWindow() const { return *window_; }
  /// The local server started with the game, or null when the game talks to another.
  server::LocalServer* GetServer() const { return server_.get(); }
  const Options& GetOptions() const { return options_; }

 private:
  Host(Options options, InstanceLock lock, std::unique_ptr<server::LocalServer> server,
       std::unique_ptr<engine::Window> window);

  Options options_;
  InstanceLock lock_;
  std::unique_ptr<server::LocalServer> server_;
  std::unique_ptr<engine::Window> window_;
  engine::Ref<engine::RenderSystem> render_;
  std::optional<std::chrono::steady_clock::time_point> last_frame_;
  bool paused_ = false;
  bool quit_ = false;
};

/// Where the app's assets lie: the setting, or beside the program.
std::filesystem::path AssetsFolder();
/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace desktop
