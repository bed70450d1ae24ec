#include "picture/processing/texture_process_task.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <thread>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/texture.h"
#include "framework/device/black_picture_center.h"
#include "framework/routines/coroutine_controller.h"
#include "picture/container/image_data.h"
#include "picture/container/image_data_parser.h"
#include "picture/diagnostics/paint_texture_issue_checker.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/grid_flag.h"
#include "picture/model/line_layer.h"
#include "picture/model/paint_color_util.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/processing/texture_room_finder.h"
#include "picture/tasks/task_managers.h"
#include "picture/textures/texture_helper.h"

namespace Tessary {
namespace {

constexpr const char* kName = "TextureProcessTask";
constexpr int32_t kImageModeColorDiff = 2;
constexpr int32_t kRetryColorDiffStep = 10;
constexpr int32_t kMostRetryColorDiff = 250;
constexpr int32_t kNoGroupLimit = std::numeric_limits<int32_t>::max();
// Region ids written in one go: eight 16-bit ids fill a 128-bit vector register.
constexpr int32_t kIdsAtOnce = 8;
// The size of the large pages the system can back memory with.
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

Color32 Opaque(int32_t r, int32_t g, int32_t b) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

std::span<const Color32> AsColors(const engine::Image& image) {
  return {reinterpret_cast<const Color32*>(image.pixels.data()), image.pixels.size() / sizeof(Color32)};
}

std::vector<Color32> CopyColors(const engine::Image& image) {
  const std::span<const Color32> colors = AsColors(image);
  return {colors.begin(), colors.end()};
}

/// `length` ids of no region. A large picture's ids are memory fresh from the system, which costs more to take in
/// 4 KB pages, one fault each, than the whole search that runs meanwhile: it is asked for in large pages.
void FillNoRoom(std::vector<uint16_t>& ids, size_t length) {
  ids.clear();
  ids.reserve(length);
#ifdef MADV_HUGEPAGE
  const auto begin = (reinterpret_cast<uintptr_t>(ids.data()) + kLargePage - 1) & ~(kLargePage - 1);
  const auto end = reinterpret_cast<uintptr_t>(ids.data() + length) & ~(kLargePage - 1);
  // Only advice: where the system has no large pages to give, the memory comes as before.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
  ids.assign(length, GridCoreData::kNoRoom);
}

/// Writes `id` over the ids from `first` up to `end` where it is the larger, ids and `id` both plus one, so that
/// none (0xFFFF) is 0 and so the smallest.
void KeepLargerIds(uint16_t* ids, int32_t first, int32_t end, uint16_t id) {
  const auto keep = [ids, id](int32_t i) {
    ids[i] = static_cast<uint16_t>(std::max(static_cast<uint16_t>(ids[i] + 1), id) - 1);
  };
  // Eight at a time, which the compiler makes one vector step each, then the rest.
  int32_t i = first;
  for (; i + kIdsAtOnce <= end; i += kIdsAtOnce) {
    for (int32_t k = 0; k < kIdsAtOnce; ++k) keep(i + k);
  }
  for (; i < end; ++i) keep(i);
}

/// The line factor from which a pixel is a line, when some but not all pixels can be lines.
std::optional<uint8_t> LineCut(int32_t lineFactorDiff) {
  // A threshold above 255 marks nothing, one below 1 marks every pixel.
  const int32_t threshold = 255 - lineFactorDiff;
  if (threshold <= 0 || threshold > 255) return std::nullopt;
  return static_cast<uint8_t>(threshold);
}

}  // namespace

struct TextureProcessTask::GridSetUp {
  /// Rows of the line image handed to the worker at a time while it decodes.
  static constexpr int kBandRows = 64;

  explicit GridSetUp(int32_t pixels) : length(pixels), linesFrom(pixels), decodedFrom_(pixels) {}

  const int32_t length;
  std::vector<uint16_t> roomIDs;
  std::unique_ptr<GridFlag> flags;
  /// Where the lines are written beside the decode, the factor from which a pixel is one.
  std::optional<uint8_t> cut;
  /// The flags hold their lines from this pixel to the end; those below are written with the analysis.
  int32_t linesFrom;

  /// Main thread, during the decode: the alpha so far, which holds its rows from the file's first down.
  void OnRows(const engine::Image& alpha, int rows) {
    // A failed decode drops its rows: the worker must be done with them first.
    if (rows == 0) return EndDecode();
    if (rows % kBandRows != 0 && rows != alpha.height) return;
    if (alpha.pixels.size() != static_cast<size_t>(length)) return;
    {
      std::lock_guard guard(lock_);
      factors_ = alpha.pixels.data();
      lastBandFrom_ = kBandRows * alpha.width;
      decodedFrom_.store((alpha.height - rows) * alpha.width, std::memory_order_release);
    }
    changed_.notify_all();
  }

  /// Main thread, once the decode is over, whether it went well or not: from here on the worker no longer reads the
  /// decode's bytes, which may go.
  void EndDecode() {
    std::unique_lock guard(lock_);
    decodeOver_.store(true, std::memory_order_release);
    changed_.notify_all();
    changed_.wait(guard, [this] { return !writing_; });
  }

  /// Worker: writes the lines of each band that the decode hands over, from the picture's last row in memory
  /// downwards, until the decode is over.
  void WriteLinesBesideDecode() {
    const auto ready = [this] {
      return decodeOver_.load(std::memory_order_acquire) ||
             GridFlag::BandStart(decodedFrom_.load(std::memory_order_acquire)) < linesFrom;
    };
    std::unique_lock guard(lock_);
    for (;;) {
      if (!ready() && decodedFrom_.load(std::memory_order_relaxed) <= lastBandFrom_) {
        // The last band is decoding: a sleeping thread can take longer to wake than that band takes, and the
        // analysis waits on this one, so it stays awake for it.
        guard.unlock();
        while (!ready()) std::this_thread::yield();
        guard.lock();
      }
      changed_.wait(guard, ready);
      if (decodeOver_.load(std::memory_order_relaxed)) return;
      const int32_t from = GridFlag::BandStart(decodedFrom_.load(std::memory_order_relaxed));
      const std::span<const uint8_t> bytes(factors_, static_cast<size_t>(length));
      writing_ = true;
      guard.unlock();
      flags->SetLines(bytes, *cut, from, linesFrom);
      guard.lock();
      writing_ = false;
      linesFrom = from;
      changed_.notify_all();
    }
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  // Written under `lock_`; the two atomics are also read without it while the worker waits awake.
  const uint8_t* factors_ = nullptr;
  /// Where the rows of the last band start, once the decode has told of its first.
  int32_t lastBandFrom_ = 0;
  /// The decoded rows hold the pixels from here to the end.
  std::atomic<int32_t> decodedFrom_;
  std::atomic<bool> decodeOver_ = false;
  bool writing_ = false;
};

TextureProcessTask::TextureProcessTask(std::shared_ptr<const ImageData> imageData, std::string picNameID,
                                       RoomGroupSortType roomGroupSortType, bool allowPremultiplyLineTex,
                                       bool extrudeRoomOutline, std::optional<engine::Image> backupTexture_line,
                                       std::optional<engine::Image> backupTexture_color)
    : Task(kName),
      SrcImageData(std::move(imageData)),
      picNameID_(std::move(picNameID)),
      roomGroupSortType_(roomGroupSortType),
      m_UseConfig(true),
      m_ExtrudeRoomOutline(extrudeRoomOutline),
      m_BackupTexture_line(std::move(backupTexture_line)),
      m_BackupTexture_color(std::move(backupTexture_color)) {
  m_AllowPremultiplyLineTex = allowPremultiplyLineTex;
  m_UseMipmapIfNeed = Game::BlackPictureCenter::IsSetMipmap();
  if (!SrcImageData) return;
  const ImageMetaData& meta = SrcImageData->metaData;
  ColorDiff = meta.colorDiff;
  LineFactorDiff = meta.lineFactorDiff;
  m_UseOriginalLineTexColors = meta.useOriginLineColor != 0;
  m_UseCustomLineColor = meta.useCustomLineColor != 0;
  m_UseOriginalPicColors = meta.useOriginPicColor != 0;
  m_CustomLineColor = {static_cast<float>(meta.customLineColor_R) / 255.f,
                       static_cast<float>(meta.customLineColor_G) / 255.f,
                       static_cast<float>(meta.customLineColor_B) / 255.f, 1.f};
  m_UseLineCutout = meta.useLineCutout != 0;
  m_LineCutoutThreshold = static_cast<float>(meta.lineCutoutThreshold);
  m_ScaleNumWhenOver100 = static_cast<float>(meta.scaleNumWhenOver100);
  m_HasDividedArea = meta.hasDividedArea != 0;
}

TextureProcessTask::TextureProcessTask(engine::Image colorTex, engine::Image lineTex, int32_t colorDiff,
                                       int32_t lineFactorDiff)
    : Task(kName), SrcColorTex(std::move(colorTex)), SrcLineTex(std::move(lineTex)) {
  ColorDiff = colorDiff;
  LineFactorDiff = lineFactorDiff;
}

TextureProcessTask::~TextureProcessTask() = default;

void TextureProcessTask::Start() {
  gridCoreData = std::make_shared<GridCoreData>();
  if (GridCoreData::current) {
    Game::CoroutineController::DoCoroutine(
        WaitForPreviousGrid(std::static_pointer_cast<TextureProcessTask>(shared_from_this())));
    return;
  }
  ContinueStart();
}

engine::Routine TextureProcessTask::WaitForPreviousGrid(std::shared_ptr<TextureProcessTask> task) {
  // A task stopped meanwhile goes on at once, to complete without taking any grid. A plain loop, since the compiler
  // may destroy a capturing temporary of a co_await twice.
  while (GridCoreData::current && !task->IsForceStopped()) co_await engine::NextFrame();
  if (!task->IsForceStopped()) co_await engine::NextFrame();
  task->ContinueStart();
}

void TextureProcessTask::ContinueStart() {
  // A task stopped before it took the grid completes without it, so that nothing waits on it.
  if (IsForceStopped()) {
    OnFinish(-1);
    return;
  }
  GridCoreData::current = gridCoreData;
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  // A picture that fails here still goes to the worker, and completes without a model like any other task.
  if (m_UseConfig) {
    if (manager) SetUpGridBesideDecode(*manager);
    // The worker waits for the decode's rows: it hears that there are no more however the preparation ends.
    struct EndDecodeOnExit {
      std::shared_ptr<GridSetUp> setUp;
      ~EndDecodeOnExit() {
        if (setUp) setUp->EndDecode();
      }
    } endDecode{gridSetUp_};
    PrepareFromContainer();
  } else {
    PrepareFromTextures();
  }
  if (IsForceStopped() || !manager) {
    if (!manager) Fail("there is no painting task manager");
    if (GridCoreData::current == gridCoreData) GridCoreData::ClearCurrent();
    OnFinish(-1);
    return;
  }
  manager->AddTask(shared_from_this());
}

void TextureProcessTask::SetUpGridBesideDecode(PaintTaskManager& manager) {
  if (!SrcImageData || m_BackupTexture_line) return;
  const engine::Result<engine::ImageSize> size = engine::ReadImageSize(SrcImageData->imageBytes);
  if (!size) return;
  gridSetUp_ = std::make_shared<GridSetUp>(size->width * size->height);
  // A new decode of the line image's alpha alone gives the line factors row by row, and the worker writes their
  // lines meanwhile.
  if (!m_UseOriginalLineTexColors) gridSetUp_->cut = LineCut(LineFactorDiff);
  // Runs before the analysis on the same worker; the main thread does not touch the arrays meanwhile.
  manager.AddTask(
      [setUp = gridSetUp_] {
        FillNoRoom(setUp->roomIDs, static_cast<size_t>(setUp->length));
        setUp->flags = std::make_unique<GridFlag>(setUp->length);
        if (setUp->cut) setUp->WriteLinesBesideDecode();
      },
      {});
}

void TextureProcessTask::Fail(const std::string& reason) {
  if (!failed_) engine::LogError("TextureProcessTask: picture {0} cannot be processed: {1}", picNameID_, reason);
  failed_ = true;
}

void TextureProcessTask::SetGridSize() {
  for (GridCoreData* grid : {gridCoreData.get(), &analysisGrid_}) {
    grid->width = width_;
    grid->height = height_;
    grid->length = width_ * height_;
  }
}

bool TextureProcessTask::PrepareFromContainer() {
  if (!SrcImageData) {
    Fail("it has no container");
    return false;
  }
  if (SrcImageData->metaData.roomDatas.empty()) {
    Fail("its container has no regions");
    return false;
  }
  // Lines in one colour need only the line image's alpha, its line factors: a new decode gives those alone.
  if (!m_BackupTexture_line && !m_UseOriginalLineTexColors) return PrepareLineFactors() && PrepareOriginalColors();
  if (m_BackupTexture_line) {
    SrcLineTex = std::move(*m_BackupTexture_line);
    m_BackupTexture_line.reset();
    m_IsNewLineTex = false;
  } else {
    // The model carries the decoded pixels; the painting and the playback make their textures from them.
    engine::Result<engine::Image> decoded = engine::DecodeImage(SrcImageData->imageBytes, picNameID_ + "_lineTex");
    if (!decoded) {
      Fail(decoded.message());
      return false;
    }
    SrcLineTex = std::move(*decoded);
    m_IsNewLineTex = true;
  }
  if (SrcLineTex->empty() || SrcLineTex->format != engine::PixelFormat::RGBA32) {
    Fail("its line image has no RGBA pixels");
    return false;
  }
  width_ = SrcLineTex->width;
  height_ = SrcLineTex->height;
  SetGridSize();
  PaintTextureIssueChecker::Instance()->CheckEnterTexture_LineTex(
      *SrcLineTex, m_UseOriginalLineTexColors, m_UseOriginalPicColors, m_UseCustomLineColor, SrcImageData->imageBytes);

  if (m_UseOriginalLineTexColors) {
    LineColors = CopyColors(*SrcLineTex);
    LineTexFormat = SrcLineTex->format;
  } else {
    // The line factor is each pixel's alpha. The 8-bit line texture is made of the same bytes, which the grid
    // keeps: its image here carries only the shape.
    const size_t length = static_cast<size_t>(gridCoreData->length);
    Line8BitRawDatas.resize(length);
    const uint8_t* rgba = SrcLineTex->pixels.data();
    for (size_t i = 0; i < length; ++i) Line8BitRawDatas[i] = rgba[4 * i + 3];
    LineTex8Bit = engine::Image{.width = width_, .height = height_, .format = engine::PixelFormat::Alpha8};
    SrcLineTex.reset();
  }
  return PrepareOriginalColors();
}

bool TextureProcessTask::PrepareLineFactors() {
  engine::RowsDecoded onRows;
  if (gridSetUp_ && gridSetUp_->cut) {
    onRows = [setUp = gridSetUp_.get()](const engine::Image& image, int rows) { setUp->OnRows(image, rows); };
  }
  engine::Result<engine::Image> alpha = engine::DecodeAlpha(SrcImageData->imageBytes, picNameID_ + "_lineTex", onRows);
  // The worker reads the decoded rows no more once it knows the decode is over.
  if (gridSetUp_) gridSetUp_->EndDecode();
  if (!alpha) {
    Fail(alpha.message());
    return false;
  }
  m_IsNewLineTex = true;
  width_ = alpha->width;
  height_ = alpha->height;
  SetGridSize();
  PaintTextureIssueChecker::Instance()->CheckEnterTexture_LineTex(
      *alpha, m_UseOriginalLineTexColors, m_UseOriginalPicColors, m_UseCustomLineColor, SrcImageData->imageBytes);
  // The 8-bit line texture is made of these bytes, which the grid keeps: its image here carries only the shape.
  Line8BitRawDatas = std::move(alpha->pixels);
  LineTex8Bit = engine::Image{.width = width_, .height = height_, .format = engine::PixelFormat::Alpha8};
  return true;
}

bool TextureProcessTask::PrepareOriginalColors() {
  const auto& colorBytes = SrcImageData->imageOriginalColorBytes;
  if (m_UseOriginalPicColors && colorBytes) {
    if (m_BackupTexture_color) {
      OriginalColorTex = std::move(*m_BackupTexture_color);
      m_BackupTexture_color.reset();
      OriginalColorTex_loadImageReturnValue = true;
      m_IsNewOriginalColorTex = false;
    } else {
      engine::Result<engine::Image> decoded = engine::DecodeImage(*colorBytes, picNameID_ + "_originCol");
      OriginalColorTex_loadImageReturnValue = decoded.ok();
      if (decoded) OriginalColorTex = std::move(*decoded);
      m_IsNewOriginalColorTex = true;
    }
  }
  return true;
}

bool TextureProcessTask::PrepareFromTextures() {
  if (!SrcLineTex || !SrcColorTex || SrcLineTex->empty() || SrcLineTex->format != engine::PixelFormat::RGBA32 ||
      SrcColorTex->format != engine::PixelFormat::RGBA32) {
    Fail("its images have no RGBA pixels");
    return false;
  }
  width_ = SrcLineTex->width;
  height_ = SrcLineTex->height;
  SetGridSize();
  if (SrcColorTex->width != width_ || SrcColorTex->height != height_) {
    // The colour image is scaled to the line image's size on the GPU, which only a window has.
    bool resized = false;
    if (engine::Gpu::Ready()) {
      engine::Ref<engine::Texture> source = engine::Texture::FromImage(*SrcColorTex);
      engine::Ref<engine::Texture> scaled = TextureHelper::CreateFrom(source, width_, height_, false);
      engine::DestroyImmediate(source);
      resized = scaled && scaled->Readable() && scaled->Pixels().width == width_;
      if (resized) SrcColorTex = std::move(scaled->Pixels());
      engine::DestroyImmediate(scaled);
    }
    if (!resized) {
      Fail("its colour image differs in size from its line image and cannot be scaled here");
      return false;
    }
  }
  ColorColors = CopyColors(*SrcColorTex);
  LineColors = CopyColors(*SrcLineTex);
  return true;
}

void TextureProcessTask::Run() {
  if (failed_ || IsForceStopped()) return;
  if (m_UseConfig) {
    RunConfigMode();
  } else {
    RunImageMode();
  }
}

void TextureProcessTask::InitGrid() {
  const int32_t length = analysisGrid_.length;
  lineLayer_ = std::make_unique<LineLayer>(LineFactorDiff);

  std::vector<uint8_t>& factors = analysisGrid_.lineFactors;
  if (!m_UseOriginalLineTexColors && m_UseConfig) {
    // The raw bytes are the line factors, and the task needs them for nothing else.
    factors = std::move(Line8BitRawDatas);
  } else {
    factors.resize(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) factors[i] = LineColors[i].a;
  }
  const std::optional<uint8_t> cut = LineCut(LineFactorDiff);
  const bool setUp = gridSetUp_ && gridSetUp_->length == length && gridSetUp_->flags;
  if (setUp) {
    // Zeroed flags of the right size, their lines written beside the decode from some pixel on: the rest are
    // written over them.
    gridFlag = std::move(gridSetUp_->flags);
    if (cut) gridFlag->SetLines(factors, *cut, 0, gridSetUp_->cut ? gridSetUp_->linesFrom : length);
  } else if (cut) {
    gridFlag = std::make_unique<GridFlag>(length, factors, *cut);
  } else {
    gridFlag = std::make_unique<GridFlag>(length);
  }
  if (255 - LineFactorDiff <= 0) std::memset(gridFlag->Data(), GridFlag::kLineFlag, static_cast<size_t>(length));
}

void TextureProcessTask::RunConfigMode() {
  InitGrid();
  if (IsForceStopped()) return;

  engine::LogInfo("rooms from find room");
  std::optional<RoomAreaData> area;
  if (SrcImageData->roomAreaDataBytes) area = ImageDataParser::RoomAreaDataFromBytes(*SrcImageData->roomAreaDataBytes);
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  finder.WaitForAllFinish();
  finder.ClearAll();
  {
    std::lock_guard lock(searchLock_);
    if (IsForceStopped()) return;
    searching_ = true;
    finder.StartRun(SrcImageData->metaData.roomDatas, area ? &*area : nullptr, gridFlag.get(), width_, height_,
                    m_ExtrudeRoomOutline);
  }
  // While the finders search, this thread readies the region ids and takes in each region as soon as it is built.
  // A set-up that failed partway (out of memory) left its ids short: they are made here instead.
  if (gridSetUp_ && gridSetUp_->length == analysisGrid_.length &&
      gridSetUp_->roomIDs.size() == static_cast<size_t>(analysisGrid_.length)) {
    analysisGrid_.roomIDs = std::move(gridSetUp_->roomIDs);
  } else {
    FillNoRoom(analysisGrid_.roomIDs, static_cast<size_t>(analysisGrid_.length));
  }
  gridSetUp_.reset();
  std::unordered_map<int32_t, const RoomData*> table;
  table.reserve(SrcImageData->metaData.roomDatas.size());
  for (const RoomData& entry : SrcImageData->metaData.roomDatas) table.emplace(entry.id, &entry);
  std::vector<std::shared_ptr<Room>> built;
  while (finder.TakeBuilt(built)) {
    for (const auto& room : built) {
      WriteRoomIDs(*room);
      CopyRoomData(*room, table);
    }
    built.clear();
  }
  if (finder.HasQuit()) {
    // The game is quitting: the workers stopped before the job was done, and nothing will use this picture.
    Fail("the game quit during the region search");
    return;
  }
  finder.GetResult(rooms_);
  finder.ClearAll();
  {
    std::lock_guard lock(searchLock_);
    searching_ = false;
  }

  if (IsForceStopped()) return;
  AttachSubColorRooms();
  if (IsForceStopped()) return;
  if (!SrcImageData->metaData.roomGroupsData.empty()) {
    GroupsFromTable();
  } else {
    PartitionRoom(kNoGroupLimit);
  }
  if (!IsForceStopped() && m_UseOriginalLineTexColors) PremultiplyLineTex();
}

void TextureProcessTask::WriteRoomIDs(const Room& room) {
  // Ids the grid cannot hold are never written, so such a region is never found at any pixel.
  if (room.roomID < 0 || room.roomID >= GridCoreData::kNoRoom) return;
  uint16_t* ids = analysisGrid_.roomIDs.data();
  const int32_t length = analysisGrid_.length;
  // Plus one, none (0xFFFF) becomes 0 and so the smallest: the larger of the two is then the id to keep.
  const auto id = static_cast<uint16_t>(room.roomID + 1);
  // A region's runs lie rows apart, which the processor does not fetch ahead by itself: the run a few further on
  // is asked for while this one is written.
  constexpr size_t kAhead = 8;
  const std::vector<int32_t>& starts = room.GridIndexList();
  size_t run = 0;
  room.ForEachRun([&](int32_t start, int32_t size) {
    if (++run + kAhead < starts.size()) {
      const int32_t later = starts[run + kAhead];
      if (later >= 0 && later < length) __builtin_prefetch(ids + later, 1);
    }
    KeepLargerIds(ids, std::max(start, 0), std::min(start + size, length), id);
  });
}

void TextureProcessTask::CopyRoomData(Room& room, const std::unordered_map<int32_t, const RoomData*>& table) const {
  const auto found = table.find(room.roomID);
  if (found == table.end()) return;
  const RoomData& entry = *found->second;
  room.isValid = entry.valid != 0;
  room.isNotPaintColor = entry.notPaintCol != 0;
  room.color = Opaque(entry.R, entry.G, entry.B);
  room.centerGrid = entry.px + width_ * entry.py;
  room.centerGridRadius = entry.pr;
  room.parentRoomID = entry.parent;
}

void TextureProcessTask::AttachSubColorRooms() {
  // Most pictures have no sub-colour parts at all.
  if (std::none_of(rooms_.begin(), rooms_.end(), [](const auto& room) { return room->parentRoomID >= 0; })) return;
  std::unordered_map<int32_t, std::vector<size_t>> positions;
  for (size_t i = 0; i < rooms_.size(); ++i) positions[rooms_[i]->roomID].push_back(i);
  std::vector<bool> left(rooms_.size(), false);
  // From the last region to the first, so that a sub-colour region may itself carry parts of larger ids. A parent
  // is the first region with its id that has not left the list.
  for (size_t i = rooms_.size(); i-- > 0;) {
    const std::shared_ptr<Room>& room = rooms_[i];
    if (room->parentRoomID < 0) continue;
    const size_t* parent = nullptr;
    if (const auto found = positions.find(room->parentRoomID); found != positions.end()) {
      const auto first = std::find_if(found->second.begin(), found->second.end(), [&](size_t p) { return !left[p]; });
      if (first != found->second.end()) parent = &*first;
    }
    // A region that names itself as its parent would own itself; it is dropped like an orphan.
    if (parent && *parent != i) {
      const int32_t parentID = room->parentRoomID;
      rooms_[*parent]->AddSubColorRoom(room);
      engine::LogInfo("subRoom({0}) add to parent room({1})", room->roomID, parentID);
    } else {
      engine::LogError("subRoom({0}) can't find parent room({1})", room->roomID, room->parentRoomID);
    }
    left[i] = true;
  }
  size_t kept = 0;
  for (size_t i = 0; i < rooms_.size(); ++i) {
    if (!left[i]) rooms_[kept++] = std::move(rooms_[i]);
  }
  rooms_.resize(kept);
}

void TextureProcessTask::GroupsFromTable() {
  std::vector<std::shared_ptr<Room>> candidates;
  // The candidates' ids, ascending as the regions are: the first candidate of an id is found by a binary search
  // over them, without a look at the regions themselves.
  std::vector<int32_t> ids;
  candidates.reserve(rooms_.size());
  ids.reserve(rooms_.size());
  for (const auto& room : rooms_) {
    if (!room->CanPaint()) continue;
    ids.push_back(room->roomID);
    candidates.push_back(room);
  }
  std::vector<bool> taken(candidates.size(), false);
  std::vector<std::shared_ptr<RoomGroup>> result;
  for (const RoomGroupData& entry : SrcImageData->metaData.roomGroupsData) {
    auto group = std::make_shared<RoomGroup>();
    group->color = Opaque(entry.R, entry.G, entry.B);
    group->subColor =
        entry.SR == 0 && entry.SG == 0 && entry.SB == 0 ? Color32{0, 0, 0, 0} : Opaque(entry.SR, entry.SG, entry.SB);
    for (int32_t id : entry.roomIds) {
      const auto found = std::lower_bound(ids.begin(), ids.end(), id);
      if (found == ids.end() || *found != id) continue;
      const auto at = static_cast<size_t>(found - ids.begin());
      if (taken[at]) continue;
      taken[at] = true;
      group->Add(candidates[at]);
    }
    if (!group->rooms.empty()) result.push_back(std::move(group));
  }
  std::shared_ptr<RoomGroup> rest;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (taken[i]) continue;
    if (!rest) {
      rest = std::make_shared<RoomGroup>();
      rest->color = candidates[i]->color;
      rest->subColor = {0, 0, 0, 0};
    }
    rest->Add(candidates[i]);
  }
  if (rest) result.push_back(std::move(rest));
  ProcessRoomGroupResult(std::move(result), false);
}

std::vector<std::shared_ptr<RoomGroup>> TextureProcessTask::MergeByColor(int32_t diff,
                                                                         int32_t maxRoomCountPerGroup) const {
  std::vector<std::shared_ptr<Room>> working = rooms_;
  std::vector<std::shared_ptr<RoomGroup>> result;
  while (!working.empty()) {
    const std::shared_ptr<Room> seed = working.back();
    working.pop_back();
    if (!seed->CanPaint()) continue;
    auto group = std::make_shared<RoomGroup>();
    group->color = seed->color;
    group->subColor = {0, 0, 0, 0};
    group->Add(seed);
    for (size_t i = working.size(); i-- > 0 && static_cast<int64_t>(group->rooms.size()) < maxRoomCountPerGroup;) {
      const auto& room = working[i];
      if (room->CanPaint() && PaintColorUtil::IsSameRGB(room->color, seed->color, diff)) {
        group->Add(room);
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    result.push_back(std::move(group));
  }
  return result;
}

void TextureProcessTask::PartitionRoom(int32_t maxRoomCountPerGroup) {
  std::vector<std::shared_ptr<RoomGroup>> result = MergeByColor(ColorDiff, maxRoomCountPerGroup);
  if (RoomGroupCountLimit > 0 && static_cast<int64_t>(result.size()) > RoomGroupCountLimit) {
    for (int32_t diff = ColorDiff; diff <= kMostRetryColorDiff;) {
      diff += kRetryColorDiffStep;
      result = MergeByColor(diff, maxRoomCountPerGroup);
      if (static_cast<int64_t>(result.size()) <= RoomGroupCountLimit) break;
    }
  }
  ProcessRoomGroupResult(std::move(result), true);
}

void TextureProcessTask::ProcessRoomGroupResult(std::vector<std::shared_ptr<RoomGroup>> result, bool doSort) {
  if (doSort) {
    using G = std::shared_ptr<RoomGroup>;
    auto count = [](const G& g) { return static_cast<int64_t>(g->rooms.size()); };
    switch (roomGroupSortType_) {
      case RoomGroupSortType::总面积最大的排前面:
        std::stable_sort(result.begin(), result.end(),
                         [](const G& a, const G& b) { return a->CalcTotalGridCount() > b->CalcTotalGridCount(); });
        break;
      case RoomGroupSortType::块数最少的排前面:
        std::stable_sort(result.begin(), result.end(), [&](const G& a, const G& b) { return count(a) < count(b); });
        break;
      case RoomGroupSortType::色块平均像素数量大的排前面:
        std::stable_sort(result.begin(), result.end(),
                         [](const G& a, const G& b) { return a->CalcAverageGridCount() > b->CalcAverageGridCount(); });
        break;
      case RoomGroupSortType::色块最多的排前面:
      default:
        std::stable_sort(result.begin(), result.end(), [&](const G& a, const G& b) { return count(a) > count(b); });
        break;
    }
  }
  int32_t id = 1;
  for (const auto& group : result) {
    group->groupID = id++;
    group->UpdateRoomsData();
  }
  roomGroups_ = std::move(result);
}

void TextureProcessTask::PremultiplyLineTex() {
  if (!m_AllowPremultiplyLineTex || !m_IsNewLineTex || !SrcLineTex) return;
  if (SrcLineTex->format != engine::PixelFormat::RGBA32) return;
  Color32* pixels = reinterpret_cast<Color32*>(SrcLineTex->pixels.data());
  const size_t count = std::min(LineColors.size(), SrcLineTex->pixels.size() / sizeof(Color32));
  for (size_t i = 0; i < count; ++i) {
    const Color32 c = LineColors[i];
    const float alpha = static_cast<float>(c.a) / 255.f;
    auto channel = [alpha](uint8_t value) {
      return static_cast<uint8_t>(static_cast<int>(static_cast<float>(value) / 255.f * alpha * 255.f));
    };
    pixels[i] = {channel(c.r), channel(c.g), channel(c.b), static_cast<uint8_t>(static_cast<int>(alpha * 255.f))};
  }
  m_IsLineTexPremultiplied = true;
}

void TextureProcessTask::RunImageMode() {
  InitGrid();
  const int32_t length = analysisGrid_.length;
  std::vector<int32_t> stack;
  for (int32_t start = 0; start < length; ++start) {
    if (gridFlag->CheckLineOrUsed(start)) continue;
    auto room = std::make_shared<Room>(Room::RoomGridStructureType::NormalList);
    room->roomID = static_cast<int32_t>(rooms_.size());
    room->bounds = RoomBounds(start, width_);
    room->Add(start);
    gridFlag->MarkUsed(start);
    stack.assign(1, start);
    while (!stack.empty()) {
      const int32_t pixel = stack.back();
      stack.pop_back();
      const int32_t gx = pixel % width_, gy = pixel / width_;
      const int32_t neighbours[4][2] = {{gx - 1, gy}, {gx, gy - 1}, {gx, gy + 1}, {gx + 1, gy}};
      for (const auto& [nx, ny] : neighbours) {
        if (!analysisGrid_.Inside(nx, ny)) continue;
        const int32_t next = nx + ny * width_;
        if (gridFlag->CheckLineOrUsed(next)) continue;
        room->Add(next);
        room->bounds.EncapsulateXY(nx, ny);
        stack.push_back(next);
        gridFlag->MarkUsed(next);
      }
    }
    room->CalcRoomColorAndValid(ColorColors, 0, analysisGrid_);
    rooms_.push_back(std::move(room));
  }
  analysisGrid_.roomIDs.assign(static_cast<size_t>(length), GridCoreData::kNoRoom);
  uint16_t* ids = analysisGrid_.roomIDs.data();
  for (const auto& room : rooms_) {
    if (room->roomID >= GridCoreData::kNoRoom) continue;
    for (int32_t pixel : room->Grids()) ids[pixel] = static_cast<uint16_t>(room->roomID);
  }
  for (const auto& room : rooms_) room->CalcCenter(analysisGrid_);
  PartitionRoom(kNoGroupLimit);
}

void TextureProcessTask::OnFinish(float costTime) {
  // A task that ends without a model lets its grid go, so that the next picture does not wait for it.
  if ((failed_ || IsForceStopped()) && gridCoreData && GridCoreData::current == gridCoreData) {
    GridCoreData::ClearCurrent();
  }
  // The grid takes what the worker built only now, on the main thread: a painting reset may have let it go while
  // the worker still ran.
  if (!IsForceStopped() && !failed_ && gridCoreData) {
    gridCoreData->lineFactors = std::move(analysisGrid_.lineFactors);
    gridCoreData->roomIDs = std::move(analysisGrid_.roomIDs);
  }
  Task::OnFinish(costTime);
}

std::shared_ptr<PaintTextureData> TextureProcessTask::GetResult() {
  if (IsForceStopped() || failed_ || !gridCoreData || !gridCoreData->length) return nullptr;
  auto data = std::make_shared<PaintTextureData>();
  data->picNameID = picNameID_;
  data->width = width_;
  data->height = height_;
  data->isWallpaper = height_ == 2 * width_;
  data->gridData = gridCoreData;
  if (lineLayer_) data->lineLayer = *lineLayer_;
  data->roomGroups = roomGroups_;
  data->rooms = rooms_;
  // The images pass into the model.
  if (m_UseOriginalLineTexColors) {
    if (SrcLineTex) data->lineTexture = std::move(*SrcLineTex);
    SrcLineTex.reset();
    data->lineTextureColors = std::move(LineColors);
    data->isNewLineTex = m_IsNewLineTex;
  } else {
    if (LineTex8Bit) data->lineTexture = std::move(*LineTex8Bit);
    LineTex8Bit.reset();
    data->isNewLineTex = true;
  }
  if (m_UseOriginalPicColors) {
    data->originalColorTex = std::move(OriginalColorTex);
    OriginalColorTex.reset();
    data->isNewOriginalColorTex = m_IsNewOriginalColorTex;
    data->originalColorTex_loadImageReturnValue = OriginalColorTex_loadImageReturnValue;
  }
  data->useOriginalLineTexColors = m_UseOriginalLineTexColors;
  data->useOriginalPicColors = m_UseOriginalPicColors;
  data->useCustomLineColor = m_UseCustomLineColor;
  data->customLineColor = m_CustomLineColor;
  data->isLineTexPremultiplied = m_IsLineTexPremultiplied;
  data->colorDiff = ColorDiff;
  data->lineFactorDiff = LineFactorDiff;
  data->useLineCutout = m_UseLineCutout;
  data->lineCutoutThreshold = m_LineCutoutThreshold;
  data->scaleNumWhenOver100 = m_ScaleNumWhenOver100;
  data->hasDividedArea = m_HasDividedArea;
  data->isExtrudeRoomOutline = m_ExtrudeRoomOutline;
  data->ProcessData();
  return data;
}

void TextureProcessTask::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Task::Dispose();
  Line8BitRawDatas = {};
  gridSetUp_.reset();
  gridCoreData.reset();
  analysisGrid_.Dispose();
  gridFlag.reset();
  lineLayer_.reset();
  roomGroups_.clear();
  rooms_.clear();
  ColorColors = {};
  LineColors = {};
  SrcImageData.reset();
  // The model owns copies of what it needs; the rest goes here, a stopped task's own images included.
  SrcLineTex.reset();
  LineTex8Bit.reset();
  OriginalColorTex.reset();
  SrcColorTex.reset();
  m_BackupTexture_line.reset();
  m_BackupTexture_color.reset();
}

void TextureProcessTask::ForceStop() {
  std::lock_guard lock(searchLock_);
  Task::ForceStop();
  if (searching_) TextureRoomFinder::Instance()->ForceStopAll();
}

}  // namespace Tessary
