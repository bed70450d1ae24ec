#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "common/events/foreign_types.h"
#include "engine/core/object.h"

namespace Tessary {

// The payloads of GameResponse::Paint.

struct PaintPreProcessArgs {
  bool isFinish = false;
  std::string msg;
  std::string timeCostMsg;
  std::string paintTextureInfo;
  std::string paintColorInfo;
};

struct PaintInitProcessArgs {
  enum class ProcessPhase {
    LoadImageData = 0,
    LoadImageDataFailed = 1,
    ProcessTexture = 2,
    LoadBackupTextureAssets = 3
  };
  ProcessPhase phase{};
};

struct PrePaintInitFinishArgs {
  std::string picNameID;
  bool isFinishPaint = false;  ///< The picture is already finished.
  int paintWidth = 0;          ///< Pixel size of the paint texture.
  int paintHeight = 0;         ///< Pixel size of the paint texture.
};

struct PaintInitFinishArgs {
  std::string picNameID;
  bool isFinishPaint = false;
  bool isDetectedBlackTexture = false;  ///< The analysed picture came out all black and was replaced from backups.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct SelectedRoomGroupArgs {
  enum class TriggerType { Manual = 0, FirstAutoSelected = 1, AutoSelected = 2 };
  int groupID = 0;  ///< The colour group now selected.
  int oldGroupID = 0;
  bool isNewGroup = false;
  TriggerType type{};
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct RoomLongPressArgs {
  int roomID = 0;
  int groupID = 0;
  bool isPainted = false;
};

struct PaintRoomArgs {
  PaintResultType result{};
  std::string picNameID;
  int roomID = 0;
  int groupID = 0;
  glm::vec3 triggerdWorldPos{0};    ///< World point of the tap.
  glm::vec2 triggeredScreenPos{0};  ///< Screen point of the tap.
  bool isPaintAllGroup = false;     ///< The whole colour group was filled by this action.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct PaintRoomHitFailedArgs {
  enum class FailedType { NotHit = 0, NoSelectedGroup = 1, NotFindRoom = 2 };
  FailedType type{};
};

struct FinishRoomGroupArgs {
  std::string picNameID;
  int groupID = 0;  ///< The colour group just completed.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct PreFinishAllPaintArgs {
  std::string picNameID;
  bool isUseOriginalPicColors = false;
  bool isUseAPScene = false;  ///< The picture is animated.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct FinishAllPaintArgs {
  std::string picNameID;
  bool isUseOriginalPicColors = false;
  bool isUseAPScene = false;  ///< The picture is animated.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct PaintCollectionNewItemArgs {
  std::string picNameID;
  PicDataType picType{};
  std::string storyName;
  std::string storyID;
  std::string collectedItemName;
  glm::vec3 itemWorldPos{0};
  glm::vec2 itemScreenPos{0};
};

struct PaintHintArgs {
  enum class HintResult { HintSuccess_Free = 0, HintSuccess_WatchAdSuccess = 1, HintFailed_WatchAdFailed = 2 };
  int roomID = 0;  ///< The region shown by the hint.
  int groupID = 0;
  HintResult result{};
};

struct ExitPaintArgs {
  std::string picNameID;
  bool isPainted = false;  ///< Something was painted during this visit.
  bool isFinishPaint = false;
  float paintDuration = 0;  ///< Seconds of real time since painting started.
  std::shared_ptr<IPaintRuntimeData> runtimeData;
};

struct SavePaintedDataArgs {
  std::string picNameID;
  bool isFinishPaint = false;
  float totalPaintTime = 0;  ///< Seconds.
  int totalUseHintCount = 0;
  std::shared_ptr<IPaintRuntimeData> runtimeData;
  /// The picture's stored steps were damaged beyond reading, so its painted state is less than what was saved: the
  /// saved progress is kept until the new one passes it.
  bool isStepRecordLost = false;
};

struct AfterSavePaintedDataArgs {};

struct ZoomChangedArgs {
  float curSize = 0;  ///< Current zoom size.
  float scaleMin = 0;
  float scaleMax = 0;
};

struct DragCtrlChangedArgs {
  bool isChangedByFocusTween =
      false;  ///< The view moved because of an automatic focus animation rather than the finger.
};

struct HighlightRoomGroupChangedArgs {
  enum class ChangeType { Show = 0, Hide = 1 };
  int groupID = 0;
  ChangeType type{};
};

struct NeedShowOrHideResetViewButtonArgs {
  bool isShow = false;
};

struct MinimapStateChangedArgs {
  bool isShow = false;
  engine::Ref<engine::Texture> minimapTexture;
  glm::vec4 viewport{0};  ///< The visible part of the picture: x, y, width, height.
};

struct ADAwardHintShowArgs {
  int awardCount = 0;
  bool shouldKeepStay = false;
};

struct TriggerPaintBucketArgs {
  float duration = 0;          ///< Seconds, from the bucket offer's configuration.
  bool dontCountdown = false;  ///< The player has not touched the picture for longer than the configured idle time.
};

}  // namespace Tessary
