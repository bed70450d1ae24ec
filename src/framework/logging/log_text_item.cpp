#include "framework/logging/log_text_item.h"

#include <utility>

#include "engine/core/color.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"

namespace Game {
namespace {

engine::Color ColorOf(LogDataType type) {
  switch (type) {
    case LogDataType::Error:
    case LogDataType::Exception:
      return {1, 0, 0, 1};
    case LogDataType::Assert:
      return {0, 1, 1, 1};
    case LogDataType::Warning:
      return {1, 235 / 255.0f, 4 / 255.0f, 1};
    case LogDataType::Log:
      break;
  }
  return {1, 1, 1, 1};
}

}  // namespace

ENGINE_COMPONENT(LogTextItem);

void LogTextItem::Bind(engine::Fields& fields) { fields("lb_log", lb_log)("btn", btn); }

void LogTextItem::Init() {
  if (m_isInit) return;
  m_isInit = true;
  if (btn) btn->on_click.Add(this, [this] { btnHandler.Raise(*this); });
  engine::Node& node = GetNode();
  node.SetPivot({0, 1});
  node.SetAnchors({0, 1}, {0, 1});
  node.SetLocalScale({1, 1, 1});
}

void LogTextItem::RefreshData(int index, const LogData& logData) {
  m_index = index;
  GetNode().SetName(std::to_string(index));
  RefreshData(logData);
}

void LogTextItem::RefreshData(const LogData& logData) {
  m_logData = logData;
  ShowLog(m_logData);
}

void LogTextItem::ShowLog(const std::optional<LogData>& logData) {
  if (!logData) return;
  SetText("[" + logData->dateTime.Format("hh:mm:ss") + "] " + logData->text, logData->type);
}

void LogTextItem::SetText(std::string text, LogDataType type) {
  if (!lb_log) return;
  lb_log->SetText(std::move(text));
  lb_log->SetColor(ColorOf(type));
}

void LogTextItem::Clear() {
  m_logData.reset();
  if (lb_log) lb_log->SetText("");
}

float LogTextItem::textHeight() const { return lb_log ? lb_log->PreferredHeight() : 0; }

}  // namespace Game
