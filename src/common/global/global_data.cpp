/*
 * Reads and writes small player settings held in the preferences: the highlight colour, the day
 * the request tip was last dismissed, and the registration date. The registration date has two
 * stored forms under one key, an old tick count and a newer date text, and a flag key tells which
 * one applies. The first successful read caches the date in memory, and an old-form value is
 * rewritten in the new form on the way.
 */
#include "common/global/global_data.h"

#include <charconv>
#include <cstdint>

#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "framework/color/color_tools.h"
#include "framework/text/parse_helper.h"

namespace Tessary {
namespace {

constexpr std::string_view kPaintHighlightColorKey = "_PaintHighlightColor";
constexpr std::string_view kRequestTipKey = "_GalleryAllTodayLastRequestPullDownRefreshPro";
constexpr std::string_view kRegisterDateKey = "user_register_date";
constexpr std::string_view kRegisterDateNewTypeKey = "user_register_date_newType";

std::optional<int64_t> ParseInt64(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" stops at the "a" and gives none, as does a value too
  // large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// Today by the app clock.
YTime::DateTime AppNow() {
  // Does not create the time manager just to ask the time; without one the device clock is used.
  if (auto manager = Game::TimeManager::InstanceNotAutoCreate()) return manager->GetTime();
  return YTime::DateTime::Now();
}

}  // namespace

engine::Color GlobalData::paintHighlightColor() {
  const std::string text = Game::GamePrefs::GetString(kPaintHighlightColorKey, "");
  return text.empty() ? engine::Color::kWhite : CFrameWork::ColorTools::ParseColor32(text);
}

void GlobalData::set_paintHighlightColor(const engine::Color& color) {
  Game::GamePrefs::SetString(kPaintHighlightColorKey, CFrameWork::ColorTools::EncodeColor32(color));
}

bool GlobalData::IsNeedShowRequestTip() {
  const std::string text = Game::GamePrefs::GetString(kRequestTipKey, "");
  if (text.empty()) return true;
  const std::optional<int64_t> ticks = ParseInt64(text);
  // Text that is present but unreadable hides the tip, whereas missing text shows it.
  if (!ticks) return false;
  // The stored value is the start of a day, so the tip returns once the date changes, not 24 hours
  // after the dismissal.
  return YTime::DateTime(*ticks).DaysUntil(AppNow()) >= 1;
}

void GlobalData::set_IsNeedShowRequestTip(bool value) {
  // Only false is stored, as today's date; the tip cannot be forced back on by passing true.
  if (value) return;
  Game::GamePrefs::SetString(kRequestTipKey, std::to_string(AppNow().Date().Ticks()));
}

bool GlobalData::TryGetRegisterDateTime(YTime::DateTime& date) {
  if (m_isRegisterDateTimeValid) {
    date = m_registerDateTime;
    return true;
  }
  const bool new_type = Game::GamePrefs::GetBool(kRegisterDateNewTypeKey, false);
  const std::string text = Game::GamePrefs::GetString(kRegisterDateKey, "");
  if (new_type) {
    m_registerDateTime = Game::ParseHelper::ParseStringToDateTime(text, YTime::DateTime::MinValue());
    // MinValue doubles as the parse-failure mark, so the cache is marked valid only for another
    // date.
    if (m_registerDateTime != YTime::DateTime::MinValue()) {
      m_isRegisterDateTimeValid = true;
      date = m_registerDateTime;
      return true;
    }
    engine::LogError("TryGetRegisterDateTime 新的解析方式获取失败, str = {}", text);
  } else if (const std::optional<int64_t> ticks = ParseInt64(text)) {
    // The range is checked before a DateTime is built from the stored number.
    if (*ticks >= 0 && *ticks <= YTime::DateTime::kMaxTicks) {
      m_registerDateTime = YTime::DateTime(*ticks);
      m_isRegisterDateTimeValid = true;
      // Rewrites the old tick count as date text and sets the flag, so the next launch takes the
      // new-form branch.
      SetRegisterDateTime(m_registerDateTime);
      date = m_registerDateTime;
      return true;
    }
    engine::LogError("TryGetRegisterDateTime 旧的解析方式获取失败, ticks = {}, error = {}", text,
                     "the tick count lies outside the calendar");
  }
  // On failure the caller still gets a usable date, the current device time, but it is neither
  // cached nor stored; the return value tells the two cases apart.
  date = YTime::DateTime::Now();
  return false;
}

void GlobalData::SetRegisterDateTime(YTime::DateTime date) {
  // The text and the flag belong together: the flag decides how the reader parses the text.
  Game::GamePrefs::SetString(kRegisterDateKey, Game::ParseHelper::ParseDateTimeToString(date));
  Game::GamePrefs::SetBool(kRegisterDateNewTypeKey, true);
}

}  // namespace Tessary
