#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class ScrollRect;
}

namespace Tessary::UI {

/// An entry of a snap strip.
class ISnapScollViewItem : public engine::Component {
 public:
  /// Its size in canvas units.
  virtual glm::vec2 GetItemSize() = 0;
  /// Places its centre in the strip's content.
  virtual void SetItemAnchorPos(glm::vec2 pos) = 0;
  /// The scale it gives itself, 1 in the middle of the strip.
  virtual void SetItemInterp(float interp) = 0;
};

/// Turns the horizontal scroll rectangle beside it into a selector: its items stand left to right so that the first
/// and the last can reach the middle, shrink with their distance from it, and after a drag the strip glides until
/// the nearest one stands in the middle, which is then the selected item.
class SnapScrollView final : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  enum class SnapState { None = 0, Inertia = 1, Reverse = 2 };

  /// The speed below which a coasting strip starts its glide.
  static constexpr float kSnapSpeed = 500;

  std::function<void()> OnScrollStartDrag;
  std::function<void(int)> OnScrollEndDrag;
  std::function<void(int)> OnSelectGridChanged;

  float gridSpace = 20;
  bool isSnap = true;
  engine::Curve scaleCurve = engine::Curve::Linear(0, 1, 1, 0.5f);

  void Init();
  void SetItems(std::vector<engine::Ref<ISnapScollViewItem>> items, int defaultIndex);
  void SetSelectIndex(int index);
  /// `SetSelectIndex` for an index in the list only.
  void SetCurrentIndex(int index);
  void SnapMoveTo(int index, bool isAnimation);
  void BreakSnap();

  int CurSelectIndex() const { return curSelectIndex; }
  SnapState State() const { return snapState; }
  const std::vector<glm::vec2>& GridCenterList() const { return gridCenterList; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void Start() override { Init(); }
  void Update() override;
  void Bind(engine::Fields& fields) override;

 private:
  std::string ScaleCurveText() const { return scaleCurve.ToString(); }
  void SetScaleCurveText(std::string text);
  bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(gridList.size()); }
  void Layout();
  glm::vec2 CenteredPosition(int index) const;
  void SetContentPosition(glm::vec2 position);
  glm::vec2 ContentPosition() const;
  void UpdateScale();
  void StartSnap();
  void Glide();
  int NearestIndex() const;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> contentRectTrans;
  glm::vec2 scrollHalfSize{0, 0};
  std::vector<engine::Ref<ISnapScollViewItem>> gridList;
  std::vector<glm::vec2> gridCenterList;
  float snapDecelerate = 0;
  bool isInited = false;
  SnapState snapState = SnapState::None;
  int curSelectIndex = -1;
  glm::vec2 snapTargetPos{0, 0};
  engine::Tween m_moveTween;
};

}  // namespace Tessary::UI
