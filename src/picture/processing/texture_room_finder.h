#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/singleton/singleton.h"
#include "picture/container/room_area_data.h"
#include "picture/container/room_data.h"
#include "picture/model/room.h"
#include "picture/model/room_bounds.h"

namespace Tessary {

class GridFlag;

/// Turns a picture's region table into regions on two long-lived "RF Thread" workers: each entry's region is what
/// a fill from its seed reaches without crossing a line, or exactly its runs from the region-area block. Regions
/// are built as runs. Sub-colour entries (`parent` >= 0) are built only after every other entry is done, so that
/// their parents' pixels do not depend on timing. Created on first use; its threads live until the game quits.
class TextureRoomFinder final : public Game::Singleton<TextureRoomFinder> {
 public:
  static constexpr int kThreadCount = 2;
  static constexpr bool kCompressRoomGridList = true;
  /// An idle worker's sleep, and the driver's between looks; work and finishing wake them earlier.
  static constexpr std::chrono::milliseconds kIdleSleep{80};
  static constexpr std::chrono::milliseconds kWaitSleep{30};
  /// A driver waiting for built regions is woken once this many wait, or when the search ends: waking it for every
  /// region costs the finders more than the driver's work on them.
  static constexpr size_t kHandOverBatch = 16;

  ~TextureRoomFinder() override;

  /// Starts every worker on the table. `roomAreaData` and `gridFlag` must live until `ClearAll`.
  void StartRun(const std::vector<RoomData>& roomDatas, const RoomAreaData* roomAreaData, GridFlag* gridFlag,
                int32_t width, int32_t height, bool extrudeRoomOutline);
  /// Blocks until every worker has finished its job.
  void WaitForAllFinish();
  /// Blocks until the workers have built `kHandOverBatch` regions not taken yet, or have all finished, and moves
  /// those into `built`, in the order they were built; false once every worker has finished and every region was
  /// taken. The driver takes them while the search goes on.
  bool TakeBuilt(std::vector<std::shared_ptr<Room>>& built);
  /// Appends every worker's regions, workers in creation order, and sorts all of `rooms` by ascending id.
  void GetResult(std::vector<std::shared_ptr<Room>>& rooms);
  void ClearAll();

  /// The next entry to build, in table order, or none when the job has none left. Waits while sub-colour entries
  /// must wait.
  std::optional<RoomData> DequeueTargetGrid(const std::atomic<bool>& forceStop);
  /// A worker has built an entry that `DequeueTargetGrid` gave it.
  void OnEntryDone(const RoomData& entry);
  /// A worker has built this region and will not change it again.
  void OnRoomBuilt(std::shared_ptr<Room> room);
  const RoomAreaRawData* GetRoomAreaRawData(int32_t roomID) const;
  /// Takes up to `pixels` run pixels from the job's allowance; false once runs claim more than a picture can hold.
  bool TakeRunAllowance(int64_t pixels);

  bool IsAllFinish() const;
  void ForceStopAll();
  int GetThreadCount() const { return static_cast<int>(m_FinderThreadList.size()); }
  /// Ends the workers' loops and waits for their threads to end, so that no worker writes to a job's flags after
  /// it returns; the game manager calls it when the game quits. A job started later ends at once, unbuilt.
  void OnGameQuit();
  /// Whether the game is quitting: the workers have stopped and a job's results are incomplete.
  bool HasQuit() const { return m_Quit; }

  class FinderThread;

 private:
  friend class Game::Singleton<TextureRoomFinder>;
  TextureRoomFinder() = default;
  /// Starts the two workers.
  void OnInit() override;
  /// Starts `count` workers, each on a thread of its own.
  void CreateThreads(int count);

  void NotifyFinished();

  std::vector<std::unique_ptr<FinderThread>> m_FinderThreadList;
  std::deque<RoomData> m_RoomDataQueue;
  std::deque<RoomData> m_SubRoomDataQueue;
  int64_t m_MainEntriesLeft = 0;
  mutable std::mutex m_Lock_RoomDataQueue;
  std::condition_variable m_QueueChanged;
  const RoomAreaData* m_RoomAreaData = nullptr;
  std::unordered_map<int32_t, const RoomAreaRawData*> m_RoomAreaIndex;
  std::atomic<int64_t> m_RunAllowance = 0;
  std::atomic<bool> m_Quit = false;
  std::mutex m_FinishedLock;
  std::condition_variable m_FinishedChanged;
  /// Built and not yet taken, under `m_FinishedLock`.
  std::vector<std::shared_ptr<Room>> m_BuiltRooms;
  bool m_WaitingForBuilt = false;
};

/// One worker of the finder.
class TextureRoomFinder::FinderThread {
 public:
  static constexpr size_t kStackCapacity = 1'000'000;
  static constexpr size_t kRoomGridCapacity = 1'000'000;
  static constexpr size_t kOutlineCapacity = 100'000;

  explicit FinderThread(TextureRoomFinder& roomFinder);
  ~FinderThread();

  /// Starts a job in one locked step that clears a stop left from an earlier job first.
  void StartRun(GridFlag* gridFlag, int32_t width, int32_t height, bool extrudeRoomOutline, bool compressRoomGridList);
  bool IsFinish() const;
  void ForceStop();
  void StopRun();
  /// Waits for the thread to end; it ends once `StopRun` has been called.
  void Join();
  void Clear();
  std::vector<std::shared_ptr<Room>>& GetResult() { return result_; }

 private:
  /// A stretch of a row beside a span just claimed, still to look at.
  struct RowScan {
    int32_t left;
    int32_t right;
    int32_t y;
    /// The row of the span that queued it, or -1 when that was a seed alone.
    int32_t fromY;
    /// The seed's column when the span holds the seed, whose own neighbours are never outline; else -1.
    int32_t skip;
    /// Columns of the stretch that the region has already claimed, looked at no more; none when `holeLeft` is
    /// past `holeRight`.
    int32_t holeLeft;
    int32_t holeRight;
  };

  void Process();
  void ReportFinished();
  void Build(const RoomData& entry);
  std::shared_ptr<Room> FloodFill(int32_t seed);
  std::shared_ptr<Room> BuildFromRuns(int32_t seed, const RoomAreaRawData& runs, bool ignoreUsed);
  /// Takes the span of row `y` from column `left` to `right`, claimed already, into the region and queues the rows
  /// beside it; `from` is the stretch it was found in, none for a span in the seed's row. Returns `right`. The
  /// seed's own neighbours are never taken into the outline.
  int32_t FillSpan(int32_t left, int32_t right, int32_t y, int32_t seed, const RowScan* from);
  /// Queues the stretch of row `y` beside the span from `left` to `right` of row `fromY`, leaving out the columns of
  /// `from`'s own span when that lies in row `y`: those are the region's already.
  void QueueRow(int32_t left, int32_t right, int32_t y, int32_t fromY, int32_t skip, const RowScan* from);
  /// Looks at a stretch beside a span once: lists its lines, which are that span's outline above or below it, and
  /// takes its free pixels into the region span by span. The ends of the spans it takes follow the stretch's lines.
  void ScanRow(const RowScan& scan, int32_t seed);
  /// Moves the span ends gathered since the last call to the end of the outline.
  void TakeSpanEnds();
  /// The lines at a span's two ends, once the span is inside the bounds; gathered apart until `TakeSpanEnds`.
  void CollectSpanEnds(int32_t left, int32_t right, int32_t y, int32_t skip);
  void CollectOutline(int32_t gx, int32_t gy);
  void AddOutline(int32_t gx, int32_t gy);
  /// Orders the gathered spans by their first index; they lie inside the bounds.
  void SortSpans();
  /// Stores the gathered spans in the region as sorted runs, merging those that continue each other.
  void FillRoomCompressdGridList(Room& room);
  Room::RoomGridStructureType StructureType() const {
    return compressRoomGridList_ ? Room::RoomGridStructureType::CompressedList
                                 : Room::RoomGridStructureType::NormalList;
  }

  TextureRoomFinder& roomFinder_;
  std::thread thread_;
  std::vector<RowScan> gridStack;
  std::vector<int32_t> roomGridList;
  std::vector<int32_t> roomOutlineGridList;
  std::vector<int32_t> spanEnds_;
  std::vector<std::pair<int32_t, int32_t>> spans_;
  /// Working lists of `SortSpans`, kept from region to region.
  std::vector<std::pair<int32_t, int32_t>> sorted_;
  std::vector<uint32_t> spanRows_;
  std::vector<uint32_t> rowEnds_;
  RoomBounds bounds_;
  std::atomic<bool> run_ = true;
  std::atomic<bool> start_ = false;
  std::atomic<bool> forceStop_ = false;
  GridFlag* gridFlag_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool extrudeRoomOutline_ = false;
  bool compressRoomGridList_ = true;
  std::vector<std::shared_ptr<Room>> result_;
  bool finish_ = true;
  mutable std::mutex finishLock;
  std::condition_variable wake_;
};

}  // namespace Tessary
