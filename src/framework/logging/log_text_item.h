#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/logging/my_debug.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace Game {

/// One line of an on-screen log view: "[hh:mm:ss] text", coloured by the line's kind, and a click area.
class LogTextItem : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  /// Once per item: hooks the click to `btnHandler` and pins the item to its parent's top-left corner at scale one.
  void Init();
  /// Names the item's node after its position in the view, and shows the line.
  void RefreshData(int index, const LogData& logData);
  void RefreshData(const LogData& logData);
  void ShowLog(const std::optional<LogData>& logData);
  void SetText(std::string text, LogDataType type);
  /// Forgets the line and empties the label.
  void Clear();

  /// The label's preferred height for the text it shows now.
  float textHeight() const;
  int index() const { return m_index; }
  const std::optional<LogData>& logData() const { return m_logData; }
  engine::Node& rectTransform() const { return GetNode(); }

  /// Raised with the item when it is clicked.
  engine::Event<LogTextItem&> btnHandler;

 private:
  engine::Ref<engine::Label> lb_log;
  engine::Ref<engine::Button> btn;
  int m_index = 0;
  std::optional<LogData> m_logData;
  bool m_isInit = false;
};

}  // namespace Game
