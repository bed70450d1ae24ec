/*
 * Shows a carousel entry as text on a label, and readies a carousel as a demo when the scene
 * starts.
 */
#include "ui/widgets/carousel/circle_scroll_tool_item.h"

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {

ENGINE_COMPONENT(CircleScrollToolItem);
ENGINE_COMPONENT(TestExample0);

void CircleScrollToolItem::Refresh(const std::any& data) {
  engine::Label* label = m_tex.Get();
  if (!label) return;
  // The pointer form of any_cast gives null for another type instead of throwing. Such an entry
  // clears the label, so a reused copy does not keep the text of its former entry.
  const auto* text = std::any_cast<std::string>(&data);
  label->SetText(text ? *text : std::string());
}

void CircleScrollToolItem::Bind(engine::Fields& fields) { fields("m_tex", m_tex); }

void TestExample0::Start() {
  if (!m_tool) m_tool = GetNode().GetComponent<CircleScrollTool>();
  if (!m_tool) return;
  m_tool->Init();
  // The entries a real owner would hand over with SetData; the demo keeps them to itself.
  std::vector<std::any> entries;
  for (int i = 0; i < 10; ++i) entries.emplace_back(std::to_string(i));
  m_tool->SetIndexAtFirst(0, true);
  m_tool->Refresh();
}

void TestExample0::Bind(engine::Fields& fields) { fields.Optional("m_tool", m_tool); }

}  // namespace Tessary::UI
