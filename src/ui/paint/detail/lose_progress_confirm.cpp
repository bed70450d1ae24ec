/*
 * Builds a message box's content from localised texts and shows it, with the caller's callback
 * moved in as the OK handler.
 */
#include "ui/paint/detail/lose_progress_confirm.h"

#include <memory>

#include "facades/player/data_helper.h"
#include "ui/widgets/feedback/message_box.h"

namespace Tessary::UI {

void ConfirmLosingProgress(const std::string& titleKey, std::function<void()> onOk) {
  auto content = std::make_shared<MessageBoxContent>();
  content->title = DataHelper::GetLocalizationText(titleKey);
  // The English sentence is itself the lookup key, typographic apostrophe included.
  content->content = DataHelper::GetLocalizationText("You’ll lose your progress");
  content->autoCloseWhenClickBg = true;
  content->showCloseBtn = false;
  content->onOkClick = std::move(onOk);
  MessageBox::Show(content);
}

}  // namespace Tessary::UI
