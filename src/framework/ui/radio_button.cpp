/*
 * Flips a boolean on each accepted click and shows it through the knob's position and the track's
 * colour, either at once or by tweens. `_isCanClick` bars further clicks from the start of a
 * tweened move until `Moved` has run.
 */
#include "framework/ui/radio_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/button.h"

namespace Game::UI {

ENGINE_COMPONENT(RadioButton);

void RadioButton::Bind(engine::Fields& fields) {
  fields("img_bg", img_bg)("btn", btn)("radio", radio);
  fields("pos_open", pos_open)("pos_close", pos_close)("color_open", color_open)("color_close", color_close);
  fields("is_move_effect", isMoveEffect)("effect_time", _effectTime)("status", _status);
}

void RadioButton::Awake() {
  btn->on_click.Add(this, &RadioButton::OnClick);
  // Shows the bound starting state without calling `clickHandler`.
  Place(_status);
}

void RadioButton::SetStatus(bool status) {
  _status = status;
  Place(status);
}

void RadioButton::Place(bool status) {
  if (radio) radio->SetAnchoredPosition(status ? pos_open : pos_close);
  if (img_bg) img_bg->SetColor(status ? color_open : color_close);
}

void RadioButton::OnClick() {
  if (!_isCanClick) return;
  // The state flips before the knob moves, so `Status` already answers the new value during the
  // move.
  _status = !_status;
  if (!isMoveEffect) {
    Place(_status);
    if (clickHandler) clickHandler(_status);
    _isCanClick = true;
    return;
  }
  _isCanClick = false;
  engine::Tween::ColorTo(img_bg, _status ? color_open : color_close, _effectTime);
  // Only the knob's tween reports completion; `Moved` then tells the handler and lets clicks in
  // again.
  engine::Tween::AnchorMove(radio, _status ? pos_open : pos_close, _effectTime).OnComplete(this, &RadioButton::Moved);
}

void RadioButton::Moved() {
  if (clickHandler) clickHandler(_status);
  _isCanClick = true;
}

}  // namespace Game::UI
