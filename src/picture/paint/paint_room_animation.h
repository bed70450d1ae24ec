#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "framework/pools/collection_pools.h"
#include "picture/paint/color_channel.h"
#include "picture/textures/render_buffer_info.h"

namespace engine {
class Material;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Tessary {

class PaintProcessor;
class Room;

/// The renderer material's properties, resolved once.
struct ShaderIDDefine {
  static const engine::ShaderProperty NoiseTex, RampTex, Center, MaskTex, MaskChannelCol, CurRadius, Aspect;
  static constexpr const char* kUseNoise = "USE_NOISE";
};

/// One running fill animation: a disc that grows from the tap point over the bounds of the filled regions, drawn
/// into the tween buffer in the mask channel that the animation owns, with a material of its own.
class PaintRoomAnimRenderer {
 public:
  static constexpr const char* kShaderName = "Tessary/PicRoomAnimRenderer";

  PaintRoomAnimRenderer();
  ~PaintRoomAnimRenderer();
  PaintRoomAnimRenderer(const PaintRoomAnimRenderer&) = delete;
  PaintRoomAnimRenderer& operator=(const PaintRoomAnimRenderer&) = delete;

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
  /// The drawn quad's size in picture coordinates. Bounds name their last pixel, so the quad reaches one pixel past
  /// the corners, and its own coordinates run past 1 there: the disc keeps the corners' space and still covers the
  /// region's last row and column.
  glm::vec2 m_QuadSize{0, 0};
  glm::vec2 m_QuadUVSize{1, 1};
  std::vector<std::shared_ptr<Room>> targetRooms;
  ColorChannel maskChannel = ColorChannel::G;
  /// This renderer's material; empty when the shader is missing.
  engine::Ref<engine::Material> m_Mat;

  /// Sets the quad, the disc and the duration for filling `rooms` from grid point (gx, gy) of a picture of
  /// `width` x `height` pixels.
  void Prepare(int32_t width, int32_t height, std::span<const std::shared_ptr<Room>> rooms, int32_t gx, int32_t gy,
               bool useNoise, float maxDuration, float minDuration, ColorChannel channel);
  /// Hands the disc and its textures to the material: the noise (or none), the ramp and the processor's mask.
  void PrepareMaterial(bool useNoise, engine::Ref<engine::Texture> noiseTex, engine::Ref<engine::Texture> rampTex,
                       engine::Ref<engine::Texture> maskTex);
  /// Forgets the textures, as the pool takes the renderer back.
  void ReleaseTextures();
  /// Grows the disc linearly with time; finished once the whole duration has passed.
  void Tick(float deltaTime);
  bool isFinish() const { return m_IsFinish; }
  /// Where the disc lives in the tween buffer: the quad's bottom-left corner and its size, in picture coordinates.
  glm::vec4 TweenRect() const { return {m_BottomLeft, m_QuadSize}; }
  /// The quad's own coordinates over that rectangle, from 0 at its bottom-left corner.
  glm::vec4 TweenUV() const { return {0, 0, m_QuadUVSize}; }
  /// The distance from the tap point to the quad's farthest corner, in units of the quad's height.
  float CalcMaxRadius() const;
};

/// The optional blur of the tween buffer: `iteration` steps at 1 / `downSample` of its size.
struct PaintRoomAnimBlurPass {
  static constexpr const char* kShaderName = "Tessary/PicRoomAnimBlur";
  static constexpr int kIterationPass = 2;
  static constexpr int kFinalPass = 3;

  engine::Ref<engine::Material> m_BlurMat;
  engine::ShaderProperty m_ShaderID_BlurSize{"_BlurSize"};
  bool enable = false;
  int downSample = 2;
  float blurSize = 1.5f;
  int iteration = 4;

  /// Blurs the target in place; nothing without a material or while off.
  void DoBlur(const engine::Ref<engine::RenderTarget>& target);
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
  /// The ramp's colours, as "time colour" keys: "0 #FFFFFF; 1 #FFFFFF".
  std::string gradient = "0 #FFFFFF; 1 #FFFFFF";
  PaintRoomAnimBlurPass blurPass;
  static constexpr const char* kNoiseTexturePath = "Textures/paint_tween_noise";
  static constexpr int32_t kRampWidth = 128;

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
  int32_t BufferWidth() const { return m_TweenRenderBuffer.bufferWidth(); }
  int32_t BufferHeight() const { return m_TweenRenderBuffer.bufferHeight(); }
  /// The tween buffer that the picture material reads as "_TweenMask"; empty without a buffer.
  engine::Ref<engine::Texture> GetTweenMaskTexture() const;
  const RenderBufferInfo& TweenRenderBuffer() const { return m_TweenRenderBuffer; }
  /// The ramp, 128 x 1, sampled from `gradient`; empty before `Init`.
  engine::Ref<engine::Texture> RampTexture() const { return m_RampTex; }

 private:
  void ResetChannelStack();
  void ProcessFinishedRenderers(PaintProcessor& processor);
  void RenderTweenMask();
  void BuildRampTexture();

  Game::CSObjectPool<PaintRoomAnimRenderer> m_RoomAnimRendererPool{[](PaintRoomAnimRenderer& renderer) {
                                                                     renderer.m_IsFinish = false;
                                                                     renderer.m_TimerFactor = 0;
                                                                     renderer.m_CurRadius = 0;
                                                                   },
                                                                   [](PaintRoomAnimRenderer& renderer) {
                                                                     renderer.ReleaseTextures();
                                                                     renderer.targetRooms.clear();
                                                                   }};
  std::vector<std::unique_ptr<PaintRoomAnimRenderer>> m_CurrentRoomAnimRendererList;
  RenderBufferInfo m_TweenRenderBuffer;
  std::vector<ColorChannel> m_RemainChannelStack;
  std::vector<engine::Ref<engine::Texture>> m_NoiseTexs;
  engine::Ref<engine::Texture> m_RampTex;
  bool hasBuffer_ = false;
};

}  // namespace Tessary
