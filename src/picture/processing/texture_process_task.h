#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/io/image.h"
#include "picture/model/color32.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/tasks/task.h"

namespace Tessary {

struct ImageData;
class GridFlag;
class LineLayer;
class PaintTaskManager;
class PaintTextureData;
class Room;
struct RoomData;
class RoomGroup;

/// Turns one picture into its paintable model. Config mode, the mode of every picture the game opens, takes a
/// parsed container: regions come from its table and its seeds or runs. Image mode takes a colour image and a line
/// image and derives regions, colours and centres from the pixels. Images are decoded on the main thread, the
/// analysis runs on "PT Thread" with the region finders, and the completion comes back to the main thread.
///
/// A picture that cannot be processed (no region table, a line image that does not decode) still completes, with
/// no model, so that the tasks after it run.
class TextureProcessTask final : public Task {
 public:
  enum class PhaseType {
    InitFlags = 0,
    GridsAndLine = 1,
    Room = 2,
    RoomCenter = 3,
    RoomData = 4,
    RoomGroup = 5,
    Finish = 6
  };

  /// Config mode. The backups are already decoded images to use instead of the container's.
  TextureProcessTask(std::shared_ptr<const ImageData> imageData, std::string picNameID,
                     RoomGroupSortType roomGroupSortType, bool allowPremultiplyLineTex, bool extrudeRoomOutline,
                     std::optional<engine::Image> backupTexture_line = {},
                     std::optional<engine::Image> backupTexture_color = {});
  /// Image mode.
  TextureProcessTask(engine::Image colorTex, engine::Image lineTex, int32_t colorDiff, int32_t lineFactorDiff);
  ~TextureProcessTask() override;

  void SetRoomGroupCountLimit(int32_t limitCount) { RoomGroupCountLimit = limitCount; }

  /// Main thread. Waits, frame by frame, while another picture's grid is still current; then prepares the images
  /// and queues the analysis on the painting task manager. The owner sets `onComplete` before.
  void Start() override;
  void Run() override;
  void OnFinish(float costTime) override;
  /// The model; none after a force stop or for a picture that could not be processed.
  std::shared_ptr<PaintTextureData> GetResult();
  void Dispose() override;
  /// From any thread: the analysis ends at its next stop point, and a running region search ends early.
  void ForceStop() override;

  /// Whether the picture could not be processed.
  bool IsFailed() const { return failed_; }

 private:
  /// The grid's arrays that need only the picture's size, made on the painting worker while the main thread decodes.
  /// The grid's arrays, made on the worker while the main thread decodes the line image.
  struct GridSetUp;

  static engine::Routine WaitForPreviousGrid(std::shared_ptr<TextureProcessTask> task);
  void ContinueStart();
  /// Queues the grid's set-up ahead of the analysis, when the line image's header gives the size.
  void SetUpGridBesideDecode(PaintTaskManager& manager);
  bool PrepareFromContainer();
  /// The line factors straight from a new decode of the line image's alpha.
  bool PrepareLineFactors();
  /// The colour image, when the picture's colours come from it.
  bool PrepareOriginalColors();
  bool PrepareFromTextures();
  void RunConfigMode();
  void RunImageMode();
  /// Main thread: the picture size, on the grid and on the worker's arrays.
  void SetGridSize();
  void InitGrid();
  /// Writes the region's id at its pixels where no larger id is written yet, so that regions may come in any
  /// order and a pixel claimed by several keeps the largest.
  void WriteRoomIDs(const Room& room);
  /// Copies the region's entry of the table (the first with its id) into the region.
  void CopyRoomData(Room& room, const std::unordered_map<int32_t, const RoomData*>& table) const;
  void AttachSubColorRooms();
  void GroupsFromTable();
  void PartitionRoom(int32_t maxRoomCountPerGroup);
  std::vector<std::shared_ptr<RoomGroup>> MergeByColor(int32_t diff, int32_t maxRoomCountPerGroup) const;
  void ProcessRoomGroupResult(std::vector<std::shared_ptr<RoomGroup>> result, bool doSort);
  void PremultiplyLineTex();
  void Fail(const std::string& reason);

  std::shared_ptr<GridCoreData> gridCoreData;
  /// The worker's own arrays of the grid, handed to `gridCoreData` at completion.
  GridCoreData analysisGrid_;
  std::unique_ptr<GridFlag> gridFlag;
  /// Written only on the painting worker; none when the size was not known before the decode.
  std::shared_ptr<GridSetUp> gridSetUp_;
  std::unique_ptr<LineLayer> lineLayer_;
  std::vector<std::shared_ptr<RoomGroup>> roomGroups_;
  std::vector<std::shared_ptr<Room>> rooms_;
  std::optional<engine::Image> SrcColorTex;
  std::optional<engine::Image> SrcLineTex;
  std::optional<engine::Image> LineTex8Bit;
  std::optional<engine::Image> OriginalColorTex;
  std::optional<bool> OriginalColorTex_loadImageReturnValue;
  int32_t ColorDiff = 0;
  int32_t LineFactorDiff = 0;
  int32_t RoomGroupCountLimit = -1;
  bool m_UseOriginalLineTexColors = false;
  bool m_UseCustomLineColor = false;
  bool m_UseOriginalPicColors = false;
  engine::Color m_CustomLineColor{0, 0, 0, 1};
  bool m_AllowPremultiplyLineTex = false;
  bool m_IsLineTexPremultiplied = false;
  bool m_UseLineCutout = true;
  float m_LineCutoutThreshold = 0.5f;
  float m_ScaleNumWhenOver100 = 0.75f;
  bool m_HasDividedArea = false;
  std::vector<Color32> ColorColors;
  std::vector<Color32> LineColors;
  engine::PixelFormat LineTexFormat = engine::PixelFormat::RGBA32;
  std::vector<uint8_t> Line8BitRawDatas;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::shared_ptr<const ImageData> SrcImageData;
  std::string picNameID_;
  RoomGroupSortType roomGroupSortType_ = RoomGroupSortType::色块最多的排前面;
  bool m_UseConfig = false;
  bool m_IsNewLineTex = false;
  bool m_IsNewOriginalColorTex = false;
  bool m_UseMipmapIfNeed = true;
  bool m_ExtrudeRoomOutline = false;
  std::optional<engine::Image> m_BackupTexture_line;
  std::optional<engine::Image> m_BackupTexture_color;

  bool failed_ = false;
  bool disposed_ = false;
  // Whether the region finders work for this task now, so that a stop reaches them only then.
  std::mutex searchLock_;
  bool searching_ = false;
};

}  // namespace Tessary
