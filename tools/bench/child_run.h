#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bench {

/// Runs this program again, in a process of its own, as `/proc/self/exe mode dataDir`, and reads what it prints until
/// `enough` holds for the text so far (with none, until its output ends). Answers that text, or none when the
/// process could not be started or did not exit cleanly.
std::optional<std::string> RunChild(const char* mode, const std::filesystem::path& dataDir,
                                    const std::function<bool(const std::string&)>& enough = {});

}  // namespace bench
