#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "picture/model/color32.h"

namespace engine {
class Texture;
}

namespace Tessary {

class PaintTexture;
class PaintTexture_Alpha8_Unsafe;
class PaintTexture_Color32_Unsafe;
class PaintTextureData;
class Room;

/// The time-lapse's own paint texture: the unpainted picture, and the regions painted into it one by one.
class PaintPlaybackProcessor {
 public:
  PaintPlaybackProcessor();
  ~PaintPlaybackProcessor();

  /// A fresh unpainted texture for the model; a processor that holds one is reset first. Nothing without a model.
  void Create(std::shared_ptr<PaintTextureData> data);
  void Reset();
  void Destroy() { Reset(); }
  /// Uploads what changed; true when anything was.
  bool Tick();
  bool Flush() { return Tick(); }
  void PaintRoom(const Room& room);
  /// Back to the unpainted picture.
  void ClearAllRooms();
  void PaintPixel(int32_t index, Color32 color);
  void PaintPixel(int32_t gx, int32_t gy, Color32 color);
  engine::Ref<engine::Texture> GetPaintTexture() const;
  const std::shared_ptr<PaintTextureData>& GetPaintTextureData() const { return m_PaintTextureData; }
  bool IsClear() const { return m_IsClear; }
  bool Use8BitPaintTex() const { return m_Use8BitPaintTex; }

 private:
  void FillUnpainted();
  PaintTexture* Texture() const;

  std::unique_ptr<PaintTexture_Color32_Unsafe> m_PaintTex;
  std::unique_ptr<PaintTexture_Alpha8_Unsafe> m_Paint8BitTex;
  bool m_Use8BitPaintTex = false;
  std::shared_ptr<PaintTextureData> m_PaintTextureData;
  bool m_IsClear = true;
};

}  // namespace Tessary
