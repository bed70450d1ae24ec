#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Label;
class Node;
class RawImage;
class Sprite;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct ManualSyncProcessArgs;
}

namespace Tessary::UI {

/// The account block at the top of the settings page: signed out, a sign-in prompt; signed in, the provider, the
/// player's name and portrait with the chosen frame, the time of the last cloud sync, and the sync and sign-out
/// buttons.
class AccountInfoComponent final : public Game::UI::BaseUIComponent {
 public:
  enum class UISyncPhase { Invaild = 0, Start = 1, Finish_Failed = 2, Finish_Success = 3 };

  static constexpr const char* kHasGetLoginSDKAwardKey = "HasGetLoginSDKAward";
  /// The ellipsis budget when the font has no glyph for ".".
  static constexpr float kDefaultEllipsisWidth = 21;
  static constexpr float kSyncToastSeconds = 2.5f;

  /// The sign-in button's action; the settings page opens the provider choice.
  std::function<void()> btnHandle;

  bool CanShowSyncBtn() const;
  UISyncPhase SyncPhase() const { return uISyncPhase; }
  /// The longest start of `text` that fits `maxWidth` at the label's font with "..." after it.
  static std::string SubLongStrEndWithSpot(const std::string& text, float maxWidth, engine::Label* label);
  /// The sync time as the block writes it: the hour on the day of `now`, else the date.
  static std::string FormatSyncTime(YTime::DateTime time, YTime::DateTime now);

  void RefreshInfo();
  void RefreshUseIcon();
  void RefreshAvatarFrame();
  void RefreshSyncTime();
  void SetSyncBtnAndSyncingStatus();

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;

 private:
  void OnLoginBtnClick();
  void OnSyncBtnClick();
  void OnLogoutBtnClick();
  void OnHeadBtnClick();
  void OnManualSyncProcess(const std::shared_ptr<ManualSyncProcessArgs>& args);
  void RefreshUserName();
  void Adapt();
  static engine::Routine PollSyncPermission(engine::Ref<AccountInfoComponent> self);
  void SetIcon(engine::UIImage* image, int index);

  engine::Ref<engine::Node> noLoginPanel;
  engine::Ref<Game::UI::ScaleButton> loginBtn;
  engine::Ref<engine::Label> loginBtnTxt;
  engine::Ref<engine::Node> LoginedPanel;
  engine::Ref<engine::Label> userName;
  engine::Ref<engine::Label> syncTime;
  engine::Ref<engine::Label> txt_unlogined;
  engine::Ref<engine::UIImage> platformIcon;
  engine::Ref<engine::UIImage> head_local;
  engine::Ref<Game::UI::ScaleButton> syncBtn;
  engine::Ref<engine::Node> syncingObj;
  engine::Ref<Game::UI::ScaleButton> logoutBtn;
  std::vector<engine::Ref<engine::Sprite>> Icons;
  bool canSyncNow = false;
  UISyncPhase uISyncPhase = UISyncPhase::Invaild;
  engine::RoutineHandle coroutineInfo;
  engine::Ref<Game::UI::ScaleButton> head_btn;
  engine::Ref<engine::RawImage> avatarFrame_net;
  engine::Ref<engine::RawImage> head_net;
  engine::Ref<engine::Node> obj_head_net;
  engine::Ref<engine::Node> obj_head_local;
  bool haveAdapt = false;
};

}  // namespace Tessary::UI
