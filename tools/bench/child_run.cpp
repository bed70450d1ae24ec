#include "child_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
  std::string program = "/proc/self/exe", child_mode = mode, folder = dataDir.string();
  char* arguments[] = {program.data(), child_mode.data(), folder.data(), nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::optional<std::string> said;
  if (spawned) {
    said.emplace();
    char buffer[256];
    for (ssize_t n; !(enough && enough(*said)) && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
      said->append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said.reset();
  }
  close(out[0]);
  return said;
}

}  // namespace bench
