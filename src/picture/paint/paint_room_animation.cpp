/*
 * Animates a fill as a disc that grows from the tapped pixel until it covers the painted regions.
 * `PlayPaintRooms` takes a mask channel from the stack, has the processor write the final colours
 * and the marks, and starts a pooled renderer. `Tick` grows the discs and draws them into the
 * tween buffer; `PreTick` clears the marks of finished fills and gives their channel and renderer
 * back. With no channel left, regions are painted without animation. `InitRenderBuffer` must have
 * made the buffer before a disc can be drawn.
 */
#include "picture/paint/paint_room_animation.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/gradient.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

constexpr uint8_t kMaskFull = 255;
// Shares of the end radius: a smaller region starts with a larger part of its disc already grown.
constexpr float kMiddleAreaStart = 0.1f;
constexpr float kSmallAreaStart = 0.2f;
const engine::Color kCleared{0, 0, 0, 0};

// A vector with a single 1 picks out the channel; a value outside the enum gives zeros and picks
// none.
glm::vec4 ChannelColor(ColorChannel channel) {
  switch (channel) {
    case ColorChannel::R:
      return {1, 0, 0, 0};
    case ColorChannel::G:
      return {0, 1, 0, 0};
    case ColorChannel::B:
      return {0, 0, 1, 0};
    case ColorChannel::A:
      return {0, 0, 0, 1};
  }
  return {0, 0, 0, 0};
}

/// Picks among the noise textures; which one is only a matter of looks.
std::minstd_rand& NoiseRandom() {
  static std::minstd_rand random(std::random_device{}());
  return random;
}

/// The renderers' shader, looked up once for all of them.
engine::Ref<engine::Shader> RendererShader() {
  // A failed lookup is not remembered, so the next renderer tries again.
  static engine::Ref<engine::Shader> shader;
  if (!shader) shader = engine::Shader::Find(PaintRoomAnimRenderer::kShaderName);
  return shader;
}

}  // namespace

const engine::ShaderProperty ShaderIDDefine::NoiseTex{"_NoiseTex"};
const engine::ShaderProperty ShaderIDDefine::RampTex{"_RampTex"};
const engine::ShaderProperty ShaderIDDefine::Center{"_Center"};
const engine::ShaderProperty ShaderIDDefine::MaskTex{"_MaskTex"};
const engine::ShaderProperty ShaderIDDefine::MaskChannelCol{"_MaskChannelCol"};
const engine::ShaderProperty ShaderIDDefine::CurRadius{"_CurRadius"};
const engine::ShaderProperty ShaderIDDefine::Aspect{"_Aspect"};

ENGINE_COMPONENT(PaintRoomAnimation);

// Without the shader there is no material: the renderer draws nothing, but still runs its time and
// finishes, so its channel comes back.
PaintRoomAnimRenderer::PaintRoomAnimRenderer() {
  if (const engine::Ref<engine::Shader> shader = RendererShader()) m_Mat = engine::Material::Create(shader);
}

PaintRoomAnimRenderer::~PaintRoomAnimRenderer() { engine::DestroyImmediate(m_Mat); }

// Call it after `Prepare`, which sets the centre, aspect and channel read here. The radius is left
// out because it changes while the disc grows and is set at drawing time.
void PaintRoomAnimRenderer::PrepareMaterial(bool useNoise, engine::Ref<engine::Texture> noiseTex,
                                            engine::Ref<engine::Texture> rampTex,
                                            engine::Ref<engine::Texture> maskTex) {
  engine::Material* mat = m_Mat.Get();
  if (!mat) return;
  mat->SetTexture(ShaderIDDefine::NoiseTex, noiseTex);
  mat->SetTexture(ShaderIDDefine::RampTex, rampTex);
  mat->SetVector(ShaderIDDefine::Center, {m_Center, 0, 0});
  mat->SetFloat(ShaderIDDefine::Aspect, m_Aspect);
  mat->SetTexture(ShaderIDDefine::MaskTex, maskTex);
  mat->SetVector(ShaderIDDefine::MaskChannelCol, ChannelColor(maskChannel));
  mat->SetKeyword(ShaderIDDefine::kUseNoise, useNoise);
}

// The ramp stays set; `PrepareMaterial` sets all three textures again for the next fill.
void PaintRoomAnimRenderer::ReleaseTextures() {
  if (engine::Material* mat = m_Mat.Get()) {
    mat->SetTexture(ShaderIDDefine::NoiseTex, {});
    mat->SetTexture(ShaderIDDefine::MaskTex, {});
  }
}

// Shrinks the target into a temporary one, blurs there and writes the result back at full size.
// With `downSample` 4, a target of 512 by 256 is blurred at 128 by 64. With `iteration` 0 just the
// final pass is applied. When the pass is off, or the material, target or a positive divisor is
// lacking, the target stays as it was.
void PaintRoomAnimBlurPass::DoBlur(const engine::Ref<engine::RenderTarget>& target) {
  engine::Material* mat = m_BlurMat.Get();
  if (!enable || !mat || !target || downSample <= 0) return;
  const engine::RenderTargetOptions options{.depth = false};
  const int width = std::max(target->Width() / downSample, 1), height = std::max(target->Height() / downSample, 1);
  engine::Ref<engine::RenderTarget> current = engine::RenderTarget::GetTemporary(width, height, options);
  engine::Graphics::Blit(target->ColorTexture(), current);
  mat->SetFloat(m_ShaderID_BlurSize, blurSize);
  for (int i = 0; i < iteration; ++i) {
    // A pass reads one target and writes another, so a round needs a second one. Releasing the old
    // one straight after keeps at most two temporaries in use and leaves one for the final pass.
    const engine::Ref<engine::RenderTarget> next = engine::RenderTarget::GetTemporary(width, height, options);
    engine::Graphics::Blit(current->ColorTexture(), next, *mat, kIterationPass);
    engine::RenderTarget::ReleaseTemporary(current);
    current = next;
  }
  engine::Graphics::Blit(current->ColorTexture(), target, *mat, kFinalPass);
  engine::RenderTarget::ReleaseTemporary(current);
}

void PaintRoomAnimRenderer::Prepare(int32_t width, int32_t height, std::span<const std::shared_ptr<Room>> rooms,
                                    int32_t gx, int32_t gy, bool, float maxDuration, float minDuration,
                                    ColorChannel channel) {
  // `rooms` must not be empty or hold null; `PlayPaintRooms` checks both. One disc serves the
  // joint bounds of the regions.
  RoomBounds bounds = rooms.front()->bounds;
  for (const auto& room : rooms) bounds.EncapsulateBounds(room->bounds);
  const auto w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  m_BottomLeft = {static_cast<float>(bounds.left) / w, static_cast<float>(bounds.down) / h};
  m_TopLeft = {static_cast<float>(bounds.left) / w, static_cast<float>(bounds.up) / h};
  m_TopRight = {static_cast<float>(bounds.right) / w, static_cast<float>(bounds.up) / h};
  m_BottomRight = {static_cast<float>(bounds.right) / w, static_cast<float>(bounds.down) / h};

  // A region one pixel wide or high has no span; it counts as one, so that centre and aspect stay finite.
  const auto spanX = static_cast<float>(std::max(bounds.width(), 1));
  const auto spanY = static_cast<float>(std::max(bounds.height(), 1));
  // Measured in spans from the lower left corner of the bounds. For columns 10 to 19 and rows 20
  // to 24 the spans are 9 and 4, so a tap at (10, 24) gives the centre (0, 1) and the aspect 2.25.
  m_Center = {static_cast<float>(gx - bounds.left) / spanX, static_cast<float>(gy - bounds.down) / spanY};
  // Pixel counts are one more than spans: the same bounds cover 10 by 5 pixels, so the UV size is
  // 10/9 by 5/4 and the quad includes the last column and row.
  const auto pixelsX = static_cast<float>(bounds.width() + 1), pixelsY = static_cast<float>(bounds.height() + 1);
  m_QuadSize = {pixelsX / w, pixelsY / h};
  m_QuadUVSize = {pixelsX / spanX, pixelsY / spanY};
  m_Aspect = spanX / spanY;
  m_CurRadius = 0;
  // Reads the centre and the aspect, so both must be set by now.
  m_EndRadius = CalcMaxRadius();

  // Multiplied in 64 bits, so that large bounds do not overflow. The factors are spans, so a
  // region one pixel wide has area 0 and gets the shortest duration.
  const int64_t area = static_cast<int64_t>(bounds.width()) * bounds.height();
  if (area > PaintRoomAnimation::kLargeArea) {
    m_StartRadius = 0;
    m_Duration = maxDuration;
  } else {
    m_StartRadius = (area > PaintRoomAnimation::kMiddleArea ? kMiddleAreaStart : kSmallAreaStart) * m_EndRadius;
    // The duration grows evenly with the area: halfway between the small and the large limit, a
    // `minDuration` of 0.5 and a `maxDuration` of 1.5 give 1.0.
    const float share =
        std::clamp(static_cast<float>(area - PaintRoomAnimation::kSmallArea) /
                       static_cast<float>(PaintRoomAnimation::kLargeArea - PaintRoomAnimation::kSmallArea),
                   0.f, 1.f);
    m_Duration =
        area <= PaintRoomAnimation::kSmallArea ? minDuration : minDuration + (maxDuration - minDuration) * share;
  }
  // The disc's place and radius reach the tween buffer's material when it is drawn.
  m_TimerFactor = 0;
  // Renderers are pooled, so the flag of the last run must go, or the next `PreTick` would remove
  // this fill at once.
  m_IsFinish = false;
  maskChannel = channel;
}

// The distance from the centre to the farthest corner of the bounds, in units of their height: y
// runs from 0 to 1 and x from 0 to the aspect. |c - 0.5| + 0.5 is the larger of c and 1 - c for a
// tap within the bounds. For the centre (0, 1) and the aspect 2.25, dx is 2.25 and dy is 1, so the
// radius is about 2.46.
float PaintRoomAnimRenderer::CalcMaxRadius() const {
  const float dy = std::abs(m_Center.y - 0.5f) + 0.5f;
  const float dx = std::abs((m_Center.x - 0.5f) * m_Aspect) + 0.5f * m_Aspect;
  return std::sqrt(dx * dx + dy * dy);
}

void PaintRoomAnimRenderer::Tick(float deltaTime) {
  if (m_IsFinish) return;
  // The factor is the share of the duration played so far: a frame of 0.1 in a duration of 0.5
  // adds 0.2. It may pass 1, so the radius uses a clamped value and stops at the end radius. A
  // duration of 0 or less finishes in one tick.
  m_TimerFactor += m_Duration > 0 ? deltaTime / m_Duration : 1.f;
  m_CurRadius = m_StartRadius + (m_EndRadius - m_StartRadius) * std::clamp(m_TimerFactor, 0.f, 1.f);
  if (m_TimerFactor >= 1) m_IsFinish = true;
}

void PaintRoomAnimation::Bind(engine::Fields& fields) {
  fields("allowAnim", allowAnim)("maxDuration", maxDuration)("minDuration", minDuration)("useNoise", useNoise)(
      "bufferSizeDivide", bufferSizeDivide)("gradient", gradient)("blurEnable", blurPass.enable)(
      "blurDownSample", blurPass.downSample)("blurSize", blurPass.blurSize)("blurIteration", blurPass.iteration);
}

bool PaintRoomAnimation::IsAnimatedFillOn() const { return PaintSetting::AllowPaintTween && allowAnim; }

// Creates nothing while the animation is off. The ramp and the channel stack are made anew on each
// call; the noise list and the blur material are kept once they exist.
void PaintRoomAnimation::Init() {
  if (!IsAnimatedFillOn()) return;
  BuildRampTexture();
  ResetChannelStack();
  if (m_NoiseTexs.empty()) {
    if (engine::Ref<engine::Texture> noise = engine::Resources::Load<engine::Texture>(kNoiseTexturePath)) {
      m_NoiseTexs.push_back(noise);
    }
  }
  if (!blurPass.m_BlurMat) blurPass.m_BlurMat = engine::Material::Create(PaintRoomAnimBlurPass::kShaderName);
}

// A gradient that cannot be parsed is logged and replaced by a default `Gradient`, so the fills
// still get a ramp.
void PaintRoomAnimation::BuildRampTexture() {
  engine::Result<engine::Gradient> parsed = engine::Gradient::Parse(gradient);
  if (!parsed) engine::LogError("PaintRoomAnimation: the gradient '{}' cannot be read: {}", gradient, parsed.message());
  const engine::Gradient ramp = parsed ? *parsed : engine::Gradient{};
  engine::DestroyImmediate(m_RampTex);
  m_RampTex = engine::Texture::Create(kRampWidth, 1);
  uint8_t* pixels = m_RampTex->Pixels().pixels.data();
  for (int32_t i = 0; i < kRampWidth; ++i) {
    // The first texel samples the gradient at 0, and the last one stays a step short of 1.
    const engine::Color color = ramp.Evaluate(static_cast<float>(i) / kRampWidth);
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (int c = 0; c < 4; ++c) {
      // The clamp keeps the cast in range; the cast drops the fraction, so 0.5 becomes 127.
      pixels[4 * i + c] = static_cast<uint8_t>(std::clamp(channels[c], 0.f, 1.f) * 255.f);
    }
  }
  m_RampTex->Apply();
  // Comes last, since the pixels must be written and applied while the texture is still readable.
  m_RampTex->MakeNoLongerReadable();
}

// The division drops the fraction: 1000 / 3 gives 333. A divisor of 0 is not divided by and ends
// in the one-pixel buffer.
void PaintRoomAnimation::InitRenderBuffer(int32_t paintWidth, int32_t paintHeight) {
  const int32_t width = bufferSizeDivide != 0 ? paintWidth / bufferSizeDivide : 0;
  const int32_t height = bufferSizeDivide != 0 ? paintHeight / bufferSizeDivide : 0;
  if (hasBuffer_ && width == BufferWidth() && height == BufferHeight()) return;
  ReleaseRenderBuffer();
  // A picture smaller than the divisor still gets a buffer of one pixel.
  m_TweenRenderBuffer.Create(std::max(width, 1), std::max(height, 1), false);
  hasBuffer_ = true;
}

// The running list is left as it is. A renderer still in it later finds its channel already on the
// stack, which is why a channel is looked for before it is pushed back.
void PaintRoomAnimation::ResetData() {
  if (!IsAnimatedFillOn()) return;
  ClearTweenRT();
  ResetChannelStack();
}

// R is left out because it marks the highlighted group, so three fills can run together.
void PaintRoomAnimation::ResetChannelStack() {
  // Handed out from the back: G first, then B, then A.
  m_RemainChannelStack = {ColorChannel::A, ColorChannel::B, ColorChannel::G};
}

bool PaintRoomAnimation::CanPlay() const { return allowAnim && !m_RemainChannelStack.empty(); }

void PaintRoomAnimation::PlayPaintRoom(PaintProcessor& processor, std::shared_ptr<Room> room, int32_t gx, int32_t gy) {
  const std::shared_ptr<Room> rooms[] = {std::move(room)};
  PlayPaintRooms(processor, rooms, gx, gy);
}

void PaintRoomAnimation::PlayPaintRooms(PaintProcessor& processor, std::span<const std::shared_ptr<Room>> rooms,
                                        int32_t gx, int32_t gy) {
  // An empty list or a single null region rejects the whole call, before a channel is taken or a
  // pixel written.
  if (rooms.empty() || std::any_of(rooms.begin(), rooms.end(), [](const auto& room) { return !room; })) return;
  if (m_RemainChannelStack.empty()) {
    engine::LogInfo("当前动画通道已满，暂不能使用PaintTween，自动换成普通Paint");
    // `PaintRoom` takes care of the sub-colour parts by itself, so they are not listed here.
    for (const auto& room : rooms) processor.PaintRoom(room.get());
    return;
  }
  const ColorChannel channel = m_RemainChannelStack.back();
  m_RemainChannelStack.pop_back();
  for (const auto& room : rooms) {
    processor.PaintRoomAndPaintMaskWithChannel(room.get(), kMaskFull, channel);
    // The call for the region leaves its parts out. They follow in the same channel, after the
    // region, so that the region's colour does not cover theirs.
    for (const auto& sub : room->subRooms) processor.PaintRoomAndPaintMaskWithChannel(sub.get(), kMaskFull, channel);
  }
  std::unique_ptr<PaintRoomAnimRenderer> renderer = m_RoomAnimRendererPool.Pop();
  const PaintTextureData* data = processor.GetPaintTextureData().get();
  renderer->Prepare(data ? data->width : 1, data ? data->height : 1, rooms, gx, gy, useNoise, maxDuration, minDuration,
                    channel);
  engine::Ref<engine::Texture> noise;
  if (!m_NoiseTexs.empty()) {
    // The distribution includes both limits, hence the - 1; on an empty list the subtraction would
    // wrap round, so the check above is needed.
    std::uniform_int_distribution<size_t> pick(0, m_NoiseTexs.size() - 1);
    noise = m_NoiseTexs[pick(NoiseRandom())];
  }
  const PaintTexture_Color16_Unsafe* mask = processor.GetSpecialMaskTexture();
  renderer->PrepareMaterial(useNoise, noise, m_RampTex, mask ? mask->GetTexture() : engine::Ref<engine::Texture>{});
  // Kept so that the marks of these same regions can be cleared at the end; the shared pointers
  // also keep the regions alive until then.
  renderer->targetRooms.assign(rooms.begin(), rooms.end());
  m_CurrentRoomAnimRendererList.push_back(std::move(renderer));
}

// Removes what an earlier `Tick` finished. `Tick` leaves a finished renderer in the list, so its
// full disc is still drawn before it goes.
void PaintRoomAnimation::PreTick(PaintProcessor& processor) {
  if (!IsAnimatedFillOn()) return;
  ProcessFinishedRenderers(processor);
}

void PaintRoomAnimation::ProcessFinishedRenderers(PaintProcessor& processor) {
  const bool wasRunning = !m_CurrentRoomAnimRendererList.empty();
  // Goes backwards, so an erase shifts only entries already visited. The test comes before the
  // decrement, so the unsigned index does not wrap inside the loop.
  for (size_t i = m_CurrentRoomAnimRendererList.size(); i-- > 0;) {
    if (!m_CurrentRoomAnimRendererList[i]->isFinish()) continue;
    std::unique_ptr<PaintRoomAnimRenderer> renderer = std::move(m_CurrentRoomAnimRendererList[i]);
    m_CurrentRoomAnimRendererList.erase(m_CurrentRoomAnimRendererList.begin() + static_cast<std::ptrdiff_t>(i));
    // The sub-colour parts were marked with their regions, so they are cleared with them.
    for (const auto& room : renderer->targetRooms) {
      // The marks go before the channel is handed back, so the next fill in it starts without the
      // old ones.
      processor.ClearRoomMaskWithChannel(room.get(), renderer->maskChannel);
      for (const auto& sub : room->subRooms) processor.ClearRoomMaskWithChannel(sub.get(), renderer->maskChannel);
    }
    if (std::find(m_RemainChannelStack.begin(), m_RemainChannelStack.end(), renderer->maskChannel) ==
        m_RemainChannelStack.end()) {
      m_RemainChannelStack.push_back(renderer->maskChannel);
    }
    m_RoomAnimRendererPool.Push(std::move(renderer));
  }
  // `RenderTweenMask` returns early on an empty list, so without this clear the last full disc
  // would stay in the buffer.
  if (wasRunning && m_CurrentRoomAnimRendererList.empty()) ClearTweenRT();
}

void PaintRoomAnimation::Tick(float deltaTime) {
  if (!IsAnimatedFillOn()) return;
  for (const auto& renderer : m_CurrentRoomAnimRendererList) renderer->Tick(deltaTime);
  RenderTweenMask();
}

void PaintRoomAnimation::RenderTweenMask() {
  const engine::Ref<engine::RenderTarget>& buffer = m_TweenRenderBuffer.frontBuffer();
  if (m_CurrentRoomAnimRendererList.empty() || !hasBuffer_ || !buffer) return;
  {
    engine::ActiveTargetScope scope(buffer);
    engine::Graphics::Clear(kCleared);
    // Each disc adds its own channel over its quad. Premultiplied blending adds colour channels but scales what is
    // there by the alpha drawn, so the alpha channel's disc goes first, into the cleared buffer.
    for (const bool alphaChannel : {true, false}) {
      for (const auto& renderer : m_CurrentRoomAnimRendererList) {
        engine::Material* mat = renderer->m_Mat.Get();
        // The first round takes the renderers of channel A, the second the rest. Drawn later, a
        // disc with alpha 1 would scale a green 1 already there by 1 - 1 and wipe it out.
        if (!mat || (renderer->maskChannel == ColorChannel::A) != alphaChannel) continue;
        mat->SetFloat(ShaderIDDefine::CurRadius, renderer->m_CurRadius);
        engine::Graphics::DrawQuad(*mat, 0, renderer->TweenRect(), renderer->TweenUV());
      }
    }
  }
  blurPass.DoBlur(buffer);
}

engine::Ref<engine::Texture> PaintRoomAnimation::GetTweenMaskTexture() const {
  const engine::Ref<engine::RenderTarget>& buffer = m_TweenRenderBuffer.frontBuffer();
  return buffer ? buffer->ColorTexture() : engine::Ref<engine::Texture>{};
}

void PaintRoomAnimation::StopAll() {
  for (auto& renderer : m_CurrentRoomAnimRendererList) {
    if (std::find(m_RemainChannelStack.begin(), m_RemainChannelStack.end(), renderer->maskChannel) ==
        m_RemainChannelStack.end()) {
      m_RemainChannelStack.push_back(renderer->maskChannel);
    }
    // The channel is read above, before the move; the list then holds a null pointer here until it
    // is cleared below.
    m_RoomAnimRendererPool.Push(std::move(renderer));
  }
  m_CurrentRoomAnimRendererList.clear();
}

// With the flag off, drawing is skipped and the next `InitRenderBuffer` makes a buffer whatever
// the size.
void PaintRoomAnimation::ReleaseRenderBuffer() {
  m_TweenRenderBuffer.Destroy();
  hasBuffer_ = false;
}

void PaintRoomAnimation::ClearTweenRT() { m_TweenRenderBuffer.ClearBuffer(kCleared); }

// The ramp and the blur material belong to this component and are destroyed here; a renderer
// destroys its own material.
void PaintRoomAnimation::OnDestroy() {
  StopAll();
  ReleaseRenderBuffer();
  engine::DestroyImmediate(m_RampTex);
  engine::DestroyImmediate(blurPass.m_BlurMat);
}

}  // namespace Tessary
