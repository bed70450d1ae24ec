/*
 * Lists the pictures the player has blocked and lets the picked ones back in. InitListData turns
 * the dislike list into row records that the window, the scroll view and the row items share. A
 * tap flips the selected flag in the record and calls selectHandler with the row's index, and the
 * window then brings m_picSet into line with the flag. Commit unblocks the names in m_picSet and
 * rebuilds the rows; cancel clears the flags and redraws the same rows. As the selection lives in
 * the records, a row item that is given another record shows that record's state.
 */
#include "ui/popups/blocked/panel_blocked_picture.h"

#include <algorithm>

#include "common/util/game_util.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/rows/custom_ui_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {
namespace {

constexpr float kNotch = 88;
constexpr float kButtonPadding = 100;
constexpr float kButtonMinWidth = 300;
constexpr const char* kJigsawRow = "BlockedJigsawGroupItem";
constexpr const char* kNormalRow = "BlockedPictureNormalItem";

// The pointer form of any_cast gives null for an empty or foreign value instead of throwing. The
// held type must be exactly this shared_ptr, as InitListData stores it. The caller gets another
// owner of the same record, not a copy of it.
std::shared_ptr<Blocked_ScrollViewCustomItemData> RowOf(const std::any& data) {
  const auto* row = std::any_cast<std::shared_ptr<Blocked_ScrollViewCustomItemData>>(&data);
  return row ? *row : nullptr;
}

// Takes a null node, so optional ones such as foot need no check at the call.
void ShowNode(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(BlockedPictureItem);
ENGINE_COMPONENT(BlockedJigsawPicItem);
ENGINE_COMPONENT(BlockedPictureNormalItem);
ENGINE_COMPONENT(BlockedJigsawGroupItem);
ENGINE_COMPONENT(Panel_BlockedPicture);

// --- a cell ---

void BlockedPictureItem::OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
  BasePictureItem::OnRefreshData(pictureName, picTypeInUI);
  // LoadPicture is given no name, so it comes after the base has been handed the new one.
  LoadPicture(LoadPriority::Normal);
}

// Points into the shared record, so writing through it changes what the window reads. Null without
// a row or with an empty one. It is fetched anew for each use, since SetEntry may swap the row.
Blocked_CustomSinglePicData* BlockedPictureItem::Entry() const {
  return m_row && !m_row->singleInfos.empty() ? &m_row->singleInfos.front() : nullptr;
}

void BlockedPictureItem::OnRefresh() {
  if (PicPaintStatusComp* status = picPaintStatusComp.Get()) status->Hide();
  if (PicRightTopTagComp* tag = allRightTopTag.Get()) tag->SetPicData(picData().get());
  const Blocked_CustomSinglePicData* entry = Entry();
  // The cover follows the record's flag, so SetEntry has to come before a refresh.
  ShowNode(rect_cover, entry && entry->isSelected);
}

void BlockedPictureItem::OnBtnClick() {
  Blocked_CustomSinglePicData* entry = Entry();
  if (!entry) return;
  // Flipped before the handler runs, because OnItemSelect reads the flag to decide: the first tap
  // gives true and adds the name, the second gives false and takes it out.
  entry->isSelected = !entry->isSelected;
  OnRefresh();
  if (clickHandler) clickHandler(*this);
}

void BlockedPictureItem::Bind(engine::Fields& fields) {
  BasePictureItem::Bind(fields);
  fields("allRightTopTag", allRightTopTag)("picPaintStatusComp", picPaintStatusComp)("rect_cover", rect_cover);
}

// --- the row of one picture ---

void BlockedPictureNormalItem::OnInit() {
  ScrollViewItem::OnInit();
  if (!itemPicture) return;
  itemPicture->Init();
  engine::Ref<BlockedPictureNormalItem> self(this);
  // Reads itemData when the tap comes, so this one handler, set once, serves whichever record the
  // row holds by then.
  itemPicture->clickHandler = [self](BlockedPictureItem&) {
    if (self && self->itemData && self->itemData->selectHandler) self->itemData->selectHandler(self->itemData->index);
  };
}

void BlockedPictureNormalItem::OnRefreshData(int, const std::any& data) {
  itemData = RowOf(data);
  if (!itemData || !itemPicture) return;
  // The cell is scaled by the product of two factors, while the row takes itemSize as it stands.
  // Factors of 1.5 and 0.8 draw the cell at 1.2.
  const float scale = ScrollViewItemSizeUtil::Get_Orign_PadItemScale(false, false, false, itemData->listAdapt) *
                      ScrollViewItemSizeUtil::GetListItemScaleX(itemData->listAdapt);
  if (scaleRoot) scaleRoot->SetLocalScale(glm::vec3(scale));
  SetSize(itemData->itemSize);
  if (itemData->singleInfos.empty()) {
    itemPicture->GetNode().SetActive(false);
    // Lets go of the earlier record, so the hidden cell can't select an entry of a row it no
    // longer shows.
    itemPicture->SetEntry(nullptr);
    return;
  }
  Blocked_CustomSinglePicData& entry = itemData->singleInfos.front();
  itemPicture->GetNode().SetActive(true);
  itemPicture->RefreshData(entry.picNameID, PicTypeInUI::baseType);
  // Set before Refresh, which reads the cover's state from this record.
  itemPicture->SetEntry(itemData);
  itemPicture->Refresh();
}

void BlockedPictureNormalItem::Bind(engine::Fields& fields) {
  fields("scaleRoot", scaleRoot)("itemPicture", itemPicture);
}

// --- the row of a jigsaw group ---

void BlockedJigsawGroupItem::OnInit() {
  ScrollViewItem::OnInit();
  // Only a template for the clones made in OnRefreshData, which switches each one on or off
  // itself.
  if (prefab_item) prefab_item->GetNode().SetActive(false);
  if (btn) btn->on_click.Add(this, &BlockedJigsawGroupItem::OnClick);
}

void BlockedJigsawGroupItem::OnRefreshData(int, const std::any& data) {
  itemData = RowOf(data);
  if (!itemData || !itemData->JigsawGroup || !prefab_item || !rect_itemRoot) return;
  const auto& pictures = itemData->JigsawGroup->picList();
  // The cells grow to the largest group this row has held and are not removed. After a group of
  // four, a group of two keeps four cells and hides the last two.
  while (m_itemList.size() < pictures.size()) {
    engine::Ref<engine::Node> copy = prefab_item->GetNode().Clone(rect_itemRoot);
    engine::Ref<BlockedJigsawPicItem> cell = copy ? copy->GetComponent<BlockedJigsawPicItem>() : nullptr;
    // Without a new cell the size would not grow and the loop would not end, so it stops and shows
    // the pieces it has cells for.
    if (!cell) break;
    cell->Init();
    // The group is selected as a whole through btn, so the button inside a piece is turned off.
    if (engine::Ref<engine::Button> button = copy->GetComponentInChildren<engine::Button>(true)) {
      button->SetInteractable(false);
    }
    m_itemList.push_back(cell);
  }
  m_curUseItemList.clear();
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    // The range test comes first, so a surplus cell never reads past the list. A null picture
    // hides its cell too.
    const bool used = i < pictures.size() && pictures[i];
    m_itemList[i]->GetNode().SetActive(used);
    if (!used) continue;
    m_itemList[i]->RefreshData(pictures[i]->GetPicNameID(), PicTypeInUI::baseType);
    m_itemList[i]->Refresh();
    m_curUseItemList.push_back(m_itemList[i]);
  }
  // The adapt type enters through this scale alone; the card and cell sizes below are asked for
  // with ListAdaptType::normal, so it is not counted twice.
  const float scale = ScrollViewItemSizeUtil::Get_Orign_PadItemScale(true, false, false, itemData->listAdapt) *
                      ScrollViewItemSizeUtil::GetListItemScaleX(itemData->listAdapt);
  if (scaleRoot) {
    // The card, its grid and the selection cover take the group's lines, as the gallery's jigsaw row does.
    scaleRoot->SetLocalScale(glm::vec3(scale));
    scaleRoot->SetSizeDelta(ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(static_cast<int>(pictures.size()), true,
                                                                              false, false, ListAdaptType::normal));
  }
  if (engine::GridLayoutGroup* grid = rect_itemRoot->GetComponent<engine::GridLayoutGroup>().Get()) {
    const glm::vec4 margin = ScrollViewItemSizeUtil::GetItemRectOffset(true, false, false);
    // The padding takes whole numbers, so a margin of 12.7 becomes 12.
    grid->SetPadding({static_cast<int>(margin.x), static_cast<int>(margin.y), static_cast<int>(margin.z),
                      static_cast<int>(margin.w)});
    grid->SetCellSize(ScrollViewItemSizeUtil::Get_Orign_ItemSize(true, false, false, ListAdaptType::normal));
    grid->SetSpacing(ScrollViewItemSizeUtil::GetItemInnerSpace(true, false, false));
  }
  SetSize(itemData->itemSize);
  ShowNode(rect_cover, itemData->isSelected);
}

void BlockedJigsawGroupItem::OnClick() {
  if (!itemData) return;
  // The row's own flag stands for every piece. It changes before selectHandler runs, as the window
  // reads it there.
  itemData->isSelected = !itemData->isSelected;
  ShowNode(rect_cover, itemData->isSelected);
  if (itemData->selectHandler) itemData->selectHandler(itemData->index);
}

void BlockedJigsawGroupItem::Bind(engine::Fields& fields) {
  fields("scaleRoot", scaleRoot)("prefab_item", prefab_item)("rect_itemRoot", rect_itemRoot)("btn", btn)("rect_cover",
                                                                                                         rect_cover);
}

// --- the window ---

void Panel_BlockedPicture::ShowView() { Game::UI::UIManager::Instance()->ShowWindow<Panel_BlockedPicture>(); }

void Panel_BlockedPicture::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
}

void Panel_BlockedPicture::OnInitEnd() {
  // The title bar's own back button closes the window.
  if (!btn_close && topPanel) btn_close = topPanel->FindDescendant("btn_back");
  if (GalleryScrollView* list = scrollView.Get()) {
    list->Init();
    const ListAdaptType adapt = ScrollViewItemSizeUtil::GetListAdaptType();
    const glm::vec2 row = ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, false, adapt);
    // The base size is that of a line with one normal picture; each record added later brings its
    // own itemSize.
    list->set_baseItemSize(row);
    // The insets leave a whole line between them, as in the gallery: two pictures or one jigsaw group.
    const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(adapt));
    list->set_paddingLeft(side);
    list->set_paddingRight(side);
    // The gap is scaled by the same list factor as the rows.
    list->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace *
                    ScrollViewItemSizeUtil::GetListItemScaleX(adapt));
  }
  // The title bar moves down by the notch and the list's top edge follows by the same amount, so
  // the two keep their distance. The list's lower edge stays put.
  if (GameUtil::IsIPhoneX()) {
    if (topPanel) {
      const glm::vec2 position = topPanel->AnchoredPosition();
      topPanel->SetAnchoredPosition({position.x, position.y - kNotch});
    }
    if (scrollView) {
      engine::Node& list = scrollView->GetNode();
      list.SetOffsetMax({list.OffsetMax().x, list.OffsetMax().y - kNotch});
    }
  }
  for (const engine::Ref<engine::Node>& button : {btn_commit, btn_cancel}) {
    if (!button) continue;
    engine::Ref<engine::Node> text = button->FindDescendant("lb_text");
    engine::Ref<engine::Label> label = text ? text->GetComponent<engine::Label>() : nullptr;
    if (label) {
      // The label's width plus padding, but not below the minimum: a label of 150 gives 250 and so
      // 300, one of 260 gives 360.
      button->SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                        std::max(label->PreferredWidth() + kButtonPadding, kButtonMinWidth));
    }
  }
}

void Panel_BlockedPicture::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Comes first: RefreshList draws the rows it adds, and CheckBtnActive reads the selection it
  // empties.
  InitListData();
  RefreshList(true);
  CheckBtnActive();
}

// Rebuilds the rows from the dislike list, on each showing and after a commit. A null list gives
// no rows and empty names are skipped. The old selection is dropped, as it belongs to the old
// records.
void Panel_BlockedPicture::InitListData() {
  if (scrollView) scrollView->ClearData();
  m_itemDataList.clear();
  std::vector<Blocked_CustomSinglePicData> entries;
  if (const std::vector<std::string>* names = DataHelper::GetDislikePicList()) {
    for (const std::string& name : *names) {
      if (!name.empty()) entries.emplace_back(name, PicTypeInUI::baseType);
    }
  }
  auto rows = CustomUIData::PackupBlockedDatas_New(&entries, ScrollViewItemSizeUtil::GetListAdaptType());
  engine::Ref<Panel_BlockedPicture> self(this);
  if (rows) {
    for (Blocked_ScrollViewCustomItemData& packed : *rows) {
      // One shared record per row: with separate copies, a tap in the row item would not reach the
      // flags OnItemSelect reads.
      auto row = std::make_shared<Blocked_ScrollViewCustomItemData>(std::move(packed));
      // OnItemSelect uses this as a subscript into m_itemDataList, so it must equal the place the
      // row gets in the push_back below.
      row->index = static_cast<int>(m_itemDataList.size());
      row->selectHandler = [self](int index) {
        if (self) self->OnItemSelect(index);
      };
      m_itemDataList.push_back(row);
      if (!scrollView) continue;
      if (row->itemType == CustomItemType::jigsaw) {
        scrollView->AddData(std::make_shared<GalleryScrollViewItemData>(kJigsawRow, row, row->itemSize, false));
      } else if (row->itemType == CustomItemType::normal) {
        scrollView->AddData(std::make_shared<GalleryScrollViewItemData>(kNormalRow, row, row->itemSize, true));
      }
    }
  }
  m_picSet.clear();
  ShowNode(rect_noPicTip, m_itemDataList.empty());
  // With nothing to choose, the hint to choose and its bar would stand under nothing.
  ShowNode(foot, !m_itemDataList.empty());
}

// Callers pass true after the rows were rebuilt and false when the same rows are only redrawn, as
// on cancel.
void Panel_BlockedPicture::RefreshList(bool isClamp) {
  if (!scrollView) return;
  // No blocked picture is an ordinary state, which the empty tip shows; the list only lets its rows go.
  if (scrollView->DataCount() == 0) {
    scrollView->Clear();
  } else {
    scrollView->Refresh(isClamp);
  }
}

// The hint and the buttons take turns: with nothing selected the hint shows, with one name or more
// the buttons do.
void Panel_BlockedPicture::CheckBtnActive() {
  ShowNode(rect_tip, m_picSet.empty());
  ShowNode(btnRoot, !m_picSet.empty());
}

// Brings m_picSet into line with the tapped row's flags; an index outside the list is ignored.
// Selecting a group of two pieces adds both names, and a second tap takes both out. Repeats do no
// harm, since a set ignores a second insert and the erasing of a missing name.
void Panel_BlockedPicture::OnItemSelect(int index) {
  if (index < 0 || index >= static_cast<int>(m_itemDataList.size())) return;
  const Blocked_ScrollViewCustomItemData& row = *m_itemDataList[static_cast<size_t>(index)];
  if (row.itemType == CustomItemType::jigsaw && row.JigsawGroup) {
    for (const auto& picture : row.JigsawGroup->picList()) {
      if (!picture) continue;
      if (row.isSelected) {
        m_picSet.insert(picture->GetPicNameID());
      } else {
        m_picSet.erase(picture->GetPicNameID());
      }
    }
  } else {
    for (const Blocked_CustomSinglePicData& entry : row.singleInfos) {
      // An entry without a name can't be unblocked, so it never enters the set.
      if (!entry.picNameID) continue;
      if (entry.isSelected) {
        m_picSet.insert(*entry.picNameID);
      } else {
        m_picSet.erase(*entry.picNameID);
      }
    }
  }
  CheckBtnActive();
}

void Panel_BlockedPicture::OnCommitBtnClick() {
  // Has to run before InitListData, which reads the dislike list again and empties m_picSet.
  DataHelper::RemoveDislikePicture(std::vector<std::string>(m_picSet.begin(), m_picSet.end()));
  InitListData();
  RefreshList(true);
  CheckBtnActive();
}

// Clears the selection without going through the tap handlers, so the set and the flags are both
// reset here. The records stay, and only their look is refreshed.
void Panel_BlockedPicture::OnCancelBtnClick() {
  m_picSet.clear();
  for (const auto& row : m_itemDataList) {
    row->isSelected = false;
    // A jigsaw row is selected by its row flag and a normal row by its entry's flag, so both kinds
    // are cleared.
    for (Blocked_CustomSinglePicData& entry : row->singleInfos) entry.isSelected = false;
  }
  RefreshList(false);
  CheckBtnActive();
}

void Panel_BlockedPicture::OnClickButton(engine::Ref<engine::Node> button) {
  // This may be the title bar's back button, which OnInitEnd puts in when the prefab binds no
  // btn_close.
  if (button == btn_close) {
    Hide(true);
  } else if (button == btn_commit) {
    OnCommitBtnClick();
  } else if (button == btn_cancel) {
    OnCancelBtnClick();
  }
}

// Drops the records and the selection; the next OnBeforeShow builds them anew from the dislike
// list.
void Panel_BlockedPicture::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_itemDataList.clear();
  m_picSet.clear();
  if (scrollView) scrollView->Clear();
}

// Slides panel alone, with nothing passed for a mask. The tween helper takes over onComplete.
void Panel_BlockedPicture::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(panel, {}, std::move(onComplete));
}

void Panel_BlockedPicture::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(panel, {}, std::move(onComplete));
}

void Panel_BlockedPicture::Bind(engine::Fields& fields) {
  // Both may be missing from the prefab: OnInitEnd looks for another close button, and ShowNode
  // accepts a null foot.
  fields.Optional("btn_close", btn_close).Optional("foot", foot);
  fields("panel", panel)("topPanel", topPanel)("scrollView", scrollView)("btn_commit", btn_commit)(
      "btn_cancel", btn_cancel)("btnRoot", btnRoot)("rect_tip", rect_tip)("rect_noPicTip", rect_noPicTip);
}

}  // namespace Tessary::UI
