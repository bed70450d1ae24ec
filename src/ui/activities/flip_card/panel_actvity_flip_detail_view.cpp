/*
 * Hosts the flip-card board in a popup window that slides in from the right. The window is opened
 * with an activity id, loads the board from the activity's package on the first show and keeps it
 * for later shows until it is destroyed. While it is shown, the main pop-up flow is switched off
 * and the activity's music follows the player's switch. Hiding undoes both; destruction also
 * releases the board, the clip and their assets, and must cope with a window that was never
 * hidden.
 */
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"

#include "activities/flip_card/flip_card_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/sound/sound_manager.h"
#include "device/packages/ya_game_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "facades/content/net_data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/ui/ui_tools.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/flip_card/flip_detail_content_comp.h"
#include "ui/activities/flip_card/flip_task_list_comp.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Flip_Activity_Funnel;

constexpr const char* kContentAsset = "FlipDetailContentComp";
constexpr const char* kMusicAsset = "flip_bgm";

// Each switch to false on show must be matched by one to true, which comes from OnAfterHide or, if
// the window is destroyed while shown, from OnDestroyWindow.
void SetMainActive(bool active) {
  // At the app's end the pop-up queue may already be gone.
  if (!Game::UI::PopWindowManager::InstanceNotAutoCreate()) return;
  if (CheckToShowPopWindowCtrl* popups = CheckToShowPopWindowCtrl::Instance()) popups->SetMainActive(active);
}

}  // namespace

ENGINE_COMPONENT(Panel_ActvityFlipDetailView);

// Gives back an empty reference when there is no activity or no window manager, so callers must
// check the result.
engine::Ref<Panel_ActvityFlipDetailView> Panel_ActvityFlipDetailView::ShowView(FlipCardActivityData* data, bool ani) {
  if (!data) return {};
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return {};
  Game::UI::UIWindowContextData context("flip");
  // OnBeforeShow reads this entry back by the same key and as an int; change both together.
  context.Add("data", data->id);
  return manager->ShowWindow<Panel_ActvityFlipDetailView>(ani, std::move(context));
}

void Panel_ActvityFlipDetailView::HideView() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->HideWindow<Panel_ActvityFlipDetailView>();
}

void Panel_ActvityFlipDetailView::Bind(engine::Fields& fields) { fields("content", content); }

void Panel_ActvityFlipDetailView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Normal;
}

void Panel_ActvityFlipDetailView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(content, BgMask(), std::move(onComplete));
}

void Panel_ActvityFlipDetailView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(content, BgMask(), std::move(onComplete));
}

// Does nothing if the state is already the wanted one, so repeated shows don't add the handler
// twice and both hide and destroy may remove it.
void Panel_ActvityFlipDetailView::SubscribeMusic(bool on) {
  if (on == m_musicSubscribed) return;
  m_musicSubscribed = on;
  if (on) {
    UIBridge::onAcitivityFlipBgmStatusChanged.Add(this, &Panel_ActvityFlipDetailView::OnBgmStatusChanged);
  } else {
    UIBridge::onAcitivityFlipBgmStatusChanged.Remove(this, &Panel_ActvityFlipDetailView::OnBgmStatusChanged);
  }
}

void Panel_ActvityFlipDetailView::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  SetMainActive(false);
  StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::show_activity_details_page, "", "", -1);
  SubscribeMusic(true);
  // By id: the show may wait in the queue while the list that holds the record grows.
  const int* found = data.Find<int>("data");
  FlipCardActivityData* activity = found ? NetDataHelper::GetDataWithID_FlipCard(*found) : nullptr;
  // The board has to exist before it is given its data; on later shows this returns at once.
  LoadContent();
  if (FlipDetailContentComp* board = iapPromoteViewComp.Get()) {
    // The activity may be null here if its record disappeared while the show was waiting.
    board->ShowWithData(activity);
    board->WindowBeforShow();
  }
  SetBgmStatus(UIConfigHelper::GetActivityFilpBGMSwitch());
  // Marks the activity's window as shown, which needs a record that still exists.
  if (activity) NetDataHelper::SetHaveShowFlipCardActivityWindow(activity->id);
}

void Panel_ActvityFlipDetailView::OnAfterShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterShow(data);
  if (FlipDetailContentComp* board = iapPromoteViewComp.Get()) board->WindowAfterShow();
}

void Panel_ActvityFlipDetailView::LoadContent() {
  if (m_contentTried || !content) return;
  // Set before loading, so a failed load isn't tried again for this window; without a content node
  // the flag stays clear.
  m_contentTried = true;
  auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::FlipCard, kContentAsset, true);
  if (!loaded || !*loaded) return;
  engine::Ref<engine::Node> node = loaded->Object;
  // Kept before the component check, so the asset is released on destroy even if the node has no
  // board component.
  yAsset = loaded->Release;
  node->SetParent(content, false);
  iapPromoteViewComp = node->GetComponent<FlipDetailContentComp>();
  if (!iapPromoteViewComp) return;
  // Resets the transform under its new parent, then stretches the board to the content's current
  // size. The quaternion takes w first, so this is no rotation.
  node->SetLocalScale(glm::vec3(1));
  node->SetLocalPosition(glm::vec3(0));
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, content->Size().x);
  node->SetSizeWithCurrentAnchors(engine::Axis::Vertical, content->Size().y);
  iapPromoteViewComp->Init();
  engine::Ref<Panel_ActvityFlipDetailView> self(this);
  // The handler goes through a reference that is checked on each call, so it does nothing once the
  // window is gone.
  iapPromoteViewComp->CloseBtnHandle = [self] {
    if (Panel_ActvityFlipDetailView* window = self.Get()) window->OnClose();
  };
  if (auto canvas = GetNode().GetComponent<engine::Canvas>()) canvas->SetSortingOrder(0);
  Game::UI::UITools::SetTargetMinPanelDepth(NodeRef(), MinPanelDepth());
}

void Panel_ActvityFlipDetailView::OnClose() {
  if (IsLock()) return;
  FlipDetailContentComp* board = iapPromoteViewComp.Get();
  // The board can refuse to close, and then nothing is reported or hidden. If the board failed to
  // load, the window still closes.
  if (board && !board->CheckOnWindowClose()) return;
  StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_back, "", "", -1);
  Hide();
}

void Panel_ActvityFlipDetailView::OnAfterHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnAfterHide(data);
  SetMainActive(true);
  SubscribeMusic(false);
  // The board is hidden but not released, because the next show reuses it.
  if (FlipDetailContentComp* board = iapPromoteViewComp.Get()) board->Hide(true);
  StopBgm();
}

void Panel_ActvityFlipDetailView::OnDestroyWindow() {
  SubscribeMusic(false);
  // The board is released before the asset it was made from, and the reference is dropped so
  // nothing reaches it afterwards.
  if (FlipDetailContentComp* board = iapPromoteViewComp.Get()) board->Release();
  iapPromoteViewComp = {};
  if (yAsset) yAsset();
  yAsset = {};
  // The board goes when a card's picture opens; its music must not play on over the painting.
  StopBgm();
  // The clip is let go only after the music has stopped, and its asset is released last.
  audioClip_bgm = {};
  if (soundAsset) soundAsset();
  soundAsset = {};
  // Still shown means OnAfterHide hasn't run, so the pop-up flow would otherwise stay switched
  // off.
  if (IsShown()) SetMainActive(true);
}

void Panel_ActvityFlipDetailView::SetBgmStatus(bool on) {
  auto sound = Game::SoundManager::Instance();
  if (!on) {
    StopBgm();
    return;
  }
  // The clip is loaded the first time music is wanted and kept across hides. A failed load leaves
  // it empty, so the next switch to on tries again.
  if (!audioClip_bgm) {
    auto loaded =
        YAGameLoader::Instance()->LoadYAssetSync<engine::AudioClip>(GameYAPackage::FlipCard, kMusicAsset, false);
    if (loaded && *loaded) {
      audioClip_bgm = loaded->Object;
      soundAsset = loaded->Release;
    }
  }
  if (sound && audioClip_bgm) sound->PlayBGM(audioClip_bgm, 1);
}

void Panel_ActvityFlipDetailView::StopBgm() {
  // Doesn't create a sound manager just to stop music, which matters when this runs during
  // shutdown.
  if (auto sound = Game::SoundManager::InstanceNotAutoCreate()) sound->StopBGM(true);
}

// Applies the status carried by the event instead of reading the stored switch again.
void Panel_ActvityFlipDetailView::OnBgmStatusChanged(const std::shared_ptr<AcitivityFlipBgmStatusChangedArgs>& args) {
  if (args) SetBgmStatus(args->status);
}

}  // namespace Tessary::UI
