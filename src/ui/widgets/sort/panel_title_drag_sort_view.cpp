/*
 * Lets the player drag tiles in a grid into a new order and hands that order on for saving when
 * the page closes or jumps. Fill pairs slot i with category i and gives each TitleData handlers
 * leading back to the page, so a finger movement travels from ZDragItem through TitleItem to the
 * OnTile methods. During a drag curSelectItem names the empty slot; other tiles shift around it
 * and the dragged tile lands in it. CollectSortResult reads the order from the tiles in the slots,
 * so the links between slots and tiles must agree by then.
 */
#include "ui/widgets/sort/panel_title_drag_sort_view.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/widgets/core/group_fade.h"
#include "ui/widgets/sort/title_items.h"
#include "ui/widgets/sort/z_drag_item.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

constexpr float kAnimationSeconds = 0.3f;
// The close button's turn starts 0.2 s in and takes 0.3 s, so it ends at 0.5 s, after the other
// enter tweens.
constexpr float kCloseTurnStart = 0.2f;
constexpr float kCloseTurnDegrees = -180;
constexpr float kTileMoveSeconds = 0.2f;
constexpr float kMaskAlpha = 0.75f;
// What a notched phone adds to a band at the top or bottom of the screen.
constexpr int kNotchHeight = 88;

}  // namespace

ENGINE_COMPONENT(Panel_TitleDragSortView);
ENGINE_COMPONENT(ViewportBgCtrl);

void Panel_TitleDragSortView::ShowView(engine::Ref<engine::CanvasGroup> sortBtnCanvasGroup) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData context;
  context.Add("data", sortBtnCanvasGroup);
  manager->ShowWindow<Panel_TitleDragSortView>(std::move(context));
}

void Panel_TitleDragSortView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = kMaskAlpha;
}

void Panel_TitleDragSortView::OnInit() {
  // The sheet begins at the gallery's category bar.
  if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get(); gallery && content) {
    const float lowered = gallery->GetTopRectHeight() - gallery->NavigationBarHeight();
    // With a canvas 1920 high, a top rectangle of 300 and a navigation bar of 100, lowered is 200
    // and the sheet is 1720 high.
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, GameUtil::GetUICanvasSize().y - lowered);
  }
  // On a notched phone the grid keeps its last row clear of the home indicator.
  engine::GridLayoutGroup* grid = list_root ? list_root->GetComponent<engine::GridLayoutGroup>().Get() : nullptr;
  if (grid && GameUtil::IsIPhoneX()) {
    engine::Padding padding = grid->GetPadding();
    padding.bottom += kNotchHeight;
    grid->SetPadding(padding);
  }
  if (item_template) item_template->SetActive(false);
  // The reset button is the shared second-choice button; its text is set here, in the player's language.
  if (engine::Ref<engine::Node> text = resetBtn ? resetBtn->FindDescendant("lb_text") : engine::Ref<engine::Node>()) {
    SetLocalizationText(text->GetComponent<engine::Label>(), "Reset");
  }
}

void Panel_TitleDragSortView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const auto* group = showData.Find<engine::Ref<engine::CanvasGroup>>("data");
  sortBtnCanvasGroup = group ? *group : engine::Ref<engine::CanvasGroup>();
  Refill();
}

void Panel_TitleDragSortView::Refill() {
  const std::vector<PictureClass>* categories = NetDataHelper::GetAllPicClass();
  Fill(categories ? *categories : std::vector<PictureClass>());
}

// Title data is rebuilt from scratch, while slots are kept and only the difference is added or
// removed: with 8 slots and 6 categories, slots 7 and 6 go. Categories are handed out by slot
// position, so unsaved moves are forgotten.
void Panel_TitleDragSortView::Fill(const std::vector<PictureClass>& categories) {
  m_titles.clear();
  const engine::Ref<Panel_TitleDragSortView> self(this);
  for (size_t i = 0; i < categories.size(); ++i) {
    auto title = std::make_shared<TitleData>();
    title->origin_index = static_cast<int>(i);
    title->pictureClass = categories[i];
    title->onBeginDragHandle = [self](TitleItem& tile) {
      if (self) self->OnTileBeginDrag(tile);
    };
    title->onDragHandle = [self](TitleItem& tile, engine::PointerEventData& event) {
      if (self) self->OnTileDrag(tile, event);
    };
    title->onEndDragHandle = [self](TitleItem& tile) {
      if (self) self->OnTileEndDrag(tile);
    };
    title->onClickHandle = [self](const PictureClass& category) {
      if (self) self->OnTileClick(category);
    };
    m_titles.push_back(std::move(title));
  }
  // Slots go from the back so that the rest keep Index() equal to their place in itemList, which
  // OnTileDrag depends on.
  while (itemList.size() > categories.size()) {
    if (PostionItem* slot = itemList.back().Get()) {
      slot->GetNode().SetParent({}, false);
      engine::Destroy(slot->NodeRef());
    }
    itemList.pop_back();
  }
  while (itemList.size() < categories.size() && item_template && list_root) {
    engine::Ref<engine::Node> copy = item_template->Clone(list_root);
    copy->SetActive(true);
    engine::Ref<PostionItem> slot = copy->GetComponent<PostionItem>();
    // Without this exit a template lacking the slot component would be cloned forever, since
    // itemList would never grow.
    if (!slot) break;
    slot->Init(static_cast<int>(itemList.size()));
    itemList.push_back(slot);
  }
  for (size_t i = 0; i < itemList.size() && i < m_titles.size(); ++i) {
    PostionItem& slot = *itemList[i];
    // A tile left in another slot by an unfinished drag comes home first.
    if (!slot.childRect) {
      for (const engine::Ref<PostionItem>& other : itemList) {
        if (other && other != itemList[i] && other->childRect && other->childRect->curPosItem() == itemList[i]) {
          slot.childRect = other->childRect;
        }
      }
    }
    if (TitleItem* tile = slot.childRect.Get()) tile->MoveToIndxe(itemList[i], false);
    slot.SetData(m_titles[i]);
  }
}

// Walks the slots in order and takes the category of the tile in each. If A, B, C start at 0, 1, 2
// and C is dragged to slot 1, the slots hold A, C, B; at i = 1 the tile's origin_index is 2, so
// moved becomes true and A, C, B is returned.
std::optional<std::vector<PictureClass>> Panel_TitleDragSortView::CollectSortResult() const {
  std::vector<PictureClass> order;
  bool moved = false;
  for (size_t i = 0; i < itemList.size(); ++i) {
    const PostionItem* slot = itemList[i].Get();
    const TitleItem* tile = slot ? slot->childRect.Get() : nullptr;
    const std::shared_ptr<TitleData>& data = tile ? tile->titleData() : nullptr;
    // One empty slot gives up the whole result, since a shorter list would drop a category from
    // the saved order.
    if (!data || !data->pictureClass) {
      engine::LogWarning("save sort result error, titleItem 的 PicClass 为空  item.index={}", i);
      return std::nullopt;
    }
    order.push_back(*data->pictureClass);
    moved = moved || data->origin_index != static_cast<int>(i);
  }
  if (!moved) return std::nullopt;
  return order;
}

void Panel_TitleDragSortView::SaveSortResult() {
  if (IsDragging()) return;
  if (std::optional<std::vector<PictureClass>> order = CollectSortResult()) {
    DataHelper::SaveCustomPicClass(*order);
  }
}

void Panel_TitleDragSortView::CloseAndSave() {
  // The request is dropped during a drag, not postponed: the page stays open and must be closed
  // again after the drop.
  if (IsDragging()) return;
  SaveSortResult();
  Hide(true);
}

void Panel_TitleDragSortView::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    CloseAndSave();
  } else if (button == resetBtn) {
    if (IsDragging() || !DataHelper::CheckAndSetClickGolalCD()) return;
    // The custom list is cleared before Refill reads the categories again. Refill also throws away
    // moves made since the page opened.
    NetDataHelper::ClearCustomList();
    Refill();
  }
}

void Panel_TitleDragSortView::OnClickBgMask() { CloseAndSave(); }

void Panel_TitleDragSortView::OnAndroidBackDown() {
  if (!IsLock()) CloseAndSave();
}

void Panel_TitleDragSortView::OnTileClick(const PictureClass& category) {
  if (IsDragging()) return;
  SaveSortResult();
  if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get()) gallery->ChangeToTargetClass(category.id(), true);
  Hide(true);
}

// ---- Reordering ---------------------------------------------------------------------------------------------------

void Panel_TitleDragSortView::OnTileBeginDrag(TitleItem& tile) {
  PostionItem* slot = tile.curPosItem().Get();
  if (!slot) {
    engine::LogWarning(" OnBeginDragHandle titleItem.curPosItem = null");
    return;
  }
  // Setting curSelectItem is what makes IsDragging true. The tile's own curPosItem goes on naming
  // the slot it left until OnTileEndDrag places it.
  curSelectItem = tile.curPosItem();
  if (selectRoot) tile.GetNode().SetParent(selectRoot, true);
  // The slot must be empty before the first shift, because a neighbour's tile may be put in it.
  slot->childRect.Reset();
  lastEnterPostionItem.Reset();
}

engine::Ref<PostionItem> Panel_TitleDragSortView::SlotUnder(glm::vec2 screenPoint) const {
  // All hits are searched, not just the first, so an untagged graphic lying over a slot does not
  // hide it. The tag sits on a child node, hence the step to its parent.
  for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(screenPoint)) {
    const engine::Node* node = hit.node.Get();
    if (!node || node->Tag() != kDropTag || !node->ParentPtr()) continue;
    if (engine::Ref<PostionItem> slot = node->ParentPtr()->GetComponent<PostionItem>()) return slot;
  }
  return {};
}

void Panel_TitleDragSortView::OnTileDrag(TitleItem&, engine::PointerEventData& event) {
  engine::Ref<PostionItem> target = SlotUnder(event.position);
  // Where no slot is found the hole stays where it was, so a drop there still has a home.
  if (!target) return;
  lastEnterPostionItem = target;
  if (!curSelectItem) {
    engine::LogError("获得源Index 失败");
    return;
  }
  const int hole = curSelectItem->Index();
  const int to = target->Index();
  if (hole == to) return;
  // The tiles between the hole and the target each move one slot towards the hole.
  const int step = to > hole ? 1 : -1;
  // Starting at the hole keeps each destination empty when its tile arrives. With the hole at 1
  // and the target at 3, the tile of slot 2 goes to 1, then that of slot 3 goes to 2, and slot 3
  // is the new hole.
  for (int i = hole; i != to; i += step) {
    PostionItem& from = *itemList[static_cast<size_t>(i + step)];
    from.MoveChileToIndex(itemList[static_cast<size_t>(i)]);
  }
  curSelectItem = target;
}

void Panel_TitleDragSortView::OnTileEndDrag(TitleItem& tile) {
  engine::Ref<PostionItem> home = curSelectItem;
  if (!home) {
    // With no hole recorded, the first slot without a tile takes this one. If every slot is filled
    // the tile is left where it is.
    for (const engine::Ref<PostionItem>& slot : itemList) {
      if (slot && !slot->childRect) {
        home = slot;
        break;
      }
    }
  }
  // Cleared before the glide, so closing and tapping work again while the tile still moves.
  // MoveToIndxe fills the slot at once, so the order is already complete.
  curSelectItem.Reset();
  if (home) tile.MoveToIndxe(home, true);
}

// ---- Animations ---------------------------------------------------------------------------------------------------

void Panel_TitleDragSortView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  engine::Node* panel = content.Get();
  if (!panel) {
    onComplete();
    return;
  }
  const float height = panel->Size().y;
  // A sheet 1720 high starts at y = -1720 and slides up to its resting place at 0.
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, -height});
  if (engine::Graphic* mask = BgMask().Get()) mask->SetAlpha(0);
  if (closeBtn) closeBtn->SetLocalEulerAngles({0, 0, 0});
  engine::Sequence::Create(NodeRef())
      .Insert(0, engine::Tween::Fade(BgMask(), WindowProperty().bgMaskAlpha, kAnimationSeconds))
      .Insert(0, engine::Tween::AnchorMoveY(content, 0, kAnimationSeconds).SetEase(engine::Ease::InOutQuad))
      .Insert(kCloseTurnStart, engine::Tween::Rotate(closeBtn, {0, 0, kCloseTurnDegrees}, kAnimationSeconds))
      .Insert(0, FadeGroup(sortBtnCanvasGroup, 0, kAnimationSeconds))
      .OnComplete(std::move(onComplete));
}

void Panel_TitleDragSortView::OnAfterShow(const Game::UI::UIWindowContextData&) {
  // Leaves the button at the angle the enter tween ends on, even if that tween did not run.
  if (closeBtn) closeBtn->SetLocalEulerAngles({0, 0, kCloseTurnDegrees});
}

void Panel_TitleDragSortView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  engine::Node* panel = content.Get();
  if (!panel) {
    onComplete();
    return;
  }
  const engine::Ref<engine::Graphic> mask = BgMask();
  const float alpha = WindowProperty().bgMaskAlpha;
  engine::Sequence::Create(NodeRef())
      .Insert(0, engine::Tween::Fade(mask, 0, kAnimationSeconds))
      .Insert(0,
              engine::Tween::AnchorMoveY(content, -panel->Size().y, kAnimationSeconds).SetEase(engine::Ease::InOutQuad))
      .Insert(0, engine::Tween::Rotate(closeBtn, {0, 0, 0}, kAnimationSeconds))
      .Insert(0, FadeGroup(sortBtnCanvasGroup, 1, kAnimationSeconds))
      .OnComplete([mask, alpha, onComplete = std::move(onComplete)] {
        // The fade has left the mask at 0, so its alpha is put back before the exit is reported as
        // over.
        if (engine::Graphic* live = mask.Get()) live->SetAlpha(alpha);
        onComplete();
      });
}

// The exit animation still needs the group to fade it back to 1, so it is let go only afterwards.
void Panel_TitleDragSortView::OnAfterHide(const Game::UI::UIWindowContextData&) { sortBtnCanvasGroup.Reset(); }

void Panel_TitleDragSortView::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("resetBtn", resetBtn)("item_template", item_template)(
      "list_root", list_root)("selectRoot", selectRoot);
  fields.Optional("desTip", desTip).Optional("listContent", listContent);
}

void ViewportBgCtrl::Start() {
  // The picture shows on tablets only.
  if (engine::Node* image = m_imageObj.Get()) image->SetActive(GameUtil::IsIPad());
}

void ViewportBgCtrl::Bind(engine::Fields& fields) { fields.Optional("m_imageObj", m_imageObj); }

}  // namespace Tessary::UI
