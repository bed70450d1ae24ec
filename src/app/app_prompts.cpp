/*
 * Forwards each prompt to the matching window class or to GameHelper and keeps no state of its
 * own.
 */
#include "app/app_prompts.h"

#include "ui/navigation/game_helper.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary {

void AppPrompts::ShowTip(const std::string& text, float seconds) { UI::Panel_CommonTipView::ShowView(text, seconds); }

void AppPrompts::ShowMessage(const std::string& title, const std::string& content, std::function<void()> onOk) {
  // onOk came in by value and is moved on, so it isn't copied a second time here.
  UI::MessageBox::ShowWith1Button(title, content, std::move(onOk), {}, true, false);
}

void AppPrompts::OpenTopMask(bool showLoading) { UI::Panel_TopMaskWindow::OpenTopMask(showLoading); }

void AppPrompts::CloseTopMask() { UI::Panel_TopMaskWindow::CloseTopMask(); }

void AppPrompts::AskStorageAccess(std::function<void(bool)> onResult) {
  // The callback is moved on here too; GameHelper's function takes over the answer.
  GameHelper::TryToApplyStorageAccess(std::move(onResult));
}

}  // namespace Tessary
