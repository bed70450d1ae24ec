/*
 * Decides when the strip opens and closes, while the TopTipsController it holds does the showing.
 * CheckSlowConnectTimer reports a network error at once when offline, and otherwise starts a watch
 * that OnUpdate turns into the slow-connection message. OpenAutoHide ends that watch and requests
 * a close, which OnUpdate carries out once the protected time is over. The three list events also
 * close the strip, unless the latest message was of type Tips.
 */
#include "ui/home/tips/top_tip_window.h"

#include "common/events/game_response_net_load.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "ui/widgets/tips/top_tips_controller.h"

namespace Tessary::UI {

ENGINE_COMPONENT(TopTipWindow);

engine::Ref<TopTipWindow> TopTipWindow::m_instance;

namespace {

bool Offline() { return engine::Device::Reachability() == engine::NetworkReachability::NotReachable; }

double Now() { return engine::Time::GameTime(); }

}  // namespace

void TopTipWindow::Bind(engine::Fields& fields) { fields("m_topTipC", m_topTipC)("m_loadingObj", m_loadingObj); }

void TopTipWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal;
  property.allowBecomeTopWindow = false;
}

void TopTipWindow::OnInit() {
  if (TopTipsController* view = m_topTipC.Get()) {
    view->OnInit();
    view->GetNode().SetActive(false);
  }
  m_instance = engine::Ref<TopTipWindow>(this);
  m_currentType = TopTipWindowType::Unknow;
  // Starting at the current time means nothing is protected until the first Tips message.
  m_protectedTime = Now();
  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Add(this, [this](const auto&) { OnListArrived(); });
  GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Add(this, [this](const auto&) { OnListArrived(); });
  GameResponse::NetLoad::onAfterFinishLoadEventConfig.Add(this, [this](const auto&) { OnListArrived(); });
}

void TopTipWindow::OnDestroyWindow() {
  // The handlers capture this window, so they have to go before it does.
  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadEventConfig.RemoveAll(this);
  // Cleared only while it still points here, so a newer window that has taken the slot keeps it.
  if (m_instance.Get() == this) m_instance = {};
}

void TopTipWindow::ShowTip(const std::string& text, TopTipWindowType type, bool openLoadingIcon) {
  TopTipsController* view = m_topTipC.Get();
  if (!view) return;
  m_currentType = type;
  view->OpenTopTips(text);
  // Only Tips messages move the protected time. One shown at 10.0 sets it to 11.5, so an
  // OpenAutoHide at 10.2 closes the strip on the first update after 11.5.
  if (type == TopTipWindowType::Tips) m_protectedTime = Now() + kTipsProtectSeconds;
  if (engine::Node* loading = m_loadingObj.Get()) loading->SetActive(openLoadingIcon);
}

void TopTipWindow::CheckSlowConnectTimer(const std::string& recordStr) {
  m_record = recordStr;
  if (Offline()) {
    ShowTip(DataHelper::GetLocalizationText("Network error"), TopTipWindowType::NetError, true);
    return;
  }
  // Calling again while a watch runs restarts the wait from now.
  m_slowConnectTimerSwitch = true;
  m_timer = Now();
}

void TopTipWindow::OnlyCheckNet() {
  if (Offline()) ShowTip(DataHelper::GetLocalizationText("Network error"), TopTipWindowType::NetError, true);
}

// Only raises a flag; the close itself happens in OnUpdate.
void TopTipWindow::OpenAutoHide() {
  m_slowConnectTimerSwitch = false;
  if (m_topTipC) m_autoClose = true;
}

// Closes without regard to the protected time, and drops a pending automatic close so that it
// can't hit a later message.
void TopTipWindow::HideTipImmediately() {
  if (TopTipsController* view = m_topTipC.Get()) view->CloseTopTips();
  m_autoClose = false;
}

void TopTipWindow::AddAction(const engine::Object* owner, std::function<void(float)> action) {
  if (TopTipsController* view = m_topTipC.Get()) view->m_actionOnTopTipsValueChange.Set(owner, std::move(action));
}

void TopTipWindow::RemoveAction() {
  if (TopTipsController* view = m_topTipC.Get()) view->m_actionOnTopTipsValueChange.Clear();
}

void TopTipWindow::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  Game::UI::BaseWindow::OnBeforeHide(hideData);
  if (TopTipsController* view = m_topTipC.Get()) view->CloseTopTipsImmediately();
}

void TopTipWindow::OnUpdate() {
  const double now = Now();
  // A watch started at 20.0 fires on the first update after 26.0. Clearing the switch makes the
  // message appear once per watch, not on every frame.
  if (m_slowConnectTimerSwitch && now - m_timer > m_checkTime) {
    ShowTip(DataHelper::GetLocalizationText("Slow connection"), TopTipWindowType::SlowConnect, true);
    m_slowConnectTimerSwitch = false;
  }
  if (m_autoClose && now > m_protectedTime) {
    if (TopTipsController* view = m_topTipC.Get()) view->CloseTopTips();
    m_autoClose = false;
  }
}

// An arriving list makes a connection message outdated, but a Tips message doesn't depend on
// loading, so it is left to the explicit hide calls.
void TopTipWindow::OnListArrived() {
  if (m_currentType == TopTipWindowType::Tips) return;
  if (TopTipsController* view = m_topTipC.Get()) view->CloseTopTips();
}

}  // namespace Tessary::UI
