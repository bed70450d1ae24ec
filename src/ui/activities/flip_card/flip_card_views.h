#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "framework/ui/base_ui_component.h"
#include "framework/windows/ui_action.h"

namespace engine {
class Button;
class Sequence;
class CanvasGroup;
class Label;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary::UI {

class BasePictureComp_New;
class UISkeletonPlayer;

/// Where a view's moving panel starts and ends when it grows out of, or shrinks back into, a board element.
class FlipViewGeometry {
 public:
  /// The mid-point of the rectangle's lower-left and upper-right world corners; the origin without one.
  static glm::vec3 GetFromItemCenterWordlPos(const engine::Ref<engine::Node>& rect);
  /// The panel's scale that matches the rectangle; 0.75 without one.
  static glm::vec3 GetPicturePanelScaleFromItem(const engine::Node& panel, const engine::Ref<engine::Node>& rect);
  static glm::vec3 GetPicturePanelSacleToTargetSize(const engine::Node& panel, float width, float height);
};

/// A view over the board with a picture that grows out of a board element and shrinks back into it; a tap on the
/// picture or its colour button hands the picture to `btnClickHandle`.
class FlipPictureViewComp : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void LoadPicture(const std::string& name);
  void RefreshPic() { LoadPicture(picName); }

  std::function<void(const std::string&)> btnClickHandle;

 protected:
  void OnAfterHide() override;
  void OnRelease() override;
  /// Lets go of the picture and of the element it came from.
  virtual void Forget();
  void OnColor();
  /// Adds the panel's shrinking back into `comeItem`, and the background's fading, to `sequence`.
  /// The card the view flew out of hides while the view shrinks back into its place.
  static void OnBeforeExitAnimation(const engine::Ref<engine::Node>& comeItem);
  void InsertShrinkInto(engine::Sequence& sequence, const engine::Ref<engine::Node>& panel,
                        const engine::Ref<engine::Node>& comeItem) const;

  engine::Ref<engine::CanvasGroup> canvasGroup_bg;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> picInfoPanel;
  engine::Ref<BasePictureComp_New> pictureItem;
  engine::Ref<engine::Button> picBtn;
  engine::Ref<engine::Button> closeBtn;
  glm::vec2 m_originPos_content{0, 0};
  std::string picName;
  engine::Ref<engine::Node> m_comeItem;
};

/// The card just turned: it grows from its place on the board, turns over and shows its picture with a colour
/// button.
class FlipViewComp final : public FlipPictureViewComp {
 public:
  void Bind(engine::Fields& fields) override;
  void ShowWithPicItem(const std::string& picName, engine::Ref<engine::Texture> backTexture,
                       engine::Ref<engine::Node> comeItem);
  virtual void PlayExitAni(engine::Ref<engine::Node> comeItem, Game::UI::Action onComplete);

 protected:
  void OnInit() override;
  void Forget() override;

 private:
  void PlayEnterAni();
  void OnClose();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> backGroundPanel;
  engine::Ref<engine::RawImage> backgorundImage;
  engine::Ref<engine::Button> btn;
};

/// The reward offer: the reward picture with a claim button, then a colour button once claimed.
class FlipGetRewardViewComp final : public FlipPictureViewComp {
 public:
  void Bind(engine::Fields& fields) override;
  void ShowWithPicItem(int activityId, const std::string& picName, engine::Ref<engine::Node> comeItem);
  virtual void PlayExitAni_v1(engine::Ref<engine::Node> comeItem, Game::UI::Action onComplete);

 protected:
  void OnInit() override;
  void Forget() override;

 private:
  bool IsV1() const { return version == "v1"; }
  void OnClaim();
  void OnClose();

  std::string version;
  engine::Ref<engine::Node> particleObj;
  engine::Ref<engine::Node> title;
  engine::Ref<engine::CanvasGroup> titleGroup;
  engine::Ref<UISkeletonPlayer> titleAni;  ///< over the title: "start-c" as the view opens
  engine::Ref<UISkeletonPlayer> boxAni;    ///< the gift box: "start" as the view opens, "fire" on the claim
  engine::Ref<engine::Node> picContent;
  engine::Ref<engine::Button> claminBtn;
  engine::Ref<engine::Button> colorBtn;
  int activityId = -1;
};

}  // namespace Tessary::UI
