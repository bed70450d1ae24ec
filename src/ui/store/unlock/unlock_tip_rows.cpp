/*
 * Lays out button rows by hand from measured text widths. FitTipRow first limits an overlong
 * label, then passes the row to LayoutRowCentred, which sums the widths and places the children
 * from left to right. Missing nodes are skipped without effect.
 */
#include "ui/store/unlock/unlock_tip_rows.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/widgets/button.h"

namespace Tessary::UI {

void FitTipRow(engine::Ref<engine::Node> row, float maxWidth, float gap) {
  if (!row) return;
  engine::Ref<engine::Label> text = row->GetComponentInChildren<engine::Label>(true);
  if (!text) return;
  bool narrowed = false;
  if (text->PreferredWidth() > maxWidth) {
    narrowed = true;
    // The fitter would set the label back to its text's width, undoing the fixed one.
    if (auto fitter = text->GetNode().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    text->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, maxWidth);
    text->SetWrap(true);
    const float size = text->FontSize();
    text->SetBestFit(true);
    // The lower bound is halved as a whole number: size 31 may shrink to 15.
    text->SetBestFitSizes(static_cast<float>(static_cast<int>(size) / 2), size);
    text->SetLineSpacing(0.6f);
  }
  // A narrowed label must keep its fixed width, so text sizing is turned off for the whole row.
  LayoutRowCentred(row, gap, !narrowed);
}

void LayoutRowCentred(engine::Ref<engine::Node> row, float gap, bool useTextSize) {
  if (!row) return;
  std::vector<engine::Node*> shown;
  float total = 0;
  for (size_t i = 0; i < row->ChildCount(); ++i) {
    engine::Node& child = row->ChildAt(i);
    if (!child.ActiveSelf()) continue;
    if (useTextSize) {
      if (engine::Ref<engine::Label> label = child.GetComponent<engine::Label>()) {
        child.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, label->PreferredWidth());
      }
    }
    total += child.Size().x + (shown.empty() ? 0 : gap);
    shown.push_back(&child);
  }
  // Widths 40 and 100 with gap 10 total 150, so x starts at -75; with pivots of 0.5 the children
  // land at -55 and 25. This is centred when they are anchored to the row's middle.
  float x = -total / 2;
  for (engine::Node* child : shown) {
    const float width = child->Size().x;
    child->SetAnchoredPosition({x + width * child->Pivot().x, child->AnchoredPosition().y});
    x += width + gap;
  }
}

void SetButtonInteractable(engine::Ref<engine::Node> button, bool interactable) {
  if (!button) return;
  if (auto component = button->GetComponent<engine::Button>()) component->SetInteractable(interactable);
}

}  // namespace Tessary::UI
