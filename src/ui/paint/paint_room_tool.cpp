/*
 * Drives a tool button that slides in and out, with a countdown shown as an emptying ring. Awake
 * finds the ring's fill and sets up the colour stages; Update then advances the time, the ring and
 * the colours while the timer is open and not paused. Showing and timing are separate: Show resets
 * the countdown, but only OpenTimer makes it run.
 */
#include "ui/paint/paint_room_tool.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/ui/scale_button.h"
#include "net/config/extra_config_manager.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintRoomTool);

void PaintRoomTool::Bind(engine::Fields& fields) {
  fields("ProgressBar", ProgressBar)("btn", btn);
  fields.Optional("lb_ad", lb_ad);
}

void PaintRoomTool::Awake() {
  // Stays empty when the ring has no such component; SetProgress then fills the image itself.
  if (ProgressBar) m_fill = ProgressBar->GetNode().GetComponent<UIFillAmount_RoundCorner>();
  isTimer = false;
  if (btn) btn->on_click.Add(this, &PaintRoomTool::OnClick);
  SetupTimePara();
  originX = GetNode().AnchoredPosition().x;
}

void PaintRoomTool::SetupTimePara() {
  stageTime.clear();
  const float n = static_cast<float>(stageColor.size());
  // Splits the duration evenly among the colours: 10 s and three colours give stages at 0, about
  // 3.33 and about 6.67 s.
  for (size_t i = 0; i < stageColor.size(); ++i) stageTime.push_back(timeCount / n * static_cast<float>(i));
  stageIndex = 0;
}

void PaintRoomTool::InitTimePara(float seconds) {
  // The duration is fixed while the timer is open, so a new one has to be set before OpenTimer or
  // after CloseTimer.
  if (isTimer) return;
  timeCount = seconds;
  SetupTimePara();
}

void PaintRoomTool::ResetTimer() {
  time = 0;
  SetProgress(0);
  // The first colour is set at once, so the next stage to wait for is 1.
  ChangeProgressBarColor(stageColor[0], true, 0);
  stageIndex = 1;
}

void PaintRoomTool::OpenTimer() {
  if (isTimer) return;
  isTimer = true;
  isPause = false;
  ResetTimer();
}

float PaintRoomTool::Progress() const { return m_progress; }

void PaintRoomTool::SetProgress(float progress) {
  m_progress = progress;
  // The fill is what remains, not what has passed: 2.5 s of 10 s gives progress 0.25 and a fill of
  // 0.75. An enabled round-corner fill takes precedence over the image's own.
  if (m_fill && m_fill->Enabled()) {
    m_fill->set_fillAmount(1 - progress);
  } else if (ProgressBar && ProgressBar->GetSprite()) {
    ProgressBar->SetFillAmount(1 - progress);
  }
}

void PaintRoomTool::SetProgressBarColor(engine::Color color) {
  if (ProgressBar) ProgressBar->SetColor(color);
}

void PaintRoomTool::ChangeProgressBarColor(engine::Color color, bool immediately, float seconds) {
  // A fade still running would go on writing its colour over the new one.
  m_colorTween.Kill();
  if (immediately) {
    SetProgressBarColor(color);
    return;
  }
  m_colorTween = engine::Tween::ColorTo(ProgressBar, color, seconds);
}

void PaintRoomTool::Update() {
  if (!isTimer || isPause) return;
  time += engine::Time::DeltaTime();
  SetProgress(time / timeCount);
  if (stageIndex < stageTime.size() && time >= stageTime[stageIndex]) {
    ChangeProgressBarColor(stageColor[stageIndex], false, kStageColorSeconds);
    ++stageIndex;
  }
  if (time >= timeCount && TimeEndHandler) TimeEndHandler();
}

float PaintRoomTool::SlideDistance() const {
  // 0 and 2 put the tool on the left.
  int side = 0;
  // Without a config manager, side stays 0 and the tool counts as being on the left.
  if (const ExtraConfigManager* config = ExtraConfigManager::InstanceNotAutoCreate()) {
    config->GetInt_NoSubKey("hintpostion", side);
  }
  const float sign = side == 0 || side == 2 ? -1.f : 1.f;
  // One scaled width, signed by side: 200 wide at scale 0.5 gives -100 on the left and 100 on the
  // right.
  return sign * GetNode().Size().x * GetNode().LocalScale().x;
}

void PaintRoomTool::Show(bool isEnterEffect, std::function<void()> onFinish) {
  if (GetNode().ActiveSelf()) return;
  ResetTimer();
  GetNode().SetActive(true);
  if (!isEnterEffect) {
    isCanClick = true;
    return;
  }
  engine::Node& node = GetNode();
  // Starts one width off its resting x of 0 and slides there; clicks count only once it has
  // arrived.
  node.SetAnchoredPosition({SlideDistance(), node.AnchoredPosition().y});
  // The tween may outlast the component, so its callback holds a Ref and tests it before use.
  const engine::Ref<PaintRoomTool> self(this);
  engine::Tween::AnchorMoveX(NodeRef(), 0, kSlideSeconds).OnComplete([self, onFinish = std::move(onFinish)] {
    if (self) self->isCanClick = true;
    if (onFinish) onFinish();
  });
}

void PaintRoomTool::Hide(bool isExitAnimation, std::function<void()> onFinish) {
  // Clicks are refused from the start of the slide out, not from its end.
  isCanClick = false;
  if (!isExitAnimation) {
    GetNode().SetActive(false);
    return;
  }
  engine::Node& node = GetNode();
  node.SetAnchoredPosition({0, node.AnchoredPosition().y});
  const engine::Ref<PaintRoomTool> self(this);
  engine::Tween::AnchorMoveX(NodeRef(), SlideDistance(), kSlideSeconds)
      .OnComplete([self, onFinish = std::move(onFinish)] {
        // The node stays active until the slide is over, since hiding it earlier would cut the
        // movement from view.
        if (self) self->GetNode().SetActive(false);
        if (onFinish) onFinish();
      });
}

void PaintRoomTool::OnClick() {
  if (isCanClick && BtnHandler) BtnHandler();
}

void PaintRoomTool::OnWindowInit() { Hide(false, {}); }

void PaintRoomTool::OnWindowAfterHide(const Game::UI::UIWindowContextData&) {
  // Closed explicitly, because Hide does not touch the timer and OpenTimer ignores calls while it
  // is open.
  CloseTimer();
  Hide(false, {});
}

}  // namespace Tessary::UI
