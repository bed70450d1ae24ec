/*
 * Handles a split between hints and buckets and the counters that animate a conversion. The
 * slider's value alone holds the split; both labels are derived from it and m_totalCount. While
 * shown, the counters listen for count changes: a plain change just sets the number, while an
 * exchange runs an icon flight, then a count-up, then OnFinish. m_countingUp ties those callbacks
 * together, so onAniFinish waits for overlapping conversions.
 */
#include "ui/popups/convert/convert_parts.h"

#include <algorithm>
#include <string>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "facades/player/data_helper.h"
#include "ui/widgets/feedback/prop_info_comp.h"

namespace Tessary::UI {
namespace {

constexpr float kHintDelay = 0.4f;
constexpr float kBucketDelay = 0.3f;
constexpr float kFlightTime = 0.8f;

}  // namespace

ENGINE_COMPONENT(ConvertSliderComp);
ENGINE_COMPONENT(ConvertPropsComp);

// --- the slider ---

void ConvertSliderComp::OnInit() {
  if (slider) slider->on_value_changed.Add(this, &ConvertSliderComp::OnValueChange);
  for (const engine::Ref<engine::Button>& button : {hintBtn, leftBtn}) {
    if (button) button->on_click.Add(this, &ConvertSliderComp::OnLeftClick);
  }
  for (const engine::Ref<engine::Button>& button : {backetBtn, rightBtn}) {
    if (button) button->on_click.Add(this, &ConvertSliderComp::OnRightClick);
  }
}

// The maximum is set before the value so that the value lands in the new range, and the labels are
// then refreshed by hand because the value is set without notifying. Halving is integer division:
// a total of 5 starts as 2 hints and 3 buckets.
void ConvertSliderComp::SetConvertTotolCount(int count) {
  m_totalCount = count;
  if (!slider) return;
  slider->SetMaxValue(static_cast<float>(count));
  slider->SetValueWithoutNotify(static_cast<float>(count / 2));
  OnValueChange(slider->Value());
}

// Buckets are what is left after truncating the value, so the two labels add up to the total: a
// value of 2.6 out of 5 shows 2 and 3.
void ConvertSliderComp::OnValueChange(float value) {
  const int hints = static_cast<int>(value);
  if (hintTxt) hintTxt->SetText(std::to_string(hints));
  if (backetTxt) backetTxt->SetText(std::to_string(m_totalCount - hints));
}

void ConvertSliderComp::OnLeftClick() {
  if (slider) slider->SetValue(slider->Value() - 1);
}

void ConvertSliderComp::OnRightClick() {
  if (slider) slider->SetValue(slider->Value() + 1);
}

// Truncates as OnValueChange does, so the result matches the hint number on the label; 0 without a
// slider.
int ConvertSliderComp::GetCurSliderHint() const { return slider ? static_cast<int>(slider->Value()) : 0; }

void ConvertSliderComp::Bind(engine::Fields& fields) {
  fields("hintBtn", hintBtn)("hintTxt", hintTxt)("backetBtn", backetBtn)("backetTxt", backetTxt)("slider", slider)(
      "leftBtn", leftBtn)("rightBtn", rightBtn);
}

// --- the counters ---

void ConvertPropsComp::OnInit() {
  if (backet) backet->Init();
  if (hint) hint->Init();
}

void ConvertPropsComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  OnRefreshCount(PropType::Bucket, DataHelper::GetBucketCount());
  OnRefreshCount(PropType::Hint, DataHelper::GetHintCount());
  GameResponse::Data::onPropCountChanged.Add(this, &ConvertPropsComp::OnPropNumChanged);
}

void ConvertPropsComp::OnBeforeHide() {
  BaseUIComponent::OnBeforeHide();
  GameResponse::Data::onPropCountChanged.RemoveAll(this);
}

// Repeats the removal for a component destroyed while still shown.
void ConvertPropsComp::OnDestroy() { GameResponse::Data::onPropCountChanged.RemoveAll(this); }

// An empty result means there is no counter for the type; callers use it to ignore other props.
engine::Ref<BasePropInfoComp> ConvertPropsComp::CounterOf(PropType type) const {
  if (type == PropType::Hint && hint) return engine::Ref<BasePropInfoComp>(hint.Get());
  if (type == PropType::Bucket) return backet;
  return {};
}

void ConvertPropsComp::OnRefreshCount(PropType type, int count) {
  if (engine::Ref<BasePropInfoComp> counter = CounterOf(type)) counter->OnRefreshCount(count);
}

void ConvertPropsComp::OnPropNumChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
  // The counter test matters for the exchange path: without a counter, PlayIconMoveAni_Add returns
  // and never calls its callback, which would leave m_countingUp raised.
  if (!args || !CounterOf(args->type)) return;
  if (args->reason != PropChangedReason::AllExchange) {
    OnRefreshCount(args->type, args->count_new);
    return;
  }
  // Puts the old number back until the icon lands: going from 3 to 8, the label reads 3 during the
  // flight and then counts up.
  OnRefreshCount(args->type, args->count_old);
  ++m_countingUp;
  engine::Ref<ConvertPropsComp> self(this);
  PlayIconMoveAni_Add(args->type, args->count_old, args->count_new, [self] {
    if (self) self->OnFinish();
  });
}

glm::vec3 ConvertPropsComp::GetScreenCenterWorldPos() {
  return GameUtil::TransformScreenPos_To_UIWorldPos(glm::vec2(engine::Screen::Size()) * 0.5f);
}

void ConvertPropsComp::PlayIconMoveAniFromScreenCenter(PropType type, int count, std::function<void()> onFinish) {
  // Start and end are equal, so the number does not climb after the flight.
  PlayIconMoveAni_Add(type, count, count, std::move(onFinish));
}

void ConvertPropsComp::PlayIconMoveAni_Add(PropType type, int start, int count, std::function<void()> onFinish) {
  engine::Ref<BasePropInfoComp> counter = CounterOf(type);
  if (!counter) return;
  engine::Ref<ConvertPropsComp> self(this);
  const float delay = type == PropType::Hint ? kHintDelay : kBucketDelay;
  counter->PlayIconMoveAni_Add(GetScreenCenterWorldPos(), delay, kFlightTime,
                               [self, type, start, count, onFinish = std::move(onFinish)] {
                                 if (self) self->PlayCountTextAni(type, start, count, onFinish);
                               });
}

void ConvertPropsComp::PlayCountTextAni(PropType type, int start, int end, std::function<void()> onFinish) {
  if (engine::Ref<BasePropInfoComp> counter = CounterOf(type))
    counter->PlayCountTextAni(start, end, std::move(onFinish));
}

// Two conversions at once raise m_countingUp to 2; the first to end leaves 1 and reports nothing,
// the second reaches 0 and may report.
void ConvertPropsComp::OnFinish() {
  // A counter reads as idle again once its icon has landed, while its number still counts up; the conversion is
  // over only when every count it started has ended.
  m_countingUp = std::max(m_countingUp - 1, 0);
  const bool busy = m_countingUp > 0 || (backet && backet->AnimationgIng()) || (hint && hint->AnimationgIng());
  if (!busy && onAniFinish) onAniFinish();
}

void ConvertPropsComp::Bind(engine::Fields& fields) { fields("backet", backet)("hint", hint); }

}  // namespace Tessary::UI
