/*
 * Builds and updates the paint texture and the mask texture of one picture, and leaves the upload
 * to `Tick`. `Create` picks the 8-bit or the 32-bit paint texture, takes a snapshot of the model
 * and hands the first fill to the painting worker; a completion then marks the textures dirty.
 * Painting a region writes its pixels, directly or on the worker, and marks its rectangle. The
 * highlight and the fill animations share the 16-bit mask pixels, four bits per channel, so a
 * writer changes its own nibble and keeps the others. `m_IsHighlight` and `m_HighlightGroupID`
 * tell which red bits to take away.
 */
#include "picture/paint/paint_processor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/line_layer.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/tasks/task_managers.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

// Alpha is the visibility switch: 0 keeps a pixel hidden, whatever its colour, and 255 shows it.
constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kOpaqueBlack{0, 0, 0, 255};
constexpr uint8_t kShown = 255;
// The largest value that four bits hold, so it fills one mask channel.
constexpr uint8_t kHighlighted = 15;

Color32 WithAlpha(Color32 color, uint8_t alpha) {
  color.a = alpha;
  return color;
}

/// The pixels that painting the region (and its sub-colour parts) may change: its bounds cover its outline too.
engine::IntRect RectOf(const Room& room, bool withSubRooms) {
  // Both ends of the bounds belong to the region, hence the + 1: left 3 and right 5 make a width
  // of 3.
  const RoomBounds& b = room.bounds;
  engine::IntRect rect{b.left, b.down, b.right - b.left + 1, b.up - b.down + 1};
  if (withSubRooms) {
    // Passing false keeps the union one level deep, as the fills are.
    for (const auto& sub : room.subRooms) rect = engine::Union(rect, RectOf(*sub, false));
  }
  return rect;
}

/// Calls `write(index)` for every pixel of the region, and of its outline when asked, that lies in the picture.
template <typename F>
void ForEachPixel(const Room& room, bool includeOutline, int32_t length, F&& write) {
  room.ForEachRun([&](int32_t start, int32_t size) {
    // Clipped to the picture: with length 100, a run from -2 of size 5 writes 0 to 2, and a run
    // from 98 of size 5 writes 98 and 99. For a run wholly outside, `end` is not above `first` and
    // the loop does nothing.
    const int32_t first = std::max(start, 0), end = std::min(start + size, length);
    for (int32_t i = first; i < end; ++i) write(i);
  });
  if (!includeOutline) return;
  for (int32_t i : room.OutlineGrids()) {
    if (i >= 0 && i < length) write(i);
  }
}

/// Whole runs at once, for the colour texture.
void Fill(Color32* pixels, int32_t length, const Room& room, bool includeOutline, Color32 color) {
  room.ForEachRun([&](int32_t start, int32_t size) {
    const int32_t first = std::max(start, 0), end = std::min(start + size, length);
    // The test matters for a run past the end: start 110, size 5 and length 100 give first 110 and
    // end 100, and `std::fill` must not get a range that runs backwards.
    if (first < end) std::fill(pixels + first, pixels + end, color);
  });
  if (!includeOutline) return;
  for (int32_t i : room.OutlineGrids()) {
    if (i >= 0 && i < length) pixels[i] = color;
  }
}

void Fill(uint8_t* pixels, int32_t length, const Room& room, bool includeOutline, uint8_t value) {
  room.ForEachRun([&](int32_t start, int32_t size) {
    const int32_t first = std::max(start, 0), end = std::min(start + size, length);
    // Without the test, a negative length would turn into a huge `size_t` and `memset` would write
    // far outside the texture.
    if (first < end) std::memset(pixels + first, value, static_cast<size_t>(end - first));
  });
  if (!includeOutline) return;
  for (int32_t i : room.OutlineGrids()) {
    if (i >= 0 && i < length) pixels[i] = value;
  }
}

/// What the first fill reads of the model, taken on the main thread: the fill runs on the painting worker, and a
/// painting reset may dispose of the model and its grid meanwhile.
struct FillSource {
  // The order of these members counts: they are initialised as declared, `own` reads `length` and
  // `custom` reads `own`.
  int32_t length = 0;
  bool extrude = false;
  bool own = false;
  bool custom = false;
  Color32 customColor;
  // The list is a copy, but its pointers share the `Room` objects and keep them alive during the
  // fill.
  std::vector<std::shared_ptr<Room>> rooms;
  std::optional<LineLayer> lineLayer;
  /// Only when lines are drawn into the paint texture, that is without extruded outlines.
  std::vector<uint8_t> lineFactors;
  /// Only when the lines keep their own colours.
  std::vector<Color32> lineTextureColors;

  // The image's own line colours win over a custom colour, but only if there is one for each
  // pixel; a shorter array turns `own` off, so the fill can index it by pixel without a check. The
  // custom colour is stored with alpha 0, ready to serve as the hidden background.
  explicit FillSource(const PaintTextureData& data)
      : length(data.width * data.height),
        extrude(data.isExtrudeRoomOutline),
        own(data.useOriginalLineTexColors && static_cast<int32_t>(data.lineTextureColors.size()) >= length),
        custom(!own && data.useCustomLineColor),
        customColor(WithAlpha(Color32::FromColor(data.customLineColor), 0)),
        rooms(data.rooms),
        lineLayer(data.lineLayer) {
    if (!extrude && data.gridData) {
      const std::vector<uint8_t>& factors = data.gridData->lineFactors;
      // Cut to the picture's length, so that the index of a factor is also a valid pixel index. A
      // shorter array is taken as it is, and the pixels beyond it do not count as lines.
      lineFactors.assign(factors.begin(), factors.begin() + std::min<size_t>(factors.size(), length));
    }
    if (own) lineTextureColors = data.lineTextureColors;
  }
};

// Writes nothing without a line layer, nor with extruded outlines, since `lineFactors` is then
// empty.
template <typename F>
void ForEachLinePixel(const FillSource& source, F&& write) {
  if (!source.lineLayer) return;
  const int32_t length = static_cast<int32_t>(source.lineFactors.size());
  for (int32_t i = 0; i < length; ++i) {
    if (source.lineLayer->IsLine(source.lineFactors[i])) write(i);
  }
}

// Works in layers, where a later one overwrites an earlier one: the hidden background, then the
// opaque lines, then the regions. A valid region that cannot be painted keeps what the first two
// layers gave it.
void InitialFill(Color32* pixels, const FillSource& source) {
  const int32_t length = source.length;
  const bool own = source.own, custom = source.custom;
  const Color32 customColor = source.customColor;
  if (own) {
    for (int32_t i = 0; i < length; ++i) pixels[i] = WithAlpha(source.lineTextureColors[i], 0);
  } else {
    std::fill(pixels, pixels + length, custom ? customColor : kClear);
  }
  if (!source.extrude) {
    ForEachLinePixel(source, [&](int32_t i) {
      // The background already holds the line's colour here, so raising the alpha is enough to
      // show it.
      if (own || custom) {
        pixels[i].a = 255;
      } else {
        pixels[i] = kOpaqueBlack;
      }
    });
  }
  for (const auto& room : source.rooms) {
    if (!room->isValid) {
      if (own) {
        // These colours differ from pixel to pixel, so `Fill`, which writes one colour, does not
        // fit.
        ForEachPixel(*room, false, length, [&](int32_t i) { pixels[i] = WithAlpha(source.lineTextureColors[i], 255); });
      } else {
        Fill(pixels, length, *room, false, custom ? WithAlpha(customColor, 255) : kOpaqueBlack);
      }
    } else if (room->CanPaint()) {
      // Each region waits in its own colour, invisible, so painting it only makes it opaque.
      Fill(pixels, length, *room, false, WithAlpha(room->color, 0));
      // The parts come after their region, so a part's colour stays where both cover a pixel.
      // Their outlines are included, while the region itself is filled without its outline.
      for (const auto& sub : room->subRooms) Fill(pixels, length, *sub, true, WithAlpha(sub->color, 0));
    }
  }
}

// This texture holds no colours, so paintable regions need no step of their own: they stay at 0
// from the `memset`.
void InitialFill(uint8_t* pixels, const FillSource& source) {
  const int32_t length = source.length;
  std::memset(pixels, 0, static_cast<size_t>(length));
  if (!source.extrude) ForEachLinePixel(source, [&](int32_t i) { pixels[i] = kShown; });
  for (const auto& room : source.rooms) {
    if (!room->isValid) Fill(pixels, length, *room, false, kShown);
  }
}

// Callers pass one texture and null for the other. The 8-bit texture gets the region's own alpha
// and ignores `withSubRooms`. Nothing is marked dirty here, so the worker can run this and the
// completion does the marking.
void FillRoom(PaintTexture_Color32_Unsafe* colorTex, PaintTexture_Alpha8_Unsafe* alphaTex, int32_t length,
              const Room& room, bool withSubRooms) {
  if (alphaTex) {
    Fill(alphaTex->GetPixelsReference(), length, room, true, room.color.a);
    return;
  }
  if (!colorTex) return;
  Fill(colorTex->GetPixelsReference(), length, room, true, room.color);
  if (!withSubRooms) return;
  for (const auto& sub : room.subRooms) Fill(colorTex->GetPixelsReference(), length, *sub, true, sub->color);
}

/// The nibble of one channel in a mask pixel: its byte and whether it is the high half.
struct Nibble {
  int byte;
  bool high;
};

// A mask pixel is two bytes; read as a little-endian 16-bit number it is laid out R, G, B, A from
// the top four bits down. A value outside the enum gives nothing, and the callers then leave the
// mask values alone.
std::optional<Nibble> NibbleOf(ColorChannel channel) {
  switch (channel) {
    case ColorChannel::R:
      return Nibble{1, true};
    case ColorChannel::G:
      return Nibble{1, false};
    case ColorChannel::B:
      return Nibble{0, true};
    case ColorChannel::A:
      return Nibble{0, false};
  }
  return std::nullopt;
}

// Replaces half a byte and keeps the other half: on 0x3C, the value 15 gives 0xFC in the high half
// and 0x3F in the low half. Higher bits of `value` are dropped, so 255 also stores 15.
void SetNibble(uint8_t* mask, int32_t index, Nibble nibble, uint8_t value) {
  uint8_t& target = mask[static_cast<size_t>(index) * 2 + nibble.byte];
  target = nibble.high ? static_cast<uint8_t>((target & 0x0F) | (value & 0x0F) << 4)
                       : static_cast<uint8_t>((target & 0xF0) | (value & 0x0F));
}

void ClearRedChannel(PaintTexture_Color16_Unsafe& mask) {
  uint8_t* bytes = mask.GetPixelsReference();
  const size_t count = static_cast<size_t>(mask.width()) * mask.height();
  // Byte 1 holds R above G: 0xF7 becomes 0x07, and a fill running in G keeps its marks.
  for (size_t i = 0; i < count; ++i) bytes[2 * i + 1] &= 0x0F;
  mask.SetDirty();
}

/// Clears the red channel over one group's regions only: a colour change then uploads the two groups' areas.
void ClearRedChannel(PaintTexture_Color16_Unsafe& mask, const RoomGroup& group) {
  uint8_t* bytes = mask.GetPixelsReference();
  const int32_t length = mask.width() * mask.height();
  for (const auto& room : group.rooms) {
    // Includes the outline, as the marking in `ShowHighlightRoomGroup` does; otherwise red bits
    // would stay along the edges.
    ForEachPixel(*room, true, length, [&](int32_t i) { bytes[2 * static_cast<size_t>(i) + 1] &= 0x0F; });
    mask.SetDirty(RectOf(*room, false));
  }
}

// The first match wins. Null means no model or no such id, and the raw pointer is valid only while
// the model keeps the group.
const RoomGroup* FindGroup(const PaintTextureData* data, int32_t groupID) {
  if (!data) return nullptr;
  for (const auto& group : data->roomGroups) {
    if (group->groupID == groupID) return group.get();
  }
  return nullptr;
}

}  // namespace

PaintProcessor::PaintProcessor() = default;
PaintProcessor::~PaintProcessor() = default;

// `onFinish` runs inside this call when there is no model or no task manager, and after the queued
// fill otherwise, so callers must cope with both.
void PaintProcessor::Create(std::shared_ptr<PaintTextureData> data, std::function<void()> onFinish) {
  m_PaintTextureData = data;
  if (!data) {
    if (onFinish) onFinish();
    return;
  }
  m_Use8BitPaintTex = data->useOriginalPicColors;
  // One paint texture is made and the other pointer is not touched. The fill chooses by testing
  // `alphaTex`, so an 8-bit texture left from an earlier picture would win over the new colour
  // texture; the reset beforehand prevents that.
  if (m_Use8BitPaintTex) {
    m_Paint8BitTex = std::make_shared<PaintTexture_Alpha8_Unsafe>(data->width, data->height, "paintTex(8bit)");
  } else {
    m_PaintTex = std::make_shared<PaintTexture_Color32_Unsafe>(data->width, data->height, "paintTex");
  }
  m_SpecialMaskTex = std::make_shared<PaintTexture_Color16_Unsafe>(data->width, data->height, "specialMaskTex");
  // The new mask starts empty, so the old highlight must be forgotten, or a request for the same
  // group id would return early without marking it.
  m_IsHighlight = false;
  m_HighlightGroupID = -1;

  // The worker owns the new textures until the completion; it holds them itself, in case the processor is reset.
  auto fill = [source = std::make_shared<const FillSource>(*data), colorTex = m_PaintTex, alphaTex = m_Paint8BitTex,
               mask = m_SpecialMaskTex] {
    if (alphaTex) {
      InitialFill(alphaTex->GetPixelsReference(), *source);
    } else {
      InitialFill(colorTex->GetPixelsReference(), *source);
    }
    std::memset(mask->GetPixelsReference(), 0, static_cast<size_t>(mask->width()) * mask->height() * 2);
  };
  // Marks the textures it captured, as the members may hold others or none by then, and calls
  // `onFinish` only if `self` still refers to the processor.
  auto finish = [self = engine::Ref<PaintProcessor>(this), colorTex = m_PaintTex, alphaTex = m_Paint8BitTex,
                 mask = m_SpecialMaskTex, onFinish = std::move(onFinish)] {
    if (colorTex) colorTex->SetDirty();
    if (alphaTex) alphaTex->SetDirty();
    mask->SetDirty();
    if (self && onFinish) onFinish();
  };
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  if (!manager) {
    engine::LogError("PaintProcessor: there is no painting task manager; the textures are filled at once");
    fill();
    finish();
    return;
  }
  manager->AddTask(std::move(fill), std::move(finish));
}

bool PaintProcessor::Tick() {
  bool uploaded = false;
  // `|=` evaluates its right side in any case, so one upload does not keep the next texture from
  // its own, as `||` would.
  if (m_PaintTex) uploaded |= m_PaintTex->ApplyIfNeed();
  if (m_SpecialMaskTex) uploaded |= m_SpecialMaskTex->ApplyIfNeed();
  if (m_Paint8BitTex) uploaded |= m_Paint8BitTex->ApplyIfNeed();
  return uploaded;
}

// Writes at once on the calling thread; the change shows after the next `Tick`. In 8-bit mode the
// sub-colour parts are left out of the rectangle, because `FillRoom` skips them there.
void PaintProcessor::PaintRoom(const Room* targetRoom) {
  if (!targetRoom || !m_PaintTextureData) return;
  const int32_t length = m_PaintTextureData->width * m_PaintTextureData->height;
  if (m_Use8BitPaintTex) {
    if (!m_Paint8BitTex) return;
    FillRoom(nullptr, m_Paint8BitTex.get(), length, *targetRoom, false);
    m_Paint8BitTex->SetDirty(RectOf(*targetRoom, false));
  } else {
    if (!m_PaintTex) return;
    FillRoom(m_PaintTex.get(), nullptr, length, *targetRoom, true);
    m_PaintTex->SetDirty(RectOf(*targetRoom, true));
  }
}

// Without a task manager it paints directly, and without a region or a picture it paints nothing.
// In these cases `onFinish` still runs, before the call returns.
void PaintProcessor::PaintRoomAsync(std::shared_ptr<Room> targetRoom, std::function<void()> onFinish) {
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  if (!targetRoom || !m_PaintTextureData || !manager) {
    if (targetRoom && m_PaintTextureData) PaintRoom(targetRoom.get());
    if (onFinish) onFinish();
    return;
  }
  const int32_t length = m_PaintTextureData->width * m_PaintTextureData->height;
  auto colorTex = m_Use8BitPaintTex ? nullptr : m_PaintTex;
  auto alphaTex = m_Use8BitPaintTex ? m_Paint8BitTex : nullptr;
  // The task captures shared pointers and the length, not `this`, so later changes to the members
  // do not affect it. Marking dirty waits for the completion, when the worker has finished
  // writing.
  manager->AddTask([colorTex, alphaTex, targetRoom,
                    length] { FillRoom(colorTex.get(), alphaTex.get(), length, *targetRoom, !alphaTex); },
                   [colorTex, alphaTex, targetRoom, onFinish = std::move(onFinish)] {
                     if (colorTex) colorTex->SetDirty(RectOf(*targetRoom, true));
                     if (alphaTex) alphaTex->SetDirty(RectOf(*targetRoom, false));
                     if (onFinish) onFinish();
                   });
}

// Both textures are written and marked in one call, so the same `Tick` can take up the colour and
// the mask. An unknown channel still paints the region but changes no mask value.
void PaintProcessor::PaintRoomAndPaintMaskWithChannel(const Room* targetRoom, uint8_t maskValue,
                                                      ColorChannel maskChannel) {
  PaintTexture* paint = GetPaintTexture();
  if (!targetRoom || !paint || !m_SpecialMaskTex || !m_PaintTextureData) return;
  const int32_t length = m_PaintTextureData->width * m_PaintTextureData->height;
  FillRoom(m_Use8BitPaintTex ? nullptr : m_PaintTex.get(), m_Use8BitPaintTex ? m_Paint8BitTex.get() : nullptr, length,
           *targetRoom, false);
  if (const std::optional<Nibble> nibble = NibbleOf(maskChannel)) {
    uint8_t* mask = m_SpecialMaskTex->GetPixelsReference();
    ForEachPixel(*targetRoom, true, length, [&](int32_t i) { SetNibble(mask, i, *nibble, maskValue); });
  }
  paint->SetDirty(RectOf(*targetRoom, false));
  m_SpecialMaskTex->SetDirty(RectOf(*targetRoom, false));
}

// Covers the same pixels as the marking call, outline included, so nothing of the mark stays
// behind.
void PaintProcessor::ClearRoomMaskWithChannel(const Room* targetRoom, ColorChannel maskChannel) {
  const std::optional<Nibble> nibble = NibbleOf(maskChannel);
  if (!targetRoom || !m_SpecialMaskTex || !m_PaintTextureData || !nibble) return;
  uint8_t* mask = m_SpecialMaskTex->GetPixelsReference();
  ForEachPixel(*targetRoom, true, m_PaintTextureData->width * m_PaintTextureData->height,
               [&](int32_t i) { SetNibble(mask, i, *nibble, 0); });
  m_SpecialMaskTex->SetDirty(RectOf(*targetRoom, false));
}

void PaintProcessor::ShowHighlightRoomGroup(int32_t groupID, engine::Color) {
  if (m_IsHighlight) {
    if (m_HighlightGroupID == groupID) return;
    // Must come before the new marks and before the id changes: it looks up the old group by that
    // id, and if the two groups share outline pixels, a later clear would wipe the new marks.
    ClearHighlight();
  }
  if (const RoomGroup* group = FindGroup(m_PaintTextureData.get(), groupID); group && m_SpecialMaskTex) {
    uint8_t* mask = m_SpecialMaskTex->GetPixelsReference();
    const int32_t length = m_PaintTextureData->width * m_PaintTextureData->height;
    for (const auto& room : group->rooms) {
      ForEachPixel(*room, true, length, [&](int32_t i) { SetNibble(mask, i, {1, true}, kHighlighted); });
      m_SpecialMaskTex->SetDirty(RectOf(*room, false));
    }
  }
  // Recorded even if no group has this id; `ClearHighlight` then finds none and clears the whole
  // channel.
  m_IsHighlight = true;
  m_HighlightGroupID = groupID;
}

// The clear comes first because it reads the flag: with the flag already off it would clear and
// mark the whole mask instead of one group's areas. The group id keeps its last value.
void PaintProcessor::HideHighlightRoomGroup() {
  ClearHighlight();
  m_IsHighlight = false;
}

void PaintProcessor::ClearHighlight() {
  if (!m_SpecialMaskTex) return;
  // Only the marked group has red bits; without it (another model, no group) the whole channel goes.
  if (const RoomGroup* group = m_IsHighlight ? FindGroup(m_PaintTextureData.get(), m_HighlightGroupID) : nullptr) {
    ClearRedChannel(*m_SpecialMaskTex, *group);
  } else {
    ClearRedChannel(*m_SpecialMaskTex);
  }
}

// Searches the colour groups and not the model's own `rooms`, so a region in no group is not
// found.
std::shared_ptr<Room> PaintProcessor::FindPaintTargetRoom(int32_t gx, int32_t gy) const {
  if (!m_PaintTextureData) return nullptr;
  for (const auto& group : m_PaintTextureData->roomGroups) {
    for (const auto& room : group->rooms) {
      if (room->Contains(gx, gy)) return room;
    }
  }
  return nullptr;
}

// In 8-bit mode only the alpha of the colour is used.
void PaintProcessor::PaintPixel(int32_t index, Color32 color) {
  if (m_Use8BitPaintTex) {
    if (m_Paint8BitTex) m_Paint8BitTex->SetAlpha(index, color.a);
  } else if (m_PaintTex) {
    m_PaintTex->SetPixel32(index, color);
  }
}

void PaintProcessor::PaintPixel(int32_t gx, int32_t gy, Color32 color) {
  // Rows lie one after another: with width 100, (7, 2) is pixel 207. `gx` must be from 0 to width
  // - 1, or the index falls into another row.
  if (m_PaintTextureData) PaintPixel(gx + gy * m_PaintTextureData->width, color);
}

// `pixels` must have space for width times height values. The snapshot and the fill both run on
// the calling thread.
void PaintProcessor::FillUnpainted(const PaintTextureData& data, Color32* pixels) {
  InitialFill(pixels, FillSource(data));
}

void PaintProcessor::FillUnpainted(const PaintTextureData& data, uint8_t* pixels) {
  InitialFill(pixels, FillSource(data));
}

// Runs the whole fill on the calling thread, unlike `Create`, and marks the full texture. The
// highlight state is not touched.
void PaintProcessor::RestartToInitialColor() {
  if (!m_PaintTextureData) return;
  if (m_Use8BitPaintTex && m_Paint8BitTex) {
    FillUnpainted(*m_PaintTextureData, m_Paint8BitTex->GetPixelsReference());
    m_Paint8BitTex->SetDirty();
  } else if (!m_Use8BitPaintTex && m_PaintTex) {
    FillUnpainted(*m_PaintTextureData, m_PaintTex->GetPixelsReference());
    m_PaintTex->SetDirty();
  }
}

// `Dispose` comes before the pointer is dropped because a queued task may share the texture, so
// dropping this pointer need not free it. With null pointers, painting and `Tick` do nothing until
// the next `Create`.
void PaintProcessor::DisposeTextures() {
  if (m_PaintTex) m_PaintTex->Dispose();
  if (m_SpecialMaskTex) m_SpecialMaskTex->Dispose();
  if (m_Paint8BitTex) m_Paint8BitTex->Dispose();
  m_PaintTex.reset();
  m_SpecialMaskTex.reset();
  m_Paint8BitTex.reset();
}

// With `false` the model stays, so `FindPaintTargetRoom` still answers. The mode and highlight
// fields keep their values until the next `Create`.
void PaintProcessor::Reset(bool removePaintTextureData) {
  DisposeTextures();
  if (removePaintTextureData) m_PaintTextureData.reset();
}

void PaintProcessor::Destroy() {
  DisposeTextures();
  m_PaintTextureData.reset();
}

PaintTexture* PaintProcessor::GetPaintTexture() const {
  if (m_Use8BitPaintTex) return m_Paint8BitTex.get();
  return m_PaintTex.get();
}

}  // namespace Tessary
