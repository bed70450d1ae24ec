/*
 * Colours the links in a text and passes the label's link events on to listeners. Awake finds the
 * label and must run before SetText has any effect; OnDestroy takes the three subscriptions off
 * again.
 */
#include "ui/widgets/text/link_image_text.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace Tessary::UI {
namespace {

constexpr std::string_view kAnchorOpen = "<a href=";
constexpr std::string_view kAnchorClose = "</a>";

}  // namespace

ENGINE_COMPONENT(LinkImageText);

void LinkImageText::Awake() {
  m_Label = GetNode().GetComponent<engine::Label>();
  if (!m_Label) return;
  m_Label->on_link_click.Add(this, [this](const std::string& key) { onHrefClick.Raise(key); });
  m_Label->on_link_down.Add(this, [this](const std::string& key) {
    // Calling an empty std::function throws, so an unset handler is skipped.
    if (onPointDown) onPointDown(key);
  });
  m_Label->on_link_up.Add(this, [this](const std::string& key) {
    if (onPointUp) onPointUp(key);
  });
}

void LinkImageText::OnDestroy() {
  if (!m_Label) return;
  m_Label->on_link_click.RemoveAll(this);
  m_Label->on_link_down.RemoveAll(this);
  m_Label->on_link_up.RemoveAll(this);
}

void LinkImageText::SetText(const std::string& text) {
  if (m_Label) m_Label->SetText(isSpecilTxt ? ColourLinks(text, m_HerfColor) : text);
}

const std::string& LinkImageText::Text() const {
  // The string is static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  return m_Label ? m_Label->Text() : kNone;
}

std::string LinkImageText::ColourLinks(std::string_view text, std::string_view colour) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find(kAnchorOpen, at);
    // A failed search carries npos on to the next, so an anchor without its end bracket or closing
    // tag ends the loop and the rest is copied unchanged.
    const size_t tagEnd = open == std::string_view::npos ? open : text.find('>', open);
    const size_t close = tagEnd == std::string_view::npos ? tagEnd : text.find(kAnchorClose, tagEnd);
    if (close == std::string_view::npos) break;
    // For an anchor around "here" and the colour #3968FF, the opening tag is copied whole, "here"
    // goes inside a colour tag carrying #3968FF, and the closing anchor tag follows.
    out.append(text.substr(at, tagEnd + 1 - at));
    out.append("<color=").append(colour).append(">");
    out.append(text.substr(tagEnd + 1, close - tagEnd - 1));
    out.append("</color>").append(kAnchorClose);
    at = close + kAnchorClose.size();
  }
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

}  // namespace Tessary::UI
