#pragma once

#include <optional>
#include <string_view>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_record.h"

namespace Tessary::FD {

/// Whether the player owns unlimited hints.
struct PurchaseSaveData {
  bool unlimitedhints = false;
  VEYRIN_JSON_FIELDS(PurchaseSaveData, unlimitedhints)
};

/// Keeps the unlimited-hints purchase: Base64 of its JSON under the preference "123" and, as a backup, in
/// "PlayerSave/p.pbu". Earlier installations wrote these two forms, so they stay.
class PurchaseDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kSaveKey = "123";

  void Load() override;
  bool HasUnlimitedhints() const { return m_SaveData && m_SaveData->unlimitedhints; }
  bool HasRemoveAds() const { return HasUnlimitedhints(); }
  /// Sets the flag once, saves it with its backup and announces the new ability.
  void UnlockUnlimitedhints();
  /// Clears the flag and saves; for the developer panels.
  void ResetPurchaseData();
  void Save() { DoSave(true); }

 private:
  void DoLoad();
  void DoSave(bool backup);

  std::optional<PurchaseSaveData> m_SaveData;
};

}  // namespace Tessary::FD
