/*
 * Reduces the pointer, selection and permission flags to one of five visual states and shows it as
 * a tint, a sprite override or an animator trigger. The pointer and selection hooks set a flag and
 * call RefreshState, which asks CurrentSelectionState for the state and hands it to the virtual
 * DoStateTransition. A timed tint is only prepared there: FadeTint records both ends and the
 * length, and Update moves the tint along frame by frame. Update also polls the canvas groups, so
 * a change in them shows with the next Update.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine {

ENGINE_COMPONENT(Selectable);
ENGINE_ENUM(Selectable::Transition, {{"None", Selectable::Transition::None},
                                     {"ColorTint", Selectable::Transition::ColorTint},
                                     {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                     {"Animation", Selectable::Transition::Animation}});

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshState();
}

// The group part is cached, so the answer is as fresh as the last OnEnable or Update.
bool Selectable::IsInteractable() const { return interactable_ && groups_allow_; }

Ref<Graphic> Selectable::TargetGraphic() const {
  // The fallback is looked up on each call and not stored, so the result follows the components
  // that the node has now.
  return target_graphic_ ? target_graphic_ : GetNode().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  // The outgoing graphic would otherwise keep the tint of the last state, since later transitions
  // write to the new target.
  if (Graphic* old = TargetGraphic().Get(); old && Ref<Graphic>(old) != graphic) old->SetTint(Color::kWhite);
  target_graphic_ = graphic;
  RefreshState(true);
}

void Selectable::SetTransition(Transition transition) {
  if (transition == transition_) return;
  // This must run before the assignment, because ClearTransition reads transition_ to know what to
  // undo.
  ClearTransition();
  transition_ = transition;
  RefreshState(true);
}

void Selectable::ClearTransition() {
  Graphic* graphic = TargetGraphic().Get();
  if (transition_ == Transition::ColorTint && graphic) {
    // Equal times make the fade test in Update false, so a fade still running cannot write over
    // the white set next.
    fade_elapsed_ = fade_seconds_ = 0;
    graphic->SetTint(Color::kWhite);
  } else if (transition_ == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<UIImage*>(graphic)) image->SetOverrideSprite({});
  }
}

void Selectable::SetSprites(const SpriteState& sprites) {
  sprites_ = sprites;
  const Ref<Sprite>* all[4] = {&sprites_.highlighted, &sprites_.pressed, &sprites_.selected, &sprites_.disabled};
  // Each slot pairs with the sprite at the same index. An empty sprite stores null, which drops
  // the keeper held there before.
  for (int i = 0; i < 4; ++i) sprite_keepers_[i] = *all[i] ? (*all[i])->Keeper() : nullptr;
  RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  RefreshState(true);
}

// The order of the tests is the priority. A widget that is pressed, selected and under the pointer
// shows Pressed; once released it shows Selected, and Highlighted appears only after it is
// deselected as well.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointer_down_) return SelectionState::Pressed;
  if (has_selection_) return SelectionState::Selected;
  if (pointer_inside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointer_down_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointer_down_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointer_inside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointer_inside_ = false;
  RefreshState();
}

void Selectable::OnSelect(PointerEventData&) {
  has_selection_ = true;
  RefreshState();
}

void Selectable::OnDeselect(PointerEventData&) {
  has_selection_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  // The cache is renewed before the refresh because CurrentSelectionState depends on it.
  groups_allow_ = CanvasGroup::AllowsInteraction(GetNode());
  RefreshState(true);
}

void Selectable::OnDisable() {
  // A widget that is enabled again starts without a leftover hover, press or selection.
  pointer_inside_ = pointer_down_ = has_selection_ = false;
  if (IsDestroying()) return;
  // RefreshState will not do here: it returns early for an inactive component, and it would choose
  // Disabled for a widget that is not interactable.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // Canvas groups say nothing when they change, so look once a frame.
  if (const bool allow = CanvasGroup::AllowsInteraction(GetNode()); allow != groups_allow_) {
    groups_allow_ = allow;
    RefreshState();
  }
  // With a fade of 0.1 s and frames of 0.016 s, the third frame stands at 0.048 / 0.1 = 0.48 of
  // the way. The seventh reaches 0.112, so the exact target is set instead of a blend past it.
  if (fade_elapsed_ < fade_seconds_) {
    fade_elapsed_ += Time::UnscaledDeltaTime();
    if (Graphic* graphic = TargetGraphic().Get()) {
      graphic->SetTint(fade_elapsed_ >= fade_seconds_ ? tint_to_
                                                      : Lerp(tint_from_, tint_to_, fade_elapsed_ / fade_seconds_));
    }
  }
}

// Changes made while inactive are kept in the members, and the refresh in OnEnable shows them.
void Selectable::RefreshState(bool instant) {
  if (!IsActiveAndEnabled()) return;
  DoStateTransition(CurrentSelectionState(), instant);
}

Color Selectable::StateColor(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return colors_.normal;
    case SelectionState::Highlighted:
      return colors_.highlighted;
    case SelectionState::Pressed:
      return colors_.pressed;
    case SelectionState::Selected:
      return colors_.selected;
    case SelectionState::Disabled:
      return colors_.disabled;
  }
  return colors_.normal;
}

Ref<Sprite> Selectable::StateSprite(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return {};
    case SelectionState::Highlighted:
      return sprites_.highlighted;
    case SelectionState::Pressed:
      return sprites_.pressed;
    case SelectionState::Selected:
      return sprites_.selected;
    case SelectionState::Disabled:
      return sprites_.disabled;
  }
  return {};
}

const std::string& Selectable::StateTrigger(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal:
      return triggers_.normal;
    case SelectionState::Highlighted:
      return triggers_.highlighted;
    case SelectionState::Pressed:
      return triggers_.pressed;
    case SelectionState::Selected:
      return triggers_.selected;
    case SelectionState::Disabled:
      return triggers_.disabled;
  }
  return triggers_.normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      const Color color = StateColor(state);
      const float m = colors_.color_multiplier;
      // The multiplier scales alpha too: the default disabled alpha of 128/255, about 0.5, becomes
      // about 1 with a multiplier of 2.
      FadeTint(Color{color.r * m, color.g * m, color.b * m, color.a * m}, instant);
      break;
    }
    case Transition::SpriteSwap:
      // The cast gives null for a missing graphic or one that is not a UIImage, and the swap is
      // then skipped.
      if (auto* image = dynamic_cast<UIImage*>(TargetGraphic().Get())) image->SetOverrideSprite(StateSprite(state));
      break;
    case Transition::Animation:
      if (Ref<Animator> animator = GetNode().GetComponent<Animator>()) animator->SetTrigger(StateTrigger(state));
      break;
  }
}

void Selectable::FadeTint(Color target, bool instant) {
  Graphic* graphic = TargetGraphic().Get();
  if (!graphic) return;
  // A duration of zero or less takes this path too, so Update never divides by it. Zeroing the
  // times also cancels an earlier fade.
  if (instant || colors_.fade_duration <= 0) {
    fade_elapsed_ = fade_seconds_ = 0;
    tint_to_ = target;
    graphic->SetTint(target);
    return;
  }
  // Starting from the tint now on the graphic lets a new state interrupt a fade halfway without a
  // visible jump.
  tint_from_ = graphic->Tint();
  tint_to_ = target;
  fade_elapsed_ = 0;
  fade_seconds_ = colors_.fade_duration;
}

// The members bound directly bypass their setters, so binding them refreshes nothing by itself;
// the refresh in OnEnable shows them.
void Selectable::Bind(Fields& fields) {
  fields.Property("interactable", this, &Selectable::Interactable, &Selectable::SetInteractable);
  fields("transition", transition_).Optional("target_graphic", target_graphic_);
  fields("normal_color", colors_.normal)("highlighted_color", colors_.highlighted)("pressed_color", colors_.pressed)(
      "selected_color", colors_.selected)("disabled_color", colors_.disabled)(
      "color_multiplier", colors_.color_multiplier)("fade_duration", colors_.fade_duration);
  for (const auto& [name, member] :
       {std::pair{"highlighted_sprite", &SpriteState::highlighted}, std::pair{"pressed_sprite", &SpriteState::pressed},
        std::pair{"selected_sprite", &SpriteState::selected}, std::pair{"disabled_sprite", &SpriteState::disabled}}) {
    // Sprites are written through SetSprites on a changed copy of the whole set, so that
    // sprite_keepers_ stays in step with sprites_.
    fields.Optional<Sprite>(
        name, [this, member = member] { return sprites_.*member; },
        [this, member = member](Ref<Sprite> sprite) {
          SpriteState sprites = sprites_;
          sprites.*member = sprite;
          SetSprites(sprites);
        });
  }
  fields("normal_trigger", triggers_.normal)("highlighted_trigger", triggers_.highlighted)(
      "pressed_trigger", triggers_.pressed)("selected_trigger", triggers_.selected)("disabled_trigger",
                                                                                    triggers_.disabled);
}

}  // namespace engine
