/*
 * Shows and hides one shared touch-blocking window by counting its users in the static m_count.
 * OpenTopMask shows the window if it isn't up yet and adds one; CloseTopMask takes one off and
 * hides it at zero. The loading flag travels in the show context to OnBeforeShow, which sets the
 * spinner.
 */
#include "ui/widgets/feedback/panel_top_mask_window.h"

#include <algorithm>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/text/text_form.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {
namespace {

// The context's data as text, as the mask reads its loading flag: "True" or "False" in any case.
bool ReadsTrue(const std::any& data) {
  std::string text;
  // Data that is neither a bool nor a string leaves the text empty, which reads as false.
  if (const bool* flag = std::any_cast<bool>(&data)) {
    text = Game::ToText(*flag);
  } else if (const std::string* written = std::any_cast<std::string>(&data)) {
    text = *written;
  }
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

}  // namespace

ENGINE_COMPONENT(Panel_TopMaskWindow);

void Panel_TopMaskWindow::OpenTopMask(bool needLoading) {
  auto manager = Game::UI::UIManager::Instance();
  // While the window is already up, needLoading has no effect, since only a show passes it on.
  if (manager && !manager->IsWindowShown<Panel_TopMaskWindow>()) {
    manager->ShowWindow<Panel_TopMaskWindow>(Game::UI::UIWindowContextData("hello", needLoading));
  }
  ++m_count;
}

void Panel_TopMaskWindow::CloseTopMask() {
  --m_count;
  if (m_count == 0) {
    if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_TopMaskWindow>(true);
  }
  // A surplus close takes 0 to -1, which hides nothing; lifting it back to 0 keeps the next open
  // and close paired.
  m_count = std::max(m_count, 0);
}

void Panel_TopMaskWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top3;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Normal;
}

void Panel_TopMaskWindow::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  if (engine::Node* loading = m_loading.Get()) loading->SetActive(ReadsTrue(showData.data));
}

bool Panel_TopMaskWindow::IsLoadingShown() const {
  const engine::Node* loading = m_loading.Get();
  return loading && loading->ActiveSelf();
}

void Panel_TopMaskWindow::Bind(engine::Fields& fields) { fields("m_loading", m_loading); }

}  // namespace Tessary::UI
