#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/proxies/data_proxy.h"
#include "data/records/gzo_data.h"

namespace Tessary {
struct DataInitFinishArgs;
struct EnterTomorrowArgs;
struct UpdateNetTimeArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::FD {

/// What the player has bought and the VIP state that follows: the bought level and subscription count, the
/// forever flag, a virtual VIP period granted by days, bought story books, products and used discount offers.
/// Stored encrypted under "GzoData" and in "Gzo/yp.tp".
class GzoDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kPrefKey = "GzoData";

  ~GzoDataProxy() override;

  void Init();
  void Load() override;
  void WriteToFile();
  void SaveData() { WriteToFile(); }

  bool BuyVipLevel(int level);
  void BuyForeverVip();
  void SetVirtualVipLevel(int dayCount);
  int GetVirtualVipRemainDays() const;
  bool IsVirtualVip() const { return mGzoData && mGzoData->virtualVipInfo.level > 0; }
  bool IsRealVip() const { return mGzoData && mGzoData->VipLevel > 0; }
  bool IsForeverVip() const { return mGzoData && mGzoData->IsForeverVip; }
  int VipLevel() const { return mGzoData ? mGzoData->VipLevel : 0; }
  bool IsVip() const { return IsForeverVip() || IsRealVip() || IsVirtualVip(); }
  void RecordIapInfo(std::string_view productId);
  bool IsExistIapInfo(std::string_view productId) const;
  void RecordDiscountIapInfo(std::string_view discountName, std::string_view productId);
  bool IsExistDiscountIapInfo(std::string_view discountName, std::string_view productId) const;
  bool IsBuyStory(int id) const { return mGzoData && mGzoData->StoryInfo.Contains(id); }
  bool BuyStory(int id);
  void ClearForeverVip() {}

  /// Ends a virtual VIP whose end date has passed (written at the next save).
  void CheckVirtualVipExpired();

  const GzoData* data() const { return mGzoData ? &*mGzoData : nullptr; }

 private:
  void SetVipLevelAsPurchase(int level);
  static void RaiseVipChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void VerifyWithServerTime();
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnUpdateNetTime(const std::shared_ptr<UpdateNetTimeArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);

  std::optional<GzoData> mGzoData;
};

}  // namespace Tessary::FD
