/*
 * Holds the replay's picture in memory and repaints it region by region. Create picks one of two
 * pixel formats from the model, a byte per pixel or full colour, and from then until Reset just
 * one of the two textures exists. Painting writes into that texture's pixels and marks the changed
 * part dirty, and Tick uploads it. Before Create and after Reset there is no texture, so painting
 * does nothing and GetPaintTexture gives an empty reference.
 */
#include "painting/playback/paint_playback_processor.h"

#include <algorithm>

#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

/// Every pixel of the region, and of its outline when asked, that lies in the picture.
template <typename F>
void ForEachPixel(const Room& room, bool includeOutline, int32_t length, F&& write) {
  // PaintRoom writes through a raw pixel pointer, so an index outside 0 to length - 1 has to be
  // dropped here.
  room.ForEachGrid(includeOutline, [&](int32_t i) {
    if (i >= 0 && i < length) write(i);
  });
}

// Bounds include both end grids, hence the + 1: left 3 and right 7 make a width of 5. Sub-rooms
// are joined in so that their pixels are uploaded with the room's.
engine::IntRect RectOf(const Room& room) {
  const RoomBounds& b = room.bounds;
  engine::IntRect rect{b.left, b.down, b.right - b.left + 1, b.up - b.down + 1};
  for (const auto& sub : room.subRooms) {
    const RoomBounds& s = sub->bounds;
    rect = engine::Union(rect, {s.left, s.down, s.right - s.left + 1, s.up - s.down + 1});
  }
  return rect;
}

}  // namespace

PaintPlaybackProcessor::PaintPlaybackProcessor() = default;
PaintPlaybackProcessor::~PaintPlaybackProcessor() = default;

void PaintPlaybackProcessor::Create(std::shared_ptr<PaintTextureData> data) {
  if (!data) return;
  if (!m_IsClear) Reset();
  m_PaintTextureData = std::move(data);
  // Settled here for the life of this texture: in the 8-bit form a region leaves only its colour's
  // alpha.
  m_Use8BitPaintTex = m_PaintTextureData->useOriginalPicColors;
  if (m_Use8BitPaintTex) {
    m_Paint8BitTex = std::make_unique<PaintTexture_Alpha8_Unsafe>(m_PaintTextureData->width, m_PaintTextureData->height,
                                                                  "playbackPaintTex(8bit)");
  } else {
    m_PaintTex = std::make_unique<PaintTexture_Color32_Unsafe>(m_PaintTextureData->width, m_PaintTextureData->height,
                                                               "playbackPaintTex");
  }
  m_IsClear = false;
  FillUnpainted();
}

void PaintPlaybackProcessor::Reset() {
  m_PaintTex.reset();
  m_Paint8BitTex.reset();
  m_PaintTextureData.reset();
  m_IsClear = true;
}

PaintTexture* PaintPlaybackProcessor::Texture() const {
  if (m_Paint8BitTex) return m_Paint8BitTex.get();
  return m_PaintTex.get();
}

engine::Ref<engine::Texture> PaintPlaybackProcessor::GetPaintTexture() const {
  const PaintTexture* texture = Texture();
  return texture ? texture->GetTexture() : engine::Ref<engine::Texture>{};
}

bool PaintPlaybackProcessor::Tick() {
  PaintTexture* texture = Texture();
  return texture && texture->ApplyIfNeed();
}

// Needs the model and one texture in place, so Create calls it last and ClearAllRooms checks the
// model first.
void PaintPlaybackProcessor::FillUnpainted() {
  // The replay starts from the painting's own first fill.
  if (m_Paint8BitTex) {
    PaintProcessor::FillUnpainted(*m_PaintTextureData, m_Paint8BitTex->GetPixelsReference());
    m_Paint8BitTex->SetDirty();
    return;
  }
  PaintProcessor::FillUnpainted(*m_PaintTextureData, m_PaintTex->GetPixelsReference());
  m_PaintTex->SetDirty();
}

void PaintPlaybackProcessor::ClearAllRooms() {
  if (m_PaintTextureData) FillUnpainted();
}

void PaintPlaybackProcessor::PaintRoom(const Room& room) {
  if (!m_PaintTextureData) return;
  const int32_t length = m_PaintTextureData->width * m_PaintTextureData->height;
  if (m_Paint8BitTex) {
    uint8_t* pixels = m_Paint8BitTex->GetPixelsReference();
    ForEachPixel(room, true, length, [&](int32_t i) { pixels[i] = room.color.a; });
    m_Paint8BitTex->SetDirty(RectOf(room));
    return;
  }
  if (!m_PaintTex) return;
  Color32* pixels = m_PaintTex->GetPixelsReference();
  ForEachPixel(room, true, length, [&](int32_t i) { pixels[i] = room.color; });
  // Sub-rooms come after the room, so where their pixels overlap the sub-room's colour stays.
  for (const auto& sub : room.subRooms) ForEachPixel(*sub, true, length, [&](int32_t i) { pixels[i] = sub->color; });
  m_PaintTex->SetDirty(RectOf(room));
}

void PaintPlaybackProcessor::PaintPixel(int32_t index, Color32 color) {
  if (m_Paint8BitTex) {
    m_Paint8BitTex->SetAlpha(index, color.a);
  } else if (m_PaintTex) {
    m_PaintTex->SetPixel32(index, color);
  }
}

// Rows follow one another: at width 100, grid (3, 2) is index 203. A gx of width or more would
// fall in a later row.
void PaintPlaybackProcessor::PaintPixel(int32_t gx, int32_t gy, Color32 color) {
  if (m_PaintTextureData) PaintPixel(gx + gy * m_PaintTextureData->width, color);
}

}  // namespace Tessary
