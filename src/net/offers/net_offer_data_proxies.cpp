/*
 * Keeps the discount offers and the rating-prompt switch that the server sends. Both proxies
 * subscribe to game events in Init, ask NetConfigDataLoader when such an event fires, and take the
 * answer in a callback bound to the proxy, so an answer that outlives it is skipped. A successful
 * offers answer replaces the whole list and is then announced. The switch lives in a stored record
 * that Load must bring in before the start-up event, because without a record no request goes out.
 */
#include "net/offers/net_offer_data_proxies.h"

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/purchases/player_premium.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

// The picture addresses, checksums, default price and reward list of the transfer record are not
// carried over.
DiscountConfig MakeDiscountConfig(const TempData_DiscountInfo& temp) {
  DiscountConfig config;
  config.discountId = temp.discountId;
  config.eventType = temp.eventType;
  config.productId = temp.productId;
  config.type = temp.type == "subscribe" ? DiscountPayType::subscribe : DiscountPayType::consume;
  config.windowPicId = temp.windowPicId;
  config.shopPicId = temp.shopPicId;
  config.titleKey = temp.titleKey;
  config.descKey = temp.descKey;
  config.startDate = temp.startDate;
  config.endDate = temp.endDate;
  return config;
}

namespace FD {

// Discount offers.

NetIapConfigDataProxy::~NetIapConfigDataProxy() = default;

void NetIapConfigDataProxy::Init() {
  GameResponse::Iap::onVipLevelChanged.Add(this, &NetIapConfigDataProxy::OnVipLevelChanged);
  GameResponse::Iap::onFinishQuerySubscribe.Add(this, &NetIapConfigDataProxy::OnFinishQuerySubscribe);
}

// The pointer leads into m_iapList and dangles once the next successful answer clears that list,
// so fetch it anew instead of keeping it.
const DiscountConfig* NetIapConfigDataProxy::GetDiscountConfig() const {
  return m_iapList.empty() ? nullptr : &m_iapList.front();
}

void NetIapConfigDataProxy::OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
  // A change that merely came from a query starts no request here; the end of a subscription query
  // has its own handler.
  if (args && args->reason != VipLevelChangedArgs::ChangeReason::Query) RequestDiscountIapConfig();
}

void NetIapConfigDataProxy::OnFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>&) {
  RequestDiscountIapConfig();
}

void NetIapConfigDataProxy::RequestDiscountIapConfig() {
  if (m_isLoading) return;
  // Set before the call, so that an answer delivered within it still ends with the flag cleared. A
  // call made meanwhile is dropped, not queued.
  m_isLoading = true;
  NetConfigDataLoader::Instance()->RequestDiscountIapConfig(
      PlayerPremium::IsVipOrSuperVip(),
      {this, [this](NetLoadResponseType result, const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
         OnDiscountAnswered(result, args);
       }});
}

void NetIapConfigDataProxy::OnDiscountAnswered(NetLoadResponseType result,
                                               const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
  // Cleared before the result is checked, or one failed answer would block every later request. A
  // failure keeps the previous offers.
  m_isLoading = false;
  if (result != NetLoadResponseType::Success || !args) return;
  m_iapList.clear();
  for (const TempData_DiscountInfo& temp : args->discountInfoList) {
    // Offers without a product are dropped, so products "", "a" leave "a" as the first offer. An
    // empty result is announced too.
    if (!temp.productId.empty()) m_iapList.push_back(MakeDiscountConfig(temp));
  }
  if (GameResponse::Data::onDiscountConfigChanged.HasHandlers()) {
    GameResponse::Data::onDiscountConfigChanged(std::make_shared<DiscountConfigChangedArgs>());
  }
}

// The rating-prompt switch.

NetSpecialConfigDataProxy::~NetSpecialConfigDataProxy() = default;

void NetSpecialConfigDataProxy::Init() {
  GameResponse::Common::onDataInitFinish.Add(this, &NetSpecialConfigDataProxy::OnDataInitFinish);
}

void NetSpecialConfigDataProxy::Load() {
  m_SaveData = LoadObjFromArchiveData<NetSpecialConfigSaveData>({}, PathDefine::GetNetConfigPath(kFileName), true);
  if (!m_SaveData) {
    m_SaveData = NetSpecialConfigSaveData();
    // A fresh record gets its version before CheckVersion runs, and its defaults make the start-up
    // event send the request.
    SetDataVersion(DefineVersion());
  }
  CheckVersion();
  m_IsDone = true;
}

void NetSpecialConfigDataProxy::WriteToFile() {
  if (m_SaveData) SaveObjToArchiveData(*m_SaveData, PathDefine::GetNetConfigPath(kFileName), true);
}

void NetSpecialConfigDataProxy::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  if (!m_SaveData || !m_SaveData->isNeedRequestCommentConfig) return;
  NetConfigDataLoader::Instance()->RequestCommentConfig(
      {this, [this](NetLoadResponseType result, const std::shared_ptr<TempData_CommentConfig>& config) {
         OnCommentAnswered(result, config);
       }});
}

void NetSpecialConfigDataProxy::OnCommentAnswered(NetLoadResponseType,
                                                  const std::shared_ptr<TempData_CommentConfig>& config) {
  // The presence of a config decides, not the result code. Without one the request flag stays set
  // and the next start-up event asks again.
  if (!config || !m_SaveData) return;
  m_SaveData->isNeedRequestCommentConfig = false;
  m_SaveData->isShowCommentConfig = config->flag;
}

}  // namespace FD
}  // namespace Tessary
