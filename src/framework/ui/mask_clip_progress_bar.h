#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Game::UI {

/// A progress bar whose foreground slides between two marker nodes, under a mask that clips it.
class UIMaskClipProgressBar : public engine::Component {
 public:
  float value() const { return m_ProgressValue; }
  /// Kept within 0 to 1; the foreground moves only when the value changes.
  void value(float progress);

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> foreground;
  engine::Ref<engine::Node> progressStartPos;
  engine::Ref<engine::Node> progressEndPos;
  float m_ProgressValue = -1;
};

}  // namespace Game::UI
