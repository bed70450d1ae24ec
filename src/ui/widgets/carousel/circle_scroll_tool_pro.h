#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "ui/widgets/carousel/circle_scroll_tool.h"
#include "ui/widgets/core/handler.h"

namespace Tessary::UI {

/// A carousel of a fixed set of item objects placed in the layout, laid on an endless loop by a position curve that
/// repeats every 1; items out of view are switched off. It glides to an item so that it ends in the middle, the
/// short way round or always leftward.
class CircleScrollToolPro : public engine::Component {
 public:
  struct Entry {
    float m_recordValue = 0;
    engine::Ref<engine::Node> rect;
  };

  void Init(float interval);
  void SetData(float interval);
  /// The loop position, wrapped into 0 .. 1.
  void SetAmount(float value);
  /// The amount at which item `index` sits at the middle of the curve; 0 for an index outside the items.
  float GetMiddleAmountByIndex(int index) const;
  void MoveToIndex(int index, bool immediately, bool runLeftOnly);
  void KillTweenerIfNeed();
  void Refresh();
  const std::vector<Entry>& DataList() const { return m_dataList; }
  float CurrentAmount() const { return m_currentAmount; }
  int CurrentIndex() const { return m_curIndex; }
  bool IsGliding() const { return static_cast<bool>(m_tweener); }
  /// Where the running glide ends.
  float GlideTarget() const { return m_targetV; }

  void Bind(engine::Fields& fields) override;

  /// Hears the index of the item that came to the middle.
  Handler<void(int)> m_scrollToItemAct;
  engine::Curve m_anchorPosCurve = engine::Curve::Linear(0, 0, 1, 1);
  std::vector<engine::Ref<engine::Node>> m_rectList;

 private:
  std::string CurveText() const { return m_anchorPosCurve.ToString(); }
  void SetCurveText(std::string text);
  void OnGlideStep(float amount);
  void OnGlideDone();

  glm::vec2 m_viewPortV2{0, 0};
  glm::vec2 m_singleItemSizeV2{0, 0};
  float m_totalH = 0;
  engine::Tween m_tweener;
  float m_targetV = 0;
  std::vector<Entry> m_dataList;
  float m_intervalH = 0;
  float m_intervalRatio = 0;
  float m_singleItemRatio = 0;
  float m_currentAmount = 0;
  Corners viewV2{};
  int m_curIndex = 0;
  int m_glideIndex = 0;
};

}  // namespace Tessary::UI
