/*
 * Connects the buttons of the picture detail pages to handlers that the page supplies, in two
 * layouts, and runs the small tip that offers restart and delete. The base class wires clicks in
 * OnInit and looks up the page's actions when a click comes, so the page may set them later.
 * SetData stores the picture's state and decides which buttons show. In the newer layout ClickMore
 * passes the restart and delete actions to the tip's ShowView, which carries them in the window's
 * context data to OnBeforeShow.
 */
#include "ui/paint/detail/detail_btn_comp.h"

#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/widgets/core/set_shown.h"
#include "ui/widgets/like/click_like_root.h"
#include "ui/widgets/press/touch_feedback.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DetailBtnOldComp);
ENGINE_COMPONENT(DetailBtnNewComp);
ENGINE_COMPONENT(Panel_MoreBtnTipView);

// What both layouts share.

void DetailBtnBaseComp::OnInit() {
  // Taken once at init, so that whoever slides the panel can return it to its resting place
  // through OriginPosBigBtnPanel.
  if (rect_BigBtnPanel) m_originPos_bigBtnPanel = rect_BigBtnPanel->AnchoredPosition();
}

void DetailBtnBaseComp::SetData(const std::string& picName, bool isfinish, PicViewType picViewType) {
  m_picName = picName;
  m_isFinish = isfinish;
  m_picViewType = picViewType;
}

// The handler is a pointer to a base class member, so this serves just the click methods declared
// in DetailBtnBaseComp. A missing button is skipped, which lets a layout leave one out.
void DetailBtnBaseComp::Wire(const engine::Ref<Game::UI::ScaleButton>& button, void (DetailBtnBaseComp::*handler)()) {
  if (Game::UI::ScaleButton* b = button.Get()) {
    // The closure holds a Ref and checks it at each click, instead of relying on a raw pointer to
    // a component that may be gone.
    engine::Ref<DetailBtnBaseComp> self(this);
    b->on_click.Add(this, [self, handler] {
      if (DetailBtnBaseComp* comp = self.Get()) (comp->*handler)();
    });
  }
}

void DetailBtnBaseComp::WireSaveShare(const engine::Ref<Game::UI::ScaleButton>& save,
                                      const engine::Ref<Game::UI::ScaleButton>& share) {
  // Kept because ClickSave and ClickShare report the world position of the tapped button to the
  // page.
  m_saveButton = save;
  m_shareButton = share;
  for (const auto& button : {save, share}) {
    if (Game::UI::ScaleButton* b = button.Get()) {
      // With the interval of 1 s, a second tap 0.4 s after the first is ignored, so one save or
      // share isn't started twice.
      b->clickIntervalEnable(true);
      b->clickInterval(kSaveShareInterval);
    }
  }
  Wire(save, &DetailBtnBaseComp::ClickSave);
  Wire(share, &DetailBtnBaseComp::ClickShare);
}

void DetailBtnBaseComp::WireLike(const engine::Ref<ClickLikeRoot>& like) {
  if (ClickLikeRoot* root = like.Get()) root->btnHandler.Set(this, &DetailBtnBaseComp::ClickLike);
}

void DetailBtnBaseComp::ClickSave() {
  // Nothing happens unless both the page's action and the button exist.
  if (OnSaveAction && m_saveButton) OnSaveAction(m_saveButton->GetNode().WorldPosition());
}

void DetailBtnBaseComp::ClickShare() {
  if (OnShareAction && m_shareButton) OnShareAction(m_shareButton->GetNode().WorldPosition());
}

// The shift is relative to the current position, so call it once per button: y = -20 becomes -108,
// and a second call would give -196. Both layouts call it from OnInit.
void DetailBtnBaseComp::LeaveNotch(const engine::Ref<Game::UI::ScaleButton>& button) {
  if (!GameUtil::IsIPhoneX() || !button) return;
  engine::Node& node = button->GetNode();
  node.SetAnchoredPosition(node.AnchoredPosition() - glm::vec2(0, kNotchOffset));
}

void DetailBtnBaseComp::Bind(engine::Fields& fields) {
  fields("rect_SmallBtnPanel", rect_SmallBtnPanel)("rect_BigBtnPanel", rect_BigBtnPanel);
  fields("canvasGroup_BigBtnPanel", canvasGroup_BigBtnPanel);
}

// The older layout.

void DetailBtnOldComp::OnInit() {
  DetailBtnBaseComp::OnInit();
  WireLike(likeRoot);
  // The base's click methods are protected, so their address must be taken through the derived
  // class name; the resulting type is still a pointer to a base member, as Wire expects.
  Wire(btn_delete, &DetailBtnOldComp::ClickDelete);
  Wire(btn_restart, &DetailBtnOldComp::ClickRestart);
  Wire(btn_enter, &DetailBtnOldComp::ClickEnter);
  Wire(btn_close, &DetailBtnOldComp::ClickClose);
  WireSaveShare(btn_save, btn_share);
  LeaveNotch(btn_close);
}

void DetailBtnOldComp::OnAfterShow() {
  DetailBtnBaseComp::OnAfterShow();
  SetShown(btn_close, true);
}

void DetailBtnOldComp::OnAfterHide() {
  DetailBtnBaseComp::OnAfterHide();
  SetShown(btn_close, false);
}

void DetailBtnOldComp::SetData(const std::string& picName, bool isfinish, PicViewType picViewType) {
  DetailBtnBaseComp::SetData(picName, isfinish, picViewType);
  SetShown(btn_enter, !isfinish);
  SetShown(btn_save, isfinish);
  SetShown(btn_share, isfinish);
  SetShown(btn_delete, picViewType == PicViewType::MyPaint);
  // The like widget gets the picture's name even when it stays hidden; it shows for a finished
  // picture when like data is enabled.
  if (ClickLikeRoot* like = likeRoot.Get()) {
    like->Init(picName);
    like->GetNode().SetActive(isfinish && UILogicController::Instance()->isShowLikeData());
  }
}

void DetailBtnOldComp::Bind(engine::Fields& fields) {
  DetailBtnBaseComp::Bind(fields);
  fields("likeRoot", likeRoot)("btn_delete", btn_delete)("btn_restart", btn_restart)("btn_save", btn_save);
  fields("btn_enter", btn_enter)("btn_share", btn_share)("btn_close", btn_close);
}

// The newer layout.

void DetailBtnNewComp::OnInit() {
  DetailBtnBaseComp::OnInit();
  WireLike(likeRoot);
  Wire(btn_enter, &DetailBtnNewComp::ClickEnter);
  Wire(btn_close, &DetailBtnNewComp::ClickClose);
  Wire(btn_top_close, &DetailBtnNewComp::ClickClose);
  WireSaveShare(btn_save, btn_share);
  // ClickMore belongs to this class, and a pointer to it doesn't convert to the base member
  // pointer that Wire takes, so it is added directly.
  if (Game::UI::ScaleButton* more = btn_more.Get()) more->on_click.Add(this, &DetailBtnNewComp::ClickMore);
  LeaveNotch(btn_top_close);
}

void DetailBtnNewComp::OnAfterShow() {
  DetailBtnBaseComp::OnAfterShow();
  // SetData also switches btn_top_close, so the later of the two calls decides whether it shows.
  SetShown(btn_top_close, true);
  SetShown(btn_more, true);
}

void DetailBtnNewComp::OnAfterHide() {
  DetailBtnBaseComp::OnAfterHide();
  SetShown(btn_top_close, false);
  SetShown(btn_more, false);
}

// A finished picture shows btn_close, save and share; an unfinished one shows btn_top_close and
// enter. The two close buttons thus swap places, and both run ClickClose.
void DetailBtnNewComp::SetData(const std::string& picName, bool isfinish, PicViewType picViewType) {
  DetailBtnBaseComp::SetData(picName, isfinish, picViewType);
  SetShown(btn_close, isfinish);
  SetShown(btn_top_close, !isfinish);
  SetShown(btn_enter, !isfinish);
  SetShown(btn_save, isfinish);
  SetShown(btn_share, isfinish);
  if (ClickLikeRoot* like = likeRoot.Get()) like->Init(picName);
}

void DetailBtnNewComp::ClickMore() {
  if (!btn_more) return;
  // Outside MyPaint an empty action stands in for delete, and the tip hides the row of an empty
  // action.
  Panel_MoreBtnTipView::ShowView(btn_more->GetNode().WorldPosition(), OnRestartAction,
                                 m_picViewType == PicViewType::MyPaint ? OnDeleteAction : Action());
}

void DetailBtnNewComp::Bind(engine::Fields& fields) {
  DetailBtnBaseComp::Bind(fields);
  fields("btn_save", btn_save)("btn_share", btn_share)("likeRoot", likeRoot)("btn_enter", btn_enter);
  fields("btn_close", btn_close)("btn_top_close", btn_top_close)("btn_more", btn_more);
}

// The more tip.

void Panel_MoreBtnTipView::ShowView(glm::vec3 worldPos, Game::UI::Action replayAction, Game::UI::Action deleteAction) {
  // A tip without any action would have no rows, so none is opened. This test must come before the
  // moves below, which empty the parameters.
  if (!replayAction && !deleteAction) return;
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kWorldPosKey, worldPos);
  data.AddAction(kReplayKey, std::move(replayAction));
  data.AddAction(kDeleteKey, std::move(deleteAction));
  manager->ShowWindow<Panel_MoreBtnTipView>(std::move(data));
}

void Panel_MoreBtnTipView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  // There is no mask behind the tip, so presses outside it are caught by pointDownChecker.
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_MoreBtnTipView::OnInitEnd() {
  if (btn_replay) btn_replay->on_click.Add(this, &Panel_MoreBtnTipView::OnReplay);
  if (btn_delete) btn_delete->on_click.Add(this, &Panel_MoreBtnTipView::OnDelete);
  if (UIPointDownChecker* checker = pointDownChecker.Get()) {
    checker->onPointDownHandle.Set(this, &Panel_MoreBtnTipView::OnPointDown);
  }
}

void Panel_MoreBtnTipView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Cleared first, so actions from an earlier show can't remain when the data has no position;
  // both rows then hide.
  btnReplayHandler = nullptr;
  btnDeleteHandler = nullptr;
  engine::Node* tip = panel.Get();
  if (tip) tip->SetAnchoredPosition({0, 0});
  if (const auto* world = showData.Find<glm::vec3>(kWorldPosKey)) {
    btnReplayHandler = showData.GetAction(kReplayKey);
    btnDeleteHandler = showData.GetAction(kDeleteKey);
    if (tip) tip->SetWorldPosition(*world);
  }
  // Each row sits in its own object, which shows only with its action.
  if (btn_replay) {
    if (engine::Ref<engine::Node> row = btn_replay->GetNode().Parent()) row->SetActive(bool(btnReplayHandler));
  }
  if (btn_delete) {
    if (engine::Ref<engine::Node> row = btn_delete->GetNode().Parent()) row->SetActive(bool(btnDeleteHandler));
  }
}

void Panel_MoreBtnTipView::OnReplay() {
  if (IsLock()) return;
  // Runs a copy, so the function stays alive while it executes even if the call leads to
  // btnReplayHandler being replaced. The tip hides after the action, also when there was none.
  if (Game::UI::Action action = btnReplayHandler) action();
  Hide(false);
}

void Panel_MoreBtnTipView::OnDelete() {
  if (IsLock()) return;
  if (Game::UI::Action action = btnDeleteHandler) action();
  Hide(false);
}

void Panel_MoreBtnTipView::OnPointDown(bool inside) {
  // A press inside is left to the buttons, whose clicks hide the tip themselves.
  if (!inside) CloseTip();
}

// Shared by the Android back key, the mask click and a press outside. It does nothing while the
// window is locked or not shown.
void Panel_MoreBtnTipView::CloseTip() {
  if (IsShown() && !IsLock()) Hide(true);
}

void Panel_MoreBtnTipView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // The completion callback is handed on to the helper, so the window learns of the end from
  // there; ExitAnimation does the same.
  Game::UI::UITweenHelper::PopupOpen2(panel, std::move(onComplete));
}

void Panel_MoreBtnTipView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose2(panel, std::move(onComplete));
}

void Panel_MoreBtnTipView::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_replay", btn_replay)("btn_delete", btn_delete)("pointDownChecker", pointDownChecker);
}

}  // namespace Tessary::UI
