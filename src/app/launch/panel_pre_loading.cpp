/*
 * Stands in for the splash while the data load: it covers the screen with a black-masked window
 * playing a looping-style idle clip and waits for the event that says the data are ready. That
 * event drives the handover to the home window and the teardown of this one. The subscription made
 * before showing is taken back on destruction, so the two must stay paired.
 */
#include "app/launch/panel_pre_loading.h"

#include "app/launch/panel_enter_game.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary {

ENGINE_COMPONENT(Panel_PreLoading);

void Panel_PreLoading::Bind(engine::Fields& fields) { fields("player", player); }

void Panel_PreLoading::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_PreLoading::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  player->Play(std::string(kIdleClip), true, true);
  GameResponse::Common::onDataInitFinish.Add(this, &Panel_PreLoading::OnDataInitFinish);
  // The splash may be gone already, hence the test. It is only hidden here; OnDestroyWindow
  // releases it.
  if (engine::Ref<Panel_EnterGame> splash = Panel_EnterGame::Instance()) splash->GetNode().SetActive(false);
}

void Panel_PreLoading::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  Game::UI::UIManager::Instance()->ShowWindow<UI::GameMainWindow>();
  Game::UI::UIManager::Instance()->DestroyWindow<Panel_PreLoading>();
  GameUtil::ClearMemory(true);
  // The arguments are built only when somebody listens, after the home window has been requested.
  if (UIBridge::onEnterGameView.HasHandlers()) {
    auto args = std::make_shared<EnterGameViewArgs>();
    args->isMainView = true;
    UIBridge::onEnterGameView(args);
  }
}

void Panel_PreLoading::OnDestroyWindow() {
  GameResponse::Common::onDataInitFinish.Remove(this, &Panel_PreLoading::OnDataInitFinish);
  if (engine::Ref<Panel_EnterGame> splash = Panel_EnterGame::Instance()) splash->Release();
}

}  // namespace Tessary
