/*
 * Runs the Easter activity's window around a content page that is either already bound or loaded
 * from the activity's package on the first show. ShowView puts the activity record into the window
 * context; OnBeforeShow takes it out, makes sure the page is loaded if it can be, and hands the
 * record over. The page is kept through hides and released with the window.
 */
#include "ui/activities/easter/panel_actvity_easter_detail_view.h"

#include "device/packages/ya_game_loader.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "facades/content/net_data_helper.h"
#include "framework/extensions/static_tool.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_detail_content_comp.h"
#include "ui/activities/easter/easter_main_active.h"
#include "ui/activities/easter/easter_ui_logic.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_ActvityEasterDetailView);

// Returns an empty reference for a null record or when there is no UI manager. Only the pointer
// goes into the context, so the record has to outlive its use by the window.
engine::Ref<Panel_ActvityEasterDetailView> Panel_ActvityEasterDetailView::ShowView(FD::EasterActivityData* data,
                                                                                   bool ani) {
  if (!data) return {};
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return {};
  Game::UI::UIWindowContextData context("easter");
  context.Add("data", data);
  return manager->ShowWindow<Panel_ActvityEasterDetailView>(ani, std::move(context));
}

void Panel_ActvityEasterDetailView::Bind(engine::Fields& fields) {
  fields("content", content).Optional("detailContentComp", detailContentComp);
}

void Panel_ActvityEasterDetailView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Normal;
}

void Panel_ActvityEasterDetailView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(content, {}, std::move(onComplete));
}

void Panel_ActvityEasterDetailView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(content, {}, std::move(onComplete));
}

// A page that is already bound is wired here; one that is still missing gets its set-up in
// CheckToLoadAssetBundle, so set-up runs once either way.
void Panel_ActvityEasterDetailView::OnInitEnd() {
  if (detailContentComp) SetUpContent();
}

// Repeated calls with the same value do nothing. That lets OnAfterHide and OnDestroyWindow both
// release the hold: a window destroyed after it was hidden resumes the home side once, not twice.
void Panel_ActvityEasterDetailView::HoldMain(bool hold) {
  if (hold == m_holdsMain) return;
  m_holdsMain = hold;
  SetEasterMainActive(!hold);
}

void Panel_ActvityEasterDetailView::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  HoldMain(true);
  FD::EasterActivityData* activity = nullptr;
  if (auto* const* found = data.Find<FD::EasterActivityData*>("data")) activity = *found;
  CheckToLoadAssetBundle();
  if (EasterDetailContentComp* page = detailContentComp.Get()) {
    page->ShowWithData(activity);
    page->WindowBeforShow();
  }
  NetDataHelper::ResetEasterActivityNeedRedTip();
}

void Panel_ActvityEasterDetailView::OnAfterShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterShow(data);
  if (EasterDetailContentComp* page = detailContentComp.Get()) {
    page->CheckToGetGiftReward();
    page->CheckToShowGuide();
  }
}

void Panel_ActvityEasterDetailView::OnAfterHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterHide(data);
  HoldMain(false);
  if (EasterDetailContentComp* page = detailContentComp.Get()) page->Hide(false);
}

// Tries the load once per window object: the flag is set before loading, so a failed load is not
// repeated on later shows, and the other methods test for a missing page. A missing parent node
// returns before the flag is set and uses up no attempt.
void Panel_ActvityEasterDetailView::CheckToLoadAssetBundle() {
  if (detailContentComp || m_contentTried || !content) return;
  m_contentTried = true;
  auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::Easter, kContentAsset, true);
  if (!loaded || !*loaded) return;
  yAsset = loaded->Release;
  engine::Ref<engine::Node> node = loaded->Object;
  node->SetParent(content, false);
  detailContentComp = node->GetComponent<EasterDetailContentComp>();
  if (!detailContentComp) return;
  node->SetLocalScale(glm::vec3(1));
  node->SetLocalPosition(glm::vec3(0));
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, content->Size().x);
  node->SetSizeWithCurrentAnchors(engine::Axis::Vertical, content->Size().y);
  SetUpContent();
  CFrameWork::StaticTool::ReCalcRenderOrder(NodeRef(), GetNode().GetComponent<engine::Canvas>(), MinPanelDepth());
}

void Panel_ActvityEasterDetailView::SetUpContent() {
  detailContentComp->Init();
  engine::Ref<Panel_ActvityEasterDetailView> self(this);
  detailContentComp->closeBtnHandle = [self] {
    if (Panel_ActvityEasterDetailView* window = self.Get()) window->OnCloseBtnClick();
  };
}

void Panel_ActvityEasterDetailView::OnCloseBtnClick() {
  if (IsLock()) return;
  if (EasterDetailContentComp* page = detailContentComp.Get(); page && page->isLock()) return;
  Hide();
  EasterUIlogic::Instance()->OutActivity();
}

// The page is released before yAsset lets go of the package asset it was made from. yAsset is
// empty when the page was bound rather than loaded.
void Panel_ActvityEasterDetailView::OnDestroyWindow() {
  if (EasterDetailContentComp* page = detailContentComp.Get()) page->Release();
  detailContentComp = {};
  if (yAsset) yAsset();
  yAsset = {};
  HoldMain(false);
}

}  // namespace Tessary::UI
