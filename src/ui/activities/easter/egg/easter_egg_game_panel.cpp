/*
 * Hosts the egg game in a sliding window: it loads the content before showing, hands control to
 * the EasterGameRoot inside and releases the content after hiding. The ends of the slides are
 * announced as events, on which the detail view and the guide depend. A small adapter at the end
 * lets the game's state show, hide and query the window without knowing its class.
 */
#include "ui/activities/easter/egg/easter_egg_game_panel.h"

#include "common/events/game_response_easter_egg.h"
#include "device/packages/ya_game_loader.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/static_tool.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/activities/easter/egg/easter_game_root.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {

ENGINE_COMPONENT(EasterEggGamePanel);

engine::Ref<EasterGameRoot> EasterEggGamePanel::gameRoot() const {
  // Loaded content counts only while its release callback is held as well; otherwise the root from
  // the template is used, which may be empty.
  return ab_gameRoot && gameroot ? gameroot : defaultRoot;
}

void EasterEggGamePanel::Bind(engine::Fields& fields) {
  fields("instanceRoot", instanceRoot);
  fields.Optional("defaultRoot", defaultRoot);
}

void EasterEggGamePanel::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void EasterEggGamePanel::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  // The flag pairs the SDK listener's Add with one Remove, whether the window is hidden first or
  // destroyed straight away.
  if (!m_listening) {
    m_listening = true;
    SDK::SDKManager::Instance()->onSaveToPhotoAlbumResult.Add(this, &EasterEggGamePanel::OnSaveToPhotoAlbumResult);
  }
  // Nothing is loaded when a root is already there. The load is synchronous, so the root can be
  // used a few lines below and EasterEggGameWindow::Show can test for it.
  if (!gameRoot() && instanceRoot) {
    auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::Easter, kContentAsset, true);
    if (loaded && *loaded) {
      ab_gameRoot = loaded->Release;
      engine::Ref<engine::Node> node = loaded->Object;
      node->SetParent(instanceRoot, false);
      gameroot = node->GetComponent<EasterGameRoot>();
      if (!gameroot) ReleaseContent();
    }
  }
  // The render order is worked out after the content has been attached, so that the new nodes are
  // included.
  CFrameWork::StaticTool::ReCalcRenderOrder(NodeRef(), GetNode().GetComponent<engine::Canvas>(), MinPanelDepth());
  if (EasterGameRoot* root = gameRoot().Get()) {
    // OnEnter subscribes the root to the game's events, so it has to run before the enter
    // animation raises its end event.
    root->OnEnter();
    root->OnBeforeShow();
  }
}

void EasterEggGamePanel::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  engine::Ref<EasterEggGamePanel> self(this);
  Game::UI::UITweenHelper::ScreenRightToCenter(instanceRoot, BgMask(), [self, done = std::move(onComplete)] {
    // The event comes before done, so its listeners have finished by the time the window system
    // goes on.
    if (self) GameResponse::EasterEgg::onEasterEggGame_AnimationEnd_Enter.Raise();
    if (done) done();
  });
}

void EasterEggGamePanel::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // Raised before the slide begins, which puts the detail view back while the game still moves
  // out.
  GameResponse::EasterEgg::onEasterEggGame_AnimationBegin_Exit.Raise();
  Game::UI::UITweenHelper::ScreenCenterToRight(instanceRoot, BgMask(), std::move(onComplete));
}

void EasterEggGamePanel::OnAfterHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterHide(data);
  if (m_listening) {
    m_listening = false;
    if (auto sdk = SDK::SDKManager::InstanceNotAutoCreate()) {
      sdk->onSaveToPhotoAlbumResult.Remove(this, &EasterEggGamePanel::OnSaveToPhotoAlbumResult);
    }
  }
  // The root must exit while its nodes still exist; ReleaseContent destroys them when they were
  // loaded.
  if (EasterGameRoot* root = gameRoot().Get()) root->OnExit();
  ReleaseContent();
}

void EasterEggGamePanel::ReleaseContent() {
  // An empty callback means nothing was loaded or it was released before, so hiding and then
  // destroying the window releases once. The node goes first and the asset behind it after.
  if (!ab_gameRoot) return;
  if (gameroot) engine::Destroy(gameroot->NodeRef());
  gameroot = {};
  ab_gameRoot();
  ab_gameRoot = {};
}

void EasterEggGamePanel::OnAndroidBackDown() {
  // The back key does what the close button does, once the window has come in.
  if (IsLock()) return;
  if (EasterGameRoot* root = gameRoot().Get()) root->OnButtonClicked_Close();
}

void EasterEggGamePanel::OnDestroyWindow() {
  if (m_listening) {
    if (auto sdk = SDK::SDKManager::InstanceNotAutoCreate()) {
      sdk->onSaveToPhotoAlbumResult.Remove(this, &EasterEggGamePanel::OnSaveToPhotoAlbumResult);
    }
    m_listening = false;
  }
  ReleaseContent();
}

void EasterEggGamePanel::OnSaveToPhotoAlbumResult(SDK::SavePhotoResult result) {
  // Any other result passes without a message from this window.
  if (result != SDK::SavePhotoResult::Success) return;
  Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Image save succeed"), kSavedToastSeconds);
}

// ---- As the game's state sees it

bool EasterEggGameWindow::IsSliding() const {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!windows) return false;
  engine::Ref<EasterEggGamePanel> window = windows->GetWindow<EasterEggGamePanel>();
  return window && window->IsLock();
}

bool EasterEggGameWindow::Show() {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!windows) return false;
  engine::Ref<EasterEggGamePanel> window = windows->ShowWindow<EasterEggGamePanel>();
  // A window without a root is reported as a failure, so the caller must not assume the game is on
  // screen.
  if (window && window->gameRoot()) return true;
  // Without its content the window would have no way out: it goes at once.
  if (window) windows->DestroyWindow(window);
  return false;
}

void EasterEggGameWindow::Hide() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate()) {
    windows->HideWindow<EasterEggGamePanel>();
  }
}

}  // namespace Tessary::UI
