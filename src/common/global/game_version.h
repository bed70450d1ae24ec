#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tessary {

enum class VersionCompareResult { Bigger = 0, Smaller = 1, Equal = 2, Error = 3 };

/// The running app's version as three numbers, version comparison, and whether this run is the first after an
/// update. Versions are compared number by number, never as text: 4.10.0 is newer than 4.9.3.
class GameVersion {
 public:
  using Numbers = std::array<int, 3>;

  /// Reads the current version; 0.0.0 when it does not parse. The start-up order calls it.
  static void Init();
  /// The first three parts of a text such as "5.2.1.7" (a part that is no number counts as 0); none for an empty
  /// text or one with fewer than three parts.
  static std::optional<Numbers> ParseVersion(std::string_view version);
  /// Bigger when `version` is newer than the running version, Smaller when older; Error when it does not parse.
  static VersionCompareResult CompareVersion(std::string_view version);
  /// Bigger when `target` is newer than `version`, Smaller when older; Error when either does not parse. Note that
  /// this points the other way from the one-argument form, and callers rely on both.
  static VersionCompareResult CompareVersion(std::string_view version, std::string_view target);

  static inline Numbers m_CurrentVersionNumbers{0, 0, 0};
  /// This run is the first after an update; the start-up's version check sets it.
  static inline bool isUpdatedVersion = false;
  /// The version before the update.
  static inline std::string m_preVersionStr;

  GameVersion() = delete;
};

}  // namespace Tessary
