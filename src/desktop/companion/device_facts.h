#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace desktop::companion {

class Companion;

/// What the phone says about itself: settable facts from the settings "sdk.*" and "device.*", and true figures
/// where the desktop has them (storage and memory).
namespace facts {

std::string AppVersion();
int AppVersionCode();
int OsApiLevel();
/// The desktop's own system, as "Linux 6.1.0".
std::string OsVersion();
int EnterType();
/// A value of the launch extras ("sdk.launch_extras"), such as "open_deeplink" or "notify_id"; empty when absent.
std::string LaunchExtra(const std::string& key);
bool Tablet();
bool LowDevice();
int PixelsForDp(int dp);
/// Free and total bytes of the disk that holds `folder`, unless the settings fix them.
int64_t FreeStorage(const std::filesystem::path& folder);
int64_t TotalStorage(const std::filesystem::path& folder);
int64_t FreeMemory();
/// Whether an app is installed, by its package name or its link scheme.
bool Installed(const std::string& app);

/// Ends the run, as the phone's forced exit ends the app: the host closes the game after the frame, as for a closed
/// window, so that a script driving it sees the game end and everything it holds is let go in order.
void EndProcess(Companion& companion);

}  // namespace facts
}  // namespace desktop::companion
