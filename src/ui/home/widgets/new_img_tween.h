/*
 * Declares the badge's nodes, the timing and travel of its shine, and the sequence that also tells
 * whether the shine is on.
 */
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// A "new" badge with a shine that sweeps across it every few seconds.
class NewImgTween final : public engine::Component {
 public:
  // Both bars start here and sweep for the same time, so the thick one, covering 190 against the
  // thin one's 180, is faster as well as earlier.
  static constexpr float kShineStartX = -80;
  static constexpr float kThickEndX = 110;
  static constexpr float kThinEndX = 100;
  static constexpr float kSweepSeconds = 1;
  static constexpr float kThinLag = 0.05f;
  static constexpr float kRestSeconds = 2.8f;

  void ShowNewImg();
  void HideNewImg();
  bool IsShining() const { return static_cast<bool>(_seq_new); }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> _newAni;
  engine::Ref<engine::Node> _thin;
  engine::Ref<engine::Node> _thick;

 private:
  engine::Sequence _seq_new;
};

}  // namespace Tessary::UI
