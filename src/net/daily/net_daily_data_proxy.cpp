/*
 * Pages through the daily pictures by date and answers which picture belongs to which day. A
 * pull-down asks for the days up to today and a scroll-up for the days before the oldest one held;
 * both answers pass through OnDailyAnswered() into HandleList(). The list holds only names, newest
 * first, while the records behind them sit in the base store, and the list's start and end dates
 * are taken from those records. Lookups try this run's list before the stored one.
 */
#include "net/daily/net_daily_data_proxy.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

void DailyPictureConfigSaveData::SavePicture(std::shared_ptr<DailyPicture> pic) {
  if (pic) picList.push_back(std::move(pic));
}

namespace FD {
namespace {

using NetLoad = GameResponse::NetLoad;

}  // namespace

NetDailyDataProxy::NetDailyDataProxy()
    : ListAndPicturesStore({kListFileName, kPictureFileName, kOldListPrefKey, kOldPicturePrefKey}) {}

NetDailyDataProxy::~NetDailyDataProxy() = default;

void NetDailyDataProxy::Load() {
  LoadRecords();
  m_IsDone = true;
}

void NetDailyDataProxy::WriteToFile() { SaveData(); }

const DailyDataInfo* NetDailyDataProxy::ListToSave() const {
  // A run that has no daily list of its own (the tab was not opened, or no answer came) keeps the stored one.
  if (!m_netDataInfo.picList.empty()) return &m_netDataInfo;
  return m_localDataInfo ? &*m_localDataInfo : nullptr;
}

void NetDailyDataProxy::LoadPictureListByPullDown(OnFinish onFinish) {
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return;
  }
  // A new list from today may have older days behind it again, so scrolling is reopened before the
  // answer comes.
  m_isEnd = false;
  const YTime::DateTime today = Game::TimeManager::Today();
  SendRequest(today, today.AddDays(-kRequestDays), true, std::move(onFinish));
}

void NetDailyDataProxy::LoadPictureListByScrollUp(OnFinish onFinish) {
  // This check comes first because endDate, from which the next range is counted, has a meaning
  // only once the list has entries.
  if (m_netDataInfo.picList.empty()) {
    onFinish(NetLoadResponseType::DataIsUnload);
    return;
  }
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return;
  }
  if (m_isEnd) {
    onFinish(NetLoadResponseType::DataIsEnd);
    return;
  }
  const YTime::DateTime oldest = m_netDataInfo.endDate;
  // Starts one day before the oldest day held, so that day is not asked for twice. With
  // kRequestDays at 31 and an oldest day numbered 100, the range runs from 99 down to 69.
  SendRequest(oldest.AddDays(-1), oldest.AddDays(-kRequestDays), false, std::move(onFinish));
}

void NetDailyDataProxy::SendRequest(YTime::DateTime startDate, YTime::DateTime endDate, bool refreshAll,
                                    OnFinish onFinish) {
  m_isLoading = true;
  NetConfigDataLoader::Instance()->RequestDailyPictureList(
      startDate, endDate, refreshAll ? LoadType::RefreshAll : LoadType::Add,
      {this, [this, onFinish](NetLoadResponseType result, const std::shared_ptr<FinishLoadDailyPictureListArgs>& args) {
         OnDailyAnswered(result, args, onFinish);
       }});
}

void NetDailyDataProxy::OnDailyAnswered(NetLoadResponseType result,
                                        const std::shared_ptr<FinishLoadDailyPictureListArgs>& args,
                                        const OnFinish& onFinish) {
  // Cleared before any handler runs, so a handler may ask for the next range at once. The list is
  // updated next, so both events and onFinish already see the new pictures. The events pass args
  // on as received, so their handlers must expect null.
  m_isLoading = false;
  HandleList(args.get());
  if (NetLoad::onFinishLoadDailyPictureList.HasHandlers()) NetLoad::onFinishLoadDailyPictureList(args);
  onFinish(result);
  if (NetLoad::onAfterFinishLoadDailyPictureList.HasHandlers()) NetLoad::onAfterFinishLoadDailyPictureList(args);
}

void NetDailyDataProxy::HandleList(const FinishLoadDailyPictureListArgs* args) {
  if (!args) {
    // Without an answer nothing is known about older days, so the end stays open and a later
    // scroll can ask again.
    m_isEnd = false;
    return;
  }
  m_isEnd = args->isEnd;
  if (args->picList.empty()) return;
  // Comes after the check for an empty answer, so a refresh that brings no pictures leaves the
  // current list in place.
  if (args->loadType == LoadType::RefreshAll) m_netDataInfo.picList.clear();
  for (const TempData_DailyPicture& temp : args->picList) {
    if (KeepPicture(temp)) m_netDataInfo.picList.push_back(temp.picName);
  }
  if (m_netDataInfo.picList.empty()) return;
  // Read from the records of the first and last names rather than from the requested range, as the
  // answer may cover fewer days than were asked for.
  if (auto newest = GetPicture(m_netDataInfo.picList.front())) m_netDataInfo.startDate = newest->unlockDate;
  if (auto oldest = GetPicture(m_netDataInfo.picList.back())) m_netDataInfo.endDate = oldest->unlockDate;
}

// Used for list answers and preloaded pictures alike. It touches only the record; adding the name
// to the list is left to the caller, so a preloaded picture does not appear in the list.
bool NetDailyDataProxy::KeepPicture(const TempData_DailyPicture& temp) {
  if (temp.picName.empty()) {
    engine::LogError("NetDailyDataProxy => __OnFinishLoadDailyPictureList, picName is null");
    return false;
  }
  auto picture = TakeOrAddPicture(temp.picName);
  picture->Copy(temp);
  picture->classIdList = temp.picClassIdList.value_or(std::vector<int>());
  NetPictureDataProxy* gallery = RunningProxy<NetPictureDataProxy>::Get();
  // The class name is worked out here and stored in the record; it is empty while the gallery
  // proxy is not running.
  picture->picClassName = gallery ? gallery->ConvertClassIdToClassName(&picture->classIdList) : std::string();
  return true;
}

void NetDailyDataProxy::AddPreloadPicture(const std::vector<TempData_DailyPicture>& picList) {
  for (const TempData_DailyPicture& temp : picList) KeepPicture(temp);
}

const std::vector<std::string>* NetDailyDataProxy::GetPictureList() const {
  if (!m_netDataInfo.picList.empty()) return &m_netDataInfo.picList;
  if (m_localDataInfo && !m_localDataInfo->picList.empty()) return &m_localDataInfo->picList;
  return nullptr;
}

// Finds the entry by counting days back from the newest: with a startDate on the 20th, the 17th
// gives index 3. The range check must come before the cast, since a day after startDate would give
// a negative count and turn into a huge index. The size check covers a list with fewer entries
// than its dates span.
std::string NetDailyDataProxy::FindDay(const DailyDataInfo& info, YTime::DateTime day) {
  if (info.picList.empty() || info.startDate < day || day < info.endDate) return {};
  const auto index = static_cast<size_t>((info.startDate - day).Days());
  return index < info.picList.size() ? info.picList[index] : std::string();
}

std::string NetDailyDataProxy::GetPicIDByDt(YTime::DateTime date) const {
  const YTime::DateTime day = date.Date();
  if (std::string name = FindDay(m_netDataInfo, day); !name.empty()) return name;
  if (m_localDataInfo) return FindDay(*m_localDataInfo, day);
  return {};
}

DailyRangeInfo NetDailyDataProxy::GetNetDailyRange() const {
  // The order turns round here: the list's startDate is its newest day, while the range wants the
  // oldest first.
  return DailyRangeInfo{m_netDataInfo.endDate, m_netDataInfo.startDate};
}

bool NetDailyDataProxy::DateIncludeDailyRange(YTime::DateTime date) const {
  const YTime::DateTime day = date.Date();
  return m_netDataInfo.endDate.Date() <= day && day <= m_netDataInfo.startDate.Date();
}

}  // namespace FD
}  // namespace Tessary
