#include "framework/crypto/s_config.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/settings.h"

namespace Game {
namespace {

constexpr std::string_view kRecordKeySetting = "records.key";

}  // namespace

RecordKeySetting::operator std::string_view() const {
  if (!engine::Settings::Has(kRecordKeySetting)) return SettingsDefaults::kRecordKey;
  // Callers on any thread keep the view while they cipher, so every key text seen stays alive for the run; a run
  // sees one or two.
  static std::mutex lock;
  static std::set<std::string, std::less<>> seen;
  const std::string key = engine::Settings::Text(kRecordKeySetting);
  const std::scoped_lock hold(lock);
  return *seen.insert(key).first;
}

}  // namespace Game
