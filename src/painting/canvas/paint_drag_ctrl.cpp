/*
 * Lets the player drag, throw and pinch the picture by changing the position and scale of the node
 * this component sits on. LateUpdate first advances the inertia, then, while the PaintController
 * is ready, reads the touches: a pinch takes precedence over a press, and a press ends as a tap, a
 * long press, a drag or a swipe. Scale changes go through ApplyScale, which publishes the zoom,
 * and ClampPosition keeps drags, throws, pinches and focus moves in range. The focus, reset and
 * spring-back tweens write the same node, so their flags hold off inertia. Awake must run first,
 * because it records the initial transform used throughout.
 */
#include "painting/canvas/paint_drag_ctrl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/global_data.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/event_system.h"
#include "painting/canvas/paint_camera_ctrl.h"
#include "painting/canvas/paint_controller.h"
#include "picture/model/paint_setting.h"

namespace Tessary {
namespace {

constexpr float kSquaredEpsilon = 1e-10f;
// Compared with a squared length, so a drag step needs a bit over 0.7 pixels of movement.
constexpr float kDragStepSquaredPixels = 0.5f;
constexpr float kStopSpeed = 0.001f;
constexpr float kNewResetScaleDelta = 0.05f;
constexpr float kNewResetMoveDelta = 0.1f;

float SquaredLength(glm::vec3 v) { return glm::dot(v, v); }
float SquaredLength(glm::vec2 v) { return glm::dot(v, v); }

// Prefers the camera of the given controller and falls back on the main camera. The result can be
// null, so callers have to cope with that.
engine::Camera* ViewCamera(const engine::Ref<PaintCameraCtrl>& cameraCtrl) {
  if (cameraCtrl) {
    if (engine::Camera* camera = cameraCtrl->GetCamera().Get()) return camera;
  }
  return engine::Camera::Main().Get();
}

/// The world length that `pixels` screen pixels span; 0 without a camera. The cameras are orthographic, so depth
/// does not change it.
float ScreenSizeToWorldSize(float pixels, const engine::Camera* camera) {
  if (!camera) return 0;
  const glm::vec2 size = camera->PixelSize();
  if (size.y <= 0) return 0;
  // An orthographic size is half the view height, hence the factor 2. With size 5 and a view 1000
  // pixels high, 100 pixels span 100 * 2 * 5 / 1000 = 1 world unit. The height serves for
  // horizontal lengths too, which assumes square pixels.
  return pixels * 2 * camera->OrthographicSize() / size.y;
}

// Looks the controller up without creating one, so a per-frame check has no such side effect; no
// controller counts as not ready.
bool IsReady() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller && controller->CurrentState() == PaintController::State::Ready;
}

}  // namespace

ENGINE_COMPONENT(PaintDragCtrl);

void PaintDragCtrl::Bind(engine::Fields& fields) {
  fields("moveDamping", moveInfo.moveDamping)("maxMoveSpeed", moveInfo.maxMoveSpeed);
  fields("clamp11_left", clampInfo_11.left)("clamp11_right", clampInfo_11.right)("clamp11_up", clampInfo_11.up)(
      "clamp11_down", clampInfo_11.down);
  fields("clamp12_left", clampInfo_12.left)("clamp12_right", clampInfo_12.right)("clamp12_up", clampInfo_12.up)(
      "clamp12_down", clampInfo_12.down);
  fields("resetScaleThreshold", resetViewButtonInfo.scaleThreshold);
  fields("scaleMin", scaleMin)("scaleMax", scaleMax)("scaleSpeed_Min", scaleSpeed_Min)("scaleSpeed_Max",
                                                                                       scaleSpeed_Max);
  fields("autoZoomOnFirstClick", autoZoomOnFirstClick)("autoZoomScale", autoZoomScale);
  // Optional because Start fills in the shared PaintCameraCtrl when none was set.
  fields.Optional("cameraCtrl", cameraCtrl);
}

void PaintDragCtrl::Awake() {
  engine::Node& node = GetNode();
  m_InitialPos = node.LocalPosition();
  m_InitialScale = node.LocalScale();
  // Taken before any zoom or drag, so that TweenFocusWithScale can work out its target from the
  // resting transform, whatever the view is at that moment.
  m_InitialLocalToWorldMatrix = node.LocalToWorld();
  m_StartPos = m_LastPosition = m_InitialPos;
  m_StartScale = m_LastScale = m_InitialScale;
  // The edges are how far a pinch may overshoot the normal limits before OnZoomEnd springs it
  // back. Limits of 1 and 5 give edges of 0.6 and 8.5.
  m_ScaleEdge_Min = 0.6f * scaleMin;
  m_ScaleEdge_Max = 1.7f * scaleMax;
  m_HasInitial = true;
  NotifyZoomParams(false);
}

void PaintDragCtrl::Start() {
  if (!cameraCtrl) cameraCtrl = PaintCameraCtrl::Instance();
}

// Replaces the bound scale limits with those of PaintSetting for the current kind of scene. The
// edges derive from the limits, so they must be computed again here, and the shader gets the new
// range at once. The node's scale itself is left as it is.
void PaintDragCtrl::InitParams() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (controller && controller->IsUseAPScene()) {
    scaleMin = PaintSetting::paintScale_Min_APScene;
    scaleMax = PaintSetting::paintScale_Max_APScene;
  } else {
    scaleMin = PaintSetting::paintScale_Min;
    scaleMax = PaintSetting::paintScale_Max;
  }
  m_ScaleEdge_Min = 0.6f * scaleMin;
  m_ScaleEdge_Max = 1.7f * scaleMax;
  NotifyZoomParams(false);
}

// The shader vector is refreshed on every call, while the event is raised only on request and only
// when someone listens. Awake and InitParams pass false, so setting up does not look like a zoom
// to the handlers.
void PaintDragCtrl::NotifyZoomParams(bool callEvent) {
  const float current = ScaleX();
  engine::ShaderGlobals::SetVector("_PaintScaleParams", {scaleMin, scaleMax, current, 0});
  if (!callEvent || !GameResponse::Paint::onZoomChanged.HasHandlers()) return;
  auto args = std::make_shared<ZoomChangedArgs>();
  args->curSize = current;
  args->scaleMin = scaleMin;
  args->scaleMax = scaleMax;
  GameResponse::Paint::onZoomChanged(args);
}

// Keeps x and y equal, which is why ScaleX can stand for the whole zoom, and leaves z at its
// initial value. It raises onZoomChanged on each call, so a running tween notifies the handlers at
// every step.
void PaintDragCtrl::ApplyScale(float scale) {
  GetNode().SetLocalScale({scale, scale, m_InitialScale.z});
  NotifyZoomParams(true);
}

glm::vec3 PaintDragCtrl::Position() const { return GetNode().LocalPosition(); }
void PaintDragCtrl::SetPosition(glm::vec3 position) { GetNode().SetLocalPosition(position); }
float PaintDragCtrl::ScaleX() const { return GetNode().LocalScale().x; }

glm::vec2 PaintDragCtrl::RendererSize() const {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller ? controller->RendererSize() : PaintController::kSquareSize;
}

bool PaintDragCtrl::IsWallpaper() const {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller && controller->CurrentPaintSizeType() == PaintController::PaintSizeType::Ratio_1_2;
}

// Covers the animated changes only; a throw that is still gliding does not count.
bool PaintDragCtrl::IsInTweening() const {
  return m_IsFocusTweening || m_IsResetTweening || m_IsFinishTweening || m_ClampScaleTween.IsActive();
}

// Input.

void PaintDragCtrl::ClearPress() {
  m_IsDown = false;
  m_IsStartDrag = false;
  m_StartCheckLongPress = false;
  m_IsTriggeredLongPressOnThisPress = false;
}

// Inertia goes first, so that when the input is processed ReportChange sees the glide and the
// finger's movement of the same frame as one change.
void PaintDragCtrl::LateUpdate() {
  UpdateInertia();
  CheckInput();
}

void PaintDragCtrl::CheckInput() {
  if (!IsReady()) {
    // Drops a press that was under way, so it cannot turn into a tap or a drag once the controller
    // is ready again.
    ClearPress();
    return;
  }
  FollowPointer();
  ReportChange();
}

void PaintDragCtrl::FollowPointer() {
  // Zoom is checked every frame, since it follows both fingers; a second finger ends any press.
  const bool zooming = CheckZoom();
  if (zooming || engine::Input::TouchCount() >= 2) {
    // After a pinch the remaining finger does not take over as a drag: the press is gone, and
    // GetClickDown accepts only a touch that has just begun.
    ClearPress();
    m_Move = false;
    return;
  }
  if (!m_IsDown) {
    // Reset here and not in EndPress, which still needs the flag to tell a finished long press
    // from a tap.
    m_IsTriggeredLongPressOnThisPress = false;
    if (GetClickDown() && !IsMouseLeftButtonOnUI()) BeginPress();
    return;
  }
  const glm::vec2 pointer = GetInputMousePosition();
  if (GetClickUp()) {
    EndPress(pointer);
  } else {
    HoldPress(pointer);
  }
}

void PaintDragCtrl::BeginPress() {
  m_IsDown = true;
  m_LastPos = m_DownStartPos = GetInputMousePosition();
  m_DownStartTime = engine::Time::GameTime();
  m_StartCheckLongPress = true;
  // Touching the picture stops a throw that is still gliding.
  m_Move = false;
}

void PaintDragCtrl::EndPress(glm::vec2 pointer) {
  const engine::Touch* touch = engine::Input::FindTouch(m_ClickTouchFingerId);
  const bool canceled = touch && touch->canceled;
  m_IsDown = false;
  m_IsStartDrag = false;
  m_StartCheckLongPress = false;
  // The window lost the focus: the finger did not lift, so this is neither a tap nor a swipe.
  if (canceled) return;
  const glm::vec2 release = pointer - m_DownStartPos;
  const float pixels = glm::length(release);
  if (pixels < kTapMostPixels) {
    // A long press has already been reported through onLongPress, so lifting the finger afterwards
    // must not count as a tap as well.
    if (!m_IsTriggeredLongPressOnThisPress) OnPressUpInternal(pointer);
    return;
  }
  // A quick swipe throws the picture on, and the inertia slows it down.
  const engine::Camera* camera = ViewCamera(cameraCtrl);
  const glm::vec3 worldRelease{ScreenSizeToWorldSize(release.x, camera), ScreenSizeToWorldSize(release.y, camera), 0};
  const float duration = static_cast<float>(engine::Time::GameTime() - m_DownStartTime);
  // The length test also protects the normalize below from a zero vector, which is what
  // ScreenSizeToWorldSize yields when there is no camera.
  if (duration >= kSwipeMostSeconds || SquaredLength(worldRelease) < kSquaredEpsilon) return;
  m_Move = true;
  // The speed is the average over the whole press: 1.2 world units in 0.1 seconds give 12 units
  // per second, capped at maxMoveSpeed. The lower bound on the duration avoids dividing by zero
  // when press and release share a time stamp.
  m_MoveSpeed = std::min(moveInfo.maxMoveSpeed, ScreenSizeToWorldSize(pixels, camera) / std::max(duration, 0.001f));
  m_MoveDir = glm::normalize(worldRelease);
}

void PaintDragCtrl::HoldPress(glm::vec2 pointer) {
  // Until the finger has left this radius the press can still become a tap or a long press. Once
  // dragging starts it stays a drag, even if the finger returns to where it went down.
  if (!m_IsStartDrag && SquaredLength(pointer - m_DownStartPos) > kDragStartPixels * kDragStartPixels) {
    m_IsStartDrag = true;
    // The spring-back moves the picture to keep its pinch pivot in place at each step, which would
    // fight the finger.
    StopSpringBack();
  }
  if (m_IsStartDrag) {
    if (SquaredLength(pointer - m_LastPos) > kDragStepSquaredPixels) {
      // m_LastPos still holds the press position on the first step, so the picture catches up the
      // distance spent on passing the threshold. Later movements too small for a step are not
      // lost, because m_LastPos advances only when a step is taken.
      MoveBy(pointer - m_LastPos);
      m_LastPos = pointer;
      m_IsAlreadyDraged = true;
    }
    return;
  }
  if (m_StartCheckLongPress && engine::Time::GameTime() - m_DownStartTime > kLongPressSeconds) {
    // Cleared so that a finger held on reports the long press once.
    m_StartCheckLongPress = false;
    m_IsTriggeredLongPressOnThisPress = true;
    if (onLongPress) onLongPress(pointer);
  }
}

void PaintDragCtrl::ReportChange() {
  const glm::vec3 position = Position(), scale = GetNode().LocalScale();
  const bool changed = SquaredLength(position - m_LastPosition) >= kSquaredEpsilon ||
                       SquaredLength(scale - m_LastScale) >= kSquaredEpsilon;
  // The stored values move only when a change is reported, so a very slow drift adds up until it
  // passes the threshold instead of going unnoticed.
  if (changed) {
    m_LastPosition = position;
    m_LastScale = scale;
  }
  if (onAfterUpdate) onAfterUpdate(changed);
  // Cleared after the callback, so the flag is still set during the first report that follows the
  // end of a focus tween.
  if (!m_IsFocusTweening) m_IsChangedByFocusTween = false;
}

void PaintDragCtrl::MoveBy(glm::vec2 pixels) {
  const engine::Camera* camera = ViewCamera(cameraCtrl);
  SetPosition(Position() +
              glm::vec3(ScreenSizeToWorldSize(pixels.x, camera), ScreenSizeToWorldSize(pixels.y, camera), 0));
  ClampPosition();
}

void PaintDragCtrl::UpdateInertia() {
  if (m_Move) {
    // These tweens set the position themselves, so the throw is dropped for good, not paused.
    if (m_IsFocusTweening || m_IsResetTweening || m_ClampScaleTween.IsActive()) {
      m_Move = false;
    } else {
      SetPosition(Position() + m_MoveDir * m_MoveSpeed * engine::Time::DeltaTime());
      ClampPosition();
      if (PaintSetting::UseNewResetLogic && !m_IsResetTweening) CheckResetViewButton();
      // The speed falls linearly: at 10 units per second and a damping of 20 the glide lasts about
      // half a second.
      m_MoveSpeed -= moveInfo.moveDamping * engine::Time::DeltaTime();
      if (m_MoveSpeed < kStopSpeed) m_Move = false;
    }
  }
  if (IsReady() && !m_IsResetTweening) CheckResetViewButton();
}

void PaintDragCtrl::CheckResetViewButton() {
  const glm::vec3 position = Position();
  bool show;
  // The new logic shows the button when the view has moved away from its start in scale or
  // position, in either direction. The old one looks only at the zoom, so a picture that is merely
  // dragged does not bring the button up.
  if (PaintSetting::UseNewResetLogic) {
    show = std::abs(ScaleX() - m_StartScale.x) > kNewResetScaleDelta ||
           std::abs(position.x - m_StartPos.x) > kNewResetMoveDelta ||
           std::abs(position.y - m_StartPos.y) > kNewResetMoveDelta;
  } else {
    show = ScaleX() >= resetViewButtonInfo.scaleThreshold;
  }
  // Raises the event only on a transition, since this check runs every frame.
  if (show != m_IsResetViewButtonShow) SetResetViewButton(show);
}

void PaintDragCtrl::SetResetViewButton(bool show) {
  m_IsResetViewButtonShow = show;
  if (!GameResponse::Paint::onNeedShowOrHideResetViewButton.HasHandlers()) return;
  auto args = std::make_shared<NeedShowOrHideResetViewButtonArgs>();
  args->isShow = show;
  GameResponse::Paint::onNeedShowOrHideResetViewButton(args);
}

void PaintDragCtrl::OnPressUpInternal(glm::vec2 screenPos) {
  if (autoZoomOnFirstClick) {
    if (!m_IsAlreadyClicked && !GlobalData::isAlreadyAutoZoomOnFirstClickInPainting.Get()) {
      m_IsAlreadyClicked = true;
      // The global flag limits the automatic zoom to one first tap beyond this component's own
      // life, while m_IsAlreadyClicked covers the current picture until DoReset.
      GlobalData::isAlreadyAutoZoomOnFirstClickInPainting.Set(true);
      // A player who has already pinched, or whose view was already focused, keeps the view, and
      // the tap goes on to onPressUp. Otherwise the tap is used up by the zoom and onPressUp is
      // not called for it.
      if (!m_IsAlreadyZoomed && !m_IsAlreadyFocused) {
        DoAutoScale(screenPos);
        return;
      }
    }
  } else {
    m_IsAlreadyClicked = true;
  }
  if (onPressUp) onPressUp(screenPos);
}

void PaintDragCtrl::DoAutoScale(glm::vec2 screenPos) {
  if (m_IsFocusTweening) return;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return;
  const glm::vec3 world = controller->ScreenPosToWorldPos(screenPos);
  // The focus point is passed in the controller node's local space, because TweenFocusWithScale
  // applies the initial matrix to it.
  TweenFocusWithScale(controller->GetNode().InverseTransformPoint(world), autoZoomScale, {});
}

// Animated view changes.

void PaintDragCtrl::StopSpringBack() { m_ClampScaleTween.Kill(); }

// Moves and scales the view together so that the given point ends up at the centre. A point two
// units right of the initial position needs a shift of -2 at scale 1, and at scale 3 it lies three
// times as far out, so the target x is -6. ClampPosition may stop the picture short of that near
// its border.
void PaintDragCtrl::TweenFocusWithScale(glm::vec3 localFocusPos, float focusScale, std::function<void()> onFinish) {
  const glm::vec3 p = glm::vec3(m_InitialLocalToWorldMatrix * glm::vec4(localFocusPos, 1));
  const glm::vec3 target{(m_InitialPos.x - p.x) * focusScale, (m_InitialPos.y - p.y) * focusScale,
                         m_InitialPos.z - p.z};
  m_IsAlreadyFocused = true;
  StopSpringBack();
  m_IsFocusTweening = true;
  m_IsChangedByFocusTween = true;
  const glm::vec3 startPos = Position();
  const float startScale = ScaleX();
  // A newer focus replaces the running one and starts from wherever the view is now, so there is
  // no jump.
  m_FocusTween.Kill();
  m_FocusTween = engine::Tween::Float(
                     engine::Ref<engine::Object>(this), 0, 1, kFocusSeconds,
                     [self = engine::Ref<PaintDragCtrl>(this), startPos, startScale, target, focusScale](float t) {
                       PaintDragCtrl* drag = self.Get();
                       if (!drag) return;
                       t = std::clamp(t, 0.f, 1.f);
                       drag->SetPosition(startPos + (target - startPos) * t);
                       drag->ApplyScale(startScale + (focusScale - startScale) * t);
                       drag->ClampPosition();
                     })
                     .OnComplete([self = engine::Ref<PaintDragCtrl>(this), onFinish = std::move(onFinish)] {
                       if (PaintDragCtrl* drag = self.Get()) {
                         // The flag and the handle are cleared before onFinish, so the callback
                         // may start another focus tween without its state being wiped afterwards.
                         drag->m_IsFocusTweening = false;
                         drag->m_FocusTween = {};
                       }
                       if (onFinish) onFinish();
                     });
}

void PaintDragCtrl::TweenFocusWithFactor(glm::vec3 localFocusPos, float factor, std::function<void()> onFinish) {
  // The scale falls in a straight line from kFocusMostScale at factor 0 to 1 at
  // kFocusRadiusForScaleOne and stays at 1 beyond it. If the most were 5, half that radius would
  // give 5 - 4 * 0.5 = 3. A negative factor asks for the closest view.
  const float focusScale =
      factor < 0 ? kFocusMostScale
                 : kFocusMostScale - (kFocusMostScale - 1) * std::min(factor / kFocusRadiusForScaleOne, 1.f);
  TweenFocusWithScale(localFocusPos, focusScale, std::move(onFinish));
}

void PaintDragCtrl::TweenResetView(std::function<void()> onFinish) {
  TweenResetView(kFocusSeconds, std::move(onFinish));
}

void PaintDragCtrl::TweenResetView(float duration, std::function<void()> onFinish) {
  SetResetViewButton(false);
  const glm::vec3 startPos = Position(), startScale = GetNode().LocalScale();
  // With nothing to animate, onFinish runs at once, inside this call. Callers have to set up their
  // own state beforehand.
  if (SquaredLength(startScale - m_InitialScale) < kSquaredEpsilon &&
      SquaredLength(startPos - m_InitialPos) < kSquaredEpsilon) {
    if (onFinish) onFinish();
    return;
  }
  StopSpringBack();
  // Also keeps CheckResetViewButton from showing the button again while the view is still on its
  // way back.
  m_IsResetTweening = true;
  m_ResetTween.Kill();
  m_ResetTween = engine::Tween::Float(engine::Ref<engine::Object>(this), 0, 1, duration,
                                      [self = engine::Ref<PaintDragCtrl>(this), startPos, startScale](float t) {
                                        PaintDragCtrl* drag = self.Get();
                                        if (!drag) return;
                                        drag->SetPosition(startPos + (drag->m_InitialPos - startPos) * t);
                                        drag->ApplyScale(startScale.x + (drag->m_InitialScale.x - startScale.x) * t);
                                      })
                     .OnComplete([self = engine::Ref<PaintDragCtrl>(this), onFinish = std::move(onFinish)] {
                       if (PaintDragCtrl* drag = self.Get()) {
                         drag->m_IsResetTweening = false;
                         drag->m_ResetTween = {};
                       }
                       if (onFinish) onFinish();
                     });
}

void PaintDragCtrl::TweenFinish(std::function<void()> onFinish) {
  // Set before the call, because TweenResetView may run the callback immediately; set afterwards,
  // the flag would never be cleared in that case.
  m_IsFinishTweening = true;
  TweenResetView(kFocusSeconds, [self = engine::Ref<PaintDragCtrl>(this), onFinish = std::move(onFinish)] {
    if (PaintDragCtrl* drag = self.Get()) drag->m_IsFinishTweening = false;
    if (onFinish) onFinish();
  });
}

// Returns to the initial view without animation. The tweens go first, so none of them can
// overwrite the restored transform, and clearing the "already" flags makes the next tap count as a
// first one again for this component.
void PaintDragCtrl::DoReset() {
  m_ClampScaleTween.Kill();
  m_FocusTween.Kill();
  m_ResetTween.Kill();
  m_ClampScaleTween = m_FocusTween = m_ResetTween = {};
  m_IsResetViewButtonShow = false;
  m_Move = false;
  m_IsFocusTweening = m_IsChangedByFocusTween = m_IsFinishTweening = m_IsResetTweening = false;
  m_IsAlreadyClicked = m_IsAlreadyDraged = m_IsAlreadyZoomed = m_IsAlreadyFocused = false;
  m_IsZooming = false;
  ClearPress();
  SetPosition(m_InitialPos);
  ApplyScale(m_InitialScale.x);
}

// Pinching.

bool PaintDragCtrl::CheckZoom() {
  const std::span<const engine::Touch> touches = engine::Input::Touches();
  // Exactly two fingers make a pinch. A third one, or one that lifts, falls through to the end of
  // the method and finishes the zoom.
  if (touches.size() == 2 && IsTouchAvailable(touches[0]) && IsTouchAvailable(touches[1])) {
    const engine::Touch &first = touches[0], &second = touches[1];
    // It is enough that one of the fingers has just landed off the UI. If neither did, m_IsZooming
    // stays false and the pair does not zoom.
    if (IsTouchBegan(first, true) || IsTouchBegan(second, true)) {
      m_LastDelta = first.position - second.position;
      m_LastCenter = (first.position + second.position) * 0.5f;
      OnZoomStart(first.position, second.position);
      m_IsZooming = true;
      return true;
    }
    if (!m_IsZooming) return false;
    if (IsTouchMove(first) || IsTouchMove(second)) {
      const glm::vec2 delta = first.position - second.position;
      // Only the change in distance between the fingers matters; turning them around each other or
      // sliding both in parallel leaves the scale alone.
      const float change = glm::length(delta) - glm::length(m_LastDelta);
      if (std::abs(change) > 1e-5f) {
        DoScale(change, true);
        CorrectPositionOnScale();
        m_IsAlreadyZoomed = true;
      }
      m_LastDelta = delta;
      m_LastCenter = (first.position + second.position) * 0.5f;
    }
    // Fingers that rest still count as zooming, so the caller keeps holding back presses and
    // throws.
    return true;
  }
  if (m_IsZooming) {
    m_IsZooming = false;
    OnZoomEnd();
  }
  return false;
}

void PaintDragCtrl::OnZoomStart(glm::vec2 screenPos1, glm::vec2 screenPos2) {
  StopSpringBack();
  const engine::Camera* camera = ViewCamera(cameraCtrl);
  const glm::vec3 position = GetNode().WorldPosition();
  glm::vec3 pivot = position;
  if (camera) {
    pivot = camera->ScreenToWorldPoint(glm::vec3((screenPos1 + screenPos2) * 0.5f, 0));
    // The pivot is put at the picture's own depth before it is converted to local space.
    pivot.z = position.z;
  }
  m_ZoomStartPivotWorldPos = pivot;
  // The same point is kept in world and in local space. CorrectPositionOnScale compares the two
  // after a scale change, in the pinch and in the spring-back that follows it.
  m_ZoomStartPivotLocalPos = GetNode().InverseTransformPoint(pivot);
}

void PaintDragCtrl::OnZoomEnd() {
  const float current = ScaleX();
  float target;
  if (current >= scaleMax) {
    target = scaleMax;
  } else if (current <= scaleMin) {
    target = scaleMin;
  } else {
    // Inside the limits the pinch result stands and there is nothing to spring back.
    return;
  }
  m_ClampScaleTween.Kill();
  m_ClampScaleTween = engine::Tween::Float(engine::Ref<engine::Object>(this), 0, 1, kSpringBackSeconds,
                                           [self = engine::Ref<PaintDragCtrl>(this), current, target](float t) {
                                             PaintDragCtrl* drag = self.Get();
                                             if (!drag) return;
                                             drag->ApplyScale(current + (target - current) * t);
                                             drag->CorrectPositionOnScale();
                                           })
                          .OnComplete([self = engine::Ref<PaintDragCtrl>(this)] {
                            if (PaintDragCtrl* drag = self.Get()) drag->m_ClampScaleTween = {};
                          });
}

// Turns a change in finger distance into a change of scale. The speed grows with the square of the
// position between the limits: halfway, it is the minimum plus a quarter of the difference to the
// maximum. Equal limits count as position 0, which avoids a division by zero.
void PaintDragCtrl::DoScale(float delta, bool useScaleEdge) {
  const float s = ScaleX();
  const float range = scaleMax - scaleMin;
  const float t = range != 0 ? std::clamp((s - scaleMin) / range, 0.f, 1.f) : 0.f;
  float speed = scaleSpeed_Min + (scaleSpeed_Max - scaleSpeed_Min) * std::min(t * t, 1.f);
  // Past a limit the zoom meets resistance that grows towards the edge. With a maximum of 5 and an
  // edge of 8.5, scale 6.75 is halfway, so the speed is halved. Below the minimum it starts at
  // half speed and fades to nothing at the lower edge.
  if (useScaleEdge) {
    if (s >= scaleMax) {
      const float span = m_ScaleEdge_Max - scaleMax;
      const float u = span != 0 ? std::clamp((s - scaleMax) / span, 0.f, 1.f) : 1.f;
      speed *= 1 - u;
    } else if (s <= scaleMin) {
      const float span = scaleMin - m_ScaleEdge_Min;
      const float v = span != 0 ? std::clamp((s - m_ScaleEdge_Min) / span, 0.f, 1.f) : 0.f;
      speed *= 0.5f * v;
    }
  }
  float scale = s + speed * delta * engine::Time::DeltaTime();
  scale = useScaleEdge ? std::clamp(scale, m_ScaleEdge_Min, m_ScaleEdge_Max) : std::clamp(scale, scaleMin, scaleMax);
  ApplyScale(scale);
}

// Scaling happens about the node's origin, so the pivot drifts away from where the fingers met.
// This shifts the node back by that drift, leaving its depth alone. It must run after the new
// scale is applied, and the clamp comes last, so the limits win over the pivot.
void PaintDragCtrl::CorrectPositionOnScale() {
  const glm::vec3 now = GetNode().TransformPoint(m_ZoomStartPivotLocalPos);
  const glm::vec3 shift = m_ZoomStartPivotWorldPos - now;
  GetNode().SetWorldPosition(GetNode().WorldPosition() + glm::vec3(shift.x, shift.y, 0));
  ClampPosition();
}

void PaintDragCtrl::ClampPosition() {
  const ClampInfo& clamp = IsWallpaper() ? clampInfo_12 : clampInfo_11;
  const glm::vec2 size = RendererSize();
  const glm::vec3 scale = GetNode().LocalScale();
  // The extra half size gained by zooming widens the range on both sides. A width of 10 at scale 2
  // adds 5, so limits of -1 and 1 become -6 and 6. At scale 0.5 it is -2.5, the ends cross at 1.5
  // and -1.5, and the centre is pinned at 0.
  const float ex = size.x / 2 * (scale.x - 1), ey = size.y / 2 * (scale.y - 1);
  glm::vec3 position = Position();
  // A range that closes (a picture zoomed far out) pins the centre between its ends.
  const auto within = [](float value, float lo, float hi) {
    // std::clamp requires its lower bound not to exceed the upper one, so crossed ends need their
    // own case.
    return lo <= hi ? std::clamp(value, lo, hi) : (lo + hi) / 2;
  };
  position.x = within(position.x, clamp.left - ex, clamp.right + ex);
  position.y = within(position.y, clamp.down - ey, clamp.up + ey);
  SetPosition(position);
}

// Pointer queries.

bool PaintDragCtrl::GetClickDown() {
  if (engine::Input::TouchCount() != 1) return false;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Began) return false;
  // Remembers the finger, so that GetClickUp and EndPress follow this touch and not whichever
  // comes first in the list.
  m_ClickTouchFingerId = touch.finger_id;
  return true;
}

bool PaintDragCtrl::GetClickUp() const {
  const engine::Touch* touch = engine::Input::FindTouch(m_ClickTouchFingerId);
  return touch && !IsTouchAvailable(*touch);
}

glm::vec2 PaintDragCtrl::GetInputMousePosition() const {
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::MousePresent() ? engine::Input::MousePosition() : glm::vec2(0, 0);
}

bool PaintDragCtrl::IsCanDrag() const { return engine::Input::TouchCount() < 2; }

bool PaintDragCtrl::IsMouseLeftButtonOnUI() const {
  if (engine::Input::TouchCount() == 1) return IsTouchOnUI(engine::Input::GetTouch(0));
  return engine::EventSystem::IsPointerOverUI();
}

bool PaintDragCtrl::IsTouchBegan(const engine::Touch& touch, bool ignoreIfOnUI) {
  return touch.phase == engine::TouchPhase::Began && (!ignoreIfOnUI || !IsTouchOnUI(touch));
}

bool PaintDragCtrl::IsTouchAvailable(const engine::Touch& touch) { return touch.phase != engine::TouchPhase::Ended; }

bool PaintDragCtrl::IsTouchMove(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Moved; }

bool PaintDragCtrl::IsTouchOnUI(const engine::Touch& touch) {
  return engine::EventSystem::IsPointerOverUI(touch.finger_id);
}

}  // namespace Tessary
