/*
 * Picks a text key at random for a part of the day and returns its translation; a missing or empty
 * key list gives none.
 */
#include "progress/save/push_info_proxy.h"

#include "net/language/language_proxy.h"

#include <random>

namespace Tessary::FD {

std::optional<std::string> PushInfoProxy::GetPushContentByType(TimePartType type) const {
  auto found = mPushDict.find(type);
  if (found == mPushDict.end() || found->second.empty()) return std::nullopt;
  static std::mt19937 random{std::random_device{}()};
  const auto& keys = found->second;
  return LanguageProxy::Text(keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(random)]);
}

}  // namespace Tessary::FD
