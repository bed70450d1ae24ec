#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary {
enum class WaterMarkType : int;
}

namespace Tessary::UI {

/// The badge over a finished picture while its watermark is on; a tap starts the offer to take it off.
class WaterMarkPanel final : public engine::Component {
 public:
  using Handler = std::function<void(WaterMarkType)>;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr float kHideDelay = 0.5f;

  void Init(Handler handler, bool hide);
  void Show(WaterMarkType type, bool animate);
  void Hide(bool animate);
  bool isShown() const;
  bool IsAnimating() const { return m_isPlayingAnimationOpen || m_isPlayingAnimationClose; }

  void Bind(engine::Fields& fields) override;

 private:
  void OnClick();
  void OnOpened();
  void OnClosed();

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> rect_close;
  engine::Ref<engine::Node> img_mark;
  bool m_isPlayingAnimationOpen = false;
  bool m_isPlayingAnimationClose = false;
  engine::Sequence m_seq;
  engine::Tween m_tweener;
  WaterMarkType m_currentType{};
  Handler btnHandler;
};

}  // namespace Tessary::UI
