/*
 * Sets up and animates one bottom-bar tab. SetItem takes the tab's node names, label key and two
 * clip names from its panel type, and the tween methods then play those clips on the icon, a
 * matching state on the label's animator, and switch the label's weight. The resting looks are the
 * same tweens started at their end, so the animated and the instant change share one path. SetItem
 * has to run before the select calls, because until then the item holds the gallery clips.
 */
#include "ui/home/shell/game_main_window_menu_item.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {

ENGINE_COMPONENT(MainMenuSkeletonComp);
ENGINE_COMPONENT(GameMainWindowMenuItem);

namespace {

constexpr const char* kTextSelectState = "MenuText_Select";
constexpr const char* kTextNormalState = "MenuText_Normal";

// The name goes only into node names; the visible label comes from menuItemDic. The Mine tab is
// therefore called "menu_Mine" in the tree but shows the text of the key "My Painting".
struct TabLook {
  GameMainPanelType type;
  const char* name;
  const char* selectClip;
  const char* unselectClip;
};

constexpr TabLook kTabLooks[] = {
    {GameMainPanelType::Gallery, "Gallery", "gallery_chuchang", "gallery_tuichang"},
    {GameMainPanelType::Feature, "Feature", "feature_chuchang", "feature_tuichang"},
    {GameMainPanelType::Daily, "Daily", "daily_chuchang", "daily_tuichang"},
    {GameMainPanelType::Mine, "Mine", "mypainting_chuchang", "mypainting_tuichang"},
};

// Null for a type without a row. SetItem then uses the name "Gallery" and leaves the clip names as
// they were.
const TabLook* LookOf(GameMainPanelType type) {
  for (const TabLook& look : kTabLooks) {
    if (look.type == type) return &look;
  }
  return nullptr;
}

}  // namespace

const std::map<GameMainPanelType, GameMainWindowMenuItem::ItemsContent> GameMainWindowMenuItem::menuItemDic = {
    {GameMainPanelType::Gallery, {"Gallery"}},
    {GameMainPanelType::Daily, {"Daily"}},
    {GameMainPanelType::Mine, {"My Painting"}},
    {GameMainPanelType::Feature, {"Events"}},
};

void MainMenuSkeletonComp::Bind(engine::Fields& fields) { fields("skeletonPlayer", skeletonPlayer); }

// The fraction is multiplied by the clip's own length to get the start position: for a clip of
// length 0.5, 0 starts at the beginning and 1 passes 0.5, which is the end pose.
void MainMenuSkeletonComp::Play(const std::string& aniName, float normalizedTime) {
  UISkeletonPlayer* player = skeletonPlayer.Get();
  if (!player || aniName.empty()) return;
  player->PlayWithLocationTime(aniName, false, player->GetAnimationDuration(aniName) * normalizedTime, true);
}

void GameMainWindowMenuItem::Bind(engine::Fields& fields) {
  fields("itemNameText", itemNameText)("clickBtn", clickBtn)("redPoint", redPoint)(
      "menuItemAnimator", menuItemAnimator)("obj_target", obj_target)
      .Optional("redPointAnimator", redPointAnimator)
      .Optional("menuTextAnimator", menuTextAnimator);
}

// The red point starts hidden whatever state the prefab was saved in.
void GameMainWindowMenuItem::Init() {
  if (MainMenuSkeletonComp* icon = menuItemAnimator.Get()) {
    if (UISkeletonPlayer* player = icon->skeletonPlayer.Get()) player->Init();
  }
  HideRedPoint();
}

void GameMainWindowMenuItem::SetItem(int position, GameMainPanelType type, float clickAreaSize) {
  index = position;
  menuType = type;
  const TabLook* look = LookOf(type);
  const std::string name = look ? look->name : "Gallery";
  GetNode().SetName(fmt::format("menu_{}", name));
  if (engine::Node* target = obj_target.Get()) target->SetName(fmt::format("Guide_Target_{}", name));
  if (auto found = menuItemDic.find(type); found != menuItemDic.end()) {
    SetLocalizationText(itemNameText, found->second.itemNameKey);
  }
  if (engine::Button* button = clickBtn.Get()) {
    // The button and the item's own node take the same width, so the tap area is as wide as the
    // tab's slot.
    button->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, clickAreaSize);
  }
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, clickAreaSize);
  if (look) {
    m_aniExSelectStr = look->selectClip;
    m_aniExUnselectStr = look->unselectClip;
  }
}

// Holds one action at a time: the old one is cleared first, so a second call replaces it, and an
// empty function leaves the tab without a tap action.
void GameMainWindowMenuItem::SetClickAction(std::function<void(GameMainPanelType)> action) {
  engine::Button* button = clickBtn.Get();
  if (!button) return;
  button->on_click.Clear();
  if (!action) return;
  // The callback goes through a reference and reads menuType at tap time, so it does nothing once
  // the item is gone and follows a later SetItem.
  engine::Ref<GameMainWindowMenuItem> self(this);
  button->on_click.Add(this, [self, action = std::move(action)] {
    if (GameMainWindowMenuItem* item = self.Get()) action(item->menuType);
  });
}

// A start position of 1 is the end of the clip, so the tab takes its selected look with no visible
// movement.
void GameMainWindowMenuItem::SetSelectState() { PlaySelectTween(1); }

void GameMainWindowMenuItem::SetUnselectState() { PlayUnSelectTween(1); }

void GameMainWindowMenuItem::PlaySelectTween(float startPlayPos) {
  if (MainMenuSkeletonComp* icon = menuItemAnimator.Get()) icon->Play(m_aniExSelectStr, startPlayPos);
  if (engine::Animator* text = menuTextAnimator.Get()) text->Play(kTextSelectState, startPlayPos);
  if (engine::Label* label = itemNameText.Get()) label->SetBold(true);
}

void GameMainWindowMenuItem::PlayUnSelectTween(float startPlayPos) {
  if (MainMenuSkeletonComp* icon = menuItemAnimator.Get()) icon->Play(m_aniExUnselectStr, startPlayPos);
  if (engine::Animator* text = menuTextAnimator.Get()) text->Play(kTextNormalState, startPlayPos);
  if (engine::Label* label = itemNameText.Get()) label->SetBold(false);
}

void GameMainWindowMenuItem::ShowRedPoint() {
  if (engine::Node* point = redPoint.Get()) point->SetActive(true);
  if (engine::Animator* animator = redPointAnimator.Get()) animator->SetEnabled(true);
}

// Checks the current state first, so hiding a point that is already hidden changes nothing.
void GameMainWindowMenuItem::HideRedPoint() {
  engine::Node* point = redPoint.Get();
  if (point && point->ActiveSelf()) point->SetActive(false);
  engine::Animator* animator = redPointAnimator.Get();
  if (animator && animator->Enabled()) animator->SetEnabled(false);
}

bool GameMainWindowMenuItem::IsRedPointShown() const { return redPoint && redPoint->ActiveSelf(); }

}  // namespace Tessary::UI
