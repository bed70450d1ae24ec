/*
 * Rebuilds the step record and the two painted images of a finished picture by replaying it
 * through the function slots in PictureSlots::recoveryPlayback. RecoverPic resets the playback and
 * has the picture prepared; OnPreprocessed then writes a step record if one is needed, starts the
 * replay and sends it to its end. The replay's end callback passes the render target on to the
 * WriteTextures coroutine, which reads, encodes and writes both images over several frames. The
 * record has to be on disk before the replay starts, because the replay plays that record.
 */
#include "picture/recovery/paint_recover_tools.h"

#include <string_view>
#include <unordered_set>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/util/game_util.h"
#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/records/player_pictures.h"
#include "data/records/player_save_data.h"
#include "engine/core/log.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "framework/routines/coroutine_controller.h"
#include "picture/caches/data_cache_helper.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/slots.h"
#include "picture/textures/texture_helper.h"

namespace Tessary {
namespace {

// The path's ending picks the format, and the comparison is case-sensitive: "a.png" gives PNG,
// while "a.PNG" or an empty path gives JPG. A failed encoding is logged and becomes nullopt, which
// the caller counts as an image not written.
std::optional<std::vector<uint8_t>> Encode(const engine::Texture& tex, std::string_view path) {
  engine::Result<std::vector<uint8_t>> bytes = path.ends_with(".png") ? tex.EncodeToPng(engine::PngCompression::Fast)
                                                                      : tex.EncodeToJpg(PaintRecoverTools::kJpgQuality);
  if (!bytes) {
    engine::LogError("PaintRecoverTools: {} cannot be encoded: {}", path, bytes.message());
    return std::nullopt;
  }
  return std::move(*bytes);
}

}  // namespace

void PaintRecoverTools::RecoverPic(const std::string& picNameID, PicAspectType aType,
                                   std::function<void(bool)> onFinish) {
  if (picNameID.empty() || !PictureSlots::recoveryPlayback.preprocessWithoutScene) {
    // This failure is reported inside the call itself, so onFinish can run before RecoverPic
    // returns.
    if (onFinish) onFinish(false);
    return;
  }
  if (PictureSlots::recoveryPlayback.breakAndReset) PictureSlots::recoveryPlayback.breakAndReset();
  PictureSlots::recoveryPlayback.preprocessWithoutScene(
      picNameID, [picNameID, aType, onFinish = std::move(onFinish)](bool success) {
        if (!success) {
          if (onFinish) onFinish(false);
          return;
        }
        Instance()->OnPreprocessed(picNameID, aType, onFinish);
      });
}

void PaintRecoverTools::OnPreprocessed(const std::string& picNameID, PicAspectType aType,
                                       std::function<void(bool)> onFinish) {
  if (PictureSlots::recoveryPlayback.paintTextureData) {
    // Without a model no record is written, and the replay is still tried with whatever record the
    // picture has.
    if (const std::shared_ptr<PaintTextureData> data = PictureSlots::recoveryPlayback.paintTextureData())
      WriteStepRecord(*data);
  }
  if (!PictureSlots::recoveryPlayback.play) {
    if (onFinish) onFinish(false);
    return;
  }
  const bool playing = PictureSlots::recoveryPlayback.play(picNameID, [picNameID, aType, onFinish] {
    // An unset slot gives an empty target; WriteTextures then writes nothing and reports false, so
    // the clean-up below still runs.
    engine::Ref<engine::RenderTarget> rt = PictureSlots::recoveryPlayback.playbackTexture
                                               ? PictureSlots::recoveryPlayback.playbackTexture()
                                               : engine::Ref<engine::RenderTarget>{};
    // The target shows the last steps only once it has been drawn after them, and a reset playback no longer
    // draws it: the images are read from the finished playback, which is reset once they are written.
    Game::CoroutineController::DelayDoActionNextFrame([picNameID, aType, rt, onFinish] {
      Instance()->RecoverTexFile(picNameID, aType, rt, [picNameID, onFinish](bool written) {
        if (PictureSlots::recoveryPlayback.breakAndReset) PictureSlots::recoveryPlayback.breakAndReset();
        // The widgets read the rebuilt files the next time they show the picture.
        FD::DataCacheHelper::ClearPicCache(
            picNameID, std::vector<PicTextureType>{PicTextureType::Paint_Low, PicTextureType::Paint_High});
        // The event is raised only when both files are written, and after the cache was cleared,
        // so a handler that reloads the picture does not get the old textures.
        if (written && GameResponse::Data::onPicDataRecovered.HasHandlers()) {
          auto args = std::make_shared<PicDataRecoveredArgs>();
          args->picNameID = picNameID;
          GameResponse::Data::onPicDataRecovered(args);
        }
        if (onFinish) onFinish(written);
      });
    });
  });
  // A refused play never runs its end callback, so the reset and the answer to onFinish have to
  // happen here.
  if (!playing) {
    if (PictureSlots::recoveryPlayback.breakAndReset) PictureSlots::recoveryPlayback.breakAndReset();
    if (onFinish) onFinish(false);
    return;
  }
  // Skips the visible replay; the end callback given to play does the remaining work.
  if (PictureSlots::recoveryPlayback.playToEnd) PictureSlots::recoveryPlayback.playToEnd();
}

void PaintRecoverTools::WriteStepRecord(const PaintTextureData& data) {
  const MyPictureInfo* mine = FD::PlayerPictures::Find(data.picNameID);
  // The timestamp of the player's own picture entry is reused when there is one, so a rebuilt
  // record agrees with that entry; the current time is only the fallback.
  std::string timestamp =
      mine && !mine->timestamp.empty() ? mine->timestamp : std::to_string(GameUtil::GetCurrentTimestamp());
  const std::optional<PictureSaveData> existing = FileHelper::LoadPicSaveData(data.picNameID);
  // A null pointer stands for "no record on disk". An empty result means that the existing record
  // stays untouched.
  std::optional<PictureSaveData> record = RecordToWrite(existing ? &*existing : nullptr, data, std::move(timestamp));
  // A failed save is only logged, and the replay is attempted all the same.
  if (record && !FileHelper::SavePicData(*record)) {
    engine::LogError("PaintRecoverTools: the step record of {} cannot be written", data.picNameID);
  }
}

void PaintRecoverTools::RecoverTexFile(const std::string& picNameID, PicAspectType aType,
                                       engine::Ref<engine::RenderTarget> rt, std::function<void(bool)> onFinish) {
  Game::CoroutineController::DoCoroutine(WriteTextures(picNameID, aType, std::move(rt), std::move(onFinish)));
}

// The parameters are taken by value because the coroutine outlives its caller: references would
// dangle after the first co_await.
engine::Routine PaintRecoverTools::WriteTextures(std::string picNameID, PicAspectType aType,
                                                 engine::Ref<engine::RenderTarget> rt,
                                                 std::function<void(bool)> onFinish) {
  bool written = false;
  if (rt) {
    const RecoveredTextureSizes sizes = TextureSizesFor(rt->Width(), rt->Height());
    engine::Ref<engine::Texture> low = engine::Texture::Create(sizes.lowWidth, sizes.lowHeight);
    engine::Ref<engine::Texture> high = engine::Texture::Create(sizes.highWidth, sizes.highHeight);
    // The target must last through both reads; one that went meanwhile leaves blank images, which are not written.
    bool filled = true;
    co_await engine::NextFrame{};
    // The target is tested again after each wait, and once false the flag stays false. A target
    // lost before the second read therefore also keeps the already read low image from being
    // encoded.
    filled = filled && rt;
    TextureHelper::LoadFromRT(low, rt, false);
    co_await engine::NextFrame{};
    filled = filled && rt;
    TextureHelper::LoadFromRT(high, rt, false);
    co_await engine::NextFrame{};
    const std::string lowPath = PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, aType);
    const std::string highPath = PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, aType);
    // An image that was not encoded stays nullopt, and the write step below skips it. Encoding and
    // writing each take their own frame to spread the cost.
    std::optional<std::vector<uint8_t>> lowBytes = filled && low ? Encode(*low, lowPath) : std::nullopt;
    co_await engine::NextFrame{};
    std::optional<std::vector<uint8_t>> highBytes = filled && high ? Encode(*high, highPath) : std::nullopt;
    co_await engine::NextFrame{};
    // The two writes do not depend on each other, but the result is true only when both succeed.
    const bool lowWritten = lowBytes && !lowPath.empty() && FileUtil::WriteAllBytes(lowPath, *lowBytes);
    co_await engine::NextFrame{};
    const bool highWritten = highBytes && !highPath.empty() && FileUtil::WriteAllBytes(highPath, *highBytes);
    co_await engine::NextFrame{};
    // Both textures were created here and are no longer needed once encoded; the branch has no
    // early exit, so a routine that runs through always reaches this.
    engine::DestroyImmediate(low);
    engine::DestroyImmediate(high);
    written = lowWritten && highWritten;
    if (!written) engine::LogError("PaintRecoverTools: the painted images of {} were not both written", picNameID);
  }
  if (onFinish) onFinish(written);
}

PictureSaveData PaintRecoverTools::BuildRecoveryRecord(const PaintTextureData& data, std::string timestamp) {
  PictureSaveData record{.picNameID = data.picNameID, .timestamp = std::move(timestamp)};
  // The width divides below, so zero or a negative value becomes 1.
  const int32_t width = data.width > 0 ? data.width : 1;
  for (const auto& group : data.roomGroups) {
    for (const auto& room : group->rooms) {
      // centerGrid is a row-by-row pixel index, split into column and row: with width 500, index
      // 1030 gives column 30 and row 2.
      record.record.steps.push_back({room->roomID, room->centerGrid % width, room->centerGrid / width});
    }
  }
  return record;
}

// Only membership counts: repeated steps and steps for unknown rooms do no harm, and data without
// rooms is covered by any record, even an empty one.
bool PaintRecoverTools::RecordCoversEveryRoom(const PictureSaveData& record, const PaintTextureData& data) {
  std::unordered_set<int32_t> painted;
  for (const StepInfo& step : record.record.steps) painted.insert(step.roomID);
  for (const auto& group : data.roomGroups) {
    for (const auto& room : group->rooms) {
      if (!painted.count(room->roomID)) return false;
    }
  }
  return true;
}

std::optional<PictureSaveData> PaintRecoverTools::RecordToWrite(const PictureSaveData* existing,
                                                                const PaintTextureData& data, std::string timestamp) {
  // One missing room replaces the whole record: with rooms 1, 2 and 3, steps 1, 2, 2 lack room 3,
  // so the partial order is dropped for the generated one.
  if (existing && RecordCoversEveryRoom(*existing, data)) return std::nullopt;
  return BuildRecoveryRecord(data, std::move(timestamp));
}

RecoveredTextureSizes PaintRecoverTools::TextureSizesFor(int targetWidth, int targetHeight) {
  // Only equality is tested: a 1080 x 2160 target gets the tall sizes, and so would 1000 x 1001.
  if (targetWidth != targetHeight) return {350, 700, 700, 1400};
  return {400, 400, 1024, 1024};
}

}  // namespace Tessary
