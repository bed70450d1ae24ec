/*
 * Turns the stored time stamp of a picture into localized date text and puts it on a label.
 * SetDateByPicName looks up the player's record and passes its stamp to FormatDate, while SetAlpha
 * and DOFade only change the label's visibility. Each of them does nothing when there is no label.
 */
#include "ui/paint/replay/pic_paint_date_component.h"

#include <array>

#include "common/util/game_util.h"
#include "data/records/player_save_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/time/date_time.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PicPaintDateComponent);

namespace {

// The English names double as localization keys, so changing a spelling here also changes the key
// that is looked up.
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
/// The key and English wording of a painting's date: month name, day, year.
constexpr const char* kDateFormat = "{0} {1:d2}, {2}";

}  // namespace

std::string PicPaintDateComponent::FormatDate(const std::string& timestamp) {
  YTime::DateTime date;
  GameUtil::TryGetDateTimeFromTimestamp(timestamp, date);
  const int month = date.Month();
  // Months count from 1 and the array from 0: month 3 reads kMonths[2], "March". A number outside
  // 1 to 12 is printed as it is instead of reading past the array.
  const std::string monthName =
      month >= 1 && month <= 12 ? DataHelper::GetLocalizationText(kMonths[month - 1]) : std::to_string(month);
  // The order of month, day and year is the language's own.
  return Game::FormatText(DataHelper::GetLocalizationText(kDateFormat), monthName, date.Day(), date.Year());
}

void PicPaintDateComponent::OnInit() {
  // The layout may leave the label unset; the one on this component's own node is then used.
  if (!lb_date) lb_date = GetNode().GetComponent<engine::Label>();
}

void PicPaintDateComponent::SetDateByPicName(const std::string& picName) {
  engine::Label* label = lb_date.Get();
  if (!label) return;
  const MyPictureInfo* record = DataHelper::GetMyPic(picName);
  // A picture without a record leaves the label's previous text in place.
  if (!record) return;
  label->SetText(FormatDate(record->timestamp));
}

void PicPaintDateComponent::SetAlpha(float alpha) {
  if (engine::Label* label = lb_date.Get()) label->SetAlpha(alpha);
}

engine::Tween PicPaintDateComponent::DOFade(float alpha, float seconds) {
  // An inactive date yields an empty tween, so callers should check before inserting it in a
  // sequence.
  if (!lb_date || !GetNode().ActiveInHierarchy()) return {};
  return engine::Tween::Fade(engine::Ref<engine::Graphic>(lb_date), alpha, seconds);
}

void PicPaintDateComponent::Bind(engine::Fields& fields) { fields.Optional("lb_date", lb_date); }

}  // namespace Tessary::UI
