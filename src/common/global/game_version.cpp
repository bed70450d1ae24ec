/*
 * Turns dotted version texts into three numbers and compares them part by part. `Init` stores the
 * running version, which the one-argument `CompareVersion` uses as its base, so it must run before
 * that form gives a meaningful answer. The two-argument form needs no stored state.
 */
#include "common/global/game_version.h"

#include <vector>

#include "framework/text/parse_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

constexpr size_t kVersionParts = 3;

/// How `other` stands to `base`: Bigger when it is newer.
VersionCompareResult Compare(const GameVersion::Numbers& base, const GameVersion::Numbers& other) {
  // The first differing part decides. With base 4.9.3 and other 4.10.0, the 4s tie and 10 > 9
  // returns Bigger; the last part is never looked at.
  for (size_t i = 0; i < kVersionParts; ++i) {
    if (other[i] < base[i]) return VersionCompareResult::Smaller;
    if (other[i] > base[i]) return VersionCompareResult::Bigger;
  }
  return VersionCompareResult::Equal;
}

}  // namespace

void GameVersion::Init() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Without an SDK manager the text is empty, fails to parse and ends as 0.0.0.
  const std::string version = sdk ? sdk->GetAppVersion() : std::string();
  m_CurrentVersionNumbers = ParseVersion(version).value_or(Numbers{0, 0, 0});
}

std::optional<GameVersion::Numbers> GameVersion::ParseVersion(std::string_view version) {
  if (version.empty()) return std::nullopt;
  std::vector<std::string_view> parts;
  // Keeps empty pieces: "5.2." splits into "5", "2" and "", so it still has three parts and reads
  // as 5.2.0.
  for (size_t at = 0;;) {
    const size_t dot = version.find('.', at);
    parts.push_back(version.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  if (parts.size() < kVersionParts) return std::nullopt;
  Numbers numbers{};
  for (size_t i = 0; i < kVersionParts; ++i) numbers[i] = Game::ParseHelper::TryParseInt(parts[i], 0);
  return numbers;
}

VersionCompareResult GameVersion::CompareVersion(std::string_view version) {
  const std::optional<Numbers> given = ParseVersion(version);
  if (!given) return VersionCompareResult::Error;
  return Compare(m_CurrentVersionNumbers, *given);
}

VersionCompareResult GameVersion::CompareVersion(std::string_view version, std::string_view target) {
  const std::optional<Numbers> base = ParseVersion(version);
  const std::optional<Numbers> other = ParseVersion(target);
  if (!base || !other) return VersionCompareResult::Error;
  return Compare(*base, *other);
}

}  // namespace Tessary
