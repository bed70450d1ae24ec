/*
 * Plays the overlay in which prop icons fly to their counters and the counts climb. A request is
 * refused while another runs; otherwise it shows the counters at their old counts, flies the
 * icons, counts up, hides the overlay and calls the caller back. Some requests also slide the
 * counter bar in before the flight and out after it. The steps are chained through completion
 * callbacks, so each must call the next or the overlay stays open. Busy means either the overlay's
 * own flag, held during slides and the one-frame wait, or a counter that is still animating.
 */
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/feedback/prop_info_comp.h"

namespace Tessary::UI {
namespace {

constexpr float kSlideSeconds = 0.5f;
// What a notched phone adds to a band at the top or bottom of the screen.
constexpr float kNotchHeight = 88;
// Also the flight time for a single icon started from the show data and for the flights of a
// multi-prop request.
constexpr float kManyIconsMoveTime = 0.8f;
constexpr int kMostFlyingIcons = 5;
// A start icon this much smaller than the counter's own icon still reads as the same prop.
constexpr float kStartScaleFactor = 0.7f;

}  // namespace

ENGINE_COMPONENT(Panel_PropsInfoForAniView);

// Passes no data, so OnBeforeShow only hides the counters and the caller starts an animation on
// the returned overlay. Without a manager the ref is empty and must be checked.
engine::Ref<Panel_PropsInfoForAniView> Panel_PropsInfoForAniView::ShowView() {
  auto manager = Game::UI::UIManager::Instance();
  return manager ? manager->ShowWindow<Panel_PropsInfoForAniView>(false) : engine::Ref<Panel_PropsInfoForAniView>();
}

// Checks that the overlay is shown before fetching it, so asking does not bring it up.
bool Panel_PropsInfoForAniView::IsAnimationIng() {
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!manager || !manager->IsWindowShown<Panel_PropsInfoForAniView>()) return false;
  engine::Ref<Panel_PropsInfoForAniView> overlay = manager->GetWindow<Panel_PropsInfoForAniView>();
  return overlay && overlay->AnimationgIng();
}

glm::vec3 Panel_PropsInfoForAniView::GetScreenCenterWorldPos() {
  return GameUtil::TransformScreenPos_To_UIWorldPos(engine::Screen::Size() * 0.5f);
}

void Panel_PropsInfoForAniView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_PropsInfoForAniView::OnInit() {
  engine::Node* bar = content.Get();
  if (!bar) return;
  // On a notched phone the bar sits lower, clear of the notch.
  if (GameUtil::IsIPhoneX()) bar->SetAnchoredPosition(bar->AnchoredPosition() - glm::vec2(0, kNotchHeight));
  // Saved after the notch shift, so both slides use the lowered place. A bar at -50 on a notched
  // phone is kept as -138.
  orgin_Content_Pos = glm::vec3(bar->AnchoredPosition(), 0);
}

void Panel_PropsInfoForAniView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Counters from an earlier run are hidden first; the request then turns on only those it needs.
  HideAllProps();
  // The pointer form of any_cast gives null when the data is empty or of another type, so such a
  // show simply starts nothing.
  if (const auto* args = std::any_cast<std::shared_ptr<PropChangeAniData>>(&showData.data); args && *args) {
    PlayContentShowAndOnePropAddMoveAni(*args, 0, kManyIconsMoveTime, nullptr);
  }
}

bool Panel_PropsInfoForAniView::AnimationgIng() const {
  // The flag alone is not enough: it is cleared before the flights begin, and from then on the
  // counters answer for them.
  if (animationIng) return true;
  for (const engine::Ref<BasePropInfoComp>& counter : {bucket, hint, videoToken, tidyKey}) {
    if (counter && counter->AnimationgIng()) return true;
  }
  return false;
}

engine::Ref<BasePropInfoComp> Panel_PropsInfoForAniView::GetPropInfoComp(PropAniViewType type) const {
  switch (type) {
    case PropAniViewType::hint:
      return hint;
    case PropAniViewType::bucket:
      return bucket;
    case PropAniViewType::video:
      return videoToken;
    case PropAniViewType::tidyKey:
      return tidyKey;
  }
  // An unknown type gives an empty ref, which the request methods treat as nothing to play.
  return {};
}

int Panel_PropsInfoForAniView::GetPropCountWithPropAniViewType(PropAniViewType type) {
  switch (type) {
    case PropAniViewType::hint:
      return DataHelper::GetHintCount();
    case PropAniViewType::bucket:
      return DataHelper::GetBucketCount();
    case PropAniViewType::video:
      return DataHelper::GetVideoTokenCount();
    case PropAniViewType::tidyKey:
      return 0;
  }
  return 0;
}

void Panel_PropsInfoForAniView::HideAllProps() {
  for (const engine::Ref<BasePropInfoComp>& counter : {bucket, hint, videoToken, tidyKey}) {
    if (counter) counter->GetNode().SetActive(false);
  }
}

void Panel_PropsInfoForAniView::HideView() { Hide(false); }

bool Panel_PropsInfoForAniView::TopMaskShown() const {
  const engine::Node* mask = m_topMask.Get();
  return mask && mask->ActiveSelf();
}

// Requests pass the old count for a prop that changes, so the number does not jump to its new
// value before the icon lands.
void Panel_PropsInfoForAniView::ShowCounter(BasePropInfoComp& counter, int count) {
  counter.GetNode().SetActive(true);
  counter.OnRefreshCount(count);
}

bool Panel_PropsInfoForAniView::Refuse(const Action& onfinish) const {
  if (!AnimationgIng()) return false;
  engine::LogWarning("Panel_PropsInfoForAniView: an animation is running, so this one does not start");
  // The callback runs even on refusal, so a caller that waits for it can go on. The overlay is not
  // hidden, as the running animation still needs it.
  if (onfinish) onfinish();
  return true;
}

bool Panel_PropsInfoForAniView::EndUnstarted(const Action& onfinish) {
  if (onfinish) onfinish();
  // Checked after the callback, because the callback may have started a new animation on this
  // overlay, and hiding would then cut it off. The result is false so that callers can return it
  // directly.
  if (!AnimationgIng()) HideView();
  return false;
}

// ---- Bar slides ---------------------------------------------------------------------------------------------------

void Panel_PropsInfoForAniView::PlayContentMoveDownAni(Action onFinish) {
  const glm::vec2 place(orgin_Content_Pos);
  // With a resting place of -50 and a distance of 200, the bar starts at 150 and slides to -50;
  // the upward slide runs the same path in reverse.
  SlideBar(place + glm::vec2(0, MoveAni_Distance_Y), place, engine::Ease::OutCubic, std::move(onFinish));
}

void Panel_PropsInfoForAniView::PlayContentMoveUpAni(Action onFinish) {
  const glm::vec2 place(orgin_Content_Pos);
  SlideBar(place, place + glm::vec2(0, MoveAni_Distance_Y), engine::Ease::InCubic, std::move(onFinish));
}

void Panel_PropsInfoForAniView::SlideBar(glm::vec2 from, glm::vec2 to, engine::Ease ease, Action onFinish) {
  engine::Node* bar = content.Get();
  if (!bar) {
    // Without a bar the slide counts as finished at once, so the flight and the final hide still
    // take place.
    if (onFinish) onFinish();
    return;
  }
  animationIng = true;
  bar->SetAnchoredPosition(from);
  const engine::Ref<Panel_PropsInfoForAniView> self(this);
  engine::Tween::AnchorMove(content, to, kSlideSeconds)
      .SetEase(ease)
      .OnComplete([self, onFinish = std::move(onFinish)] {
        // The overlay may be gone by the time the tween ends, so the ref is tested before use.
        if (!self) return;
        // A bar that slid out goes back to its place, ready for the next slide in.
        if (engine::Node* moved = self->content.Get()) moved->SetAnchoredPosition(glm::vec2(self->orgin_Content_Pos));
        // Cleared before the callback, which may start another animation that would otherwise be
        // refused as busy.
        self->animationIng = false;
        if (onFinish) onFinish();
      });
}

Panel_PropsInfoForAniView::Action Panel_PropsInfoForAniView::HideThen(Action onfinish) {
  return [self = engine::Ref<Panel_PropsInfoForAniView>(this), onfinish = std::move(onfinish)] {
    if (!self) return;
    // Hides before the callback, the reverse of EndUnstarted, so that a callback that shows the
    // overlay again is not undone by this hide.
    self->HideView();
    if (onfinish) onfinish();
  };
}

// `flights` receives the action that slides the bar out and must call it once when its icons are
// done; otherwise the overlay never closes.
void Panel_PropsInfoForAniView::PlayInSlides(std::function<void(Action)> flights, Action onfinish) {
  const engine::Ref<Panel_PropsInfoForAniView> self(this);
  PlayContentMoveDownAni([self, flights = std::move(flights), onfinish = std::move(onfinish)] {
    if (!self) return;
    flights([self, onfinish] {
      if (self) self->PlayContentMoveUpAni(self->HideThen(onfinish));
    });
  });
}

// ---- Flights ------------------------------------------------------------------------------------------------------

void Panel_PropsInfoForAniView::PlayOnePropIconAddMoveAni(const std::shared_ptr<PropChangeAniData>& args,
                                                          float delayMove, float moveTime, Action onDone) {
  // Callers must have checked that this type has a counter, since it is used here without a test.
  engine::Ref<BasePropInfoComp> counter = GetPropInfoComp(args->type);
  const glm::vec3 start = args->externalIcon ? args->externalIcon->WorldPosition() : GetScreenCenterWorldPos();
  counter->SetIconBeforeMoveHandle(args->onBefroeIconMove);
  counter->SetIconFinishMoveHandle(args->onFinishIconMove);
  // The number starts to climb only after the icon has landed, and onDone is passed on to the end
  // of that count.
  counter->PlayIconMoveAni_Add(start, delayMove, moveTime, [counter, args, onDone = std::move(onDone)] {
    if (counter) counter->PlayCountTextAni(args->count_old, args->count_new, onDone);
  });
}

void Panel_PropsInfoForAniView::PlayOnePropMultIconAddMoveAni(const std::shared_ptr<PropChangeAniData>& args,
                                                              bool sankai, Action onDone) {
  engine::Ref<BasePropInfoComp> counter = GetPropInfoComp(args->type);
  glm::vec3 start = GetScreenCenterWorldPos();
  float scale = 1;
  if (engine::Node* external = args->externalIcon.Get()) {
    start = external->WorldPosition();
    // Makes the flying icons start at the size of the external one. With a counter icon 100 wide
    // the base is 70, so an external icon 140 wide gives a scale of 2. A missing icon or a zero
    // width keeps the scale at 1 and avoids dividing by zero.
    const float own = counter->Icon() ? counter->Icon()->Size().x * kStartScaleFactor : 0.f;
    if (own > 0) scale = external->Size().x / own;
  }
  // One icon per prop gained, up to five: from 10 to 12 flies two, from 10 to 30 flies five, while
  // the number still climbs to 30.
  const int icons = std::min(kMostFlyingIcons, args->count_new - args->count_old);
  counter->SetIconBeforeMoveHandle(args->onBefroeIconMove);
  counter->SetIconFinishMoveHandle(args->onFinishIconMove);
  auto count_up = [counter, args, onDone = std::move(onDone)] {
    if (counter) counter->PlayCountTextAni(args->count_old, args->count_new, onDone);
  };
  if (sankai) {
    counter->PlayIconMoveAni_Add_Mult_Sankai(start, scale, icons, count_up);
  } else {
    counter->PlayIconMoveAni_Add_Mult(start, scale, icons, count_up);
  }
}

bool Panel_PropsInfoForAniView::PlayContentShowAndOnePropAddMoveAni(std::shared_ptr<PropChangeAniData> args,
                                                                    float delayMove, float moveTime, Action onfinish) {
  // Tested before anything is changed, so a refused request leaves the running animation's
  // counters and mask as they are.
  if (Refuse(onfinish)) return false;
  // Null args give an empty counter, so the one test below covers both missing data and a missing
  // counter.
  engine::Ref<BasePropInfoComp> counter = args ? GetPropInfoComp(args->type) : engine::Ref<BasePropInfoComp>();
  if (!counter) return EndUnstarted(onfinish);
  if (engine::Node* mask = m_topMask.Get()) mask->SetActive(args->openMask);
  ShowCounter(*counter, args->count_old);
  const engine::Ref<Panel_PropsInfoForAniView> self(this);
  // delayMove starts to count when the bar has come to rest, not when the request is made.
  PlayInSlides(
      [self, args, delayMove, moveTime](Action next) {
        if (self) self->PlayOnePropIconAddMoveAni(args, delayMove, moveTime, std::move(next));
      },
      std::move(onfinish));
  return true;
}

bool Panel_PropsInfoForAniView::PlayContentShowAndOnePropMultIconAddMoveAni(std::shared_ptr<PropChangeAniData> args,
                                                                            bool sankai, Action onfinish) {
  if (Refuse(onfinish)) return false;
  engine::Ref<BasePropInfoComp> counter = args ? GetPropInfoComp(args->type) : engine::Ref<BasePropInfoComp>();
  if (!counter) return EndUnstarted(onfinish);
  ShowCounter(*counter, args->count_old);
  const engine::Ref<Panel_PropsInfoForAniView> self(this);
  PlayInSlides(
      [self, args, sankai](Action next) {
        if (self) self->PlayOnePropMultIconAddMoveAni(args, sankai, std::move(next));
      },
      std::move(onfinish));
  return true;
}

bool Panel_PropsInfoForAniView::PlayOnePropAddMoveAni(std::shared_ptr<PropChangeAniData> args, float delayMove,
                                                      float moveTime, Action onfinish) {
  if (Refuse(onfinish)) return false;
  engine::Ref<BasePropInfoComp> counter = args ? GetPropInfoComp(args->type) : engine::Ref<BasePropInfoComp>();
  if (!counter) return EndUnstarted(onfinish);
  ShowCounter(*counter, args->count_old);
  // The bar does not slide here, so the overlay hides as soon as the count has ended.
  PlayOnePropIconAddMoveAni(args, delayMove, moveTime, HideThen(std::move(onfinish)));
  return true;
}

bool Panel_PropsInfoForAniView::PlayMultPropOneIconAddMoveAni(std::shared_ptr<MultPropChangeAniData> args,
                                                              Action onfinish) {
  if (Refuse(onfinish)) return false;
  if (!args || args->showProps.empty() || args->aniProps.empty()) return EndUnstarted(onfinish);
  std::vector<std::shared_ptr<PropChangeAniData>> work;
  for (PropAniViewType type : args->showProps) {
    engine::Ref<BasePropInfoComp> counter = GetPropInfoComp(type);
    if (!counter) continue;
    // The first change of a matching type wins and null entries are skipped. With hint and bucket
    // shown and only a bucket change from 3 to 5, hint shows its current count, bucket starts at 3
    // and one flight is queued.
    auto change = std::find_if(args->aniProps.begin(), args->aniProps.end(),
                               [type](const auto& entry) { return entry && entry->type == type; });
    if (change != args->aniProps.end()) {
      ShowCounter(*counter, (*change)->count_old);
      work.push_back(*change);
    } else {
      ShowCounter(*counter, GetPropCountWithPropAniViewType(type));
    }
  }
  // Counters may already be visible here with no change to play, so this path also hides the
  // overlay.
  if (work.empty()) return EndUnstarted(onfinish);
  // The counters count busy from now, so that no other request slips in before the flights start.
  animationIng = true;
  const engine::Ref<Panel_PropsInfoForAniView> self(this);
  const float first = std::min(0.f, args->delayTiem);
  const float space = args->spaceTime;
  DelayDoActionNextFrame([self, work, first, space, onfinish] {
    if (!self) return;
    // Must be cleared before the flights: one_ended asks AnimationgIng before it closes the
    // overlay, and the flag would keep that answer true.
    self->animationIng = false;
    // The overlay closes when the last flight has counted up, even when the flights do not overlap.
    auto remaining = std::make_shared<size_t>(work.size());
    auto one_ended = [self, onfinish, remaining] {
      if (!self || *remaining == 0 || --*remaining > 0 || self->AnimationgIng()) return;
      self->HideView();
      if (onfinish) onfinish();
    };
    for (size_t i = 0; i < work.size(); ++i) {
      // With a first delay of 0 and a space of 0.3, three flights start at 0, 0.3 and 0.6 seconds.
      const float delay = first + space * static_cast<float>(i);
      const std::shared_ptr<PropChangeAniData> change = work[i];
      auto start = [self, change, one_ended] {
        // The move delay is 0 because the wait has already been spent before this runs.
        if (self) self->PlayOnePropIconAddMoveAni(change, 0, kManyIconsMoveTime, one_ended);
      };
      if (delay <= 0) {
        start();
      } else {
        self->DelayDoAction(delay, true, start);
      }
    }
  });
  return true;
}

void Panel_PropsInfoForAniView::Bind(engine::Fields& fields) {
  fields("content", content)("bucket", bucket)("hint", hint)("videoToken", videoToken)("tidyKey", tidyKey)("m_topMask",
                                                                                                           m_topMask);
  // The slide distance is bound as a field, so the layout can set how far the bar travels.
  fields("move_distance", MoveAni_Distance_Y);
}

}  // namespace Tessary::UI
