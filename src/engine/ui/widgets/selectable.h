#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

class Graphic;
class Sprite;

/// The base of every widget that takes input: it follows the pointer and the selection into a visual state
/// (normal, highlighted, pressed, selected, disabled) and shows that state on its target graphic. Subclasses take
/// the pointer hooks and call through to them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  /// The tint of each state, multiplied over the target graphic's own colour.
  struct ColorBlock {
    Color normal = Color::kWhite;
    Color highlighted = Color::Rgba8(245, 245, 245);
    Color pressed = Color::Rgba8(200, 200, 200);
    Color selected = Color::Rgba8(245, 245, 245);
    Color disabled = Color::Rgba8(200, 200, 200, 128);
    float color_multiplier = 1;
    /// Seconds of real time that a change of tint takes.
    float fade_duration = 0.1f;
  };

  /// The sprite that a sprite swap shows in each state on the target image; the normal state, and any state left
  /// empty, shows the image's own sprite.
  struct SpriteState {
    Ref<Sprite> highlighted;
    Ref<Sprite> pressed;
    Ref<Sprite> selected;
    Ref<Sprite> disabled;
  };

  /// The animation trigger of each state, for the `Animator` on the widget's node.
  struct AnimationTriggers {
    std::string normal = "Normal";
    std::string highlighted = "Highlighted";
    std::string pressed = "Pressed";
    std::string selected = "Selected";
    std::string disabled = "Disabled";
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable, and allowed by the canvas groups above.
  bool IsInteractable() const;

  /// The graphic that shows the state; the graphic on the widget's own node unless set.
  Ref<Graphic> TargetGraphic() const;
  void SetTargetGraphic(Ref<Graphic> graphic);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& Sprites() const { return sprites_; }
  /// Keeps the atlas pages of the sprites, so that a released atlas still shows them.
  void SetSprites(const SpriteState& sprites);
  const AnimationTriggers& Triggers() const { return triggers_; }
  void SetTriggers(const AnimationTriggers& triggers) { triggers_ = triggers; }

  SelectionState CurrentSelectionState() const;

  // Pointer hooks. Overrides call these to keep the state right.
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnSelect(PointerEventData& event) override;
  void OnDeselect(PointerEventData& event) override;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  /// Shows a state: the visual-state hook. The default tints the target graphic, swaps the sprite of the target
  /// image or sets the state's trigger on the node's `Animator`, as `Transition` says; `instant` skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Works out the state again and shows it.
  void RefreshState(bool instant = false);

  bool IsPointerInside() const { return pointer_inside_; }
  bool IsPointerDown() const { return pointer_down_; }
  bool HasSelection() const { return has_selection_; }

 private:
  void FadeTint(Color target, bool instant);
  Color StateColor(SelectionState state) const;
  Ref<Sprite> StateSprite(SelectionState state) const;
  const std::string& StateTrigger(SelectionState state) const;
  /// Takes back what a transition shows, before another takes over.
  void ClearTransition();

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  std::shared_ptr<const void> sprite_keepers_[4];
  AnimationTriggers triggers_;
  Ref<Graphic> target_graphic_;

  bool pointer_inside_ = false;
  bool pointer_down_ = false;
  bool has_selection_ = false;
  bool groups_allow_ = true;

  // The tint fading on the target graphic.
  Color tint_from_ = Color::kWhite;
  Color tint_to_ = Color::kWhite;
  float fade_elapsed_ = 0;
  float fade_seconds_ = 0;
};

}  // namespace engine
