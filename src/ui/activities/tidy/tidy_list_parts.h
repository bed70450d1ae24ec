#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/tidy/tidy_activity_data.h"
#include "device/packages/ya_config.h"
#include "engine/anim/tween.h"
#include "framework/time/time_span.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/window_listener.h"

namespace engine {
class Image;
class Label;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}  // namespace Game::UI

namespace Tessary::UI {

class AvatarBaseItem;
class UISkeletonPlayer;

/// A texture of the storage-game package, held until it is let go.
class TidyTextureHandle {
 public:
  TidyTextureHandle() = default;
  TidyTextureHandle(const TidyTextureHandle&) = delete;
  TidyTextureHandle& operator=(const TidyTextureHandle&) = delete;
  ~TidyTextureHandle() { Release(); }

  /// Lets go of the one held, then loads `name`; empty when the package lacks it.
  engine::Ref<engine::Texture> Load(const std::string& name);
  void Release();
  explicit operator bool() const { return handle_.has_value(); }

 private:
  std::optional<YAssetResult<engine::Texture>> handle_;
};

/// What a level item shows: the level (by id, looked up in the store when drawn), the variant and what a tap does.
struct TidyActivityItemData {
  TidyActivityAbType abType = TidyActivityAbType::unlockByDay;
  int levelId = 0;
  std::function<void(const LevelInfo&)> clickHandle;
};

/// The three points of a room that the cat walks between and stands on.
class CatPosComp final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  engine::Ref<engine::Node> start;
  engine::Ref<engine::Node> end;
  engine::Ref<engine::Node> stay;
};

/// The lock of a room that opens on its day: a count-down and a red dot.
class DayLockComp final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void SetRedPoint(bool show);
  void SetTimeText(const std::string& text);

 private:
  engine::Ref<engine::Label> dayLockTimeTip;
  engine::Ref<engine::Node> dayRedTip;
};

/// The lock of a room that keys open: the price and a red dot.
class KeyLockComp final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void SetRedPoint(bool show);
  void SetTimeText(const std::string& text);

 private:
  engine::Ref<engine::Node> keyRedTip;
  engine::Ref<engine::Label> keyLockCountTip;
};

/// One room of the apartment, drawn in its level's state, with its lock and its red dot.
class TidyActivityListItem final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kUnlockFadeSeconds = 0.5f;

  void Bind(engine::Fields& fields) override;
  void SetData(const std::optional<TidyActivityItemData>& data, int index);
  bool IsLevel(int id) const;
  void Refresh();
  void RefreshRedTip();
  /// Fades the locked room away over the open one, once it has opened.
  void TryToPlayUnlockAni();
  void StartDayLockTimeCountDown();
  void StopDayLockTimeCountDown();
  /// Drops the data and lets go of the room's texture.
  void Clear();
  static std::string GetRemainTimeStr(YTime::TimeSpan span);

  const CatPosComp* catPos() const { return catPosComp.Get(); }
  /// The level as the store now holds it; null without data or once the activity has gone.
  const LevelInfo* level() const;
  float interval = 30;

 protected:
  void OnInit() override;
  void Update() override;

 private:
  void SetViewByStatus();
  void RefreshTimeText();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::RawImage> bg;
  engine::Ref<Game::UI::ScaleButton> button;
  engine::Ref<engine::Node> finishTag;
  engine::Ref<engine::Node> lockPanel;
  engine::Ref<DayLockComp> dayLockPanel;
  engine::Ref<KeyLockComp> keyLockPanel;
  engine::Ref<CatPosComp> catPosComp;
  engine::Ref<engine::RawImage> tempImage;
  std::optional<TidyActivityItemData> itemData;
  std::optional<LevelStatus> bgType;
  TidyTextureHandle bgTexture;
  TidyTextureHandle tempTexture;
  engine::Tween tempFade;
  bool needCountDown = false;
  float lastTime = 0;
};

/// The sky, the clouds and the lawn behind the apartment, from the storage-game package.
class ListBgComp final : public Game::UI::WindowListener {
 public:
  void Bind(engine::Fields& fields) override;
  void OnWindowBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnWindowAfterHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  engine::Ref<engine::RawImage> bg;
  engine::Ref<engine::RawImage> bg_grass;
  std::vector<engine::Ref<engine::RawImage>> cloud1;
  std::vector<engine::Ref<engine::RawImage>> cloud2;
  std::vector<engine::Ref<engine::RawImage>> cloud3;
  std::array<TidyTextureHandle, 5> textures;
};

/// The player's avatar under the frame that finishing every room unlocks.
class TidyAvatarComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void SetUnLockStatusUI(bool unlocked);
  std::function<void()> clickHandle;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;

 private:
  engine::Ref<Game::UI::ScaleButton> button;
  engine::Ref<AvatarBaseItem> avatarItem;
  engine::Ref<engine::Node> lock_Obj;
  engine::Ref<engine::Node> unlockEftObj;
};

/// The key counter.
class TidyPropComp final : public Game::UI::BaseUIComponent {
 public:
  void Bind(engine::Fields& fields) override;
  void SetPropNum(int count);
  std::function<void()> clickHandle;

 protected:
  void OnInit() override;

 private:
  engine::Ref<Game::UI::ScaleButton> button;
  engine::Ref<engine::Label> propNum;
};

/// The apartment's cat: walks a room from one side to the other and back, or stands in the open room; a tap makes
/// it meow.
class CatAniCtrl final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr double kTapCooldownSeconds = 2;

  void Bind(engine::Fields& fields) override;
  void PlayCatMoveAni(glm::vec3 startWorld, glm::vec3 endWorld, float idleSeconds, std::function<void()> onfinish);
  void SetCatStandby(glm::vec3 pointWorld);
  void StopAllAni();
  void StopAni() { StopAllAni(); }
  bool inWalk() const { return m_inWalk; }
  bool IsWalking() const { return m_sequence.IsActive(); }
  float m_Speed = 30;

 protected:
  void OnInit() override;

 private:
  void SetButton(bool enabled, bool walking);
  void OnClick();
  void KillSequence();
  glm::vec3 ToParent(glm::vec3 world) const;

  engine::Ref<engine::Node> moveRect;
  engine::Ref<UISkeletonPlayer> walkPlayer;
  engine::Ref<UISkeletonPlayer> idlePlayer;
  engine::Ref<Game::UI::ScaleButton> button;
  glm::vec3 m_walkScale{1, 1, 1};
  bool m_inWalk = true;
  engine::Sequence m_sequence;
  double lastGlobalClickTime = -1000;
};

}  // namespace Tessary::UI
