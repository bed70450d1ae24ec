/*
 * Declares the survey window, its three pages and the two kinds of button on them. Experience taps
 * and OK travel upwards through std::function handles that the window installs, whereas a tag tap
 * only changes the tag's own state. When OK is pressed, the window pulls the answers from the
 * pages through CurType, GetReuslt and GetCustomStr. The pages also report their heights, from
 * which the window works out the size and position of the sheet.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/analytics/statistics_helper_new.h"
#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class InputField;
class Label;
class Node;
class UIImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The experience a player gives a picture on the survey's first page.
enum class SampleSurveyExpType { none = 0, bad = 1, neutral = 2, good = 3 };

/// One tag of the survey's second page: its text, which is also its localisation key, and the result it sends.
struct SampleSurceTagItemData {
  // Used by SetSelect to find a tag; it is not part of what is sent.
  int id = 0;
  std::string txtStr;
  StatisticsHelper_New::Resut_Act_Sampling_Survey resut{};
};

/// One experience button: the chosen look or the not-chosen one.
class Part1ExpBtnComp final : public Game::UI::BaseUIComponent {
 public:
  // May be empty, in which case a tap is ignored.
  std::function<void(SampleSurveyExpType)> handle;

  void SetStatus(bool selected);
  SampleSurveyExpType CurType() const { return static_cast<SampleSurveyExpType>(curType); }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnBtnClick();

  engine::Ref<Game::UI::ScaleButton> totalBtn;
  engine::Ref<engine::Node> normal;
  engine::Ref<engine::Node> gray;
  // Filled by Bind and cast unchecked, so it must be a value of SampleSurveyExpType. Left at 0 it
  // would equal none, and the button would look chosen at opening.
  int curType = 0;
};

/// The first page: the question and the three experiences.
class SamplingSurveyPart1Comp final : public Game::UI::BaseUIComponent {
 public:
  void SetClickHandle(std::function<void(SampleSurveyExpType)> handle);
  void SetCurType(SampleSurveyExpType type);
  // This number goes into the statistics as an int, so renumbering the enum would change the
  // meaning of the reported values.
  SampleSurveyExpType CurType() const { return m_curType; }
  void RefreshUI();
  // Changes the height that GetHeight returns, so it has to run before the window lays out the
  // sheet.
  void Adapt();
  float GetHeight() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Label> txt;
  engine::Ref<Part1ExpBtnComp> badBtnComp;
  engine::Ref<Part1ExpBtnComp> neutralBtnComp;
  engine::Ref<Part1ExpBtnComp> goodBtnComp;
  SampleSurveyExpType m_curType = SampleSurveyExpType::none;
};

/// One tag button of the second page; a tap selects or unselects it.
class Part2TagBtnComp final : public Game::UI::BaseUIComponent {
 public:
  void ShowWithData(const std::optional<SampleSurceTagItemData>& data);
  void SetSelect(int id);
  // Returns nullopt while the tag is not selected.
  std::optional<SampleSurceTagItemData> GetSelectData() const;
  bool IsSelected() const { return m_isSelected; }
  void OnBtnClick();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;

 private:
  void RefreshSelectUI();

  engine::Ref<Game::UI::ScaleButton> totalBtn;
  engine::Ref<engine::UIImage> bg;
  engine::Ref<engine::Label> txt;
  engine::Color bgColor_normal = engine::Color::kWhite;
  engine::Color bgColor_selected = engine::Color::kWhite;
  engine::Color txt_normal = engine::Color::kWhite;
  engine::Color txt_selected = engine::Color::kWhite;
  // Set while the tag is in use and empty once it has been hidden; without it, taps are ignored.
  std::optional<SampleSurceTagItemData> itemData;
  bool m_isSelected = false;
};

/// The second page: tags that fit the experience, a free text and OK.
class SamplingSurveyPart2Comp final : public Game::UI::BaseUIComponent {
 public:
  SamplingSurveyPart2Comp();

  const std::vector<SampleSurceTagItemData>& GetData(SampleSurveyExpType type) const;
  void SetExpType(SampleSurveyExpType type);
  void RefreshItem(const std::vector<SampleSurceTagItemData>& list);
  // Returns the tag at this position, creating it if needed. The result is empty for a negative
  // index or when the template cannot be cloned, so callers must test it.
  engine::Ref<Part2TagBtnComp> GetTagItemComp(int index);
  std::optional<std::vector<StatisticsHelper_New::Resut_Act_Sampling_Survey>> GetReuslt() const;
  std::string GetCustomStr() const;
  void SetClickHandle(std::function<void()> handle);
  float GetHeight() const;
  // Includes tags that are hidden at the moment, so its size can exceed the length of the current
  // list.
  const std::vector<engine::Ref<Part2TagBtnComp>>& Tags() const { return allTagItems; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;

 private:
  engine::Ref<engine::Node> tagItem;
  engine::Ref<engine::Node> tagItemRoot;
  // Grows on demand and is never shortened; position i shows entry i of the current list.
  std::vector<engine::Ref<Part2TagBtnComp>> allTagItems;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<Game::UI::ScaleButton> OkBtn;
  std::function<void()> handle;
  // Serves every experience except good.
  std::vector<SampleSurceTagItemData> baddatas;
  std::vector<SampleSurceTagItemData> gooddatas;
};

/// The third page: thanks.
class SamplingSurveyPart3Comp final : public Game::UI::BaseUIComponent {
 public:
  void Adapt();
  float GetHeight() const;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Label> tip;
};

/// A bottom sheet that asks a sampled player how a picture felt: an experience, then tags and a comment, then
/// thanks. It shows once per installation.
class Panel_SamplingSurveyView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_SamplingSurveyView/Panel_SamplingSurveyView");

  enum class ViewPhaseType { part1 = 0, part2 = 1, part3 = 2 };

  // The stored flag is found by this string, so changing it would make the survey count as not yet
  // shown.
  static constexpr const char* kHasShownKey = "HasShownSamplingSurveyView";
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kThanksSeconds = 3;

  // Without force, a call for the current phase does nothing; with it, the pages are shown again
  // and the layout is redone.
  void SetViewPhaseType(ViewPhaseType phase, bool force);
  ViewPhaseType Phase() const { return viewPhase; }
  void OnExpClick(SampleSurveyExpType type);
  void OnPart2OkClick();
  // Stops the running slide and, on page 3, also the pending automatic close. Does nothing before
  // the first phase is set.
  void StopPhaseTween();

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { OnCloseBtnClick(); }

 private:
  void SetPartUI();
  void SendStatistics();
  void OnCloseBtnClick();
  void SetSheetHeight(float height);

  // The moving sheet: its height is the sum of pages 1 and 2 in phase part2, and that of the
  // single visible page otherwise.
  engine::Ref<engine::Node> content;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<SamplingSurveyPart1Comp> part1Comp;
  engine::Ref<SamplingSurveyPart2Comp> part2Comp;
  engine::Ref<SamplingSurveyPart3Comp> part3Comp;
  StatisticsHelper_New::Type_Act_Sampling_Survey statisticsType{};
  // Stays empty when the caller gives no "picName", and is sent that way.
  std::string picName;
  ViewPhaseType viewPhase = ViewPhaseType::part1;
  // Replaced at every phase change, after the previous sequence has been killed, so at most one
  // drives the sheet.
  std::optional<engine::Sequence> phaseTween;
};

}  // namespace Tessary::UI
