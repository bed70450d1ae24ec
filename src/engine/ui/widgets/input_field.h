#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Graphic;
class Node;

/// A text field. A press selects it and gives it the keyboard; it takes what `Input` reports as typed, Backspace
/// and Return, until it loses the selection (a press elsewhere, or Return on a single line).
class InputField : public Selectable {
 public:
  const std::string& Text() const { return text_; }
  /// Keeps to the character limit and, on a single line, to one line. Raises `on_value_changed` on a change.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

  /// Characters (code points) allowed; 0 for no limit.
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool multi_line) { multi_line_ = multi_line; }

  bool IsFocused() const { return focused_; }
  /// Selects the field, which gives it the keyboard.
  void ActivateInputField();
  void DeactivateInputField();

  /// The label that shows the text, as typed with no markup, and what shows while it is empty.
  Ref<Graphic> TextComponent() const { return text_component_; }
  void SetTextComponent(Ref<Graphic> label);
  Ref<Node> Placeholder() const { return placeholder_; }
  void SetPlaceholder(Ref<Node> placeholder);

  /// Raised with the text after every change.
  Event<const std::string&> on_value_changed;
  /// Raised with the text when the field loses the keyboard.
  Event<const std::string&> on_end_edit;

  void OnPointerDown(PointerEventData& event) override;
  void OnSelect(PointerEventData& event) override;
  void OnDeselect(PointerEventData& event) override;
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string text, bool send_callback);
  std::string Limited(std::string text) const;
  void Show();

  std::string text_;
  int character_limit_ = 0;
  bool multi_line_ = false;
  bool focused_ = false;
  Ref<Graphic> text_component_;
  Ref<Node> placeholder_;
};

}  // namespace engine
