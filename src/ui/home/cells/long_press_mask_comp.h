#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/events/ui_enums.h"
#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary::UI {

class UIPointDownChecker;
class UISkeletonPlayer;

/// The menu that a long press opens over a cell: a heart to like or unlike the picture or its jigsaw group and, in
/// the gallery, a button that blocks it. While a menu is open the lists cannot scroll sideways; any touch outside
/// closes it. At most one is open.
class LongPressMaskComp final : public Game::UI::BaseUIComponent, public Game::UI::IUIComponentAnimation {
 public:
  static constexpr const char* kLikeClip = "animation2";
  static constexpr const char* kUnlikeClip = "animation";
  static constexpr float kLikeStartScale = 2.f / 3.f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLikeFadeStart = 2.f;
  static constexpr float kUnlikeFadeStart = 0.1f;
  static constexpr int kVibrateLevel = 2;
  static constexpr double kToastSeconds = 2.5;
  static constexpr const char* kHasUsedLongPressKey = "HasUsedLongPress";
  static constexpr const char* kIsShownUnlikeToastKey = "IsShownUnlikeToast";

  /// The menu that is open now, or empty.
  static engine::Ref<LongPressMaskComp> curShowingMask;

  void Show(PicViewType viewType, const std::optional<std::string>& picName, const std::optional<std::string>& groupId);
  using Game::UI::BaseUIComponent::Hide;
  /// Closes the open menu and makes `mask` the open one; with none it only closes and unlocks the lists.
  static void CheckToHideLastMaskAndSetCurMask(engine::Ref<LongPressMaskComp> mask);

  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;

  const std::optional<std::string>& PicName() const { return picName; }
  const std::optional<std::string>& GroupId() const { return groupId; }
  bool IsLike() const { return islike; }
  bool IsBlockShown() const;
  bool IsPlayingLike() const { return m_playingLike; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Button> content;
  engine::Ref<engine::Node> btnsRoot;
  engine::Ref<engine::Button> unlikeBtn;
  engine::Ref<engine::Button> blockBtn;
  engine::Ref<engine::Node> likeObj;
  engine::Ref<engine::Node> unlikeObj;
  engine::Ref<engine::Node> likeAni;
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<UIPointDownChecker> pointDownChecker;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;

 private:
  void OnUnlikeClick();
  void OnBlockBtnClick();
  void OnPointDown(bool inside);
  void SetIsLike(bool isLike);
  void PlayAni(bool like, std::function<void()> onFinish);
  engine::Routine LikeTimeline(bool like);
  void CloseAnimated();

  std::optional<std::string> picName;
  std::optional<std::string> groupId;
  PicViewType picViewType = PicViewType::Gallery;
  bool islike = false;
  bool m_playingLike = false;
  std::function<void()> m_likeFinish;
  engine::Tween m_tween;
};

/// The one-time bubble on a gallery cell that tells the player about the long press.
class LongPressGuideComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr int kGuidePictureIndex = 4;
  static constexpr const char* kIsShownGuideKey = "IsShownLongPressGuideToast";

  /// The picture that should show the guide, or none; every change is announced.
  static const std::optional<std::string>& CurrentGuidePic() { return s_currentGuidePic; }
  static void SetCurrentGuidePic(std::optional<std::string> picName);

  void SetPicName(const std::optional<std::string>& name);
  static void CheckToSetLongPressGuidePic();
  static void ResetLongPressGuidePic() { SetCurrentGuidePic(std::nullopt); }
  static bool CanShowLongPressGuideToast();
  static void SetShowLongPressGuideToastStatus();
  /// Run when its cell gets a picture, when the cell is recycled and whenever the guide's picture changes.
  void CheckkToShowOrHideGuide();

 private:
  static inline std::optional<std::string> s_currentGuidePic;
  std::optional<std::string> picName;
};

}  // namespace Tessary::UI
