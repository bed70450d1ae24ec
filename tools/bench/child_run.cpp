/*
 * Starts the bench program again as a child process and brings its findings back as text through a
 * pipe. ChildFigure wraps RunChild with a data folder that it clears before and after, and turns
 * the text behind a key into a number. StartGameUntil serves the other side: a child calls it to
 * bring the game to a known state before it measures.
 */
#include "child_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/settings.h"

extern char** environ;

namespace bench {

std::optional<std::string> RunChild(const char* mode, const std::filesystem::path& dataDir,
                                    const std::function<bool(const std::string&)>& enough) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // posix_spawn takes its arguments as non-const char pointers, so the strings are kept in named
  // locals that outlive the call.
  std::string program = "/proc/self/exe", child_mode = mode, folder = dataDir.string();
  char* arguments[] = {program.data(), child_mode.data(), folder.data(), nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end, or read would never see the end of the child's
  // output.
  close(out[1]);
  std::optional<std::string> said;
  if (spawned) {
    said.emplace();
    char buffer[256];
    // The test runs before each read, so no read blocks once the text suffices. Output may arrive
    // in pieces, which is why it sees all the text so far.
    for (ssize_t n; !(enough && enough(*said)) && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
      said->append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    // Stopping early does not end the child: this waits until it exits by itself.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said.reset();
  }
  close(out[0]);
  return said;
}

std::optional<double> ChildFigure(const char* mode, const std::string& folderName, const std::string& key) {
  // The run's own folder: the companion keeps its cloud file beside the data folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const std::optional<std::string> said = RunChild(mode, folder / "data");
  std::filesystem::remove_all(folder);
  // With key "p99 " and the output "p99 12.345", the number is parsed from just behind the key and
  // gives 12.345.
  const size_t at = said ? said->find(key) : std::string::npos;
  if (at == std::string::npos) return std::nullopt;
  return std::stod(said->substr(at + key.size()));
}

std::unique_ptr<desktop::Host> StartGameUntil(desktop::Options options, desktop::Host::Mode mode,
                                              const std::function<bool()>& ready, std::chrono::seconds giveUp) {
  if (!engine::Settings::Declare(desktop::AssetsFolder() / "settings.json")) return nullptr;
  auto host = desktop::Host::Start(std::move(options), mode);
  if (!host) {
    std::fprintf(stderr, "veyrin-bench: %s\n", host.message().c_str());
    return nullptr;
  }
  const auto start = std::chrono::steady_clock::now();
  while (!ready()) {
    if (!(*host)->Step() || std::chrono::steady_clock::now() - start > giveUp) return nullptr;
  }
  return std::move(*host);
}

}  // namespace bench
