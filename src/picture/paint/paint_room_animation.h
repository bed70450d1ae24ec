#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "picture/paint/color_channel.h"

namespace engine {
class Material;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Tessary {

class PaintProcessor;
class Room;

/// One running fill animation: a disc that grows from the tap point over the bounds of the filled regions, drawn
/// into the tween buffer in the mask channel that the animation owns.
class PaintRoomAnimRenderer {
 public:
  /// The corners of the quad, in picture coordinates from 0 to 1.
  glm::vec2 m_BottomLeft{0, 0}, m_TopLeft{0, 0}, m_TopRight{0, 0}, m_BottomRight{0, 0};
  /// The tap point in the quad's own 0 to 1 coordinates.
  glm::vec2 m_Center{0, 0};
  /// Width over height of the quad; the disc's x is scaled by it.
  float m_Aspect = 1;
  float m_CurRadius = 0;
  float m_StartRadius = 0;
  float m_EndRadius = 0;
  float m_Duration = 0;
  float m_TimerFactor = 0;
  bool m_IsFinish = false;
  /// The quad's size in picture coordinates, a span of zero pixels counting as one, as for the centre and aspect.
  glm::vec2 m_QuadSize{0, 0};
  std::vector<std::shared_ptr<Room>> targetRooms;
  ColorChannel maskChannel = ColorChannel::G;

  /// Sets the quad, the disc and the duration for filling `rooms` from grid point (gx, gy) of a picture of
  /// `width` x `height` pixels.
  void Prepare(int32_t width, int32_t height, std::span<const std::shared_ptr<Room>> rooms, int32_t gx, int32_t gy,
               bool useNoise, float maxDuration, float minDuration, ColorChannel channel);
  /// Grows the disc linearly with time; finished once the whole duration has passed.
  void Tick(float deltaTime);
  bool isFinish() const { return m_IsFinish; }
  /// Where the disc lives in the tween buffer: the quad's bottom-left corner and its size, in picture coordinates.
  glm::vec4 TweenRect() const { return {m_BottomLeft, m_QuadSize}; }
  /// The distance from the tap point to the quad's farthest corner, in units of the quad's height.
  float CalcMaxRadius() const;
};

/// Runs the fill animations of the painting: the colour of a filled region spreads as a growing disc from the tap.
/// The paint processor writes the colour at once and marks the pixels in a mask channel; the picture shows a marked
/// pixel's new colour only inside its channel's disc, until the animation ends and clears the mark. At most three
/// run at once, one in each of the mask's channels G, B and A.
class PaintRoomAnimation final : public engine::Component {
 public:
  static constexpr int64_t kLargeArea = 1048576;
  static constexpr int64_t kMiddleArea = 262144;
  static constexpr int64_t kSmallArea = 65536;

  bool allowAnim = true;
  float maxDuration = 0.5f;
  float minDuration = 0.2f;
  bool useNoise = false;
  /// The tween buffer is the picture's size divided by this.
  int32_t bufferSizeDivide = 4;

  void Bind(engine::Fields& fields) override;

  /// Whether fills animate: the player's switch and this component's own.
  bool IsAnimatedFillOn() const;
  void Init();
  void InitRenderBuffer(int32_t paintWidth, int32_t paintHeight);
  void ResetData();
  /// At least one channel is free.
  bool CanPlay() const;
  bool IsAllFinish() const { return m_CurrentRoomAnimRendererList.empty(); }
  void PlayPaintRoom(PaintProcessor& processor, std::shared_ptr<Room> room, int32_t gx, int32_t gy);
  /// One animation for all the rooms from (gx, gy); with every channel taken, the rooms are painted at once.
  void PlayPaintRooms(PaintProcessor& processor, std::span<const std::shared_ptr<Room>> rooms, int32_t gx, int32_t gy);
  /// Retires the animations that finished, clearing their mask channel over their regions and sub-colour parts.
  void PreTick(PaintProcessor& processor);
  void Tick(float deltaTime);
  /// Frees every channel and renderer; the mask is left as it is.
  void StopAll();
  void ReleaseRenderBuffer();
  void ClearTweenRT();
  void OnDestroy() override;

  const std::vector<std::unique_ptr<PaintRoomAnimRenderer>>& Running() const { return m_CurrentRoomAnimRendererList; }
  int32_t BufferWidth() const { return bufferWidth_; }
  int32_t BufferHeight() const { return bufferHeight_; }
  /// The tween buffer that the picture material reads as "_TweenMask"; empty without a buffer.
  engine::Ref<engine::Texture> TweenMaskTexture() const;

 private:
  void ResetChannelStack();
  std::unique_ptr<PaintRoomAnimRenderer> TakeRenderer();
  void ReturnRenderer(std::unique_ptr<PaintRoomAnimRenderer> renderer);
  void RenderTweenMask();

  // TODO: CSObjectPool, once the framework's pools are on main.
  std::vector<std::unique_ptr<PaintRoomAnimRenderer>> m_RoomAnimRendererPool;
  std::vector<std::unique_ptr<PaintRoomAnimRenderer>> m_CurrentRoomAnimRendererList;
  std::vector<ColorChannel> m_RemainChannelStack;
  engine::Ref<engine::RenderTarget> m_TweenRenderBuffer;
  /// Draws every renderer's disc in turn; its values are set before each draw.
  engine::Ref<engine::Material> m_DiscMat;
  bool hasBuffer_ = false;
  int32_t bufferWidth_ = 0;
  int32_t bufferHeight_ = 0;
};

}  // namespace Tessary
