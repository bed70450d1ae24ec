/*
 * Turns game moments into analytics events through static calls, so callers need no object. An
 * ordinary event method takes typed arguments, pairs them with catalogue keys and goes out through
 * the keyed path. Recommended events use text parameters instead, and the property methods
 * describe the user rather than a moment. A separate group of marks remembers which funnel steps a
 * picture, story book or theme has already reached, so that a step can be reported once. Two
 * static maps are shared by the sends, which is why calls must not overlap.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/analytics/statistics_value.h"
#include "commerce/records/statistics_operation_types.h"
#include "common/events/foreign_types.h"
#include "common/events/ui_enums.h"
#include "data/records/picture_types.h"
#include "platform/sdk/sdk_enums.h"

namespace Tessary {

/// Where a purchase was started; the value of "act_purchase"'s `e_source`.
VEYRIN_WIRE_ENUM(Source_Act_Purchase, click_store_entrance, no_video_ads_guide, discount, top_banner,
                 coloring_page_banner_ad, activity, other)

/// The analytics event catalogue: one method per event. Each fills the parameter map under the catalogue's keys and
/// sends it with the day and group keys (unless its event says otherwise). The names of the nested enumerations are
/// the events' vocabulary and go on the wire exactly as written, misspellings included.
///
///   StatisticsHelper_New::Send_MainView_Event(StatisticsHelper_New::Action_MainView::click_gallery);
///   StatisticsHelper_New::SendActPurchase(StatisticsHelper_New::ActPurchaseOperate::purchase, id, source);
///
/// Main thread only; the maps are shared and reused by every send.
class StatisticsHelper_New {
 public:
  using StatisticsBaseEvent = Statistics::StatisticsBaseEvent;
  using Source_Act_Purchase = Tessary::Source_Act_Purchase;

  // App start and snapshot.
  VEYRIN_WIRE_ENUM_MEMBER(Action_AppFirstLaunch, first_open, first_open_success)
  VEYRIN_WIRE_ENUM_MEMBER(Action_UpdateType, update, update_success)
  VEYRIN_WIRE_ENUM_MEMBER(Action_AppLaunch, app_lauch, app_launch_success)
  VEYRIN_WIRE_ENUM_MEMBER(Source_AppLaunch, deeplink, firebase_notify, cms_notify, local_notify, local_notify_reboot,
                          other)
  // Preloading and entering a picture.
  VEYRIN_WIRE_ENUM_MEMBER(Action_Preload, pre_load_start, pre_load_success)
  VEYRIN_WIRE_ENUM_MEMBER(Scene_Preload, Gallery, Daily)
  VEYRIN_WIRE_ENUM_MEMBER(Type_Preload, image, npic)
  VEYRIN_WIRE_ENUM_MEMBER(Action_PictureEnter, load_picture, load_success, show_coloring_page)
  // Home screen.
  VEYRIN_WIRE_ENUM_MEMBER(Action_MainView, click_gallery, click_feature, click_daily, click_mypainting, clcik_event)
  VEYRIN_WIRE_ENUM_MEMBER(eAct_tab, gallery, daily, events, events_featured, events_news, my_painting, show_gallery,
                          show_daily, show_events_featured, show_events_news, show_my_painting)
  VEYRIN_WIRE_ENUM_MEMBER(Action_MainView_TopBanner, show, click)
  // Settings and small dialogs.
  VEYRIN_WIRE_ENUM_MEMBER(Action_SettingView, show = 0, click_contact_us = 2, click_close, turn_on, turn_off,
                          click_clear, click_terms, click_privacy, click_highlight, click_sync, click_notification,
                          click_ump)
  VEYRIN_WIRE_ENUM_MEMBER(Object_SettingView, none, auto_switch, hide_colored, hide_number, vibration, activity, sound,
                          fill_animation, highlightFlash)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Settings_Recommend, show, click)
  VEYRIN_WIRE_ENUM_MEMBER(Action_PrivacyPolicyTipView, show, click_understand, click_terms, clikc_privacy)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Dlg_Notification_Guide, show, click_go_to_settings, cancel)
  VEYRIN_WIRE_ENUM_MEMBER(Source_Dlg_Notification_Guide, auto_, daily, settings)
  VEYRIN_WIRE_ENUM_MEMBER(Action_HideColore_Lead, show, close, click_hide_now, click_not_now)
  VEYRIN_WIRE_ENUM_MEMBER(Action_PaintHighLightSelectView, click_cancel, click_choose)
  VEYRIN_WIRE_ENUM_MEMBER(Result_PaintHighLightSelectView, choose_dark, choose_light)
  // Painting.
  VEYRIN_WIRE_ENUM_MEMBER(Action_PaintView, show, click_back, finish)
  VEYRIN_WIRE_ENUM_MEMBER(Status_PaintView, None, colored, uncolored)
  VEYRIN_WIRE_ENUM_MEMBER(Source_PaintView, gallery, featured, daily_list, daily_canlender, my_painting, app_launch)
  VEYRIN_WIRE_ENUM_MEMBER(Action_PaintView_PopupHint, show, click)
  VEYRIN_WIRE_ENUM_MEMBER(Action_PaintView_UseTool, click_bucket, click_hint)
  VEYRIN_WIRE_ENUM_MEMBER(Status_PaintView_UseTool, balance, video, no_ad, vip)
  VEYRIN_WIRE_ENUM_MEMBER(Action_AddProp, get_hint, get_bucket)
  VEYRIN_WIRE_ENUM_MEMBER(Source_AddProp, shop_purchase, hint_ad, pop_up_ad, bucket_ad, reward)
  VEYRIN_WIRE_ENUM_MEMBER(DlgQuitColorType, show, quit, cancel, dislike)
  // Finishing, detail page and recommendations.
  VEYRIN_WIRE_ENUM_MEMBER(Action_DetailBtn, share_picture, share_video, download, like, replay, Continue, close,
                          click_more)
  VEYRIN_WIRE_ENUM_MEMBER(Status_PicFinish, finished, unfinished)
  VEYRIN_WIRE_ENUM_MEMBER(Scenes_ComeFromView, my_painting, list)
  VEYRIN_WIRE_ENUM_MEMBER(Action_JigsawPic_Finish, show, click_next, click_close, click_share, click_download,
                          click_like)
  VEYRIN_WIRE_ENUM_MEMBER(Action_ComicPic_Finish, show, click_next, click_close, click_share, click_download)
  VEYRIN_WIRE_ENUM_MEMBER(Action_V_Finish_Recommend, show_entrance, show, click_picture, close, go_gallery)
  VEYRIN_WIRE_ENUM_MEMBER(Long_Press_Action, show_without_like, show_with_like, like, dislike, block)
  // Social links, account and rewards.
  VEYRIN_WIRE_ENUM_MEMBER(Action_Social_Network, link_out)
  VEYRIN_WIRE_ENUM_MEMBER(Scene_Social_Network, none, link_out_bonus, link_out_banner, link_out_event, link_out_guide,
                          link_out_feature_detail)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Redeem, show, click_confirm)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Avatar_Frame, clk_avater, change_avater)
  VEYRIN_WIRE_ENUM_MEMBER(Action_DeepLinkReward, try_claim, claim_success)
  VEYRIN_WIRE_ENUM_MEMBER(Type_Act_Sampling_Survey, play_days_1, retention_days_over_7)
  VEYRIN_WIRE_ENUM_MEMBER(Resut_Act_Sampling_Survey, bad_linear, bad_color, bad_experience, small_area, crash,
                          nothing_special, good_linear, good_color, good_experience)
  // Coins and daily tasks.
  VEYRIN_WIRE_ENUM_MEMBER(Scenes_EarnCoin, Unknown, watch_video, level_up, finish_coloring, finish_watch_video,
                          purchase, daily_bonus, notification, facebook)
  VEYRIN_WIRE_ENUM_MEMBER(Scenes_UseCoin, Unknown, unlock_pic, use_hint, use_bucket, remove_watermark)
  VEYRIN_WIRE_ENUM_MEMBER(Source_FinishDailyTask, finish_5_pics, finish_300_colors, finish_1500_cells)
  // The picture funnel's scenes.
  VEYRIN_WIRE_ENUM_MEMBER(ImageFunnel_Scenes, none, gallery, daily, feature, my_painting, finish_recommend,
                          kitty_apartment)
  // Purchases and store screens.
  VEYRIN_WIRE_ENUM_MEMBER(ActPurchaseOperate, purchase, success, failed, cancel)
  VEYRIN_WIRE_ENUM_MEMBER(Action_CoinStoreView, show, click_back, click_premium, click_package1, click_package2,
                          click_package3, click_new_user_pack, click_new_user_pack_2, click_vip_package1,
                          click_vip_package2, click_vip_package3, click_vip_package4, click_video_token_1,
                          click_video_token_2, click_video_token_3, click_video_token_4, click_hint_1, click_hint_2,
                          click_hint_3, click_hint_4, click_bucket_1, click_bucket_2, click_bucket_3, click_bucket_4,
                          click_discount)
  VEYRIN_WIRE_ENUM_MEMBER(Status_CoinStoreView, vip, not_vip)
  VEYRIN_WIRE_ENUM_MEMBER(Source_CoinStoreView, top_banner, store_entrance, coloring_page_banner_entrance, other)
  VEYRIN_WIRE_ENUM_MEMBER(Action_SubscribeStore, show, close, click_continue)
  VEYRIN_WIRE_ENUM_MEMBER(Object_SubscribeStore, weekly, monthly, yearly, forever)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Purchase_Guide, show, close, click_unlock_all, click_get_token, click_subscription,
                          click_watch_video)
  VEYRIN_WIRE_ENUM_MEMBER(Type_Purchase_Guide, first_guide, second_guide, no_ads_guide)
  VEYRIN_WIRE_ENUM_MEMBER(Action_dlg_discount, show, colse, click_purchase)
  VEYRIN_WIRE_ENUM_MEMBER(Source_dlg_discount, banner, new_user_pop, retention_user_pop)
  VEYRIN_WIRE_ENUM_MEMBER(Object_Unlock_Pic, colorful, animated, books, jigsaw, Other)
  VEYRIN_WIRE_ENUM_MEMBER(Status_Unlock_Pic, video, star)
  VEYRIN_WIRE_ENUM_MEMBER(Action_StartersPack, show, claim)
  // Activities.
  VEYRIN_WIRE_ENUM_MEMBER(Action_Activity_Funnel, show_activity_guide_dlg, show_activity_guide_banner,
                          show_activity_icon_entrance, clk_activity_icon_entrance, show_activity_details_page,
                          clk_activity_info_icon, clk_level, clk_pic, clk_quests_icon, clk_keys_icon, clk_quest_btn,
                          get_keys, enter_level, pass_level, clk_hint)
  VEYRIN_WIRE_ENUM_MEMBER(Source_Activity_Funnel, kitty_apartment)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Flip_Activity_Funnel, show_activity_guide_dlg, show_activity_icon_entrance,
                          clk_activity_icon_entrance, show_activity_details_page, show_gift_claimed, clk_gift_claim,
                          clk_card, clk_color_btn, clk_pic, clk_flip_back, clk_back, clk_gift_icon, clk_music_icon,
                          clk_tasks_btn)
  VEYRIN_WIRE_ENUM_MEMBER(Flip_Activity_Task_Type, login_daily, watch_ad, complete_1_pic, complete_2_pic,
                          complete_3_pic, flip_5_times)
  VEYRIN_WIRE_ENUM_MEMBER(Flip_Activity_Task_Status, claim, claimed, unable_to_claim, loading_ad)
  VEYRIN_WIRE_ENUM_MEMBER(Action_Easetregg, show_activity_icon_entrance, show_activity_details_page,
                          show_reward_claimed, show_newuser_guide, show_success_animation, clk_activity_icon_entrance,
                          clk_reward_claim, clk_guide, clk_pic, clk_unlock_all, clk_objects, clk_tag, clk_back,
                          clk_activity_back, clk_share_btn, clk_share_btn_save, clk_share_btn_share, clk_restart)
  VEYRIN_WIRE_ENUM_MEMBER(Action_ActJigsaw_Activity, show_guide, click_entrance, show_puzzle_list, click_puzzle,
                          show_difficulty, click_difficulty_start, show_puzzle, start_puzzle, finish_puzzle,
                          click_claim, click_continue, click_preview, click_quit, show_banner, click_banner,
                          show_entrance)
  VEYRIN_WIRE_ENUM_MEMBER(Action_DivertHazelwick, show, click_HZW, click_help, show_help, click_copy)
  // Recommended events.
  VEYRIN_WIRE_ENUM_MEMBER(Type_Recommended_Share, pic, video)

  // App start and snapshot.
  static void Send_AppFirstLaunch(Action_AppFirstLaunch value);
  // Both versions are plain strings in old, new order. Swapped arguments still compile, and an
  // update from 1.4 to 1.5 would then be handed over as a step from 1.5 to 1.4.
  static void Send_AppUpdate(Action_UpdateType updateType, const std::string& oldVersion,
                             const std::string& newVersion);
  // The source has to be known before the call. When the start is described by an integer enter
  // type, Get_Source_AppLaunch_ByEnterType supplies a value that fits the second argument.
  static void Send_AppLaunch(Action_AppLaunch action, Source_AppLaunch source, bool isVip);
  // Returns a source instead of sending, unlike its neighbours in this group. The integer code
  // stays at the edge, and Send_AppLaunch then works with the named vocabulary.
  static Source_AppLaunch Get_Source_AppLaunch_ByEnterType(int enterType);
  // Takes no arguments, so whatever it reports has to be gathered from state held elsewhere at the
  // moment of the call. Calling it earlier or later can therefore change the snapshot.
  static void Send_Player_Snapshot();
  static void Send_NativeWrite(bool result);
  // `second` is a whole number. A measured 1.8 passed straight in arrives as 1, so round
  // beforehand if the fraction matters. Scene and type are separate enumerations, so mixing them
  // up does not compile.
  static void Send_Preload(const std::string& picName, Scene_Preload scene, Action_Preload action, Type_Preload type,
                           int second);
  static void Send_PictureEnter(const std::string& picName, Action_PictureEnter action);
  // A separate name for the timed case, so that Send_PictureEnter callers without a measurement
  // need not invent a placeholder such as 0, which would look like a real time.
  static void Send_PictureEnterWithCostTime(const std::string& picName, Action_PictureEnter action, int costTime);
  // Home screen.
  static void Send_MainView_Event(Action_MainView action);
  // The vocabulary holds both plain tab words and `show_` words, for example `daily` and
  // `show_daily`. Choose the one that matches what happened, because they are different values of
  // the same event.
  static void Send_ActTab(eAct_tab act);
  // Overload for callers that hold a panel type instead of an event word. The argument's type
  // picks the overload, so a bare integer matches neither if both enumerations are scoped.
  static void Send_ActTab(GameMainPanelType type);
  static void Send_Tab_Show(GameMainPanelType panelType);
  // The class name is free text, not an enumeration, so the compiler cannot hold it to a fixed
  // vocabulary. Two spellings of one menu class would be two different values.
  static void Send_MainView_PicMenuEvent(const std::string& picClassName);
  static void Send_MainView_TopBannerEvent(Action_MainView_TopBanner action, const std::string& bannerId);
  // Settings and small dialogs.
  static void Send_SettingView_Event(Action_SettingView action, Object_SettingView obj = Object_SettingView::none);
  static void Send_V_Settings_Recommend(Action_Settings_Recommend action);
  // `clikc_privacy` is the word that is sent. Renaming the enumerator changes the reported value
  // as well, so later events would no longer match the ones already collected under the present
  // spelling.
  static void Send_PrivacyPolicyTipView(Action_PrivacyPolicyTipView action);
  // The source is spelled `auto_` because `auto` is a C++ keyword and cannot name an enumerator.
  // The underscore is part of the enumerator's name, and names are what the events report.
  static void Send_Dlg_Notification_Guide(Action_Dlg_Notification_Guide action, Source_Dlg_Notification_Guide source);
  static void Send_Hide_Colored_Lead(Action_HideColore_Lead action);
  // The result has no neutral word: it is either `choose_dark` or `choose_light`. A `click_cancel`
  // must therefore pass one of them too, and the result has to be read together with the action.
  static void Send_PaintHighLightSelectView(Action_PaintHighLightSelectView action,
                                            Result_PaintHighLightSelectView result);
  // Painting.
  static void Send_PaintView_Event(Action_PaintView action, const std::string& picName, Status_PaintView status,
                                   Source_PaintView source, const std::string& galleryName);
  static void Send_PaintView_PopupHintEvent(Action_PaintView_PopupHint action);
  // `obj` is free text while the tool and the way it was paid for are enumerations. Callers have
  // to keep the text consistent themselves.
  static void Send_PaintView_UseTool(Action_PaintView_UseTool action, const std::string& obj,
                                     Status_PaintView_UseTool status);
  // No amount is taken. One call for a grant of five hints looks the same as one call for a single
  // hint; the action tells only which prop was gained, and the source where it came from.
  static void Send_AddProp(Action_AddProp action, Source_AddProp source);
  // Takes the group as `oldGroupID`, where the hint and exit events take `groupID`: here it is the
  // group being left, so a caller must keep it before switching to the next one.
  static void Send_switch_over30s(const std::string& picNameID, int oldGroupID, float timeFromLastPaint,
                                  const std::string& cellNumber, float paintProgress);
  // The group is an integer and the time beside it a float, so swapping them compiles through
  // implicit conversion. A time of 12.7 put in the group's place arrives as group 12, and group 3
  // arrives as a time of 3.0.
  static void Send_use_hint(const std::string& picNameID, int groupID, float timeFromLastPaint,
                            const std::string& cellNumber, float paintProgress);
  // Same leading arguments as Send_use_hint, in the same order, plus the remaining count at the
  // end. `cellNumber` is text despite its name, so a numeric cell has to be converted by the
  // caller.
  static void Send_exit_color(const std::string& picNameID, int groupID, float timeFromLastPaint,
                              const std::string& cellNumber, float paintProgress, int remainRoomCount);
  static void Send_dlgQuitColor(const std::string& picName, DlgQuitColorType type);
  // Finishing, detail page and recommendations.
  static void Send_PaintFinish(Action_DetailBtn action, const std::string& picName);
  // Shares Action_DetailBtn with Send_PaintFinish, so adding or renaming a button word affects
  // both events. `Continue` is capitalised because `continue` is a C++ keyword.
  static void Send_PaintDetail(Action_DetailBtn action, Status_PicFinish status, Scenes_ComeFromView scenes);
  static void Send_JigsawPic_Finish(Action_JigsawPic_Finish action, const std::string& jigsawId, int finishCount);
  // Two adjacent flags, in the order all finished, with text. The compiler cannot notice a swap:
  // `true, false` means a finished set without text, `false, true` an unfinished one with text.
  static void Send_ComicPic_Finish(Action_ComicPic_Finish action, const std::string& comicId, bool isAllFinish,
                                   bool isWithTxt);
  static void Send_V_Finish_Recommend(Action_V_Finish_Recommend action);
  // Showing has two words, one with the like and one without, so the caller has to know the like
  // state before it reports the menu.
  static void Send_Long_Press(const std::string& picName, Long_Press_Action action);
  // Takes no action, just the picture. Long_Press_Action has a `block` word of its own, and a call
  // to Send_Long_Press with it is a separate event from this one.
  static void Send_Act_Block_Image(const std::string& picName);
  // Social links, account and rewards.
  static void Send_Social_Network(Action_Social_Network action, Scene_Social_Network scene,
                                  const std::string& objectStr);
  // The catalogue's own login event, without a platform. SendRecommended_Login is the
  // standard-name counterpart and needs the platform type; the two are separate calls.
  static void Send_Login();
  static void Send_ClickBadge();
  static void Send_Avatar_Frame(Action_Avatar_Frame action, const std::string& id);
  static void Send_Redeem(Action_Redeem action);
  static void Send_DeepLinkReward(const std::string& eventId, Action_DeepLinkReward action);
  // The answers come as a vector because a player may give several, such as `bad_linear` together
  // with `small_area`. The type permits an empty vector, and the free text has its own argument,
  // so neither has to stand in for the other.
  static void Send_Act_Sampling_Survey(Type_Act_Sampling_Survey type,
                                       const std::vector<Resut_Act_Sampling_Survey>& resut,
                                       const std::string& customStr, int num, const std::string& picName);
  // Uses the same enumeration as the feature theme marks, so one value can serve for the check,
  // the event and the record. Mind the order: the action comes first here, while the mark methods
  // take the theme id first.
  static void Send_act_featured_funnel(StatisticsFeatureThemeOperationType action, const std::string& themeId);
  // Coins and daily tasks.
  static void Send_EarnCoin(Scenes_EarnCoin scenes, int count);
  // Earning and spending are told apart by the method called and by separate scene enumerations.
  // Both have an `Unknown`, but an earning scene cannot be passed here by mistake.
  static void Send_UseCoin(Scenes_UseCoin scenes, int count);
  // The thresholds are part of the words: `finish_5_pics` means 5 pictures whatever the task's
  // current target is. A task with another target needs its own enumerator to be reported
  // truthfully.
  static void Send_FinishDailyTask(Source_FinishDailyTask source);
  // The picture funnel (the statistics controller decides when).
  static void SendImageFunnel(StatisticsImageFunnelOperationNormalType step, const std::string& picName,
                              const std::string& className, ImageFunnel_Scenes scene, PicUnlockType unlockType);
  /// Sends the step and records it, unless the picture's record already holds it.
  static void CheckToSendImageFunnel(StatisticsImageFunnelOperationNormalType step, const std::string& picName,
                                     const std::string& className, ImageFunnel_Scenes scene, PicUnlockType unlockType);
  // Purchases and store screens.
  static void SendActPurchase(ActPurchaseOperate action, const std::string& productId, Source_Act_Purchase source);
  static void Send_CoinStoreView(Action_CoinStoreView action, Status_CoinStoreView status, Source_CoinStoreView source);
  // Unlike Send_CoinStoreView, the source is free text here. The object is required for each
  // action, so `show` and `close` also have to name a plan.
  static void Send_SubscribeStore(Action_SubscribeStore action, Object_SubscribeStore obj, const std::string& source);
  // The type comes before the action, the reverse of Send_Dlg_Discount. The two are different
  // enumerations, so a swap is a compile error if they are scoped.
  static void Send_Purchase_Guide(Type_Purchase_Guide type, Action_Purchase_Guide action);
  static void Send_Dlg_Discount(Action_dlg_discount action, Source_dlg_discount source, const std::string& activityId);
  static void Send_Unlock_Pic(Object_Unlock_Pic obj, Status_Unlock_Pic status);
  static void SendStarterPack(Action_StartersPack action);
  // Revenue is a double because the income of a single ad view can be a small fraction of a
  // currency unit, which an integer would cut to 0. Format and network are adjacent strings, so
  // their order is up to the caller.
  static void Send_Ads_Revdata(const std::string& adformat, const std::string& network, double revenue,
                               const std::string& picName, int count);
  // Milestones: an event with only the day and group keys.
  static void Send_New_DeliveryStatisticser(const std::string& eventName);
  // Activities.
  static void Send_Activity_Funnel(Action_Activity_Funnel action, Source_Activity_Funnel source,
                                   const std::string& type, const std::string& objectStr, const std::string& status);
  // One signature serves each action in the enumeration, so object, status and number must be
  // given even where an action has little use for them. Task progress has its own typed method
  // below.
  static void Send_Flip_Activity_Funnel(Action_Flip_Activity_Funnel action, const std::string& objectStr,
                                        const std::string& status, int num);
  static void Send_Flip_Activity_Funnel_Task(Flip_Activity_Task_Type task_Type, Flip_Activity_Task_Status task_Status,
                                             int num);
  // Three adjacent strings run in the order object, source, status. The flag and the time convert
  // into each other silently: with `45, true` in place of `true, 45`, vip becomes true and the
  // time becomes 1.
  static void Send_Act_Easteregg_Activity_Funnel(Action_Easetregg action, const std::string& objectStr,
                                                 const std::string& sourceStr, const std::string& statusStr, bool vip,
                                                 int time);
  // The time is a float and the hint count an integer, in that order. Swapped, 93.6 and 2 compile
  // as a time of 2.0 with 93 hints.
  static void Send_Act_Jigsaw_Activity(Action_ActJigsaw_Activity action, const std::string& scenes,
                                       const std::string& levelName, const std::string& difficulty, float duringTime,
                                       int useHintCount);
  static void Send_Act_Jigsaw_Long_Press_Piece();
  // The code is required with each action, including `show` and `click_help`, so the caller must
  // have some text to pass before a code is copied.
  static void Send_Divert_Hazelwick(Action_DivertHazelwick action, const std::string& code);

  // Recommended events (standard names, no day or group keys).
  static void SendRecommended_Login(SDK::LoginPlatformType platformType);
  static void SendRecommended_Share(Type_Recommended_Share type, const std::string& picName);
  static void SendRecommended_PicStart(const std::string& picName);
  static void SendRecommended_PicFinish(const std::string& picName);
  static void SendRecommended_PicClick(const std::string& picName);
  // The achievement is free text and goes with a level, so one achievement with several levels can
  // keep a single name: levels 1 and 2 differ by the number.
  static void SendRecommended_UnlockAchievement(const std::string& achievement, int level);

  // User properties.
  static void SendProperty_GroupId(int groupId);
  // A property of its own beside SendProperty_GroupId. Nothing in the two signatures ties them
  // together, so code that assigns a group has to make both calls to keep the group and its origin
  // in step.
  static void SendProperty_GroupIdSource(const std::string& source);
  static void SendProperty_HintCount(int count);
  static void SendProperty_BucketCount(int count);
  static void SendProperty_FinishPicCount(int count);
  static void SendProperty_PushState(const std::string& state);
  static void SendProperty_ShadowEffect(int index);
  static void SendProperty_AvatarFrame(const std::string& id);

  // The once-only funnel marks; nothing (false) while the data owner does not exist.
  static bool IsPicExistOperation(const std::string& picName, StatisticsImageFunnelOperationNormalType kind);
  // Second half of a once-only report: ask, send, then add. CheckToSendImageFunnel does this for
  // the normal steps. Without the data owner nothing is stored and the question keeps answering
  // false, so code that reads false as "not sent yet" would send again.
  static void AddPictureOperation(const std::string& picName, StatisticsImageFunnelOperationNormalType kind);
  // The kind's enumeration selects this overload, so the special kinds share the method name with
  // the normal steps but not the type. No combined check-and-send method takes a special kind; the
  // caller does both halves.
  static bool IsPicExistOperation(const std::string& picName, StatisticsImageFunnelOperationSpecialType kind);
  static void AddPictureOperation(const std::string& picName, StatisticsImageFunnelOperationSpecialType kind);
  static bool IsImageRecordOperation(const std::string& picName, ImageRecordType kind);
  // Adding a mark does not send anything by its contract, so a caller that needs an event as well
  // must send it separately. Adding without a prior check also loses the chance to tell a first
  // occurrence from a repeat.
  static void AddImageRecordOperation(const std::string& picName, ImageRecordType kind);
  static bool IsStoryBookExistOperation(const std::string& storyName, StatisticsStoryBookOperationType kind);
  static void AddStoryBookOperation(const std::string& storyName, StatisticsStoryBookOperationType kind);
  // Pairs with Send_act_featured_funnel: check this mark, send the event, then call
  // AddFeatureThemeOperation with the same theme and kind. A different kind in the last step would
  // leave this one open to a repeat.
  static bool IsFeatureThemeExistOperation(const std::string& themeId, StatisticsFeatureThemeOperationType kind);
  static void AddFeatureThemeOperation(const std::string& themeId, StatisticsFeatureThemeOperationType kind);

  /// The liquidity record's totals.
  struct Liquidity {
    /// App launches ever; 0 while the data owner does not exist.
    static int GetAppLaunchCount();
  };

  /// The keyed form: the parameters under the catalogue's keys, then (with `isAddDaysInfo`) retention days, play
  /// days and group, read now. Nothing is sent for an empty map.
  static void Send(const std::string& eventName, const Statistics::KeyedParameters& eventDic, bool isAddDaysInfo);
  // Path for the recommended events. It takes text parameters rather than catalogue keys, and has
  // no flag for the day and group keys because these events go without them.
  static void SendRecommendedEvent(const std::string& eventName, const Statistics::TextParameters& dict);

  // Everything here is static, so an object would have no use. Deleting the constructor turns an
  // attempt to create one into a compile error.
  StatisticsHelper_New() = delete;

 private:
  /// One keyed event: the parameters go into the shared map, then out with (by default) the day and group keys.
  static void Keyed(const std::string& eventName,
                    std::initializer_list<std::pair<StatisticsBaseEvent, Statistics::StatisticsValue>> parameters,
                    bool isAddDaysInfo = true);
  // For parameters assembled step by step, for example when one is added conditionally. A braced
  // list goes to the overload above; a named map must be handed over with `std::move`, since an
  // lvalue does not bind to `&&`. Treat the map as given up afterwards and do not rely on its
  // contents.
  static void Keyed(const std::string& eventName, Statistics::KeyedParameters&& parameters, bool isAddDaysInfo = true);

  // `inline` gives the program one map defined in this header, shared by the translation units
  // that include it. No lock guards it, so a second thread could change it in the middle of a
  // send. Do not keep references into it, as the next send reuses it.
  static inline Statistics::KeyedParameters TempDic;
  // Counterpart of TempDic with text parameters, the type SendRecommendedEvent accepts. The same
  // limits hold: its contents belong to the send in progress, and entries left from an earlier
  // event must not reach the next one.
  static inline Statistics::TextParameters SendDic;
};

}  // namespace Tessary
