#include "picture/processing/texture_room_finder.h"

#include <pthread.h>

#include <algorithm>

#include "engine/core/log.h"
#include "picture/model/grid_flag.h"
#include "picture/model/room.h"

namespace Tessary {
namespace {

constexpr const char* kThreadName = "RF Thread";
// Runs are honest when they cover each pixel about once, and sub-colour parts a second time. Anything far beyond
// that comes from a damaged or hostile file, which must not take unbounded time or memory.
constexpr int64_t kRunPixelsPerPicturePixel = 4;

using RoomPtr = std::shared_ptr<Room>;

}  // namespace

void TextureRoomFinder::OnInit() { CreateThreads(kThreadCount); }

void TextureRoomFinder::CreateThreads(int count) {
  for (int i = 0; i < count; ++i) m_FinderThreadList.push_back(std::make_unique<FinderThread>(*this));
}

TextureRoomFinder::~TextureRoomFinder() {
  OnGameQuit();
  m_FinderThreadList.clear();
}

void TextureRoomFinder::StartRun(const std::vector<RoomData>& roomDatas, const RoomAreaData* roomAreaData,
                                 GridFlag* gridFlag, int32_t width, int32_t height, bool extrudeRoomOutline) {
  {
    std::lock_guard lock(m_Lock_RoomDataQueue);
    m_RoomDataQueue.clear();
    m_SubRoomDataQueue.clear();
    for (const RoomData& entry : roomDatas) (entry.parent >= 0 ? m_SubRoomDataQueue : m_RoomDataQueue).push_back(entry);
    m_MainEntriesLeft = static_cast<int64_t>(m_RoomDataQueue.size());
    m_RoomAreaData = roomAreaData;
    m_RoomAreaIndex.clear();
    {
      std::lock_guard built(m_FinishedLock);
      m_BuiltRooms.clear();
    }
    if (roomAreaData) {
      for (const RoomAreaRawData& raw : roomAreaData->datas) m_RoomAreaIndex.emplace(raw.roomID, &raw);
    }
    m_RunAllowance = kRunPixelsPerPicturePixel * static_cast<int64_t>(width) * height;
  }
  for (const auto& worker : m_FinderThreadList) {
    worker->StartRun(gridFlag, width, height, extrudeRoomOutline, kCompressRoomGridList);
  }
  engine::LogInfo("TextureRoomFinder: thread count: {0}", GetThreadCount());
}

void TextureRoomFinder::WaitForAllFinish() {
  std::unique_lock lock(m_FinishedLock);
  while (!IsAllFinish()) m_FinishedChanged.wait_for(lock, kWaitSleep);
}

bool TextureRoomFinder::TakeBuilt(std::vector<RoomPtr>& built) {
  std::unique_lock lock(m_FinishedLock);
  // A region is handed over before its worker can report finished, so once all have, every one is here.
  while (m_BuiltRooms.size() < kHandOverBatch && !IsAllFinish()) {
    m_WaitingForBuilt = true;
    m_FinishedChanged.wait_for(lock, kWaitSleep);
    m_WaitingForBuilt = false;
  }
  if (m_BuiltRooms.empty()) return false;
  built.insert(built.end(), m_BuiltRooms.begin(), m_BuiltRooms.end());
  m_BuiltRooms.clear();
  return true;
}

void TextureRoomFinder::OnRoomBuilt(RoomPtr room) {
  bool wake = false;
  {
    std::lock_guard lock(m_FinishedLock);
    m_BuiltRooms.push_back(std::move(room));
    // Only a driver that sleeps needs waking, once a batch is here; one at work takes this region with the others
    // when it looks again.
    wake = m_WaitingForBuilt && m_BuiltRooms.size() >= kHandOverBatch;
    if (wake) m_WaitingForBuilt = false;
  }
  if (wake) m_FinishedChanged.notify_all();
}

void TextureRoomFinder::NotifyFinished() {
  { std::lock_guard lock(m_FinishedLock); }
  m_FinishedChanged.notify_all();
}

void TextureRoomFinder::GetResult(std::vector<RoomPtr>& rooms) {
  for (const auto& worker : m_FinderThreadList) {
    const auto& found = worker->GetResult();
    rooms.insert(rooms.end(), found.begin(), found.end());
  }
  std::stable_sort(rooms.begin(), rooms.end(),
                   [](const RoomPtr& a, const RoomPtr& b) { return a->roomID < b->roomID; });
}

void TextureRoomFinder::ClearAll() {
  {
    std::lock_guard lock(m_Lock_RoomDataQueue);
    m_RoomDataQueue.clear();
    m_SubRoomDataQueue.clear();
    m_MainEntriesLeft = 0;
    m_RoomAreaData = nullptr;
    m_RoomAreaIndex.clear();
  }
  {
    std::lock_guard lock(m_FinishedLock);
    m_BuiltRooms.clear();
  }
  for (const auto& worker : m_FinderThreadList) worker->Clear();
}

std::optional<RoomData> TextureRoomFinder::DequeueTargetGrid(const std::atomic<bool>& forceStop) {
  std::unique_lock lock(m_Lock_RoomDataQueue);
  for (;;) {
    if (!m_RoomDataQueue.empty()) {
      RoomData entry = m_RoomDataQueue.front();
      m_RoomDataQueue.pop_front();
      return entry;
    }
    if (m_MainEntriesLeft <= 0 || forceStop) break;
    m_QueueChanged.wait_for(lock, kIdleSleep);
  }
  if (forceStop || m_SubRoomDataQueue.empty()) return std::nullopt;
  RoomData entry = m_SubRoomDataQueue.front();
  m_SubRoomDataQueue.pop_front();
  return entry;
}

void TextureRoomFinder::OnEntryDone(const RoomData& entry) {
  if (entry.parent >= 0) return;
  std::lock_guard lock(m_Lock_RoomDataQueue);
  if (--m_MainEntriesLeft <= 0) m_QueueChanged.notify_all();
}

const RoomAreaRawData* TextureRoomFinder::GetRoomAreaRawData(int32_t roomID) const {
  std::lock_guard lock(m_Lock_RoomDataQueue);
  const auto found = m_RoomAreaIndex.find(roomID);
  return found == m_RoomAreaIndex.end() ? nullptr : found->second;
}

bool TextureRoomFinder::TakeRunAllowance(int64_t pixels) {
  return m_RunAllowance.fetch_sub(pixels, std::memory_order_relaxed) >= pixels;
}

bool TextureRoomFinder::IsAllFinish() const {
  return std::all_of(m_FinderThreadList.begin(), m_FinderThreadList.end(),
                     [](const auto& worker) { return worker->IsFinish(); });
}

void TextureRoomFinder::ForceStopAll() {
  for (const auto& worker : m_FinderThreadList) worker->ForceStop();
  { std::lock_guard lock(m_Lock_RoomDataQueue); }
  m_QueueChanged.notify_all();
}

void TextureRoomFinder::OnGameQuit() {
  m_Quit = true;
  for (const auto& worker : m_FinderThreadList) {
    worker->ForceStop();
    worker->StopRun();
  }
  { std::lock_guard lock(m_Lock_RoomDataQueue); }
  m_QueueChanged.notify_all();
  // Once the quit returns no worker touches a job's flags or table again, so their owners may let them go.
  for (const auto& worker : m_FinderThreadList) worker->Join();
}

TextureRoomFinder::FinderThread::FinderThread(TextureRoomFinder& roomFinder) : roomFinder_(roomFinder) {
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), kThreadName);
    Process();
  });
}

TextureRoomFinder::FinderThread::~FinderThread() {
  ForceStop();
  StopRun();
  Join();
}

void TextureRoomFinder::FinderThread::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void TextureRoomFinder::FinderThread::StartRun(GridFlag* gridFlag, int32_t width, int32_t height,
                                               bool extrudeRoomOutline, bool compressRoomGridList) {
  {
    std::lock_guard lock(finishLock);
    forceStop_ = false;
    gridFlag_ = gridFlag;
    width_ = width;
    height_ = height;
    extrudeRoomOutline_ = extrudeRoomOutline;
    compressRoomGridList_ = compressRoomGridList;
    gridStack.clear();
    gridStack.reserve(kStackCapacity);
    roomGridList.clear();
    if (compressRoomGridList) roomGridList.reserve(kRoomGridCapacity);
    roomOutlineGridList.clear();
    roomOutlineGridList.reserve(kOutlineCapacity);
    result_.clear();
    finish_ = false;
    start_ = true;
  }
  wake_.notify_one();
}

bool TextureRoomFinder::FinderThread::IsFinish() const {
  std::lock_guard lock(finishLock);
  // A worker that has stopped running (the game is quitting) has nothing left to do, so nobody waits for it.
  return finish_ || !run_;
}

void TextureRoomFinder::FinderThread::ForceStop() { forceStop_ = true; }

void TextureRoomFinder::FinderThread::StopRun() {
  {
    std::lock_guard lock(finishLock);
    run_ = false;
  }
  wake_.notify_one();
  roomFinder_.NotifyFinished();
}

void TextureRoomFinder::FinderThread::Clear() {
  std::lock_guard lock(finishLock);
  gridStack.clear();
  roomGridList.clear();
  roomOutlineGridList.clear();
  spans_.clear();
  result_.clear();
  gridFlag_ = nullptr;
}

void TextureRoomFinder::FinderThread::ReportFinished() {
  {
    std::lock_guard lock(finishLock);
    start_ = false;
    finish_ = true;
  }
  roomFinder_.NotifyFinished();
}

void TextureRoomFinder::FinderThread::Process() {
  while (run_) {
    {
      std::unique_lock lock(finishLock);
      if (!start_) {
        wake_.wait_for(lock, kIdleSleep, [this] { return start_ || !run_; });
        if (!start_) {
          if (forceStop_ && !finish_) {
            finish_ = true;
            lock.unlock();
            roomFinder_.NotifyFinished();
          }
          continue;
        }
      }
    }
    if (forceStop_) {
      ReportFinished();
      continue;
    }
    const std::optional<RoomData> entry = roomFinder_.DequeueTargetGrid(forceStop_);
    if (!entry) {
      ReportFinished();
      continue;
    }
    Build(*entry);
    roomFinder_.OnEntryDone(*entry);
  }
}

void TextureRoomFinder::FinderThread::Build(const RoomData& entry) {
  if (entry.notPaintCol != 0) return;
  if (entry.px < 0 || entry.py < 0 || entry.px >= width_ || entry.py >= height_) {
    engine::LogError("TextureRoomFinder: room {0} has its seed ({1}, {2}) outside the {3} x {4} picture; skipped",
                     entry.id, entry.px, entry.py, width_, height_);
    return;
  }
  const int32_t seed = entry.px + width_ * entry.py;
  const RoomAreaRawData* runs = entry.useAreaData != 0 ? roomFinder_.GetRoomAreaRawData(entry.id) : nullptr;
  if (runs) {
    const int64_t length = static_cast<int64_t>(width_) * height_;
    int64_t pixels = 0;
    const size_t count = std::min(runs->indexList.size(), runs->sizeList.size());
    for (size_t r = 0; r < count; ++r) {
      const int64_t start = runs->indexList[r];
      pixels += std::max<int64_t>(0, std::min(start + runs->sizeList[r], length) - std::max<int64_t>(start, 0));
    }
    if (pixels > length || !roomFinder_.TakeRunAllowance(pixels)) {
      engine::LogError(
          "TextureRoomFinder: the runs of room {0} cover {1} pixels, more than the picture holds; "
          "it is filled from its seed instead",
          entry.id, pixels);
      runs = nullptr;
    }
  }
  RoomPtr room = runs ? BuildFromRuns(seed, *runs, entry.parent >= 0) : FloodFill(seed);
  room->roomID = entry.id;
  result_.push_back(room);
  roomFinder_.OnRoomBuilt(std::move(room));
}

std::shared_ptr<Room> TextureRoomFinder::FinderThread::FloodFill(int32_t seed) {
  auto room = std::make_shared<Room>(StructureType());
  bounds_ = RoomBounds(seed, width_);
  spans_.clear();
  gridStack.clear();
  roomOutlineGridList.clear();
  spanEnds_.clear();
  const int32_t sx = seed % width_, sy = seed / width_;

  const int32_t seedRow = sy * width_;
  // The span of the seed's row through pixel `i`, when that is free.
  const auto fillAround = [&](int32_t i) {
    const auto claimed = gridFlag_->ClaimAround(i, seedRow, seedRow + width_);
    if (claimed) FillSpan(claimed->first - seedRow, claimed->second - seedRow - 1, sy, seed, nullptr);
    return claimed.has_value();
  };
  if (!fillAround(seed)) {
    // A seed on a line or on another region's pixel still belongs to its region, alone in its span.
    gridFlag_->MarkUsed(seed);
    spans_.emplace_back(seed, 1);
    if (sx > 0) fillAround(seed - 1);
    if (sx + 1 < width_) fillAround(seed + 1);
    if (sy > 0) QueueRow(sx, sx, sy - 1, -1, sx, nullptr);
    if (sy + 1 < height_) QueueRow(sx, sx, sy + 1, -1, sx, nullptr);
  }
  TakeSpanEnds();
  while (!gridStack.empty() && !forceStop_) {
    const RowScan scan = gridStack.back();
    gridStack.pop_back();
    ScanRow(scan, seed);
  }
  FillRoomCompressdGridList(*room);
  return room;
}

inline int32_t TextureRoomFinder::FinderThread::FillSpan(int32_t left, int32_t right, int32_t y, int32_t seed,
                                                         const RowScan* from) {
  const int32_t row = y * width_;
  spans_.emplace_back(row + left, right - left + 1);
  bounds_.left = std::min(bounds_.left, left);
  bounds_.right = std::max(bounds_.right, right);
  bounds_.down = std::min(bounds_.down, y);
  bounds_.up = std::max(bounds_.up, y);
  const int32_t skip = seed >= row && seed <= row + right ? seed - row : -1;
  if (extrudeRoomOutline_) CollectSpanEnds(left, right, y, skip);
  // The rows above and below are looked at soon: their flags are fetched meanwhile, since a region's rows lie a
  // picture's width apart and the hardware does not guess them.
  if (y > 0) gridFlag_->Prefetch(row - width_ + left, row - width_ + right);
  if (y + 1 < height_) gridFlag_->Prefetch(row + width_ + left, row + width_ + right);
  if (y > 0) QueueRow(left, right, y - 1, y, skip, from);
  if (y + 1 < height_) QueueRow(left, right, y + 1, y, skip, from);
  return right;
}

inline void TextureRoomFinder::FinderThread::QueueRow(int32_t left, int32_t right, int32_t y, int32_t fromY,
                                                      int32_t skip, const RowScan* from) {
  int32_t holeLeft = right + 1, holeRight = right;
  // The stretch a span was found in is the span of the row before, all of it this region's own pixels (and no
  // lines): looking back at that row, only what reaches past it is new.
  if (from && from->fromY == y) {
    holeLeft = std::max(left, from->left);
    holeRight = std::min(right, from->right);
    if (holeLeft <= left && holeRight >= right) return;
    if (holeLeft > holeRight) {
      holeLeft = right + 1;
      holeRight = right;
    }
  }
  gridStack.push_back({left, right, y, fromY, skip, holeLeft, holeRight});
}

void TextureRoomFinder::FinderThread::ScanRow(const RowScan& scan, int32_t seed) {
  const int32_t row = scan.y * width_;
  // Each line pixel is listed once for each region pixel beside it: the span's own pixels lie over this stretch.
  const int32_t skip = scan.skip < 0 ? -1 : row + scan.skip;
  const size_t listed = roomOutlineGridList.size();
  const auto onLine = [&](int32_t index) {
    if (extrudeRoomOutline_ && index != skip) roomOutlineGridList.push_back(index);
  };
  const auto onFree = [&](int32_t index) {
    const auto claimed = gridFlag_->ClaimAround(index, row, row + width_);
    if (!claimed) return index + 1;
    return row + FillSpan(claimed->first - row, claimed->second - row - 1, scan.y, seed, &scan) + 1;
  };
  gridFlag_->ForEachLineAndFree(row + scan.left, row + std::min(scan.right + 1, scan.holeLeft), onLine, onFree);
  gridFlag_->ForEachLineAndFree(row + std::max(scan.left, scan.holeRight + 1), row + scan.right + 1, onLine, onFree);
  if (roomOutlineGridList.size() != listed) {
    bounds_.down = std::min(bounds_.down, scan.y);
    bounds_.up = std::max(bounds_.up, scan.y);
  }
  TakeSpanEnds();
}

void TextureRoomFinder::FinderThread::TakeSpanEnds() {
  roomOutlineGridList.insert(roomOutlineGridList.end(), spanEnds_.begin(), spanEnds_.end());
  spanEnds_.clear();
}

inline void TextureRoomFinder::FinderThread::CollectSpanEnds(int32_t left, int32_t right, int32_t y, int32_t skip) {
  // Inside a span the left and right neighbours are the span's own pixels, so only its ends look sideways. The
  // span's row lies inside the bounds already, and its columns too: an end can only widen them on its own side.
  const int32_t row = y * width_;
  if (left != skip && left > 0 && gridFlag_->CheckLine(row + left - 1)) {
    spanEnds_.push_back(row + left - 1);
    bounds_.left = std::min(bounds_.left, left - 1);
  }
  if (right != skip && right + 1 < width_ && gridFlag_->CheckLine(row + right + 1)) {
    spanEnds_.push_back(row + right + 1);
    bounds_.right = std::max(bounds_.right, right + 1);
  }
}

void TextureRoomFinder::FinderThread::CollectOutline(int32_t gx, int32_t gy) {
  AddOutline(gx - 1, gy);
  AddOutline(gx + 1, gy);
  AddOutline(gx, gy + 1);
  AddOutline(gx, gy - 1);
}

void TextureRoomFinder::FinderThread::AddOutline(int32_t gx, int32_t gy) {
  if (gx < 0 || gy < 0 || gx >= width_ || gy >= height_) return;
  const int32_t index = gx + gy * width_;
  if (!gridFlag_->CheckLine(index)) return;
  // Outline pixels are lines, which no fill enters whether they are marked used or not, so they are not marked:
  // two workers need not write the same line pixels.
  roomOutlineGridList.push_back(index);
  bounds_.EncapsulateXY(gx, gy);
}

std::shared_ptr<Room> TextureRoomFinder::FinderThread::BuildFromRuns(int32_t seed, const RoomAreaRawData& runs,
                                                                     bool ignoreUsed) {
  auto room = std::make_shared<Room>(StructureType());
  bounds_ = RoomBounds(seed, width_);
  roomGridList.clear();
  roomOutlineGridList.clear();
  roomGridList.push_back(seed);
  gridFlag_->MarkUsed(seed);

  const int64_t length = static_cast<int64_t>(width_) * height_;
  const size_t count = std::min(runs.indexList.size(), runs.sizeList.size());
  for (size_t r = 0; r < count && !forceStop_; ++r) {
    const int64_t start = runs.indexList[r];
    const auto first = static_cast<int32_t>(std::max<int64_t>(start, 0));
    const auto end = static_cast<int32_t>(std::min(start + runs.sizeList[r], length));
    for (int32_t i = first; i < end; ++i) {
      if (!ignoreUsed && gridFlag_->CheckLineOrUsed(i)) continue;
      roomGridList.push_back(i);
      const int32_t gx = i % width_, gy = i / width_;
      bounds_.EncapsulateXY(gx, gy);
      gridFlag_->MarkUsed(i);
      if (extrudeRoomOutline_) CollectOutline(gx, gy);
    }
  }

  // Runs of consecutive indices; an index that repeats starts a new run.
  std::sort(roomGridList.begin(), roomGridList.end());
  spans_.clear();
  for (int32_t index : roomGridList) {
    if (!spans_.empty() && spans_.back().first + spans_.back().second == index) {
      ++spans_.back().second;
    } else {
      spans_.emplace_back(index, 1);
    }
  }
  FillRoomCompressdGridList(*room);
  return room;
}

void TextureRoomFinder::FinderThread::SortSpans() {
  if (spans_.size() < 2) return;
  // Spans never overlap, so ordered by row and then by column they are ordered by index. A fill gathers them in
  // the order it walks its rows, so they are put in their rows first, which hold a few each.
  const int32_t low = bounds_.down;
  const auto rows = static_cast<size_t>(bounds_.up - low + 1);
  rowEnds_.assign(rows + 1, 0);
  spanRows_.resize(spans_.size());
  for (size_t i = 0; i < spans_.size(); ++i) {
    spanRows_[i] = static_cast<uint32_t>(spans_[i].first / width_ - low);
    ++rowEnds_[spanRows_[i] + 1];
  }
  for (size_t row = 1; row <= rows; ++row) rowEnds_[row] += rowEnds_[row - 1];
  sorted_.resize(spans_.size());
  for (size_t i = 0; i < spans_.size(); ++i) sorted_[rowEnds_[spanRows_[i]]++] = spans_[i];
  spans_.swap(sorted_);
  // Each row's spans now end where the next row's start.
  for (size_t row = 0, first = 0; row < rows; first = rowEnds_[row++]) {
    const auto begin = spans_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = spans_.begin() + static_cast<std::ptrdiff_t>(rowEnds_[row]);
    if (end - begin > 1) std::sort(begin, end);
  }
}

void TextureRoomFinder::FinderThread::FillRoomCompressdGridList(Room& room) {
  SortSpans();
  // Spans that continue each other, such as the end of one row and the start of the next, are one run.
  size_t merged = 0;
  for (size_t i = 0; i < spans_.size(); ++i) {
    if (merged > 0 && spans_[merged - 1].first + spans_[merged - 1].second == spans_[i].first) {
      spans_[merged - 1].second += spans_[i].second;
    } else {
      spans_[merged++] = spans_[i];
    }
  }
  spans_.resize(merged);
  if (room.GridStructureType() == Room::RoomGridStructureType::CompressedList) {
    int32_t pixels = 0;
    room.InitIndexAndSizeList(static_cast<int32_t>(spans_.size()));
    for (const auto& [start, size] : spans_) {
      room.AddIndexAndSize(start, size);
      pixels += size;
    }
    room.AddGridCount(pixels);
  } else {
    for (const auto& [start, size] : spans_) {
      for (int32_t i = start; i < start + size; ++i) room.Add(i);
    }
  }
  room.SetOutline(roomOutlineGridList);
  room.bounds = bounds_;
}

}  // namespace Tessary
