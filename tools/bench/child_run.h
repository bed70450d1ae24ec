#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/host.h"

namespace bench {

/// Runs this program again, in a process of its own, as `/proc/self/exe mode dataDir`, and reads what it prints until
/// `enough` holds for the text so far (with none, until its output ends). Answers that text, or none when the
/// process could not be started or did not exit cleanly.
std::optional<std::string> RunChild(const char* mode, const std::filesystem::path& dataDir,
                                    const std::function<bool(const std::string&)>& enough = {});

/// A figure measured in a child of its own, on a fresh folder under the temporary one named `folderName` and this
/// process: the number that the child prints after `key`, or none when it prints none.
std::optional<double> ChildFigure(const char* mode, const std::string& folderName, const std::string& key);

/// In a child: the game, started with `options`, stepped until `ready` holds. None when the settings do not load,
/// the game does not start (the reason printed) or ends, or it is not ready within `giveUp`.
std::unique_ptr<desktop::Host> StartGameUntil(desktop::Options options, desktop::Host::Mode mode,
                                              const std::function<bool()>& ready, std::chrono::seconds giveUp);

}  // namespace bench
