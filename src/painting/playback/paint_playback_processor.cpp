#include "painting/playback/paint_playback_processor.h"

#include <algorithm>
#include <cstring>

#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

constexpr uint8_t kShown = 255;
constexpr Color32 kOpaqueBlack{0, 0, 0, 255};

Color32 WithAlpha(Color32 color, uint8_t alpha) {
  color.a = alpha;
  return color;
}

/// Every pixel of the region, and of its outline when asked, that lies in the picture.
template <typename F>
void ForEachPixel(const Room& room, bool includeOutline, int32_t length, F&& write) {
  room.ForEachGrid(includeOutline, [&](int32_t i) {
    if (i >= 0 && i < length) write(i);
  });
}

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

void PaintPlaybackProcessor::FillUnpainted() {
  const PaintTextureData& data = *m_PaintTextureData;
  const int32_t length = data.width * data.height;
  const GridCoreData* grid = data.gridData.get();
  const auto isLine = [&](int32_t i) {
    return grid && data.lineLayer && i < static_cast<int32_t>(grid->lineFactors.size()) &&
           data.lineLayer->IsLine(grid->lineFactors[static_cast<size_t>(i)]);
  };
  if (m_Paint8BitTex) {
    uint8_t* pixels = m_Paint8BitTex->GetPixelsReference();
    std::memset(pixels, 0, static_cast<size_t>(length));
    if (!data.isExtrudeRoomOutline) {
      for (int32_t i = 0; i < length; ++i) {
        if (isLine(i)) pixels[i] = kShown;
      }
    }
    for (const auto& room : data.rooms) {
      if (!room->isValid) ForEachPixel(*room, false, length, [&](int32_t i) { pixels[i] = kShown; });
    }
    m_Paint8BitTex->SetDirty();
    return;
  }
  Color32* pixels = m_PaintTex->GetPixelsReference();
  const bool own = data.useOriginalLineTexColors && static_cast<int32_t>(data.lineTextureColors.size()) >= length;
  for (int32_t i = 0; i < length; ++i) pixels[i] = own ? WithAlpha(data.lineTextureColors[i], 0) : Color32{};
  if (!data.isExtrudeRoomOutline) {
    for (int32_t i = 0; i < length; ++i) {
      if (isLine(i)) pixels[i] = own ? WithAlpha(pixels[i], 255) : kOpaqueBlack;
    }
  }
  for (const auto& room : data.rooms) {
    if (!room->isValid) {
      ForEachPixel(*room, false, length,
                   [&](int32_t i) { pixels[i] = own ? WithAlpha(pixels[i], 255) : kOpaqueBlack; });
    } else if (room->CanPaint()) {
      ForEachPixel(*room, false, length, [&](int32_t i) { pixels[i] = WithAlpha(room->color, 0); });
      for (const auto& sub : room->subRooms) {
        ForEachPixel(*sub, true, length, [&](int32_t i) { pixels[i] = WithAlpha(sub->color, 0); });
      }
    }
  }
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

void PaintPlaybackProcessor::PaintPixel(int32_t gx, int32_t gy, Color32 color) {
  if (m_PaintTextureData) PaintPixel(gx + gy * m_PaintTextureData->width, color);
}

}  // namespace Tessary
