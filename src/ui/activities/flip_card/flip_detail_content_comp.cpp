/*
 * Runs the board of one flip-card activity from its first layout to the handling of taps.
 * ShowWithData keeps the activity's id and shows the board, WindowBeforShow fills it from the
 * activity record, and WindowAfterShow starts the guide or the light sweeps and then offers a
 * pending reward. A tapped card either opens its picture through onPicClick or is turned, which
 * rebuilds the list and opens the flip view; taps in the two views and on the reward picture also
 * end in onPicClick. The lock is shared by all of these: while the guide holds it, taps are
 * ignored and the window may not close.
 */
#include "ui/activities/flip_card/flip_detail_content_comp.h"

#include <cmath>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "ui/activities/flip_card/flip_card_parts.h"
#include "ui/activities/flip_card/flip_card_views.h"
#include "ui/activities/flip_card/flip_task_list_comp.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Flip_Activity_Funnel;

constexpr float kNotchHeight = 88;
constexpr float kTipSeconds = 2.5f;
// The English sentence is itself the key handed to GetLocalizationText, so rewording it changes
// which entry is looked up.
constexpr const char* kNoTokenTip = "Completing tasks to get flip times";
constexpr const char* kGiftTip = "Coloring all cards to unlock the gift";

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// A card counts only once it is turned, so a picture already finished does not count while its
// card still lies face down.
bool CardFinished(const FlipCardActivityPicData& card) {
  return card.haveFlip && DataHelper::IsPictureHasFinished(card.picName);
}

}  // namespace

ENGINE_COMPONENT(FlipDetailContentComp);

FlipCardActivityData* FlipDetailContentComp::ActivityData() const {
  return activityId ? NetDataHelper::GetDataWithID_FlipCard(*activityId) : nullptr;
}

// The keys must match the field names stored in the resource. picListPanel_Origin is a plain
// number from the resource, while textures is a list that may be empty, so its users test for that
// before taking a remainder by its size.
void FlipDetailContentComp::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("scrollRect", scrollRect)("listContent", listContent)("closeBtn", closeBtn);
  fields("soundBtnComp", soundBtnComp)("rewardBtnComp", rewardBtnComp)("title", title)("des", des);
  fields("picListPanel", picListPanel)("guideAniCtrl", guideAniCtrl)("picListPanel_Origin", picListPanel_Origin);
  fields("picListContent", picListContent)("cardTemplate", cardTemplate)("taskListPanel", taskListPanel);
  fields("taskListComp", taskListComp)("rewardInfoPanel", rewardInfoPanel)("flipRewardComp", flipRewardComp);
  fields("flipViewComp", flipViewComp)("getRewardViewComp", getRewardViewComp)("textures", textures);
}

void FlipDetailContentComp::OnInit() {
  // The top panel grows by the notch height and the list's top padding by the same amount, so the
  // first row keeps its distance from the panel. A panel 200 high becomes 288.
  if (GameUtil::IsIPhoneX()) {
    if (topPanel) topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchHeight);
    if (listContent) {
      if (auto layout = listContent->GetComponent<engine::VerticalLayoutGroup>()) {
        engine::Padding padding = layout->GetPadding();
        padding.top += static_cast<int>(kNotchHeight);
        layout->SetPadding(padding);
      }
    }
  }
  // The content is at least as tall as the canvas, so a board with few cards still fills the
  // screen.
  if (listContent) {
    if (auto element = listContent->GetComponent<engine::LayoutElement>()) {
      element->SetMinHeight(GameUtil::GetUICanvasSize().y);
    }
  }
  if (closeBtn) {
    closeBtn->on_click.Add(this, [this] {
      if (!isLock() && CloseBtnHandle) CloseBtnHandle();
    });
  }
  if (soundBtnComp) soundBtnComp->Init();
  if (rewardBtnComp) {
    rewardBtnComp->Init();
    if (rewardBtnComp->btn) {
      rewardBtnComp->btn->on_click.Add(this, [this] {
        StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_gift_icon, "", "", -1);
        if (ActivityData() && !ActivityData()->haveClaimRewardPic) {
          Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kGiftTip), kTipSeconds);
        }
      });
    }
  }
  if (taskListComp) taskListComp->Init();
  // The handlers below are stored in child components, so each one tests self before it touches
  // the board through this.
  const engine::Ref<FlipDetailContentComp> self(this);
  if (flipRewardComp) {
    flipRewardComp->Init();
    flipRewardComp->clickHandle = [self, this](const std::string& picName) {
      if (!self || isLock()) return;
      StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_pic, picName, "",
                                                      ActivityData() ? ActivityData()->tokenCount : 0);
      onPicClick(picName);
    };
  }
  if (flipViewComp) {
    flipViewComp->Init();
    flipViewComp->btnClickHandle = [self, this](const std::string& picName) {
      if (!self || isLock()) return;
      StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_color_btn, "", "", -1);
      onPicClick(picName);
    };
    // The view starts hidden without an animation; OnPicItemClick opens it later.
    // CheckOnWindowClose reads isShown, so a view left open here would keep the window from
    // closing.
    flipViewComp->Hide(false);
  }
  if (getRewardViewComp) {
    getRewardViewComp->Init();
    getRewardViewComp->btnClickHandle = [self, this](const std::string& picName) {
      if (self && !isLock()) onPicClick(picName);
    };
    getRewardViewComp->Hide(false);
  }
  if (guideAniCtrl) guideAniCtrl->Init();
  // The template is only a source for clones and must not show as a card. Because it is inactive,
  // TakeCard switches each card on itself.
  if (cardTemplate) cardTemplate->GetNode().SetActive(false);
}

// The flag makes repeated calls harmless: a second show without a hide between adds no second set
// of handlers, and OnRelease after OnAfterHide finds nothing left to remove. A handler added here
// needs its counterpart in Unsubscribe.
void FlipDetailContentComp::Subscribe() {
  if (m_subscribed) return;
  m_subscribed = true;
  UIBridge::onUserClaimedReward_FlipCard.Add(this, &FlipDetailContentComp::OnUserClaimedReward);
  GameResponse::Data::onMyPictureSyncFinish.Add(this, &FlipDetailContentComp::OnMyPictureSyncFinish);
  GameResponse::Data::onPicDataRecovered.Add(this, &FlipDetailContentComp::OnPicDataRecovered);
}

void FlipDetailContentComp::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed = false;
  UIBridge::onUserClaimedReward_FlipCard.Remove(this, &FlipDetailContentComp::OnUserClaimedReward);
  GameResponse::Data::onMyPictureSyncFinish.Remove(this, &FlipDetailContentComp::OnMyPictureSyncFinish);
  GameResponse::Data::onPicDataRecovered.Remove(this, &FlipDetailContentComp::OnPicDataRecovered);
}

void FlipDetailContentComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  Subscribe();
}

// Handlers go first, so no event reaches the board while its parts are put away. The cards are
// kept in cacheList for the next show rather than destroyed.
void FlipDetailContentComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  Unsubscribe();
  if (flipRewardComp) flipRewardComp->Hide(false);
  RecycleAll();
  if (flipViewComp) flipViewComp->Hide(false);
  if (getRewardViewComp) getRewardViewComp->Hide(false);
}

void FlipDetailContentComp::OnRelease() {
  Unsubscribe();
  if (taskListComp) taskListComp->Release();
  if (flipRewardComp) flipRewardComp->Release();
  if (flipViewComp) flipViewComp->Release();
  if (getRewardViewComp) getRewardViewComp->Release();
  RecycleAll();
  BaseUIComponent::OnRelease();
}

// ---- Refresh

void FlipDetailContentComp::ShowWithData(FlipCardActivityData* data) {
  // Only the id is kept, not the pointer. The guide is wanted when the main window has not been
  // shown for this activity yet; null data clears both values, and WindowBeforShow then leaves the
  // board unfilled.
  activityId = data ? std::optional<int>(data->id) : std::nullopt;
  m_NeedGuideAni = data && !data->haveShowMainWindow;
  Show(false);
}

// The order matters. The three refreshes set contents and heights, the rebuild turns them into a
// layout, and only then can the scroll position be set to the top. The guide comes last because it
// animates the cards that RefreshListData has just laid out.
void FlipDetailContentComp::WindowBeforShow() {
  if (!ActivityData()) return;
  RefreshTop();
  RefreshListData();
  RefreshBottom();
  if (listContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContent);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  PrepareGuideAni();
}

void FlipDetailContentComp::WindowAfterShow() {
  CheckToPlayGuideAni();
  CheckToGetRewardPic();
}

// Reads the record without a test, so the caller must have checked ActivityData() first, as
// WindowBeforShow does.
void FlipDetailContentComp::RefreshTop() {
  if (title) title->SetText(ActivityData()->titleKey);
  if (des) des->SetText(ActivityData()->descKey);
  if (soundBtnComp) soundBtnComp->Refresh();
  RefreshRewardBtn();
}

void FlipDetailContentComp::RefreshRewardBtn() {
  if (!rewardBtnComp || !ActivityData()) return;
  if (ActivityData()->haveClaimRewardPic) {
    rewardBtnComp->SetData(true, {0, 0});
    return;
  }
  // The button shows finished cards out of all cards. With 9 cards, 6 turned and 4 of those
  // coloured, it gets {4, 9}; a claimed reward takes the branch above and gets {0, 0}.
  const auto& cards = ActivityData()->containPicNameArray;
  const int finished = static_cast<int>(std::count_if(cards.begin(), cards.end(), CardFinished));
  rewardBtnComp->SetData(false, {finished, static_cast<int>(cards.size())});
}

// Moves the laid-out cards to cacheList, switched off but still under the grid, so the next
// rebuild reuses them instead of cloning. References whose card is gone are dropped.
void FlipDetailContentComp::RecycleAll() {
  for (engine::Ref<FlipPicItemComp>& card : picListItems) {
    if (!card) continue;
    card->Recycle();
    card->GetNode().SetActive(false);
    cacheList.push_back(card);
  }
  picListItems.clear();
}

// Takes the oldest cached card, skipping references that have died, and clones the template only
// when none is left. Init runs just once per clone, since a reused card already had it. The result
// is null when there is no template or grid, so the caller must test it.
engine::Ref<FlipPicItemComp> FlipDetailContentComp::TakeCard() {
  engine::Ref<FlipPicItemComp> card;
  while (!cacheList.empty() && !card) {
    card = cacheList.front();
    cacheList.erase(cacheList.begin());
  }
  if (!card && cardTemplate && picListContent) {
    engine::Ref<engine::Node> node =
        cardTemplate->GetNode().Clone(engine::Ref<engine::Node>(&picListContent->GetNode()), false);
    card = node ? node->GetComponent<FlipPicItemComp>() : engine::Ref<FlipPicItemComp>();
    if (card) card->Init();
  }
  if (card) card->GetNode().SetActive(true);
  return card;
}

// Rebuilds the whole list from the record, which must exist: the caller checks ActivityData()
// first. It runs on each opening and after each turned card.
void FlipDetailContentComp::RefreshListData() {
  RecycleAll();
  const auto& cards = ActivityData()->containPicNameArray;
  const int faceDown = static_cast<int>(cards.size()) - ActivityData()->FlippedCount();
  int downPlace = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    FlipPicItemData data;
    data.index = static_cast<int>(i);
    data.picData = cards[i];
    data.hasPicData = true;
    data.texture = textures.empty() ? engine::Ref<engine::Texture>() : textures[i % textures.size()];
    data.clickHandle = [self = engine::Ref<FlipDetailContentComp>(this)](int index,
                                                                         const FlipCardActivityPicData& card) {
      if (self) self->OnPicItemClick(index, card);
    };
    // Face-down cards are numbered among themselves and also get their total. With 9 cards of
    // which 4 are turned, the other five get places 0 to 4 out of 5, whatever their board index;
    // turned cards keep the default.
    if (!cards[i].haveFlip) data.cardAniData = {downPlace++, faceDown};
    engine::Ref<FlipPicItemComp> card = TakeCard();
    if (!card) continue;
    // Named by board place, so that a card can be found by its place.
    card->GetNode().SetName("card_" + std::to_string(i));
    // Copied out first because data is moved in the same call, and the order in which arguments
    // are evaluated is not fixed: data.texture could be read after the move.
    engine::Ref<engine::Texture> texture = data.texture;
    card->SetData(std::move(data), texture);
    picListItems.push_back(card);
  }
  if (picListContent) {
    // The panel is the grid's height plus the fixed picListPanel_Origin, so it grows with the
    // rows. A grid of 600 with an origin of 120 gives a panel of 720.
    const float height = CalePicListHeight(static_cast<int>(cards.size()));
    engine::Node& grid = picListContent->GetNode();
    grid.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
    if (picListPanel) picListPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height + picListPanel_Origin);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  }
}

float FlipDetailContentComp::CalePicListHeight(int count) const {
  if (!picListContent) return 0;
  const engine::Padding& padding = picListContent->GetPadding();
  const int columns = picListContent->ConstraintCount();
  float height = static_cast<float>(padding.top + padding.bottom);
  if (count <= 0 || columns <= 0) return height;
  // Rounds up, so a partly filled last row gets its full height. Ten cards in 3 columns give (10 +
  // 2) / 3 = 4 rows, hence four cell heights and three gaps. An empty board or a grid without
  // columns returned the padding alone above, which also avoids a division by zero.
  const int rows = (count + columns - 1) / columns;
  height += static_cast<float>(rows) * picListContent->CellSize().y;
  if (rows >= 2) height += static_cast<float>(rows - 1) * picListContent->Spacing().y;
  return height;
}

// Both panels go off first, so exactly one is switched on afterwards: the reward picture once
// claimed, the task list before. The record must exist. A reward list with no entries passes an
// empty name.
void FlipDetailContentComp::RefreshBottom() {
  Activate(taskListPanel, false);
  Activate(rewardInfoPanel, false);
  if (ActivityData()->haveClaimRewardPic) {
    Activate(rewardInfoPanel, true);
    if (flipRewardComp) {
      const auto& rewards = ActivityData()->rewardsPicNameArray;
      flipRewardComp->ShowWithData(rewards.empty() ? std::string() : rewards.front());
    }
  } else {
    Activate(taskListPanel, true);
    if (taskListComp) taskListComp->SetTaskData(ActivityData());
  }
}

// ---- Guide animation and light sweeps

void FlipDetailContentComp::PrepareGuideAni() {
  if (!m_NeedGuideAni) return;
  if (GuideAni_Seq && *GuideAni_Seq) GuideAni_Seq->Complete(true);
  GuideAni_Seq.reset();
  if (!guideAniCtrl || !picListContent) return;
  GuideAni_Seq = guideAniCtrl->PlayGuideAni(engine::Ref<engine::Node>(&picListContent->GetNode()), picListItems);
  if (!GuideAni_Seq) return;
  // The lock and the mask are taken while the sequence still waits, so no tap gets in between the
  // layout and the first frame of the guide. m_guideMaskOpen pairs each OpenTopMask with one
  // CloseTopMask.
  isLock(true);
  if (!m_guideMaskOpen) {
    Panel_TopMaskWindow::OpenTopMask(false);
    m_guideMaskOpen = true;
  }
  // Built here but held still, since the window is not fully shown yet; CheckToPlayGuideAni starts
  // it from WindowAfterShow.
  GuideAni_Seq->Pause();
  // Completion gives back what was taken above, the lock and the mask, and then starts the light
  // sweeps that CheckToPlayGuideAni skipped in favour of the guide.
  GuideAni_Seq->OnComplete([self = engine::Ref<engine::Object>(this), this] {
    if (!self) return;
    isLock(false);
    if (m_guideMaskOpen) {
      m_guideMaskOpen = false;
      Panel_TopMaskWindow::CloseTopMask();
    }
    GuideAni_Seq.reset();
    PlayAllCardLight();
  });
}

// Either the guide runs or the light sweeps do, never both at once. Clearing the flag here keeps a
// later WindowBeforShow from preparing the guide again, until ShowWithData decides anew.
void FlipDetailContentComp::CheckToPlayGuideAni() {
  if (GuideAni_Seq && *GuideAni_Seq) {
    m_NeedGuideAni = false;
    GuideAni_Seq->Play();
    return;
  }
  PlayAllCardLight();
}

void FlipDetailContentComp::PlayAllCardLight() {
  for (const engine::Ref<FlipPicItemComp>& card : picListItems) {
    if (card) card->CheckToPlayCardLightAni();
  }
}

// ---- Reward

bool FlipDetailContentComp::RewardPending() const {
  // The reward waits when it is unclaimed and all cards are turned and coloured. The test for an
  // empty list is needed because all_of is true for no elements, which would offer a reward on a
  // board without cards.
  if (!ActivityData() || ActivityData()->haveClaimRewardPic) return false;
  const auto& cards = ActivityData()->containPicNameArray;
  return !cards.empty() && std::all_of(cards.begin(), cards.end(), CardFinished);
}

bool FlipDetailContentComp::CanGetPictureRectTransform() const { return !RewardPending(); }

void FlipDetailContentComp::CheckToGetRewardPic() {
  // RewardPending is true only when the record exists, so the lines below may use ActivityData()
  // without testing it again.
  if (!RewardPending() || !getRewardViewComp || !flipRewardComp) return;
  const auto& rewards = ActivityData()->rewardsPicNameArray;
  if (rewards.empty() || rewards.front().empty()) return;
  getRewardViewComp->ShowWithPicItem(ActivityData()->id, rewards.front(), flipRewardComp->PictureRect());
}

bool FlipDetailContentComp::CheckOnWindowClose() const {
  if (isLock()) return false;
  if (flipViewComp && flipViewComp->isShown()) return false;
  if (getRewardViewComp && getRewardViewComp->isShown()) return false;
  return true;
}

// Looks for the picture among the cards first and then in the reward picture, if that is shown.
// While a reward waits to be claimed the answer is empty for any name, in step with
// CanGetPictureRectTransform.
engine::Ref<engine::Node> FlipDetailContentComp::GetPictureRectTransform(const std::string& picName) {
  if (picName.empty() || RewardPending()) return {};
  for (const engine::Ref<FlipPicItemComp>& card : picListItems) {
    if (card && card->IsPicItem(picName)) return card->normalContent;
  }
  if (flipRewardComp && flipRewardComp->isShown() && flipRewardComp->IsPic(picName)) {
    return flipRewardComp->PictureRect();
  }
  return {};
}

// ---- Taps

void FlipDetailContentComp::OnPicItemClick(int index, const FlipCardActivityPicData& card) {
  if (isLock() || !ActivityData()) return;
  // Copied because card is a reference and the name is still needed after RefreshListData has
  // recycled the cards.
  const std::string picName = card.picName;
  if (card.haveFlip) {
    StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_pic, picName, "", ActivityData()->tokenCount);
    onPicClick(picName);
    return;
  }
  StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_card, picName, "", ActivityData()->tokenCount);
  if (ActivityData()->tokenCount <= 0) {
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kNoTokenTip), kTipSeconds);
    return;
  }
  // The same remainder as in RefreshListData, so the view turns over the back seen on the board.
  // With 3 textures, card 7 uses texture 1.
  engine::Ref<engine::Texture> back =
      textures.empty() ? engine::Ref<engine::Texture>() : textures[static_cast<size_t>(index) % textures.size()];
  // The turn is recorded before the rebuild, because the list is filled from the record. The
  // rectangle is fetched after it, because the rebuild hands the card components out anew and an
  // earlier one may now stand at another place.
  NetDataHelper::SetNormalPicHaveFlip_FlipCard(ActivityData()->id, picName);
  RefreshListData();
  RefreshRewardBtn();
  engine::Ref<engine::Node> rect;
  if (static_cast<size_t>(index) < picListItems.size() && picListItems[index]) {
    rect = picListItems[index]->normalContent;
  }
  if (flipViewComp) flipViewComp->ShowWithPicItem(picName, back, rect);
}

void FlipDetailContentComp::onPicClick(const std::string& picName) {
  if (picName.empty() || !ActivityData() || !UIBridge::onPictureItemClick.HasHandlers()) return;
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = picName;
  args->IPictureWindow = engine::Ref<engine::Component>(this);
  args->picTypeInUI = PicTypeInUI{};
  args->viewType = PicViewType::FlipActivity;
  args->flipActivityID = ActivityData()->id;
  UIBridge::onPictureItemClick(args);
}

// ---- Events

void FlipDetailContentComp::OnUserClaimedReward(const std::shared_ptr<UserClaimedReward_FlipCardArgs>& args) {
  // The event carries an activity id, and claims for other activities are ignored. Claiming swaps
  // the task list for the reward picture, which changes the height, so the layout is rebuilt
  // before the scroll goes to the bottom, where the picture lies.
  if (!ActivityData() || !args || args->activityId != ActivityData()->id) return;
  RefreshRewardBtn();
  RefreshBottom();
  if (listContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listContent);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

void FlipDetailContentComp::RefreshPictures() {
  for (const engine::Ref<FlipPicItemComp>& card : picListItems) {
    if (card) card->Refresh(false);
  }
  if (flipRewardComp) flipRewardComp->RefreshPic();
}

void FlipDetailContentComp::OnMyPictureSyncFinish(const std::shared_ptr<MyPictureSyncFinishArgs>&) {
  if (GetNode().ActiveInHierarchy()) RefreshPictures();
}

// Unlike a finished sync, recovered data also reloads the pictures in the two views over the
// board.
void FlipDetailContentComp::OnPicDataRecovered(const std::shared_ptr<PicDataRecoveredArgs>&) {
  if (!GetNode().ActiveInHierarchy()) return;
  RefreshPictures();
  if (flipViewComp) flipViewComp->RefreshPic();
  if (getRewardViewComp) getRewardViewComp->RefreshPic();
}

}  // namespace Tessary::UI
