/*
 * Runs the two full-screen picture views of the flip-card activity: the card just turned and the
 * reward offer. Each is opened with a picture name and the board item it belongs to, plays its
 * entrance under a lock that makes taps do nothing, and on closing shrinks back onto that item
 * before hiding. The shared base holds the picture, the shrink and the clean-up; Forget runs after
 * hiding and on release, so a view must be given its data again at every show. The reward view has
 * an animated v1 form and a plain one that switches its buttons directly.
 */
#include "ui/activities/flip_card/flip_card_views.h"

#include <utility>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "ui/activities/flip_card/flip_card_parts.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Flip_Activity_Funnel;

/// The extra height of a top panel under a screen notch.
constexpr float kNotchHeight = 88;
// Used when there is no board item to measure or the panel itself has no size.
constexpr float kMissingItemScale = 0.75f;

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}
void Activate(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->GetNode().SetActive(active);
}
void Interactable(const engine::Ref<engine::Button>& button, bool enabled) {
  if (button) button->SetInteractable(enabled);
}
void SendFunnel(Funnel action) { StatisticsHelper_New::Send_Flip_Activity_Funnel(action, "", "", -1); }

// Adds to the current height, so it may run only once per panel; both views call it from OnInit.
void GrowTopPanel(const engine::Ref<engine::Node>& topPanel) {
  if (!topPanel || !GameUtil::IsIPhoneX()) return;
  topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
}

}  // namespace

ENGINE_COMPONENT(FlipViewComp);
ENGINE_COMPONENT(FlipGetRewardViewComp);

// Gives the world position of the middle of the rectangle, from two opposite corners; a missing
// one gives the origin, so callers check for the item before they move anything there.
glm::vec3 FlipViewGeometry::GetFromItemCenterWordlPos(const engine::Ref<engine::Node>& rect) {
  if (!rect) return glm::vec3(0);
  const auto corners = rect->WorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

glm::vec3 FlipViewGeometry::GetPicturePanelScaleFromItem(const engine::Node& panel,
                                                         const engine::Ref<engine::Node>& rect) {
  if (!rect) return {kMissingItemScale, kMissingItemScale, 1};
  return GetPicturePanelSacleToTargetSize(panel, rect->Size().x, rect->Size().y);
}

// Width and height are scaled separately, so the panel covers the target exactly even when the
// proportions differ: a 600 by 900 panel over a 300 by 360 card gives 0.5 and 0.4. A panel without
// a size is caught first, as it would divide by zero.
glm::vec3 FlipViewGeometry::GetPicturePanelSacleToTargetSize(const engine::Node& panel, float width, float height) {
  const glm::vec2 size = panel.Size();
  if (size.x <= 0 || size.y <= 0) return {kMissingItemScale, kMissingItemScale, 1};
  return {width / size.x, height / size.y, 1};
}

// ---- Both views

void FlipPictureViewComp::Bind(engine::Fields& fields) {
  fields("canvasGroup_bg", canvasGroup_bg)("topPanel", topPanel)("closeBtn", closeBtn)("picInfoPanel", picInfoPanel);
  fields("pictureItem", pictureItem)("picBtn", picBtn);
}

void FlipPictureViewComp::LoadPicture(const std::string& name) {
  if (!pictureItem) return;
  if (name.empty()) {
    pictureItem->ReleaseTexture(true);
  } else {
    pictureItem->LoadPicture(name);
  }
}

void FlipPictureViewComp::OnColor() {
  if (isLock() || !btnClickHandle) return;
  btnClickHandle(picName);
}

// The board's own item is hidden while the panel flies to it, so the card is not seen twice. The
// exit animations show it again when they end.
void FlipPictureViewComp::OnBeforeExitAnimation(const engine::Ref<engine::Node>& comeItem) {
  Activate(comeItem, false);
}

// Adds the common part of both exits: the panel swells to 1.05 by 0.33 s, shrinks to the item's
// size by 0.79 s and reaches its place at 0.92 s, while the backdrop fades from 0.46 to 0.66 s.
// Without an item the panel stays where it is and shrinks to 0.75. The panel must not be null.
void FlipPictureViewComp::InsertShrinkInto(engine::Sequence& sequence, const engine::Ref<engine::Node>& panel,
                                           const engine::Ref<engine::Node>& comeItem) const {
  if (canvasGroup_bg) sequence.Insert(0.46f, engine::Tween::Fade(canvasGroup_bg, 0, 0.2f));
  if (comeItem) {
    sequence.Insert(0.46f, engine::Tween::Move(panel, FlipViewGeometry::GetFromItemCenterWordlPos(comeItem), 0.46f));
  }
  sequence.Insert(0, engine::Tween::Scale(panel, 1.05f, 0.33f));
  sequence.Insert(0.33f,
                  engine::Tween::Scale(panel, FlipViewGeometry::GetPicturePanelScaleFromItem(*panel, comeItem), 0.46f));
}

// Also empties the picture, which turns away a load still under way. The derived views extend this
// with their own state and call it first.
void FlipPictureViewComp::Forget() {
  if (pictureItem) pictureItem->ReleaseTexture(true);
  picName.clear();
  m_comeItem = {};
}

void FlipPictureViewComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  Forget();
}

void FlipPictureViewComp::OnRelease() {
  Forget();
  BaseUIComponent::OnRelease();
}

// ---- The card just turned

void FlipViewComp::Bind(engine::Fields& fields) {
  FlipPictureViewComp::Bind(fields);
  fields("content", content)("backGroundPanel", backGroundPanel)("backgorundImage", backgorundImage)("btn", btn);
}

void FlipViewComp::OnInit() {
  GrowTopPanel(topPanel);
  if (closeBtn) closeBtn->on_click.Add(this, &FlipViewComp::OnClose);
  if (btn) btn->on_click.Add(this, [this] { OnColor(); });
  if (picBtn) picBtn->on_click.Add(this, [this] { OnColor(); });
  // The resting place is recorded before any animation moves the content; the entrance flies back
  // to it.
  if (content) m_originPos_content = content->AnchoredPosition();
}

void FlipViewComp::ShowWithPicItem(const std::string& name, engine::Ref<engine::Texture> backTexture,
                                   engine::Ref<engine::Node> comeItem) {
  // Stored before the check and before Show, since the entrance and the later exit both work from
  // these members.
  picName = name;
  m_comeItem = comeItem;
  if (picName.empty()) {
    Hide(true);
    return;
  }
  Show(true);
  LoadPicture(picName);
  if (backTexture && backgorundImage) backgorundImage->SetTexture(backTexture);
  PlayEnterAni();
}

void FlipViewComp::PlayEnterAni() {
  if (!content) return;
  isLock(true);
  if (canvasGroup_bg) canvasGroup_bg->SetAlpha(0);
  Activate(backGroundPanel, true);
  Activate(picInfoPanel, false);
  Activate(btn, false);
  Activate(closeBtn, false);
  Interactable(picBtn, false);
  if (m_comeItem) {
    m_comeItem->SetActive(false);
    // The item is replaced by the panel at the same spot, so the card seems to lift off the board.
    content->SetWorldPosition(FlipViewGeometry::GetFromItemCenterWordlPos(m_comeItem));
  } else {
    content->SetAnchoredPosition(m_originPos_content);
  }
  content->SetLocalScale(FlipViewGeometry::GetPicturePanelScaleFromItem(*content, m_comeItem));

  engine::Sequence sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  if (canvasGroup_bg) sequence.Insert(0, engine::Tween::Fade(canvasGroup_bg, 1, 0.2f));
  if (m_comeItem) sequence.Insert(0, engine::Tween::AnchorMove(content, m_originPos_content, 0.46f));
  sequence.Insert(0, engine::Tween::Scale(content, 1.05f, 0.46f));
  sequence.Insert(0.46f, engine::Tween::Scale(content, 1.0f, 0.33f));
  sequence.Insert(1.0f, engine::Tween::Rotate(content, {0, 90, 0}, 0.3f));
  // At 1.3 s the content is edge-on, so the card back can give way to the picture unseen. The
  // buttons appear here too, but their handlers stay locked until the turn ends.
  sequence.InsertCallback(1.3f, [this] {
    Activate(backGroundPanel, false);
    Activate(picInfoPanel, true);
    Activate(btn, true);
    Activate(closeBtn, true);
    Interactable(picBtn, true);
  });
  sequence.Insert(1.3f, engine::Tween::Rotate(content, {0, 0, 0}, 0.3f));
  sequence.OnComplete([this] { isLock(false); });
}

void FlipViewComp::OnClose() {
  if (isLock()) return;
  SendFunnel(Funnel::clk_flip_back);
  // The view may be gone by the time the animation ends, so the callback checks its reference
  // before hiding.
  engine::Ref<FlipViewComp> self(this);
  PlayExitAni(m_comeItem, [self] {
    if (FlipViewComp* view = self.Get()) view->Hide(true);
  });
}

void FlipViewComp::PlayExitAni(engine::Ref<engine::Node> comeItem, Game::UI::Action onComplete) {
  // With no panel to animate, the completion is still reported, or the view would never hide.
  if (!content) {
    if (onComplete) onComplete();
    return;
  }
  isLock(true);
  OnBeforeExitAnimation(comeItem);
  engine::Sequence sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  InsertShrinkInto(sequence, content, comeItem);
  sequence.InsertCallback(0.03f, [this] {
    Activate(btn, false);
    Activate(closeBtn, false);
    Interactable(picBtn, false);
  });
  // comeItem is captured by value because hiding clears m_comeItem. The item is shown again before
  // onComplete hides the view, so its place on the board is filled when the panel disappears.
  sequence.OnComplete([this, comeItem, onComplete = std::move(onComplete)] {
    isLock(false);
    Activate(btn, true);
    Activate(closeBtn, true);
    Interactable(picBtn, true);
    Activate(comeItem, true);
    if (onComplete) onComplete();
  });
}

void FlipViewComp::Forget() {
  FlipPictureViewComp::Forget();
  if (backgorundImage) backgorundImage->SetTexture(engine::Ref<engine::Texture>());
}

// ---- The reward offer

void FlipGetRewardViewComp::Bind(engine::Fields& fields) {
  FlipPictureViewComp::Bind(fields);
  fields("version", version)("title", title)("picContent", picContent)("claminBtn", claminBtn)("colorBtn", colorBtn);
  fields.Optional("particleObj", particleObj).Optional("titleGroup", titleGroup).Optional("titleAni", titleAni);
  fields.Optional("boxAni", boxAni);
}

// Taps on the colour button and on the picture lead to the same handler; which of them can be
// tapped depends on whether the reward has been claimed.
void FlipGetRewardViewComp::OnInit() {
  GrowTopPanel(topPanel);
  if (closeBtn) closeBtn->on_click.Add(this, &FlipGetRewardViewComp::OnClose);
  if (claminBtn) claminBtn->on_click.Add(this, &FlipGetRewardViewComp::OnClaim);
  if (colorBtn) colorBtn->on_click.Add(this, [this] { OnColor(); });
  if (picBtn) picBtn->on_click.Add(this, [this] { OnColor(); });
  if (picContent) m_originPos_content = picContent->AnchoredPosition();
}

void FlipGetRewardViewComp::ShowWithPicItem(int id, const std::string& name, engine::Ref<engine::Node> comeItem) {
  activityId = id;
  picName = name;
  m_comeItem = comeItem;
  // An id of 0 or less, or an empty name, offers no reward: the view hides and no statistic is
  // sent.
  if (activityId <= 0 || picName.empty()) {
    Hide(true);
    return;
  }
  SendFunnel(Funnel::show_gift_claimed);
  Show(true);
  LoadPicture(picName);
  // The plain form has no entrance. It shows the claim button at once and keeps the picture from
  // being tapped until the claim.
  if (!IsV1()) {
    Activate(picInfoPanel, false);
    Activate(colorBtn, false);
    Activate(closeBtn, false);
    Activate(claminBtn, true);
    Interactable(picBtn, false);
    return;
  }
  // From here on it is v1. Everything the previous run may have changed is set back first: the
  // exit fades the backdrop, title group and clips to 0, and a claim turns the particles on.
  isLock(true);
  if (canvasGroup_bg) canvasGroup_bg->SetAlpha(1);
  Activate(picInfoPanel, false);
  Activate(colorBtn, false);
  Activate(closeBtn, false);
  Activate(claminBtn, false);
  Interactable(picBtn, false);
  Activate(particleObj, false);
  if (title) title->SetLocalScale(glm::vec3(0.2f, 0.2f, 1));
  if (titleGroup) titleGroup->SetAlpha(0);
  engine::Sequence sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  sequence.InsertCallback(0, [this] {
    for (const auto& [clip, name] : {std::pair{titleAni, "start-c"}, std::pair{boxAni, "start"}}) {
      if (!clip) continue;
      // The exit fades the clips out, so they must be made visible again before they play.
      clip->SetAlpha(1);
      clip->Play(name, false, true);
    }
  });
  if (title) {
    // The title grows from 0.2 to 1.05 by 0.67 s and settles at 1.0 by 0.83 s; the claim button
    // appears only after that.
    sequence.Insert(0.3f, engine::Tween::Scale(title, 1.05f, 0.37f));
    sequence.Insert(0.67f, engine::Tween::Scale(title, 1.0f, 0.16f));
  }
  if (titleGroup) sequence.Insert(0.67f, engine::Tween::Fade(titleGroup, 1, 0.16f));
  sequence.OnComplete([this] {
    isLock(false);
    Activate(claminBtn, true);
  });
}

// Sends the claim and goes on at once to the claimed state without looking at an answer. Hiding
// the claim button and, in v1, taking the lock keep a second tap from sending it again.
void FlipGetRewardViewComp::OnClaim() {
  if (isLock()) return;
  SendFunnel(Funnel::clk_gift_claim);
  NetDataHelper::ClaimRewardPic_FlipCard(activityId);
  if (!IsV1()) {
    Activate(picInfoPanel, true);
    Activate(claminBtn, false);
    Activate(colorBtn, true);
    Interactable(picBtn, true);
    return;
  }
  isLock(true);
  Activate(claminBtn, false);
  Activate(picInfoPanel, true);
  engine::Sequence sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  sequence.InsertCallback(0, [this] {
    if (boxAni) boxAni->Play("fire", false, true);
    Activate(particleObj, true);
  });
  // Keeps the sequence open for 2 s while the box clip and particles play; only then do the lock
  // open and the colour and close buttons appear.
  sequence.AppendInterval(2.0f);
  sequence.OnComplete([this] {
    isLock(false);
    Activate(colorBtn, true);
    Activate(closeBtn, true);
    Interactable(picBtn, true);
  });
}

void FlipGetRewardViewComp::OnClose() {
  if (isLock()) return;
  // The plain form hides without shrinking onto the item; its buttons are put back first, and the
  // next show sets them anew.
  if (!IsV1()) {
    Activate(colorBtn, true);
    Activate(closeBtn, true);
    Interactable(picBtn, true);
    Hide(true);
    return;
  }
  engine::Ref<FlipGetRewardViewComp> self(this);
  PlayExitAni_v1(m_comeItem, [self] {
    if (FlipGetRewardViewComp* view = self.Get()) view->Hide(true);
  });
}

void FlipGetRewardViewComp::PlayExitAni_v1(engine::Ref<engine::Node> comeItem, Game::UI::Action onComplete) {
  if (!picContent) {
    if (onComplete) onComplete();
    return;
  }
  isLock(true);
  OnBeforeExitAnimation(comeItem);
  engine::Sequence sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  InsertShrinkInto(sequence, picContent, comeItem);
  // The title and both clips fade together with the backdrop, from 0.46 to 0.66 s.
  if (titleGroup) sequence.Insert(0.46f, engine::Tween::Fade(titleGroup, 0, 0.2f));
  for (UISkeletonPlayer* clip : {titleAni.Get(), boxAni.Get()}) {
    if (clip) sequence.Insert(0.46f, clip->DoFade(0, 0.2f, engine::Ease::Linear));
  }
  sequence.InsertCallback(0.03f, [this] {
    Activate(colorBtn, false);
    Activate(closeBtn, false);
    Interactable(picBtn, false);
  });
  sequence.OnComplete([this, comeItem, onComplete = std::move(onComplete)] {
    isLock(false);
    Activate(colorBtn, true);
    Activate(closeBtn, true);
    Interactable(picBtn, true);
    // The shrink left the panel small and over the board item. The reward's entrance does not
    // place it, so it has to be put back here for the next show.
    picContent->SetAnchoredPosition(m_originPos_content);
    picContent->SetLocalScale(glm::vec3(1));
    Activate(comeItem, true);
    if (onComplete) onComplete();
  });
}

void FlipGetRewardViewComp::Forget() {
  FlipPictureViewComp::Forget();
  // -1 fails the id check in ShowWithPicItem, so a forgotten view holds no activity that could be
  // claimed.
  activityId = -1;
}

}  // namespace Tessary::UI
