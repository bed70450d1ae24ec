/*
 * Swaps an image and its node's scale between two looks, and keeps label text from wrapping at
 * spaces. The first switch records the sprite and scale it finds, and later switches return to
 * that record. The text part works on each text change and again on enabling, which catches up
 * with text set while it was disabled.
 */
#include "framework/ui/sprite_state.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"

namespace Game::UI {

ENGINE_COMPONENT(UISpriteState);
ENGINE_COMPONENT(UITextSpaceCharacterAdaptor);

void UISpriteState::Bind(engine::Fields& fields) {
  fields.Optional("target", targetSprite).Optional("sprite_selected", sprite_Selected);
  fields("scale_selected", scale_selected);
}

void UISpriteState::IsSelect(bool select) {
  engine::Ref<engine::UIImage> image = targetSprite ? targetSprite : GetNode().GetComponent<engine::UIImage>();
  if (!m_HasNormal) {
    // Recorded before anything is changed and only once, or a later switch could take the selected
    // look for the normal one.
    m_HasNormal = true;
    if (image) sprite_Normal = image->GetSprite();
    scale_Normal = GetNode().LocalScale();
  }
  m_IsSelect = select;
  if (image) image->SetSprite(select ? sprite_Selected : sprite_Normal);
  GetNode().SetLocalScale(select ? scale_selected : scale_Normal);
}

void UITextSpaceCharacterAdaptor::Awake() {
  if (engine::Ref<engine::Label> label = GetNode().GetComponent<engine::Label>()) {
    label->TextChanged().Add(this, &UITextSpaceCharacterAdaptor::Adapt);
  }
}

void UITextSpaceCharacterAdaptor::OnEnable() { Adapt(); }

void UITextSpaceCharacterAdaptor::Adapt() {
  if (!IsActiveAndEnabled()) return;
  engine::Ref<engine::Label> label = GetNode().GetComponent<engine::Label>();
  // Also ends the round if SetText raises TextChanged, since the second pass finds no space.
  if (!label || label->Text().find(' ') == std::string::npos) return;
  std::string text;
  for (const char c : label->Text()) {
    if (c == ' ') {
      text += "\xC2\xA0";  // U+00A0, a no-break space.
    } else {
      text.push_back(c);
    }
  }
  label->SetText(std::move(text));
}

}  // namespace Game::UI
