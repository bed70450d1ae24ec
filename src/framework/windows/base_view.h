#pragma once

#include "engine/scene/component.h"

namespace Game::UI {

/// The base of plain views that their owner initialises by hand.
class BaseView : public engine::Component {
 public:
  void Init() { OnInit(); }

 protected:
  virtual void OnInit() {}
};

}  // namespace Game::UI
