/*
 * Asks before a watermark is removed and hands the decision back through the caller's action. OK
 * stays in step with video availability: its state is read on show and again on each change while
 * the listener is registered. The window itself neither plays the video nor calls
 * SendRemoveWaterMark; both are left to the code that opened it.
 */
#include "ui/store/unlock/panel_remove_water_mark_tip.h"

#include "commerce/ads/ad_manager.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/store/unlock/unlock_tip_rows.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_RemoveWaterMarkTip);

engine::Ref<Panel_RemoveWaterMarkTip> Panel_RemoveWaterMarkTip::ShowView(Action action) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return {};
  Game::UI::UIWindowContextData data;
  data.AddAction("action", std::move(action));
  return manager->ShowWindow<Panel_RemoveWaterMarkTip>(std::move(data));
}

// The jigsaw id wins: with both given, the picture name is ignored. The name counts just when the
// id is empty.
void Panel_RemoveWaterMarkTip::SendRemoveWaterMark(std::string_view picName, std::string_view jigsawId) {
  if (picName.empty() && jigsawId.empty()) return;
  if (jigsawId.empty()) {
    DataHelper::RemovePictureWatermark(picName);
  } else {
    DataHelper::RemoveJigsawWaterMark(jigsawId);
  }
}

void Panel_RemoveWaterMarkTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_close", btn_close)("btn_ok", btn_ok);
}

void Panel_RemoveWaterMarkTip::OnInitEnd() {
  // The button's first child is taken as the row of its content; a button without children is left
  // as it is.
  if (btn_ok->ChildCount() > 0) LayoutRowCentred(btn_ok->Child(0), kOkContentGap, true);
}

void Panel_RemoveWaterMarkTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  m_clickAct = showData.GetAction("action");
  SetButtonInteractable(btn_ok, AdManager::CanWatchVideoAD());
  AdManager::AddVideoStateChangedListener(this, &Panel_RemoveWaterMarkTip::OnVideoStateChanged);
}

void Panel_RemoveWaterMarkTip::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  AdManager::RemoveVideoStateChangedListener(this, &Panel_RemoveWaterMarkTip::OnVideoStateChanged);
}

void Panel_RemoveWaterMarkTip::OnVideoStateChanged(bool) {
  SetButtonInteractable(btn_ok, AdManager::CanWatchVideoAD());
}

void Panel_RemoveWaterMarkTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_ok) {
    // The action is moved out before hiding, so it can run once at most, and it runs after Hide
    // was called.
    Action act = std::exchange(m_clickAct, nullptr);
    Hide(true);
    if (act) act();
  } else if (button == btn_close) {
    // Closing drops the action, so nothing the caller captured stays held by the window.
    m_clickAct = nullptr;
    Hide();
  }
}

}  // namespace Tessary::UI
