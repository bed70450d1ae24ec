#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
class Slider;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class QVPointDownListener;
class UIGray;

enum class QuestionnaireToggleType { SingleToggle = 0, Multi = 1 };

/// A page's Next button: its live look, or the disabled one that cannot be tapped.
class QuestionnaireButtonCtrl final : public engine::Component {
 public:
  void AddClickListrner(std::function<void()> action);
  void SetDisplayNormal(bool normal);
  bool IsNormal() const;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> m_normalButtonObj;
  engine::Ref<engine::Node> m_unEnableButtonObj;
  engine::Ref<Game::UI::ScaleButton> m_normalButton;
};

/// One answer of a page, or one mark of the slider page; it reports a press with its page and answer.
class QuestionnaireToggleCtrl final : public engine::Component, public engine::IPointerDownHandler {
 public:
  std::function<void(QuestionnaireToggleType, int, int, bool)> m_actionOnClick;

  void SetSelected(bool selected);
  bool Selected() const { return m_selected; }
  int PageIndex() const { return m_pageIndex; }
  int Index() const { return m_index; }
  void OnPointerDown(engine::PointerEventData& event) override;
  void Bind(engine::Fields& fields) override;

 private:
  int m_type = 0;
  int m_pageIndex = 0;
  int m_index = 0;
  bool m_selected = false;
  engine::Ref<engine::Node> m_selectedObj;
  engine::Ref<engine::Node> m_unSelectedObj;
};

/// Highlights the slider page's mark of the value.
class QuestionNaireSliderValueDisplayCtrl final : public engine::Component {
 public:
  void SetDisplayIndex(int index);
  void Bind(engine::Fields& fields) override;

 private:
  std::vector<engine::Ref<QuestionnaireToggleCtrl>> m_sliderToggles;
};

/// What the layout says of one page: its index, progress bar, Next button, answers and, on the last, its slider.
class pageConfig final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  int m_index = 0;
  engine::Ref<engine::Node> m_progressRect;
  engine::Ref<QuestionnaireButtonCtrl> m_buttonCtrl;
  engine::Ref<engine::Slider> m_slider;
  std::vector<engine::Ref<QuestionnaireToggleCtrl>> m_toggleCtrls;
  bool m_haveSelected = false;
};

/// The questionnaire: an opening page, eight questions and a recommendation slider. Each answer becomes an
/// analytics user property when its page is left; the last page grants 2 hints and keeps the answers.
class QuestionnaireWindow final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/QuestionnaireWindow");

  static constexpr int kRewardHints = 2;
  static constexpr float kFlyMoveSeconds = 0.8f;
  static constexpr int kSliderPage = 9;

  int CurrentPage() const { return m_currentPageIndex; }
  std::string GetListValue(int page) const;
  std::string GetMultiListValue(int page) const;
  void SendPoint(int page);
  void OnToggleClick(QuestionnaireToggleType type, int page, int answer, bool selected);
  void OnSliderValueChange(float value);
  void OnSliderPointDown();
  bool NextEnabled(int page) const;
  /// The answers as they are stored at the finish.
  std::string SaveDataText() const;

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { Hide(); }

 private:
  void MakeSendData();
  void Adapt();
  void RestorePage();
  void Refresh(bool force);
  void CalcProgress();
  void OnNext(int index);
  void Finish();

  engine::Ref<engine::Node> panel;
  bool m_haveAdapt = false;
  std::vector<engine::Ref<pageConfig>> m_pageConfigs;
  std::vector<engine::Ref<engine::Node>> m_iphoneXSpaces;
  std::vector<engine::Ref<engine::Node>> m_pageList;
  std::vector<engine::Ref<engine::Node>> m_wideScreenRects;
  std::vector<engine::Ref<Game::UI::ScaleButton>> m_closeBtns;
  int m_currentPageIndex = 0;
  glm::vec2 m_canvasSize{0, 0};
  std::vector<std::vector<int>> m_saveData;
  std::vector<engine::Ref<UIGray>> m_uiSliderGray;
  engine::Ref<QVPointDownListener> m_sliderListener;
  engine::Ref<QuestionNaireSliderValueDisplayCtrl> m_questionDisplayCtrl;
  std::map<int, std::vector<std::string>> m_sendPointDic;
  engine::Ref<engine::Slider> m_slider;
};

}  // namespace Tessary::UI
