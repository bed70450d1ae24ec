#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "picture/model/color32.h"
#include "picture/paint/color_channel.h"

namespace Tessary {

class PaintTexture;
class PaintTexture_Alpha8_Unsafe;
class PaintTexture_Color16_Unsafe;
class PaintTexture_Color32_Unsafe;
class PaintTextureData;
class Room;

/// Owns the textures that show the painting of the open picture and is the only code that writes them: it gives
/// them their first content on the painting worker, paints regions, keeps the mask whose red channel marks the
/// highlighted group and whose other channels the fill animation borrows, and uploads changes once per frame.
///
/// A picture whose colours come from its colour image is painted in 8-bit mode, where the 8-bit texture reveals
/// that image; every other picture in colour mode, where the 32-bit texture holds the fills and a pixel shows
/// where its alpha is 255.
class PaintProcessor final : public engine::Object {
 public:
  /// The first fill of a picture's paint texture, before anything is painted: unpainted regions wait invisible in
  /// their own colours, while the lines (without extruded outlines) and the regions that cannot be painted show.
  static void FillUnpainted(const PaintTextureData& data, Color32* pixels);
  static void FillUnpainted(const PaintTextureData& data, uint8_t* pixels);

  PaintProcessor();
  ~PaintProcessor() override;

  void Init() {}
  /// Makes the textures of a new picture and fills them on the painting worker; `onFinish` comes on the main thread
  /// once they are ready. Without a model it only calls `onFinish`. Reset the processor before.
  void Create(std::shared_ptr<PaintTextureData> data, std::function<void()> onFinish);
  /// Uploads the textures that changed; true when any did. Once per frame, after all frame updates.
  bool Tick();
  bool Flush() { return Tick(); }

  void PaintRoom(const Room* targetRoom);
  /// The same writes on the painting worker; `onFinish` on the main thread.
  void PaintRoomAsync(std::shared_ptr<Room> targetRoom, std::function<void()> onFinish);
  /// Paints the region alone, without its sub-colour parts, and sets `maskChannel` to the low 4 bits of `maskValue`
  /// over the same pixels.
  void PaintRoomAndPaintMaskWithChannel(const Room* targetRoom, uint8_t maskValue, ColorChannel maskChannel);
  void ClearRoomMaskWithChannel(const Room* targetRoom, ColorChannel maskChannel);
  /// Marks the group in the mask's red channel; the paint controller applies the colour.
  void ShowHighlightRoomGroup(int32_t groupID, engine::Color highlightColor);
  void HideHighlightRoomGroup();
  /// The first region of a colour group, groups and their regions in order, that holds the pixel.
  std::shared_ptr<Room> FindPaintTargetRoom(int32_t gx, int32_t gy) const;
  void PaintPixel(int32_t index, Color32 color);
  void PaintPixel(int32_t gx, int32_t gy, Color32 color);
  /// Refills the paint texture with its first content; the mask stays.
  void RestartToInitialColor();
  void Reset(bool removePaintTextureData);
  void Destroy();

  bool Use8BitPaintTex() const { return m_Use8BitPaintTex; }
  bool IsHighlight() const { return m_IsHighlight; }
  int32_t HighlightGroupID() const { return m_HighlightGroupID; }
  /// The 8-bit texture in 8-bit mode, else the 32-bit one; none without a picture.
  PaintTexture* GetPaintTexture() const;
  PaintTexture_Color32_Unsafe* GetColorPaintTexture() const { return m_PaintTex.get(); }
  PaintTexture_Alpha8_Unsafe* Get8BitPaintTexture() const { return m_Paint8BitTex.get(); }
  PaintTexture_Color16_Unsafe* GetSpecialMaskTexture() const { return m_SpecialMaskTex.get(); }
  const std::shared_ptr<PaintTextureData>& GetPaintTextureData() const { return m_PaintTextureData; }

 private:
  void DisposeTextures();
  void ClearHighlight();

  std::shared_ptr<PaintTexture_Color32_Unsafe> m_PaintTex;
  std::shared_ptr<PaintTexture_Color16_Unsafe> m_SpecialMaskTex;
  std::shared_ptr<PaintTexture_Alpha8_Unsafe> m_Paint8BitTex;
  bool m_Use8BitPaintTex = false;
  std::shared_ptr<PaintTextureData> m_PaintTextureData;
  bool m_IsHighlight = false;
  int32_t m_HighlightGroupID = -1;
};

}  // namespace Tessary
