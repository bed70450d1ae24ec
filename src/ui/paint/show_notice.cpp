/*
 * Sizes a notice box to its text. Awake records the box's initial size and then measures, and each
 * new text is measured again through CalTextWidth, which needs both a label and a content size
 * fitter on the label's node.
 */
#include "ui/paint/show_notice.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ShowNotice);

void ShowNotice::Bind(engine::Fields& fields) { fields("noticeImg", noticeImg)("noticeText", noticeText); }

void ShowNotice::Awake() {
  const glm::vec2 size = GetNode().Size();
  // Taken before the first measurement, because CalTextWidth changes the box and falls back to
  // this width.
  noticeImgWidth = size.x;
  noticeImgHeight = size.y;
  CalTextWidth();
}

void ShowNotice::CalTextWidth() {
  engine::Label* label = noticeText.Get();
  engine::ContentSizeFitter* fitter =
      label ? label->GetNode().GetComponent<engine::ContentSizeFitter>().Get() : nullptr;
  if (!fitter) return;
  // A long text before this one may have switched the fitter off, so it is turned on again before
  // measuring.
  fitter->SetEnabled(true);
  const float w = fitter->HorizontalFit() == engine::ContentSizeFitter::FitMode::MinSize
                      ? static_cast<const engine::ILayoutElement*>(label)->MinWidth()
                      : label->PreferredWidth();
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  const float canvas = manager ? manager->GetCanvasActiveSize().x : 1080;
  engine::Node& box = GetNode();
  // On a canvas 1080 wide the limit is 900: a text 700 wide counts as 945, so box and label both
  // become about 667 wide. The fitter is switched off so that it does not widen the label again.
  if (w * kWidthFactor >= canvas - kFreeWidth) {
    const float width = (canvas - kFreeWidth) / kWidthFactor;
    box.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
    fitter->SetEnabled(false);
    label->GetNode().SetSizeDelta({width, box.Size().y});
    return;
  }
  box.SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                w * kWidthFactor >= box.Size().x ? w + kPadding : noticeImgWidth);
}

void ShowNotice::SetNoticeTextValue(const std::string& text) {
  if (noticeText) noticeText->SetText(text);
  CalTextWidth();
}

void ShowNotice::ShowOrHideNoticeImg(bool show) {
  if (noticeImg) noticeImg->GetNode().SetActive(show);
}

}  // namespace Tessary::UI
