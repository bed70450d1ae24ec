/*
 * Implements the pieces the flip-card board is put together from: thumbnails, cards, the opening
 * deal, the reward controls and the music switch. A card or reward gets its data from outside,
 * keeps it, and drives its thumbnail, whose asynchronous loads are matched by picture name. Hiding
 * a card or reward drops that data, so it has to be given again before the next show. The opening
 * deal borrows each card's btn node for a while and then gives it back to the card.
 */
#include "ui/activities/flip_card/flip_card_parts.h"

#include <glm/gtc/quaternion.hpp>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "picture/textures/cache_extension.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/widgets/effects/ui_flow_light.h"

namespace Tessary::UI {
namespace {

constexpr const char* kLightVersion = "v1";

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

glm::quat Euler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

}  // namespace

ENGINE_COMPONENT(BasePictureComp_New);
ENGINE_COMPONENT(FlipPicItemComp);
ENGINE_COMPONENT(GuideAniCtrl);
ENGINE_COMPONENT(FlipRewardBtn);
ENGINE_COMPONENT(FlipRewardComp);
ENGINE_COMPONENT(FlipSoundBtn);

// ---- Thumbnail

void BasePictureComp_New::Bind(engine::Fields& fields) {
  fields("rawImage", rawImage)("loadingObj", loadingObj);
  fields.Optional("topPanel", topPanel);
}

// An empty name counts as a release that shows the loading state. Otherwise the name is remembered
// before the request goes out, because the callback compares against it to tell whether its
// picture is still wanted.
void BasePictureComp_New::LoadPicture(const std::string& picName) {
  if (picName.empty()) {
    ReleaseTexture(true);
    return;
  }
  ShowOrHideLoadingObj(true, false);
  Activate(topPanel, false);
  m_loadingName = picName;
  // The callback can arrive after this component is gone, so it goes through a reference and
  // checks it.
  engine::Ref<BasePictureComp_New> self(this);
  CacheExtension::LoadPictureSmart(rawImage, picName, LoadPriority::Normal,
                                   [self, picName](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                     BasePictureComp_New* comp = self.Get();
                                     // A later load for another picture wins.
                                     if (comp && comp->m_loadingName == picName) comp->OnFinishLoadPicture(texture);
                                   });
}

// A null texture means the load failed: the loading state stays up and the decoration stays
// hidden, but the handler is still told, with false.
void BasePictureComp_New::OnFinishLoadPicture(engine::Ref<engine::Texture> texture) {
  const bool arrived = static_cast<bool>(texture);
  if (arrived) {
    CacheExtension::SetTexture(rawImage, texture);
    ShowOrHideLoadingObj(false, true);
    Activate(topPanel, true);
  }
  if (onFinishLoadTexture) onFinishLoadTexture(arrived);
}

void BasePictureComp_New::ReleaseTexture(bool showLoadingUI) {
  // Forgetting the name also turns away a load still under way: its callback no longer matches, so
  // a late picture cannot fill the emptied image.
  m_loadingName.clear();
  if (rawImage) rawImage->SetTexture(engine::Ref<engine::Texture>());
  if (showLoadingUI) ShowOrHideLoadingObj(true, false);
}

void BasePictureComp_New::Release() {
  ReleaseTexture(false);
  engine::Destroy(&GetNode());
}

bool BasePictureComp_New::TextureIsReady() const {
  return (!loadingObj || !loadingObj->ActiveSelf()) && rawImage && rawImage->HasTexture();
}

void BasePictureComp_New::ShowOrHideLoadingObj(bool show, bool) { Activate(loadingObj, show); }

// ---- Card

void FlipPicItemComp::Bind(engine::Fields& fields) {
  fields("btn", btn)("guessContent", guessContent)("normalContent", normalContent)("picInfoPanel", picInfoPanel);
  fields("pictureItem", pictureItem)("finishTag", finishTag)("backGroundPanel", backGroundPanel);
  fields("backgorundImage", backgorundImage)("version", version);
  fields.Optional("card_flowLight", card_flowLight);
}

void FlipPicItemComp::OnInit() {
  if (!btn) return;
  if (engine::Button* button = btn->GetComponent<engine::Button>().Get()) {
    // Registered once for the life of the card. The data is read at the time of the tap, so a
    // reused card reports its current index and picture, and an empty one ignores the tap.
    button->on_click.Add(this, [this] {
      if (hasData && itemData.clickHandle) itemData.clickHandle(itemData.index, itemData.picData);
    });
  }
}

void FlipPicItemComp::SetData(FlipPicItemData data, engine::Ref<engine::Texture> texture) {
  itemData = std::move(data);
  hasData = true;
  back_tex = texture;
  Refresh(true);
}

// Clearing hasData first sends Refresh down its empty path, which hides the card if it is shown
// and returns before any picture is requested.
void FlipPicItemComp::Recycle() {
  itemData = {};
  hasData = false;
  back_tex = {};
  Refresh(true);
}

// Brings every part in line with itemData. With dataChanged false the back image and a running
// light sweep are left alone, so a plain update does not interrupt them.
void FlipPicItemComp::Refresh(bool dataChanged) {
  // The guide animation swaps these two while it gathers the cards. Setting them here puts the
  // normal side back whatever state that left.
  Activate(guessContent, false);
  Activate(normalContent, true);
  if (!hasData) {
    if (isShown()) Hide(false);
    return;
  }
  if (!isShown()) Show(false);
  const std::string picName = itemData.GetPicName();
  Activate(finishTag, DataHelper::IsPictureHasFinished(picName));
  if (pictureItem) {
    // A face-down card must not load its picture; it also clears what an earlier use of the card
    // may have left there.
    if (itemData.IsUnlock()) {
      pictureItem->LoadPicture(picName);
    } else {
      pictureItem->ReleaseTexture(true);
    }
  }
  Activate(backGroundPanel, !itemData.IsUnlock());
  Activate(picInfoPanel, itemData.IsUnlock());
  if (dataChanged) {
    if (back_tex && backgorundImage) backgorundImage->SetTexture(back_tex);
    StopCardLightAni();
  }
}

void FlipPicItemComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  itemData = {};
  // From here ItemData returns null and taps are ignored until the next SetData.
  hasData = false;
  if (pictureItem) pictureItem->ReleaseTexture(true);
  StopCardLightAni();
}

// Only face-down cards of the light version sweep. The start is delayed by the card's place and
// the interval grows with the number of face-down cards, so the light passes along the row: place
// 2 of 5 starts after 1.2 s with an interval of 3 s.
void FlipPicItemComp::CheckToPlayCardLightAni() {
  if (version != kLightVersion) return;
  StopCardLightAni();
  if (!hasData || itemData.IsUnlock()) return;
  const auto [place, count] = itemData.cardAniData;
  m_lightRoutine = StartRoutine(LightAfter(kSweepStep * place, kSweepStep * count));
}

engine::Routine FlipPicItemComp::LightAfter(float delay, float interval) {
  co_await engine::Seconds(delay);
  if (UIFlowLight* light = card_flowLight.Get()) {
    light->Reset();
    light->set_ScrollWaitInterval(interval);
    light->SetEnabled(true);
  }
}

void FlipPicItemComp::StopCardLightAni() {
  // The waiting routine goes first; otherwise it could wake later and enable the light again.
  m_lightRoutine.Stop();
  if (UIFlowLight* light = card_flowLight.Get()) {
    light->SetEnabled(false);
    light->Reset();
  }
}

// ---- Guide animation

void GuideAniCtrl::Bind(engine::Fields& fields) { fields("root", root); }

// Builds the opening in three parts, played one after another: the cards swell up as one stack at
// the grid's centre, are dealt to their places, then turn over in a wave. With 9 cards the stack
// takes 2 s, the deal 0.62 s and the turn 0.52 s, 3.14 s in all. A missing root or grid also gives
// none.
std::optional<engine::Sequence> GuideAniCtrl::PlayGuideAni(engine::Ref<engine::Node> gridRect,
                                                           const std::vector<engine::Ref<FlipPicItemComp>>& cards) {
  if (cards.empty() || !root || !gridRect) return std::nullopt;
  const auto corners = gridRect->WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the grid.
  root->SetWorldPosition((corners[0] + corners[2]) * 0.5f);
  const float startHeight = root->Size().y;

  engine::Ref<engine::Node> gather = root;
  std::vector<engine::Ref<FlipPicItemComp>> list = cards;
  engine::Sequence gathering = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  // Moving the cards waits until the sequence starts, so building it leaves the board as it is.
  // Root is at normal scale and unrotated while the cards are attached, and only then gets the
  // starting pose: scale 0, turned by -180 degrees.
  gathering.InsertCallback(0, [gather, list] {
    if (!gather) return;
    gather->SetLocalScale(glm::vec3(1));
    gather->SetLocalRotation(glm::quat(1, 0, 0, 0));
    for (const auto& card : list) {
      if (!card || !card->btn) continue;
      Activate(card->guessContent, true);
      Activate(card->normalContent, false);
      card->btn->SetParent(gather, false);
      card->btn->SetAnchoredPosition({0, 0});
    }
    gather->SetLocalScale(glm::vec3(0));
    gather->SetLocalRotation(Euler({0, -180, 0}));
  });
  gathering.Insert(0, engine::Tween::Rotate(root, {0, 20, 0}, 0.4f));
  gathering.Insert(0.4f, engine::Tween::Rotate(root, {0, -10, 0}, 0.6f));
  gathering.Insert(1.0f, engine::Tween::Rotate(root, {0, 0, 0}, 0.2f));
  gathering.Insert(0, engine::Tween::SizeDelta(root, {root->SizeDelta().x, startHeight + 130}, 0.4f));
  gathering.Insert(0.4f, engine::Tween::SizeDelta(root, {root->SizeDelta().x, startHeight}, 0.8f));
  // The scale runs 0 to 1.5 at 0.4 s, 1.8 at 1.2 s, 0.96 at 1.5 s and 1.0 at 2 s, which ends the
  // gathering.
  gathering.Insert(0, engine::Tween::Scale(root, 1.5f, 0.4f));
  gathering.Insert(0.4f, engine::Tween::Scale(root, 1.8f, 0.8f));
  gathering.Insert(1.2f, engine::Tween::Scale(root, 0.96f, 0.3f));
  gathering.Insert(1.5f, engine::Tween::Scale(root, 1.0f, 0.5f));
  gathering.OnComplete([list] {
    for (const auto& card : list) {
      // Each btn returns to its own card before the deal starts, since the deal moves it to (0, 0)
      // as measured in that parent.
      if (card && card->btn) card->btn->SetParent(engine::Ref<engine::Node>(&card->GetNode()), true);
    }
  });

  engine::Sequence dealing = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  engine::Sequence turning = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  for (size_t k = 0; k < cards.size(); ++k) {
    const engine::Ref<FlipPicItemComp>& card = cards[k];
    if (!card || !card->btn) continue;
    // Cards start 0.04 s apart. A card skipped above still uses up its k, so the others keep their
    // times.
    const float at = 0.04f * static_cast<float>(k);
    dealing.Insert(at, engine::Tween::AnchorMove(card->btn, {0, 0}, 0.3f));
    turning.Insert(at, engine::Tween::Rotate(card->btn, {0, 90, 0}, 0.1f));
    // The faces are swapped when the card has reached 90 degrees and is edge-on, where the change
    // cannot be seen; the next tween turns it back to 0.
    turning.InsertCallback(at + 0.1f, [card] {
      if (!card) return;
      Activate(card->guessContent, false);
      Activate(card->normalContent, true);
    });
    turning.Insert(at + 0.1f, engine::Tween::Rotate(card->btn, {0, 0, 0}, 0.1f));
  }
  engine::Sequence whole = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  whole.Append(gathering).Append(dealing).Append(turning).SetEase(engine::Ease::Linear);
  return whole;
}

// ---- Reward button

void FlipRewardBtn::Bind(engine::Fields& fields) {
  fields("btn", btn)("claimedObj", claimedObj)("notClaimObj", notClaimObj)("text", text);
}

// The count is written only while the reward is unclaimed, as in "3/12"; once claimed, the label
// keeps its last text.
void FlipRewardBtn::SetData(bool isClaimed, std::pair<int, int> progress) {
  claimed = isClaimed;
  Activate(claimedObj, claimed);
  Activate(notClaimObj, !claimed);
  if (!claimed && text) text->SetText(std::to_string(progress.first) + "/" + std::to_string(progress.second));
}

// ---- Reward picture

void FlipRewardComp::Bind(engine::Fields& fields) {
  fields("picComp", picComp)("finishTag", finishTag)("btn", btn)("picBtn", picBtn);
}

void FlipRewardComp::OnInit() {
  // Both buttons share this handler. It reads pic and the lock at the time of the tap, so it can
  // be registered before a picture is known.
  auto open = [this] {
    if (!isLock() && clickHandle) clickHandle(pic);
  };
  if (btn) btn->on_click.Add(this, open);
  if (picBtn) picBtn->on_click.Add(this, open);
}

void FlipRewardComp::ShowWithData(const std::string& picName) {
  pic = picName;
  Show(false);
  RefreshPic();
}

// An empty pic hides the finished tag without asking for its state, and the thumbnail falls back
// to its loading state.
void FlipRewardComp::RefreshPic() {
  Activate(finishTag, !pic.empty() && DataHelper::IsPictureHasFinished(pic));
  if (picComp) picComp->LoadPicture(pic);
}

engine::Ref<engine::Node> FlipRewardComp::PictureRect() const {
  return picComp ? engine::Ref<engine::Node>(&picComp->GetNode()) : engine::Ref<engine::Node>();
}

void FlipRewardComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  // IsPic answers false for an empty pic, so a hidden reward matches no picture name.
  pic.clear();
  if (picComp) picComp->ReleaseTexture(true);
}

void FlipRewardComp::OnRelease() {
  pic.clear();
  // The loading state is not brought up here, unlike on hiding, because the component is being
  // torn down.
  if (picComp) picComp->ReleaseTexture(false);
  BaseUIComponent::OnRelease();
}

// ---- Music switch

void FlipSoundBtn::Bind(engine::Fields& fields) { fields("btn", btn)("closeObj", closeObj)("openObj", openObj); }

void FlipSoundBtn::OnInit() {
  if (btn) btn->on_click.Add(this, &FlipSoundBtn::OnClick);
}

void FlipSoundBtn::OnClick() {
  StatisticsHelper_New::Send_Flip_Activity_Funnel(StatisticsHelper_New::Action_Flip_Activity_Funnel::clk_music_icon, "",
                                                  "", -1);
  // The stored setting is the single source of the state. It has to be written before Refresh,
  // which reads it back to choose the icon.
  const bool on = !UIConfigHelper::GetActivityFilpBGMSwitch();
  UIConfigHelper::SetActivityFilpBGMSwitch(on);
  Refresh();
  // The arguments are built only when someone listens; the setting is already stored by then.
  if (!UIBridge::onAcitivityFlipBgmStatusChanged.HasHandlers()) return;
  auto changed = std::make_shared<AcitivityFlipBgmStatusChangedArgs>();
  changed->status = on;
  UIBridge::onAcitivityFlipBgmStatusChanged(changed);
}

void FlipSoundBtn::Refresh() {
  const bool on = UIConfigHelper::GetActivityFilpBGMSwitch();
  Activate(closeObj, !on);
  Activate(openObj, on);
}

}  // namespace Tessary::UI
