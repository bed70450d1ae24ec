/*
 * Animates a prop counter: its number runs to a new value, and icon copies fly into it or leave
 * it. Incoming flights take icons through PopCoinIcon, move them on one sequence and hand them
 * back through PushCoinIcon, while outgoing ones clone and destroy theirs. When a flight's
 * sequence completes, the one-shot finish handler runs first, then Finish clears the busy flag and
 * calls the caller's onFinish. The before-move handler has to be set before a burst is requested,
 * because a burst runs it inside the call itself.
 */
#include "ui/widgets/feedback/prop_info_comp.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

constexpr int kMostShownCount = 999;
constexpr float kCountBaseSeconds = 0.2f;
constexpr float kCountExtraSeconds = 0.3f;
constexpr int kCountExtraFullAt = 1000;
constexpr float kCountPauseSeconds = 0.2f;

std::mt19937& Random() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
float RandomBetween(float low, float high) { return std::uniform_real_distribution<float>(low, high)(Random()); }
// The distribution includes both its ends, hence the minus one: (-50, 50) yields -50 to 49. The
// upper bound must be greater than the lower one.
int RandomWhole(int low, int high_exclusive) {
  return std::uniform_int_distribution<int>(low, high_exclusive - 1)(Random());
}

/// The middle of a three-point path: half way, pushed sideways by a random share of the way's length.
glm::vec3 BentMiddle(glm::vec3 first, glm::vec3 last, bool counterClockwise) {
  const glm::vec3 way = last - first;
  // The way turned by a quarter. For a way of (100, 0) the middle lands at x 50 and y between 10
  // and 30, or between -10 and -30 when clockwise.
  const glm::vec3 across = counterClockwise ? glm::vec3(-way.y, way.x, way.z) : glm::vec3(way.y, -way.x, way.z);
  return first + way * 0.5f + across * RandomBetween(0.1f, 0.3f);
}

// The moment each icon of a burst sets out.
float SpreadTime(int i) {
  // The gaps widen from 0.1 s to 0.14 s over the first six icons; from index 6 on the time is
  // proportional, so that icon leaves at 0.9 s.
  static constexpr float kTimes[] = {0, 0.1f, 0.21f, 0.33f, 0.46f, 0.6f};
  return i < 6 ? kTimes[i] : static_cast<float>(i) * 0.15f;
}

}  // namespace

ENGINE_COMPONENT(BasePropInfoComp);
ENGINE_COMPONENT(HintPropInfoComp);

void BasePropInfoComp::OnRefreshCount(int count) {
  SetCountText(count > kMostShownCount ? "999+" : std::to_string(count));
}

void HintPropInfoComp::OnRefreshCount(int count) {
  // Asked on each refresh, so a count animation that runs while hints are unlimited keeps writing
  // the sign instead of its passing numbers.
  if (!DataHelper::HasUnlimitedhints()) {
    BasePropInfoComp::OnRefreshCount(count);
    return;
  }
  SetCountText("∞");
  if (engine::Node* background = numTxtBgRect.Get()) {
    background->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, kUnlimitedBackgroundWidth);
  }
}

void BasePropInfoComp::SetCountText(const std::string& txt) {
  if (engine::Label* label = numTxt.Get()) label->SetText(txt);
}

void BasePropInfoComp::RunBeforeMove() {
  // The member is emptied before the call, so the action runs once and may itself set a handler
  // for the next flight without losing it.
  if (Action action = std::exchange(onBeforeIconMoveAction, nullptr)) action();
}

void BasePropInfoComp::RunFinishMove() {
  if (Action action = std::exchange(onFinishIconMoveAction, nullptr)) action();
}

void BasePropInfoComp::Finish(Action onFinish) {
  // Cleared before the callback, so that onFinish finds the counter idle and the busy mark of an
  // animation it starts is not wiped afterwards.
  animationIng = false;
  if (onFinish) onFinish();
}

glm::vec3 BasePropInfoComp::LocalOf(glm::vec3 world) const {
  const engine::Node* parent = icon ? icon->ParentPtr() : nullptr;
  // Without a parent the world point is returned unchanged.
  return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Ref<engine::Node> BasePropInfoComp::PopCoinIcon() {
  engine::Ref<engine::Node> copy;
  // Queue entries whose node is gone are dropped on the way. A copy is made only when no usable
  // one is left, under the icon's own parent, so that both share the same local coordinates.
  while (!coinIconObjQueue.empty() && !copy) {
    copy = coinIconObjQueue.front();
    coinIconObjQueue.pop_front();
  }
  if (!copy && icon) {
    copy = icon->Clone(icon->Parent());
    copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy->SetSizeDelta(icon->Size());
  }
  if (!copy) return copy;
  // A flight may have faded or shrunk the icon on arrival; each one starts from the counter's own look.
  copy->SetLocalScale(icon ? icon->LocalScale() : glm::vec3(1));
  if (icon) {
    if (auto model = icon->GetComponent<engine::Graphic>()) {
      if (auto look = copy->GetComponent<engine::Graphic>()) look->SetColor(model->GetColor());
    }
  }
  // Idle icons wait hidden, so a reused one has to be switched on again.
  copy->SetActive(true);
  return copy;
}

void BasePropInfoComp::PushCoinIcon(engine::Ref<engine::Node> obj) {
  if (!obj) return;
  obj->SetActive(false);
  coinIconObjQueue.push_back(obj);
}

void BasePropInfoComp::PlayCountTextAni(int startNum, int endNum, Action onFinish) {
  // The running count is killed first, otherwise two tweens would write to the same label.
  StopCountTextAni();
  OnRefreshCount(startNum);
  m_countFinish = std::move(onFinish);
  // A step of 500 takes 0.2 + 0.3 * 500 / 1000 = 0.35 s; from 1000 up it stays at 0.5 s. The
  // closing pause comes on top.
  const float seconds =
      kCountBaseSeconds + kCountExtraSeconds *
                              static_cast<float>(std::min(std::abs(endNum - startNum), kCountExtraFullAt)) /
                              kCountExtraFullAt;
  const engine::Ref<BasePropInfoComp> self(this);
  m_tween_countText =
      engine::Sequence::Create(NodeRef())
          .Append(engine::Tween::Float(NodeRef(), static_cast<float>(startNum), static_cast<float>(endNum), seconds,
                                       [self](float value) {
                                         // Rounding down means that, counting up, a number appears
                                         // only once it is reached: 12.7 still shows 12.
                                         if (self) self->OnRefreshCount(static_cast<int>(std::floor(value)));
                                       }))
          .AppendInterval(kCountPauseSeconds)
          .OnComplete([self] {
            if (self) self->Finish(std::exchange(self->m_countFinish, nullptr));
          });
}

void BasePropInfoComp::StopCountTextAni() {
  m_tween_countText.Kill();
  m_tween_countText = {};
}

void BasePropInfoComp::PlayIconMoveAni_Add(glm::vec3 worldPos_start, float delayMove, float moveTime, Action onFinish) {
  animationIng = true;
  engine::Ref<engine::Node> flying = PopCoinIcon();
  if (!flying || !icon) {
    Finish(std::move(onFinish));
    return;
  }
  flying->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  flying->SetWorldPosition(worldPos_start);
  // Replaces the scale PopCoinIcon copied from the counter's icon; this flight runs at scale 1.
  flying->SetLocalScale({1, 1, 1});
  const engine::Ref<BasePropInfoComp> self(this);
  // The path starts at 0 but is given delayMove itself, so with a delay of 0.5 both the handler
  // and the movement come at 0.5 s.
  engine::Sequence::Create(NodeRef())
      .InsertCallback(delayMove,
                      [self] {
                        if (self) self->RunBeforeMove();
                      })
      .Insert(0, Game::UI::UITweenHelper::DoAnchorPathToTargetPos(flying, icon->AnchoredPosition(), delayMove, moveTime,
                                                                  engine::Ease::OutCubic, nullptr))
      .OnComplete([self, flying, onFinish = std::move(onFinish)] {
        if (!self) return;
        // The icon is hidden and back in the queue before the handlers run, so a flight they start
        // can reuse it.
        self->PushCoinIcon(flying);
        self->RunFinishMove();
        self->Finish(onFinish);
      });
}

void BasePropInfoComp::PlayIconMoveAni_Add_Mult(glm::vec3 worldPos_start, float scale_start, int count,
                                                Action onFinish) {
  if (!BeginBurst(count, onFinish)) return;
  const glm::vec3 target = icon->LocalPosition();
  const glm::vec3 start = LocalOf(worldPos_start);
  engine::Sequence sequence = engine::Sequence::Create(NodeRef());
  // Icon i grows from i * 0.1 s, sets off 0.3 s later and is returned at i * 0.1 + 0.7 s, just as
  // its path ends. With three icons the last is back at 0.9 s. All are taken from the queue before
  // the first returns, so a burst needs `count` separate icons.
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::Node> flying = PopCoinIcon();
    if (!flying) continue;
    flying->SetLocalScale(glm::vec3(scale_start, scale_start, 1));
    const glm::vec3 from = start + glm::vec3(RandomWhole(-50, 50), RandomWhole(-50, 50), 0);
    flying->SetLocalPosition(from);
    const float at = static_cast<float>(i) * 0.1f;
    sequence.Insert(at, engine::Tween::Scale(flying, 1, 0.4f).SetEase(engine::Ease::OutBack));
    sequence.Insert(at + 0.3f, engine::Tween::Path(flying, {BentMiddle(from, target, true), target}, 0.4f,
                                                   engine::PathType::CatmullRom, engine::PathSpace::Local, 10));
    ReturnIconAt(sequence, at + 0.7f, flying);
  }
  EndFlightsWith(sequence, std::move(onFinish));
}

void BasePropInfoComp::PlayIconMoveAni_Add_Mult_Sankai(glm::vec3 worldPos_start, float scale_start, int count,
                                                       Action onFinish) {
  if (!BeginBurst(count, onFinish)) return;
  const glm::vec3 target = icon->LocalPosition();
  const glm::vec3 start = LocalOf(worldPos_start);
  // BeginBurst has already turned away a count of zero, so the division is defined. Each icon gets
  // a random angle within its own sector, which spreads them all round: with four icons, icon 1
  // leaves between 90 and 180 degrees.
  const float sector = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
  engine::Sequence sequence = engine::Sequence::Create(NodeRef());
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::Node> flying = PopCoinIcon();
    if (!flying) continue;
    // PopCoinIcon hands out active icons; this one stays hidden until its own moment t.
    flying->SetActive(false);
    flying->SetLocalPosition(start);
    flying->SetLocalScale(glm::vec3(scale_start, scale_start, 1));
    const float angle = sector * static_cast<float>(i) + RandomBetween(0, sector);
    const float distance = RandomBetween(170, 220);
    const glm::vec3 spread = start + glm::vec3(std::cos(angle), std::sin(angle), 0) * distance;
    // The side of the bend depends on the side the icon burst to. With the start at (0, 0) and the
    // target at (0, 500), an icon at (-200, 0) bends further left and one at (200, 0) further
    // right, so the two streams bow apart.
    const glm::vec3 middle = BentMiddle(spread, target, spread.x < start.x);
    const float t = SpreadTime(i);
    sequence.InsertCallback(t, [flying] {
      if (flying) flying->SetActive(true);
    });
    sequence.Insert(
        t, engine::Tween::Path(flying, {spread}, 0.4f, engine::PathType::CatmullRom, engine::PathSpace::Local, 10)
               .SetEase(engine::Ease::OutCubic));
    // The burst ends at t + 0.4, the icon rests until t + 0.7, and it arrives at t + 1.2, when the
    // scaling ends too and the icon is returned. For the sixth icon, with t at 0.6, that is 1.8 s.
    sequence.Insert(t + 0.7f, engine::Tween::Path(flying, {middle, target}, 0.5f, engine::PathType::CatmullRom,
                                                  engine::PathSpace::Local, 10)
                                  .SetEase(engine::Ease::OutCubic));
    sequence.Insert(t + 0.95f, engine::Tween::Scale(flying, 1, 0.25f).SetEase(engine::Ease::OutBack));
    ReturnIconAt(sequence, t + 1.2f, flying);
  }
  EndFlightsWith(sequence, std::move(onFinish));
}

void BasePropInfoComp::PlayIconMoveAni_Reduce(engine::Ref<engine::Node> iconPrefab, int count,
                                              engine::Ref<engine::Node> exterRect, Action onFinish) {
  engine::Ref<engine::Node> model = iconPrefab ? iconPrefab : icon;
  if (!model || !icon) {
    // The busy flag has not been set yet, so onFinish is called directly and not through Finish.
    if (onFinish) onFinish();
    return;
  }
  animationIng = true;
  glm::vec3 target_world;
  if (exterRect) {
    target_world = exterRect->WorldPosition();
  } else {
    engine::Canvas* canvas = engine::Canvas::Of(GetNode());
    target_world = canvas ? canvas->RootCanvas().ScreenToWorld(engine::Screen::Size() * 0.5f) : glm::vec3(0);
  }
  glm::vec3 target = LocalOf(target_world);
  target.z = 0;
  const glm::vec3 from = icon->LocalPosition();
  const glm::vec3 way = target - from;
  // A slight bend at 40% of the way: for a way of (100, 0) the middle is (40, -10).
  const glm::vec3 middle = from + way * 0.4f + glm::vec3(way.y, -way.x, 0) * 0.1f;
  engine::Sequence sequence = engine::Sequence::Create(NodeRef());
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::Node> leaving = model->Clone(icon->Parent());
    leaving->SetLocalPosition(from);
    leaving->SetActive(false);
    engine::Ref<UISkeletonPlayer> player = leaving->GetComponentInChildren<UISkeletonPlayer>(true);
    // Only the last icon plays its skeleton animation on arrival; the players of the others stay
    // hidden.
    const bool last_with_player = i == count - 1 && player;
    if (player) {
      player->Init();
      player->Hide();
    }
    const float at = 0.5f * static_cast<float>(i);
    sequence.InsertCallback(at, [leaving] {
      if (leaving) leaving->SetActive(true);
    });
    sequence.Insert(at, engine::Tween::Path(leaving, {middle, target}, 1.0f, engine::PathType::CatmullRom,
                                            engine::PathSpace::Local, 10)
                            .SetEase(engine::Ease::InCirc)
                            .OnComplete([leaving, exterRect] {
                              // The path was laid to where exterRect stood at the start, so its
                              // position is read again in case it moved meanwhile.
                              if (leaving && exterRect) leaving->SetWorldPosition(exterRect->WorldPosition());
                            }));
    // The icon swells to 3 in the first half of its one-second flight and shrinks to 0.7 in the
    // second.
    sequence.Insert(at, engine::Tween::Scale(leaving, 3, 0.5f));
    sequence.Insert(at + 0.5f, engine::Tween::Scale(leaving, 0.7f, 0.5f));
    float gone_at = at + 1.0f;
    if (last_with_player) {
      sequence.InsertCallback(at + 1.0f, [player] {
        if (!player) return;
        player->Show();
        player->Play(0, false, true);
      });
      // The last icon stays 0.4 s longer for its animation. Of three icons, the last leaves at 1.0
      // s, arrives at 2.0 s and is removed at 2.4 s.
      gone_at += 0.4f;
    }
    sequence.InsertCallback(gone_at, [leaving] {
      if (!leaving) return;
      leaving->SetParent({}, false);
      engine::Destroy(leaving);
    });
  }
  EndFlightsWith(sequence, std::move(onFinish));
}

// Takes onFinish by reference and leaves it in place when it returns true, so the caller can still
// pass it on to EndFlightsWith.
bool BasePropInfoComp::BeginBurst(int count, Action& onFinish) {
  if (count <= 0 || !icon) {
    if (onFinish) onFinish();
    return false;
  }
  animationIng = true;
  RunBeforeMove();
  return true;
}

void BasePropInfoComp::EndFlightsWith(engine::Sequence& sequence, Action onFinish) {
  sequence.OnComplete([self = engine::Ref<BasePropInfoComp>(this), onFinish = std::move(onFinish)] {
    // If the counter is gone by then, neither the handler nor onFinish runs.
    if (!self) return;
    self->RunFinishMove();
    self->Finish(onFinish);
  });
}

void BasePropInfoComp::ReturnIconAt(engine::Sequence& sequence, float at, engine::Ref<engine::Node> flying) {
  sequence.InsertCallback(at, [self = engine::Ref<BasePropInfoComp>(this), flying] {
    if (self) self->PushCoinIcon(flying);
  });
}

void BasePropInfoComp::Bind(engine::Fields& fields) {
  fields("icon", icon)("numTxt", numTxt);
  // Optional because only the unlimited display uses it, and that checks it for null.
  fields.Optional("numTxtBgRect", numTxtBgRect);
}

}  // namespace Tessary::UI
