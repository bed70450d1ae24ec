/*
 * Runs the menu that a long press opens over a picture or jigsaw group, and the guide that teaches
 * the press once. Show stores the target and its liked state before opening; OnBeforeShow then
 * makes this menu the single current one, hides the previous one and locks the scrolling list. A
 * new like plays a timed animation before the menu closes, while removing a like or blocking
 * closes it directly. The guide is driven by a static picture name: setting it raises an event,
 * and the guide whose own name matches uses it up and shows itself.
 */
#include "ui/home/cells/long_press_mask_comp.h"

#include <memory>
#include <vector>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "engine/anim/ease.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/press/touch_feedback.h"

namespace Tessary::UI {

ENGINE_COMPONENT(LongPressMaskComp);
ENGINE_COMPONENT(LongPressGuideComp);

// Shared by all menus, so that opening one can find and hide the other. The scroll lock is held as
// long as this is set.
engine::Ref<LongPressMaskComp> LongPressMaskComp::curShowingMask;

namespace {

constexpr float kMenuFadeSeconds = 0.18f;

// Adds a canvas group where the node has none, so both fades have something to work on.
engine::Ref<engine::CanvasGroup> GroupOf(engine::Node& node) {
  engine::Ref<engine::CanvasGroup> group = node.GetComponent<engine::CanvasGroup>();
  return group ? group : node.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void LongPressMaskComp::Bind(engine::Fields& fields) {
  fields("content", content)("btnsRoot", btnsRoot)("unlikeBtn", unlikeBtn)("blockBtn", blockBtn)("likeObj", likeObj)(
      "unlikeObj", unlikeObj)("likeAni", likeAni)("skeletonPlayer", skeletonPlayer)("pointDownChecker",
                                                                                    pointDownChecker);
}

void LongPressMaskComp::OnInit() {
  if (engine::Button* background = content.Get()) background->on_click.Add(this, &LongPressMaskComp::CloseAnimated);
  if (engine::Button* heart = unlikeBtn.Get()) heart->on_click.Add(this, &LongPressMaskComp::OnUnlikeClick);
  if (engine::Button* block = blockBtn.Get()) block->on_click.Add(this, &LongPressMaskComp::OnBlockBtnClick);
  if (UIPointDownChecker* checker = pointDownChecker.Get()) {
    checker->onPointDownHandle.Set(this, &LongPressMaskComp::OnPointDown);
  }
  GetNode().SetActive(false);
}

void LongPressMaskComp::Show(PicViewType viewType, const std::optional<std::string>& pic,
                             const std::optional<std::string>& group) {
  const bool hasPic = pic && !pic->empty();
  const bool hasGroup = group && !group->empty();
  // An empty string counts as no target. Past this line at least one of the two is set, which is
  // why *picName may be read below when there is no group.
  if (!hasPic && !hasGroup) return;
  LongPressGuideComp::SetCurrentGuidePic(std::nullopt);
  // From now on CanShowLongPressGuideToast refuses: a player who has found the long press needs no
  // guide.
  Game::GamePrefs::SetBool(kHasUsedLongPressKey, true);
  picName = hasPic ? pic : std::nullopt;
  groupId = hasGroup ? group : std::nullopt;
  picViewType = viewType;
  // With both a group and a picture given, the group decides whether the heart shows as liked.
  if (groupId) {
    std::shared_ptr<JigsawPictureGroup> found = DataHelper::GetJigsawPictureByJigsawId(*groupId);
    islike = DataHelper::IsGroupMyLike(found.get());
  } else {
    islike = DataHelper::IsPicMyLike(*picName);
  }
  Init();
  // Must follow the assignments above, because OnBeforeShow sets up the buttons from picViewType
  // and islike.
  Game::UI::BaseUIComponent::Show(true);
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->DeviceVibrate(SDK::DeviceVibrateLevel::level2);
  }
  // A menu opened for a group alone reports an empty picture name.
  StatisticsHelper_New::Send_Long_Press(picName.value_or(std::string()),
                                        islike ? StatisticsHelper_New::Long_Press_Action::show_with_like
                                               : StatisticsHelper_New::Long_Press_Action::show_without_like);
}

bool LongPressMaskComp::IsBlockShown() const { return blockBtn && blockBtn->GetNode().ActiveSelf(); }

void LongPressMaskComp::OnBeforeShow() {
  Game::UI::BaseUIComponent::OnBeforeShow();
  // Clears what an interrupted like animation may have left; a flag still set would make the
  // buttons and outside presses do nothing.
  m_playingLike = false;
  if (engine::Node* buttons = btnsRoot.Get()) buttons->SetActive(true);
  if (engine::Node* holder = likeAni.Get()) holder->SetActive(false);
  CheckToHideLastMaskAndSetCurMask(engine::Ref<LongPressMaskComp>(this));
  // Blocking is offered only in the gallery, and only for something the player has not liked.
  if (blockBtn) blockBtn->GetNode().SetActive(picViewType == PicViewType::Gallery && !islike);
  if (engine::Node* liked = likeObj.Get()) liked->SetActive(islike);
  if (engine::Node* notLiked = unlikeObj.Get()) notLiked->SetActive(!islike);
}

void LongPressMaskComp::OnBeforeHide() {
  Game::UI::BaseUIComponent::OnBeforeHide();
  picName.reset();
  groupId.reset();
  // A menu that has already been replaced leaves its successor's entry alone, and the lock is then
  // kept too; the list is freed only when no menu is current.
  if (curShowingMask.Get() == this) curShowingMask = {};
  if (!curShowingMask) CanLockScrollRectCtrl::Instance()->SwitchLock(false);
}

void LongPressMaskComp::CheckToHideLastMaskAndSetCurMask(engine::Ref<LongPressMaskComp> mask) {
  LongPressMaskComp* last = curShowingMask.Get();
  // The old menu goes first and the lock is taken afterwards, since hiding the old one can release
  // the lock.
  if (last && last != mask.Get() && last->isShown()) last->Hide(true);
  curShowingMask = mask;
  CanLockScrollRectCtrl* lock = CanLockScrollRectCtrl::Instance();
  if (mask) {
    lock->SwitchLock(true);
    lock->OnLongPress();
  } else {
    lock->SwitchLock(false);
  }
}

void LongPressMaskComp::EnterAnimation(Game::UI::Action onFinish) {
  engine::Ref<engine::CanvasGroup> group = GroupOf(GetNode());
  group->SetAlpha(0);
  // Stops a closing fade that is still running, so that two tweens do not pull the alpha in
  // opposite directions.
  m_tween.Kill();
  m_tween = engine::Tween::Fade(group, 1, kMenuFadeSeconds).SetEase(engine::Ease::OutCubic);
  m_tween.OnComplete([onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
  });
}

void LongPressMaskComp::ExitAnimation(Game::UI::Action onFinish) {
  engine::Ref<engine::CanvasGroup> group = GroupOf(GetNode());
  // Unlike on entering, the alpha is not reset, so a menu closed halfway through its opening fades
  // out from where it stands.
  m_tween.Kill();
  m_tween = engine::Tween::Fade(group, 0, kMenuFadeSeconds).SetEase(engine::Ease::OutCubic);
  m_tween.OnComplete([onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
  });
}

void LongPressMaskComp::CloseAnimated() {
  if (isShown() && !isLock()) Hide(true);
}

void LongPressMaskComp::OnPointDown(bool inside) {
  // During the like animation an outside press is ignored, because the timeline closes the menu
  // itself.
  if (!inside && !m_playingLike) CloseAnimated();
}

void LongPressMaskComp::OnUnlikeClick() {
  if (isLock() || m_playingLike) return;
  const bool wasLiked = islike;
  StatisticsHelper_New::Send_Long_Press(
      picName.value_or(std::string()),
      wasLiked ? StatisticsHelper_New::Long_Press_Action::dislike : StatisticsHelper_New::Long_Press_Action::like);
  // Saved before anything closes or plays: OnBeforeHide resets picName and groupId, which this
  // call needs, and an interrupted animation cannot lose the like.
  SetIsLike(!wasLiked);
  if (engine::Node* buttons = btnsRoot.Get()) buttons->SetActive(false);
  if (wasLiked) {
    CloseAnimated();
    return;
  }
  // The callback fires after the timeline's waits, so it looks the menu up again through the
  // reference instead of relying on `this`.
  engine::Ref<LongPressMaskComp> self(this);
  PlayAni(true, [self] {
    if (LongPressMaskComp* menu = self.Get()) menu->CloseAnimated();
  });
}

void LongPressMaskComp::SetIsLike(bool isLike) {
  std::shared_ptr<JigsawPictureGroup> group = groupId ? DataHelper::GetJigsawPictureByJigsawId(*groupId) : nullptr;
  if (groupId) {
    if (isLike) {
      DataHelper::AddGroupLike(group.get());
    } else {
      DataHelper::UnAddGroupLike(group.get());
    }
  }
  // Not an alternative to the group: when both are set, the group and the picture are each
  // updated.
  if (picName) {
    if (isLike) {
      DataHelper::AddLike(*picName);
    } else {
      DataHelper::UnAddLike(*picName);
    }
  }
  // Only likes are counted here, one event per picture: a group of four sends four, and a set
  // picName adds one more.
  if (engine::Ref<Statisticser> statistics = Statisticser::Instance(); statistics && isLike) {
    using Step = StatisticsImageFunnelOperationNormalType;
    if (group) {
      for (const auto& picture : group->picList()) {
        if (picture) statistics->SendImageFunnelNormalEvent(picture->GetPicNameID(), Step::like, picViewType);
      }
    }
    if (picName) statistics->SendImageFunnelNormalEvent(*picName, Step::like, picViewType);
  }
  islike = isLike;
}

void LongPressMaskComp::PlayAni(bool like, std::function<void()> onFinish) {
  if (engine::Node* buttons = btnsRoot.Get()) buttons->SetActive(false);
  if (engine::Node* holder = likeAni.Get()) holder->SetActive(true);
  // Kept in a member until the timeline ends. The flag below blocks both buttons for the same
  // span.
  m_likeFinish = std::move(onFinish);
  m_playingLike = true;
  StartRoutine(LikeTimeline(like));
}

engine::Routine LongPressMaskComp::LikeTimeline(bool like) {
  UISkeletonPlayer* player = skeletonPlayer.Get();
  // Without a player the reference stays empty, but the timeline still waits and finishes, so the
  // menu closes all the same.
  engine::Ref<engine::Node> skeleton = player ? player->NodeRef() : engine::Ref<engine::Node>();
  if (player) {
    player->SetAlpha(1);
    skeleton->SetLocalScale(glm::vec3(kLikeStartScale, kLikeStartScale, 1));
    player->Play(like ? kLikeClip : kUnlikeClip, false, true);
    m_tween = engine::Tween::Scale(skeleton, glm::vec3(1, 1, 1), kGrowSeconds);
  }
  const float fadeStart = like ? kLikeFadeStart : kUnlikeFadeStart;
  co_await engine::Seconds(fadeStart);
  // Fetched again because the player may have gone during the wait.
  if (UISkeletonPlayer* fading = skeletonPlayer.Get()) fading->DoFade(0, kFadeSeconds, engine::Ease::OutCubic);
  // The last half second runs beside the fade, so a like closes 2.5 s after the tap.
  co_await engine::Seconds(kFadeSeconds);
  if (engine::Node* holder = likeAni.Get()) holder->SetActive(false);
  m_playingLike = false;
  // The exchange empties the member before the call, so the callback runs once and may itself
  // start another animation without its new callback being wiped.
  if (std::function<void()> finish = std::exchange(m_likeFinish, nullptr)) finish();
}

void LongPressMaskComp::OnBlockBtnClick() {
  if (isLock() || m_playingLike) return;
  StatisticsHelper_New::Send_Long_Press(picName.value_or(std::string()),
                                        StatisticsHelper_New::Long_Press_Action::block);
  std::vector<std::string> pictures;
  if (groupId) {
    if (std::shared_ptr<JigsawPictureGroup> group = DataHelper::GetJigsawPictureByJigsawId(*groupId)) {
      for (const auto& picture : group->picList()) {
        if (picture) pictures.push_back(picture->GetPicNameID());
      }
    }
  }
  // The single picture is a fallback for when there is no group, or the group is not found or
  // yields no pictures.
  if (pictures.empty() && picName) pictures.push_back(*picName);
  if (!pictures.empty()) {
    // The hint about where blocked pictures go is shown once; the stored preference suppresses it
    // afterwards.
    if (!Game::GamePrefs::GetBool(kIsShownUnlikeToastKey, false)) {
      Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Removed to Settings -> Blocked Pictures"),
                                    static_cast<float>(kToastSeconds));
      Game::GamePrefs::SetBool(kIsShownUnlikeToastKey, true);
    }
    for (const std::string& picture : pictures) StatisticsHelper_New::Send_Act_Block_Image(picture);
    // Statistics go out per picture, but the whole list is blocked in one call.
    DataHelper::AddDislikePicture(pictures);
  }
  CloseAnimated();
}

// The long-press guide.

void LongPressGuideComp::SetCurrentGuidePic(std::optional<std::string> name) {
  // Stored before the event is raised, so that a handler which checks the guide already sees the
  // new name.
  s_currentGuidePic = std::move(name);
  if (UIBridge::onLongPressGuidePicChanged.HasHandlers()) {
    UIBridge::onLongPressGuidePicChanged(std::make_shared<LongPressGuidePicChangedArgs>());
  }
}

void LongPressGuideComp::SetPicName(const std::optional<std::string>& name) {
  picName = name;
  CheckkToShowOrHideGuide();
}

bool LongPressGuideComp::CanShowLongPressGuideToast() {
  NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get();
  // The first active day is refused and the second accepted. The gallery must be visible, and
  // neither the guide nor the long press may have been used before.
  return GlobalData::activeDayCount.Get() > 1 && gallery && gallery->GetNode().ActiveInHierarchy() &&
         !Game::GamePrefs::GetBool(kIsShownGuideKey, false) &&
         !Game::GamePrefs::GetBool(LongPressMaskComp::kHasUsedLongPressKey, false);
}

void LongPressGuideComp::SetShowLongPressGuideToastStatus() { Game::GamePrefs::SetBool(kIsShownGuideKey, true); }

void LongPressGuideComp::CheckToSetLongPressGuidePic() {
  if (!CanShowLongPressGuideToast()) {
    SetCurrentGuidePic(std::nullopt);
    return;
  }
  // The instance needs no null check here, since CanShowLongPressGuideToast has just required a
  // gallery.
  std::optional<std::string> name = NewGalleryWindow::m_instance->GetPicNameByIndex(kGuidePictureIndex);
  engine::LogInfo("find pic {}", name.value_or(std::string()));
  SetCurrentGuidePic(name && !name->empty() ? name : std::nullopt);
}

void LongPressGuideComp::CheckkToShowOrHideGuide() {
  // A guide without a name of its own never matches, because the current name is known to be
  // non-empty by the last comparison.
  if (!s_currentGuidePic || s_currentGuidePic->empty() || s_currentGuidePic != picName) {
    if (isShown()) Hide(true);
    return;
  }
  // Clearing raises the change event again, and any guide that rechecks then stops at the test
  // above. It has to come before Show: a recheck by this guide would hide it if it were already
  // shown.
  SetCurrentGuidePic(std::nullopt);
  SetShowLongPressGuideToastStatus();
  Show(true);
}

}  // namespace Tessary::UI
