/*
 * Keeps one purchase flag in memory and mirrors it to two stores as the same encoded text. Load
 * tries the preference first and the backup file second, then falls back to a fresh record. Until
 * it has run there is no record, so unlocking, resetting and saving do nothing.
 */
#include "data/purchases/purchase_data_proxy.h"

#include <memory>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "data/files/serialize_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"

namespace Tessary::FD {
namespace {

/// The record of a Base64 text of its JSON; the error goes to `error`.
std::optional<PurchaseSaveData> ParseEncoded(std::string_view text, std::string& error) {
  auto json = SerializeUtil::DecodeFromBase64String(text);
  if (!json) {
    error = json.message();
    return std::nullopt;
  }
  auto record = Game::JsonHelper::ToObject<PurchaseSaveData>(*json);
  if (!record) {
    error = record.message();
    return std::nullopt;
  }
  // Parsing can succeed and still yield no record; this gives the caller's log line a reason.
  if (!*record) error = "empty record";
  return *std::move(record);
}

}  // namespace

void PurchaseDataProxy::Load() {
  DoLoad();
  m_IsDone = true;
}

void PurchaseDataProxy::DoLoad() {
  std::string error;
  const std::string pref = Game::GamePrefs::GetString(kSaveKey);
  if (!pref.empty()) {
    m_SaveData = ParseEncoded(pref, error);
    if (!m_SaveData) engine::LogError("内购数据存档 解析失败, msg = {}", error);
  }
  const std::string path = PathDefine::GetPurchaseSaveDataPath();
  // The backup is read only when the preference gave no record, so a readable preference wins even
  // if the two differ.
  if (!m_SaveData && FileUtil::Exists(path)) {
    auto text = FileUtil::ReadAllText(path);
    m_SaveData = text ? ParseEncoded(*text, error) : std::nullopt;
    if (!m_SaveData) engine::LogError("内购数据存档(备份) 解析失败, msg = {}", text ? error : "unreadable file");
  }
  // With neither source usable the flag starts as false, and later unlocks have a record to
  // change. Nothing is written here.
  if (!m_SaveData) m_SaveData.emplace();
}

void PurchaseDataProxy::DoSave(bool backup) {
  if (!m_SaveData) return;
  const std::string text = SerializeUtil::EncodeToBase64String(Game::JsonHelper::ToJson(*m_SaveData));
  Game::GamePrefs::SetString(kSaveKey, text);
  if (backup) FileUtil::WriteAllText(PathDefine::GetPurchaseSaveDataPath(), text);
}

void PurchaseDataProxy::UnlockUnlimitedhints() {
  // An already set flag returns early, so a repeated unlock neither saves nor announces again.
  if (!m_SaveData || m_SaveData->unlimitedhints) return;
  m_SaveData->unlimitedhints = true;
  DoSave(true);
  if (GameResponse::Data::onUnlockUnlimitedhintsAbility.HasHandlers()) {
    GameResponse::Data::onUnlockUnlimitedhintsAbility(std::make_shared<UnlockUnlimitedhintsAbilityArgs>());
  }
}

void PurchaseDataProxy::ResetPurchaseData() {
  if (!m_SaveData) return;
  m_SaveData->unlimitedhints = false;
  DoSave(true);
}

}  // namespace Tessary::FD
