#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "data/records/content_records.h"
#include "framework/json/json_record.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {

class TempData_CommentConfig;
class TempData_DiscountInfo;
struct DataInitFinishArgs;
struct FinishLoadDiscountIapConfigArgs;
struct FinishQuerySubscribeArgs;
struct VipLevelChangedArgs;

/// An offer from a transfer record: `type` is subscribe for the text "subscribe", else consume.
DiscountConfig MakeDiscountConfig(const TempData_DiscountInfo& temp);

/// Whether the rating prompt may be shown, as the server answered once.
class NetSpecialConfigSaveData {
 public:
  bool isNeedRequestCommentConfig = true;
  bool isShowCommentConfig = false;
  VEYRIN_JSON_FIELDS(NetSpecialConfigSaveData, isNeedRequestCommentConfig, isShowCommentConfig)
};

namespace FD {

/// The discount offers of the store, the home banner and the pop-ups. Asked for whenever the purchase state is known
/// anew; never stored.
class NetIapConfigDataProxy final : public VitalDataProxy {
 public:
  NetIapConfigDataProxy() = default;
  ~NetIapConfigDataProxy() override;

  void Init();
  void Load() override { m_IsDone = true; }

  /// The first offer, or none.
  const DiscountConfig* GetDiscountConfig() const;
  void RequestDiscountIapConfig();
  bool IsLoading() const { return m_isLoading; }

 private:
  void OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnFinishQuerySubscribe(const std::shared_ptr<FinishQuerySubscribeArgs>& args);
  void OnDiscountAnswered(NetLoadResponseType result, const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args);

  std::vector<DiscountConfig> m_iapList;
  bool m_isLoading = false;
};

/// The server's switch that allows the in-app rating prompt: asked for after start-up until answered once, and kept.
class NetSpecialConfigDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__SpecialConfigJsonKey";

  NetSpecialConfigDataProxy() = default;
  ~NetSpecialConfigDataProxy() override;

  void Init();
  void Load() override;
  /// Writes the record, encrypted.
  void WriteToFile();

  bool IsShowComment() const { return m_SaveData && m_SaveData->isShowCommentConfig; }

 private:
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnCommentAnswered(NetLoadResponseType result, const std::shared_ptr<TempData_CommentConfig>& config);

  std::optional<NetSpecialConfigSaveData> m_SaveData;
};

}  // namespace FD
}  // namespace Tessary
