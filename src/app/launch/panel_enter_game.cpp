/*
 * Shows the splash while its opening clip plays and loads the main scene when the clip ends. Awake
 * keeps the parent across that load and registers the instance, Start sets the words and plays the
 * clip, and Release later removes the whole object.
 */
#include "app/launch/panel_enter_game.h"

#include "engine/core/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "net/language/language_proxy.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary {

ENGINE_COMPONENT(Panel_EnterGame);

void Panel_EnterGame::Bind(engine::Fields& fields) { fields("player", player); }

void Panel_EnterGame::Awake() {
  if (engine::Ref<engine::Node> parent = GetNode().Parent()) engine::Scenes::KeepAcrossLoads(*parent);
  instance_ = engine::Ref<Panel_EnterGame>(this);
}

void Panel_EnterGame::Start() {
  // The splash stands before the data services read the language tables, so its words come from the device
  // language's built-in table here, before its first frame.
  for (const engine::Ref<UI::LocalizationAgent>& agent : GetNode().GetComponentsInChildren<UI::LocalizationAgent>()) {
    if (engine::Ref<engine::Label> label = agent->LabelRef(); label && !agent->textKey.empty()) {
      label->SetText(FD::LanguageProxy::BuiltinText(agent->textKey, engine::Device::Language()));
    }
  }
  player->Init();
  // Set before Play, so that the end of the clip cannot be missed.
  player->completeHandler.Set(this, &Panel_EnterGame::OnAppearComplete);
  player->Play(std::string(kAppearClip), false, true);
}

void Panel_EnterGame::OnAppearComplete(const std::string&) {
  // Cleared first, so that the scene is loaded only once.
  player->completeHandler.Clear();
  engine::Scenes::Load(std::string(kMainScene));
}

void Panel_EnterGame::Release() {
  if (engine::Ref<engine::Node> parent = GetNode().Parent()) {
    engine::Destroy(parent);
  } else {
    engine::Destroy(NodeRef());
  }
}

void Panel_EnterGame::OnDestroy() {
  // Only the registered splash empties the reference; another one being destroyed leaves it alone.
  if (instance_.Get() == this) instance_.Reset();
}

}  // namespace Tessary
