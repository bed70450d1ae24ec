/*
 * Builds the named analytics events and hands them to the SDK. A typical method lists keyed
 * values, Keyed stores them in TempDic, and Send copies the present ones into SendDic under their
 * wire names, adds the day counters when asked and passes the list to Statistics::SendToSdk. The
 * snapshot and ad revenue events fill SendDic themselves, recommended events go to the SDK manager
 * as JSON, and user properties go there as plain text. TempDic and SendDic are reused from call to
 * call, so calls must not overlap.
 */
#include "commerce/analytics/statistics_helper_new.h"

#include <cmath>

#include "commerce/analytics/statistics_sender.h"
#include "commerce/slots.h"
#include "common/global/global_data.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/player_premium.h"
#include "data/records/login_types.h"
#include "data/records/player_pictures.h"
#include "data/records/player_save_data.h"
#include "data/records/player_sign_in.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

using Statistics::KeyedParameters;
using Statistics::StatisticsValue;
using Statistics::TextParameters;
using K = Statistics::StatisticsBaseEvent;

namespace {

// Marks a parameter that should not appear in the event. Send recognises it by std::monostate,
// which differs from an empty string: an empty string is still sent.
const StatisticsValue kAbsent{};

// Copies the characters into a std::string, so the value stays valid in the buffers whatever
// storage the view pointed at.
StatisticsValue Text(std::string_view text) { return std::string(text); }
/// The value when the condition holds, else absent (and so left out).
StatisticsValue When(bool condition, StatisticsValue value) { return condition ? std::move(value) : kAbsent; }
// Use this for optional text. A plain string in a parameter list is sent even when it is empty,
// because Send drops absent values and nothing else.
StatisticsValue NonEmpty(const std::string& text) { return When(!text.empty(), text); }

}  // namespace

// The two senders.

void StatisticsHelper_New::Send(const std::string& eventName, const KeyedParameters& eventDic, bool isAddDaysInfo) {
  // eventDic is normally TempDic, so the output needs a buffer of its own: clearing SendDic here
  // must not touch the list that is about to be read.
  SendDic.clear();
  for (const auto& [key, value] : eventDic) {
    // Absent entries are dropped here and not in the callers, which lets each method write its
    // full parameter list in one expression. A settings event with the object none keeps just
    // e_action from its own list.
    if (!std::holds_alternative<std::monostate>(value)) SendDic.emplace_back(std::string(WireName(key)), value);
  }
  // These three come after the event's own parameters and count towards the emptiness test below,
  // so with day info on even an event without parameters is sent.
  if (isAddDaysInfo) {
    SendDic.emplace_back("e_retention_days", GlobalData::retentionDayCount.Get());
    SendDic.emplace_back("e_play_days", GlobalData::activeDayCount.Get());
    SendDic.emplace_back("e_group_number", GlobalData::UserGroupId.Get());
  }
  // Reached with an empty list when day info is off and the event has no present parameter; such
  // an event is not sent at all.
  if (!SendDic.empty()) Statistics::SendToSdk(eventName, SendDic);
}

// Goes around Send and SendToSdk, so no day counters are added and absent values are not filtered
// out; callers must pass complete parameters. An empty event name or a missing SDK manager ends
// the call without sending.
void StatisticsHelper_New::SendRecommendedEvent(const std::string& eventName, const TextParameters& dict) {
  if (eventName.empty()) return;
  auto sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  // An event without parameters passes a null in place of an empty JSON object.
  if (dict.empty()) {
    sdk->SendRecomentEvent(eventName, nullptr);
    return;
  }
  Game::JsonValue object = Game::JsonValue::MakeObject();
  // ToWire converts each typed value to its JSON form, and the entries are added in the order of
  // the list.
  for (const auto& [key, value] : dict) object.Add(key, Statistics::ToWire(value));
  sdk->SendRecomentEvent(eventName, object);
}

// Takes the braced lists that most methods write inline. assign replaces the former content of
// TempDic, so nothing from the previous event leaks into this one.
void StatisticsHelper_New::Keyed(const std::string& eventName,
                                 std::initializer_list<std::pair<StatisticsBaseEvent, StatisticsValue>> parameters,
                                 bool isAddDaysInfo) {
  TempDic.assign(parameters.begin(), parameters.end());
  Send(eventName, TempDic, isAddDaysInfo);
}

// For lists that are put together step by step, such as the picture funnel, where some entries are
// appended under a condition. The caller's list is moved from and should not be used afterwards.
void StatisticsHelper_New::Keyed(const std::string& eventName, KeyedParameters&& parameters, bool isAddDaysInfo) {
  TempDic = std::move(parameters);
  Send(eventName, TempDic, isAddDaysInfo);
}

// App start and snapshot.

void StatisticsHelper_New::Send_AppFirstLaunch(Action_AppFirstLaunch value) {
  Keyed("act_first_open", {{K::e_action, Text(WireName(value))}});
}

void StatisticsHelper_New::Send_AppUpdate(Action_UpdateType updateType, const std::string& oldVersion,
                                          const std::string& newVersion) {
  // Here e_source carries the old version and e_result the new one, so the two must not be
  // swapped.
  Keyed("act_update",
        {{K::e_action, Text(WireName(updateType))}, {K::e_source, oldVersion}, {K::e_result, newVersion}});
}

void StatisticsHelper_New::Send_AppLaunch(Action_AppLaunch action, Source_AppLaunch source, bool isVip) {
  std::string sourceText(WireName(source));
  // Push launches add the notification's id and time to the source. With id "12" and time "900"
  // the wire name is followed by "_12_900"; an empty parameter leaves out its underscore too, so a
  // missing id gives "_900".
  if (source == Source_AppLaunch::firebase_notify || source == Source_AppLaunch::cms_notify) {
    if (auto sdk = SDK::SDKManager::Instance()) {
      for (const char* parameter : {"notify_id", "notify_time"}) {
        const std::string value = sdk->TryGetAppPushLaunchParam(parameter);
        if (!value.empty()) sourceText += "_" + value;
      }
    }
  }
  // The daily launch count goes out as text under e_status here, while the snapshot sends the same
  // counter as a number under e_count.
  Keyed("act_app_launch", {{K::e_action, Text(WireName(action))},
                           {K::e_source, sourceText},
                           {K::e_status, std::to_string(GlobalData::appLaunchDailyCount.Get())},
                           {K::e_type, Text(isVip ? "vip" : "not_vip")}});
}

// Translates the numeric enter type into a launch source. Codes 0 and 2 to 5 have a meaning here;
// 1, negative numbers and anything above 5 become other.
StatisticsHelper_New::Source_AppLaunch StatisticsHelper_New::Get_Source_AppLaunch_ByEnterType(int enterType) {
  switch (enterType) {
    case 0:
      return Source_AppLaunch::local_notify;
    case 2:
      return Source_AppLaunch::firebase_notify;
    case 3:
      return Source_AppLaunch::local_notify_reboot;
    case 4:
      return Source_AppLaunch::deeplink;
    case 5:
      return Source_AppLaunch::cms_notify;
    default:
      return Source_AppLaunch::other;
  }
}

// Collects the player's current state into one event. It fills SendDic with plain parameter names
// and calls SendToSdk directly, so the group number and the two day counters that Send would add
// must be appended by hand at the end.
void StatisticsHelper_New::Send_Player_Snapshot() {
  SendDic.clear();
  // The account id is present just for a signed-in player whose account record can be read;
  // otherwise the parameter is missing, not blank.
  if (FD::PlayerSignIn::SignedIn()) {
    if (auto login = FD::PlayerSignIn::Account()) SendDic.emplace_back("firebase_u_id", login->userId);
  }
  // The proxy may be null, in which case the three tool counts are reported as 0. A zero in this
  // event can therefore mean "no tools" or "data not available".
  const FD::UserPropDataProxy* props = FD::RunningProxy<FD::UserPropDataProxy>::Get();
  SendDic.emplace_back("e_count", GlobalData::appLaunchDailyCount.Get());
  SendDic.emplace_back("u_hint_count", props ? props->HintCount() : 0);
  SendDic.emplace_back("u_video_token_count", props ? props->VideoTokenCount() : 0);
  SendDic.emplace_back("u_bucket_count", props ? props->BucketCount() : 0);
  SendDic.emplace_back("u_colored_count", FD::PlayerPictures::FinishedCount());
  SendDic.emplace_back("u_subscribe_status", Text(FD::PlayerPremium::IsVip() ? "subscribe" : "unsubscribe"));
  auto sdk = SDK::SDKManager::Instance();
  // A missing SDK manager is reported as "off", the same as disabled notifications.
  SendDic.emplace_back("u_notification_state", Text(sdk && sdk->GetPushState() ? "on" : "off"));
  SendDic.emplace_back("e_group_number", GlobalData::UserGroupId.Get());
  SendDic.emplace_back("e_retention_days", GlobalData::retentionDayCount.Get());
  SendDic.emplace_back("e_play_days", GlobalData::activeDayCount.Get());
  Statistics::SendToSdk("v_snapshot_log", SendDic);
}

void StatisticsHelper_New::Send_NativeWrite(bool result) {
  // The result is the text "True" or "False" with a capital letter, and the event goes out without
  // the day counters.
  Keyed("NativeWrite", {{K::e_result, Text(result ? "True" : "False")}}, false);
}

// The seconds stay an integer under e_number here, while several other events send that key as
// text. Keep the type that an event already uses, since the two forms differ on the wire.
void StatisticsHelper_New::Send_Preload(const std::string& picName, Scene_Preload scene, Action_Preload action,
                                        Type_Preload type, int second) {
  Keyed("act_pre_load", {{K::e_action, Text(WireName(action))},
                         {K::e_object, picName},
                         {K::e_type, Text(WireName(type))},
                         {K::e_scenes, Text(WireName(scene))},
                         {K::e_number, second}});
}

void StatisticsHelper_New::Send_PictureEnter(const std::string& picName, Action_PictureEnter action) {
  Keyed("act_picture_enter", {{K::e_action, Text(WireName(action))}, {K::e_object, picName}});
}

// Uses the same event name as the method above and differs by the added cost time, which is
// converted to text. An entry without e_number therefore came through the shorter method.
void StatisticsHelper_New::Send_PictureEnterWithCostTime(const std::string& picName, Action_PictureEnter action,
                                                         int costTime) {
  Keyed("act_picture_enter",
        {{K::e_action, Text(WireName(action))}, {K::e_object, picName}, {K::e_number, std::to_string(costTime)}});
}

// Home screen.

void StatisticsHelper_New::Send_MainView_Event(Action_MainView action) {
  Keyed("v_home", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_ActTab(eAct_tab act) { Keyed("act_tab", {{K::e_action, Text(WireName(act))}}); }

// Translates the panel into the tab action for a tap; Send_Tab_Show does the same with the
// separate show actions. A panel type without a case sends nothing, so a new panel needs a case in
// both switches.
void StatisticsHelper_New::Send_ActTab(GameMainPanelType type) {
  switch (type) {
    case GameMainPanelType::Gallery:
      return Send_ActTab(eAct_tab::gallery);
    case GameMainPanelType::Feature:
      return Send_ActTab(eAct_tab::events);
    case GameMainPanelType::Daily:
      return Send_ActTab(eAct_tab::daily);
    case GameMainPanelType::Mine:
      return Send_ActTab(eAct_tab::my_painting);
  }
}

void StatisticsHelper_New::Send_Tab_Show(GameMainPanelType panelType) {
  switch (panelType) {
    case GameMainPanelType::Gallery:
      return Send_ActTab(eAct_tab::show_gallery);
    case GameMainPanelType::Feature:
      // The slot is a hook that may be unset, so it is tested before it is called. Unset or
      // answering false, it counts as the featured page.
      return Send_ActTab(CommerceSlots::eventsWindowShowsNews && CommerceSlots::eventsWindowShowsNews()
                             ? eAct_tab::show_events_news
                             : eAct_tab::show_events_featured);
    case GameMainPanelType::Daily:
      return Send_ActTab(eAct_tab::show_daily);
    case GameMainPanelType::Mine:
      return Send_ActTab(eAct_tab::show_my_painting);
  }
}

void StatisticsHelper_New::Send_MainView_PicMenuEvent(const std::string& picClassName) {
  // Without this check an empty class name would be reported as the bare action "click_". With
  // "Animals" the action becomes "click_Animals".
  if (picClassName.empty()) return;
  Keyed("v_gallery", {{K::e_action, "click_" + picClassName}});
}

void StatisticsHelper_New::Send_MainView_TopBannerEvent(Action_MainView_TopBanner action, const std::string& bannerId) {
  Keyed("v_banner", {{K::e_action, Text(WireName(action))}, {K::e_object, bannerId}});
}

// Settings and small dialogs.

void StatisticsHelper_New::Send_SettingView_Event(Action_SettingView action, Object_SettingView obj) {
  // The object none means that the action concerns the dialog as a whole, so e_object is left out
  // and the word "none" is not sent.
  Keyed("d_setting", {{K::e_action, Text(WireName(action))},
                      {K::e_object, When(obj != Object_SettingView::none, Text(WireName(obj)))}});
}

void StatisticsHelper_New::Send_V_Settings_Recommend(Action_Settings_Recommend action) {
  Keyed("v_settings_recommend", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_PrivacyPolicyTipView(Action_PrivacyPolicyTipView action) {
  Keyed("dlg_terms", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_Dlg_Notification_Guide(Action_Dlg_Notification_Guide action,
                                                       Source_Dlg_Notification_Guide source) {
  Keyed("dlg_notification_guide", {{K::e_action, Text(WireName(action))}, {K::e_source, Text(WireName(source))}});
}

void StatisticsHelper_New::Send_Hide_Colored_Lead(Action_HideColore_Lead action) {
  Keyed("dlg_hide_colored_lead", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_PaintHighLightSelectView(Action_PaintHighLightSelectView action,
                                                         Result_PaintHighLightSelectView result) {
  // Both values are sent unconditionally, and the false leaves the day counters out of this event.
  Keyed("dlg_highlight", {{K::e_action, Text(WireName(action))}, {K::e_result, Text(WireName(result))}}, false);
}

// Painting.

void StatisticsHelper_New::Send_PaintView_Event(Action_PaintView action, const std::string& picName,
                                                Status_PaintView status, Source_PaintView source,
                                                const std::string& galleryName) {
  std::string sourceText(WireName(source));
  // The gallery name is added for the gallery source alone; a name passed with any other source is
  // ignored. An empty name leaves the plain source without a trailing underscore.
  if (source == Source_PaintView::gallery && !galleryName.empty()) sourceText += "_" + galleryName;
  // The status None is dropped from the event, whereas picture name and source are sent even when
  // empty.
  Keyed("v_coloring_page", {{K::e_action, Text(WireName(action))},
                            {K::e_object, picName},
                            {K::e_status, When(status != Status_PaintView::None, Text(WireName(status)))},
                            {K::e_source, sourceText}});
}

void StatisticsHelper_New::Send_PaintView_PopupHintEvent(Action_PaintView_PopupHint action) {
  Keyed("d_hint_popup", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_PaintView_UseTool(Action_PaintView_UseTool action, const std::string& obj,
                                                  Status_PaintView_UseTool status) {
  Keyed("act_use_tool",
        {{K::e_action, Text(WireName(action))}, {K::e_object, obj}, {K::e_status, Text(WireName(status))}});
}

void StatisticsHelper_New::Send_AddProp(Action_AddProp action, Source_AddProp source) {
  Keyed("act_get_tool", {{K::e_action, Text(WireName(action))}, {K::e_source, Text(WireName(source))}});
}

namespace {

// Common parameters of the three stuck-point events, so they stay comparable and differ by their
// action. The group goes under e_source as a number, and an empty cell number is left out.
KeyedParameters StuckPoint(const char* action, const std::string& picNameID, int groupID, float timeFromLastPaint,
                           const std::string& cellNumber, float paintProgress) {
  return {{K::e_action, Text(action)},
          {K::e_object, picNameID},
          {K::e_source, groupID},
          {K::e_number, static_cast<int32_t>(static_cast<double>(timeFromLastPaint) * 1000.0)},
          {K::e_cell_number, NonEmpty(cellNumber)},
          {K::e_progress, paintProgress}};
}

}  // namespace

// Reports the group that the player is leaving. The thirty-second condition in the name is not
// tested here; the caller decides when the event applies.
void StatisticsHelper_New::Send_switch_over30s(const std::string& picNameID, int oldGroupID, float timeFromLastPaint,
                                               const std::string& cellNumber, float paintProgress) {
  Keyed("act_stuckpoint",
        StuckPoint("switch_over30s", picNameID, oldGroupID, timeFromLastPaint, cellNumber, paintProgress));
}

void StatisticsHelper_New::Send_use_hint(const std::string& picNameID, int groupID, float timeFromLastPaint,
                                         const std::string& cellNumber, float paintProgress) {
  Keyed("act_stuckpoint", StuckPoint("use_hint", picNameID, groupID, timeFromLastPaint, cellNumber, paintProgress));
}

void StatisticsHelper_New::Send_exit_color(const std::string& picNameID, int groupID, float timeFromLastPaint,
                                           const std::string& cellNumber, float paintProgress, int remainRoomCount) {
  KeyedParameters parameters =
      StuckPoint("exit_color", picNameID, groupID, timeFromLastPaint, cellNumber, paintProgress);
  // The number of remaining cells belongs to the exit event alone, so it is appended to the common
  // list, which then goes through the moving overload of Keyed.
  parameters.emplace_back(K::e_cell_count, remainRoomCount);
  Keyed("act_stuckpoint", std::move(parameters));
}

void StatisticsHelper_New::Send_dlgQuitColor(const std::string& picName, DlgQuitColorType type) {
  // A dislike is reported once per picture: the record is looked up first and added before the
  // event goes out. The other dialog types skip this block and are sent on each call.
  if (type == DlgQuitColorType::dislike) {
    if (IsImageRecordOperation(picName, ImageRecordType::dislike)) return;
    AddImageRecordOperation(picName, ImageRecordType::dislike);
  }
  Keyed("dlg_quit_color", {{K::e_action, Text(WireName(type))}, {K::e_object, picName}});
}

// Finishing, detail page and recommendations.

void StatisticsHelper_New::Send_PaintFinish(Action_DetailBtn action, const std::string& picName) {
  Keyed("finish_coloring_page", {{K::e_action, Text(WireName(action))}, {K::e_object, picName}});
}

// Unlike the finish event, this one carries no picture name; it tells where the detail page was
// opened from and whether the picture is finished.
void StatisticsHelper_New::Send_PaintDetail(Action_DetailBtn action, Status_PicFinish status,
                                            Scenes_ComeFromView scenes) {
  Keyed("picture_detail_page", {{K::e_action, Text(WireName(action))},
                                {K::e_status, Text(WireName(status))},
                                {K::e_scenes, Text(WireName(scenes))}});
}

// The string parameter is unnamed and does not reach the event. The count is folded into the
// status, so 3 finished pieces give "finish_3".
void StatisticsHelper_New::Send_JigsawPic_Finish(Action_JigsawPic_Finish action, const std::string&, int finishCount) {
  Keyed("v_jigsaw_schedule",
        {{K::e_action, Text(WireName(action))}, {K::e_status, "finish_" + std::to_string(finishCount)}});
}

void StatisticsHelper_New::Send_ComicPic_Finish(Action_ComicPic_Finish action, const std::string& comicId,
                                                bool isAllFinish, bool isWithTxt) {
  // Whether the text is included matters just for sharing and downloading, so e_result is left out
  // for the other actions and isWithTxt is then ignored.
  const bool withResult =
      action == Action_ComicPic_Finish::click_share || action == Action_ComicPic_Finish::click_download;
  Keyed("v_comic_schedule", {{K::e_action, Text(WireName(action))},
                             {K::e_object, comicId},
                             {K::e_status, Text(isAllFinish ? "finished" : "unfinish")},
                             {K::e_result, When(withResult, Text(isWithTxt ? "with_text" : "no_text"))}});
}

void StatisticsHelper_New::Send_V_Finish_Recommend(Action_V_Finish_Recommend action) {
  Keyed("v_finish_recommend", {{K::e_action, Text(WireName(action))}});
}

// The picture name is accepted but not sent; the event holds the action alone.
void StatisticsHelper_New::Send_Long_Press(const std::string&, Long_Press_Action action) {
  Keyed("v_long_press", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_Act_Block_Image(const std::string& picName) {
  Keyed("act_block_image", {{K::e_action, Text("click_dislike")}, {K::e_object, picName}});
}

// Social links, account and rewards.

void StatisticsHelper_New::Send_Social_Network(Action_Social_Network action, Scene_Social_Network scene,
                                               const std::string& objectStr) {
  // Scene and object are both optional: none and an empty string leave their key out, so a plain
  // click can consist of the action and nothing else from this method.
  Keyed("act_social_network", {{K::e_action, Text(WireName(action))},
                               {K::e_scenes, When(scene != Scene_Social_Network::none, Text(WireName(scene)))},
                               {K::e_object, NonEmpty(objectStr)}});
}

void StatisticsHelper_New::Send_Login() { Keyed("act_login", {{K::e_action, Text("login")}}); }

void StatisticsHelper_New::Send_ClickBadge() { Keyed("act_click_badge", {{K::e_action, Text("click")}}); }

void StatisticsHelper_New::Send_Avatar_Frame(Action_Avatar_Frame action, const std::string& id) {
  // An empty id stands for the standard frame and is sent as "default". SendProperty_AvatarFrame
  // uses the same word, so event and property agree.
  Keyed("act_avatar_frame", {{K::e_action, Text(WireName(action))}, {K::e_object, id.empty() ? "default" : id}});
}

void StatisticsHelper_New::Send_Redeem(Action_Redeem action) {
  Keyed("act_redeem", {{K::e_action, Text(WireName(action))}});
}

void StatisticsHelper_New::Send_DeepLinkReward(const std::string& eventId, Action_DeepLinkReward action) {
  Keyed("act_deeplink_reward", {{K::e_action, Text(WireName(action))}, {K::e_object, eventId}});
}

void StatisticsHelper_New::Send_Act_Sampling_Survey(Type_Act_Sampling_Survey type,
                                                    const std::vector<Resut_Act_Sampling_Survey>& resut,
                                                    const std::string& customStr, int num, const std::string& picName) {
  std::vector<std::string> answers;
  // The chosen answers keep their order as a list of wire names, and the player's own text, if
  // there is one, comes last.
  for (Resut_Act_Sampling_Survey answer : resut) answers.emplace_back(WireName(answer));
  if (!customStr.empty()) answers.push_back(customStr);
  // Has to be worked out before the call. When takes its value by copy or move, and C++ does not
  // fix the order of arguments, so testing answers.empty() beside std::move(answers) could see a
  // list that was already emptied.
  const bool hasAnswers = !answers.empty();
  Keyed("act_sampling_survey", {{K::e_type, Text(WireName(type))},
                                {K::e_number, num},
                                {K::e_result, When(hasAnswers, std::move(answers))},
                                {K::e_object, NonEmpty(picName)}});
}

void StatisticsHelper_New::Send_act_featured_funnel(StatisticsFeatureThemeOperationType action,
                                                    const std::string& themeId) {
  Keyed("act_featured_funnel", {{K::e_action, Text(WireName(action))}, {K::e_object, themeId}});
}

// Coins and daily tasks.

void StatisticsHelper_New::Send_EarnCoin(Scenes_EarnCoin scenes, int count) {
  // The count is sent as text, as in the spending event, and is not checked for zero or a negative
  // amount.
  Keyed(
      "act_earn_coins",
      {{K::e_action, Text("earn_corns")}, {K::e_scenes, Text(WireName(scenes))}, {K::e_number, std::to_string(count)}});
}

void StatisticsHelper_New::Send_UseCoin(Scenes_UseCoin scenes, int count) {
  Keyed(
      "act_use_coins",
      {{K::e_action, Text("use_corns")}, {K::e_scenes, Text(WireName(scenes))}, {K::e_number, std::to_string(count)}});
}

void StatisticsHelper_New::Send_FinishDailyTask(Source_FinishDailyTask source) {
  Keyed("act_daily_task", {{K::e_action, Text("finish")}, {K::e_source, Text(WireName(source))}});
}

// The picture funnel.

void StatisticsHelper_New::SendImageFunnel(StatisticsImageFunnelOperationNormalType step, const std::string& picName,
                                           const std::string& className, ImageFunnel_Scenes scene,
                                           PicUnlockType unlockType) {
  // A funnel step is meaningless without a picture, so nothing is sent for an empty name.
  if (picName.empty()) return;
  std::string scenes(WireName(scene));
  if (scene == ImageFunnel_Scenes::gallery && CommerceSlots::galleryClassName) {
    // Three outcomes for the gallery scene: an unset hook or no value leaves the plain scene, an
    // empty name adds "_All", and a name such as "Animals" adds "_Animals".
    if (std::optional<std::string> name = CommerceSlots::galleryClassName())
      scenes += "_" + (name->empty() ? "All" : *name);
  }
  // The status tells how the picture is unlocked: "1" for a video and "0" for any other type. The
  // scene is left out when it is none; the suffix above applies to the gallery scene, so it cannot
  // be lost this way.
  KeyedParameters parameters{{K::e_action, Text(WireName(step))},
                             {K::e_object, picName},
                             {K::e_source, className},
                             {K::e_status, Text(unlockType == PicUnlockType::Video ? "1" : "0")},
                             {K::e_scenes, When(scene != ImageFunnel_Scenes::none, scenes)}};
  // Painting time and hints used are known only at the end, so the finish step alone carries them.
  // Both come from the stored picture record and not from the caller, which means the record must
  // be up to date before this step is reported.
  if (step == StatisticsImageFunnelOperationNormalType::finish) {
    const MyPictureInfo* record = FD::PlayerPictures::Find(picName);
    // No record, or one without painting time, drops both numbers together, so a hint count never
    // appears without a time.
    if (record && record->totalPaintTime > 0) {
      // lround goes to the nearest whole number with halves away from zero, so 90.5 is sent as
      // "91"; a plain cast would give 90.
      parameters.emplace_back(K::e_number, std::to_string(std::lround(record->totalPaintTime)));
      parameters.emplace_back(K::e_amount, std::to_string(record->totalUsedHintCount));
    }
  }
  Keyed("act_image_funnel", std::move(parameters));
}

// Reports each step once per picture by looking it up before the send and recording it afterwards.
// Class name, scene and unlock type play no part in the lookup, so the same step reached from
// another scene is skipped. Call SendImageFunnel directly when repeats are wanted.
void StatisticsHelper_New::CheckToSendImageFunnel(StatisticsImageFunnelOperationNormalType step,
                                                  const std::string& picName, const std::string& className,
                                                  ImageFunnel_Scenes scene, PicUnlockType unlockType) {
  if (IsPicExistOperation(picName, step)) return;
  SendImageFunnel(step, picName, className, scene, unlockType);
  AddPictureOperation(picName, step);
}

// Purchases and store screens.

void StatisticsHelper_New::SendActPurchase(ActPurchaseOperate action, const std::string& productId,
                                           Source_Act_Purchase source) {
  // A purchase event without a product id could not be assigned to anything, so it is dropped.
  if (productId.empty()) return;
  Keyed("act_purchase",
        {{K::e_action, Text(WireName(action))}, {K::e_object, productId}, {K::e_source, Text(WireName(source))}});
}

void StatisticsHelper_New::Send_CoinStoreView(Action_CoinStoreView action, Status_CoinStoreView status,
                                              Source_CoinStoreView source) {
  Keyed("dlg_purchase", {{K::e_action, Text(WireName(action))},
                         {K::e_status, Text(WireName(status))},
                         {K::e_source, Text(WireName(source))}});
}

void StatisticsHelper_New::Send_SubscribeStore(Action_SubscribeStore action, Object_SubscribeStore obj,
                                               const std::string& source) {
  // The chosen offer is meaningful just when the player taps continue; for the other actions obj
  // is ignored and e_object is missing. An empty source is left out as well.
  Keyed("v_subscription", {{K::e_action, Text(WireName(action))},
                           {K::e_object, When(action == Action_SubscribeStore::click_continue, Text(WireName(obj)))},
                           {K::e_source, NonEmpty(source)}});
}

void StatisticsHelper_New::Send_Purchase_Guide(Type_Purchase_Guide type, Action_Purchase_Guide action) {
  Keyed("v_purchase_guide", {{K::e_action, Text(WireName(action))}, {K::e_type, Text(WireName(type))}});
}

void StatisticsHelper_New::Send_Dlg_Discount(Action_dlg_discount action, Source_dlg_discount source,
                                             const std::string& activityId) {
  Keyed("dlg_discount",
        {{K::e_action, Text(WireName(action))}, {K::e_object, activityId}, {K::e_source, Text(WireName(source))}});
}

void StatisticsHelper_New::Send_Unlock_Pic(Object_Unlock_Pic obj, Status_Unlock_Pic status) {
  // The action is fixed; what was used for unlocking goes into the object and the outcome into the
  // status.
  Keyed("act_unlock_pic",
        {{K::e_action, Text("unlock")}, {K::e_object, Text(WireName(obj))}, {K::e_status, Text(WireName(status))}});
}

void StatisticsHelper_New::SendStarterPack(Action_StartersPack action) {
  Keyed("v_starters_pack", {{K::e_action, Text(WireName(action))}});
}

// Reports ad revenue with plain parameter names, bypassing Keyed and Send, so the day counters are
// not part of this event. The revenue stays a double and is sent even when it is 0.
void StatisticsHelper_New::Send_Ads_Revdata(const std::string& adformat, const std::string& network, double revenue,
                                            const std::string& picName, int count) {
  SendDic.clear();
  SendDic.emplace_back("ad_platform", Text("AdMob"));
  SendDic.emplace_back("adunit_format", adformat);
  SendDic.emplace_back("network_name", network);
  SendDic.emplace_back("publisher_revenue", revenue);
  // Count and picture name are optional. A count of 0 or less and an empty name mean "not
  // applicable", and their keys are then missing.
  if (count > 0) SendDic.emplace_back("e_amount", count);
  if (!picName.empty()) SendDic.emplace_back("e_object", picName);
  Statistics::SendToSdk("ads_revdata", SendDic);
}

// The caller supplies the whole event name and there are no parameters, so the day counters are
// all the event can carry. Were they switched off, Send would find an empty list and send nothing.
void StatisticsHelper_New::Send_New_DeliveryStatisticser(const std::string& eventName) { Keyed(eventName, {}); }

// Activities.

void StatisticsHelper_New::Send_Activity_Funnel(Action_Activity_Funnel action, Source_Activity_Funnel source,
                                                const std::string& type, const std::string& objectStr,
                                                const std::string& status) {
  // The source is sent as the enumerator's number, not its wire name, so reordering the enum or
  // inserting a value in the middle would change what is reported. The type is sent even when
  // empty, while object and status are then left out.
  Keyed("act_activity_funnel", {{K::e_action, Text(WireName(action))},
                                {K::e_source, static_cast<int32_t>(source)},
                                {K::e_type, type},
                                {K::e_object, NonEmpty(objectStr)},
                                {K::e_status, NonEmpty(status)}});
}

// A negative num means that there is no number to report, and e_number is omitted; 0 is a real
// value and is sent.
void StatisticsHelper_New::Send_Flip_Activity_Funnel(Action_Flip_Activity_Funnel action, const std::string& objectStr,
                                                     const std::string& status, int num) {
  Keyed("act_flip_activity_funnel", {{K::e_action, Text(WireName(action))},
                                     {K::e_object, NonEmpty(objectStr)},
                                     {K::e_status, NonEmpty(status)},
                                     {K::e_number, When(num >= 0, num)}});
}

// Not an event of its own: it reports a tap on the tasks button through the method above, with the
// task type as the object and its state as the status. A negative num is dropped there.
void StatisticsHelper_New::Send_Flip_Activity_Funnel_Task(Flip_Activity_Task_Type task_Type,
                                                          Flip_Activity_Task_Status task_Status, int num) {
  Send_Flip_Activity_Funnel(Action_Flip_Activity_Funnel::clk_tasks_btn, std::string(WireName(task_Type)),
                            std::string(WireName(task_Status)), num);
}

// The vip flag is reported for the details page alone, so for other actions its value has no
// effect. Pass a negative time to leave e_number out; 0 counts as a measured time.
void StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(Action_Easetregg action, const std::string& objectStr,
                                                              const std::string& sourceStr,
                                                              const std::string& statusStr, bool vip, int time) {
  Keyed("act_easteregg_activity_funnel",
        {{K::e_action, Text(WireName(action))},
         {K::e_object, NonEmpty(objectStr)},
         {K::e_source, NonEmpty(sourceStr)},
         {K::e_status, NonEmpty(statusStr)},
         {K::e_type, When(action == Action_Easetregg::show_activity_details_page, Text(vip ? "vip" : "no_vip"))},
         {K::e_number, When(time >= 0, time)}});
}

// Duration and hint count use negative values for "not known", so 0 hints is reported as a genuine
// 0. The duration stays a float, and scenes is sent even when it is empty.
void StatisticsHelper_New::Send_Act_Jigsaw_Activity(Action_ActJigsaw_Activity action, const std::string& scenes,
                                                    const std::string& levelName, const std::string& difficulty,
                                                    float duringTime, int useHintCount) {
  Keyed("act_jigsaw_activity", {{K::e_action, Text(WireName(action))},
                                {K::e_scenes, scenes},
                                {K::e_object, NonEmpty(levelName)},
                                {K::e_number, When(duringTime >= 0, duringTime)},
                                {K::e_amount, When(useHintCount >= 0, useHintCount)},
                                {K::e_difficulty_level, NonEmpty(difficulty)}});
}

void StatisticsHelper_New::Send_Act_Jigsaw_Long_Press_Piece() {
  Keyed("act_jigsaw_long_press_piece", {{K::e_action, Text("unfilled")}});
}

void StatisticsHelper_New::Send_Divert_Hazelwick(Action_DivertHazelwick action, const std::string& code) {
  // The code is left out when empty, which allows steps that happen before a code exists to be
  // reported with the action alone.
  Keyed("act_rewardcode_funnel", {{K::e_action, Text(WireName(action))}, {K::e_object, NonEmpty(code)}});
}

// Recommended events.

void StatisticsHelper_New::SendRecommended_Login(SDK::LoginPlatformType platformType) {
  // Also the answer for platform types without a case, so the login event is sent for them too
  // instead of being skipped.
  const char* method = "Unknown";
  switch (platformType) {
    case SDK::LoginPlatformType::Facebook:
      method = "Facebook";
      break;
    case SDK::LoginPlatformType::Google:
      method = "Google";
      break;
    case SDK::LoginPlatformType::Apple:
      method = "Apple";
      break;
    default:
      break;
  }
  SendRecommendedEvent("login", {{"method", Text(method)}});
}

// The picture name is not checked here, so an empty one is sent as an empty item_id; the start,
// finish and click events below skip an empty name.
void StatisticsHelper_New::SendRecommended_Share(Type_Recommended_Share type, const std::string& picName) {
  SendRecommendedEvent("share", {{"content_type", Text(WireName(type))}, {"item_id", picName}});
}

// Shares the key level_name with the matching level_end event in SendRecommended_PicFinish, which
// lets the start and end of one picture be paired. Keep both on the same picture name.
void StatisticsHelper_New::SendRecommended_PicStart(const std::string& picName) {
  if (!picName.empty()) SendRecommendedEvent("level_start", {{"level_name", picName}});
}

void StatisticsHelper_New::SendRecommended_PicFinish(const std::string& picName) {
  if (!picName.empty()) SendRecommendedEvent("level_end", {{"level_name", picName}});
}

void StatisticsHelper_New::SendRecommended_PicClick(const std::string& picName) {
  if (!picName.empty()) SendRecommendedEvent("select_content", {{"item_id", picName}});
}

// Joins name and level into one id without spaces: "Color Master" at level 2 becomes
// "Color_Master_2". The level is always part of the id, so each level counts as a separate
// achievement.
void StatisticsHelper_New::SendRecommended_UnlockAchievement(const std::string& achievement, int level) {
  if (achievement.empty()) return;
  std::string id = achievement;
  // Works on a copy because the argument is const. Each space becomes one underscore, so two
  // spaces in a row give two; tabs and other characters stay as they are.
  for (char& c : id) {
    if (c == ' ') c = '_';
  }
  SendRecommendedEvent("unlock_achievement", {{"achievement_id", id + "_" + std::to_string(level)}});
}

// User properties.

namespace {

// Sends a value right away as a user property and drops it if there is no SDK manager. Nothing is
// remembered or compared, so a caller has to send again after each change, and repeated equal
// values are sent again too.
void SetProperty(const std::string& key, const std::string& value) {
  if (auto sdk = SDK::SDKManager::Instance()) sdk->SendProperty(key, value, SDK::SDKPropertyType::SetUserProperty);
}

}  // namespace

void StatisticsHelper_New::SendProperty_GroupId(int groupId) { SetProperty("u_group_number", std::to_string(groupId)); }
void StatisticsHelper_New::SendProperty_GroupIdSource(const std::string& source) {
  SetProperty("u_groupid_source", source);
}
// Hint, bucket and colored counts have the same names in the snapshot event, but they are text
// here and numbers there.
void StatisticsHelper_New::SendProperty_HintCount(int count) { SetProperty("u_hint_count", std::to_string(count)); }
void StatisticsHelper_New::SendProperty_BucketCount(int count) { SetProperty("u_bucket_count", std::to_string(count)); }
void StatisticsHelper_New::SendProperty_FinishPicCount(int count) {
  SetProperty("u_colored_count", std::to_string(count));
}
// The text is passed on as given. The snapshot uses "on" and "off" under the same name, so callers
// should pass those words to keep the two comparable.
void StatisticsHelper_New::SendProperty_PushState(const std::string& state) {
  SetProperty("u_notification_state", state);
}
void StatisticsHelper_New::SendProperty_ShadowEffect(int index) {
  SetProperty("u_shadow_effect", std::to_string(index));
}
// An empty id becomes "default", so a player without a chosen frame still has a readable value.
void StatisticsHelper_New::SendProperty_AvatarFrame(const std::string& id) {
  SetProperty("u_avatar_frame", id.empty() ? "default" : id);
}

}  // namespace Tessary
