/*
 * Gives tool buttons a click relay, a per-frame countdown and a pulsing icon, and builds on them a
 * counted tool whose label shows its number or, at zero, whether a video ad can be watched. New
 * counts pass through RefreshCount, which stores them and picks text and font size, while ad
 * changes reach the same label through a listener. The counted tool refuses the timer calls. Its
 * two animations lock the button while they run and release it at the end.
 */
#include "ui/paint/base_game_tool.h"

#include <cmath>
#include <string>

#include "commerce/ads/ad_manager.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"

namespace Tessary::UI {
namespace {

constexpr float kBreathScale = 1.2f;
// Half of one breath: growing and shrinking take 0.4 seconds each, so a full cycle lasts 0.8.
constexpr float kBreathHalfSeconds = 0.4f;

}  // namespace

// BaseGameTool.

void BaseGameTool::Bind(engine::Fields& fields) { fields("btn", btn); }

void BaseGameTool::OnInit() {
  if (btn) btn->on_click.Add(this, &BaseGameTool::OnBtnClick);
}

// There is no animation at this level, so the callback runs at once and a caller waiting for it
// can go on. An override has to call it as well.
void BaseGameTool::EnterAnimation(Game::UI::Action onFinish) {
  if (onFinish) onFinish();
}

void BaseGameTool::ExitAnimation(Game::UI::Action onFinish) {
  if (onFinish) onFinish();
}

// A running timer ignores the call, the new duration included; close it first to change the
// length. The overload without an argument reuses the duration set last.
void BaseGameTool::StartTimer(float duration) {
  if (m_isTimer) return;
  m_duration = duration;
  m_isTimer = true;
  m_timer = 0;
}

void BaseGameTool::StartTimer() {
  if (m_isTimer) return;
  m_isTimer = true;
  m_timer = 0;
}

void BaseGameTool::CloseTimer() {
  m_isTimer = false;
  m_timer = 0;
}

void BaseGameTool::ResetTimer() { m_timer = 0; }

void BaseGameTool::Update() {
  if (!m_isTimer) return;
  m_timer += static_cast<float>(engine::Time::DeltaTime());
  if (m_timer < m_duration) {
    OnTimerUpdate(m_timer, m_duration);
    return;
  }
  // Clamped so that the last update reports exactly the end. With a duration of 5 and a timer at
  // 5.02, the listener gets 5 of 5.
  m_timer = m_duration;
  OnTimerUpdate(m_duration, m_duration);
  // Closed before the handler is called, so the handler may start the timer again. The other way
  // round, StartTimer would find it running and return.
  CloseTimer();
  if (timeEndHandler) timeEndHandler();
}

void BaseGameTool::OnBtnClick() {
  if (btnHandler) btnHandler();
}

void BaseGameTool::SetButtonEnabled(bool enabled) {
  if (btn) btn->SetInteractable(enabled);
}

void BaseGameTool::StartBreathing(engine::Sequence& loop, const engine::Ref<engine::Node>& icon) {
  // Any earlier loop is stopped first, otherwise two endless loops would pull at the same scale.
  loop.Kill();
  loop = engine::Sequence::Create(NodeRef())
             .Append(engine::Tween::Scale(icon, kBreathScale, kBreathHalfSeconds))
             .Append(engine::Tween::Scale(icon, 1.f, kBreathHalfSeconds))
             .SetEase(engine::Ease::InOutSine)
             .SetLoops(-1);
}

// BasePaintTool.

void BasePaintTool::Bind(engine::Fields& fields) {
  BaseGameTool::Bind(fields);
  fields("icon", icon)("lb_count", lb_count)("m_lbCountRect", m_lbCountRect);
}

void BasePaintTool::OnInit() {
  BaseGameTool::OnInit();
  if (btn) {
    btn->clickInterval(kClickInterval);
    btn->clickIntervalEnable(true);
  }
  AdManager::AddVideoStateChangedListener(this, &BasePaintTool::OnVideoStateChanged);
}

void BasePaintTool::OnBeforeShow() {
  BaseGameTool::OnBeforeShow();
  // The listener reports only changes, so the current state is read here before each show.
  m_isCanWatchVideo = AdManager::CanWatchVideoAD();
  RefreshVideoLabel();
}

void BasePaintTool::OnVideoStateChanged(bool canWatchVideo) {
  m_isCanWatchVideo = canWatchVideo;
  RefreshVideoLabel();
}

void BasePaintTool::RefreshVideoLabel() {
  // Any other count has its number on the label, which an ad change must not overwrite.
  if (m_count != 0) return;
  SetCountText(m_isCanWatchVideo ? "AD" : "0");
  if (lb_count) lb_count->SetFontSize(kCountFontSize);
}

void BasePaintTool::RefreshCount(int count, bool forceRefresh) {
  // Equal counts are skipped, which keeps the count animation from redrawing the label each frame;
  // forceRefresh redraws anyway.
  if (!forceRefresh && count == m_count) return;
  m_count = count;
  OnRefreshCount();
}

void BasePaintTool::OnRefreshCount() {
  if (m_count < 1) {
    RefreshVideoLabel();
  } else if (m_count >= kManyCount) {
    if (lb_count) lb_count->SetFontSize(kManyCountFontSize);
    SetCountText("999+");
  } else {
    if (lb_count) lb_count->SetFontSize(kCountFontSize);
    SetCountText(std::to_string(m_count));
  }
}

void BasePaintTool::SetCountText(const std::string& text) {
  if (lb_count) lb_count->SetText(text);
}

std::string BasePaintTool::CountText() const { return lb_count ? lb_count->Text() : std::string(); }
float BasePaintTool::CountFontSize() const { return lb_count ? lb_count->FontSize() : 0; }

// These three only log, so calls on this class leave the inherited timer state untouched and
// Update idle.
void BasePaintTool::StartTimer(float) { engine::LogError("调错方法了吧，{} StartTimer 是禁用的", ToolName()); }
void BasePaintTool::StartTimer() { engine::LogError("调错方法了吧，{} StartTimer 是禁用的", ToolName()); }
void BasePaintTool::CloseTimer() { engine::LogError("调错方法了吧，{} CloseTimer 是禁用的", ToolName()); }

// Flies a copy of the icon from the middle of the screen to the icon's place while the button is
// locked. Without an icon or its parent it finishes at once, without locking.
void BasePaintTool::PlayIconMoveAni(std::function<void()> onFinish) {
  engine::Node* source = icon.Get();
  engine::Ref<engine::Node> parent = source ? source->Parent() : engine::Ref<engine::Node>();
  if (!source || !parent) {
    if (onFinish) onFinish();
    return;
  }
  SetButtonEnabled(false);
  engine::Ref<engine::Node> copy = source->Clone(parent);
  copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  copy->SetWorldPosition(GameUtil::TransformScreenPos_To_UIWorldPos(engine::Screen::Size() * 0.5f));
  const engine::Ref<BasePaintTool> self(this);
  Game::UI::UITweenHelper::DoAnchorPathToTargetPos(copy, source->AnchoredPosition(), engine::Ease::InOutCirc,
                                                   [self, copy, onFinish = std::move(onFinish)] {
                                                     // The copy is removed before the tool is checked, so
                                                     // it does not stay on screen if the tool has gone;
                                                     // onFinish is then skipped.
                                                     if (copy) {
                                                       copy->SetParent({}, false);
                                                       engine::Destroy(copy);
                                                     }
                                                     if (!self) return;
                                                     self->SetButtonEnabled(true);
                                                     if (onFinish) onFinish();
                                                   });
}

void BasePaintTool::PlayCountTextAni(int start, int end, std::function<void()> onFinish) {
  SetButtonEnabled(false);
  m_tween_countText.Kill();
  RefreshCount(start, false);
  const engine::Ref<BasePaintTool> self(this);
  m_tween_countText = engine::Tween::Float(NodeRef(), static_cast<float>(start), static_cast<float>(end), kCountSeconds,
                                           [self](float value) {
                                             // Rounded down, so going from 3 to 5 the label turns
                                             // to 4 halfway and to 5 only at the very end.
                                             if (self) self->RefreshCount(static_cast<int>(std::floor(value)), false);
                                           })
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([self, onFinish = std::move(onFinish)] {
                            if (!self) return;
                            self->SetButtonEnabled(true);
                            if (onFinish) onFinish();
                          });
}

// Leaves the count at the value last reached; a caller who needs the final number must refresh it.
void BasePaintTool::StopCountTextAni() {
  m_tween_countText.Kill();
  m_tween_countText = {};
  // The tween that was to give the button back is gone; a later picture must still find it working.
  SetButtonEnabled(true);
}

}  // namespace Tessary::UI
