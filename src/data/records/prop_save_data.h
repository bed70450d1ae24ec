#pragma once

#include "data/records/base_save_data.h"
#include "data/records/prop_types.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// The player's props and the daily hint reward state, stored encrypted in "__UserPropSaveData" and
/// "PlayerSave/userProp.player".
class PropSaveData final : public FD::BaseSaveData {
 public:
  static constexpr int kTargetVersion = 2;

  PropSaveData() : BaseSaveData(kTargetVersion) {}
  int targetVersion() const override { return kTargetVersion; }
  /// 1 to 2: the refresh date becomes the minimum date unless the reward was taken on a day that is not today's
  /// first launch, when it becomes today.
  bool DoPatch(int oldVersion, int newVersion) override;

  /// The count of a type; 0 for a type without a count.
  int GetPropCount(PropType type) const;
  /// Adds without checks and answers the new count; 0 and no change for a type without a count.
  int AddPropCount(PropType type, int count);

  YTime::DateTime lastRefreshDate;
  bool isHintRewardGet = false;
  bool isBoughtNewUserPackage = false;
  int coin = 0;
  int hint = 0;
  int bucket = 0;
  int unicorn = 0;
  int videoToken = 0;

  VEYRIN_JSON_FIELDS(PropSaveData, version, lastRefreshDate, isHintRewardGet, isBoughtNewUserPackage, coin, hint,
                     bucket, unicorn, videoToken)

 private:
  int* Count(PropType type);
};

}  // namespace Tessary
