#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/curve.h"
#include "ui/widgets/carousel/special_obj_pool.h"

namespace Tessary::UI {

class CircleScrollTool;

/// The four corners of a rectangle around its centre: bottom-left, top-left, bottom-right, top-right.
using Corners = std::array<glm::vec2, 4>;
Corners CornersOf(glm::vec2 size);
/// Whether two corner sets overlap; touching counts.
bool CornersOverlap(const Corners& view, const Corners& item);

/// The base of carousel items, taken from the pool when their entry comes into view.
class CircleScrollToolAbstractItem : public ISpecialObjPoolItem {
 public:
  void SetData(engine::Ref<CircleScrollTool> parent, std::any data);
  void CallRefresh() { Refresh(m_data); }
  void SetPosValue(float x, float y);
  void Init();
  /// Fills the item from its entry's data.
  virtual void Refresh(const std::any& data) = 0;

  engine::Ref<engine::Node> GetItemObject() override { return NodeRef(); }
  engine::Ref<engine::Node> GetParentTrans() override;
  void OnPop() override;
  void OnPushBack() override;

 protected:
  engine::Ref<CircleScrollTool> m_parent;
  std::any m_data;
  bool m_haveInt = false;
};

/// One entry of a carousel: its own place on the loop and the item that shows it while in view.
struct CircleScrollToolData {
  float m_recordValue = 0;
  Corners m_v2{};
  Corners m_tempV2{};
  engine::Ref<CircleScrollToolAbstractItem> m_item;
  std::any m_data;
};

/// A horizontal carousel of data entries on an endless loop. The owner moves the loop position ("amount"); a curve
/// that repeats every 1 maps each entry's place on the loop to a horizontal position, and only entries that overlap
/// the carousel get an item from the pool.
class CircleScrollTool : public engine::Component {
 public:
  void Init();
  void SetData(const std::vector<std::any>& list, float interval);
  void SetAmount(float value);
  /// Puts entry `index` (0 for one outside the list) first, with the gap before it when `needSpace`.
  void SetIndexAtFirst(int index, bool needSpace);
  void Refresh();
  void ReleaseAll();
  const std::vector<CircleScrollToolData>& GetData() const { return m_dataList; }
  float CurrentAmount() const { return m_currentAmount; }
  float LoopLength() const { return m_totalHorizontalValue; }

  void Bind(engine::Fields& fields) override;

  engine::Curve m_curve = engine::Curve::Linear(0, 0, 1, 1);
  engine::Ref<engine::Node> m_template;

 private:
  std::string CurveText() const { return m_curve.ToString(); }
  void SetCurveText(std::string text);

  Corners m_v2{};
  std::vector<CircleScrollToolData> m_dataList;
  float m_intervalH = 0;
  float m_templateWidth = 0;
  float m_templateHeight = 0;
  float m_totalHorizontalValue = 1;
  float m_rectWidth = 0;
  float m_rectHeight = 0;
  float m_offsetH = 0;
  float m_offsetV = 0;
  float m_currentAmount = 0;
  float m_oneItemValue = 0;
  float m_intervalValue = 0;
};

}  // namespace Tessary::UI
