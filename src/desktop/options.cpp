/*
 * Turns the command line into a configured process: the shared options are registered, parsed by
 * CLI11, then applied to the engine's settings, language, platform, screen and device clock. Apply
 * must run after parsing and before the data folder is locked, because it fills in data_dir when
 * none was given. Each step stops at its first error and hands it back, and whatever was set
 * before that point stays set. InstanceLock then owns one file descriptor whose lock marks the
 * data folder as taken until the object dies.
 */
#include "desktop/options.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace desktop {

void AddOptions(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.data_dir, "the player's data folder (default under XDG_DATA_HOME)");
  app.add_option("--date", options.date, "start the device's clock at \"YYYY-MM-DD HH:MM\"");
  app.add_option("--settings", options.settings_files, "a JSON file of settings to apply")->check(CLI::ExistingFile);
  app.add_option("--set", options.sets,
                 "set one setting, as KEY=VALUE; server.config.KEY=VALUE sets a key of the local server's global "
                 "configuration");
  // The footer is a callback, so the keys are read when the help text is built. Settings declared
  // after this call but before parsing are therefore listed too.
  app.footer([] {
    std::string text = "Settings (for --set and --settings):\n";
    for (const std::string& key : engine::Settings::Keys()) text += "  " + engine::Settings::About(key) + "\n";
    return text;
  });
}

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset, here and for HOME. With neither, the folder
  // is relative to the working directory: ./.local/share/veyrin.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "veyrin";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/veyrin";
}

engine::Result<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
  std::tm local{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  // The extra %c catches anything after the minutes: "2024-03-05 10:30" fills five fields and
  // passes, "2024-03-05 10:30x" fills six and is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d%c", &year, &month, &day, &hour, &minute, &tail) != 5 || month < 1 ||
      month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    return engine::Error{"--date: '" + text + "' is not \"YYYY-MM-DD HH:MM\""};
  }
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  // A negative value leaves it to mktime to work out whether daylight saving holds at that moment.
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  // mktime rolls a day that the month lacks into the next month, so a changed day exposes it:
  // 2024-02-30 comes back as 1 March, and 1 is not 30.
  if (moment == -1 || local.tm_mday != day) return engine::Error{"--date: '" + text + "' is no such day"};
  return std::chrono::system_clock::from_time_t(moment);
}

engine::Status Apply(Options& options, const std::filesystem::path& assets_dir) {
  if (engine::Status declared = engine::Settings::Declare(assets_dir / "settings.json"); !declared) return declared;
  for (const auto& file : options.settings_files) {
    if (engine::Status applied = engine::Settings::Apply(file); !applied) return applied;
  }
  for (const std::string& set : options.sets) {
    // The split is at the first '=', so the value may hold more of them: "a=b=c" sets a to "b=c".
    const size_t equals = set.find('=');
    if (equals == std::string::npos || equals == 0) return engine::Error{"--set: '" + set + "' is not KEY=VALUE"};
    constexpr std::string_view kServerConfig = "server.config.";
    // These items go to the server's map instead of the engine's settings. The prefix has 14
    // characters, so in "server.config.ads=0" the '=' is at 17 and the key is the 3 characters
    // from 14, "ads". A key given twice keeps its last value.
    if (set.starts_with(kServerConfig)) {
      if (equals == kServerConfig.size()) return engine::Error{"--set: '" + set + "' names no configuration key"};
      options.server_config[set.substr(kServerConfig.size(), equals - kServerConfig.size())] = set.substr(equals + 1);
      continue;
    }
    if (engine::Status stored = engine::Settings::Set(set.substr(0, equals), set.substr(equals + 1)); !stored) {
      return stored;
    }
  }
  const auto language = engine::Device::ParseLanguage(engine::Settings::Text("device.language"));
  if (!language) {
    return engine::Error{"setting 'device.language': '" + engine::Settings::Text("device.language") +
                         "' is no language name, such as English or ChineseSimplified"};
  }
  engine::Device::SetLanguage(*language);
  // Every value but "ios" means Android; no other text is refused here.
  engine::Device::SetPlatform(engine::Settings::Text("device.platform") == "ios" ? engine::RuntimePlatform::IPhonePlayer
                                                                                 : engine::RuntimePlatform::Android);
  engine::Screen::SetSize({static_cast<float>(engine::Settings::Int("device.screen_width")),
                           static_cast<float>(engine::Settings::Int("device.screen_height"))});
  // Without a date the device clock is not touched.
  if (!options.date.empty()) {
    auto start = ParseDate(options.date);
    if (!start) return start.error();
    engine::DeviceClock::StartAt(*start);
  }
  if (options.data_dir.empty()) options.data_dir = DefaultDataDir();
  return {};
}

engine::Result<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& data_dir) {
  std::error_code error;
  std::filesystem::create_directories(data_dir, error);
  if (error) return engine::Error{"data folder '" + data_dir.string() + "': " + error.message()};
  const std::string path = (data_dir / ".lock").string();
  // O_CLOEXEC keeps the descriptor out of programs started from this one; an inherited copy would
  // hold the lock after the game had closed.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return engine::Error{"data folder '" + data_dir.string() + "': " + std::strerror(errno)};
  // LOCK_NB makes a second run fail at once instead of waiting for the first to end. The system
  // drops the lock when the descriptor closes, even after a crash, so a .lock file left on disk
  // blocks nobody.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return engine::Error{"another Veyrin is already running on '" + data_dir.string() + "'"};
  }
  return InstanceLock(fd);
}

// The source is left with -1, so its destructor closes nothing. Otherwise the temporary that
// Acquire returns would give up the lock as soon as it was moved into the host.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace desktop
