/*
 * Leads the player through the questionnaire one page at a time. Toggle presses store answer
 * indexes in m_saveData, one list per page, and light the page's Next button; Next reports the
 * page it leaves to analytics and then moves on. After the last page, Finish grants the reward and
 * stores all the answers as text. OnInit has to size m_saveData and connect the callbacks before
 * any press arrives, and each show starts again from an empty first page. Page numbers are
 * positions in m_pageConfigs, m_pageList and m_saveData alike, so the layout must keep the three
 * in the same order.
 */
#include "ui/popups/survey/questionnaire_window.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commerce/analytics/statistics_helper.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/slider.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "ui/widgets/effects/ui_gray.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/prop_change_ani_data.h"
#include "ui/widgets/press/touch_feedback.h"
#include "ui/widgets/settings/setting_widgets.h"

namespace Tessary::UI {
namespace {

// The user property of each page, by page index; page 0 opens and page 9 sends the slider's value.
const std::map<int, std::string> kPageKeys = {{1, "u_gender"},      {2, "u_age"},       {3, "u_frequency"},
                                              {4, "u_play_period"}, {5, "u_play_time"}, {6, "u_hobby"},
                                              {7, "u_app_count"},   {8, "u_love_game"}, {9, "u_recommend"}};
// Pages whose answers are sent joined together. Whether a toggle allows several answers comes from
// its own m_type in the layout, so the two must agree: a multi page missing here would report just
// the first answer pressed.
constexpr int kFirstMultiPage = 6;
constexpr int kSecondMultiPage = 8;

}  // namespace

ENGINE_COMPONENT(QuestionnaireButtonCtrl);
ENGINE_COMPONENT(QuestionnaireToggleCtrl);
ENGINE_COMPONENT(QuestionNaireSliderValueDisplayCtrl);
ENGINE_COMPONENT(pageConfig);
ENGINE_COMPONENT(QuestionnaireWindow);

// ---- Parts --------------------------------------------------------------------------------------------------------

void QuestionnaireButtonCtrl::Bind(engine::Fields& fields) {
  fields("m_normalButtonObj", m_normalButtonObj)("m_unEnableButtonObj", m_unEnableButtonObj)("m_normalButton",
                                                                                             m_normalButton);
}

void QuestionnaireButtonCtrl::AddClickListrner(std::function<void()> action) {
  if (m_normalButton) m_normalButton->on_click.Add(this, std::move(action));
}

// Swaps the two looks, so one shows while the other is hidden. The window also uses this state as
// its record of whether the player may go on, read back through IsNormal.
void QuestionnaireButtonCtrl::SetDisplayNormal(bool normal) {
  if (!m_normalButton || !m_unEnableButtonObj) return;
  m_normalButtonObj->SetActive(normal);
  m_unEnableButtonObj->SetActive(!normal);
}

bool QuestionnaireButtonCtrl::IsNormal() const { return m_normalButtonObj && m_normalButtonObj->ActiveSelf(); }

void QuestionnaireToggleCtrl::Bind(engine::Fields& fields) {
  fields("m_type", m_type)("m_pageIndex", m_pageIndex)("m_index", m_index)("m_selectedObj", m_selectedObj)(
      "m_unSelectedObj", m_unSelectedObj);
}

void QuestionnaireToggleCtrl::SetSelected(bool selected) {
  m_selected = selected;
  if (m_selectedObj) m_selectedObj->SetActive(selected);
  if (m_unSelectedObj) m_unSelectedObj->SetActive(!selected);
}

// Passes on the state from before the press and does not flip it here. The window decides what the
// press means and calls SetSelected in return, which lets it clear the other toggles of a
// single-choice page.
void QuestionnaireToggleCtrl::OnPointerDown(engine::PointerEventData&) {
  if (m_actionOnClick) m_actionOnClick(static_cast<QuestionnaireToggleType>(m_type), m_pageIndex, m_index, m_selected);
}

void QuestionNaireSliderValueDisplayCtrl::Bind(engine::Fields& fields) { fields("m_sliderToggles", m_sliderToggles); }

// Lights the mark at this position and clears the others; an index outside the list clears them
// all.
void QuestionNaireSliderValueDisplayCtrl::SetDisplayIndex(int index) {
  for (size_t i = 0; i < m_sliderToggles.size(); ++i) {
    if (m_sliderToggles[i]) m_sliderToggles[i]->SetSelected(static_cast<int>(i) == index);
  }
}

void pageConfig::Bind(engine::Fields& fields) {
  // Only the slider is optional, since the question pages are answered with toggles.
  fields("m_index", m_index)("m_progressRect", m_progressRect)("m_buttonCtrl", m_buttonCtrl)("m_toggleCtrls",
                                                                                             m_toggleCtrls)
      .Optional("m_slider", m_slider);
}

// ---- The window ---------------------------------------------------------------------------------------------------

void QuestionnaireWindow::Bind(engine::Fields& fields) {
  fields("panel", panel)("m_pageConfigs", m_pageConfigs)("m_pageList", m_pageList)("m_closeBtns", m_closeBtns)(
      "m_uiSliderGray", m_uiSliderGray)("m_sliderListener", m_sliderListener)(
      "m_questionDisplayCtrl", m_questionDisplayCtrl)("m_iphoneXSpaces", m_iphoneXSpaces)("m_wideScreenRects",
                                                                                          m_wideScreenRects);
}

void QuestionnaireWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

// Texts reported for each page, in the order of the toggles' m_index. Page 2 with answer 1 is sent
// as "16-25", so moving a text or a toggle alone changes what is reported. Pages 0 and 9 have no
// row because they have no toggle answer to translate.
void QuestionnaireWindow::MakeSendData() {
  m_sendPointDic = {
      {1, {"Female", "Male", "Prefer Not to Say"}},
      {2, {"Under 16", "16-25", "26-49", "50-65", "Over 65"}},
      {3, {"Several times a day", "Once a day", "2-5 times a week", "Once a week or less"}},
      {4, {"Morning", "During lunch hour", "Afternoon", "Evening", "Late at night"}},
      {5, {"Less than 30mins", "30mins - 60mins", "More than 60mins"}},
      {6, {"Watch TV", "Go to the gym", "Cook", "Play mobile games", "Listen to music", "Sleep", "Other"}},
      {7, {"Only Veyrin  (THANK YOU!)", "2 or 3", "4 or more"}},
      {8,
       {"Word game", "Cooking game", "COLORING game of course!", "Time-management game", "Casino game", "Match game",
        "Other"}},
  };
}

void QuestionnaireWindow::OnInit() {
  MakeSendData();
  for (const auto& close : m_closeBtns) {
    if (close) close->on_click.Add(this, [this] { Hide(); });
  }
  // The stored callbacks go through this reference and test it before each call, rather than
  // holding a bare pointer to the window.
  const engine::Ref<QuestionnaireWindow> self(this);
  for (const engine::Ref<pageConfig>& config : m_pageConfigs) {
    if (!config || !config->m_buttonCtrl) continue;
    // OnNext derives the following page from this number, so m_index must equal the config's
    // position in the list. A config at position 4 with m_index 3 would lead back to page 4.
    const int index = config->m_index;
    config->m_buttonCtrl->AddClickListrner([self, index] {
      if (self) self->OnNext(index);
    });
  }
  // OnToggleClick refuses pages beyond this size, so a page without an entry in m_pageList could
  // never record an answer.
  m_saveData.assign(m_pageList.size(), {});
  for (const engine::Ref<pageConfig>& config : m_pageConfigs) {
    if (!config) continue;
    for (const auto& toggle : config->m_toggleCtrls) {
      if (!toggle) continue;
      toggle->m_actionOnClick = [self](QuestionnaireToggleType type, int page, int answer, bool selected) {
        if (self) self->OnToggleClick(type, page, answer, selected);
      };
    }
    if (config->m_slider) {
      config->m_slider->on_value_changed.Add(this, &QuestionnaireWindow::OnSliderValueChange);
      // Kept apart from its page because the reset, the report and the finish all read it. If
      // several pages had a slider, the last one would be used.
      m_slider = config->m_slider;
    }
  }
  if (m_sliderListener) {
    m_sliderListener->m_actionPointDown.Set(this, [self] {
      if (self) self->OnSliderPointDown();
    });
  }
}

void QuestionnaireWindow::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Adapt comes first because the progress bar is a share of the canvas width it reads. The
  // refresh is forced, since the window may not be active yet and an unforced one would then do
  // nothing.
  Adapt();
  RestorePage();
  Refresh(true);
}

void QuestionnaireWindow::Adapt() {
  // The layout is fitted once per window object; later shows reuse the canvas size read here.
  if (m_haveAdapt) return;
  m_haveAdapt = true;
  m_canvasSize = GameUtil::GetUICanvasSize();
  if (GameUtil::IsIPhoneX()) {
    for (const auto& space : m_iphoneXSpaces) {
      if (space) space->SetActive(true);
    }
  }
  for (const auto& rect : m_wideScreenRects) {
    if (!rect) continue;
    // A saver on the node holds the width to leave free: on a canvas 1200 wide, a value of 80
    // gives 1120. Without a saver the node takes the full width.
    engine::Ref<QVParamsSaver> saver = rect->GetComponent<QVParamsSaver>();
    rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, m_canvasSize.x - (saver ? saver->m_param0 : 0));
  }
}

void QuestionnaireWindow::RestorePage() {
  m_currentPageIndex = 0;
  for (const engine::Ref<pageConfig>& config : m_pageConfigs) {
    if (!config) continue;
    config->m_haveSelected = false;
    for (const auto& toggle : config->m_toggleCtrls) {
      if (toggle) toggle->SetSelected(false);
    }
  }
  // Empties the inner lists but keeps one per page, so page indexes stay valid for the next run.
  for (auto& list : m_saveData) list.clear();
  // Setting the value silently does not reach OnSliderValueChange, so the mark is put back to 0
  // separately.
  if (m_slider) m_slider->SetValueWithoutNotify(0);
  if (m_questionDisplayCtrl) m_questionDisplayCtrl->SetDisplayIndex(0);
}

void QuestionnaireWindow::CalcProgress() {
  if (m_pageConfigs.empty() || m_currentPageIndex < 0 || m_currentPageIndex >= static_cast<int>(m_pageConfigs.size()))
    return;
  engine::Ref<pageConfig> config = m_pageConfigs[static_cast<size_t>(m_currentPageIndex)];
  if (!config || !config->m_progressRect) return;
  // The share counts the pages already left: page 3 of 10 on a canvas 1000 wide gives 300, page 0
  // gives 0 and page 9 gives 900. The casts come before the division, as whole numbers would
  // divide to 0.
  const float width =
      static_cast<float>(m_currentPageIndex) / static_cast<float>(m_pageConfigs.size()) * m_canvasSize.x;
  config->m_progressRect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
}

void QuestionnaireWindow::Refresh(bool force) {
  if (!force && !GetNode().ActiveInHierarchy()) return;
  if (m_currentPageIndex < 0 || m_currentPageIndex >= static_cast<int>(m_pageConfigs.size())) return;
  CalcProgress();
  for (size_t i = 0; i < m_pageList.size(); ++i) {
    if (m_pageList[i]) m_pageList[i]->SetActive(static_cast<int>(i) == m_currentPageIndex);
  }
  engine::Ref<pageConfig> config = m_pageConfigs[static_cast<size_t>(m_currentPageIndex)];
  if (config && config->m_buttonCtrl) {
    // The opening page asks nothing, so its button is live at once. The other pages start disabled
    // until OnToggleClick or OnSliderPointDown enables them.
    config->m_buttonCtrl->SetDisplayNormal(m_currentPageIndex == 0 || config->m_haveSelected);
  }
  // The slider looks gray until it is first pressed, to show that its starting value is not yet an
  // answer.
  if (m_currentPageIndex == kSliderPage) {
    for (const auto& gray : m_uiSliderGray) {
      if (gray) gray->set_useGray(true);
    }
  }
}

bool QuestionnaireWindow::NextEnabled(int page) const {
  if (page < 0 || page >= static_cast<int>(m_pageConfigs.size())) return false;
  const auto& config = m_pageConfigs[static_cast<size_t>(page)];
  return config && config->m_buttonCtrl && config->m_buttonCtrl->IsNormal();
}

// Here selected is the toggle's state before the press. The answer number is also used as a
// position in m_toggleCtrls, so a toggle's m_index must match its place in that list; numbers out
// of range are ignored.
void QuestionnaireWindow::OnToggleClick(QuestionnaireToggleType type, int page, int answer, bool selected) {
  if (page < 0 || page >= static_cast<int>(m_saveData.size()) || page >= static_cast<int>(m_pageConfigs.size())) return;
  engine::Ref<pageConfig> config = m_pageConfigs[static_cast<size_t>(page)];
  if (!config || answer < 0 || answer >= static_cast<int>(config->m_toggleCtrls.size())) return;
  std::vector<int>& answers = m_saveData[static_cast<size_t>(page)];
  const auto& toggle = config->m_toggleCtrls[static_cast<size_t>(answer)];
  if (type == QuestionnaireToggleType::Multi) {
    if (selected) {
      // Answers stay in the order they were pressed: pressing 4, then 0, then 4 again leaves just
      // 0. Removing the last one disables Next again.
      std::erase(answers, answer);
      toggle->SetSelected(false);
      if (answers.empty() && config->m_buttonCtrl) config->m_buttonCtrl->SetDisplayNormal(false);
    } else {
      if (std::find(answers.begin(), answers.end(), answer) == answers.end()) answers.push_back(answer);
      toggle->SetSelected(true);
      if (config->m_buttonCtrl) config->m_buttonCtrl->SetDisplayNormal(true);
    }
    return;
  }
  // Pressing the chosen answer again changes nothing, so a single-choice page cannot become
  // unanswered once it has an answer.
  if (selected) return;
  answers = {answer};
  for (size_t i = 0; i < config->m_toggleCtrls.size(); ++i) {
    if (config->m_toggleCtrls[i]) config->m_toggleCtrls[i]->SetSelected(static_cast<int>(i) == answer);
  }
  if (config->m_buttonCtrl) config->m_buttonCtrl->SetDisplayNormal(true);
}

void QuestionnaireWindow::OnSliderValueChange(float value) {
  // The cast drops the fraction, so 7.9 lights mark 7. SendPoint and Finish cast the same way,
  // which keeps the mark equal to the value reported and stored.
  if (m_questionDisplayCtrl) m_questionDisplayCtrl->SetDisplayIndex(static_cast<int>(value));
}

// A press alone counts as an answer, even if the value does not move. This lets the player choose
// the starting value 0, which would raise no change event.
void QuestionnaireWindow::OnSliderPointDown() {
  for (const auto& gray : m_uiSliderGray) {
    if (gray) gray->set_useGray(false);
  }
  if (static_cast<int>(m_pageConfigs.size()) > kSliderPage) {
    const auto& config = m_pageConfigs[kSliderPage];
    if (config && config->m_buttonCtrl) config->m_buttonCtrl->SetDisplayNormal(true);
  }
}

// Gives the text of the first stored answer, or an empty string when the page has no row, no
// answer or an index beyond its texts. A negative page finds no row, so it never reaches the cast
// to size_t.
std::string QuestionnaireWindow::GetListValue(int page) const {
  const auto options = m_sendPointDic.find(page);
  if (options == m_sendPointDic.end() || page >= static_cast<int>(m_saveData.size())) return {};
  const auto& answers = m_saveData[static_cast<size_t>(page)];
  if (answers.empty() || answers[0] < 0 || answers[0] >= static_cast<int>(options->second.size())) return {};
  return options->second[static_cast<size_t>(answers[0])];
}

std::string QuestionnaireWindow::GetMultiListValue(int page) const {
  const auto options = m_sendPointDic.find(page);
  if (options == m_sendPointDic.end() || page >= static_cast<int>(m_saveData.size())) return {};
  std::string value;
  for (int answer : m_saveData[static_cast<size_t>(page)]) {
    if (answer >= 0 && answer < static_cast<int>(options->second.size())) {
      // A comma follows each text, the last one too: answers 1 and 3 on page 6 give "Go to the
      // gym,Play mobile games,".
      value += options->second[static_cast<size_t>(answer)] + ",";
    }
  }
  return value;
}

void QuestionnaireWindow::SendPoint(int page) {
  if (page <= 0 || page > static_cast<int>(m_saveData.size())) return;
  const auto key = kPageKeys.find(page);
  if (key == kPageKeys.end()) return;
  std::string value;
  if (page == kFirstMultiPage || page == kSecondMultiPage) {
    value = GetMultiListValue(page);
  } else if (page == kSliderPage) {
    if (m_slider) value = std::to_string(static_cast<int>(m_slider->Value()));
  } else {
    value = GetListValue(page);
  }
  // An empty value means there is no answer to report. A slider left at 0 is still sent, because
  // its text is "0".
  if (!value.empty()) StatisticsHelper::SendQuestionnaire(key->second, value);
}

void QuestionnaireWindow::OnNext(int index) {
  // Must run before m_currentPageIndex changes, as it reports the page being left.
  SendPoint(m_currentPageIndex);
  const int next = index + 1;
  const int count = static_cast<int>(m_pageConfigs.size());
  // After the last of ten pages, next is 10 and the index wraps to 0. There is no refresh in that
  // case, so the last page stays visible while Finish plays the reward.
  m_currentPageIndex = count > 0 ? next % count : 0;
  if (next < count) {
    Refresh(false);
    return;
  }
  Finish();
}

// Writes one bracketed list per page, empty ones included, so that position still tells the page:
// no answer, then 2, then 0 and 1 gives "[[],[2],[0,1]]".
std::string QuestionnaireWindow::SaveDataText() const {
  std::string text = "[";
  for (size_t i = 0; i < m_saveData.size(); ++i) {
    if (i > 0) text += ",";
    text += fmt::format("[{}]", fmt::join(m_saveData[i], ","));
  }
  return text + "]";
}

void QuestionnaireWindow::Finish() {
  // Set before the event is raised, so its handlers already find the questionnaire finished.
  GlobalData::IsFinishedQuestionnaire.Set(true);
  if (UIBridge::onFinishedQuestionnaire.HasHandlers()) {
    UIBridge::onFinishedQuestionnaire(std::make_shared<FinishedQuestionnaireArgs>());
  }
  // Read before the grant, because the animation needs the count to start from: with 5 hints it
  // runs from 5 to 7.
  const int old = DataHelper::GetHintCount();
  DataHelper::AddHintCount(kRewardHints, PropChangedReason::Questionnaire);
  const engine::Ref<QuestionnaireWindow> self(this);
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  if (overlay) {
    auto data = std::make_shared<PropChangeAniData>(PropAniViewType::hint, old, old + kRewardHints);
    data->openMask = true;
    // The window stays open under the animation and hides when this callback runs. Without an
    // overlay nothing would call it, so the other branch hides at once.
    overlay->PlayContentShowAndOnePropAddMoveAni(data, 0, kFlyMoveSeconds, [self] {
      if (self) self->Hide();
    });
  } else {
    Hide();
  }
  // The slider's value never passes through OnToggleClick, so it is added here, before the text is
  // built. It goes into the last list, which therefore has to belong to the slider page.
  if (!m_saveData.empty() && m_slider) m_saveData.back().push_back(static_cast<int>(m_slider->Value()));
  const std::string answers = SaveDataText();
  engine::LogInfo("QuestionnaireWindow: answers {}", answers);
  GlobalData::FinishedQuestionnaireData.Set(answers);
}

void QuestionnaireWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(panel, BgMask(), std::move(onComplete));
}

void QuestionnaireWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(panel, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
