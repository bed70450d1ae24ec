#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The strip that slides down from the top of the screen with a one-line tip and folds away again. It tells a
/// listener how far open it is, so that what lies below can move with it, and does not open again within a second
/// of closing.
class TopTipsController : public engine::Component {
 public:
  /// Open height when the phone has no notch, and with one.
  static constexpr float kOpenHeight = 100;
  static constexpr float kNotchedOpenHeight = 188;
  static constexpr float kOpenSeconds = 0.3f;

  void OnInit();
  void OpenTopTips(const std::string& str);
  void CloseTopTips();
  void CloseTopTipsImmediately();
  float currentHeight() const { return m_currentHeight; }
  bool isAnimating() const { return m_onAni; }

  void Awake() override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

  /// Hears the open fraction: current height over open height.
  Handler<void(float)> m_actionOnTopTipsValueChange;
  engine::Ref<engine::Label> m_topTipsText;
  engine::Ref<engine::Node> m_aniRect;
  float m_coolDownTime = 1;

 private:
  void Apply();

  float m_currentHeight = 0;
  float m_targetHeight = 0;
  bool m_onAni = false;
  bool m_onAniOpen = false;
  float m_designOffsetPerFrame = kOpenHeight / kOpenSeconds;
  float m_maxHeight = kOpenHeight;
  double m_preShowTime = -1e9;
};

}  // namespace Tessary::UI
