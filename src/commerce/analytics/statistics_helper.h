/*
 * Declares a purely static helper whose property methods each send one value and whose retired
 * event methods have empty bodies, so old call sites still compile. The nested enums limit what
 * callers can pass; for some of them the value's wire name becomes the text that is sent. Two
 * private statics carry state between calls: a reusable parameter list and a flag that limits the
 * day-threshold update to one pass per run.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "commerce/analytics/statistics_value.h"
#include "engine/core/color.h"

namespace Tessary {

/// The older analytics helper: the user properties, the "like" event, and event methods that are kept for their
/// callers but send nothing any more.
class StatisticsHelper {
 public:
  // Send_Setting translates SettingType through its own switch, so a new enumerator here is
  // ignored until it gets a case there. Login platform and like type go out through WireName
  // instead, which ties the reported text to the enumerator.
  VEYRIN_WIRE_ENUM_MEMBER(SettingOp, On, Off)
  VEYRIN_WIRE_ENUM_MEMBER(SettingType, menu, auto_switch, hide_colored, hide_number, contact, vibrate, thumbnail, sound,
                          pay)
  VEYRIN_WIRE_ENUM_MEMBER(Login_platfrom_type, Facebook, Google, Apple, Unknow, Not_login)
  VEYRIN_WIRE_ENUM_MEMBER(LikeType, list, myPainting, preparing, exit, finish)
  VEYRIN_WIRE_ENUM_MEMBER(ItemUseType, position)
  VEYRIN_WIRE_ENUM_MEMBER(FeatureType, shrink, pos2, pos2_pop, pos, pos2_btnClick, pos_btnClick)
  VEYRIN_WIRE_ENUM_MEMBER(BottomMenuType, Gallery, Daily, MyPainting, EventMenu)
  VEYRIN_WIRE_ENUM_MEMBER(PaintHabit, color, shape, other)
  VEYRIN_WIRE_ENUM_MEMBER(EnterType, app, push)
  VEYRIN_WIRE_ENUM_MEMBER(DownloadType, Success, Failed, Abort)
  VEYRIN_WIRE_ENUM_MEMBER(PaintSettingViewType, menu, music_menu, texture_menu)
  VEYRIN_WIRE_ENUM_MEMBER(BackEventType, open, show, skip, click, played)
  VEYRIN_WIRE_ENUM_MEMBER(PicDetailPanelBtnType, Open, Continue, Restart, Close, Share, Delete, EnterByWatchVideoAD,
                          EnterByNotWatchVideoAD, Save, Removemark_btn, Removemark, tapshare_video, share_video_success,
                          share_pic_success, tapshare_photo)
  VEYRIN_WIRE_ENUM_MEMBER(Source_PropStore, banner, click_hint)
  VEYRIN_WIRE_ENUM_MEMBER(CommendPictureTriggerType, finish)

  // User properties.
  static void Send_NewUserLogin(const std::string& gameVersion);
  // An empty version is reported as "unknown", so the property is still sent.
  static void Send_GameVersionUpdate(const std::string& lastLoginGameVersion);
  static void Send_UserGroupName(const std::string& groupName);
  // The number is sent as decimal text without a range check, so zero and negative values pass
  // through as they are.
  static void Send_UserLevel(int level);
  static void Send_UserCoin(int coin);
  static void SendUserProperty_Login_platfrom(Login_platfrom_type platfrom_Type);
  static void SendProperty_LoginedAccountId(const std::string& userID);
  static void SendProperty_Email(const std::string& email);
  // Takes the number of newly finished pictures, not the running total; zero sends nothing.
  static void SendAddProperty_FinishPic(int addCount);
  static void SendAddProperty_FinisnRoomCount(int addCount);
  static void SendAddProperty_FirstOpenGame();
  static void Send_MusicChangeProperty(const std::string& musicName);
  static void Send_PaintHighlightTextureChangeProperty(const std::string& textureName);
  static void Send_PaintHighlightColorChangeProperty(const engine::Color& choosingColor);
  // Reports "1" for On and "0" otherwise, for the switch-like settings alone.
  static void Send_Setting(SettingOp opType, SettingType settingType);
  // Key and value are passed on unchanged, even when empty, so the caller is responsible for a
  // usable property name.
  static void SendQuestionnaire(const std::string& key, const std::string& value);
  /// Moves the stored play-day and register-day thresholds forward, once a run; sends nothing.
  static void CheckAndSendFirebasePlayDaysAndRegisterDays();

  /// "like": the picture, how it was liked and the play days; nothing for an empty name.
  static void Send_Like(const std::string& picNameID, LikeType type);

  // Event methods that send nothing any more; their callers remain.
  static void Send_PaintStart(const std::string&, const std::string&, float) {}
  // The parameters are unnamed because the body ignores them, yet callers still evaluate their
  // arguments, including any temporary strings built for the call.
  static void Send_PaintExit(const std::string&, const std::string&, float, float, float, int, int, float) {}
  static void Send_ItemUse(ItemUseType, const std::string&, int) {}
  static void Send_ImageClick(FeatureType, const std::string&) {}
  static void Send_BottomMenu(BottomMenuType) {}
  static void Send_Habit(const std::string&, float, PaintHabit) {}
  static void Send_Enter(EnterType) {}
  static void Send_EventMenu(const std::string&) {}
  static void Send_Download(DownloadType, const std::string&, const std::string&, float, float, int,
                            const std::string&) {}
  static void SendPaintSetting(SettingOp, PaintSettingViewType) {}
  static void Send_Back(const std::string&, BackEventType) {}
  static void Send_ApplicationPause(int64_t) {}
  static void Send_TryAdFailed(const std::string&, const std::string&) {}
  static void Send_Book_Cover(const std::string&, const std::string&) {}
  static void SendAddProperty_FinishPicInPicClass(const std::string&, int) {}
  static void Send_PaintFinishFeature(const std::string&, int) {}
  // The map must still be built by the caller although nothing reads it.
  static void Send_Firebase(const std::string&, const std::map<std::string, std::string>&, const std::string&) {}
  static void Send_FirebaseWithCheckConfig(const std::string&, const std::map<std::string, std::string>&,
                                           const std::string&, const std::string&) {}

  // Rules out instances; all the state is static.
  StatisticsHelper() = delete;

 private:
  // Scratch list for Send_Like, cleared at the start of each use. It is shared and has no lock, so
  // calls must not overlap on different threads.
  static inline Statistics::TextParameters TempDic;
  // Lives in memory only, so a new run starts at false and the thresholds are looked at again.
  static inline bool m_HasSendFirebasePlayDaysAndRegisterDays = false;
};

}  // namespace Tessary
