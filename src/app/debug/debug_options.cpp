/*
 * Holds the texts behind the developer panel as four blocks of key and value lines, with the
 * actions that change what they show. A switch action flips the game's own setting, reads it back
 * into a value text and refreshes its block. Store then compares the rebuilt block with the last
 * one and raises PropertyChanged only when they differ, which tells the panel what to redraw. The
 * table in Options ties the panel's entries to these methods and property names. Values changed
 * elsewhere in the game are picked up when the panel opens.
 */
#include "app/debug/debug_options.h"
#include "app/debug/panel_debug_options.h"

#include <fmt/format.h>

#include <random>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/global/app_const.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/records/prop_types.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "picture/diagnostics/paint_texture_issue_checker.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/popups/debug/panel_language_test.h"

namespace Tessary {

namespace {

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss'Z'";
// The server line is chosen from this preference: 1 gives one name, while any other value or a
// missing key gives the other.
constexpr std::string_view kTestServerPrefKey = "_AppConst_DebugPic";
constexpr int kMaxGroupId = 99;

std::string_view OnOff(bool on) { return on ? DebugOptions::kOn : DebugOptions::kOff; }

// Replaces the value of a known key where it stands, or appends a new line. Lines so keep the
// order of their first Put, and a refresh never reorders a block or doubles a key.
void Put(DebugOptions::Lines& lines, std::string_view key, std::string value) {
  for (auto& [known, text] : lines) {
    if (known == key) {
      text = std::move(value);
      return;
    }
  }
  lines.emplace_back(std::string(key), std::move(value));
}

void ShowMessage(const std::string& text) {
  // Without an SDK instance the message is dropped.
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->ShowSystemMsgWindow("", text);
}

}  // namespace

// Created on the first call and never deleted, so no destructor runs at exit, when other statics
// may already be gone.
DebugOptions& DebugOptions::Current() {
  static DebugOptions* current = new DebugOptions();  // Lives as long as the process.
  return *current;
}

bool DebugOptions::IsEnabled() {
  // Has is asked first, so a missing setting counts as off without its value being read.
  return engine::Settings::Has(kEnabledSetting) && engine::Settings::Bool(kEnabledSetting);
}

// The blocks exist from the start, so that every action finds the block it rebuilds.
DebugOptions::DebugOptions() {
  // The switch texts are still empty here and the group id is -1. OnPanelVisibilityChanged brings
  // in the real values.
  RefreshBase();
  RefreshProp();
  RefreshTime();
}

void DebugOptions::Init() {
  // Without the flag a second call would add the handler again.
  if (subscribed_) return;
  subscribed_ = true;
  GameResponse::Common::onDataInitFinish.Add(this, &DebugOptions::OnDataInitFinish);
}

void DebugOptions::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  // Prop counts and active days are read again now that the data is there. The base block is only
  // rebuilt from the texts already held, since those are read when the panel opens.
  RefreshBase();
  RefreshProp();
  RefreshTime();
  Game::UI::UIManager::Instance()->ShowWindow<Panel_DebugEntry>();
}

// Breaks go between lines, with none at the end. Nothing is put between key and value, so a key
// has to bring its own colon and space: "a: " with 1 and "b: " with 2 give "a: 1", a break and "b:
// 2".
std::string DebugOptions::BuildText(const Lines& lines) {
  std::string text;
  for (const auto& [key, value] : lines) {
    if (!text.empty()) text += '\n';
    text += key + value;
  }
  return text;
}

// The new text is stored before the event goes out, because listeners are given only the
// property's name and fetch the text through its getter.
void DebugOptions::Store(std::string& text, const Lines& lines, std::string_view property) {
  std::string built = BuildText(lines);
  // An unchanged block raises no event, so a refresh that finds nothing new costs the panel no
  // redraw.
  if (built == text) return;
  text = std::move(built);
  OnPropertyChanged(property);
}

// Rebuilds the block from the value members and doesn't ask the switches themselves. An action
// must set its member before calling this, or the panel keeps showing the old state.
void DebugOptions::RefreshBase() {
  Put(mBasePanelDict, "当前PaintAll状态: ", mPaintAllStateValue);
  Put(mBasePanelDict, "当前系统语言: ", mLanguage);
  Put(mBasePanelDict, "当前日志开关状态: ", mLogSwitchValue);
  Put(mBasePanelDict, "当前测试服务器: ", mServerValue);
  Put(mBasePanelDict, "当前进图检测开关: ", mEnterPicCheckValue);
  Put(mBasePanelDict, BlackPicOpenKey, mBlackPicOpenValue);
  Put(mBasePanelDict, "玩家GroupId: ", std::to_string(mUserGroupIdValue));
  Put(mBasePanelDict, "当前用户国家Id:", mUserCountryIdValue);
  // The name has to match the entry in Options and the comparisons in
  // Panel_DebugOptions::ShowInfo, which finds the label by it. The same goes for the other blocks.
  Store(mBasePanelString, mBasePanelDict, "BasePanelInfo");
}

// The counts are read from DataHelper on each call, so calling this after a grant is enough to
// show the new totals.
void DebugOptions::RefreshProp() {
  Put(mPropPanelDict, "当前金币数量: ", std::to_string(DataHelper::GetCoinCount()));
  Put(mPropPanelDict, "当前油漆桶数量: ", std::to_string(DataHelper::GetBucketCount()));
  Put(mPropPanelDict, "当前提示道具数量: ", std::to_string(DataHelper::GetHintCount()));
  Put(mPropPanelDict, "当前星星数量: ", std::to_string(DataHelper::GetUnicornCount()));
  Store(mPropPanelString, mPropPanelDict, "PropPanelInfo");
}

void DebugOptions::RefreshTime() {
  Put(mTimePanelDict, "当前玩家活跃天数: ", std::to_string(GlobalData::activeDayCount.Get()));
  engine::Ref<Game::TimeManager> time = Game::TimeManager::InstanceNotAutoCreate();
  // The time manager may not exist yet, for instance when the constructor calls this; the line
  // then stays empty until a later refresh.
  Put(mTimePanelDict, "当前系统时间: ", time ? time->GetTime().Format(kDateFormat) : std::string());
  Store(mTimePanelString, mTimePanelDict, "TimePanelInfo");
}

// Called only when the panel opens, so this block shows the settings of that moment. No action of
// this class changes them.
void DebugOptions::RefreshAd() {
  Put(mAdPanelDict, "插屏冷却时间: ", std::to_string(ServerConfigHelper::GetInterAd_CoolDownTime()));
  Put(mAdPanelDict, "插屏开启图片数: ", std::to_string(ServerConfigHelper::GetOpenInterAdPicNumber(0)));
  Put(mAdPanelDict, "插屏开启天: ", std::to_string(ServerConfigHelper::GetInterAd_ShowDay()));
  Put(mAdPanelDict, "热启动插屏开启天: ", std::to_string(ServerConfigHelper::GetWarmBootAdStartDay()));
  Put(mAdPanelDict, "热启动插屏最大次数: ", std::to_string(ServerConfigHelper::GetWarmBootAdMaxCount()));
  Put(mAdPanelDict, "热启动插屏重置间隔: ", std::to_string(ServerConfigHelper::GetWarmBootAdMaxCountInverval()));
  Store(mAdPanelString, mAdPanelDict, "AdPanelInfo");
}

// Told true, it reads each switch again from its source, since the game may have changed it while
// the panel was closed, and only then rebuilds the blocks. Told false, it leaves the texts as they
// are.
void DebugOptions::OnPanelVisibilityChanged(bool visible) {
  if (visible) {
    // The flag means hidden while the line tells whether the state is on, so the value is
    // inverted: a flag of true reads as kOff.
    mPaintAllStateValue = OnOff(!GlobalData::HideDebugFlag.Get());
    mLogSwitchValue = OnOff(GlobalData::gameLogSwitch());
    mServerValue = Game::GamePrefs::GetInt(kTestServerPrefKey, 0) == 1 ? "预发布服" : "普通测试服";
    // Inverted as well: IsTestPic being true is shown as kOff.
    mEnterPicCheckValue = OnOff(!UILogicController::Instance()->IsTestPic());
    mBlackPicOpenValue = OnOff(PaintTextureIssueChecker::Instance()->OpenBalckPictureTest());
    mUserGroupIdValue = GlobalData::UserGroupId.Get();
    mUserCountryIdValue = GlobalData::CountryCode;
    mLanguage = std::string(engine::Device::LanguageName(DataHelper::GetCurrentLanguage()));
    RefreshBase();
    RefreshProp();
    RefreshTime();
    RefreshAd();
  }
  // Runs on showing and on hiding. The SDK gets false while the panel is open and true once it is
  // hidden, so a show has to be followed by a hide to restore it.
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->MarkIsDoFocusSave(!visible);
}

// Basic switches.

void DebugOptions::OpenOrClosePaintAll() {
  GlobalData::HideDebugFlag.Set(!GlobalData::HideDebugFlag.Get());
  // Read back from the flag after the flip, not worked out beforehand, so the text shows what was
  // really stored.
  mPaintAllStateValue = OnOff(!GlobalData::HideDebugFlag.Get());
  RefreshBase();
}

void DebugOptions::ChangeLanguage() {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance();
  if (!windows) return;
  // No refresh is needed here: this panel hides, and mLanguage is read again when it is next
  // shown.
  windows->ShowWindow<UI::Panel_LanguageTest>();
  windows->HideWindow<Panel_DebugOptions>();
}

void DebugOptions::ChangeLogSwitch() {
  GlobalData::set_gameLogSwitch(!GlobalData::gameLogSwitch());
  mLogSwitchValue = OnOff(GlobalData::gameLogSwitch());
  RefreshBase();
}

void DebugOptions::ChangeTestServer() {
  AppConst::set_DebugPic(!AppConst::DebugPic());
  // Flipped through AppConst but read back from the preference, in the same way as when the panel
  // opens, so both places agree on the text.
  mServerValue = Game::GamePrefs::GetInt(kTestServerPrefKey, 0) == 1 ? "预发布服" : "普通测试服";
  RefreshBase();
}

void DebugOptions::ChangeEnterPicCheck() {
  UILogicController& navigation = *UILogicController::Instance();
  navigation.SetIsTestPic(!navigation.IsTestPic());
  mEnterPicCheckValue = OnOff(!navigation.IsTestPic());
  RefreshBase();
}

void DebugOptions::TestOpenBlackPic() {
  PaintTextureIssueChecker& checker = *PaintTextureIssueChecker::Instance();
  checker.SetOpenBalckPictureTest(!checker.OpenBalckPictureTest());
  mBlackPicOpenValue = OnOff(checker.OpenBalckPictureTest());
  RefreshBase();
}

// Clamping comes before the comparison: at 99 a step up asks for 100, becomes 99 again, and
// returns with no save and no event.
void DebugOptions::SetUserGroupId(int value) {
  value = std::clamp(value, 0, kMaxGroupId);
  if (value == mUserGroupIdValue) return;
  mUserGroupIdValue = value;
  GlobalData::UserGroupId.Set(value);
  Game::GamePrefs::Save();
  RefreshBase();
  // The base block also contains the id, so two events go out: BasePanelInfo from the refresh, and
  // this one for the number field.
  OnPropertyChanged("UserGroupId");
}

void DebugOptions::ResetUserGroupId() {
  // One generator, seeded on the first call, serves the whole run. The distribution includes both
  // ends, 0 and 99. If it draws the present id, SetUserGroupId changes nothing, but the id is
  // still logged.
  static std::mt19937 engine{std::random_device{}()};
  SetUserGroupId(std::uniform_int_distribution<int>(0, kMaxGroupId)(engine));
  engine::LogInfo("当前用户GroupId:{}", mUserGroupIdValue);
}

void DebugOptions::ShowApplovinMediationDebugger() {
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->TriggerDebugMsg("ApplovinMediationDebugger");
}

// Props.

void DebugOptions::AddProp(int propType, int count, std::string_view message) {
  const auto type = static_cast<PropType>(propType);
  DataHelper::AddPropCount(count, type, PropChangedReason::Editor, true, true);
  RefreshProp();
  if (!message.empty()) ShowMessage(fmt::format("{}{}", message, DataHelper::GetPropCount(type)));
}

void DebugOptions::AddGold() { AddProp(static_cast<int>(PropType::Coin), 200, "当前金币数: "); }
void DebugOptions::AddBucket() { AddProp(static_cast<int>(PropType::Bucket), 100, "当前油漆桶数: "); }
void DebugOptions::AddHints() { AddProp(static_cast<int>(PropType::Hint), 100, "当前提示道具数: "); }
void DebugOptions::AddStars() { AddProp(static_cast<int>(PropType::Unicorn), 100, "当前星星数: "); }

void DebugOptions::AddAllProp() {
  // These five go through DataHelper and the two tidy props through NetDataHelper. The block is
  // refreshed once, after all the grants, so the panel isn't redrawn for each prop.
  for (PropType type : {PropType::Coin, PropType::Bucket, PropType::Hint, PropType::Unicorn, PropType::VideoToken}) {
    DataHelper::AddPropCount(100, type, PropChangedReason::Editor, true, true);
  }
  NetDataHelper::AddTidyPropCount(TidyPorpType::tidyHint, 100);
  NetDataHelper::AddTidyPropCount(TidyPorpType::tidyKey, 100);
  RefreshProp();
}

// Days and dates.

void DebugOptions::AddActiveDays(int days) {
  GlobalData::activeDayCount.Set(GlobalData::activeDayCount.Get() + days);
  RefreshTime();
}

void DebugOptions::AddOneActiveDay() { AddActiveDays(1); }
void DebugOptions::AddTenActiveDay() { AddActiveDays(10); }

// The clock has no day offset: the date count moves, and the date shown is the app clock's.
void DebugOptions::MoveDate(int days) {
  const YTime::DateTime date = Game::TimeManager::Instance()->AddDateCount(days);
  RefreshTime();
  // The message shows the date that AddDateCount returned, while the time block shows GetTime.
  ShowMessage(date.Format(kDateFormat));
}

void DebugOptions::AddOneDateTime() { MoveDate(1); }
void DebugOptions::AddThreeDateTime() { MoveDate(3); }
void DebugOptions::MinusOneDateTime() { MoveDate(-1); }

void DebugOptions::ChangeRegisterVer() {
  // CheckGameVersion compares this value at the next start, so for a known player a build above
  // 6.0.0 is then handled as an update from it. The save has to come before ForceExit, which may
  // leave no later chance for it.
  GlobalData::lastLoginGameVersion.Set("6.0.0");
  Game::GamePrefs::Save();
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->ForceExit();
}

// The order matters beyond looks: the panel names a row after its index here and finds the entry
// again by that number. Entries of one category have to stand together, since the panel adds a
// header wherever the category changes. Only Action entries carry a function; the Number entry is
// changed through SetUserGroupId.
const std::vector<DebugOptions::Option>& DebugOptions::Options() {
  using Kind = Option::Kind;
  // Wraps a member function so that it is told at the call which DebugOptions to work on; the
  // table itself holds no instance.
  auto act = [](void (DebugOptions::*method)()) { return [method](DebugOptions& options) { (options.*method)(); }; };
  // Built once on the first call, so indices and references into the table stay valid for the
  // whole run.
  static const std::vector<Option> options{
      {Kind::Info, CATEGORY_BASE, "<--------------基础信息面板-------------->", "BasePanelInfo", {}},
      {Kind::Action, CATEGORY_BASE, "开启或关闭PaintAll", {}, act(&DebugOptions::OpenOrClosePaintAll)},
      {Kind::Action, CATEGORY_BASE, "修改系统语言", {}, act(&DebugOptions::ChangeLanguage)},
      {Kind::Action, CATEGORY_BASE, "切换日志输出状态", {}, act(&DebugOptions::ChangeLogSwitch)},
      {Kind::Action, CATEGORY_BASE, "切换服务器渠道", {}, act(&DebugOptions::ChangeTestServer)},
      {Kind::Action, CATEGORY_BASE, "进图检测开关", {}, act(&DebugOptions::ChangeEnterPicCheck)},
      {Kind::Action, CATEGORY_BASE, "黑图测试开关", {}, act(&DebugOptions::TestOpenBlackPic)},
      {Kind::Number, CATEGORY_BASE, "GroupId", "UserGroupId", {}},
      {Kind::Action, CATEGORY_BASE, "重置用户GroupId", {}, act(&DebugOptions::ResetUserGroupId)},
      {Kind::Action, CATEGORY_BASE, "Admob Debugger", {}, act(&DebugOptions::ShowApplovinMediationDebugger)},
      {Kind::Info, CATEGORY_PROP, "<--------------道具信息面板-------------->", "PropPanelInfo", {}},
      {Kind::Action, CATEGORY_PROP, "增加超多金币", {}, act(&DebugOptions::AddGold)},
      {Kind::Action, CATEGORY_PROP, "增加100个油漆桶", {}, act(&DebugOptions::AddBucket)},
      {Kind::Action, CATEGORY_PROP, "增加100个提示道具", {}, act(&DebugOptions::AddHints)},
      {Kind::Action, CATEGORY_PROP, "增加100个星星", {}, act(&DebugOptions::AddStars)},
      {Kind::Action, CATEGORY_PROP, "所有道具增加100", {}, act(&DebugOptions::AddAllProp)},
      {Kind::Info, CATEGORY_DATE, "<-------------时间信息面板-------------->", "TimePanelInfo", {}},
      {Kind::Action, CATEGORY_DATE, "活跃天数加1天", {}, act(&DebugOptions::AddOneActiveDay)},
      {Kind::Action, CATEGORY_DATE, "活跃天数加10天", {}, act(&DebugOptions::AddTenActiveDay)},
      {Kind::Action, CATEGORY_DATE, "系统时间加1天", {}, act(&DebugOptions::AddOneDateTime)},
      {Kind::Action, CATEGORY_DATE, "系统时间加3天", {}, act(&DebugOptions::AddThreeDateTime)},
      {Kind::Action, CATEGORY_DATE, "系统时间减1天", {}, act(&DebugOptions::MinusOneDateTime)},
      {Kind::Action, CATEGORY_DATE, "记录安装版本为6.0.0并重启", {}, act(&DebugOptions::ChangeRegisterVer)},
      {Kind::Info, CATEGORY_AD, "<-------------广告策略信息面板-------------->", "AdPanelInfo", {}},
  };
  return options;
}

}  // namespace Tessary
