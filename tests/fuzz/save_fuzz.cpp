// The player's records as they are read back from preferences and files: plain JSON, JSON encrypted with the record
// key, Base64-wrapped statistics and the guide's binary record.
#include <array>

#include "commerce/records/statistics_records.h"
#include "data/files/serialize_util.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/guide_save_data.h"
#include "data/records/gzo_data.h"
#include "data/records/language_save_data.h"
#include "data/records/picture_save_data.h"
#include "data/records/player_save_data.h"
#include "data/records/player_side_records.h"
#include "data/records/prop_save_data.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "fuzz/fuzz_input.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/save/push_record_data.h"

namespace {

using namespace Tessary;

// Whatever T is, each instantiation has the signature void(const std::string&), which lets one
// array hold them all. The parsed object is dropped, as only the parsing is under test.
template <typename T>
void Read(const std::string& json) {
  (void)Game::JsonHelper::ToObject<T>(json);
}

/// Every record kept as JSON, read the way its proxy reads it.
constexpr std::array kJsonRecords = {
    &Read<PlayerSaveData>,
    &Read<PictureSaveData>,
    &Read<PropSaveData>,
    &Read<GzoData>,
    &Read<LanguageSaveData>,
    &Read<MyOwnPicRecord>,
    &Read<FD::PushRecordData>,
    &Read<FD::LevelSaveData>,
    &Read<FD::DailyTaskSaveData>,
    &Read<FD::AchievementSaveData>,
    &Read<FD::AchievementRewardSaveData>,
    &Read<FD::PurchaseSaveData>,
    &Read<StatisticsData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  // One number makes two choices: pick % 4 the stored form, pick / 4 the record. A leading byte of
  // 57 gives form 1 and 57 / 4 = 14, which wraps over the 13 records to index 1, PictureSaveData.
  // Only 16 quotients exist, so a table of more than 16 records needs a larger count here.
  const size_t pick = input.Pick(64);
  switch (pick % 4) {
    case 0:
      kJsonRecords[pick / 4 % kJsonRecords.size()](std::string(input.RestText()));
      break;
    case 1:
      // Text that does not decrypt ends here, so a record reader sees only what came out of a
      // successful decryption.
      if (std::optional<std::string> json =
              Game::SExtensions::Decrypt(input.RestText(), Game::SConfig::STRINGENCRYPTIONKEY)) {
        kJsonRecords[pick / 4 % kJsonRecords.size()](*json);
      }
      break;
    case 2:
      // The same bytes go to all three statistics types in turn, so pick / 4 plays no part in this
      // form.
      FD::SerializeUtil::ToObjectFromEncode<StatisticsData>(input.Rest());
      FD::SerializeUtil::ToObjectFromEncode<LiquidityStatisticsData>(input.Rest());
      FD::SerializeUtil::ToObjectFromEncode<StatisticsSpecialData>(input.Rest());
      break;
    default:
      GuideSaveData::FromBytes(input.Rest());
      break;
  }
  return 0;
}
