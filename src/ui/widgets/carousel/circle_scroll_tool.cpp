/*
 * Lays items of one size side by side on a loop and shows just those that touch the carousel's
 * rectangle. Init measures the carousel and the template and must come before SetData, which turns
 * those sizes into fractions of the loop. SetData, SetAmount and SetIndexAtFirst all end in
 * Refresh, which places the entries and trades items with SpecialObjPool: an entry going out of
 * view gives its item back, one coming into view takes an item and fills it.
 */
#include "ui/widgets/carousel/circle_scroll_tool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(CircleScrollTool);

Corners CornersOf(glm::vec2 size) {
  const glm::vec2 half = size / 2.f;
  return {glm::vec2(-half.x, -half.y), glm::vec2(-half.x, half.y), glm::vec2(half.x, -half.y),
          glm::vec2(half.x, half.y)};
}

bool CornersOverlap(const Corners& view, const Corners& item) {
  // Both sets are reduced to their bounds first, so the order of the corners does not matter here.
  glm::vec2 view_min = view[0], view_max = view[0], item_min = item[0], item_max = item[0];
  for (size_t i = 1; i < 4; ++i) {
    view_min = glm::min(view_min, view[i]);
    view_max = glm::max(view_max, view[i]);
    item_min = glm::min(item_min, item[i]);
    item_max = glm::max(item_max, item[i]);
  }
  return !(view_min.x > item_max.x || view_max.x < item_min.x || view_max.y < item_min.y || view_min.y > item_max.y);
}

void CircleScrollToolAbstractItem::SetData(engine::Ref<CircleScrollTool> parent, std::any data) {
  m_parent = parent;
  m_data = std::move(data);
}

engine::Ref<engine::Node> CircleScrollToolAbstractItem::GetParentTrans() { return GetNode().Parent(); }

void CircleScrollToolAbstractItem::SetPosValue(float x, float y) { GetNode().SetAnchoredPosition({x, y}); }

void CircleScrollToolAbstractItem::Init() { m_haveInt = true; }

void CircleScrollToolAbstractItem::OnPop() {
  // A copy is initialised once, on its first pop, before it is switched on.
  if (!m_haveInt) Init();
  GetNode().SetActive(true);
}

void CircleScrollToolAbstractItem::OnPushBack() { GetNode().SetActive(false); }

void CircleScrollTool::Init() {
  const glm::vec2 size = GetNode().Size();
  m_rectWidth = size.x;
  m_rectHeight = size.y;
  m_offsetH = -size.x / 2;
  m_offsetV = -size.y / 2;
  m_v2 = CornersOf(size);
  if (const engine::Node* source = m_template.Get()) {
    m_templateWidth = source->Size().x;
    m_templateHeight = source->Size().y;
  } else {
    engine::LogError("CircleScrollTool on '{}': the item template cannot be missing", GetNode().Name());
  }
  m_currentAmount = 0;
  m_dataList.clear();
}

void CircleScrollTool::ReleaseAll() {
  for (CircleScrollToolData& entry : m_dataList) {
    if (entry.m_item) SpecialObjPool::Instance()->PushBack(engine::Ref<ISpecialObjPoolItem>(entry.m_item.Get()));
    entry.m_item.Reset();
  }
}

void CircleScrollTool::SetData(const std::vector<std::any>& list, float interval) {
  // Items go back to the pool while the entries still refer to them; after the clear nothing here
  // could return them.
  ReleaseAll();
  m_dataList.clear();
  m_intervalH = interval;
  const float count = static_cast<float>(list.size());
  // The floor of 1 keeps the divisions below from dividing by zero for an empty list. A template
  // 100 wide, an interval of 20 and 5 entries give a loop of 600, with shares of about 0.167 for
  // an item and 0.033 for a gap; together 0.2, the same step as i / count.
  m_totalHorizontalValue = std::max((m_templateWidth + interval) * count, 1.f);
  m_oneItemValue = m_templateWidth / m_totalHorizontalValue;
  m_intervalValue = interval / m_totalHorizontalValue;
  for (size_t i = 0; i < list.size(); ++i) {
    CircleScrollToolData entry;
    entry.m_recordValue = static_cast<float>(i) / count;
    entry.m_v2 = CornersOf({m_templateWidth, m_templateHeight});
    entry.m_data = list[i];
    m_dataList.push_back(std::move(entry));
  }
  Refresh();
}

void CircleScrollTool::SetAmount(float value) {
  m_currentAmount = value;
  Refresh();
}

void CircleScrollTool::SetIndexAtFirst(int index, bool needSpace) {
  if (index < 0 || index >= static_cast<int>(m_dataList.size())) index = 0;
  // With items 100 wide, gaps of 20, a loop of 600, a carousel 400 wide and the default curve,
  // index 2 gives 0.167 - 0.4 = -0.233. Its own 0.4 brings it to 0.167, and Refresh puts its
  // centre at 100 - 200 - 50 = -150, flush with the left edge at -200.
  m_currentAmount = m_oneItemValue - (m_oneItemValue + m_intervalValue) * static_cast<float>(index);
  if (needSpace) m_currentAmount += m_intervalValue;
  Refresh();
}

void CircleScrollTool::Refresh() {
  if (m_dataList.empty() || std::isnan(m_currentAmount)) return;
  const engine::Ref<CircleScrollTool> self(this);
  for (CircleScrollToolData& entry : m_dataList) {
    // x is the item's centre. Curve value 0 puts the item just outside the left edge, touching it,
    // so an entry wraps round out of sight as long as the loop is longer than the carousel plus
    // one item.
    const float x = m_curve.Evaluate(m_currentAmount + entry.m_recordValue) * m_totalHorizontalValue + m_offsetH -
                    m_templateWidth / 2;
    for (size_t c = 0; c < 4; ++c) entry.m_tempV2[c] = entry.m_v2[c] + glm::vec2(x, 0);
    if (!CornersOverlap(m_v2, entry.m_tempV2)) {
      if (entry.m_item) SpecialObjPool::Instance()->PushBack(engine::Ref<ISpecialObjPoolItem>(entry.m_item.Get()));
      entry.m_item.Reset();
      continue;
    }
    // Data is written only when an item is taken; an entry that stays in view is merely moved. New
    // data comes through SetData, which releases the items first.
    if (!entry.m_item) {
      engine::Ref<ISpecialObjPoolItem> pooled = SpecialObjPool::Instance()->GetItem(NodeRef(), m_template);
      auto* item = dynamic_cast<CircleScrollToolAbstractItem*>(pooled.Get());
      if (!item) {
        engine::LogError("Class CircleScrollToolItem Miss!!");
        // Filed again, so that the next refresh takes this copy back instead of making one more.
        if (pooled) SpecialObjPool::Instance()->PushBack(pooled);
        continue;
      }
      entry.m_item = engine::Ref<CircleScrollToolAbstractItem>(item);
      item->SetData(self, entry.m_data);
      item->Refresh(entry.m_data);
    }
    entry.m_item->SetPosValue(x, 0);
  }
}

void CircleScrollTool::SetCurveText(std::string text) {
  if (auto curve = engine::Curve::Parse(text)) m_curve = *curve;
}

void CircleScrollTool::Bind(engine::Fields& fields) {
  fields.Optional("template", m_template);
  fields.Property("curve", this, &CircleScrollTool::CurveText, &CircleScrollTool::SetCurveText);
}

}  // namespace Tessary::UI
