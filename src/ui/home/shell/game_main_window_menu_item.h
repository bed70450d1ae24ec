#pragma once

#include <functional>
#include <map>
#include <string>

#include "common/events/ui_enums.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class UISkeletonPlayer;

/// The icon of a home tab: a skeleton whose clips are the tab's select and unselect moves.
class MainMenuSkeletonComp : public engine::Component {
 public:
  /// Plays a clip once from `normalizedTime` of its length; nothing without a player or a name.
  void Play(const std::string& aniName, float normalizedTime);
  void Bind(engine::Fields& fields) override;

  engine::Ref<UISkeletonPlayer> skeletonPlayer;
};

/// One tab of the home window's bottom bar: its icon and label, its red point, and the tap that switches to it.
class GameMainWindowMenuItem : public engine::Component {
 public:
  struct ItemsContent {
    std::string itemNameKey;
  };
  /// The tabs' text keys by panel type.
  static const std::map<GameMainPanelType, ItemsContent> menuItemDic;

  void Init();
  void SetItem(int index, GameMainPanelType menuType, float clickAreaSize);
  void SetClickAction(std::function<void(GameMainPanelType)> action);
  /// The resting looks: the clip's and the label's end poses.
  void SetSelectState();
  void SetUnselectState();
  void PlaySelectTween(float startPlayPos);
  void PlayUnSelectTween(float startPlayPos);
  void ShowRedPoint();
  void HideRedPoint();
  bool IsRedPointShown() const;
  GameMainPanelType MenuType() const { return menuType; }
  int Index() const { return index; }
  engine::Ref<engine::Node> ObjTarget() const { return obj_target; }
  engine::Ref<engine::Button> ClickBtn() const { return clickBtn; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Label> itemNameText;
  engine::Ref<engine::Button> clickBtn;
  engine::Ref<engine::Node> redPoint;
  engine::Ref<engine::Animator> redPointAnimator;
  engine::Ref<MainMenuSkeletonComp> menuItemAnimator;
  engine::Ref<engine::Animator> menuTextAnimator;
  engine::Ref<engine::Node> obj_target;

 private:
  GameMainPanelType menuType = GameMainPanelType::Gallery;
  std::string m_aniExSelectStr = "gallery_chuchang";
  std::string m_aniExUnselectStr = "gallery_tuichang";
  int index = 0;
};

}  // namespace Tessary::UI
