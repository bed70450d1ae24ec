/*
 * Most answers are read from the engine settings at each call and nothing is kept between calls,
 * so a changed setting shows at the next question. The storage figures come from the file system
 * when their setting is negative, and free memory comes from the kernel's own list. Ending the
 * process is the one function here that acts on the companion: it records the event, logs it, then
 * asks for the end.
 */
#include "desktop/companion/device_facts.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "desktop/companion/companion.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "framework/json/json_value.h"

namespace desktop::companion::facts {
namespace {

constexpr int64_t kKibibyte = 1024;

// Climbs to the nearest folder that exists, since statvfs fails on a path not yet created: for
// "/data/game/saves" with only "/data" present, the disk of "/data" is measured. A relative path
// with no existing part runs down to empty and gives no figures.
std::optional<struct statvfs> DiskOf(const std::filesystem::path& folder) {
  struct statvfs disk {};
  std::error_code code;
  std::filesystem::path existing = folder;
  while (!existing.empty() && !std::filesystem::exists(existing, code)) existing = existing.parent_path();
  if (existing.empty() || statvfs(existing.c_str(), &disk) != 0) return std::nullopt;
  return disk;
}

}  // namespace

std::string AppVersion() { return engine::Settings::Text("sdk.app_version"); }
int AppVersionCode() { return static_cast<int>(engine::Settings::Int("sdk.app_version_code")); }
int OsApiLevel() { return static_cast<int>(engine::Settings::Int("sdk.os_api_level")); }

std::string OsVersion() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.release;
}

int EnterType() { return static_cast<int>(engine::Settings::Int("sdk.enter_type")); }

std::string LaunchExtra(const std::string& key) {
  auto extras = Game::JsonValue::Parse(engine::Settings::Text("sdk.launch_extras"));
  const Game::JsonValue* value = extras && extras->IsObject() ? extras->Find(key) : nullptr;
  if (!value || value->IsNull()) return {};
  return value->ToText();
}

bool Tablet() { return engine::Settings::Bool("device.tablet"); }
bool LowDevice() { return engine::Settings::Bool("sdk.low_device"); }

// Rounds to the nearest pixel: at a scale of 2.625, 50 dp is 131.25 and gives 131.
int PixelsForDp(int dp) { return static_cast<int>(std::lround(dp * engine::Settings::Number("sdk.dp_scale"))); }

int64_t FreeStorage(const std::filesystem::path& folder) {
  // Zero counts as a set figure, so a full disk can be staged; a negative one asks the real disk.
  if (const int64_t set = engine::Settings::Int("sdk.free_storage_bytes"); set >= 0) return set;
  const std::optional<struct statvfs> disk = DiskOf(folder);
  return disk ? static_cast<int64_t>(disk->f_bavail) * static_cast<int64_t>(disk->f_frsize) : -1;
}

int64_t TotalStorage(const std::filesystem::path& folder) {
  if (const int64_t set = engine::Settings::Int("sdk.total_storage_bytes"); set >= 0) return set;
  const std::optional<struct statvfs> disk = DiskOf(folder);
  return disk ? static_cast<int64_t>(disk->f_blocks) * static_cast<int64_t>(disk->f_frsize) : -1;
}

int64_t FreeMemory() {
  std::ifstream info("/proc/meminfo");
  // Each turn takes a name and its number, then drops the rest of the line with the unit. A line
  // whose number does not read fails the stream, which ends the loop with -1.
  for (std::string name; info >> name;) {
    int64_t kibibytes = 0;
    info >> kibibytes;
    if (name == "MemAvailable:") return kibibytes * kKibibyte;
    info.ignore(64, '\n');
  }
  return -1;
}

bool Installed(const std::string& app) {
  const std::vector<std::string> installed = engine::Settings::List("sdk.installed_apps");
  return std::find(installed.begin(), installed.end(), app) != installed.end();
}

void EndProcess(Companion& companion) {
  companion.Record("force_exit", {});
  engine::LogInfo("companion: the game asked to end the process");
  companion.RequestEnd();
}

}  // namespace desktop::companion::facts
