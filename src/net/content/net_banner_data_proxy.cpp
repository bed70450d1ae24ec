/*
 * Keeps two banner lists, the one read from the encrypted file by Load() and the one received in
 * this run, and hands out the received one first. Init() hooks the proxy to the events that start
 * a request and to the one that delivers the answer. The request routine only repeats the
 * question; the banners themselves arrive through OnFinishLoadBannerConfig().
 */
#include "net/content/net_banner_data_proxy.h"

#include "common/events/game_response_common.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/request_until_answered.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {

void NetBannerDataProxy::Init() {
  GameResponse::NetLoad::onFinishLoadBannerConfig.Add(this, &NetBannerDataProxy::OnFinishLoadBannerConfig);
  GameResponse::Common::onEnterTomorrow.Add(this, &NetBannerDataProxy::OnEnterTomorrow);
  GameResponse::Common::onNetDataInitFinish.Add(this, &NetBannerDataProxy::OnNetDataInitFinish);
}

// An unreadable file or a failed decryption becomes empty text and goes through the same parse as
// good text. Whatever comes of it, m_IsDone is set at the end, so a bad file cannot hold up
// loading.
void NetBannerDataProxy::Load() {
  const std::string path = PathDefine::GetNetConfigPath(kFileName);
  if (FileUtil::Exists(path)) {
    const std::string text = FileUtil::ReadAllText(path).value_or("");
    const std::string plain = Game::SExtensions::Decrypt(text, Game::SConfig::STRINGENCRYPTIONKEY).value_or("");
    auto record = Game::JsonHelper::ToObject<BannerDataInfo>(plain);
    if (!record) {
      engine::LogWarning("Parse BannerDataInfo failed: {}", record.message());
    } else if (*record) {
      m_localDataInfo = std::move(**record);
      m_localDataInfo->CheckVersion();
    }
  }
  m_IsDone = true;
}

void NetBannerDataProxy::WriteToFile() {
  if (!m_isReceived) return;
  const std::string text =
      Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(m_netDataInfo), Game::SConfig::STRINGENCRYPTIONKEY);
  FileUtil::WriteAllText(PathDefine::GetNetConfigPath(kFileName), text);
}

// The pointer leads into this proxy's own lists, and the next answer from the server rebuilds the
// received one, so callers should not keep it.
const std::vector<NetBannerConfig>* NetBannerDataProxy::GetNetBannerConfigList() const {
  if (!m_netDataInfo.configList.empty()) return &m_netDataInfo.configList;
  if (m_localDataInfo && !m_localDataInfo->configList.empty()) return &m_localDataInfo->configList;
  return nullptr;
}

void NetBannerDataProxy::OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args) {
  // An empty answer returns before the clear, so banners received earlier in the run stay.
  if (!args || args->tempBannerList.empty()) return;
  m_netDataInfo.configList.clear();
  for (const TempData_BannerConfig& temp : args->tempBannerList) {
    if (auto banner = NetBannerConfig::CreateNetBannerConfig(temp)) m_netDataInfo.configList.push_back(*banner);
  }
  m_isReceived = true;
}

void NetBannerDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  // A day change before Load() has finished asks nothing here; OnNetDataInitFinish() makes its
  // request without this check.
  if (IsDone()) RequestBannerConfig();
}

void NetBannerDataProxy::OnNetDataInitFinish(const std::shared_ptr<NetDataInitFinishArgs>&) { RequestBannerConfig(); }

void NetBannerDataProxy::RequestBannerConfig() {
  // One routine at a time: if yesterday's request is still being repeated at the day change, it
  // carries on and no second one starts beside it.
  if (m_requestRoutine.Running()) return;
  RepeatedRequest ask = [this](std::function<void(NetLoadResponseType)> answer) {
    NetConfigDataLoader::Instance()->RequestBannerConfig(NetConfigDataLoader::ResultCallback(this, std::move(answer)));
  };
  m_requestRoutine =
      engine::Routines::Start(RequestUntilAnswered("Banner", m_yield_retry_noNetWork, m_yield_retry_common, ask),
                              engine::Ref<engine::Object>(this));
}

}  // namespace Tessary::FD
