#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/content_records.h"
#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class UIImage;
class Label;
class LayoutElement;
class Node;
class ScrollRect;
}  // namespace engine

namespace Tessary::UI {

/// One category chip of the gallery's category bar.
class MyNavigationBarItem final : public Game::UI::BaseUIComponent {
 public:
  /// Added to the text's width, and the narrowest a chip may be.
  static constexpr float kSideAllowance = 56;
  static constexpr float kMinWidth = 170;
  static inline engine::Color NormalColor;
  static inline engine::Color SelectColor;

  /// Fills the chip and answers its minimum width.
  float SetItem(int id, const std::string& name);
  void SetState(bool select);
  void SetClick(std::function<void(int, const std::string&)> onClick) { m_clickAction = std::move(onClick); }
  int ClassId() const { return m_classId; }
  const std::string& ShowStr() const { return m_showStr; }
  bool IsSelected() const { return m_selected; }

  int SelectFontSize = 54;
  int NormalFontSize = 52;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnTap();

  bool m_haveInit = false;
  engine::Ref<engine::Label> m_showText;
  engine::Ref<engine::Button> m_btn;
  engine::Ref<engine::LayoutElement> m_element;
  engine::Ref<engine::Node> m_rect;
  int m_classId = 0;
  std::string m_showStr;
  std::string m_selectFont;
  std::string m_normalFont;
  engine::Ref<engine::UIImage> m_selectImg;
  std::function<void(int, const std::string&)> m_clickAction;
  bool m_selected = false;
};

/// The strip of category chips under the gallery's banner: highlights the category shown, keeps its chip near the
/// middle, reports taps and carries the button that opens the category sort page.
class MyNavigationBar final : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 0.6f;
  static constexpr float kSortRightInset = 30;
  static constexpr float kSortButtonRoom = 100;

  void Init(float canvasWidth, int normalFontSize, int selectedFontSize, float space);
  void SetData(const std::vector<PictureClass>* categories, int index);
  void SelectStr(int classId, bool immediately);
  void SelectIndex(int index, bool move, bool immediately);
  void CheckToSetSortBtn();
  int Index() const { return m_index; }
  const std::vector<engine::Ref<MyNavigationBarItem>>& Items() const { return m_navigationBarItemPool; }
  engine::Ref<engine::ScrollRect> ScrollRect() const { return m_scrollRect; }

  std::function<void(int, const std::string&)> clickAction;

  void Bind(engine::Fields& fields) override;

 private:
  void MoveToIndex(int index, bool immediately);
  void OnItemClick(int classId, const std::string& className);

  engine::Ref<engine::Node> m_rect;
  engine::Ref<engine::ScrollRect> m_scrollRect;
  engine::Ref<engine::ContentSizeFitter> m_fitter;
  engine::Ref<engine::HorizontalLayoutGroup> m_hl;
  int m_normalFontSize = 52;
  int m_selectedFontSize = 54;
  float m_space = 10;
  std::vector<PictureClass> m_picClassList;
  int m_index = 0;
  float m_canvasWidth = 1080;
  engine::Ref<engine::Button> SortBtn;
  std::vector<engine::Ref<MyNavigationBarItem>> m_navigationBarItemPool;
  engine::Ref<engine::Node> m_itemTemplate;
  engine::Tween m_tweener;
};

}  // namespace Tessary::UI
