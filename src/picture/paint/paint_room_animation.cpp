#include "picture/paint/paint_room_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"

namespace Tessary {
namespace {

constexpr uint8_t kMaskFull = 255;
constexpr float kMiddleAreaStart = 0.1f;
constexpr float kSmallAreaStart = 0.2f;
constexpr const char* kDiscShader = "Tessary/PicRoomAnimRenderer";

}  // namespace

ENGINE_COMPONENT(PaintRoomAnimation);

void PaintRoomAnimRenderer::Prepare(int32_t width, int32_t height, std::span<const std::shared_ptr<Room>> rooms,
                                    int32_t gx, int32_t gy, bool, float maxDuration, float minDuration,
                                    ColorChannel channel) {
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
  m_Center = {static_cast<float>(gx - bounds.left) / spanX, static_cast<float>(gy - bounds.down) / spanY};
  m_QuadSize = {spanX / w, spanY / h};
  m_Aspect = spanX / spanY;
  m_CurRadius = 0;
  m_EndRadius = CalcMaxRadius();

  const int64_t area = static_cast<int64_t>(bounds.width()) * bounds.height();
  if (area > PaintRoomAnimation::kLargeArea) {
    m_StartRadius = 0;
    m_Duration = maxDuration;
  } else {
    m_StartRadius = (area > PaintRoomAnimation::kMiddleArea ? kMiddleAreaStart : kSmallAreaStart) * m_EndRadius;
    const float share =
        std::clamp(static_cast<float>(area - PaintRoomAnimation::kSmallArea) /
                       static_cast<float>(PaintRoomAnimation::kLargeArea - PaintRoomAnimation::kSmallArea),
                   0.f, 1.f);
    m_Duration =
        area <= PaintRoomAnimation::kSmallArea ? minDuration : minDuration + (maxDuration - minDuration) * share;
  }
  // The disc's place and radius reach the tween buffer's material when it is drawn.
  m_TimerFactor = 0;
  m_IsFinish = false;
  maskChannel = channel;
}

float PaintRoomAnimRenderer::CalcMaxRadius() const {
  const float dy = std::abs(m_Center.y - 0.5f) + 0.5f;
  const float dx = std::abs((m_Center.x - 0.5f) * m_Aspect) + 0.5f * m_Aspect;
  return std::sqrt(dx * dx + dy * dy);
}

void PaintRoomAnimRenderer::Tick(float deltaTime) {
  if (m_IsFinish) return;
  m_TimerFactor += m_Duration > 0 ? deltaTime / m_Duration : 1.f;
  m_CurRadius = m_StartRadius + (m_EndRadius - m_StartRadius) * std::clamp(m_TimerFactor, 0.f, 1.f);
  if (m_TimerFactor >= 1) m_IsFinish = true;
}

void PaintRoomAnimation::Bind(engine::Fields& fields) {
  fields("allowAnim", allowAnim)("maxDuration", maxDuration)("minDuration", minDuration)("useNoise", useNoise)(
      "bufferSizeDivide", bufferSizeDivide);
}

bool PaintRoomAnimation::IsAnimatedFillOn() const { return PaintSetting::AllowPaintTween && allowAnim; }

void PaintRoomAnimation::Init() {
  if (!IsAnimatedFillOn()) return;
  // TODO: the 128 x 1 ramp texture from the gradient, the noise texture "Textures/paint_tween_noise" and the blur
  // material of "Tessary/PicRoomAnimBlur", once textures and materials are on main.
  ResetChannelStack();
}

void PaintRoomAnimation::InitRenderBuffer(int32_t paintWidth, int32_t paintHeight) {
  const int32_t width = bufferSizeDivide != 0 ? paintWidth / bufferSizeDivide : 0;
  const int32_t height = bufferSizeDivide != 0 ? paintHeight / bufferSizeDivide : 0;
  if (hasBuffer_ && width == bufferWidth_ && height == bufferHeight_) return;
  ReleaseRenderBuffer();
  // A picture smaller than the divisor still gets a buffer of one pixel.
  m_TweenRenderBuffer = engine::RenderTarget::Create(std::max(width, 1), std::max(height, 1), {.depth = false});
  if (!m_DiscMat) m_DiscMat = engine::Material::Create(kDiscShader);
  bufferWidth_ = width;
  bufferHeight_ = height;
  hasBuffer_ = true;
}

void PaintRoomAnimation::ResetData() {
  if (!IsAnimatedFillOn()) return;
  ClearTweenRT();
  ResetChannelStack();
}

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
  if (rooms.empty() || std::any_of(rooms.begin(), rooms.end(), [](const auto& room) { return !room; })) return;
  if (m_RemainChannelStack.empty()) {
    engine::LogInfo("当前动画通道已满，暂不能使用PaintTween，自动换成普通Paint");
    for (const auto& room : rooms) processor.PaintRoom(room.get());
    return;
  }
  const ColorChannel channel = m_RemainChannelStack.back();
  m_RemainChannelStack.pop_back();
  for (const auto& room : rooms) {
    processor.PaintRoomAndPaintMaskWithChannel(room.get(), kMaskFull, channel);
    for (const auto& sub : room->subRooms) processor.PaintRoomAndPaintMaskWithChannel(sub.get(), kMaskFull, channel);
  }
  std::unique_ptr<PaintRoomAnimRenderer> renderer = TakeRenderer();
  const PaintTextureData* data = processor.GetPaintTextureData().get();
  renderer->Prepare(data ? data->width : 1, data ? data->height : 1, rooms, gx, gy, useNoise, maxDuration, minDuration,
                    channel);
  renderer->targetRooms.assign(rooms.begin(), rooms.end());
  m_CurrentRoomAnimRendererList.push_back(std::move(renderer));
}

void PaintRoomAnimation::PreTick(PaintProcessor& processor) {
  if (!IsAnimatedFillOn()) return;
  const bool wasRunning = !m_CurrentRoomAnimRendererList.empty();
  for (size_t i = m_CurrentRoomAnimRendererList.size(); i-- > 0;) {
    if (!m_CurrentRoomAnimRendererList[i]->isFinish()) continue;
    std::unique_ptr<PaintRoomAnimRenderer> renderer = std::move(m_CurrentRoomAnimRendererList[i]);
    m_CurrentRoomAnimRendererList.erase(m_CurrentRoomAnimRendererList.begin() + static_cast<std::ptrdiff_t>(i));
    // The sub-colour parts were marked with their regions, so they are cleared with them.
    for (const auto& room : renderer->targetRooms) {
      processor.ClearRoomMaskWithChannel(room.get(), renderer->maskChannel);
      for (const auto& sub : room->subRooms) processor.ClearRoomMaskWithChannel(sub.get(), renderer->maskChannel);
    }
    if (std::find(m_RemainChannelStack.begin(), m_RemainChannelStack.end(), renderer->maskChannel) ==
        m_RemainChannelStack.end()) {
      m_RemainChannelStack.push_back(renderer->maskChannel);
    }
    ReturnRenderer(std::move(renderer));
  }
  if (wasRunning && m_CurrentRoomAnimRendererList.empty()) ClearTweenRT();
}

void PaintRoomAnimation::Tick(float deltaTime) {
  if (!IsAnimatedFillOn()) return;
  for (const auto& renderer : m_CurrentRoomAnimRendererList) renderer->Tick(deltaTime);
  RenderTweenMask();
}

void PaintRoomAnimation::RenderTweenMask() {
  if (m_CurrentRoomAnimRendererList.empty() || !hasBuffer_ || !m_TweenRenderBuffer || !m_DiscMat) return;
  // Every channel is drawn in one pass over the whole buffer, so that the discs of different channels never blend.
  static constexpr struct {
    ColorChannel channel;
    const char* rect;
    const char* disc;
  } kChannels[] = {{ColorChannel::G, "_TweenRect_G", "_TweenDisc_G"},
                   {ColorChannel::B, "_TweenRect_B", "_TweenDisc_B"},
                   {ColorChannel::A, "_TweenRect_A", "_TweenDisc_A"}};
  for (const auto& channel : kChannels) {
    glm::vec4 rect{0, 0, 0, 0}, disc{0, 0, 1, -1};
    for (const auto& renderer : m_CurrentRoomAnimRendererList) {
      if (renderer->maskChannel != channel.channel) continue;
      rect = renderer->TweenRect();
      disc = {renderer->m_Center, renderer->m_Aspect, renderer->m_CurRadius};
    }
    m_DiscMat->SetVector(channel.rect, rect);
    m_DiscMat->SetVector(channel.disc, disc);
  }
  m_DiscMat->SetKeyword("USE_NOISE", useNoise);
  engine::ActiveTargetScope scope(m_TweenRenderBuffer);
  engine::Graphics::DrawQuad(*m_DiscMat, 0);
}

engine::Ref<engine::Texture> PaintRoomAnimation::TweenMaskTexture() const {
  return m_TweenRenderBuffer ? m_TweenRenderBuffer->ColorTexture() : engine::Ref<engine::Texture>{};
}

void PaintRoomAnimation::StopAll() {
  for (auto& renderer : m_CurrentRoomAnimRendererList) {
    if (std::find(m_RemainChannelStack.begin(), m_RemainChannelStack.end(), renderer->maskChannel) ==
        m_RemainChannelStack.end()) {
      m_RemainChannelStack.push_back(renderer->maskChannel);
    }
    ReturnRenderer(std::move(renderer));
  }
  m_CurrentRoomAnimRendererList.clear();
}

void PaintRoomAnimation::ReleaseRenderBuffer() {
  engine::DestroyImmediate(m_TweenRenderBuffer);
  m_TweenRenderBuffer = {};
  hasBuffer_ = false;
  bufferWidth_ = bufferHeight_ = 0;
}

void PaintRoomAnimation::ClearTweenRT() {
  if (m_TweenRenderBuffer) m_TweenRenderBuffer->Clear({0, 0, 0, 0});
}

void PaintRoomAnimation::OnDestroy() {
  StopAll();
  ReleaseRenderBuffer();
  engine::DestroyImmediate(m_DiscMat);
}

std::unique_ptr<PaintRoomAnimRenderer> PaintRoomAnimation::TakeRenderer() {
  std::unique_ptr<PaintRoomAnimRenderer> renderer;
  if (m_RoomAnimRendererPool.empty()) {
    renderer = std::make_unique<PaintRoomAnimRenderer>();
  } else {
    renderer = std::move(m_RoomAnimRendererPool.back());
    m_RoomAnimRendererPool.pop_back();
  }
  renderer->m_IsFinish = false;
  renderer->m_TimerFactor = 0;
  renderer->m_CurRadius = 0;
  return renderer;
}

void PaintRoomAnimation::ReturnRenderer(std::unique_ptr<PaintRoomAnimRenderer> renderer) {
  renderer->targetRooms.clear();
  m_RoomAnimRendererPool.push_back(std::move(renderer));
}

}  // namespace Tessary
