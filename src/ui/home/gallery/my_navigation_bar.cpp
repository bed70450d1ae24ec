/*
 * Lays out a horizontal strip of category chips, keeps one highlighted and scrolls it towards the
 * middle. Init must run before SetData: it takes the scroll content's first child as both the
 * first chip and the template that SetData clones. The chip pool keeps the order of
 * m_picClassList, so one index addresses a category and its chip. A tap goes from the chip's
 * button through OnItemClick to clickAction and changes no highlight by itself; the owner answers
 * by calling SelectStr or SelectIndex.
 */
#include "ui/home/gallery/my_navigation_bar.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/widgets/sort/panel_title_drag_sort_view.h"
#include "ui/widgets/sort/title_items.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {

ENGINE_COMPONENT(MyNavigationBarItem);
ENGINE_COMPONENT(MyNavigationBar);

// A chip.

void MyNavigationBarItem::Bind(engine::Fields& fields) {
  fields("m_showText", m_showText)("m_btn", m_btn)("m_element", m_element)("m_selectImg", m_selectImg)(
      "m_selectFont", m_selectFont)("m_normalFont", m_normalFont);
}

void MyNavigationBarItem::OnInit() {
  // Guards against a second pass, which would add OnTap to the button again and report one tap
  // twice. The two colours set below are static, so all chips share them.
  if (m_haveInit) return;
  m_haveInit = true;
  NormalColor = engine::ParseHtmlColor("#242424").value_or(engine::Color::kBlack);
  SelectColor = engine::ParseHtmlColor("#ffffff").value_or(engine::Color::kWhite);
  m_rect = NodeRef();
  if (engine::Button* button = m_btn.Get()) button->on_click.Add(this, &MyNavigationBarItem::OnTap);
  if (engine::Label* label = m_showText.Get()) label->SetText({});
}

float MyNavigationBarItem::SetItem(int id, const std::string& name) {
  Init();
  m_classId = id;
  m_showStr = name;
  engine::Label* label = m_showText.Get();
  if (!label) return kMinWidth;
  SetLocalizationText(m_showText, name);
  // The width is measured at the larger of the two font sizes, so it need not change when the chip
  // is selected. A text 100 wide gives 156 and is raised to 170; a text 200 wide gives 256.
  // SetState then puts back the size for the current state.
  label->SetFontSize(static_cast<float>(std::max(SelectFontSize, NormalFontSize)));
  const float width = std::max(label->PreferredWidth() + kSideAllowance, kMinWidth);
  if (engine::LayoutElement* element = m_element.Get()) element->SetMinWidth(width);
  SetState(m_selected);
  return width;
}

void MyNavigationBarItem::SetState(bool select) {
  m_selected = select;
  if (engine::Label* label = m_showText.Get()) {
    label->SetColor(select ? SelectColor : NormalColor);
    label->SetFontName(select ? m_selectFont : m_normalFont);
    label->SetBold(select);
    label->SetFontSize(static_cast<float>(select ? SelectFontSize : NormalFontSize));
  }
  if (engine::UIImage* highlight = m_selectImg.Get()) highlight->SetEnabled(select);
}

void MyNavigationBarItem::OnTap() {
  if (m_clickAction) m_clickAction(m_classId, m_showStr);
}

// The bar.

void MyNavigationBar::Bind(engine::Fields& fields) {
  fields("m_scrollRect", m_scrollRect)("m_hl", m_hl)("m_fitter", m_fitter)("SortBtn", SortBtn);
}

void MyNavigationBar::Init(float canvasWidth, int normalFontSize, int selectedFontSize, float space) {
  m_rect = NodeRef();
  m_navigationBarItemPool.clear();
  if (engine::ScrollRect* scroll = m_scrollRect.Get()) {
    engine::Node* content = scroll->Content().Get();
    if (content && content->ChildCount() > 0) {
      m_itemTemplate = content->Child(0);
      if (engine::Ref<MyNavigationBarItem> chip = m_itemTemplate->GetComponent<MyNavigationBarItem>()) {
        chip->Init();
        m_navigationBarItemPool.push_back(chip);
      }
    }
  }
  m_normalFontSize = normalFontSize;
  m_selectedFontSize = selectedFontSize;
  m_space = space;
  m_canvasWidth = canvasWidth;
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, canvasWidth);
  if (engine::HorizontalLayoutGroup* layout = m_hl.Get()) {
    engine::Padding padding = layout->GetPadding();
    const int side =
        static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(ScrollViewItemSizeUtil::GetListAdaptType()));
    padding.left = side;
    padding.right = side;
    layout->SetPadding(padding);
    layout->SetSpacing(space);
  }
  if (engine::Button* sort = SortBtn.Get()) {
    engine::Node& node = sort->GetNode();
    node.SetAnchoredPosition({node.AnchoredPosition().x * GameUtil::GetCanvasRatio().x, node.AnchoredPosition().y});
    engine::Ref<engine::Node> sortNode = sort->NodeRef();
    sort->on_click.Add(this, [sortNode] {
      engine::Node* found = sortNode.Get();
      Panel_TitleDragSortView::ShowView(found ? found->GetComponent<engine::CanvasGroup>()
                                              : engine::Ref<engine::CanvasGroup>());
    });
  }
  // Has to follow the padding set above, because it replaces the right side with kSortRightInset.
  CheckToSetSortBtn();
}

void MyNavigationBar::SetData(const std::vector<PictureClass>* categories, int index) {
  // A null or empty list, or an index outside it, leaves the present chips and selection as they
  // are.
  if (!categories || index < 0 || index >= static_cast<int>(categories->size())) return;
  m_picClassList = *categories;
  engine::ScrollRect* scroll = m_scrollRect.Get();
  engine::Ref<engine::Node> content = scroll ? scroll->Content() : engine::Ref<engine::Node>();
  // The pool only grows. With one chip and four categories, three clones are added; if two
  // categories come later, the last two chips are hidden below and wait for reuse.
  while (m_itemTemplate && content && m_navigationBarItemPool.size() < m_picClassList.size()) {
    engine::Ref<engine::Node> copy = m_itemTemplate->Clone(content);
    engine::Ref<MyNavigationBarItem> chip = copy ? copy->GetComponent<MyNavigationBarItem>() : nullptr;
    if (!chip) break;
    chip->Init();
    m_navigationBarItemPool.push_back(chip);
  }
  engine::Ref<MyNavigationBar> self(this);
  for (size_t i = 0; i < m_navigationBarItemPool.size(); ++i) {
    MyNavigationBarItem* chip = m_navigationBarItemPool[i].Get();
    if (!chip) continue;
    if (i < m_picClassList.size()) {
      chip->GetNode().SetActive(true);
      // The sizes go in before SetItem, which measures the text with them.
      chip->SelectFontSize = m_selectedFontSize;
      chip->NormalFontSize = m_normalFontSize;
      chip->SetItem(m_picClassList[i].id(), m_picClassList[i].name());
      chip->SetClick([self](int classId, const std::string& className) {
        if (MyNavigationBar* bar = self.Get()) bar->OnItemClick(classId, className);
      });
    } else {
      chip->GetNode().SetActive(false);
    }
  }
  // MoveToIndex reads the content width and chip positions, so the layout has to be brought up to
  // date before the selection below.
  if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  SelectIndex(index, true, true);
}

void MyNavigationBar::OnItemClick(int classId, const std::string& className) {
  if (clickAction) clickAction(classId, className);
}

// Selects the first category with this id. An unknown id changes neither highlight nor scroll
// position.
void MyNavigationBar::SelectStr(int classId, bool immediately) {
  for (size_t i = 0; i < m_picClassList.size(); ++i) {
    if (m_picClassList[i].id() == classId) {
      SelectIndex(static_cast<int>(i), true, immediately);
      return;
    }
  }
}

void MyNavigationBar::SelectIndex(int index, bool move, bool immediately) {
  if (index < 0) return;
  m_index = index;
  // Every pooled chip is set, which clears the former highlight without having to look it up. An
  // index past the pool leaves no chip lit and is not scrolled to.
  for (size_t i = 0; i < m_navigationBarItemPool.size(); ++i) {
    if (MyNavigationBarItem* chip = m_navigationBarItemPool[i].Get()) chip->SetState(static_cast<int>(i) == index);
  }
  if (move && index < static_cast<int>(m_navigationBarItemPool.size())) MoveToIndex(index, immediately);
}

// The index must lie inside the pool, which SelectIndex checks before calling.
void MyNavigationBar::MoveToIndex(int index, bool immediately) {
  engine::ScrollRect* scroll = m_scrollRect.Get();
  MyNavigationBarItem* chip = m_navigationBarItemPool[index].Get();
  if (!scroll || !chip || !scroll->Content()) return;
  // An earlier tween or a fling still in motion would overwrite the new position.
  m_tweener.Kill();
  scroll->StopMovement();
  const float contentWidth = scroll->Content()->Size().x;
  const float span = contentWidth - m_canvasWidth;
  // Turns the chip's position into the scroll fraction that puts it mid-canvas. With content 2000
  // wide and a canvas of 1080 the span is 920, and a chip at x 1000 gives (1000 - 540) / 920 =
  // 0.5. Chips near either end are clamped to 0 or 1, and content no wider than the canvas stays
  // at 0.
  float t = span > 0 ? (chip->GetNode().AnchoredPosition().x - m_canvasWidth * 0.5f) / span : 0.f;
  t = std::clamp(t, 0.f, 1.f);
  if (immediately) {
    scroll->SetNormalizedPosition({t, 0});
    return;
  }
  engine::Ref<engine::ScrollRect> target = m_scrollRect;
  m_tweener =
      engine::Tween::Float(NodeRef(), scroll->HorizontalNormalizedPosition(), t, kMoveSeconds, [target](float value) {
        if (engine::ScrollRect* found = target.Get()) {
          found->SetHorizontalNormalizedPosition(value);
        }
      });
}

// Sets fixed values rather than adding to the present ones, so it can be called again, as the
// gallery does when the group config arrives.
void MyNavigationBar::CheckToSetSortBtn() {
  if (SortBtn) SortBtn->GetNode().SetActive(true);
  if (engine::HorizontalLayoutGroup* layout = m_hl.Get()) {
    engine::Padding padding = layout->GetPadding();
    padding.right = static_cast<int>(kSortRightInset);
    layout->SetPadding(padding);
  }
  engine::ScrollRect* scroll = m_scrollRect.Get();
  // A viewport that is the scroll view's own node is left alone, since resizing it would resize
  // the scroll view itself. Otherwise a side padding of 40 gives a width delta of -140.
  if (scroll && scroll->Viewport() && scroll->Viewport().Get() != &scroll->GetNode()) {
    const float side = ScrollViewItemSizeUtil::GetListPaddingSizeX(ScrollViewItemSizeUtil::GetListAdaptType());
    scroll->Viewport()->SetSizeDelta({-(side + kSortButtonRoom), 0});
  }
}

}  // namespace Tessary::UI
