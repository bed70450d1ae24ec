#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// A text with links written as anchor tags, `<a href=key>text</a>`, on the label of its own node. While it carries
/// links each link's text is drawn in the link colour; a press on a link, its release and a click (released over
/// the link pressed) are told by the link's key.
class LinkImageText final : public engine::Component {
 public:
  /// Shows the text; while `isSpecilTxt` is set the text of every anchor is drawn in `m_HerfColor`.
  void SetText(const std::string& text);
  const std::string& Text() const;
  engine::Ref<engine::Label> LabelRef() const { return m_Label; }

  /// The text with each anchor's text wrapped in a colour tag.
  static std::string ColourLinks(std::string_view text, std::string_view colour);

  engine::Event<const std::string&> onHrefClick;
  std::function<void(const std::string&)> onPointDown;
  std::function<void(const std::string&)> onPointUp;
  std::string m_HerfColor = "#3968FF";
  bool isSpecilTxt = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Label> m_Label;
};

}  // namespace Tessary::UI
