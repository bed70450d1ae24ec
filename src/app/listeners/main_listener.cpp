/*
 * Connects app-wide events to their effects on windows, a global flag and the stored preferences.
 * Init must run once before the events it listens to are raised, since an event raised earlier is
 * not seen here. The handlers share no state with one another and ignore their arguments: the
 * event itself is the whole message.
 */
#include "app/listeners/main_listener.h"

#include "app/launch/panel_pre_loading.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "framework/json/json_value.h"
#include "framework/windows/ui_manager.h"
#include "ui/store/purchase/panel_purchase_loading.h"

namespace Tessary {

void MainListener::Init() {
  if (subscribed_) return;
  subscribed_ = true;
  GameResponse::Common::onDataInitFinish.Add(this, &MainListener::OnDataInitFinish);
  GameResponse::Common::onDataInitStart.Add(this, &MainListener::OnDataInitStart);
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &MainListener::OnSaveGameDataCheckPoint);
  GameResponse::Common::onPayStart.Add(this, &MainListener::OnPayStart);
  GameResponse::Common::OnPayFinish.Add(this, &MainListener::OnPayFinish);
}

void MainListener::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) { GlobalData::dataInitFinished = true; }

void MainListener::OnDataInitStart(const std::shared_ptr<DataInitStartArgs>&) {
  Game::UI::UIManager::Instance()->ShowWindow<Panel_PreLoading>();
}

void MainListener::OnSaveGameDataCheckPoint(const std::shared_ptr<SaveGameDataCheckPointArgs>&) {
  // The array is built afresh from the current list at each check point, so what is stored is the
  // full list rather than an addition to it.
  Game::JsonValue names = Game::JsonValue::MakeArray();
  for (const std::string& name : UIResponse::ClickedPicNameLists) names.Append(name);
  Game::GamePrefs::SetString(kRecordPicNameKey, names.Dump());
}

void MainListener::OnPayStart(const std::shared_ptr<PayStartArgs>&) {
  Game::UI::UIManager::Instance()->ShowWindow<UI::Panel_purchase_loading>();
}

void MainListener::OnPayFinish(const std::shared_ptr<PayFinishArgs>&) {
  // Hiding needs no manager of its own, so a payment that ends when none exists does not ask for
  // one to be created.
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<UI::Panel_purchase_loading>();
}

}  // namespace Tessary
