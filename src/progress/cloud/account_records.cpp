/*
 * Builds the keys and values of account document members and collects them as entries of one batch
 * write. The add methods append in call order and never replace an entry, so adding the same
 * member twice leaves both in the batch text until the cache is cleared.
 */
#include "progress/cloud/account_records.h"

namespace Tessary::Account {

std::string PicInfoKey(std::string_view picName) {
  return std::string(AccountDocumentKeys::PicListNameKey) + "." + std::string(picName);
}

std::string PicInfoValue(std::string_view timeStamp) {
  Game::JsonValue value = Game::JsonValue::MakeObject();
  value.Add(std::string(AccountDocumentKeys::PicListPicTimeStampKey), Game::JsonValue(timeStamp));
  return value.Dump();
}

void AccountDataBatchCache::AddRegisterTimestamp(const std::string& timeStamp) {
  m_BatchInfoList.push_back(
      {std::string(AccountDocumentKeys::RegisterTimestampKey), Game::JsonValue(timeStamp), false});
}

void AccountDataBatchCache::AddActivityTimestamp(int activityDay) {
  m_BatchInfoList.push_back({std::string(AccountDocumentKeys::ActivityDayKey), Game::JsonValue(activityDay), false});
}

void AccountDataBatchCache::AddPicInfo(const std::vector<AccountPicInfo>& accountPicInfos) {
  for (const AccountPicInfo& pic : accountPicInfos) {
    // The value is already JSON text, hence the true flag: picture "p1" with time "1700" gives key
    // "cList.p1" and value {"time":"1700"}.
    m_BatchInfoList.push_back({PicInfoKey(pic.PicName), Game::JsonValue(PicInfoValue(pic.TimeStamp)), true});
  }
}

void AccountDataBatchCache::AddLvInfo(const std::string& lvInfo) {
  m_BatchInfoList.push_back({std::string(AccountDocumentKeys::UserLevelInfoKey), Game::JsonValue(lvInfo), true});
}

std::string AccountDataBatchCache::ToBatchText() const { return Game::ToJsonText(m_BatchInfoList); }

}  // namespace Tessary::Account
