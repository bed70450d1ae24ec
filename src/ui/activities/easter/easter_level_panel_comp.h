#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary::FD {
class EasterActivityData;
class EasterActivityLevelData;
}  // namespace Tessary::FD

namespace Tessary::UI {

class LocalizationAgent;
class UISkeletonPlayer;

/// The picture of a level card: the egg the player decorated for it, or the card's own drawing before that.
class EasterLevelImageComp : public engine::Component {
 public:
  ~EasterLevelImageComp() override;
  void Bind(engine::Fields& fields) override;
  /// Levels 1 to 4 show their egg's saved picture when there is one; -1 or a level without one shows the default.
  void LoadPicture(int id);
  void ShowDefault();
  void ReleaseTexture();

 protected:
  virtual void OnStartLoadPicture();
  virtual void OnFinishLoadPicture(engine::Ref<engine::Texture> texture);

 private:
  engine::Ref<engine::Node> defaultBg;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Node> loadingObj;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Texture> m_texture;
  std::string m_path;
};

/// One of the four level cards: locked with its countdown (and a video mark in its last day), shaking its lock when
/// it may be opened, or open with the egg's picture.
class EasterLevelItemComp final : public engine::Component {
 public:
  static constexpr float kUnlockSeconds = 2;
  static constexpr float kFadeAt = 1.5f;
  static constexpr float kFadeSeconds = 0.5f;

  void Bind(engine::Fields& fields) override;
  /// Takes the click action once.
  void Init(std::function<void(EasterLevelItemComp*)> onClick);
  /// The level by its id, looked up in the activity whenever it is wanted.
  void SetLevel(std::optional<int> id) { levelId = id; }
  FD::EasterActivityLevelData* Level() const;
  void RefreshUIByStatus();
  void RefreshAdTag();
  void RefreshTimeText();
  void LoadPicture();
  void ReleasePicture();
  engine::Sequence PlayUnlockAnim();
  engine::Ref<engine::Button> Button() const { return btn; }
  /// "Unlock in {0}": whole days above a day, else hours, minutes and seconds.
  static std::string TimeText(YTime::TimeSpan remaining);

 private:
  void OnBtnClick();

  engine::Ref<engine::Button> btn;
  engine::Ref<EasterLevelImageComp> imageComp;
  engine::Ref<engine::Node> lockedObj;
  engine::Ref<engine::Node> adTag;
  engine::Ref<LocalizationAgent> timeText;
  engine::Ref<engine::Node> canUnLockedObj;
  engine::Ref<engine::CanvasGroup> canvasGroup_canUnLocked;
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<UISkeletonPlayer> skeletonPlayer_light;
  engine::Ref<engine::Node> unlockedObj;
  engine::Ref<engine::Node> newTag;
  std::optional<int> levelId;
  bool is_init = false;
  std::function<void(EasterLevelItemComp*)> clickHandle;
};

/// The four level cards of the Easter page; a tap on one goes up to the page.
class EasterLevelPanelComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void SetData(FD::EasterActivityData* data);
  void Refresh();
  void Recycle();
  /// Once a second: the locked cards' video marks and countdowns.
  void TickSecond();
  /// The card of that level, 1 to 4.
  EasterLevelItemComp* Card(int id) const;

  std::function<void(EasterLevelItemComp*)> clickHandle;

 protected:
  void OnInit() override;
  void OnDestroy() override { Recycle(); }

 private:
  void OnLevelItemClick(EasterLevelItemComp* item);

  engine::Ref<EasterLevelItemComp> level1;
  engine::Ref<EasterLevelItemComp> level2;
  engine::Ref<EasterLevelItemComp> level3;
  engine::Ref<EasterLevelItemComp> level4;
};

}  // namespace Tessary::UI
