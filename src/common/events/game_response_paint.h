/*
 * Declares the painting events as static members of a nested class, so raisers and listeners reach
 * them through the class name and need no object. `inline` gives the whole program one instance of
 * each event, whichever source files include the header. The payload types are only declared here,
 * which keeps listeners independent of payload field changes. Code that builds a payload or reads
 * its fields must include the payload header as well.
 */
#pragma once

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"
#include "common/events/game_response.h"

namespace Tessary {

// Declarations are enough because the events only name these types as template arguments. Adding
// an event with a new payload needs a line here too.
struct ADAwardHintShowArgs;
struct AfterSavePaintedDataArgs;
struct DragCtrlChangedArgs;
struct ExitPaintArgs;
struct FinishAllPaintArgs;
struct FinishRoomGroupArgs;
struct HighlightRoomGroupChangedArgs;
struct MinimapStateChangedArgs;
struct NeedShowOrHideResetViewButtonArgs;
struct PaintCollectionNewItemArgs;
struct PaintHintArgs;
struct PaintInitFinishArgs;
struct PaintInitProcessArgs;
struct PaintPreProcessArgs;
struct PaintRoomArgs;
struct PaintRoomHitFailedArgs;
struct PreFinishAllPaintArgs;
struct PrePaintInitFinishArgs;
struct RoomLongPressArgs;
struct SavePaintedDataArgs;
struct SelectedRoomGroupArgs;
struct TriggerPaintBucketArgs;
struct ZoomChangedArgs;

/// Painting: initialisation, colour selection, filling, finishing, leaving, saving and zoom.
/// Payloads: common/events/payloads/paint_args.h.
class GameResponse::Paint {
 public:
  /// Nothing in the game raises it.
  static inline ArgsEvent<PaintPreProcessArgs> onPaintPreProcess;
  static inline ArgsEvent<PaintInitProcessArgs> onPaintInitProcess;
  static inline ArgsEvent<PrePaintInitFinishArgs> onPrePaintInitFinish;
  static inline ArgsEvent<PaintInitFinishArgs> onPaintInitFinish;
  static inline ArgsEvent<SelectedRoomGroupArgs> onSelectedRoomGroup;
  static inline ArgsEvent<RoomLongPressArgs> onRoomLongPress;
  static inline ArgsEvent<PaintRoomArgs> onPaintRoom;
  static inline ArgsEvent<PaintRoomHitFailedArgs> onPaintRoomHitFailed;
  static inline ArgsEvent<FinishRoomGroupArgs> onFinishRoomGroup;
  // Its payload has the same fields as that of `onFinishAllPaint` but is a separate type, so one
  // handler signature can't serve both events.
  static inline ArgsEvent<PreFinishAllPaintArgs> onPreFinishAllPaint;
  static inline ArgsEvent<FinishAllPaintArgs> onFinishAllPaint;
  static inline ArgsEvent<PaintCollectionNewItemArgs> onPaintCollectionNewItem;
  static inline ArgsEvent<PaintHintArgs> onPaintHint;
  static inline ArgsEvent<ExitPaintArgs> onExitPaint;
  static inline ArgsEvent<SavePaintedDataArgs> onSavePaintedData;
  // The payload is empty: a listener that needs the picture or its totals has to take them from
  // `onSavePaintedData`.
  static inline ArgsEvent<AfterSavePaintedDataArgs> onAfterSavePaintedData;
  static inline ArgsEvent<ZoomChangedArgs> onZoomChanged;
  static inline ArgsEvent<DragCtrlChangedArgs> onDragCtrlChanged;
  static inline ArgsEvent<HighlightRoomGroupChangedArgs> onHighlightRoomGroupChanged;
  static inline ArgsEvent<NeedShowOrHideResetViewButtonArgs> onNeedShowOrHideResetViewButton;
  static inline ArgsEvent<MinimapStateChangedArgs> onMinimapStateChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ADAwardHintShowArgs> onADAwardHintShow;
  static inline ArgsEvent<TriggerPaintBucketArgs> onTriggerPaintBucket;

  Paint() = delete;
};

}  // namespace Tessary
