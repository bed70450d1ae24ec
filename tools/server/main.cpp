// veyrin-server: the game's servers on this machine, alone, for a game started with api.url and cdn.urls set to it.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/options.h"
#include "desktop/server/embedded_server.h"
#include "desktop/server/local_server.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

// Returns 2 when the options or settings are refused, 1 when the server cannot start, and 0 after
// a signal has ended it.
int main(int argc, char** argv) {
  CLI::App app{"Serves the game's remote configuration, content CDN and neighbouring services on one port."};
  desktop::Options options;
  desktop::AddOptions(app, options);
  int port = 0;
  std::string bind;
  // The range is checked just for a port that is given, so 0 remains free to mean none.
  app.add_option("--port", port, "the port to listen on; a free one when not given")->check(CLI::Range(1, 65535));
  app.add_option("--bind", bind, "the address to listen on (default loopback)");
  CLI11_PARSE(app, argc, argv);

  // Resolving the running program's own link makes the assets folder independent of the working
  // directory: a program in /opt/game/bin uses /opt/game/assets.
  const std::filesystem::path program_dir = std::filesystem::canonical("/proc/self/exe").parent_path();
  if (engine::Status applied = desktop::Apply(options, program_dir.parent_path() / "assets"); !applied) {
    std::fprintf(stderr, "veyrin-server: %s\n", applied.message().c_str());
    return 2;
  }
  // A port of 0 becomes an empty string and is skipped like an empty address, so an option left
  // out does not overwrite its setting.
  for (const auto& [key, value] :
       {std::pair<std::string, std::string>{"server.port", port ? std::to_string(port) : ""}, {"server.bind", bind}}) {
    if (value.empty()) continue;
    if (engine::Status set = engine::Settings::Set(key, value); !set) {
      std::fprintf(stderr, "veyrin-server: %s\n", set.message().c_str());
      return 2;
    }
  }

  // The signals wait for this thread alone; the server's threads never see them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // New threads inherit the mask of the thread that creates them, so this has to come before the
  // server starts.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  auto server_options = desktop::server::OptionsFromSettings(program_dir, options.server_config);
  if (!server_options) {
    std::fprintf(stderr, "veyrin-server: %s\n", server_options.message().c_str());
    return 1;
  }
  server_options->requestLog = desktop::server::RequestLogPath(options.data_dir);
  auto server = desktop::server::LocalServer::Start(std::move(*server_options));
  if (!server) {
    std::fprintf(stderr, "veyrin-server: %s\n", server.message().c_str());
    return 1;
  }
  std::printf("%s\n", (*server)->BaseUrl().c_str());
  // Output to a pipe is buffered in blocks; without the flush, a program waiting for the address
  // would not see it while the server runs.
  std::fflush(stdout);
  int received = 0;
  // Sleeps until one of the blocked signals is pending. Returning normally then lets `server` be
  // destroyed.
  sigwait(&signals, &received);
  return 0;
}
