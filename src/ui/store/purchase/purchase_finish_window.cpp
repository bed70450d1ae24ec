/*
 * Shows what a purchase added, one row for each kind of prop, and on claim flies the icons to the
 * counters at the top, which then count up from the old amount to the new. Setting a row marks it
 * pending, and the end of its count clears the mark; whichever row ends last hides the window. A
 * row set while the exit animation runs outlives the hide and brings the window back to be
 * claimed.
 */
#include "ui/store/purchase/purchase_finish_window.h"

#include <utility>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/navigation/qv_tools.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/widgets/feedback/prop_info_comp.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PurchaseFinishWindow);

engine::Ref<PurchaseFinishWindow> PurchaseFinishWindow::ShowPurchaseWindow() {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return {};
  // A window already on show is reused, so rows set by a further purchase join those it has.
  engine::Ref<PurchaseFinishWindow> window = manager->IsWindowShown<PurchaseFinishWindow>()
                                                 ? manager->GetWindow<PurchaseFinishWindow>()
                                                 : manager->ShowWindow<PurchaseFinishWindow>();
  // The claim switches the panel off and the exit does not switch it on again, so each opening has
  // to.
  if (window) window->m_mainPanel->SetActive(true);
  return window;
}

void PurchaseFinishWindow::Bind(engine::Fields& fields) {
  fields("lb_bucket", lb_bucket)("lb_hint", lb_hint)("lb_token", lb_token)("btn_claim", btn_claim)(
      "m_mainPanel", m_mainPanel)("m_mainGroup", m_mainGroup)("row_token", row_token)("row_bucket", row_bucket)(
      "row_hint", row_hint)("top_token", top_token)("rect_topRight", rect_topRight)("m_tokenCounter", m_tokenCounter)(
      "m_bucketCounter", m_bucketCounter)("m_hintCounter", m_hintCounter);
}

void PurchaseFinishWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = 0.765f;
}

void PurchaseFinishWindow::OnInitEnd() {
  // The counters' bar covers the home's title bar, which a notch makes taller.
  if (GameUtil::IsIPhoneX()) {
    rect_topRight->SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                             rect_topRight->Size().y + GameMainWindow::kNotchBandHeight);
  }
  // The rest position that both animations move around. It is read once, before any of them has
  // shifted the bar.
  m_topRightY = rect_topRight->AnchoredPosition().y;
  row_token->SetActive(false);
  row_bucket->SetActive(false);
  row_hint->SetActive(false);
}

void PurchaseFinishWindow::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  top_token->SetActive(true);
  // The counters start from the amounts the player holds now; a row set after this puts its own
  // counter back to the old amount.
  m_tokenCounter->OnRefreshCount(DataHelper::GetVideoTokenCount());
  m_bucketCounter->OnRefreshCount(DataHelper::GetBucketCount());
  m_hintCounter->OnRefreshCount(DataHelper::GetHintCount());
}

// Fills one row and readies its counter. Going from 5 to 8, the row reads 3 and the counter shows
// 5 until the claim lets it count up to 8.
void PurchaseFinishWindow::SetRow(engine::Node& row, engine::Label& text, BasePropInfoComp& counter, Row& values,
                                  bool& pending, int oldCount, int newCount) {
  row.SetActive(true);
  values = {oldCount, newCount};
  text.SetText(std::to_string(newCount - oldCount));
  counter.OnRefreshCount(oldCount);
  pending = true;
  // The hide is already under way and would clear this row, so OnAfterHide is told to keep it and
  // show the window again.
  if (m_isExiting) m_showAgain = true;
}

void PurchaseFinishWindow::SetHintValue(int oldCount, int newCount) {
  SetRow(*row_hint, *lb_hint, *m_hintCounter, m_hint, m_hintPending, oldCount, newCount);
}

void PurchaseFinishWindow::SetBucketValue(int oldCount, int newCount) {
  SetRow(*row_bucket, *lb_bucket, *m_bucketCounter, m_bucket, m_bucketPending, oldCount, newCount);
}

void PurchaseFinishWindow::SetTokenValue(int oldCount, int newCount) {
  SetRow(*row_token, *lb_token, *m_tokenCounter, m_token, m_tokenPending, oldCount, newCount);
}

void PurchaseFinishWindow::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_claim) OnBtnClicked_claim();
}

void PurchaseFinishWindow::OnBtnClicked_claim() {
  // Presses during the enter and exit animations are dropped.
  if (m_isInAnimation || IsLock()) return;
  m_mainPanel->SetActive(false);
  if (m_tokenPending) FlyRow(m_tokenCounter, kTokenDelay, m_token, &PurchaseFinishWindow::m_tokenPending);
  if (m_bucketPending) FlyRow(m_bucketCounter, kBucketDelay, m_bucket, &PurchaseFinishWindow::m_bucketPending);
  if (m_hintPending) FlyRow(m_hintCounter, kHintDelay, m_hint, &PurchaseFinishWindow::m_hintPending);
  // Closes the window at once if no row was pending; otherwise it returns, and the last row to
  // finish closes it.
  CheckFinished();
}

// Runs in two stages, the icon's flight and then the count. The values are copied, so a row set
// meanwhile does not alter the numbers of this flight. The flag comes as a member pointer, to be
// reached through self only after self has been checked, as the window may go before the animation
// ends.
void PurchaseFinishWindow::FlyRow(engine::Ref<BasePropInfoComp> counter, float delay, Row values,
                                  bool PurchaseFinishWindow::*pending) {
  engine::Ref<PurchaseFinishWindow> self(this);
  counter->PlayIconMoveAni_Add(QVTools::GetScreenCenterWorldPos(), delay, kMoveTime, [self, counter, values, pending] {
    if (!self || !counter) return;
    counter->PlayCountTextAni(values.oldCount, values.newCount, [self, pending] {
      if (!self) return;
      (*self).*pending = false;
      self->CheckFinished();
    });
  });
}

// Called at the end of each row. With a token and a hint row claimed, the first to end finds the
// other pending and returns, and the second hides the window.
void PurchaseFinishWindow::CheckFinished() {
  if (IsPending()) return;
  // The daily reward that waits behind this window takes over without the exit animation.
  m_closeImmediately = CheckToShowPopWindowCtrl::Instance()->CheckToShowDailyHintsGetWindow();
  Hide(!m_closeImmediately);
  if (UIBridge::onCallPaintViewRefreshPropCount.HasHandlers()) {
    UIBridge::onCallPaintViewRefreshPropCount(std::make_shared<CallPaintViewRefreshPropCountArgs>());
  }
}

void PurchaseFinishWindow::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_closeImmediately = false;
  // Only the rows of a purchase that landed during the exit are kept, to be claimed when the window shows again.
  const bool showAgain = std::exchange(m_showAgain, false);
  // CheckFinished hides only when nothing is pending, so after its hide a set flag belongs to a
  // row that came during the exit. Such a row keeps its values and stays on; the claimed ones are
  // switched off and their difference becomes zero.
  auto settle = [showAgain](engine::Node& row, Row& values, bool& pending) {
    if (showAgain && pending) return;
    row.SetActive(false);
    values.oldCount = values.newCount;
    pending = false;
  };
  settle(*row_token, m_token, m_tokenPending);
  settle(*row_bucket, m_bucket, m_bucketPending);
  settle(*row_hint, m_hint, m_hintPending);
  // m_showAgain has been cleared by now, so the next hide does not bring the window back once
  // more.
  if (showAgain && IsPending()) ShowPurchaseWindow();
}

// The panel grows from 0.2 to 1.1, dips to 0.95 and settles at 1 by 0.7 seconds. The bar starts
// 256 off its rest position, overshoots it by 10 at 0.6 and rests at 0.8, when the callback frees
// the claim button.
void PurchaseFinishWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  m_isInAnimation = true;
  m_mainPanel->SetLocalScale(glm::vec3(0.2f));
  m_mainGroup->SetAlpha(0);
  const glm::vec2 bar = rect_topRight->AnchoredPosition();
  rect_topRight->SetAnchoredPosition({bar.x, m_topRightY + 256});
  using engine::Ease;
  using engine::Tween;
  engine::Ref<PurchaseFinishWindow> self(this);
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::Scale(m_mainPanel, 1.1f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0, Tween::Fade(m_mainGroup, 1, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::Scale(m_mainPanel, 0.95f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Scale(m_mainPanel, 1.f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::AnchorMoveY(rect_topRight, m_topRightY - 10, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.6f, Tween::AnchorMoveY(rect_topRight, m_topRightY, 0.2f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        if (self) self->m_isInAnimation = false;
        // Called even if the window has gone, so whoever waits for the end is not left waiting.
        if (onComplete) onComplete();
      });
}

void PurchaseFinishWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  m_isInAnimation = true;
  // Set only here, so a hide without the animation never counts as exiting in SetRow.
  m_isExiting = true;
  using engine::Ease;
  using engine::Tween;
  engine::Ref<PurchaseFinishWindow> self(this);
  engine::Sequence::Create(engine::Ref<engine::Object>(this))
      .Insert(0, Tween::AnchorMoveY(rect_topRight, m_topRightY - 10, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.2f, Tween::AnchorMoveY(rect_topRight, m_topRightY + 256, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.3f, Tween::Scale(m_mainPanel, 1.1f, 0.2f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Scale(m_mainPanel, 0.2f, 0.3f).SetEase(Ease::OutCubic))
      .Insert(0.5f, Tween::Fade(m_mainGroup, 0, 0.3f).SetEase(Ease::OutCubic))
      .AppendCallback([self, onComplete = std::move(onComplete)] {
        if (self) {
          // Puts position, scale and alpha back to their rest values, which the animation left
          // shrunken and transparent. The flags drop before onComplete, so the code it runs finds
          // the window idle.
          const glm::vec2 bar = self->rect_topRight->AnchoredPosition();
          self->rect_topRight->SetAnchoredPosition({bar.x, self->m_topRightY});
          self->m_mainPanel->SetLocalScale(glm::vec3(1));
          self->m_mainGroup->SetAlpha(1);
          self->m_isInAnimation = false;
          self->m_isExiting = false;
        }
        if (onComplete) onComplete();
      });
}

}  // namespace Tessary::UI
