#include "app/app_prompts.h"

#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary {

void AppPrompts::ShowTip(const std::string& text, float seconds) { UI::Panel_CommonTipView::ShowView(text, seconds); }

void AppPrompts::ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) {
  UI::MessageBox::ShowWith1Button(title, content, std::move(onOk), {}, true, false);
}

}  // namespace Tessary
