#pragma once

#include <functional>

#include "engine/physics/trigger_handler2d.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
}

namespace CFrameWork {

/// Hands the 2D trigger contacts of its node to two actions; the storage mini-games derive from it.
class CTriggerListener : public engine::Component, public engine::TriggerHandler2D {
 public:
  using TriggerAction = std::function<void(engine::Ref<engine::Collider2D>)>;

  TriggerAction act_EnterTrigger;
  TriggerAction act_ExitTrigger;

  void OnTriggerEnter2D(engine::Ref<engine::Collider2D> other) override {
    if (act_EnterTrigger) act_EnterTrigger(other);
  }
  void OnTriggerExit2D(engine::Ref<engine::Collider2D> other) override {
    if (act_ExitTrigger) act_ExitTrigger(other);
  }
};

}  // namespace CFrameWork
