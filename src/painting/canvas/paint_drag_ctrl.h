#pragma once

#include <functional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
struct Touch;
}

namespace Tessary {

class PaintCameraCtrl;

/// Carries the picture: one finger pans it (with inertia after a quick swipe), two fingers scale it around the
/// pinch centre, a short press is a tap and a held one a long press. It keeps the picture inside its clamp area and
/// runs the animated view changes: focus on a point, back to the initial view, and the spring-back after
/// over-zooming. All of it is the position and uniform scale of this component's object; the camera stays.
class PaintDragCtrl final : public engine::Component {
 public:
  struct MoveInfo {
    /// Speed lost per second, in world units.
    float moveDamping = 0;
    /// The cap of the inertia speed, in world units per second.
    float maxMoveSpeed = 0;
  };
  /// World units the picture's centre may reach, widened by how far the picture is zoomed.
  struct ClampInfo {
    float left = -5.5f;
    float right = 5.5f;
    float up = 6.5f;
    float down = -5;
  };
  struct ResetViewButtonInfo {
    float scaleThreshold = 3;
  };

  static constexpr float kDragStartPixels = 13;
  static constexpr float kTapMostPixels = 50;
  static constexpr float kLongPressSeconds = 0.5f;
  static constexpr float kSwipeMostSeconds = 0.2f;
  static constexpr float kFocusSeconds = 0.37f;
  static constexpr float kSpringBackSeconds = 0.2f;
  static constexpr float kFocusMostScale = 15;
  static constexpr float kFocusRadiusForScaleOne = 50;

  MoveInfo moveInfo;
  ClampInfo clampInfo_11;
  ClampInfo clampInfo_12;
  ResetViewButtonInfo resetViewButtonInfo;
  float scaleMin = 1;
  float scaleMax = 10;
  float scaleSpeed_Min = 0.3f;
  float scaleSpeed_Max = 0.6f;
  bool autoZoomOnFirstClick = false;
  float autoZoomScale = 2;

  /// A tap and a long press, with the screen position.
  std::function<void(glm::vec2)> onPressUp;
  std::function<void(glm::vec2)> onLongPress;
  /// Every frame while painting: whether position or scale changed in it.
  std::function<void(bool)> onAfterUpdate;

  void Bind(engine::Fields& fields) override;

  /// The zoom range of the open picture.
  void InitParams();
  void NotifyZoomParams(bool callEvent);
  void ApplyScale(float scale);
  void TweenFocusWithScale(glm::vec3 localFocusPos, float focusScale, std::function<void()> onFinish);
  void TweenFocusWithFactor(glm::vec3 localFocusPos, float factor, std::function<void()> onFinish);
  void TweenResetView(std::function<void()> onFinish);
  void TweenResetView(float duration, std::function<void()> onFinish);
  void TweenFinish(std::function<void()> onFinish);
  /// Back to the initial view at once, and a clean state.
  void DoReset();

  bool IsInTweening() const;
  bool IsFocusTweening() const { return m_IsFocusTweening; }
  bool IsChangedByFocusTween() const { return m_IsChangedByFocusTween; }
  bool IsResetTweening() const { return m_IsResetTweening; }
  bool IsClampScaleTweening() const { return m_ClampScaleTween.IsActive(); }
  bool IsMoving() const { return m_Move; }
  bool IsZooming() const { return m_IsZooming; }
  float ScaleEdgeMin() const { return m_ScaleEdge_Min; }
  float ScaleEdgeMax() const { return m_ScaleEdge_Max; }
  glm::vec3 InitialPosition() const { return m_InitialPos; }
  glm::vec3 InitialScale() const { return m_InitialScale; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  /// One frame of input: follows the pointer while the picture is ready, then reports whether the view moved.
  void CheckInput();
  void FollowPointer();
  void BeginPress();
  /// A lift: a tap, a swipe that throws the picture on, or nothing when the press was canceled.
  void EndPress(glm::vec2 pointer);
  /// A held press: a drag once it has moved far enough, else a long press once it has lasted long enough.
  void HoldPress(glm::vec2 pointer);
  void ReportChange();
  bool CheckZoom();
  void OnZoomStart(glm::vec2 screenPos1, glm::vec2 screenPos2);
  void OnZoomEnd();
  void DoScale(float delta, bool useScaleEdge);
  void CorrectPositionOnScale();
  void ClampPosition();
  void UpdateInertia();
  void CheckResetViewButton();
  void SetResetViewButton(bool show);
  void OnPressUpInternal(glm::vec2 screenPos);
  void DoAutoScale(glm::vec2 screenPos);
  void StopSpringBack();
  void ClearPress();
  void MoveBy(glm::vec2 pixels);
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  float ScaleX() const;
  glm::vec2 RendererSize() const;
  bool IsWallpaper() const;

  // Pointer queries over the frame's touches; the mouse is touch 0 while its button is held.
  bool GetClickDown();
  bool GetClickUp() const;
  glm::vec2 GetInputMousePosition() const;
  bool IsCanDrag() const;
  bool IsMouseLeftButtonOnUI() const;
  static bool IsTouchBegan(const engine::Touch& touch, bool ignoreIfOnUI);
  static bool IsTouchAvailable(const engine::Touch& touch);
  static bool IsTouchMove(const engine::Touch& touch);
  static bool IsTouchOnUI(const engine::Touch& touch);

  bool m_IsDown = false;
  bool m_IsStartDrag = false;
  glm::vec2 m_LastPos{0, 0};
  glm::vec2 m_DownStartPos{0, 0};
  double m_DownStartTime = 0;
  bool m_StartCheckLongPress = false;
  bool m_IsTriggeredLongPressOnThisPress = false;
  bool m_Move = false;
  float m_MoveSpeed = 0;
  glm::vec3 m_MoveDir{0, 0, 0};
  glm::vec3 m_InitialPos{0, 0, 0};
  glm::vec3 m_InitialScale{1, 1, 1};
  glm::mat4 m_InitialLocalToWorldMatrix{1};
  glm::vec3 m_StartPos{0, 0, 0};
  glm::vec3 m_StartScale{1, 1, 1};
  bool m_IsResetViewButtonShow = false;
  engine::Ref<PaintCameraCtrl> cameraCtrl;
  glm::vec3 m_ZoomStartPivotWorldPos{0, 0, 0};
  glm::vec3 m_ZoomStartPivotLocalPos{0, 0, 0};
  float m_ScaleEdge_Min = 0.6f;
  float m_ScaleEdge_Max = 17;
  bool m_IsFocusTweening = false;
  bool m_IsChangedByFocusTween = false;
  bool m_IsFinishTweening = false;
  bool m_IsResetTweening = false;
  engine::Tween m_ClampScaleTween;
  engine::Tween m_FocusTween;
  engine::Tween m_ResetTween;
  bool m_IsAlreadyClicked = false;
  bool m_IsAlreadyDraged = false;
  bool m_IsAlreadyZoomed = false;
  bool m_IsAlreadyFocused = false;
  glm::vec3 m_LastPosition{0, 0, 0};
  glm::vec3 m_LastScale{1, 1, 1};
  int m_ClickTouchFingerId = -1;
  glm::vec2 m_LastDelta{0, 0};
  glm::vec2 m_LastCenter{0, 0};
  bool m_IsZooming = false;
  bool m_HasInitial = false;
};

}  // namespace Tessary
