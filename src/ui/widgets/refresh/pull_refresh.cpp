/*
 * Adds pull-to-refresh at both ends of a scroll list and loading of more when the scroll stops
 * near the tail. The end of a touch only marks a pull in `m_status`; the next `Update` asks the
 * handler, and if it accepts, `Hold` disables the list and parks it with the tip shown. The list
 * stays that way until `FinishRefresh` or `ForceFinish` is called. The tail check skips these
 * states and calls its handler directly, limited by a cool-down.
 */
#include "ui/widgets/refresh/pull_refresh.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/lists/scroll_view.h"

namespace Tessary::UI {
namespace {

constexpr float kHoldSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(PullRefresh);

void PullRefresh::Init() {
  // A second pass would subscribe the handlers to the list again.
  if (isInit) return;
  isInit = true;
  scrollRect = GetNode().GetComponent<ScrollView>();
  Reset();
  if (ScrollView* list = scrollRect.Get()) {
    list->OnTouchScrollEnd.Add(this, &PullRefresh::OnTouchScrollEnd);
    list->OnWheelScroll.Add(this, &PullRefresh::OnWheelScroll);
  }
}

void PullRefresh::Reset() {
  m_status = Status::None;
  for (PullRefreshSetting* setting : {&pullDownSetting, &pullUpSetting}) {
    if (engine::Node* tip = setting->tip.Get()) tip->SetActive(false);
  }
  m_coolDown.Stop();
  // Cleared by hand because the stopped routine no longer reaches its own line that does it;
  // otherwise the tail check would stay blocked.
  m_isCoolingDown_tailRefresh = false;
  m_tweener.Kill();
}

void PullRefresh::FinishRefresh() {
  ScrollView* list = scrollRect.Get();
  if (!list) return;
  list->SetEnabled(true);
  Reset();
}

void PullRefresh::ForceFinish() {
  FinishRefresh();
  ScrollView* list = scrollRect.Get();
  engine::Node* content = list ? list->Content().Get() : nullptr;
  // Content still pulled below the top is put back at once. This follows `FinishRefresh`, whose
  // `Reset` kills the tween that would keep moving it.
  if (content && content->AnchoredPosition().y < 0) content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void PullRefresh::OnTouchScrollEnd(glm::vec2, glm::vec2 curPos, engine::PointerEventData& event) {
  ScrollView* list = scrollRect.Get();
  if (!Enabled() || !list) return;
  const float dy = curPos.y - event.press_position.y;
  const float y = list->ContentPosition().y;
  const float content = list->ContentSize().y;
  const float view = list->ViewSize().y;
  if (dy < 0) {
    if (pullDownSetting.enable && y <= -pullDownSetting.height) m_status = Status::TriggerPullDown;
  } else if (dy > 0) {
    // The same as y >= content - view + height. With content 2000, view 800 and height 100, the
    // list ends at 1200 and the pull counts from 1300.
    if (pullUpSetting.enable && y - content >= pullUpSetting.height - view) {
      m_status = Status::TriggerPullUp;
    } else {
      CheckTail();
    }
  }
}

// A turn of the wheel is over at once, as a scroll is when the finger lifts: towards the end it checks the tail, so
// that the next page comes without a drag. Pulling past an edge stays a finger's.
void PullRefresh::OnWheelScroll(glm::vec2 delta) {
  if (Enabled() && delta.y < 0) CheckTail();
}

void PullRefresh::CheckTail() {
  ScrollView* list = scrollRect.Get();
  if (!tailRefreshSetting.enable || m_isCoolingDown_tailRefresh || !list) return;
  const float y = list->ContentPosition().y;
  // Passes from y = content - view - height on: with content 2000, view 800 and a tail height of
  // 200, from 1000, which is 200 before the end.
  if (y - list->ContentSize().y + tailRefreshSetting.height < -list->ViewSize().y) return;
  // A handler that returns false starts no cool-down, so the next scroll end may ask again.
  if (tailRefreshSetting.triggerHandler() && tailRefreshSetting.interval > 0) {
    m_isCoolingDown_tailRefresh = true;
    // Owned by the object, not its activity, so that a page switched away still ends its cool-down.
    m_coolDown = engine::Routines::Start(CoolDown(tailRefreshSetting.interval), engine::Ref<engine::Object>(this));
  }
}

engine::Routine PullRefresh::CoolDown(float seconds) {
  co_await engine::Seconds(seconds);
  m_isCoolingDown_tailRefresh = false;
}

void PullRefresh::Update() {
  ScrollView* list = scrollRect.Get();
  if (m_status == Status::TriggerPullDown) {
    // `Hold` comes after the handler, so the refresh must be finished later than this call: a
    // `FinishRefresh` made inside the handler would be followed by the list being disabled.
    if (list && pullDownSetting.triggerHandler()) {
      Hold(pullDownSetting, -pullDownSetting.elasticHeight, Status::WaitPullDownRefresh);
    } else {
      m_status = Status::None;
    }
  } else if (m_status == Status::TriggerPullUp) {
    if (list && pullUpSetting.triggerHandler()) {
      Hold(pullUpSetting, list->ContentSize().y - list->ViewSize().y + pullUpSetting.elasticHeight,
           Status::WaitPullUpRefresh);
    } else {
      m_status = Status::None;
    }
  }
}

void PullRefresh::Hold(PullRefreshSetting& setting, float y, Status waiting) {
  // Dereferenced without a test, as `Update` calls this only when it has the list.
  ScrollView& list = *scrollRect;
  m_status = waiting;
  list.SetEnabled(false);
  m_tweener.Kill();
  m_tweener = engine::Tween::AnchorMoveY(list.Content(), y, kHoldSeconds);
  if (engine::Node* tip = setting.tip.Get()) tip->SetActive(true);
}

void PullRefresh::Bind(engine::Fields& fields) {
  fields("pull_down_enable", pullDownSetting.enable)("pull_down_height", pullDownSetting.height)(
      "pull_down_elastic_height", pullDownSetting.elasticHeight);
  fields("pull_up_enable", pullUpSetting.enable)("pull_up_height", pullUpSetting.height)("pull_up_elastic_height",
                                                                                         pullUpSetting.elasticHeight);
  fields("tail_enable", tailRefreshSetting.enable)("tail_height", tailRefreshSetting.height)(
      "tail_interval", tailRefreshSetting.interval);
  fields.Optional("pull_down_tip", pullDownSetting.tip).Optional("pull_up_tip", pullUpSetting.tip);
}

}  // namespace Tessary::UI
