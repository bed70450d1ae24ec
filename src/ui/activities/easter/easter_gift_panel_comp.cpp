/*
 * Keeps four gift icons, a bar fill and a countdown in step with the Easter activity. SetData
 * gives each icon an id or nothing and redraws, while Refresh redraws with the ids already given,
 * so SetData has to come first. No class here keeps the data pointer: the icons hold an id, the
 * panel holds a flag, and both ask NetDataHelper again at each use. Recycle clears the ids and the
 * flag but redraws nothing.
 */
#include "ui/activities/easter/easter_gift_panel_comp.h"

#include <algorithm>
#include <cmath>

#include "activities/easter/easter_activity_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

constexpr const char* kLockedGiftTip = "Unlock scenes to get rewards.";
constexpr const char* kEndsIn = "Event ends in {0}";
constexpr float kTipSeconds = 2.5f;
constexpr float kQuarter = 0.25f;

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(EasterGiftItemComp);
ENGINE_COMPONENT(EasterGiftPanelComp);

// ---- One gift

void EasterGiftItemComp::Bind(engine::Fields& fields) { fields("btn", btn)("lockedObj", lockedObj)("gotObj", gotObj); }

void EasterGiftItemComp::OnInit() {
  if (btn) btn->on_click.Add(this, &EasterGiftItemComp::OnBtnClick);
}

const FD::EasterActivityGiftInfo* EasterGiftItemComp::Gift() const {
  FD::EasterActivityData* activity = NetDataHelper::GeEasterActivityData();
  // Null when no id is set, no activity is held or the activity has no such gift; both callers
  // handle that.
  return giftId && activity ? activity->GetGiftInfo(*giftId) : nullptr;
}

void EasterGiftItemComp::Refresh() {
  const FD::EasterActivityGiftInfo* giftInfo = Gift();
  // A gift without data counts as not due and is drawn locked, so exactly one of the two objects
  // is switched on.
  const bool due = giftInfo && giftInfo->status != EasterActivityGiftStatus::None;
  Activate(lockedObj, !due);
  Activate(gotObj, due);
}

void EasterGiftItemComp::OnBtnClick() {
  // Gifts are handed out only through the reward window; a closed one explains how to open it.
  const FD::EasterActivityGiftInfo* giftInfo = Gift();
  // The status is read at the tap, not at the last redraw. A gift without data looks locked too,
  // but its tap shows no tip.
  if (giftInfo && giftInfo->status == EasterActivityGiftStatus::None) {
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kLockedGiftTip), kTipSeconds);
  }
}

// ---- The bar

FD::EasterActivityData* EasterGiftPanelComp::ActivityData() const {
  return hasActivity ? NetDataHelper::GeEasterActivityData() : nullptr;
}

void EasterGiftPanelComp::Bind(engine::Fields& fields) {
  fields("timeText", timeText)("gift1", gift1)("gift2", gift2)("gift3", gift3)("gift4", gift4)("progressRect",
                                                                                               progressRect);
}

void EasterGiftPanelComp::OnInit() {
  for (const auto& gift : {gift1, gift2, gift3, gift4}) {
    if (gift) gift->Init();
  }
}

void EasterGiftPanelComp::SetData(FD::EasterActivityData* data) {
  // Must be set before the two refresh calls below, because ActivityData returns null while the
  // flag is false.
  hasActivity = data != nullptr;
  int id = 1;
  for (const auto& gift : {gift1, gift2, gift3, gift4}) {
    if (gift) {
      gift->SetGift(data && data->GetGiftInfo(id) ? std::optional<int>(id) : std::nullopt);
      gift->Refresh();
    }
    // Counts past an empty reference as well, so ids stay tied to positions: with gift2 missing,
    // gift3 still gets id 3.
    ++id;
  }
  RefreshProgress();
  RefreshTimeText();
}

void EasterGiftPanelComp::Refresh() {
  for (const auto& gift : {gift1, gift2, gift3, gift4}) {
    if (gift) gift->Refresh();
  }
  RefreshProgress();
  RefreshTimeText();
}

void EasterGiftPanelComp::Recycle() {
  for (const auto& gift : {gift1, gift2, gift3, gift4}) {
    if (gift) gift->SetGift(std::nullopt);
  }
  hasActivity = false;
}

float EasterGiftPanelComp::GetProgressWidth(int count) const {
  const engine::Node* parent = progressRect ? progressRect->ParentPtr() : nullptr;
  if (!parent) return 0;
  // With a parent 400 wide, a count of 3 gives 300; a count of 5 would give 500 but is clamped to
  // 400.
  return parent->Size().x * std::clamp(count * kQuarter, 0.0f, 1.0f);
}

void EasterGiftPanelComp::RefreshProgress() {
  if (!progressRect) return;
  const int count = ActivityData() ? ActivityData()->GetUnlockLevelCount() : 0;
  progressRect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, GetProgressWidth(count));
}

engine::Tween EasterGiftPanelComp::PlayProgressAnim(int count) {
  if (!progressRect) return {};
  // The step function captures this reference instead of the component, and checks it at each step
  // because the node may be gone by then. The tween starts from the width now drawn, so it carries
  // on from there without a jump.
  engine::Ref<engine::Node> bar = progressRect;
  return engine::Tween::Float(bar, bar->Size().x, GetProgressWidth(count), kProgressSeconds, [bar](float width) {
    if (bar) bar->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  });
}

std::string EasterGiftPanelComp::TimeText(YTime::TimeSpan remaining) {
  // Once the end has passed, the text stays at 0:00:00 instead of going negative.
  if (remaining.Ticks() < 0) remaining = YTime::TimeSpan();
  const int64_t seconds = static_cast<int64_t>(std::floor(remaining.TotalSeconds()));
  // Hours are not split into days: 93784.6 seconds floor to 93784 and give 26:03:04.
  return Game::FormatText("{0}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void EasterGiftPanelComp::RefreshTimeText() {
  if (!timeText) return;
  // Without an activity the span is zero, so the label still gets a text, with 0:00:00 in it.
  const YTime::TimeSpan remaining = ActivityData() ? ActivityData()->endDt - DataHelper::GetTime() : YTime::TimeSpan();
  timeText->SetText(kEndsIn, {TimeText(remaining)});
}

}  // namespace Tessary::UI
