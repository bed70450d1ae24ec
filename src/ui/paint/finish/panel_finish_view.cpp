/*
 * Runs the screen shown when a painting is finished, and the overlay that flies the picture back
 * to the list. Before showing, the panel computes its layout and hides its controls; the entrance
 * then flies the picture into place and reveals buttons, daily task and title together. After
 * showing, it either plays back the painting or goes straight to the end state. Leaving goes
 * through Exit, which may raise the overlay first, and then DoExit, which tells listeners before
 * and after hiding.
 */
#include "ui/paint/finish/panel_finish_view.h"

#include <algorithm>

#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_enums.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/textures/cache_extension.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/finish/finish_picture_panel.h"
#include "ui/paint/finish/video_create_comp.h"
#include "ui/paint/finish/water_mark_panel.h"
#include "ui/paint/replay/panel_playback_view.h"
#include "ui/paint/replay/pic_paint_date_component.h"
#include "ui/popups/daily_task/new_daily_task_reward.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/like/click_like_root.h"
#include "ui/widgets/progress/finish_panel_slider.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_PaintFinishTransition);

namespace {

using ExitReason = PaintFinishViewExitArgs::ExitReason;

constexpr float kPaddingTop = 300;
constexpr float kPadPaddingTop = 340;
constexpr float kPadBottomTrim = 40;
constexpr float kSideMargin = 180;
constexpr float kTitleGap = 80;
constexpr float kPopScale = 1.3f;
constexpr float kRewardDelay = 0.5f;

void SetHeight(const engine::Ref<engine::Node>& node, float height) {
  if (engine::Node* n = node.Get()) n->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (engine::Node* n = node.Get()) n->SetActive(active);
}

// Overload for components, which switches the node they sit on. A node reference matches the plain
// function above equally well, and C++ then prefers the non-template. Null references are ignored
// in both.
template <typename T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->GetNode().SetActive(active);
}

}  // namespace

void Panel_FinishView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_FinishView::OnInitEnd() {
  // The paddings are fixed here, once per window, and the layout steps in OnBeforeShow build on
  // them.
  Adapt();
  // The resting positions are saved before any entrance moves these nodes. EnterAnimation and
  // ShowFinishBtns tween back to them, so reading them later could pick up a place halfway through
  // a tween.
  if (finishPicPanel) m_originPos_finishPicPanel = finishPicPanel->GetNode().AnchoredPosition();
  if (btn_continue) m_originPos_btnContinue = btn_continue->GetNode().AnchoredPosition();
  // The callbacks below hold this reference and test it before use, since they can fire after the
  // panel has been destroyed.
  engine::Ref<Panel_FinishView> self(this);
  if (VideoCreateComp* video = videoCreateComp.Get()) {
    video->IninData(
        [self](bool shown) {
          if (self) self->OnVideoCreateUIActiceChange(shown);
        },
        [self] {
          if (self) self->OnRecordPlayBackPreprocessSuccess();
        });
  }
  if (engine::Node* mark = waterMarkTemplate.Get()) {
    // The badge in use is a copy placed under its own parent; the template itself is switched off
    // and stays hidden.
    engine::Ref<engine::Node> badge = mark->Clone(rect_waterMarkPanel);
    if (badge) {
      badge->SetActive(true);
      m_waterMarkPanel = badge->GetComponent<WaterMarkPanel>();
    }
    mark->SetActive(false);
  }
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) {
    badge->Init(
        [self](WaterMarkType type) {
          if (self) self->OnWaterMarkClick(type);
        },
        true);
  }
  if (ClickLikeRoot* like = likeRoot.Get()) like->btnHandler.Set(this, &Panel_FinishView::OnLikeBtnClick);
  if (btn_replay) btn_replay->on_click.Add(this, &Panel_FinishView::OnReplayClick);
  if (btn_save) btn_save->on_click.Add(this, &Panel_FinishView::OnSaveClick);
  if (btn_share) btn_share->on_click.Add(this, &Panel_FinishView::OnShareClick);
  if (btn_continue) btn_continue->on_click.Add(this, &Panel_FinishView::OnContinueClick);
  if (FinishPicturePanel* picture = finishPicPanel.Get()) {
    picture->Init();
    picture->btnHandler = [self] {
      if (self) self->OnFinishPicClick();
    };
  }
  if (UISkeletonPlayer* title = skeleton_title.Get()) title->Hide();
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->Init();
    date->SetActive(ServerConfigHelper::GetCompleteDateABTest(), false);
  }
  if (FinishPanelSlider* slider = dailyTaskSlider.Get()) slider->Init();
}

void Panel_FinishView::Adapt() {
  m_paddingTop = GameUtil::IsIPad() ? kPadPaddingTop : kPaddingTop;
  // A bottom panel 500 high leaves 500 of padding on a phone and 460 on an iPad. With a notch both
  // paddings grow by kNotchOffset, and the panel is resized to match so its content clears the
  // screen edge.
  m_paddingBottom = (bottomPanel ? bottomPanel->Size().y : 0) - (GameUtil::IsIPad() ? kPadBottomTrim : 0);
  if (GameUtil::IsIPhoneX()) {
    m_paddingTop += kNotchOffset;
    m_paddingBottom += kNotchOffset;
    SetHeight(bottomPanel, m_paddingBottom);
  }
}

void Panel_FinishView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  auto manager = Game::UI::UIManager::Instance();
  engine::Ref<Panel_PlaybackView> replay = manager ? manager->GetWindow<Panel_PlaybackView>() : nullptr;
  // True when the playback window is still up as this one opens. EnterAnimation then starts the
  // flight from that window's picture, and OnAfterShow skips a second playback.
  m_isNewTransition = replay && replay->IsShown();
  m_currentWaterMarkType = ServerConfigHelper::GetWaterMarkGroupType();
  const std::string* picName = showData.Find<std::string>(kPicNameKey);
  m_picName = picName ? *picName : std::string();
  if (const int* count = showData.Find<int>(kDailyTaskRecordCountKey)) m_dailyTaskRecordCount = *count;
  if (ClickLikeRoot* like = likeRoot.Get()) {
    like->Init(m_picName);
    like->GetNode().SetActive(UILogicController::Instance()->isShowLikeData());
  }
  if (FinishPicturePanel* picture = finishPicPanel.Get()) picture->SwitchToFront();
  // The order matters: the picture's size and place come from the paddings, and the title and
  // bottom panel heights are then derived from the picture.
  CalBottomHeight();
  CalPictureSizeAndPos();
  AdjustPictureSize();
  AdjustTitlePosition();
  AdjustBottomPanelHeight();
  if (FinishPicturePanel* picture = finishPicPanel.Get()) picture->LoadPicture(m_picName);
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->SetDateByPicName(m_picName);
    // The date starts transparent, and the badge and buttons below start hidden, because the
    // entrance or the end of the playback brings them in later.
    date->SetAlpha(0);
  }
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(false);
  SetActive(rect_btnPanel, false);
  SetActive(btn_continue, false);
  SetActive(btn_replay, false);
  if (UISkeletonPlayer* title = skeleton_title.Get()) {
    title->SetAnimation(0);
    title->Stop();
  } else {
    engine::LogError("Panel_FinishView => skeleton_title is missing");
  }
  RefreshDailyTask();
}

void Panel_FinishView::CalBottomHeight() { m_presetHeight_bottomPanel = m_paddingBottom; }

void Panel_FinishView::CalPictureSizeAndPos() {
  const glm::vec2 size = panel ? panel->Size() : glm::vec2(0);
  const float available = size.y - m_paddingTop - (m_paddingBottom + spaceY_PicRoot_BottomPanel);
  // The picture is a square limited by width or by free height. A 1080 by 1920 panel with paddings
  // 300 and 400 and a gap of 20 leaves 1200 of height, so the side is min(900, 1200) = 900 and the
  // centre sits at 960 - 300 - 600 = 60.
  const float side = std::min(size.x - kSideMargin, available);
  m_size_normalPic = {side, side};
  m_originPos_normalPic = {0, size.y / 2 - m_paddingTop - available / 2};
}

void Panel_FinishView::AdjustPictureSize() {
  if (engine::Node* area = rect_picRoot.Get()) {
    area->SetSizeDelta(m_size_normalPic);
    area->SetAnchoredPosition(m_originPos_normalPic);
  }
  Adjust_PictureRT_Scale();
}

void Panel_FinishView::Adjust_PictureRT_Scale() {
  engine::Node* content = pictureRT.Get();
  const engine::Node* area = rect_picRoot.Get();
  if (!content || !area || content->Size().x <= 0) return;
  // One factor, taken from the widths, serves both axes so the content keeps its shape: content
  // 1000 wide in an area of 900 is scaled by 0.9. The check above keeps a zero width from being
  // divided by.
  const float scale = area->Size().x / content->Size().x;
  content->SetLocalScale({scale, scale, 1});
}

void Panel_FinishView::AdjustTitlePosition() {
  const float height = panel ? panel->Size().y : 0;
  // The title takes the space above the picture less a gap. For a 1920 high panel with a 900
  // picture centred at 60, that is 960 - 450 - 60 - 80 = 370.
  SetHeight(topPanel, height / 2 - m_size_normalPic.y / 2 - m_originPos_normalPic.y - kTitleGap);
}

void Panel_FinishView::AdjustBottomPanelHeight() {
  const float height = panel ? panel->Size().y : 0;
  // The space left under the picture, less the gap: with the same numbers and a gap of 20, 60 +
  // 960 - 450 - 20 = 550. The panel grows into it, but never drops below the preset height.
  m_realHeight_bottomPanel = m_originPos_normalPic.y + height / 2 - m_size_normalPic.y / 2 - spaceY_PicRoot_BottomPanel;
  SetHeight(bottomPanel, std::max(m_realHeight_bottomPanel, m_presetHeight_bottomPanel));
}

void Panel_FinishView::RefreshDailyTask() {
  // Hide is set first so that a missing task, or one with a total of zero, leaves nothing to show
  // when the method returns early.
  m_dailyTaskShowType = DailyTaskShowType::Hide;
  m_haveDailyTaskSliderAnimation = DataHelper::DailyTaskNeedPlaySliderAimation();
  m_canGatherDailyTaskReward = DataHelper::CanGatherDailyTaskRewardCount() > 0;
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  FinishPanelSlider* slider = dailyTaskSlider.Get();
  if (!task || task->totalCount <= 0) return;
  // The bar starts from the count handed over in the show data, while the text below gives the
  // task's present count. With 2 recorded, 3 now and 5 in total, it starts at 0.4 under the text
  // 3/5, and ShowDailyTask can then move it to 0.6.
  m_dailyTaskRatio = static_cast<float>(m_dailyTaskRecordCount) / static_cast<float>(task->totalCount);
  if (slider) slider->SetSliderRatioImmediately(m_dailyTaskRatio);
  std::string first;
  switch (task->type) {
    case FD::DailyTaskType::Normal:
      first = DataHelper::GetLocalizationText("finish pictures");
      break;
    case FD::DailyTaskType::FinishRoom:
      first = DataHelper::GetLocalizationText("finish area");
      break;
    case FD::DailyTaskType::FinishColor:
      first = DataHelper::GetLocalizationText("finish colors");
      break;
    default:
      first = "unknow";
      break;
  }
  // The task's text names its goal as {0}.
  first = Game::FormatText(first, task->totalCount);
  if (slider) {
    slider->SetWords(first, "<color=#565656>" + std::to_string(task->count) + "</color><color=#acacac>/" +
                                std::to_string(task->totalCount) + "</color>");
  }
  // The order of the tests decides what a full task does: a reward to gather wins, then a pending
  // bar animation, and a full task with neither of them is hidden.
  if (m_canGatherDailyTaskReward) {
    m_dailyTaskShowType = DailyTaskShowType::ShowWithFinish;
  } else if (m_haveDailyTaskSliderAnimation) {
    m_dailyTaskShowType = DailyTaskShowType::ShowWithSliderAnimation;
  } else if (task->count >= task->totalCount) {
    m_dailyTaskShowType = DailyTaskShowType::Hide;
  } else {
    m_dailyTaskShowType = DailyTaskShowType::Show;
  }
}

void Panel_FinishView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  m_isPlayingAnimation = true;
  // The completion callback is kept in a member so that OnEntranceEnd, at the end of the sequence,
  // can pass the news on.
  m_enterComplete = std::move(onComplete);
  if (canvasGroup_continue) canvasGroup_continue->SetAlpha(0);
  FinishPicturePanel* picture = finishPicPanel.Get();
  // The flight uses the side with rounded corners, and nothing in this panel turns it back until
  // the next OnBeforeShow.
  if (picture) picture->SwitchToBack();
  if (FinishPanelSlider* slider = dailyTaskSlider.Get()) slider->Hide();
  if (picture) {
    engine::Node& frame = picture->GetNode();
    engine::Ref<engine::Node> parent = frame.Parent();
    const glm::vec2 own = frame.Size();
    auto manager = Game::UI::UIManager::Instance();
    engine::Ref<Panel_PlaybackView> replay = manager ? manager->GetWindow<Panel_PlaybackView>() : nullptr;
    std::optional<CornerInfo> corners;
    if (m_isNewTransition && replay && replay->GetPicRoot()) {
      const std::array<glm::vec3, 4> world = replay->GetPicRoot()->WorldCorners();
      corners = CornerInfo{world[0], world[1], world[2], world[3]};
    } else {
      // Without a playback window to start from, the flight begins where the painted texture sits
      // in the scene. If no corners can be found, the frame is not moved first and the tweens
      // start from where it stands.
      corners = PaintPlaybackHelper::ConvertScenePaintTexCornerToUIPos();
    }
    if (corners && parent && own.x > 0 && own.y > 0) {
      frame.SetLocalScale({1, 1, 1});
      const glm::vec3 bottomLeft = parent->InverseTransformPoint(corners->bottomLeft);
      const glm::vec3 topRight = parent->InverseTransformPoint(corners->topRight);
      // Two opposite corners, taken into the parent's space, give both centre and scale. Corners
      // at (-300, -200) and (100, 200) put the centre at (-100, 0) and span 400 by 400, so a frame
      // of 800 by 800 starts at scale 0.5.
      frame.SetAnchoredPosition(glm::vec2(bottomLeft + topRight) * 0.5f);
      const glm::vec2 span = glm::vec2(topRight - bottomLeft);
      frame.SetLocalScale({span.x / own.x, span.y / own.y, 1});
    }
  }
  engine::Ref<engine::Node> frameNode = picture ? engine::Ref<engine::Node>(&picture->GetNode()) : nullptr;
  // An entrance still running from an earlier show is stopped first, or two sequences would move
  // the same frame.
  m_enterSeq.Kill();
  m_enterSeq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                   .Insert(0, engine::Tween::Scale(frameNode, 1.f, kFlySeconds))
                   .Insert(0, engine::Tween::AnchorMove(frameNode, m_originPos_finishPicPanel, kFlySeconds))
                   .InsertCallback(kFlySeconds + kButtonsDelay, this, &Panel_FinishView::ShowFinishBtns)
                   .InsertCallback(kFlySeconds + kButtonsDelay, this, &Panel_FinishView::ShowDailyTask)
                   .InsertCallback(kFlySeconds + kButtonsDelay, this, &Panel_FinishView::ShowTitle)
                   .OnComplete(this, &Panel_FinishView::OnEntranceEnd);
}

void Panel_FinishView::OnEntranceEnd() {
  m_isPlayingAnimation = false;
  m_enterSeq = {};
  // The member is emptied before the call, so the callback runs once even if it leads back into
  // this panel.
  if (Game::UI::Action done = std::exchange(m_enterComplete, nullptr)) done();
}

void Panel_FinishView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // Completes at once with no animation of its own; on an ordinary exit the transition window
  // carries the movement instead.
  if (onComplete) onComplete();
}

void Panel_FinishView::ShowFinishBtns() {
  SetActive(rect_btnPanel, true);
  // The buttons that pop in are the like button's siblings; without a like button, they are the
  // children of the button panel.
  engine::Ref<engine::Node> row = likeRoot ? likeRoot->GetNode().Parent() : rect_btnPanel;
  if (engine::Node* buttons = row.Get()) {
    int k = 0;
    for (size_t i = 0; i < buttons->ChildCount(); ++i) {
      engine::Ref<engine::Node> child = buttons->Child(i);
      if (!child || !child->ActiveSelf()) continue;
      child->SetLocalScale({0, 0, 1});
      // The counter moves on for active children only, so a hidden button leaves no pause in the
      // row. With intervalTime at 0.1, the third visible button starts at 0.2 wherever the hidden
      // ones stand.
      const float start = intervalTime * static_cast<float>(k++);
      engine::Sequence::Create(child)
          .Insert(start, engine::Tween::Scale(child, kPopScale, magnifyTime))
          .Insert(start + magnifyTime, engine::Tween::Scale(child, 1.f, shrinkTime));
    }
  }
  if (Game::UI::ScaleButton* next = btn_continue.Get()) {
    engine::Node& node = next->GetNode();
    node.SetActive(true);
    // The continue button starts off its resting place by kContinueRise and slides back while it
    // fades in from the zero alpha that EnterAnimation set.
    node.SetAnchoredPosition(m_originPos_btnContinue + glm::vec2(0, kContinueRise));
    engine::Tween::AnchorMove(engine::Ref<engine::Node>(&node), m_originPos_btnContinue, kContinueSeconds);
    engine::Tween::Fade(canvasGroup_continue, 1, kContinueSeconds);
  }
  if (PicPaintDateComponent* date = picDate.Get()) date->DOFade(1, kContinueSeconds);
}

void Panel_FinishView::ShowDailyTask() {
  FinishPanelSlider* slider = dailyTaskSlider.Get();
  if (!slider) return;
  engine::Ref<Panel_FinishView> self(this);
  switch (m_dailyTaskShowType) {
    case DailyTaskShowType::Hide:
      break;
    case DailyTaskShowType::Show:
      // The bar is put back to the recorded ratio before it appears, so that any later movement
      // starts from the old progress.
      slider->SliderReset(m_dailyTaskRatio);
      slider->ShowWithAnimation({});
      break;
    case DailyTaskShowType::ShowWithSliderAnimation:
      slider->SliderReset(m_dailyTaskRatio);
      slider->ShowWithAnimation([self] {
        // The bar's appearance takes time, and the panel may have been hidden meanwhile. The task
        // is also fetched again here, since a pointer kept from earlier could be out of date.
        if (!self || !self->GetNode().ActiveInHierarchy()) return;
        const FD::DailyTask* task = DataHelper::GetDailyTask();
        FinishPanelSlider* bar = self->dailyTaskSlider.Get();
        if (!task || task->totalCount <= 0 || !bar) return;
        const float ratio = static_cast<float>(task->count) / static_cast<float>(task->totalCount);
        bar->SetSliderRatioWithAnimation(ratio, [self, ratio] {
          if (!self) return;
          self->m_dailyTaskRatio = ratio;
          // The pending animation is switched off when the bar has reached its new ratio, not when
          // it starts moving.
          DataHelper::SetDailyTaskSliderAniamtionOff();
        });
      });
      break;
    case DailyTaskShowType::ShowWithFinish:
      slider->SliderReset(m_dailyTaskRatio);
      slider->ShowWithAnimation([self] {
        FinishPanelSlider* bar = self ? self->dailyTaskSlider.Get() : nullptr;
        if (!bar) return;
        // With a reward waiting, the bar runs to full whatever the present count says, and
        // OnDailyTaskFilled follows when it gets there.
        bar->SetSliderRatioWithAnimation(1, [self] {
          if (self) self->OnDailyTaskFilled();
        });
      });
      break;
  }
}

void Panel_FinishView::OnDailyTaskFilled() {
  if (FinishPanelSlider* slider = dailyTaskSlider.Get()) slider->PlayEffect();
  engine::Ref<Panel_FinishView> self(this);
  // The pause lets the fill effect be seen before the reward popup covers it. The panel is checked
  // again afterwards, so no popup opens once it is off screen.
  Game::CoroutineController::DelayDoAction(kRewardDelay, [self] {
    if (!self || !self->GetNode().ActiveInHierarchy()) return;
    const FD::DailyTaskReward* reward = DataHelper::GetDailyTaskReward();
    if (!reward) return;
    // A reward of type Hints gives the Hint prop; every other type gives Bucket.
    NewDailyTaskReward::Show(reward->rewardType == FD::DailyTaskRewardType::Hints ? PropType::Hint : PropType::Bucket,
                             reward->count);
  });
}

void Panel_FinishView::ShowTitle() {
  if (UISkeletonPlayer* title = skeleton_title.Get()) {
    title->Show();
    title->Play(kTitleClip, false, true);
  }
}

void Panel_FinishView::OnAfterShow(const Game::UI::UIWindowContextData&) {
  if (m_isNewTransition) {
    // The playback has just been seen in the other window, so this goes straight to the end state
    // with the replay button and, where allowed, the badge.
    OnReplayFailOrFinish();
  } else {
    ReplayFinishPicture();
  }
  // The flag keeps a repeated call from adding the handlers twice. OnBeforeHide removes them and
  // clears it, so the next show subscribes again.
  if (!m_isListening) {
    m_isListening = true;
    GameResponse::Data::onPicWatermarkRemoved.Add(this, &Panel_FinishView::OnPicWatermarkRemoved);
    GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Panel_FinishView::OnAfterVipLevelChanged);
  }
}

void Panel_FinishView::ReplayFinishPicture() {
  OnReadyReplay();
  // A playback already under way is dropped before the new one is prepared, since the replay
  // button can bring control here at any time. Preparation reports back through OnPreprocessed.
  PaintPlaybackHelper::BreakAndResetPlayback();
  engine::Ref<Panel_FinishView> self(this);
  PaintPlaybackHelper::Preprocess(m_picName, PaintPlaybackType::OnPaintFinish, [self](bool success) {
    if (self) self->OnPreprocessed(success);
  });
}

void Panel_FinishView::OnPreprocessed(bool success) {
  // The answer can arrive after the panel was hidden, when starting a playback would be pointless.
  // A failed preparation ends in the same state as a finished playback, so the replay button still
  // comes back.
  if (!IsShown()) return;
  if (!success) {
    OnReplayFailOrFinish();
    return;
  }
  // The images must show the playback target before Play starts, or the first strokes would be
  // drawn unseen.
  OnRecordPlayBackPreprocessSuccess();
  engine::Ref<Panel_FinishView> self(this);
  PaintPlaybackHelper::Play(m_picName, [self] {
    if (self && self->IsShown()) self->OnReplayFailOrFinish();
  });
}

void Panel_FinishView::OnRecordPlayBackPreprocessSuccess() {
  engine::Ref<engine::RenderTarget> target = PaintPlaybackHelper::GetPlaybackTexture();
  // Both sides get the target, so the playback shows whichever side is turned to the viewer. The
  // images are found by node name, so renaming those nodes in the layout would leave them on their
  // old texture.
  for (const char* name : {"img_frontPic", "img_backPic"}) {
    engine::Ref<engine::Node> node = finishPicPanel ? finishPicPanel->GetNode().FindDescendant(name) : nullptr;
    if (engine::RawImage* image = node ? node->GetComponent<engine::RawImage>().Get() : nullptr) {
      image->SetTexture(target);
    }
  }
}

void Panel_FinishView::OnReadyReplay() {
  SetActive(btn_replay, false);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(true);
}

void Panel_FinishView::OnReplayFailOrFinish() {
  SetActive(btn_replay, true);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) {
    if (CanShowWaterMark(m_picName)) badge->Show(m_currentWaterMarkType, true);
  }
}

bool Panel_FinishView::CanShowWaterMark(const std::string& picName) const {
  if (isWallpaperPic() || picName.empty()) return false;
  // The badge is dropped when removal applies to all pictures or to this one alone. Beyond that,
  // just the two removable mark types are shown; any other type means no badge.
  if (DataHelper::HasRemoveAds(RemoveAdType::WaterMark) || DataHelper::IsPicRemoveWatermark(picName)) return false;
  return m_currentWaterMarkType == WaterMarkType::WatchAdToRemoveWaterMark ||
         m_currentWaterMarkType == WaterMarkType::PurcharseToRemoveWaterMark;
}

void Panel_FinishView::OnFinishPicClick() { PaintPlaybackHelper::PlayToEnd(); }

void Panel_FinishView::SendDetailBtnClickMsg(DetailBtnType type) {
  // Video choices go to the video component first and are then reported like the other buttons.
  // The rest go straight to the report.
  if ((type == DetailBtnType::SaveVideo || type == DetailBtnType::ShareVideo) && !m_picName.empty()) {
    if (VideoCreateComp* video = videoCreateComp.Get()) {
      const glm::vec3 at = btn_save ? btn_save->GetNode().WorldPosition() : glm::vec3(0);
      video->DealVideoWithType(m_picName, type, at, PaintPlaybackType::OnPaintFinish);
    }
  }
  // With no listener there is nothing to build, so the arguments are made only past this point.
  if (!UIBridge::onDetailViewBtnClick.HasHandlers()) return;
  auto args = std::make_shared<DetailViewBtnClickArgs>();
  args->btnType = type;
  args->viewType = DetailViewType::Finish;
  args->picName = m_picName;
  args->m_waterType = m_currentWaterMarkType;
  if (type == DetailBtnType::WaterMark && m_waterMarkPanel) {
    // The badge's node travels with a watermark click alone; for other buttons the field is left
    // as it was constructed.
    args->waterMark = engine::Ref<engine::Node>(&m_waterMarkPanel->GetNode());
  }
  UIBridge::onDetailViewBtnClick(args);
}

void Panel_FinishView::OnReplayClick() {
  ReplayFinishPicture();
  SendDetailBtnClickMsg(DetailBtnType::Replay);
}

void Panel_FinishView::OnLikeBtnClick() { SendDetailBtnClickMsg(DetailBtnType::Like); }

void Panel_FinishView::OnSaveClick() {
  SendDetailBtnClickMsg(DetailBtnType::Save);
  // The tip offers photo or video, and the choice comes back through SendDetailBtnClickMsg. One
  // save can therefore send two messages: Save at once, then SavePhoto or SaveVideo.
  Panel_ShareTip::ShowView(engine::Ref<Panel_FinishView>(this), &Panel_FinishView::SendDetailBtnClickMsg,
                           DetailBtnType::SavePhoto, DetailBtnType::SaveVideo,
                           btn_save ? btn_save->GetNode().WorldPosition() : glm::vec3(0), true);
}

void Panel_FinishView::OnShareClick() {
  SendDetailBtnClickMsg(DetailBtnType::Share);
  Panel_ShareTip::ShowView(engine::Ref<Panel_FinishView>(this), &Panel_FinishView::SendDetailBtnClickMsg,
                           DetailBtnType::SharePhoto, DetailBtnType::ShareVideo,
                           btn_share ? btn_share->GetNode().WorldPosition() : glm::vec3(0));
}

void Panel_FinishView::OnContinueClick() {
  SendDetailBtnClickMsg(DetailBtnType::Close);
  if (!IsShown() || IsLock()) return;
  // A jigsaw picture leaves with its own reason, and Exit then skips the flight to the list.
  Exit(static_cast<int>(DataHelper::IsJigsawPic(m_picName) ? ExitReason::JigsawContinClick : ExitReason::ClickExit));
}

void Panel_FinishView::SendCloseMsg() { SendDetailBtnClickMsg(DetailBtnType::Close); }

void Panel_FinishView::OnWaterMarkClick(WaterMarkType) { SendDetailBtnClickMsg(DetailBtnType::WaterMark); }

bool Panel_FinishView::IsVideoShown() const { return videoCreateComp && videoCreateComp->isShown(); }

bool Panel_FinishView::CanLeave() const {
  // The continue button stays hidden until the entrance reveals it, so testing it also blocks the
  // back key during the flight.
  return btn_continue && btn_continue->GetNode().ActiveSelf() && IsShown() && !IsLock() && !IsVideoShown();
}

void Panel_FinishView::OnAndroidBackDown() {
  if (CanLeave()) Exit(static_cast<int>(ExitReason::ClickExit));
}

void Panel_FinishView::Exit(int reason) {
  // The flying copy is made for an ordinary exit of a square picture. Wallpapers and other exit
  // reasons close directly, as does a failure to open the transition window.
  if (static_cast<ExitReason>(reason) != ExitReason::ClickExit || isWallpaperPic()) {
    DoExit(reason);
    return;
  }
  engine::Ref<Panel_PaintFinishTransition> transition = Panel_PaintFinishTransition::ShowView();
  if (!transition || !rect_picRoot) {
    DoExit(reason);
    return;
  }
  // The copy is laid exactly over the picture before its texture loads, because the load makes it
  // visible.
  transition->SetPicPosAndSize(rect_picRoot->WorldPosition(), rect_picRoot->Size());
  engine::Ref<Panel_FinishView> self(this);
  transition->LoadPicture(m_picName, [self, reason] {
    // The panel closes once the load has reported back, so the copy already covers the picture and
    // no gap shows between the two windows.
    if (self) self->DoExit(reason);
  });
}

void Panel_FinishView::DoExit(int reason) {
  auto args = std::make_shared<PaintFinishViewExitArgs>();
  args->exitReason = static_cast<ExitReason>(reason);
  args->picName = m_picName;
  args->picRect = rect_picRoot;
  args->isWallPaper = isWallpaperPic();
  // The first event comes while the panel is still up, the second after the call to Hide. Both get
  // the same argument object, so a change made by a handler of the first is seen in the second.
  if (UIBridge::onBeforePaintFinishViewExit.HasHandlers()) UIBridge::onBeforePaintFinishViewExit(args);
  Hide();
  if (UIBridge::onAfterPaintFinishViewExit.HasHandlers()) UIBridge::onAfterPaintFinishViewExit(args);
}

void Panel_FinishView::OnVideoCreateUIActiceChange(bool isShow) {
  SetActive(topPanel, !isShow);
  SetActive(otherPanelRT, !isShow);
  SetActive(bottomPanel, !isShow);
  // Coming back from the video screen restores the replay button and badge, but not when its
  // status is none.
  if (!isShow && videoCreateComp && videoCreateComp->GetVideoCreatStatus() != VideoCreatStatus::none) {
    OnReplayFailOrFinish();
  }
}

void Panel_FinishView::OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args) {
  // The event may concern another picture, so the name is compared before the badge goes.
  if (args->picNameID == m_picName && m_waterMarkPanel) m_waterMarkPanel->Hide(true);
}

void Panel_FinishView::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  // A change of level does not by itself lift the mark, so the right to have it removed is asked
  // for again.
  if (DataHelper::HasRemoveAds(RemoveAdType::WaterMark) && m_waterMarkPanel) m_waterMarkPanel->Hide(true);
}

void Panel_FinishView::OnUpdate() {
  if (FinishPanelSlider* slider = dailyTaskSlider.Get()) slider->Tick();
}

void Panel_FinishView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  m_isListening = false;
  GameResponse::Data::onPicWatermarkRemoved.Remove(this, &Panel_FinishView::OnPicWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &Panel_FinishView::OnAfterVipLevelChanged);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(true);
}

void Panel_FinishView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // Playback and textures are let go after the panel is hidden, so the picture does not go blank
  // in view. The playback stops first because the images may still show its target.
  PaintPlaybackHelper::BreakAndResetPlayback();
  if (FinishPicturePanel* picture = finishPicPanel.Get()) picture->ReleasePicture();
  SetActive(likeRoot, false);
  if (UISkeletonPlayer* title = skeleton_title.Get()) title->Hide();
}

void Panel_FinishView::OnDestroyWindow() {
  // Covers a window destroyed without being hidden first, whose handlers would otherwise still be
  // registered.
  GameResponse::Data::onPicWatermarkRemoved.Remove(this, &Panel_FinishView::OnPicWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &Panel_FinishView::OnAfterVipLevelChanged);
}

void Panel_FinishView::Bind(engine::Fields& fields) {
  fields("dailyTaskSlider", dailyTaskSlider)("panel", panel)("finishPanel", finishPanel);
  fields("videoCreateComp", videoCreateComp)("skeleton_title", skeleton_title)("rect_picRoot", rect_picRoot);
  fields("pictureRT", pictureRT)("finishPicPanel", finishPicPanel)("otherPanelRT", otherPanelRT);
  fields("rect_waterMarkPanel", rect_waterMarkPanel)("waterMarkTemplate", waterMarkTemplate);
  fields("topPanel", topPanel)("bottomPanel", bottomPanel)("rect_btnPanel", rect_btnPanel);
  fields("btn_replay", btn_replay)("btn_save", btn_save)("btn_share", btn_share)("btn_continue", btn_continue);
  // The date is bound as optional, so a layout may leave it out; the code that uses it checks for
  // null.
  fields("likeRoot", likeRoot)("canvasGroup_continue", canvasGroup_continue).Optional("picDate", picDate);
  fields("intervalTime", intervalTime)("magnifyTime", magnifyTime)("shrinkTime", shrinkTime);
  fields("spaceY_PicRoot_BottomPanel", spaceY_PicRoot_BottomPanel);
}

// The flight back to the list.

engine::Ref<Panel_PaintFinishTransition> Panel_PaintFinishTransition::ShowView() {
  auto manager = Game::UI::UIManager::Instance();
  return manager ? manager->ShowWindow<Panel_PaintFinishTransition>() : nullptr;
}

void Panel_PaintFinishTransition::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Normal;
}

void Panel_PaintFinishTransition::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // The copy stays hidden until LoadPicture has a texture for it, so an empty frame or the last
  // picture never flashes up.
  if (picRoot) picRoot->SetActive(false);
}

void Panel_PaintFinishTransition::SetPicPosAndSize(glm::vec3 worldPos, glm::vec2 size) {
  engine::Node* root = picRoot.Get();
  engine::Ref<engine::Node> parent = root ? root->Parent() : nullptr;
  if (!root || !parent) return;
  // The place arrives in world space from another window and is converted to this parent's space,
  // since the two windows need not share a parent.
  root->SetAnchoredPosition(glm::vec2(parent->InverseTransformPoint(worldPos)));
  root->SetSizeDelta(size);
}

void Panel_PaintFinishTransition::LoadPicture(const std::string& picName, std::function<void()> onFinish) {
  if (picName.empty()) return;
  const PicAspectType aspect = DataHelper::IsWallpaperPic(picName) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  engine::Ref<Panel_PaintFinishTransition> self(this);
  CacheExtension::LoadPicture(rawImage, picName, PicTextureType::Paint_High, aspect, PicSourceType::Default,
                              LoadPriority::High,
                              [self, onFinish](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && texture && self->picRoot) self->picRoot->SetActive(true);
                                // The callback runs even without a texture: the copy then stays
                                // hidden, but the finish panel waiting on it can still close.
                                if (onFinish) onFinish();
                              });
}

void Panel_PaintFinishTransition::PlayPicAnimation(engine::Ref<engine::Node> targetPic,
                                                   std::function<void()> onFinish) {
  engine::Node* root = picRoot.Get();
  engine::Ref<engine::Node> parent = root ? root->Parent() : nullptr;
  glm::vec2 position{0, 0};
  glm::vec2 size{0, 0};
  // Without a target the position and size stay zero, so the copy shrinks away at its anchor
  // point.
  if (engine::Node* target = targetPic.Get(); target && parent) {
    size = target->Size() * target->LocalScale().z;
    const std::array<glm::vec3, 4> corners = target->WorldCorners();
    // The midpoint of two opposite corners is the target's centre wherever its pivot lies.
    position = glm::vec2(parent->InverseTransformPoint((corners[0] + corners[2]) * 0.5f));
    // The list's own picture is hidden during the flight so it is not seen twice; the completion
    // handler shows it again.
    target->SetActive(false);
  }
  engine::Ref<Panel_PaintFinishTransition> self(this);
  m_seq.Kill();
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Insert(0, engine::Tween::AnchorMove(picRoot, position, kFlightSeconds).SetEase(ease))
              .Insert(0, engine::Tween::SizeDelta(picRoot, size, kFlightSeconds).SetEase(ease))
              .OnComplete([self, targetPic, onFinish] {
                if (engine::Node* target = targetPic.Get()) target->SetActive(true);
                // Hiding leads to OnAfterHide, which clears the texture, so the target has to be
                // visible again before this line.
                if (self) self->Hide(false);
                if (onFinish) onFinish();
              });
}

void Panel_PaintFinishTransition::OnAfterHide(const Game::UI::UIWindowContextData&) {
  CacheExtension::SetTexture(rawImage, {});
}

void Panel_PaintFinishTransition::Bind(engine::Fields& fields) {
  fields("picRoot", picRoot)("rawImage", rawImage);
  // The easing is exposed as text through the getter and setter below, so the stored data holds a
  // name instead of an enum value.
  fields.Property("ease", this, &Panel_PaintFinishTransition::EaseName, &Panel_PaintFinishTransition::SetEaseName);
}

std::string Panel_PaintFinishTransition::EaseName() const { return m_easeName; }

void Panel_PaintFinishTransition::SetEaseName(std::string name) {
  // An unknown name changes nothing. The curve and its name are replaced together, so EaseName
  // reports the one last accepted.
  if (std::optional<engine::Ease> parsed = engine::EaseFromName(name)) {
    ease = *parsed;
    m_easeName = std::move(name);
  }
}

}  // namespace Tessary::UI
