#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/io/image.h"
#include "engine/render/dirty_rects.h"
#include "engine/render/rect_int.h"
#include "picture/model/color32.h"
#include "picture/textures/color16_barg4444.h"

namespace engine {
class Texture;
}

namespace Tessary {

/// What the three paint textures share: pixel memory that painting writes directly, the rectangles changed since the
/// last upload, and an upload of only those rectangles at most once per frame. The pixel memory is the engine
/// texture's own, row 0 at the bottom; nothing is copied. Made on the main thread.
class PaintTexture {
 public:
  PaintTexture(int32_t width, int32_t height, engine::PixelFormat format, std::string name);
  /// The engine texture goes with the last holder; off the main thread it goes on the main thread's next frame.
  ~PaintTexture();
  PaintTexture(const PaintTexture&) = delete;
  PaintTexture& operator=(const PaintTexture&) = delete;

  int32_t width() const { return m_Width; }
  int32_t height() const { return m_Height; }
  const std::string& name() const { return m_Name; }
  bool IsDirty() const { return !m_Dirty.empty(); }
  /// What changed since the last upload.
  const engine::DirtyRects& Changed() const { return m_Dirty; }
  bool IsDisposed() const { return m_IsDisposed; }

  /// The engine texture that materials show; empty once disposed.
  engine::Ref<engine::Texture> GetTexture() const;
  /// The pixel memory.
  const engine::Image& Pixels() const { return *m_Pixels; }
  /// The pixel memory viewed as elements of T, for bulk writes; call `SetDirty` after them.
  template <typename T>
  T* GetPixelsReference() {
    return reinterpret_cast<T*>(m_Pixels->pixels.data());
  }
  /// The whole texture changed.
  void SetDirty();
  /// Only this rectangle changed; it joins those waiting for upload.
  void SetDirty(const engine::IntRect& changed);
  /// Uploads the changed rectangles when there are some and the texture lives; true when it uploaded.
  bool ApplyIfNeed();
  /// No more uploads; the texture itself goes with the wrapper, since a fill on the painting worker may still be
  /// writing its pixels.
  void Dispose();

 protected:
  void Dirty(int32_t index) { SetDirty({index % m_Width, index / m_Width, 1, 1}); }

  engine::Ref<engine::Texture> m_TargetTex;
  engine::Image* m_Pixels;
  int32_t m_Width;
  int32_t m_Height;
  engine::DirtyRects m_Dirty;
  bool m_IsDisposed = false;
  std::string m_Name;
};

/// 32-bit colour: red, green, blue, alpha.
class PaintTexture_Color32_Unsafe final : public PaintTexture {
 public:
  PaintTexture_Color32_Unsafe(int32_t width, int32_t height, std::string name)
      : PaintTexture(width, height, engine::PixelFormat::RGBA32, std::move(name)) {}

  Color32* GetPixelsReference() { return PaintTexture::GetPixelsReference<Color32>(); }
  void SetPixel32(int32_t index, Color32 color) {
    GetPixelsReference()[index] = color;
    Dirty(index);
  }
  void SetPixel32(int32_t x, int32_t y, Color32 color) { SetPixel32(x + y * m_Width, color); }
  void SetPixel32WithChannel_R(int32_t index, uint8_t value) { SetByte(index, 0, value); }
  void SetPixel32WithChannel_G(int32_t index, uint8_t value) { SetByte(index, 1, value); }
  void SetPixel32WithChannel_B(int32_t index, uint8_t value) { SetByte(index, 2, value); }
  void SetPixel32WithChannel_A(int32_t index, uint8_t value) { SetByte(index, 3, value); }

 private:
  void SetByte(int32_t index, int channel, uint8_t value) {
    m_Pixels->pixels[static_cast<size_t>(index) * 4 + channel] = value;
    Dirty(index);
  }
};

/// 16-bit colour of four 4-bit channels, used as a four-channel mask.
class PaintTexture_Color16_Unsafe final : public PaintTexture {
 public:
  PaintTexture_Color16_Unsafe(int32_t width, int32_t height, std::string name)
      : PaintTexture(width, height, engine::PixelFormat::RGBA4444, std::move(name)) {}

  uint8_t* GetPixelsReference() { return PaintTexture::GetPixelsReference<uint8_t>(); }
  void SetPixel16(int32_t index, Color16_BARG4444 color) {
    PaintTexture::GetPixelsReference<Color16_BARG4444>()[index] = color;
    Dirty(index);
  }
  void SetPixel16(int32_t x, int32_t y, Color16_BARG4444 color) { SetPixel16(x + y * m_Width, color); }
  /// Each writes the low 4 bits of `value` into its nibble and keeps the other nibble of the byte.
  void SetPixel16WithChannel_R(int32_t index, uint8_t value) { SetNibble(index, 1, true, value); }
  void SetPixel16WithChannel_G(int32_t index, uint8_t value) { SetNibble(index, 1, false, value); }
  void SetPixel16WithChannel_B(int32_t index, uint8_t value) { SetNibble(index, 0, true, value); }
  void SetPixel16WithChannel_A(int32_t index, uint8_t value) { SetNibble(index, 0, false, value); }
  Color16_BARG4444 GetPixel16(int32_t index) const {
    return reinterpret_cast<const Color16_BARG4444*>(m_Pixels->pixels.data())[index];
  }

 private:
  void SetNibble(int32_t index, int byte, bool high, uint8_t value) {
    uint8_t& target = m_Pixels->pixels[static_cast<size_t>(index) * 2 + byte];
    target = high ? static_cast<uint8_t>((target & 0x0F) | (value & 0x0F) << 4)
                  : static_cast<uint8_t>((target & 0xF0) | (value & 0x0F));
    Dirty(index);
  }
};

/// 8-bit alpha.
class PaintTexture_Alpha8_Unsafe final : public PaintTexture {
 public:
  PaintTexture_Alpha8_Unsafe(int32_t width, int32_t height, std::string name)
      : PaintTexture(width, height, engine::PixelFormat::Alpha8, std::move(name)) {}

  uint8_t* GetPixelsReference() { return PaintTexture::GetPixelsReference<uint8_t>(); }
  void SetAlpha(int32_t index, uint8_t a) {
    m_Pixels->pixels[static_cast<size_t>(index)] = a;
    Dirty(index);
  }
  void SetAlpha(int32_t x, int32_t y, uint8_t a) { SetAlpha(x + y * m_Width, a); }
};

}  // namespace Tessary
