#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Tessary {

struct DataInitFinishArgs;

/// What the developer options panel lists and does: test switches, props, the active days and the app's date, and
/// four information texts on the current state. The panel exists only while the developer setting is on, since its
/// actions grant props.
class DebugOptions final : public engine::Object {
 public:
  static constexpr std::string_view CATEGORY_BASE = "「基础信息修改」";
  static constexpr std::string_view CATEGORY_PROP = "「游戏道具修改」";
  static constexpr std::string_view CATEGORY_DATE = "「时间信息修改」";
  static constexpr std::string_view CATEGORY_AD = "「广告策略修改」";
  static constexpr std::string_view BlackPicOpenKey = "当前测试黑图开关: ";
  static constexpr std::string_view kOn = "开启";
  static constexpr std::string_view kOff = "关闭";
  static constexpr std::string_view kEnabledSetting = "debug.panel";

  /// One entry of the panel: an action becomes a button, a number an editable field, an information text a block.
  struct Option {
    enum class Kind { Action, Number, Info };
    Kind kind = Kind::Action;
    std::string_view category;
    std::string_view displayName;
    std::string_view property;  ///< The property name that `PropertyChanged` gives for it.
    std::function<void(DebugOptions&)> action;
  };
  using Lines = std::vector<std::pair<std::string, std::string>>;

  static DebugOptions& Current();
  /// The developer setting; off unless set.
  static bool IsEnabled();
  /// The panel's entries, in the order it shows them.
  static const std::vector<Option>& Options();

  /// Subscribes to the data-ready event; a second call does nothing.
  void Init();
  /// Told by the panel when it shows or hides.
  void OnPanelVisibilityChanged(bool visible);

  void OpenOrClosePaintAll();
  void ChangeLanguage();
  void ChangeLogSwitch();
  void ChangeTestServer();
  void ChangeEnterPicCheck();
  void TestOpenBlackPic();
  int UserGroupId() const { return mUserGroupIdValue; }
  /// 0 to 99; the same value again changes nothing.
  void SetUserGroupId(int value);
  void ResetUserGroupId();
  void ShowApplovinMediationDebugger();
  void AddGold();
  void AddBucket();
  void AddHints();
  void AddStars();
  void AddAllProp();
  void AddOneActiveDay();
  void AddTenActiveDay();
  void AddOneDateTime();
  void AddThreeDateTime();
  void MinusOneDateTime();
  void ChangeRegisterVer();

  const std::string& BasePanelInfo() const { return mBasePanelString; }
  const std::string& PropPanelInfo() const { return mPropPanelString; }
  const std::string& TimePanelInfo() const { return mTimePanelString; }
  const std::string& AdPanelInfo() const { return mAdPanelString; }
  const std::string& PaintAllState() const { return mPaintAllStateValue; }
  const std::string& EnterPicCheckState() const { return mEnterPicCheckValue; }

  void OnPropertyChanged(std::string_view name) { PropertyChanged(*this, name); }
  engine::Event<DebugOptions&, std::string_view> PropertyChanged;

  /// The lines of a block joined by line breaks, each key followed by its value.
  static std::string BuildText(const Lines& lines);

 private:
  DebugOptions();
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void RefreshBase();
  void RefreshProp();
  void RefreshTime();
  void RefreshAd();
  void Store(std::string& text, const Lines& lines, std::string_view property);
  void AddActiveDays(int days);
  void MoveDate(int days);
  void AddProp(int propType, int count, std::string_view message);

  std::string mPaintAllStateValue, mLanguage, mLogSwitchValue, mServerValue, mEnterPicCheckValue, mBlackPicOpenValue;
  int mUserGroupIdValue = -1;
  std::string mUserCountryIdValue;
  Lines mBasePanelDict, mPropPanelDict, mTimePanelDict, mAdPanelDict;
  std::string mBasePanelString, mPropPanelString, mTimePanelString, mAdPanelString;
  bool subscribed_ = false;
};

}  // namespace Tessary
