/*
 * Runs a survey sheet that slides up from the bottom, collects an experience, tags and a comment,
 * and sends them as one statistics record. OnBeforeShow reads the caller's data and resets the
 * answers, and SetViewPhaseType then switches pages, sizes the sheet and starts its slides. A tap
 * on an experience travels through the page's handle to OnExpClick, which refills the tags and
 * opens page 2. OK sends the answers before page 3 appears, and page 3 hides the window after a
 * pause. The slides share one convention: content's y equals the sheet height when open and 0 when
 * closed.
 */
#include "ui/popups/survey/panel_sampling_survey_view.h"

#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/ui/scale_button.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

using Result = StatisticsHelper_New::Resut_Act_Sampling_Survey;
using SurveyType = StatisticsHelper_New::Type_Act_Sampling_Survey;

// Grows a page by what its label needs beyond its rectangle, so that longer translations fit.
void GrowByLabel(engine::Node& page, const engine::Ref<engine::Label>& label) {
  if (!label) return;
  // Negative when the label has room to spare, in which case the page shrinks. Example: a label
  // rectangle of 40 that needs 64 turns a page of 300 into 324. The page's current size is the
  // base of the sum, so the pages are adapted once, at initialisation, and not at every show.
  const float extra = label->PreferredHeight() - label->GetNode().Size().y;
  page.SetSizeWithCurrentAnchors(engine::Axis::Vertical, page.Size().y + extra);
}

}  // namespace

ENGINE_COMPONENT(Part1ExpBtnComp);
ENGINE_COMPONENT(SamplingSurveyPart1Comp);
ENGINE_COMPONENT(Part2TagBtnComp);
ENGINE_COMPONENT(SamplingSurveyPart2Comp);
ENGINE_COMPONENT(SamplingSurveyPart3Comp);
ENGINE_COMPONENT(Panel_SamplingSurveyView);

// ---- Page 1 -------------------------------------------------------------------------------------------------------

void Part1ExpBtnComp::Bind(engine::Fields& fields) {
  fields("totalBtn", totalBtn)("normal", normal)("gray", gray)("curType", curType);
}

void Part1ExpBtnComp::OnInit() { totalBtn->on_click.Add(this, &Part1ExpBtnComp::OnBtnClick); }

void Part1ExpBtnComp::OnBtnClick() {
  if (handle) handle(CurType());
}

void Part1ExpBtnComp::SetStatus(bool selected) {
  normal->SetActive(selected);
  gray->SetActive(!selected);
}

void SamplingSurveyPart1Comp::Bind(engine::Fields& fields) {
  fields("txt", txt)("badBtnComp", badBtnComp)("neutralBtnComp", neutralBtnComp)("goodBtnComp", goodBtnComp);
}

void SamplingSurveyPart1Comp::OnInit() {
  // The buttons attach their click handlers during Init(), so without this loop a tap on them
  // would have no effect.
  for (const auto& button : {badBtnComp, neutralBtnComp, goodBtnComp}) button->Init();
  Adapt();
}

void SamplingSurveyPart1Comp::SetClickHandle(std::function<void(SampleSurveyExpType)> handle) {
  for (const auto& button : {badBtnComp, neutralBtnComp, goodBtnComp}) button->handle = handle;
}

void SamplingSurveyPart1Comp::SetCurType(SampleSurveyExpType type) {
  m_curType = type;
  RefreshUI();
}

void SamplingSurveyPart1Comp::RefreshUI() {
  // Lights the button whose curType equals the choice and grays the others. With none, set at
  // every opening, buttons bound to 1, 2 or 3 are all gray.
  for (const auto& button : {badBtnComp, neutralBtnComp, goodBtnComp})
    button->SetStatus(button->CurType() == m_curType);
}

void SamplingSurveyPart1Comp::Adapt() { GrowByLabel(GetNode(), txt); }
float SamplingSurveyPart1Comp::GetHeight() const { return GetNode().Size().y; }

// ---- Page 2 -------------------------------------------------------------------------------------------------------

void Part2TagBtnComp::Bind(engine::Fields& fields) {
  fields("totalBtn", totalBtn)("bg", bg)("txt", txt)("bgColor_normal", bgColor_normal)(
      "bgColor_selected", bgColor_selected)("txt_normal", txt_normal)("txt_selected", txt_selected);
}

void Part2TagBtnComp::OnInit() { totalBtn->on_click.Add(this, &Part2TagBtnComp::OnBtnClick); }

void Part2TagBtnComp::OnBeforeShow() {
  Game::UI::BaseUIComponent::OnBeforeShow();
  if (itemData) SetLocalizationText(txt, itemData->txtStr);
  RefreshSelectUI();
}

void Part2TagBtnComp::OnBeforeHide() {
  Game::UI::BaseUIComponent::OnBeforeHide();
  // A hidden tag gives up its data and selection so that GetReuslt cannot count it. After the six
  // tags of the bad list, the good list fills five, and the sixth stays hidden without an answer.
  itemData.reset();
  m_isSelected = false;
}

void Part2TagBtnComp::ShowWithData(const std::optional<SampleSurceTagItemData>& data) {
  if (!data) return;
  // Must be stored before Show(), because OnBeforeShow takes the label text from it. A call
  // without data leaves the tag as it was.
  itemData = data;
  m_isSelected = false;
  Show(false);
}

void Part2TagBtnComp::OnBtnClick() {
  if (!itemData) return;
  m_isSelected = !m_isSelected;
  RefreshSelectUI();
}

// Goes through OnBtnClick and therefore toggles: a second call with the same id unselects the tag
// again. Tags with another id, or without data, ignore it.
void Part2TagBtnComp::SetSelect(int id) {
  if (itemData && itemData->id == id) OnBtnClick();
}

std::optional<SampleSurceTagItemData> Part2TagBtnComp::GetSelectData() const {
  return m_isSelected ? itemData : std::nullopt;
}

void Part2TagBtnComp::RefreshSelectUI() {
  bg->SetColor(m_isSelected ? bgColor_selected : bgColor_normal);
  txt->SetColor(m_isSelected ? txt_selected : txt_normal);
}

// The ids of the two lists, 0 to 5 and 10 to 14, do not overlap, so an id names one tag in one
// list. The results do overlap: small_area and nothing_special occur in both, and the experience
// sent with them tells which list was shown.
SamplingSurveyPart2Comp::SamplingSurveyPart2Comp()
    : baddatas{{0, "Bad linear design", Result::bad_linear},
               {1, "Bad color design", Result::bad_color},
               {2, "Bad color experience", Result::bad_experience},
               {3, "Too many small areas", Result::small_area},
               {4, "Crash/Freezing", Result::crash},
               {5, "Nothing special", Result::nothing_special}},
      gooddatas{{10, "Like linear design", Result::good_linear},
                {11, "Like color design", Result::good_color},
                {12, "Like color experience", Result::good_experience},
                {13, "Too many small areas", Result::small_area},
                {14, "Nothing special", Result::nothing_special}} {}

void SamplingSurveyPart2Comp::Bind(engine::Fields& fields) {
  fields("tagItem", tagItem)("tagItemRoot", tagItemRoot)("inputField", inputField)("OkBtn", OkBtn);
}

void SamplingSurveyPart2Comp::OnInit() {
  // The template itself stays inactive; GetTagItemComp clones it for the tags that the player
  // sees.
  tagItem->SetActive(false);
  OkBtn->on_click.Add(this, [this] {
    if (handle) handle();
  });
}

void SamplingSurveyPart2Comp::OnBeforeShow() {
  Game::UI::BaseUIComponent::OnBeforeShow();
  // Runs when page 2 is shown, not when the player picks another experience while it is already
  // up, because SetViewPhaseType then returns early. A comment already typed survives that change,
  // although the selected tags do not.
  inputField->SetTextWithoutNotify({});
}

const std::vector<SampleSurceTagItemData>& SamplingSurveyPart2Comp::GetData(SampleSurveyExpType type) const {
  // Neutral shares the bad list, and so does none, which is what OnBeforeShow passes to reset the
  // tags.
  return type == SampleSurveyExpType::good ? gooddatas : baddatas;
}

void SamplingSurveyPart2Comp::SetExpType(SampleSurveyExpType type) { RefreshItem(GetData(type)); }

void SamplingSurveyPart2Comp::RefreshItem(const std::vector<SampleSurceTagItemData>& list) {
  // Hiding every tag first clears old selections and keeps surplus tags out of sight when the new
  // list is shorter than the last one.
  for (const engine::Ref<Part2TagBtnComp>& tag : allTagItems) {
    if (tag) tag->Hide(false);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (engine::Ref<Part2TagBtnComp> tag = GetTagItemComp(static_cast<int>(i))) tag->ShowWithData(list[i]);
  }
}

engine::Ref<Part2TagBtnComp> SamplingSurveyPart2Comp::GetTagItemComp(int index) {
  if (index < 0) return {};
  // Existing tags are reused, so the pool grows only to the longest list shown. A larger index
  // appends a single tag whatever its value, so callers must ask for indices in ascending order
  // without gaps, as RefreshItem does.
  if (index < static_cast<int>(allTagItems.size())) return allTagItems[static_cast<size_t>(index)];
  engine::Ref<engine::Node> node = tagItem->Clone(tagItemRoot, false);
  if (!node) return {};
  engine::Ref<Part2TagBtnComp> tag = node->GetComponent<Part2TagBtnComp>();
  if (!tag) return {};
  // Done once per clone, at creation; repeating it on reuse would attach the click handler again.
  tag->Init();
  allTagItems.push_back(tag);
  return tag;
}

std::optional<std::vector<Result>> SamplingSurveyPart2Comp::GetReuslt() const {
  // Having no tags at all gives nullopt, while tags with none selected give an empty vector.
  // SendStatistics treats both as an empty list.
  if (allTagItems.empty()) return std::nullopt;
  std::vector<Result> results;
  // The results follow the order of the list on screen, not the order of the taps.
  for (const engine::Ref<Part2TagBtnComp>& tag : allTagItems) {
    if (!tag) continue;
    if (std::optional<SampleSurceTagItemData> data = tag->GetSelectData()) results.push_back(data->resut);
  }
  return results;
}

std::string SamplingSurveyPart2Comp::GetCustomStr() const { return inputField->Text(); }
void SamplingSurveyPart2Comp::SetClickHandle(std::function<void()> onOk) { handle = std::move(onOk); }
float SamplingSurveyPart2Comp::GetHeight() const { return GetNode().Size().y; }

// ---- Page 3 -------------------------------------------------------------------------------------------------------

void SamplingSurveyPart3Comp::Bind(engine::Fields& fields) { fields("tip", tip); }
void SamplingSurveyPart3Comp::Adapt() { GrowByLabel(GetNode(), tip); }
float SamplingSurveyPart3Comp::GetHeight() const { return GetNode().Size().y; }

// ---- The sheet ----------------------------------------------------------------------------------------------------

void Panel_SamplingSurveyView::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("part1Comp", part1Comp)("part2Comp", part2Comp)("part3Comp",
                                                                                                   part3Comp);
}

void Panel_SamplingSurveyView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_SamplingSurveyView::OnInitEnd() {
  part1Comp->Init();
  part2Comp->Init();
  // Page 3 does not adapt itself during initialisation as page 1 does, so the window calls Adapt()
  // for it right after Init().
  part3Comp->Init();
  part3Comp->Adapt();
  const engine::Ref<Panel_SamplingSurveyView> self(this);
  part1Comp->SetClickHandle([self](SampleSurveyExpType type) {
    if (self) self->OnExpClick(type);
  });
  part2Comp->SetClickHandle([self] {
    if (self) self->OnPart2OkClick();
  });
  closeBtn->on_click.Add(this, &Panel_SamplingSurveyView::OnCloseBtnClick);
}

void Panel_SamplingSurveyView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // The caller may pass "type" as the enum or as a plain int. The enum wins, and with neither the
  // survey counts as play_days_1.
  const SurveyType* type = showData.Find<SurveyType>("type");
  const int* typeNumber = showData.Find<int>("type");
  statisticsType = type ? *type : typeNumber ? static_cast<SurveyType>(*typeNumber) : SurveyType::play_days_1;
  const std::string* name = showData.Find<std::string>("picName");
  picName = name ? *name : std::string();
  part1Comp->SetCurType(SampleSurveyExpType::none);
  part2Comp->SetExpType(SampleSurveyExpType::none);
  // Forced, because viewPhase starts as part1 and an unforced call would return before laying out
  // the sheet.
  SetViewPhaseType(ViewPhaseType::part1, true);
  // Recorded on opening, so a player who closes the sheet without answering has also seen it.
  Game::GamePrefs::SetBool(kHasShownKey, true);
}

void Panel_SamplingSurveyView::SetSheetHeight(float height) {
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

void Panel_SamplingSurveyView::SetPartUI() {
  part1Comp->Hide(false);
  part2Comp->Hide(false);
  part3Comp->Hide(false);
  // Page 1 stays up above page 2, so the experience can still be changed there.
  if (viewPhase != ViewPhaseType::part3) part1Comp->Show(false);
  if (viewPhase == ViewPhaseType::part2) part2Comp->Show(false);
  if (viewPhase == ViewPhaseType::part3) part3Comp->Show(false);
}

void Panel_SamplingSurveyView::SetViewPhaseType(ViewPhaseType phase, bool force) {
  if (!force && phase == viewPhase) return;
  viewPhase = phase;
  SetPartUI();
  // A slide still running would otherwise move content at the same time as the new one.
  if (phaseTween) phaseTween->Kill();
  phaseTween = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  switch (phase) {
    case ViewPhaseType::part1:
      // No slide here: EnterAnimation raises the sheet and takes its target from this height.
      SetSheetHeight(part1Comp->GetHeight());
      break;
    case ViewPhaseType::part2: {
      engine::Node& page2 = part2Comp->GetNode();
      // Places page 2 directly below page 1. With pages of 300 and 420, page 2 sits at y -300, the
      // sheet becomes 720 high at once, and content then slides up to 720.
      page2.SetAnchoredPosition({page2.AnchoredPosition().x, -part1Comp->GetHeight()});
      const float height = part1Comp->GetHeight() + part2Comp->GetHeight();
      SetSheetHeight(height);
      phaseTween->Append(engine::Tween::AnchorMoveY(content, height, kSlideSeconds));
      break;
    }
    case ViewPhaseType::part3: {
      const float height = part3Comp->GetHeight();
      const engine::Ref<Panel_SamplingSurveyView> self(this);
      // Here the new height is applied only after the slide, so the sheet keeps its old size while
      // it moves. The thanks then stay for kThanksSeconds before the window hides itself.
      phaseTween->Append(engine::Tween::AnchorMoveY(content, height, kSlideSeconds))
          .AppendCallback([self, height] {
            if (self) self->SetSheetHeight(height);
          })
          .AppendInterval(kThanksSeconds)
          .AppendCallback([self] {
            if (self) self->Hide();
          });
      break;
    }
  }
}

void Panel_SamplingSurveyView::StopPhaseTween() {
  if (phaseTween) phaseTween->Kill();
}

void Panel_SamplingSurveyView::OnExpClick(SampleSurveyExpType type) {
  part1Comp->SetCurType(type);
  // Rebuilds the tags even when the same experience is tapped again, which clears the selection.
  // The phase change after it does nothing if page 2 is already open.
  part2Comp->SetExpType(type);
  SetViewPhaseType(ViewPhaseType::part2, false);
}

void Panel_SamplingSurveyView::OnPart2OkClick() {
  if (part1Comp->CurType() == SampleSurveyExpType::none) return;
  // Sent before the phase change, because that hides page 2, which holds the tags and the comment.
  SendStatistics();
  SetViewPhaseType(ViewPhaseType::part3, false);
}

void Panel_SamplingSurveyView::SendStatistics() {
  StatisticsHelper_New::Send_Act_Sampling_Survey(statisticsType, part2Comp->GetReuslt().value_or(std::vector<Result>{}),
                                                 part2Comp->GetCustomStr(), static_cast<int>(part1Comp->CurType()),
                                                 picName);
}

// Serves the close button and the Android back key alike. While IsLock() holds, the request is
// dropped and the phase sequence runs on.
void Panel_SamplingSurveyView::OnCloseBtnClick() {
  if (IsLock()) return;
  // Killed without completing, so that the thanks page's own closing does not follow.
  StopPhaseTween();
  Hide();
}

void Panel_SamplingSurveyView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // Starts from the closed position whatever the last run left behind, since ExitAnimation ends by
  // putting content back at its open position.
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  engine::Tween::AnchorMoveY(content, content->Size().y, kSlideSeconds).OnComplete(std::move(onComplete));
}

void Panel_SamplingSurveyView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // The callback holds the sheet node rather than the window, so it needs no window member when
  // the slide ends.
  const engine::Ref<engine::Node> sheet = content;
  engine::Tween::AnchorMoveY(content, 0, kSlideSeconds).OnComplete([sheet, onComplete = std::move(onComplete)] {
    if (sheet) sheet->SetAnchoredPosition({sheet->AnchoredPosition().x, sheet->Size().y});
    if (onComplete) onComplete();
  });
}

}  // namespace Tessary::UI
