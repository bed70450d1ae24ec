/*
 * Draws the account block from DataHelper's login state and keeps it up to date through events and
 * a one-second poll. The Refresh methods read that state afresh on each call, so the handlers
 * registered in OnInit mostly just call them and ignore the event's arguments. The sync button
 * rests on two values kept here, canSyncNow from the poll and uISyncPhase from the sync events,
 * which meet in SetSyncBtnAndSyncingStatus. Portrait and frame arrive asynchronously; they are
 * requested before each show and let go after each hide.
 */
#include "ui/popups/account/account_info_component.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "data/records/login_types.h"
#include "data/records/picture_types.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/time/date_time.h"
#include "framework/ui/scale_button.h"
#include "net/avatars/avatar_frame_config.h"
#include "picture/textures/cache_extension.h"
#include "progress/cloud/account_info_manager.h"
#include "ui/popups/avatar/panel_avatar_select_view.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {
namespace {

// The permission is polled, so the sync button can trail a change in it by about this long.
constexpr double kPollSeconds = 1;
constexpr const char* kEllipsis = "...";

// The result is a position in Icons, so the sprites bound there must keep this order: 0 for the
// neutral icon, then Facebook, Google, Apple. No account and every other platform share 0.
int IconIndexOf(const PlayerLoginData* account) {
  if (!account) return 0;
  switch (account->platformType) {
    case LoginPlatformType::Facebook:
      return 1;
    case LoginPlatformType::Google:
      return 2;
    case LoginPlatformType::Apple:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

ENGINE_COMPONENT(AccountInfoComponent);

void AccountInfoComponent::Bind(engine::Fields& fields) {
  fields("noLoginPanel", noLoginPanel)("loginBtn", loginBtn)("LoginedPanel", LoginedPanel)("userName", userName)(
      "syncTime", syncTime)("txt_unlogined", txt_unlogined)("platformIcon", platformIcon)("head_local", head_local)(
      "syncBtn", syncBtn)("syncingObj", syncingObj)("logoutBtn", logoutBtn)("Icons", Icons)("head_btn", head_btn)(
      "avatarFrame_net", avatarFrame_net)("head_net", head_net)("obj_head_net", obj_head_net)("obj_head_local",
                                                                                              obj_head_local)
      .Optional("loginBtnTxt", loginBtnTxt);
}

// canSyncNow is read before the first RefreshInfo because the poll redraws only on a change. Left
// at false with the permission granted, the block would show syncingObj instead of the button
// until the first poll.
void AccountInfoComponent::OnInit() {
  canSyncNow = DataHelper::CanManualSyncPlayerDataNow();
  coroutineInfo = StartRoutine(PollSyncPermission(engine::Ref<AccountInfoComponent>(this)));

  loginBtn->on_click.Add(this, &AccountInfoComponent::OnLoginBtnClick);
  syncBtn->on_click.Add(this, &AccountInfoComponent::OnSyncBtnClick);
  logoutBtn->on_click.Add(this, &AccountInfoComponent::OnLogoutBtnClick);
  head_btn->on_click.Add(this, &AccountInfoComponent::OnHeadBtnClick);

  // A sign-in changes the panels and the portrait alike, and RefreshInfo does not touch the
  // portrait, so both calls are needed. The handlers are registered under `this`; a new
  // subscription to a shared event needs its own RemoveAll in OnDestroy.
  GameResponse::Data::onPlayerLogin.Add(this, [this](const auto&) {
    RefreshInfo();
    RefreshUseIcon();
  });
  GameResponse::Data::onPlayerNetDataSyncDateChanged.Add(this, [this](const auto&) { RefreshSyncTime(); });
  // The string that comes with the signal is ignored, since RefreshSyncTime takes the time from
  // DataHelper.
  if (engine::Ref<Account::AccountInfoManager> accounts = Account::AccountInfoManager::Instance()) {
    accounts->onUpdateSyncDate.Add(this, [this](const std::string&) { RefreshSyncTime(); });
  }
  GameResponse::Data::onManualSyncProcess.Add(this, &AccountInfoComponent::OnManualSyncProcess);
  UIBridge::onAccountExit.Add(this, [this](const auto&) {
    RefreshInfo();
    RefreshUseIcon();
  });
  GameResponse::Data::onUserAvatarFrameChanged.Add(this, [this](const auto&) { RefreshAvatarFrame(); });

  RefreshInfo();
  Adapt();
}

// The events outlive this component and their handlers hold a bare `this`, so each must be removed
// here. InstanceNotAutoCreate keeps teardown from creating an account manager only to unsubscribe
// from it.
void AccountInfoComponent::OnDestroy() {
  GameResponse::Data::onPlayerLogin.RemoveAll(this);
  GameResponse::Data::onPlayerNetDataSyncDateChanged.RemoveAll(this);
  if (engine::Ref<Account::AccountInfoManager> accounts = Account::AccountInfoManager::InstanceNotAutoCreate()) {
    accounts->onUpdateSyncDate.RemoveAll(this);
  }
  GameResponse::Data::onManualSyncProcess.RemoveAll(this);
  UIBridge::onAccountExit.RemoveAll(this);
  GameResponse::Data::onUserAvatarFrameChanged.RemoveAll(this);
}

// Multiplies the node's current width in place, so a second run would scale it twice: 1000 at a
// factor of 1.2 gives 1200, then 1440. haveAdapt limits it to one run.
void AccountInfoComponent::Adapt() {
  if (haveAdapt) return;
  haveAdapt = true;
  engine::Node& node = GetNode();
  node.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, node.Size().x * Panel_GameSetting::GetScaleX_Horizontal());
}

// Static, with a Ref in place of `this`, because the component may be destroyed during the wait.
// The pointer is therefore fetched again after each co_await and never carried across one; a null
// one ends the routine.
engine::Routine AccountInfoComponent::PollSyncPermission(engine::Ref<AccountInfoComponent> self) {
  while (self) {
    co_await engine::Seconds(kPollSeconds);
    AccountInfoComponent* block = self.Get();
    if (!block) co_return;
    const bool now = DataHelper::CanManualSyncPlayerDataNow();
    // Redrawing only on a change keeps the nodes from being switched every second.
    if (now != block->canSyncNow) {
      block->canSyncNow = now;
      block->SetSyncBtnAndSyncingStatus();
    }
  }
}

// OnAfterHide empties both textures, so each show has to request them again.
void AccountInfoComponent::OnBeforeShow() {
  Game::UI::BaseUIComponent::OnBeforeShow();
  RefreshUseIcon();
  RefreshAvatarFrame();
}

// A hidden block keeps no hold on the portrait and frame textures.
void AccountInfoComponent::OnAfterHide() {
  Game::UI::BaseUIComponent::OnAfterHide();
  if (avatarFrame_net) avatarFrame_net->SetTexture(engine::Ref<engine::Texture>());
  if (head_net) head_net->SetTexture(engine::Ref<engine::Texture>());
}

// ---- What it shows ------------------------------------------------------------------------------------------------

void AccountInfoComponent::SetIcon(engine::UIImage* image, int index) {
  // Icons is filled from the layout and may hold fewer sprites than IconIndexOf can name. An index
  // outside it leaves the image as it was.
  if (!image || index < 0 || index >= static_cast<int>(Icons.size())) return;
  image->SetSprite(Icons[static_cast<size_t>(index)]);
}

void AccountInfoComponent::RefreshInfo() {
  if (!DataHelper::IsPlayerLogined()) {
    noLoginPanel->SetActive(true);
    LoginedPanel->SetActive(false);
    SetIcon(head_local.Get(), 0);
    // LoginSDKUIManger sets this mark when it grants the sign-in hints; from then on the prompt no
    // longer promises them.
    const bool rewarded = Game::GamePrefs::GetBool(kHasGetLoginSDKAwardKey, false);
    txt_unlogined->SetText(DataHelper::GetLocalizationText(rewarded ? "Sign in" : "Sign in and Get Free Hints!"));
    return;
  }
  noLoginPanel->SetActive(false);
  LoginedPanel->SetActive(true);
  // The account may still be null here: IconIndexOf turns that into icon 0 and RefreshUserName
  // into an empty name.
  const std::shared_ptr<PlayerLoginData> account = DataHelper::GetPlayerLoginData();
  SetIcon(platformIcon.Get(), IconIndexOf(account.get()));
  SetIcon(head_local.Get(), IconIndexOf(account.get()));
  RefreshUserName();
  RefreshSyncTime();
  SetSyncBtnAndSyncingStatus();
}

void AccountInfoComponent::RefreshUserName() {
  const std::shared_ptr<PlayerLoginData> account = DataHelper::GetPlayerLoginData();
  if (!account) {
    userName->SetText({});
    return;
  }
  std::string name = account->userName;
  if (name.empty()) {
    name = DataHelper::GetLocalizationText(account->platformType == LoginPlatformType::Apple ? "Signed in with Apple"
                                                                                             : "UserName");
  }
  // The whole name goes into the label first because PreferredWidth measures the text the label
  // holds. Only a name that is too wide is then replaced by its shortened form.
  userName->SetText(name);
  const float width = userName->GetNode().Size().x;
  if (userName->PreferredWidth() > width) userName->SetText(SubLongStrEndWithSpot(name, width, userName.Get()));
}

// Reserves room for the three dots first, then adds characters while they fit. With a width of
// 100, a dot of 5 and letters of 20, the budget runs 15, 35, 55, 75, 95; a fifth letter would make
// 115, so four letters and "..." remain. The dots are added even to a text that would fit whole,
// so the caller must check the width beforehand. If not even one character fits, the result is
// "..." alone.
std::string AccountInfoComponent::SubLongStrEndWithSpot(const std::string& text, float maxWidth, engine::Label* label) {
  // Written as a negated comparison so that a NaN width is turned away too.
  if (!(maxWidth > 0) || text.empty() || !label) return {};
  const std::optional<float> dot = label->GlyphAdvance(U'.');
  float budget = dot ? *dot * 3 : kDefaultEllipsisWidth;
  std::string kept;
  // Walking over code points instead of bytes keeps the cut from splitting a multi-byte character.
  // A character without a glyph counts as zero width and is kept.
  for (char32_t c : engine::DecodeUtf8(text)) {
    const float advance = label->GlyphAdvance(c).value_or(0);
    if (budget + advance > maxWidth) break;
    budget += advance;
    engine::AppendUtf8(kept, c);
  }
  return kept + kEllipsis;
}

// Compares calendar days, not elapsed time: a sync at 23:50 seen at 00:10 shows the date, although
// only 20 minutes have passed. The year is compared as well, because the day of the year repeats.
std::string AccountInfoComponent::FormatSyncTime(YTime::DateTime time, YTime::DateTime now) {
  const bool today = time.Year() == now.Year() && time.DayOfYear() == now.DayOfYear();
  return time.Format(today ? "HH:mm" : "yyyy-MM-dd");
}

void AccountInfoComponent::RefreshSyncTime() {
  const std::optional<YTime::DateTime> last = DataHelper::GetPlayerLastSyncDataTime();
  // With no sync on record the label is hidden, which is why the path below has to switch it on
  // again.
  if (!last) {
    syncTime->GetNode().SetActive(false);
    return;
  }
  syncTime->GetNode().SetActive(true);
  syncTime->SetText(Game::FormatText(DataHelper::GetLocalizationText("Last Synced"),
                                     FormatSyncTime(*last, DataHelper::GetNowTime())));
}

// Only a running sync blocks the button. A failed or finished one, or none so far, leaves the
// decision to canSyncNow.
bool AccountInfoComponent::CanShowSyncBtn() const { return canSyncNow && uISyncPhase != UISyncPhase::Start; }

// Exactly one of the two nodes is active, so syncingObj also stands in when the permission is
// missing and no sync is running. Call this after any change to canSyncNow or uISyncPhase.
void AccountInfoComponent::SetSyncBtnAndSyncingStatus() {
  const bool canSync = CanShowSyncBtn();
  syncBtn->GetNode().SetActive(canSync);
  syncingObj->SetActive(!canSync);
}

// Shows the local head at once and swaps in the portrait only when its texture arrives, so a slow
// or failed load still leaves a picture.
void AccountInfoComponent::RefreshUseIcon() {
  const std::shared_ptr<PlayerLoginData> account =
      DataHelper::IsPlayerLogined() ? DataHelper::GetPlayerLoginData() : nullptr;
  obj_head_local->SetActive(true);
  obj_head_net->SetActive(false);
  // Clearing the texture keeps the last account's portrait from staying in the image after a
  // sign-out.
  if (!account || account->portraitUrl.empty()) {
    head_net->SetTexture(engine::Ref<engine::Texture>());
    return;
  }
  const engine::Ref<AccountInfoComponent> self(this);
  CacheExtension::LoadPicture(head_net, account->portraitUrl, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::ThirdpartPortrait, LoadPriority::Normal,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                // The load may finish after the block is gone, hence the Ref; a
                                // null texture leaves the local head in place.
                                AccountInfoComponent* block = self.Get();
                                if (!block || !texture) return;
                                CacheExtension::SetTexture(block->head_net, texture);
                                block->obj_head_net->SetActive(true);
                                block->obj_head_local->SetActive(false);
                              });
}

void AccountInfoComponent::RefreshAvatarFrame() {
  avatarFrame_net->GetNode().SetActive(false);
  const AvatarFrameConfig* config = NetDataHelper::GetAvatarConfig(NetDataHelper::GetCurrentAvatar());
  if (!config || config->avatarName.empty()) {
    avatarFrame_net->SetTexture(engine::Ref<engine::Texture>());
    return;
  }
  const engine::Ref<AccountInfoComponent> self(this);
  CacheExtension::LoadPicture(avatarFrame_net, config->avatarName, PicTextureType::NetImageIcon, PicAspectType::Normal,
                              PicSourceType::Default, LoadPriority::Normal,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                AccountInfoComponent* block = self.Get();
                                if (!block || !texture) return;
                                CacheExtension::SetTexture(block->avatarFrame_net, texture);
                                block->avatarFrame_net->GetNode().SetActive(true);
                              });
}

// ---- Buttons and events -------------------------------------------------------------------------------------------

void AccountInfoComponent::OnLoginBtnClick() {
  // The owner supplies the action. Calling an empty std::function would throw, so without one the
  // click does nothing.
  if (btnHandle) btnHandle();
}

void AccountInfoComponent::OnSyncBtnClick() {
  // Asked again at the click, since canSyncNow may be up to a poll interval old.
  if (DataHelper::CanManualSyncPlayerDataNow()) {
    DataHelper::ManualSyncPlayerData();
  } else {
    engine::LogInfo("当前不能点击手动同步");
  }
}

// Carries the sync's phase over into uISyncPhase, then redraws. Start takes the button away and
// shows a toast; either finish gives the button back if the permission allows it.
void AccountInfoComponent::OnManualSyncProcess(const std::shared_ptr<ManualSyncProcessArgs>& args) {
  if (!args) return;
  switch (args->phase) {
    case ManualSyncProcessArgs::Phase::Start:
      uISyncPhase = UISyncPhase::Start;
      Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Syncing data..."), kSyncToastSeconds);
      break;
    case ManualSyncProcessArgs::Phase::Finish_Failed:
      uISyncPhase = UISyncPhase::Finish_Failed;
      break;
    case ManualSyncProcessArgs::Phase::Finish_Success:
      uISyncPhase = UISyncPhase::Finish_Success;
      break;
  }
  SetSyncBtnAndSyncingStatus();
}

void AccountInfoComponent::OnLogoutBtnClick() {
  auto content = std::make_shared<MessageBoxContent>();
  content->title = DataHelper::GetLocalizationText("Sure to log out?");
  content->content = DataHelper::GetLocalizationText("You will no longer be able to sync data.");
  content->btnOkStrKey = "Confirm";
  content->btnNoStrKey = "Cancel";
  content->autoCloseWhenClickBg = true;
  // Captures nothing of the block, so the answer works even if the block is gone by then. The
  // logout comes before the event because listeners, RefreshInfo among them, read the login state
  // again and must find the player signed out.
  content->onOkClick = [] {
    DataHelper::PlayerLogout();
    UIBridge::onAccountExit(std::make_shared<AccountExitArgs>());
  };
  MessageBox::Show(std::move(content), true);
}

void AccountInfoComponent::OnHeadBtnClick() {
  if (isLock()) return;
  // Logged with the frame in use at the click, before the panel opens and can change it.
  StatisticsHelper_New::Send_Avatar_Frame(StatisticsHelper_New::Action_Avatar_Frame::clk_avater,
                                          NetDataHelper::GetCurrentAvatar());
  Panel_AvatarSelectView::ShowView();
}

}  // namespace Tessary::UI
