/*
 * Formats the time left before an activity ends and shows it on the entrance; a missing label or
 * red dot is skipped.
 */
#include "ui/activities/activity_entrance_content.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"

namespace Tessary::UI {

void ActivityEntranceContent::Bind(engine::Fields& fields) { fields("timeTxt", timeTxt)("redTip", redTip); }

// Exactly 24 hours gives 1 day and 25 hours gives 2; 23.5 hours gives 24 hours, 1.2 gives 2, and
// zero still reads "1Hour".
std::string ActivityEntranceContent::TimeText(YTime::TimeSpan remaining) {
  const double hours = remaining.TotalHours();
  if (hours >= 24) {
    return Game::FormatText(DataHelper::GetLocalizationText("{0}Days"),
                            static_cast<int>(std::ceil(remaining.TotalDays())));
  }
  if (hours <= 1) return DataHelper::GetLocalizationText("1Hour");
  return Game::FormatText(DataHelper::GetLocalizationText("{0}Hours"), static_cast<int>(std::ceil(hours)));
}

void ActivityEntranceContent::ShowTimeTxt(YTime::TimeSpan remaining) {
  if (timeTxt) timeTxt->SetText(TimeText(remaining));
}

void ActivityEntranceContent::SetRedTip(bool show) {
  if (redTip) redTip->SetActive(show);
}

bool ActivityEntranceContent::ShowTimeLeft(ActivityEntranceContent* face, YTime::DateTime end) {
  const YTime::TimeSpan remaining = end - DataHelper::GetTime();
  // Zero time left still counts as running, so the countdown stops at the first tick past the end,
  // where a negative span is shown as zero.
  const bool running = remaining.Ticks() >= 0;
  if (face) face->ShowTimeTxt(running ? remaining : YTime::TimeSpan());
  return running;
}

}  // namespace Tessary::UI
