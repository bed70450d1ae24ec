/*
 * Turns clicks on the button into a request to reset the view, and shows or hides the button when
 * the paint event says so. Start subscribes to both, and OnDestroy takes the handler off the
 * shared paint event.
 */
#include "ui/paint/locate_btn.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/scale_button.h"

namespace Tessary::UI {

ENGINE_COMPONENT(LocateBtn);

void LocateBtn::Bind(engine::Fields& fields) { fields("locateBtn", locateBtn); }

void LocateBtn::Start() {
  // Guards against a second Start, which would add the handlers twice.
  if (std::exchange(m_started, true)) return;
  if (locateBtn) locateBtn->on_click.Add(this, &LocateBtn::OnClick);
  GameResponse::Paint::onNeedShowOrHideResetViewButton.Add(this, &LocateBtn::OnNeedShowOrHideResetViewButton);
  GetNode().SetActive(false);
}

void LocateBtn::OnDestroy() {
  // The event is not owned by this component, so a handler left behind would be called on a
  // destroyed object.
  GameResponse::Paint::onNeedShowOrHideResetViewButton.Remove(this, &LocateBtn::OnNeedShowOrHideResetViewButton);
}

void LocateBtn::OnClick() {
  const double now = engine::Time::GameTime();
  // Ignored clicks do not extend the wait: after a click at 10 s, one at 11.4 s is dropped and one
  // at 11.5 s counts.
  if (now - clickLocateTime < kClickCooldown) return;
  clickLocateTime = now;
  engine::LogInfo("定位按钮----");
  if (UIResponse::onClickResetEvent.HasHandlers())
    UIResponse::onClickResetEvent(std::make_shared<ClickResetEventArgs>());
}

void LocateBtn::OnNeedShowOrHideResetViewButton(const std::shared_ptr<NeedShowOrHideResetViewButtonArgs>& args) {
  // Missing args count as a request to hide.
  if (args && args->isShow) {
    ShowLocateBtn();
  } else {
    HideLocateBtn();
  }
}

void LocateBtn::ShowLocateBtn() {
  if (locateBtn) locateBtn->GetNode().SetActive(true);
}

void LocateBtn::HideLocateBtn() {
  if (locateBtn) locateBtn->GetNode().SetActive(false);
}

}  // namespace Tessary::UI
