#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace CLI {
class App;
}  // namespace CLI

namespace desktop {

/// The options that the game and the driver share.
struct Options {
  std::filesystem::path data_dir;
  std::string date;  ///< "YYYY-MM-DD HH:MM" in the device's zone; empty for the real date.
  std::vector<std::filesystem::path> settings_files;
  std::vector<std::string> sets;  ///< KEY=VALUE
  /// The `--set server.config.KEY=VALUE` items, which the local server lays over its global configuration.
  std::map<std::string, std::string> server_config;
};

/// Adds the shared options to a command line, with the settings' keys in its help text.
void AddOptions(CLI::App& app, Options& options);

/// Declares the settings, applies files and `--set` in that order, sizes the screen and starts the device clock.
/// Any unknown key or bad value is an error that says which.
engine::Status Apply(Options& options, const std::filesystem::path& assets_dir);

/// The data folder when none is given: under XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path DefaultDataDir();

/// Parses "YYYY-MM-DD HH:MM", read in the device's zone, into a moment.
engine::Result<std::chrono::system_clock::time_point> ParseDate(const std::string& text);

/// Keeps a second run off the same data folder for as long as it lives.
class InstanceLock {
 public:
  static engine::Result<InstanceLock> Acquire(const std::filesystem::path& data_dir);
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace desktop
