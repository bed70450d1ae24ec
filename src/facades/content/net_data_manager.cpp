/*
 * Builds the fifteen stores of server content, publishes them for lookup by type, loads them one
 * after another and writes them back in numbered steps. Control runs from construction to
 * `OnInit`, which publishes and initialises the stores, and then to `LoadData`, which starts a
 * routine that waits for each store before it begins the next. Two flags shared by those last two
 * keep the load to a single run. `Save` and `WriteToFile` both go through `WriteStore`, so they
 * share one order and one test for skipping a store, and differ only in how the writes are spread
 * over frames.
 */
#include "facades/content/net_data_manager.h"

#include <type_traits>

#include "activities/easter/easter_activity_data_proxy.h"
#include "activities/flip_card/flip_card_activity_proxy.h"
#include "activities/tidy/tidy_activity_data_proxy.h"

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "data/proxies/data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/catalogue/content_catalogue.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/content/facebook_link_data_proxy.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/content/net_asset_data_proxy.h"
#include "net/content/net_banner_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/offers/net_offer_data_proxies.h"
#include "net/themes/net_feature_data_proxy.h"

namespace Tessary {
namespace {

/// The writes of the save order.
constexpr int kSaveSteps = 14;

}  // namespace

// Every store exists from here until the manager is destroyed, so the accessors never return null,
// though a store may still be empty until the load reaches it.
NetDataManager::NetDataManager()
    : m_mD5ConfigDataProxy(std::make_unique<FD::MD5ConfigDataProxy>()),
      m_netPicureDataProxy(std::make_unique<FD::NetPictureDataProxy>()),
      m_netBannerDataProxy(std::make_unique<FD::NetBannerDataProxy>()),
      m_netDailyDataProxy(std::make_unique<FD::NetDailyDataProxy>()),
      m_netFeatureDataProxy(std::make_unique<FD::NetFeatureDataProxy>()),
      m_netAssetDataProxy(std::make_unique<FD::NetAssetDataProxy>()),
      m_netEventDataProxy(std::make_unique<FD::NetEventDataProxy>()),
      m_facebookEventDataProxy(std::make_unique<FD::FacebookEventDataProxy>()),
      m_netBackupPictureDataProxy(std::make_unique<FD::NetBackupPictureDataProxy>()),
      m_netIapConfigDataProxy(std::make_unique<FD::NetIapConfigDataProxy>()),
      m_netSpecialConfigDataProxy(std::make_unique<FD::NetSpecialConfigDataProxy>()),
      m_netAvatarFrameDataProxy(std::make_unique<FD::NetAvatarFrameDataProxy>()),
      m_tidyActivityDataProxy(std::make_unique<FD::TidyActivityDataProxy>()),
      m_flipCardActivityProxy(std::make_unique<FD::FlipCardActivityProxy>()),
      m_easterActivityDataProxy(std::make_unique<FD::EasterActivityDataProxy>()) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete store types to
// delete them and the header only forward-declares those.
NetDataManager::~NetDataManager() = default;

void NetDataManager::PutProxies(bool running) {
  // The type of the owned object picks the `RunningProxy` slot, so one lambda serves stores of
  // unrelated types. Withdrawing stores null in the same slot.
  auto put = [running](const auto& owned) {
    FD::RunningProxy<std::remove_reference_t<decltype(*owned)>>::Set(running ? owned.get() : nullptr);
  };
  put(m_mD5ConfigDataProxy);
  put(m_netPicureDataProxy);
  put(m_netBannerDataProxy);
  put(m_netDailyDataProxy);
  put(m_netFeatureDataProxy);
  put(m_netAssetDataProxy);
  put(m_netEventDataProxy);
  put(m_facebookEventDataProxy);
  put(m_netBackupPictureDataProxy);
  put(m_netIapConfigDataProxy);
  put(m_netSpecialConfigDataProxy);
  put(m_netAvatarFrameDataProxy);
  put(m_tidyActivityDataProxy);
  put(m_flipCardActivityProxy);
  put(m_easterActivityDataProxy);
  // The asset store fills a second slot, under the `UiImageAddresses` type. Both slots must be
  // cleared together, or one would keep a pointer to a destroyed store.
  FD::RunningProxy<FD::UiImageAddresses>::Set(running ? m_netAssetDataProxy.get() : nullptr);
  // A function-local static, built on the first call and kept until the program exits, so its
  // address outlives the manager.
  static ContentCatalogue catalogue;
  FD::RunningProxy<PictureCatalogue>::Set(running ? &catalogue : nullptr);
}

void NetDataManager::OnDestroy() {
  // The slots are global, so only the current instance may empty them. A spare instance being
  // destroyed would otherwise withdraw the stores of the live one.
  if (InstanceNotAutoCreate().Get() == this) PutProxies(false);
  EngineSingleton::OnDestroy();
}

void NetDataManager::OnInit() {
  // Published before the first `Init`, so a store can already find the others through
  // `RunningProxy` while it initialises.
  PutProxies(true);
  m_mD5ConfigDataProxy->Init();
  m_netAssetDataProxy->Init();
  m_netBannerDataProxy->Init();
  m_netPicureDataProxy->Init();
  m_netFeatureDataProxy->Init();
  m_facebookEventDataProxy->Init();
  m_netEventDataProxy->Init();
  m_netBackupPictureDataProxy->Init();
  m_netIapConfigDataProxy->Init();
  m_netSpecialConfigDataProxy->Init();
  m_tidyActivityDataProxy->Init();
  m_netAvatarFrameDataProxy->Init();
  m_flipCardActivityProxy->Init();
  m_easterActivityDataProxy->Init();
}

// Runs whether or not the load has finished, so the Easter store can be ticked before its record
// has been read.
void NetDataManager::Update() { m_easterActivityDataProxy->Tick(engine::Time::DeltaTime()); }

void NetDataManager::LoadData(ProgressCallback) {
  if (m_isLoading || m_IsDone) return;
  // Set before the routine starts, so a second call made while it waits between stores is ignored.
  m_isLoading = true;
  StartRoutine(LoadDataRoutine());
}

engine::Routine NetDataManager::LoadDataRoutine() {
  if (GameResponse::Common::onNetDataInitStart.HasHandlers()) {
    GameResponse::Common::onNetDataInitStart(std::make_shared<NetDataInitStartArgs>());
  }
  // The player's records have loaded by now: a fresh deep-link record starts from the older link record and the
  // events of the pictures collected.
  if (engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate()) {
    std::vector<std::string> used = data->facebookLinkDataProxy()->GetGatheredEventList();
    if (auto collected = DataHelper::GetAllCollectedEventIds())
      used.insert(used.end(), collected->begin(), collected->end());
    // Must come before the loop below, where the deep-link store is the eighth to load. The two
    // lists are joined as they are, so an event found in both appears twice. Without a data
    // manager this is skipped and the load goes on.
    m_facebookEventDataProxy->SetEventsUsedBefore(std::move(used));
  }
  // The array is a local of the coroutine, so it survives each `co_await`. Its order is the load
  // order.
  FD::DataProxy* const order[] = {
      m_mD5ConfigDataProxy.get(),        m_netAssetDataProxy.get(),      m_netAvatarFrameDataProxy.get(),
      m_netBannerDataProxy.get(),        m_netPicureDataProxy.get(),     m_netDailyDataProxy.get(),
      m_netFeatureDataProxy.get(),       m_facebookEventDataProxy.get(), m_netEventDataProxy.get(),
      m_netBackupPictureDataProxy.get(), m_netIapConfigDataProxy.get(),  m_netSpecialConfigDataProxy.get(),
  };
  for (FD::DataProxy* proxy : order) {
    proxy->Load();
    // The next store starts only once this wait ends, so a later store can rely on those before it
    // having been waited for.
    co_await FD::DataProxy::Wait(proxy);
  }
  // The three activity stores come last, after all twelve content stores.
  m_tidyActivityDataProxy->Load();
  co_await FD::DataProxy::Wait(m_tidyActivityDataProxy.get());
  m_flipCardActivityProxy->Load();
  co_await FD::DataProxy::Wait(m_flipCardActivityProxy.get());
  m_easterActivityDataProxy->Load();
  co_await FD::DataProxy::Wait(m_easterActivityDataProxy.get());
  if (GameResponse::Common::onNetDataInitFinish.HasHandlers()) {
    GameResponse::Common::onNetDataInitFinish(std::make_shared<NetDataInitFinishArgs>());
  }
  // Changes only after the finish event has been raised, so a handler called from that event still
  // sees `isDone()` as false, and a `LoadData` call from it does nothing.
  m_IsDone = true;
  m_isLoading = false;
}

void NetDataManager::WriteStore(int step) {
  // A store that has not read its file yet would write an empty copy over it.
  auto loaded = [](const FD::DataProxy& proxy) { return proxy.IsDone(); };
  // The step numbers run from 0 to 13 and must match `kSaveSteps`: a case added as 14 is never
  // reached until that constant becomes 15. The in-app purchase store, `m_netIapConfigDataProxy`,
  // has no step, so nothing here writes it.
  switch (step) {
    case 0:
      if (loaded(*m_mD5ConfigDataProxy)) m_mD5ConfigDataProxy->WriteToFile();
      break;
    case 1:
      if (loaded(*m_netAssetDataProxy)) m_netAssetDataProxy->WriteToFile();
      break;
    case 2:
      if (loaded(*m_netBannerDataProxy)) m_netBannerDataProxy->WriteToFile();
      break;
    case 3:
      if (loaded(*m_netPicureDataProxy)) m_netPicureDataProxy->WriteToFile();
      break;
    case 4:
      if (loaded(*m_netDailyDataProxy)) m_netDailyDataProxy->WriteToFile();
      break;
    case 5:
      if (loaded(*m_netFeatureDataProxy)) m_netFeatureDataProxy->WriteToFile();
      break;
    case 6:
      if (loaded(*m_netEventDataProxy)) m_netEventDataProxy->WriteToFile();
      break;
    case 7:
      if (loaded(*m_facebookEventDataProxy)) m_facebookEventDataProxy->WriteToFile();
      break;
    case 8:
      if (loaded(*m_netBackupPictureDataProxy)) m_netBackupPictureDataProxy->WriteToFile();
      break;
    case 9:
      if (loaded(*m_netSpecialConfigDataProxy)) m_netSpecialConfigDataProxy->WriteToFile();
      break;
    case 10:
      if (loaded(*m_tidyActivityDataProxy)) m_tidyActivityDataProxy->WriteToFile();
      break;
    case 11:
      if (loaded(*m_netAvatarFrameDataProxy)) m_netAvatarFrameDataProxy->WriteToFile();
      break;
    case 12:
      if (loaded(*m_flipCardActivityProxy)) m_flipCardActivityProxy->WriteToFile();
      break;
    case 13:
      if (loaded(*m_easterActivityDataProxy)) m_easterActivityDataProxy->WriteToFile();
      break;
    default:
      break;
  }
}

void NetDataManager::Save() {
  for (int step = 0; step < kSaveSteps; ++step) WriteStore(step);
}

engine::Routine NetDataManager::WriteToFile() {
  // The loaded test is made at each step, not once at the start, so a store that finishes loading
  // between two frames is still written if its step has not passed.
  for (int step = 0; step < kSaveSteps; ++step) {
    WriteStore(step);
    // No wait follows the last write: with 14 steps, step 12 gives 13 < 14 and waits, while step
    // 13 gives 14 < 14 and the routine ends in the same frame.
    if (step + 1 < kSaveSteps) co_await engine::NextFrame{};
  }
}

}  // namespace Tessary
