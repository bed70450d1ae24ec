#include "picture/processing/texture_process_task.h"

#include <algorithm>
#include <cstring>
#include <limits>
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

}  // namespace

TextureProcessTask::TextureProcessTask(std::shared_ptr<const ImageData> imageData, std::string picNameID,
                                       RoomGroupSortType roomGroupSortType, bool allowPremultiplyLineTex,
                                       bool extrudeRoomOutline, std::optional<engine::Image> backupTexture_line,
                                       std::optional<engine::Image> backupTexture_color)
    : Task(kName),
      srcImageData_(std::move(imageData)),
      picNameID_(std::move(picNameID)),
      roomGroupSortType_(roomGroupSortType),
      useConfig_(true),
      extrudeRoomOutline_(extrudeRoomOutline),
      backupTexture_line_(std::move(backupTexture_line)),
      backupTexture_color_(std::move(backupTexture_color)) {
  allowPremultiplyLineTex_ = allowPremultiplyLineTex;
  useMipmapIfNeed_ = Game::BlackPictureCenter::IsSetMipmap();
  if (!srcImageData_) return;
  const ImageMetaData& meta = srcImageData_->metaData;
  colorDiff_ = meta.colorDiff;
  lineFactorDiff_ = meta.lineFactorDiff;
  useOriginalLineTexColors_ = meta.useOriginLineColor != 0;
  useCustomLineColor_ = meta.useCustomLineColor != 0;
  useOriginalPicColors_ = meta.useOriginPicColor != 0;
  customLineColor_ = {static_cast<float>(meta.customLineColor_R) / 255.f,
                      static_cast<float>(meta.customLineColor_G) / 255.f,
                      static_cast<float>(meta.customLineColor_B) / 255.f, 1.f};
  useLineCutout_ = meta.useLineCutout != 0;
  lineCutoutThreshold_ = static_cast<float>(meta.lineCutoutThreshold);
  scaleNumWhenOver100_ = static_cast<float>(meta.scaleNumWhenOver100);
  hasDividedArea_ = meta.hasDividedArea != 0;
}

TextureProcessTask::TextureProcessTask(engine::Image colorTex, engine::Image lineTex, int32_t colorDiff,
                                       int32_t lineFactorDiff)
    : Task(kName), srcColorTex_(std::move(colorTex)), srcLineTex_(std::move(lineTex)) {
  colorDiff_ = colorDiff;
  lineFactorDiff_ = lineFactorDiff;
}

TextureProcessTask::~TextureProcessTask() = default;

void TextureProcessTask::Start() {
  gridCoreData_ = std::make_shared<GridCoreData>();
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
  GridCoreData::current = gridCoreData_;
  // A picture that fails here still goes to the worker, and completes without a model like any other task.
  if (useConfig_) {
    PrepareFromContainer();
  } else {
    PrepareFromTextures();
  }
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  if (IsForceStopped() || !manager) {
    if (!manager) Fail("there is no painting task manager");
    if (GridCoreData::current == gridCoreData_) GridCoreData::ClearCurrent();
    OnFinish(-1);
    return;
  }
  manager->AddTask(shared_from_this());
}

void TextureProcessTask::Fail(const std::string& reason) {
  if (!failed_) engine::LogError("TextureProcessTask: picture {0} cannot be processed: {1}", picNameID_, reason);
  failed_ = true;
}

void TextureProcessTask::SetGridSize() {
  for (GridCoreData* grid : {gridCoreData_.get(), &analysisGrid_}) {
    grid->width = width_;
    grid->height = height_;
    grid->length = width_ * height_;
  }
}

bool TextureProcessTask::PrepareFromContainer() {
  if (!srcImageData_) {
    Fail("it has no container");
    return false;
  }
  if (srcImageData_->metaData.roomDatas.empty()) {
    Fail("its container has no regions");
    return false;
  }
  if (backupTexture_line_) {
    srcLineTex_ = std::move(*backupTexture_line_);
    backupTexture_line_.reset();
    isNewLineTex_ = false;
  } else {
    // The model carries the decoded pixels; the painting and the playback make their textures from them.
    engine::Result<engine::Image> decoded = engine::DecodeImage(srcImageData_->imageBytes, picNameID_ + "_lineTex");
    if (!decoded) {
      Fail(decoded.message());
      return false;
    }
    srcLineTex_ = std::move(*decoded);
    isNewLineTex_ = true;
  }
  if (srcLineTex_->empty() || srcLineTex_->format != engine::PixelFormat::RGBA32) {
    Fail("its line image has no RGBA pixels");
    return false;
  }
  width_ = srcLineTex_->width;
  height_ = srcLineTex_->height;
  SetGridSize();
  PaintTextureIssueChecker::Instance()->CheckEnterTexture_LineTex(
      *srcLineTex_, useOriginalLineTexColors_, useOriginalPicColors_, useCustomLineColor_, srcImageData_->imageBytes);

  if (useOriginalLineTexColors_) {
    lineColors_ = CopyColors(*srcLineTex_);
    lineTexFormat_ = srcLineTex_->format;
  } else {
    // The line factor is each pixel's alpha.
    const size_t length = static_cast<size_t>(gridCoreData_->length);
    line8BitRawDatas_.resize(length);
    const uint8_t* rgba = srcLineTex_->pixels.data();
    for (size_t i = 0; i < length; ++i) line8BitRawDatas_[i] = rgba[4 * i + 3];
    engine::Image line8Bit{.width = width_, .height = height_, .format = engine::PixelFormat::Alpha8};
    line8Bit.pixels = line8BitRawDatas_;
    lineTex8Bit_ = std::move(line8Bit);
    srcLineTex_.reset();
  }

  const auto& colorBytes = srcImageData_->imageOriginalColorBytes;
  if (useOriginalPicColors_ && colorBytes) {
    if (backupTexture_color_) {
      originalColorTex_ = std::move(*backupTexture_color_);
      backupTexture_color_.reset();
      originalColorTex_loadImageReturnValue_ = true;
      isNewOriginalColorTex_ = false;
    } else {
      engine::Result<engine::Image> decoded = engine::DecodeImage(*colorBytes, picNameID_ + "_originCol");
      originalColorTex_loadImageReturnValue_ = decoded.ok();
      if (decoded) originalColorTex_ = std::move(*decoded);
      isNewOriginalColorTex_ = true;
    }
  }
  return true;
}

bool TextureProcessTask::PrepareFromTextures() {
  if (!srcLineTex_ || !srcColorTex_ || srcLineTex_->empty() || srcLineTex_->format != engine::PixelFormat::RGBA32 ||
      srcColorTex_->format != engine::PixelFormat::RGBA32) {
    Fail("its images have no RGBA pixels");
    return false;
  }
  width_ = srcLineTex_->width;
  height_ = srcLineTex_->height;
  SetGridSize();
  if (srcColorTex_->width != width_ || srcColorTex_->height != height_) {
    // The colour image is scaled to the line image's size on the GPU, which only a window has.
    bool resized = false;
    if (engine::Gpu::Ready()) {
      engine::Ref<engine::Texture> source = engine::Texture::FromImage(*srcColorTex_);
      engine::Ref<engine::Texture> scaled = TextureHelper::CreateFrom(source, width_, height_, false);
      engine::DestroyImmediate(source);
      resized = scaled && scaled->Readable() && scaled->Pixels().width == width_;
      if (resized) srcColorTex_ = std::move(scaled->Pixels());
      engine::DestroyImmediate(scaled);
    }
    if (!resized) {
      Fail("its colour image differs in size from its line image and cannot be scaled here");
      return false;
    }
  }
  colorColors_ = CopyColors(*srcColorTex_);
  lineColors_ = CopyColors(*srcLineTex_);
  return true;
}

void TextureProcessTask::Run() {
  if (failed_ || IsForceStopped()) return;
  if (useConfig_) {
    RunConfigMode();
  } else {
    RunImageMode();
  }
}

void TextureProcessTask::InitGrid() {
  const int32_t length = analysisGrid_.length;
  gridFlag_ = std::make_unique<GridFlag>(length);
  analysisGrid_.roomIDs.assign(static_cast<size_t>(length), GridCoreData::kNoRoom);
  lineLayer_ = std::make_unique<LineLayer>(lineFactorDiff_);

  std::vector<uint8_t>& factors = analysisGrid_.lineFactors;
  if (!useOriginalLineTexColors_ && useConfig_) {
    // The raw bytes are the line factors, and the task needs them for nothing else.
    factors = std::move(line8BitRawDatas_);
  } else {
    factors.resize(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) factors[i] = lineColors_[i].a;
  }
  // A threshold above 255 marks nothing, one below 1 marks every pixel.
  const int32_t threshold = 255 - lineFactorDiff_;
  uint8_t* flags = gridFlag_->Data();
  if (threshold <= 0) {
    std::memset(flags, GridFlag::kLineFlag, static_cast<size_t>(length));
  } else if (threshold <= 255) {
    const auto cut = static_cast<uint8_t>(threshold);
    for (int32_t i = 0; i < length; ++i) flags[i] = factors[i] >= cut ? GridFlag::kLineFlag : 0;
  }
}

void TextureProcessTask::RunConfigMode() {
  InitGrid();
  if (IsForceStopped()) return;

  engine::LogInfo("rooms from find room");
  std::optional<RoomAreaData> area;
  if (srcImageData_->roomAreaDataBytes)
    area = ImageDataParser::RoomAreaDataFromBytes(*srcImageData_->roomAreaDataBytes);
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  finder.WaitForAllFinish();
  finder.ClearAll();
  {
    std::lock_guard lock(searchLock_);
    if (IsForceStopped()) return;
    searching_ = true;
    finder.StartRun(srcImageData_->metaData.roomDatas, area ? &*area : nullptr, gridFlag_.get(), width_, height_,
                    extrudeRoomOutline_);
  }
  finder.WaitForAllFinish();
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

  WriteRoomIDs();
  if (IsForceStopped()) return;
  CopyRoomData();
  AttachSubColorRooms();
  if (IsForceStopped()) return;
  if (!srcImageData_->metaData.roomGroupsData.empty()) {
    GroupsFromTable();
  } else {
    PartitionRoom(kNoGroupLimit);
  }
  if (!IsForceStopped() && useOriginalLineTexColors_) PremultiplyLineTex();
}

void TextureProcessTask::WriteRoomIDs() {
  uint16_t* ids = analysisGrid_.roomIDs.data();
  const int32_t length = analysisGrid_.length;
  // Ascending ids, so that a pixel claimed by several regions keeps the largest. Ids the grid cannot hold are
  // never written, so such a region is never found at any pixel.
  for (const auto& room : rooms_) {
    if (room->roomID < 0 || room->roomID >= GridCoreData::kNoRoom) continue;
    const auto id = static_cast<uint16_t>(room->roomID);
    room->ForEachRun([&](int32_t start, int32_t size) {
      const int32_t first = std::max(start, 0), end = std::min(start + size, length);
      if (first < end) std::fill(ids + first, ids + end, id);
    });
  }
}

void TextureProcessTask::CopyRoomData() {
  std::unordered_map<int32_t, const RoomData*> table;
  for (const RoomData& entry : srcImageData_->metaData.roomDatas) table.emplace(entry.id, &entry);
  for (const auto& room : rooms_) {
    const auto found = table.find(room->roomID);
    if (found == table.end()) continue;
    const RoomData& entry = *found->second;
    room->isValid = entry.valid != 0;
    room->isNotPaintColor = entry.notPaintCol != 0;
    room->color = Opaque(entry.R, entry.G, entry.B);
    room->centerGrid = entry.px + width_ * entry.py;
    room->centerGridRadius = entry.pr;
    room->parentRoomID = entry.parent;
  }
}

void TextureProcessTask::AttachSubColorRooms() {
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
  std::unordered_map<int32_t, size_t> byID;
  for (const auto& room : rooms_) {
    if (!room->CanPaint()) continue;
    byID.emplace(room->roomID, candidates.size());
    candidates.push_back(room);
  }
  std::vector<bool> taken(candidates.size(), false);
  std::vector<std::shared_ptr<RoomGroup>> result;
  for (const RoomGroupData& entry : srcImageData_->metaData.roomGroupsData) {
    auto group = std::make_shared<RoomGroup>();
    group->color = Opaque(entry.R, entry.G, entry.B);
    group->subColor =
        entry.SR == 0 && entry.SG == 0 && entry.SB == 0 ? Color32{0, 0, 0, 0} : Opaque(entry.SR, entry.SG, entry.SB);
    for (int32_t id : entry.roomIds) {
      const auto found = byID.find(id);
      if (found == byID.end() || taken[found->second]) continue;
      taken[found->second] = true;
      group->Add(candidates[found->second]);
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
  std::vector<std::shared_ptr<RoomGroup>> result = MergeByColor(colorDiff_, maxRoomCountPerGroup);
  if (roomGroupCountLimit_ > 0 && static_cast<int64_t>(result.size()) > roomGroupCountLimit_) {
    for (int32_t diff = colorDiff_; diff <= kMostRetryColorDiff;) {
      diff += kRetryColorDiffStep;
      result = MergeByColor(diff, maxRoomCountPerGroup);
      if (static_cast<int64_t>(result.size()) <= roomGroupCountLimit_) break;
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
  if (!allowPremultiplyLineTex_ || !isNewLineTex_ || !srcLineTex_) return;
  if (srcLineTex_->format != engine::PixelFormat::RGBA32) return;
  Color32* pixels = reinterpret_cast<Color32*>(srcLineTex_->pixels.data());
  const size_t count = std::min(lineColors_.size(), srcLineTex_->pixels.size() / sizeof(Color32));
  for (size_t i = 0; i < count; ++i) {
    const Color32 c = lineColors_[i];
    const float alpha = static_cast<float>(c.a) / 255.f;
    auto channel = [alpha](uint8_t value) {
      return static_cast<uint8_t>(static_cast<int>(static_cast<float>(value) / 255.f * alpha * 255.f));
    };
    pixels[i] = {channel(c.r), channel(c.g), channel(c.b), static_cast<uint8_t>(static_cast<int>(alpha * 255.f))};
  }
  isLineTexPremultiplied_ = true;
}

void TextureProcessTask::RunImageMode() {
  InitGrid();
  const int32_t length = analysisGrid_.length;
  std::vector<int32_t> stack;
  for (int32_t start = 0; start < length; ++start) {
    if (gridFlag_->CheckLineOrUsed(start)) continue;
    auto room = std::make_shared<Room>(Room::RoomGridStructureType::NormalList);
    room->roomID = static_cast<int32_t>(rooms_.size());
    room->bounds = RoomBounds(start, width_);
    room->Add(start);
    gridFlag_->MarkUsed(start);
    stack.assign(1, start);
    while (!stack.empty()) {
      const int32_t pixel = stack.back();
      stack.pop_back();
      const int32_t gx = pixel % width_, gy = pixel / width_;
      const int32_t neighbours[4][2] = {{gx - 1, gy}, {gx, gy - 1}, {gx, gy + 1}, {gx + 1, gy}};
      for (const auto& [nx, ny] : neighbours) {
        if (!analysisGrid_.Inside(nx, ny)) continue;
        const int32_t next = nx + ny * width_;
        if (gridFlag_->CheckLineOrUsed(next)) continue;
        room->Add(next);
        room->bounds.EncapsulateXY(nx, ny);
        stack.push_back(next);
        gridFlag_->MarkUsed(next);
      }
    }
    room->CalcRoomColorAndValid(colorColors_, 0, analysisGrid_);
    rooms_.push_back(std::move(room));
  }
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
  if ((failed_ || IsForceStopped()) && gridCoreData_ && GridCoreData::current == gridCoreData_) {
    GridCoreData::ClearCurrent();
  }
  // The grid takes what the worker built only now, on the main thread: a painting reset may have let it go while
  // the worker still ran.
  if (!IsForceStopped() && !failed_ && gridCoreData_) {
    gridCoreData_->lineFactors = std::move(analysisGrid_.lineFactors);
    gridCoreData_->roomIDs = std::move(analysisGrid_.roomIDs);
  }
  Task::OnFinish(costTime);
}

std::shared_ptr<PaintTextureData> TextureProcessTask::GetResult() {
  if (IsForceStopped() || failed_ || !gridCoreData_ || !gridCoreData_->length) return nullptr;
  auto data = std::make_shared<PaintTextureData>();
  data->picNameID = picNameID_;
  data->width = width_;
  data->height = height_;
  data->isWallpaper = height_ == 2 * width_;
  data->gridData = gridCoreData_;
  if (lineLayer_) data->lineLayer = *lineLayer_;
  data->roomGroups = roomGroups_;
  data->rooms = rooms_;
  // The images pass into the model.
  if (useOriginalLineTexColors_) {
    if (srcLineTex_) data->lineTexture = std::move(*srcLineTex_);
    srcLineTex_.reset();
    data->lineTextureColors = std::move(lineColors_);
    data->isNewLineTex = isNewLineTex_;
  } else {
    if (lineTex8Bit_) data->lineTexture = std::move(*lineTex8Bit_);
    lineTex8Bit_.reset();
    data->isNewLineTex = true;
  }
  if (useOriginalPicColors_) {
    data->originalColorTex = std::move(originalColorTex_);
    originalColorTex_.reset();
    data->isNewOriginalColorTex = isNewOriginalColorTex_;
    data->originalColorTex_loadImageReturnValue = originalColorTex_loadImageReturnValue_;
  }
  data->useOriginalLineTexColors = useOriginalLineTexColors_;
  data->useOriginalPicColors = useOriginalPicColors_;
  data->useCustomLineColor = useCustomLineColor_;
  data->customLineColor = customLineColor_;
  data->isLineTexPremultiplied = isLineTexPremultiplied_;
  data->colorDiff = colorDiff_;
  data->lineFactorDiff = lineFactorDiff_;
  data->useLineCutout = useLineCutout_;
  data->lineCutoutThreshold = lineCutoutThreshold_;
  data->scaleNumWhenOver100 = scaleNumWhenOver100_;
  data->hasDividedArea = hasDividedArea_;
  data->isExtrudeRoomOutline = extrudeRoomOutline_;
  data->ProcessData();
  return data;
}

void TextureProcessTask::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Task::Dispose();
  line8BitRawDatas_ = {};
  gridCoreData_.reset();
  analysisGrid_.Dispose();
  gridFlag_.reset();
  lineLayer_.reset();
  roomGroups_.clear();
  rooms_.clear();
  colorColors_ = {};
  lineColors_ = {};
  srcImageData_.reset();
  // The model owns copies of what it needs; the rest goes here, a stopped task's own images included.
  srcLineTex_.reset();
  lineTex8Bit_.reset();
  originalColorTex_.reset();
  srcColorTex_.reset();
  backupTexture_line_.reset();
  backupTexture_color_.reset();
}

void TextureProcessTask::ForceStop() {
  std::lock_guard lock(searchLock_);
  Task::ForceStop();
  if (searching_) TextureRoomFinder::Instance()->ForceStopAll();
}

}  // namespace Tessary
