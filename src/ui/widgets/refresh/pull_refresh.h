#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Node;
struct PointerEventData;
}  // namespace engine

namespace Tessary::UI {

class ScrollView;

/// A pull past one end of the list: how far it must go, where the list is held while the load runs, the handler
/// that starts the load (true when one started) and the tip shown meanwhile.
struct PullRefreshSetting {
  bool enable = false;
  float height = 0;
  float elasticHeight = 0;
  Handler<bool()> triggerHandler;
  engine::Ref<engine::Node> tip;
};

/// A release near the end of the list: within what distance, with what cool-down after a load started.
struct LimitRefreshSetting {
  bool enable = false;
  float height = 0;
  float interval = 0;
  Handler<bool()> triggerHandler;
};

/// Sits beside a vertical list and, when the finger lifts, tells whether the player pulled past the top, pulled
/// past the end or let go near the end; it asks the owner's handler whether a load starts, and while a pull load
/// runs holds the list still with its tip shown until `FinishRefresh`. The settings come with the layout.
class PullRefresh : public engine::Component {
 public:
  enum class Status {
    None = 0,
    TriggerPullDown = 1,
    TriggerPullUp = 2,
    WaitPullDownRefresh = 3,
    WaitPullUpRefresh = 4
  };

  void Init();
  void SetPullDownAction(const engine::Object* owner, std::function<bool()> handler) {
    pullDownSetting.triggerHandler.Set(owner, std::move(handler));
  }
  void SetPullUpAction(const engine::Object* owner, std::function<bool()> handler) {
    pullUpSetting.triggerHandler.Set(owner, std::move(handler));
  }
  void SetTailRefreshAction(const engine::Object* owner, std::function<bool()> handler) {
    tailRefreshSetting.triggerHandler.Set(owner, std::move(handler));
  }
  /// The load has ended: the list moves again and its elasticity brings the content back.
  void FinishRefresh();
  /// The same, and a content held above its top is put back at once.
  void ForceFinish();
  Status status() const { return m_status; }
  bool IsWaitPullDownRefresh() const { return m_status == Status::WaitPullDownRefresh; }
  bool IsWaitPullUpRefresh() const { return m_status == Status::WaitPullUpRefresh; }

  void Start() override { Init(); }
  void Update() override;
  void Bind(engine::Fields& fields) override;

  PullRefreshSetting pullDownSetting;
  PullRefreshSetting pullUpSetting;
  LimitRefreshSetting tailRefreshSetting;

 private:
  void Reset();
  void OnTouchScrollEnd(glm::vec2 prePos, glm::vec2 curPos, engine::PointerEventData& event);
  void OnWheelScroll(glm::vec2 delta);
  void CheckTail();
  void Hold(PullRefreshSetting& setting, float y, Status waiting);
  engine::Routine CoolDown(float seconds);

  Status m_status = Status::None;
  engine::Ref<ScrollView> scrollRect;
  engine::Tween m_tweener;
  bool m_isCoolingDown_tailRefresh = false;
  engine::RoutineHandle m_coolDown;
  bool isInit = false;
};

}  // namespace Tessary::UI
