/*
 * Fetches the featured themes and news events of the events tab and keeps the last answered lists
 * on disk for the next run. A request goes out through NetConfigDataLoader, whose callback carries
 * just a result code; the records arrive separately through the NetLoad events that Init
 * subscribes to. Each proxy therefore holds two sets, one read at load and one answered in this
 * run, and its getters prefer the second. The theme proxy saves as soon as an answer is stored,
 * while the event proxy writes when WriteToFile is called.
 */
#include "net/themes/net_feature_data_proxy.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

// The initialisers stand in the order the members are declared, dates first, because C++ runs them
// in that order whatever is written here.
NetEventConfig::NetEventConfig(const TempData_EventConfig& temp)
    : unlockDate(temp.unlockDate),
      expireDate(temp.expireDate),
      m_id(temp.eventId),
      m_picId(temp.picId),
      m_title(temp.title),
      m_desc(temp.desc),
      m_buttonText(temp.buttonText),
      m_deepLink(temp.deepLink) {}

namespace FD {
namespace {

using NetLoad = GameResponse::NetLoad;

}  // namespace

// Featured themes.

NetFeatureDataProxy::NetFeatureDataProxy()
    : ListAndPicturesStore({kListFileName, kPictureFileName, kOldListPrefKey, kOldPicturePrefKey}) {}

NetFeatureDataProxy::~NetFeatureDataProxy() = default;

void NetFeatureDataProxy::Init() {
  // The page that Load requests reaches the list through this event, so Init has to have run by
  // the time the answer arrives.
  NetLoad::onFinishLoadFeatureConfig.Add(this, &NetFeatureDataProxy::OnFinishLoadFeatureConfig);
  NetLoad::onFinishLoadTargetFeatureConfig.Add(this, &NetFeatureDataProxy::OnFinishLoadTargetFeatureConfig);
}

void NetFeatureDataProxy::Load() {
  LoadRecords();
  if (m_localDataInfo) {
    for (const NetFeatureConfig& config : m_localDataInfo->configList) {
      // A theme without an id could not be looked up, and of two stored themes with the same id
      // emplace keeps the first.
      if (!config.featureId.empty()) m_localConfigDic.emplace(config.featureId, config);
    }
  }
  RequestFeatureConfigByPullDown(nullptr);
  m_IsDone = true;
}

void NetFeatureDataProxy::WriteToFile() { SaveData(); }

const NetFeatureDataInfo* NetFeatureDataProxy::ListToSave() const {
  // Until a page has been answered in this run the stored list stays as it was read.
  if (m_isListReceived) return &m_netDataInfo;
  // Null means that nothing was answered in this run and no list was read at load either.
  return m_localDataInfo ? &*m_localDataInfo : nullptr;
}

bool NetFeatureDataProxy::RefuseRequest(const OnFinish& onFinish) const {
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return true;
  }
  if (m_isEnd) {
    onFinish(NetLoadResponseType::DataIsEnd);
    return true;
  }
  return false;
}

void NetFeatureDataProxy::RequestFeatureConfigByPullDown(OnFinish onFinish) {
  if (RefuseRequest(onFinish)) return;
  SendPage(0, true, std::move(onFinish));
}

void NetFeatureDataProxy::RequestFeatureConfigByScrollUp(OnFinish onFinish) {
  if (RefuseRequest(onFinish)) return;
  // The next page starts one past the last theme held: if that theme has offset 19, the request
  // asks for 20. With nothing answered yet it asks for the first page. The stored list of the last
  // run plays no part in paging.
  const int offset = m_netDataInfo.configList.empty() ? 0 : m_netDataInfo.configList.back().offset + 1;
  SendPage(offset, false, std::move(onFinish));
}

void NetFeatureDataProxy::SendPage(int offset, bool refreshAll, OnFinish onFinish) {
  // Set before the request leaves, so that a result delivered during the call itself still ends
  // with the flag cleared.
  m_isLoading = true;
  NetConfigDataLoader::Instance()->RequestFeatureConfigList(
      offset, refreshAll ? LoadType::RefreshAll : LoadType::Add,
      NetConfigDataLoader::ResultCallback(this, [this, onFinish](NetLoadResponseType result) {
        // Cleared before onFinish runs, so a caller that asks for the next page from its callback
        // is not answered with Loading.
        m_isLoading = false;
        onFinish(result);
      }));
}

void NetFeatureDataProxy::RequestTargetFeatureConfig(const std::string& featureId, OnFinish onFinish) {
  // Neither checks nor sets m_isLoading, so a single theme can be fetched while a page is on its
  // way or after the last page.
  NetConfigDataLoader::Instance()->RequestTargetFeatureConfig(
      featureId,
      NetConfigDataLoader::ResultCallback(this, [onFinish](NetLoadResponseType result) { onFinish(result); }));
}

// Falls back to the stored list while this run's list is empty. The pointer is to the live vector,
// whose elements move or vanish when a later page arrives, so callers should not hold on to single
// elements.
const std::vector<NetFeatureConfig>* NetFeatureDataProxy::GetFeatureConfigList() const {
  if (!m_netDataInfo.configList.empty()) return &m_netDataInfo.configList;
  return m_localDataInfo ? &m_localDataInfo->configList : nullptr;
}

// Themes fetched singly are found here although they are not in the list. Nothing in this class
// erases from either map, and map entries do not move, so a returned pointer lasts as long as the
// proxy; its contents change when the theme is answered again.
const NetFeatureConfig* NetFeatureDataProxy::GetFeatureConfig(std::string_view featureId) const {
  if (featureId.empty()) return nullptr;
  if (auto it = m_netConfigDic.find(featureId); it != m_netConfigDic.end()) return &it->second;
  if (auto it = m_localConfigDic.find(featureId); it != m_localConfigDic.end()) return &it->second;
  return nullptr;
}

void NetFeatureDataProxy::OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
  if (!args) return;
  m_isEnd = args->isEnd;
  // Only the list starts over on a refresh. m_netConfigDic keeps its entries, so a theme that
  // dropped out of the list can still be found by id.
  if (args->loadType == LoadType::RefreshAll) m_netDataInfo.configList.clear();
  for (const TempData_FeatureConfig& temp : args->featureList) {
    if (temp.featureId.empty()) continue;
    auto it = m_netConfigDic.find(temp.featureId);
    if (it == m_netConfigDic.end()) it = m_netConfigDic.emplace(temp.featureId, NetFeatureConfig()).first;
    // Fill the map entry first, then append a copy of it: SetConfig takes the index from the list
    // length, so the first theme after a refresh gets 0, and the first one after 20 listed themes
    // gets 20.
    SetConfig(it->second, temp);
    m_netDataInfo.configList.push_back(it->second);
  }
  m_isListReceived = true;
  SaveData();
}

void NetFeatureDataProxy::OnFinishLoadTargetFeatureConfig(
    const std::shared_ptr<FinishLoadTargetFeatureConfigArgs>& args) {
  if (!args || !args->featureConfig) return;
  const TempData_FeatureConfig& temp = *args->featureConfig;
  if (temp.featureId.empty()) {
    engine::LogError("__OnFinishLoadTargetFeatureConfig, featureId is null");
    return;
  }
  auto it = m_netConfigDic.find(temp.featureId);
  if (it == m_netConfigDic.end()) it = m_netConfigDic.emplace(temp.featureId, NetFeatureConfig()).first;
  // Updates only the entry used for lookup by id; the paged list and its offsets stay untouched.
  SetConfig(it->second, temp);
  SaveData();
}

void NetFeatureDataProxy::SetConfig(NetFeatureConfig& config, const TempData_FeatureConfig& temp) {
  config.index = static_cast<int>(m_netDataInfo.configList.size());
  config.featureId = temp.featureId;
  config.showPicRow = temp.showPicRow;
  config.order = temp.rowOrder;
  config.listPicHeight = temp.listPicHeight;
  config.offset = temp.offset;
  config.isShowProcess = temp.isShowProcess != 0;
  config.type = temp.type;
  config.unlockDate = temp.unlockDate;
  config.expireDate = temp.expireDate;
  config.title = temp.titleKey;
  config.describe = temp.descKey;
  config.listPic = temp.listPic;
  config.detailPic = temp.detailPic;
  config.outerLink = temp.outerLink;
  config.authorPic = temp.authorPic;
  config.authorName = temp.authorName;
  // The entry may be one that was filled by an earlier answer, and without this its picture names
  // would pile up.
  config.picList.clear();
  for (const TempData_FeaturePicture& pic : temp.pics) {
    if (pic.picName.empty()) {
      engine::LogError("NetFeatureDataProxy => __AddFeatureConfig, picName is null");
      continue;
    }
    // The theme itself keeps just the picture's name; the details go into the record held by the
    // store. The group name is the theme's title key, so the title has to be set before this loop.
    auto picture = TakeOrAddPicture(pic.picName);
    picture->Copy(pic);
    picture->groupName = config.title;
    config.picList.push_back(pic.picName);
  }
}

// News events.

NetEventDataProxy::~NetEventDataProxy() = default;

void NetEventDataProxy::Init() {
  NetLoad::onFinishLoadEventConfig.Add(this, &NetEventDataProxy::OnFinishLoadEventConfig);
}

void NetEventDataProxy::Load() {
  const std::string path = PathDefine::GetNetConfigPath(kFileName);
  if (FileUtil::Exists(path)) {
    const std::string text = FileUtil::ReadAllText(path).value_or("");
    if (!text.empty()) {
      const std::optional<std::string> plain = Game::SExtensions::Decrypt(text, Game::SConfig::STRINGENCRYPTIONKEY);
      auto record = Game::JsonHelper::ToObject<EventDataInfo>(plain.value_or(""));
      // Checked before the parse result, because a failed decryption is parsed as an empty string
      // and would otherwise be reported as bad JSON. A parse that succeeds but holds no object
      // leaves m_localDataInfo unset without a warning.
      if (!plain) {
        engine::LogWarning("Parse EventDataInfo failed: the file does not decrypt");
      } else if (!record) {
        engine::LogWarning("Parse EventDataInfo failed: {}", record.message());
      } else if (*record) {
        m_localDataInfo = std::move(**record);
        m_localDataInfo->CheckVersion();
      }
    }
  }
  LoadConfigByPullDown(nullptr);
  m_IsDone = true;
}

void NetEventDataProxy::WriteToFile() {
  if (!m_isListReceived) return;
  const std::string text =
      Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(m_netDataInfo), Game::SConfig::STRINGENCRYPTIONKEY);
  FileUtil::WriteAllText(PathDefine::GetNetConfigPath(kFileName), text);
}

void NetEventDataProxy::LoadConfigByPullDown(OnFinish onFinish) {
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return;
  }
  m_isLoading = true;
  NetConfigDataLoader::Instance()->RequestEventConfig(
      LoadType::RefreshAll, NetConfigDataLoader::ResultCallback(this, [this, onFinish](NetLoadResponseType result) {
        m_isLoading = false;
        onFinish(result);
      }));
}

void NetEventDataProxy::LoadConfigByScrollUp(OnFinish onFinish) { onFinish(NetLoadResponseType::DataIsEnd); }

const std::vector<NetEventConfig>* NetEventDataProxy::GetNetEventConfigList() const {
  // Each list counts only when it has entries, so callers get null rather than an empty list.
  if (!m_netDataInfo.configList.empty()) return &m_netDataInfo.configList;
  if (m_localDataInfo && !m_localDataInfo->configList.empty()) return &m_localDataInfo->configList;
  return nullptr;
}

void NetEventDataProxy::OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args) {
  if (!args) return;
  if (args->loadType == LoadType::RefreshAll) m_netDataInfo.configList.clear();
  for (const TempData_EventConfig& temp : args->tempEventList) m_netDataInfo.configList.emplace_back(temp);
  // An empty answer counts as received too, so the next WriteToFile replaces the stored events
  // with an empty list.
  m_isListReceived = true;
}

}  // namespace FD
}  // namespace Tessary
