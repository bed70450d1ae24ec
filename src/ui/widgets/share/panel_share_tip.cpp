/*
 * Opens a bubble with a photo row and a video row and runs the handler of the row that is tapped.
 * The place and the saving flag travel as context data, which is read just before showing, while
 * the handlers are set on the window that the manager returns. A choice counts the daily share,
 * runs its handler and hides the bubble; the background and the back button share one closing
 * path. Both paths do nothing while the window is locked.
 */
#include "ui/widgets/share/panel_share_tip.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_ShareTip);

void Panel_ShareTip::ShowView(Action onSharePic, Action onShareVideo, glm::vec3 worldPos, bool saving) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kWorldPos, worldPos);
  data.Add(kSaving, saving);
  // The handlers arrive only after ShowWindow has returned, so code that runs during the showing
  // must not count on them.
  if (engine::Ref<Panel_ShareTip> tip = manager->ShowWindow<Panel_ShareTip>(std::move(data))) {
    tip->sharePhotoHandler = std::move(onSharePic);
    tip->shareVideoHandler = std::move(onShareVideo);
  }
}

void Panel_ShareTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const bool* saving = showData.Find<bool>(kSaving);
  // A context without the flag gives the share wording.
  SetRowTexts(saving && *saving);
  engine::Node* bubble = panel.Get();
  if (!bubble) return;
  if (const auto* world = showData.Find<glm::vec3>(kWorldPos)) {
    bubble->SetWorldPosition(*world);
  } else {
    bubble->SetAnchoredPosition({0, 0});
  }
}

void Panel_ShareTip::SetRowTexts(bool saving) {
  const std::pair<const engine::Ref<engine::Node>&, const char*> rows[] = {
      {btn_sharePhoto, saving ? "Save as photo" : "Share as photo"},
      {btn_shareVideo, saving ? "Save as video" : "Share as video"}};
  for (const auto& [row, text] : rows) {
    // A row without an "lb_text" descendant keeps the text it has.
    engine::Ref<engine::Node> node = row ? row->FindDescendant("lb_text") : nullptr;
    if (node) SetLocalizationText(node->GetComponent<engine::Label>(), text);
  }
}

void Panel_ShareTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_sharePhoto) {
    OnShare(sharePhotoHandler);
  } else if (button == btn_shareVideo) {
    OnShare(shareVideoHandler);
  }
}

void Panel_ShareTip::OnShare(const Action& handler) {
  // Without a handler nothing is counted and the bubble stays open.
  if (IsLock() || !handler) return;
  // Counted when the row is chosen, for the save wording too, whatever the handler then achieves.
  DataHelper::AddDailyTaskCount(FD::DailyTaskType::Share);
  // The handler may open the next screen; the bubble goes at once rather than shrinking over it.
  const Action run = handler;
  // The parameter refers to a member that a new ShowView may overwrite during this call; running
  // the copy keeps the callable alive until it returns.
  run();
  Hide(false);
}

void Panel_ShareTip::OnClickClose() {
  if (!IsLock()) Hide(true);
}

void Panel_ShareTip::OnClickBgMask() { OnClickClose(); }

void Panel_ShareTip::OnAndroidBackDown() { OnClickClose(); }

void Panel_ShareTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_sharePhoto", btn_sharePhoto)("btn_shareVideo", btn_shareVideo);
}

}  // namespace Tessary::UI
