/*
 * Lets the player try highlight patterns and commits the choice only on leaving. Clicking an item
 * sends its CurIndex to OnItemSelect, which changes curIndex and refreshes the marks, the preview
 * and the scroll position; the stored setting stays untouched until HideView. The window works in
 * row positions (UI indices) while the setting holds data indices, so HighLightExampleComp
 * converts at both ends. The close button and the Android back key both leave through HideView.
 */
#include "ui/paint/panel_paint_high_light_select.h"

#include <algorithm>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/qv_tools.h"
#include "ui/widgets/settings/high_light_example_comp.h"

namespace Tessary::UI {
namespace {

constexpr float kNotchOffset = 88;

}  // namespace

ENGINE_COMPONENT(HighLightSelectItem);
ENGINE_COMPONENT(Panel_PaintHighLightSelect);

// HighLightSelectItem.

void HighLightSelectItem::Bind(engine::Fields& fields) {
  fields("btn", btn)("bg", bg)("selectedObj", selectedObj)("CurIndex", CurIndex);
}

void HighLightSelectItem::OnInit() {
  if (btn) btn->on_click.Add(this, &HighLightSelectItem::OnClick);
  // Until this runs selectColor is white, the same as an unchosen background.
  selectColor = QVTools::GetColorByStr(kSelectColor);
}

void HighLightSelectItem::SetStatus(int chosenIndex) {
  const bool chosen = chosenIndex == CurIndex;
  // The background is written for unchosen items too, so an item that loses the choice turns white
  // again.
  if (bg) bg->SetColor(chosen ? selectColor : engine::Color::kWhite);
  if (selectedObj) selectedObj->SetActive(chosen);
}

bool HighLightSelectItem::IsMarked() const { return selectedObj && selectedObj->ActiveSelf(); }
engine::Color HighLightSelectItem::BgColor() const { return bg ? bg->GetColor() : engine::Color::kWhite; }

void HighLightSelectItem::OnClick() {
  if (btnHandle) btnHandle(CurIndex);
}

// Panel_PaintHighLightSelect.

void Panel_PaintHighLightSelect::ShowView() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_PaintHighLightSelect>();
  }
}

void Panel_PaintHighLightSelect::Bind(engine::Fields& fields) {
  fields("panel", panel)("contentPanel", contentPanel)("scrollRect", scrollRect)(
      "highLightSelectItems", highLightSelectItems)("highLightExampleComp", highLightExampleComp)("closeBtn", closeBtn);
}

void Panel_PaintHighLightSelect::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_PaintHighLightSelect::OnInit() {
  const engine::Ref<Panel_PaintHighLightSelect> self(this);
  for (const engine::Ref<HighLightSelectItem>& item : highLightSelectItems) {
    if (!item) continue;
    item->Init();
    // The handler holds an engine::Ref and tests it, so a click that arrives after the window is
    // gone does nothing.
    item->btnHandle = [self](int uiIndex) {
      if (self) self->OnItemSelect(uiIndex);
    };
  }
  closeBtn->on_click.Add(this, &Panel_PaintHighLightSelect::OnCloseClick);
}

void Panel_PaintHighLightSelect::OnInitEnd() {
  if (GameUtil::IsIPhoneX() && contentPanel) {
    // The height is reduced from its current value, 1000 to 912 for example, so running this twice
    // on one window would shrink it twice.
    contentPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, contentPanel->Size().y - kNotchOffset);
  }
}

void Panel_PaintHighLightSelect::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  curIndex = HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(GlobalData::paintHighlightTextureIndex.Get());
  // The row jumps to its start first, so the scroll that RefreshUI begins runs from 0 to the
  // chosen place.
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
  RefreshUI();
}

void Panel_PaintHighLightSelect::OnItemSelect(int uiIndex) {
  curIndex = uiIndex;
  RefreshUI();
}

void Panel_PaintHighLightSelect::RefreshUI() {
  for (const engine::Ref<HighLightSelectItem>& item : highLightSelectItems) {
    if (item) item->SetStatus(curIndex);
  }
  if (highLightExampleComp) highLightExampleComp->SetHighLightIndex(curIndex);
  MoveItemToMid(curIndex);
}

void Panel_PaintHighLightSelect::MoveItemToMid(int uiIndex) {
  // Place 2 gives 2 * 0.25 = 0.5; place 5 would give 1.25 and is held at 1. The target is stored
  // before the null check, so ScrollTarget() answers even without a row.
  m_scrollTarget = std::clamp(static_cast<float>(uiIndex) * kScrollPerPlace, 0.f, 1.f);
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const engine::Ref<engine::ScrollRect> row = scrollRect;
  engine::Tween::Float(NodeRef(), scroll->HorizontalNormalizedPosition(), m_scrollTarget, kScrollSeconds,
                       [row](float value) {
                         if (row) row->SetHorizontalNormalizedPosition(value);
                       });
}

void Panel_PaintHighLightSelect::HideView() {
  const int stored = GlobalData::paintHighlightTextureIndex.Get();
  // Closing without a change skips both the write and the event. Otherwise the setting is written
  // before the event, so a handler that reads it sees the new value.
  if (curIndex != HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(stored)) {
    const int dataIndex = HighLightExampleComp::HighLight_UIIndex_TO_DataIndex(curIndex);
    GlobalData::paintHighlightTextureIndex.Set(dataIndex);
    if (UIBridge::onPaintHighlightTextureIndexSelect.HasHandlers()) {
      auto args = std::make_shared<PaintHighlightTextureIndexSelectArgs>();
      args->index = dataIndex;
      UIBridge::onPaintHighlightTextureIndexSelect(args);
    }
  }
  Hide();
}

void Panel_PaintHighLightSelect::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(panel, BgMask(), std::move(onComplete));
}

void Panel_PaintHighLightSelect::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(panel, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
