/*
 * Spreads a fixed row of nodes over a loop, using the first node's size for all of them. Init
 * measures and then builds the entries through SetData; SetAmount and the steps of a glide store
 * an amount and call Refresh, which moves nodes in view and switches the others off. SetAmount and
 * MoveToIndex kill a running glide first, so that two writers never compete for the amount.
 */
#include "ui/widgets/carousel/circle_scroll_tool_pro.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

// Seconds of glide for a whole loop.
constexpr float kSecondsPerLoop = 2;

}  // namespace

ENGINE_COMPONENT(CircleScrollToolPro);

void CircleScrollToolPro::Init(float interval) {
  m_viewPortV2 = GetNode().Size();
  viewV2 = CornersOf(m_viewPortV2);
  m_currentAmount = 0;
  if (m_rectList.empty() || !m_rectList.front()) {
    engine::LogError("ObjList count error");
    return;
  }
  m_singleItemSizeV2 = m_rectList.front()->Size();
  m_totalH = (m_singleItemSizeV2.x + interval) * static_cast<float>(m_rectList.size());
  SetData(interval);
}

void CircleScrollToolPro::SetData(float interval) {
  m_intervalH = interval;
  m_dataList.clear();
  if (m_totalH <= 0) return;
  m_intervalRatio = interval / m_totalH;
  m_singleItemRatio = m_singleItemSizeV2.x / m_totalH;
  for (size_t i = 0; i < m_rectList.size(); ++i) {
    // At amount 0, item 1 begins at the loop's left edge and item 0 lies one step before it. With
    // 5 items 100 wide and gaps of 20 the loop is 600, and item 2 gets 0.083 + 0.2 = 0.283.
    m_dataList.push_back(
        {m_singleItemRatio * 0.5f + (m_singleItemRatio + m_intervalRatio) * (static_cast<float>(i) - 1),
         m_rectList[i]});
  }
  Refresh();
}

void CircleScrollToolPro::SetAmount(float value) {
  KillTweenerIfNeed();
  // fmod keeps the sign, so -0.25 stays negative until the next line makes it 0.75; 1.25 becomes
  // 0.25.
  m_currentAmount = std::fmod(value, 1.f);
  if (m_currentAmount < 0) m_currentAmount += 1;
  Refresh();
}

float CircleScrollToolPro::GetMiddleAmountByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_dataList.size())) return 0;
  // Refresh puts curve value 0.5 at x = 0, so an item recorded at 0.283 needs an amount of 0.217.
  return 0.5f - m_dataList[static_cast<size_t>(index)].m_recordValue;
}

void CircleScrollToolPro::KillTweenerIfNeed() {
  m_tweener.Kill();
  m_tweener = {};
}

void CircleScrollToolPro::MoveToIndex(int index, bool immediately, bool runLeftOnly) {
  KillTweenerIfNeed();
  const float middle = GetMiddleAmountByIndex(index);
  if (immediately) {
    SetAmount(middle);
    m_curIndex = index;
    m_scrollToItemAct(index);
    return;
  }
  float target = middle;
  // Amounts a whole loop apart look alike, so the target may leave 0 .. 1. Leftward from 0.3, a
  // middle of 0.6 becomes -0.4. The short way from 0.1 to 0.9 ends at -0.1, a glide of 0.2 that
  // lasts 0.4 seconds.
  if (runLeftOnly) {
    while (target > m_currentAmount) target -= 1;
  } else if (std::abs(middle - m_currentAmount) > 0.5f) {
    target = middle > m_currentAmount ? middle - 1 : middle + 1;
  }
  m_targetV = target;
  m_glideIndex = index;
  m_tweener = engine::Tween::Float(engine::Ref<engine::Object>(this), m_currentAmount, target,
                                   std::abs(m_currentAmount - target) * kSecondsPerLoop,
                                   [this](float amount) { OnGlideStep(amount); })
                  .OnComplete(this, &CircleScrollToolPro::OnGlideDone);
}

void CircleScrollToolPro::OnGlideStep(float amount) {
  m_currentAmount = amount;
  Refresh();
}

void CircleScrollToolPro::OnGlideDone() {
  // The tween is dropped before the handler runs, so the handler sees no glide and can start the
  // next one without its tween being cleared here.
  m_tweener = {};
  m_curIndex = m_glideIndex;
  m_scrollToItemAct(m_glideIndex);
}

void CircleScrollToolPro::Refresh() {
  if (m_dataList.empty() || std::isnan(m_currentAmount)) return;
  for (const Entry& entry : m_dataList) {
    engine::Node* rect = entry.rect.Get();
    if (!rect) continue;
    const float x = m_anchorPosCurve.Evaluate(m_currentAmount + entry.m_recordValue) * m_totalH - m_totalH / 2;
    Corners item = CornersOf(m_singleItemSizeV2);
    for (glm::vec2& corner : item) corner.x += x;
    if (CornersOverlap(viewV2, item)) {
      if (!rect->ActiveInHierarchy()) rect->SetActive(true);
      rect->SetAnchoredPosition({x, 0});
    } else {
      rect->SetActive(false);
    }
  }
}

void CircleScrollToolPro::SetCurveText(std::string text) {
  if (auto curve = engine::Curve::Parse(text)) m_anchorPosCurve = *curve;
}

void CircleScrollToolPro::Bind(engine::Fields& fields) {
  fields("items", m_rectList);
  fields.Property("curve", this, &CircleScrollToolPro::CurveText, &CircleScrollToolPro::SetCurveText);
}

}  // namespace Tessary::UI
