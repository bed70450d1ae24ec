/*
 * Holds an edited string and mirrors it to a label and a placeholder. Text changes go through
 * `Set`, which filters, compares, stores, shows and then notifies. Selection events switch
 * `focused_` on and off, and while it is on, the frame update applies the typed input to a copy
 * and commits that once.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 is one, the lead byte 0xC3 is not.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Removes one whole character: for the bytes C3 A9 the loop drops A9 and the last step drops C3.
void PopCodePoint(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

ENGINE_COMPONENT(InputField);

std::string InputField::Limited(std::string text) const {
  std::string kept;
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && IsContinuation(text[end])) ++end;
    // Control characters, tabs included, are dropped without using up the limit; a newline
    // survives in a multi-line field.
    const bool control = static_cast<unsigned char>(text[i]) < 0x20 && !(multi_line_ && text[i] == '\n');
    if (!control) {
      if (character_limit_ > 0 && count == character_limit_) break;
      kept.append(text, i, end - i);
      ++count;
    }
    i = end;
  }
  return kept;
}

void InputField::Set(std::string text, bool send_callback) {
  text = Limited(std::move(text));
  // Comparing after the filter means a character the limit rejects raises nothing, and lets
  // `Update` call this each focused frame.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (send_callback) on_value_changed.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, so no limit. Setting the text again trims it at once: "hello"
  // under a limit of 3 becomes "hel" and raises the change event.
  character_limit_ = std::max(limit, 0);
  Set(text_, true);
}

void InputField::SetTextComponent(Ref<Graphic> label) {
  text_component_ = label;
  Show();
}

void InputField::SetPlaceholder(Ref<Node> placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Show() {
  if (Node* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
  if (auto* label = dynamic_cast<Label*>(text_component_.Get())) {
    // What the player types shows as typed: "<b>" is two brackets and a letter, not bold.
    if (label->RichText()) label->SetRichText(false);
    label->SetText(text_);
  }
}

void InputField::ActivateInputField() {
  if (IsActiveAndEnabled() && IsInteractable()) EventSystem::SetSelected(NodeRef());
}

void InputField::DeactivateInputField() {
  if (EventSystem::Selected() == NodeRef()) EventSystem::SetSelected({});
  if (!focused_) return;  // The deselect has ended the edit.
  focused_ = false;
  on_end_edit.Raise(text_);
}

void InputField::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  ActivateInputField();
}

void InputField::OnSelect(PointerEventData& event) {
  Selectable::OnSelect(event);
  focused_ = IsInteractable();
}

void InputField::OnDeselect(PointerEventData& event) {
  Selectable::OnDeselect(event);
  if (!focused_) return;
  focused_ = false;
  on_end_edit.Raise(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // A field that stops being interactable in mid-edit ends the edit before this frame's input is
  // read.
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  std::string text = text_;
  bool submit = false;
  for (const char c : Input::InputString()) {
    if (c == '\r' || c == '\n') {
      submit = !multi_line_;
      if (multi_line_) text += '\n';
    } else {
      text += c;
    }
  }
  if (Input::KeyDown(Key::Backspace)) PopCodePoint(text);
  if (Input::KeyDown(Key::Return)) {
    if (multi_line_) {
      text += '\n';
    } else {
      submit = true;
    }
  }
  // The text is committed before the edit ends, so that `on_end_edit` carries what was typed in
  // this same frame.
  SetText(std::move(text));
  if (submit) DeactivateInputField();
}

void InputField::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields.Property("text", this, &InputField::Text, &InputField::SetTextWithoutNotify);
  fields("character_limit", character_limit_)("multi_line", multi_line_);
  fields.Optional("text_component", text_component_).Optional("placeholder", placeholder_);
}

}  // namespace engine
