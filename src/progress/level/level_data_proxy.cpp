/*
 * Keeps the list of pictures the player has finished and announces each new one. A finished
 * painting is looked up by name, added if it is new, and then passed on as a record event, which
 * the daily task counts. Loading has to come first, since finishes are ignored while there is no
 * record. New names stay in memory until WriteToFile is called.
 */
#include "progress/level/level_data_proxy.h"

#include <algorithm>

#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "progress/save/encrypted_record.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::FD {

// Refuses an empty name but does not look for duplicates; OnFinishAllPaint checks with
// IsExistFinishPic first.
bool LevelSaveData::RecordFinishPic(std::string_view picName) {
  if (picName.empty()) return false;
  finishPicList.emplace_back(picName);
  return true;
}

bool LevelSaveData::IsExistFinishPic(std::string_view picName) const {
  return std::find(finishPicList.begin(), finishPicList.end(), picName) != finishPicList.end();
}

LevelDataProxy::~LevelDataProxy() { GameResponse::Paint::onFinishAllPaint.RemoveAll(this); }

void LevelDataProxy::Init() { GameResponse::Paint::onFinishAllPaint.Add(this, &LevelDataProxy::OnFinishAllPaint); }

void LevelDataProxy::Load() {
  LoadFromFile();
  m_IsDone = true;
}

void LevelDataProxy::LoadFromFile() {
  m_SaveData = EncryptedRecord::Load<LevelSaveData>(kSaveKey, PathDefine::GetPlayerSavePath(kFileName),
                                                    "Parse LevelData failed: ");
  if (m_SaveData) return;
  // Created before the player data is looked up, so that a record exists and finishes are accepted
  // even when there is nothing to seed it from.
  m_SaveData.emplace();
  // Seeded with the finished pictures only: an unfinished one is recorded, with its event, when it is finished.
  PlayerDataProxy* player = RunningProxy<PlayerDataProxy>::Get();
  if (!player) return;
  for (const MyPictureInfo& pic : player->GetAllMyPic(true)) {
    if (pic.isFinished) m_SaveData->RecordFinishPic(pic.picNameID);
  }
}

void LevelDataProxy::WriteToFile() {
  if (m_SaveData) EncryptedRecord::Save(*m_SaveData, kSaveKey, PathDefine::GetPlayerSavePath(kFileName));
}

int LevelDataProxy::GetRecordedPicCount() const {
  return m_SaveData ? static_cast<int>(m_SaveData->finishPicList.size()) : 0;
}

// Points into the record and is null before loading, so it should be fetched again after a load.
const std::vector<std::string>* LevelDataProxy::GetRecordedPicList() const {
  return m_SaveData ? &m_SaveData->finishPicList : nullptr;
}

void LevelDataProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args) {
  if (!args || !m_SaveData || m_SaveData->IsExistFinishPic(args->picNameID)) return;
  if (!m_SaveData->RecordFinishPic(args->picNameID)) return;
  if (GameResponse::Data::onRecordFinishPic.HasHandlers()) {
    auto record = std::make_shared<RecordFinishPicArgs>();
    record->picNameID = args->picNameID;
    record->isPure = !args->isUseOriginalPicColors;
    // Read after the name was added, so the new picture is included: with 12 recorded before,
    // listeners get 13.
    record->finishCount = GetRecordedPicCount();
    GameResponse::Data::onRecordFinishPic(record);
  }
}

}  // namespace Tessary::FD
