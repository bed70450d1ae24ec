/*
 * Turns the row records of the home lists into visible rows: a single picture, a jigsaw group, the
 * social banner or a spacer. The list hands over a std::any, OnRefreshData unpacks it, and
 * SetTotalItem scales and sizes the row before it fills the cells, which read that scale. A jigsaw
 * row keeps its own copy of the record and grows its cells in pairs; while its group is unfinished
 * the cells take the taps, and once finished a single button over the row does. Recycling passes
 * down to the cells so that they give up their thumbnails.
 */
#include "ui/home/cells/total_list_items.h"

#include <memory>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/records/pic_data.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "framework/ui/scale_button.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/navigation/game_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(NormalTotalListItem);
ENGINE_COMPONENT(WallPaperTotalListItem);
ENGINE_COMPONENT(JigsawTotalListItem);
ENGINE_COMPONENT(FaceBookListItem);
ENGINE_COMPONENT(EmptyFbItem);
ENGINE_COMPONENT(EmptyScrollItemComp);

namespace {

// The pointer form of any_cast gives null instead of throwing when the type differs, and it
// matches only this exact shared_ptr type. Other content therefore comes out as a null row, which
// each SetTotalItem handles.
const ScrollViewCustomItemData* RowOf(const std::any& data) {
  if (const auto* row = std::any_cast<std::shared_ptr<ScrollViewCustomItemData>>(&data)) return row->get();
  return nullptr;
}

}  // namespace

// Every row.

void TotalListBaseItem::Bind(engine::Fields& fields) { fields("scaleRoot", scaleRoot); }

void TotalListBaseItem::OnInit() { ScrollViewItem::OnInit(); }

void TotalListBaseItem::OnRefreshData(int /*index*/, const std::any& data) { SetTotalItem(RowOf(data)); }

// The scale is the product of two factors, one for the row's kind and one for the list's
// adaptation: 1.2 and 1.5 would give 1.8 on all axes. The row's own size comes ready from the
// record and is not scaled here.
void TotalListBaseItem::SetTotalItem(const ScrollViewCustomItemData* row) {
  if (!row) return;
  const bool jigsaw = row->IsJigsaw();
  const bool finished = row->IsJgsawGroupAllFinish();
  const bool wallPaper = row->itemType == CustomItemType::wallPaper;
  const float scale = ScrollViewItemSizeUtil::Get_Orign_PadItemScale(jigsaw, finished, wallPaper, row->listAdapt) *
                      ScrollViewItemSizeUtil::GetListItemScaleX(row->listAdapt);
  if (engine::Node* root = scaleRoot.Get()) root->SetLocalScale({scale, scale, scale});
  SetSize(row->itemSize);
}

// One normal or wallpaper picture.

void NormalTotalListItem::Bind(engine::Fields& fields) {
  TotalListBaseItem::Bind(fields);
  fields("singleItem", singleItem);
}

void NormalTotalListItem::SetTotalItem(const ScrollViewCustomItemData* row) {
  if (!row) {
    engine::LogError("info =null");
    return;
  }
  // Must run before the cell is filled, because it sets the root scale that is read below.
  TotalListBaseItem::SetTotalItem(row);
  if (row->singleInfos.empty()) {
    engine::LogError("info count =0");
    return;
  }
  // Several pictures are only worth a warning, and only where WarnOnSeveral says so; the first one
  // is shown either way.
  if (row->singleInfos.size() > 1 && WarnOnSeveral()) engine::LogWarning("info count ={}", row->singleInfos.size());
  NormalListPictureItem* cell = singleItem.Get();
  if (!cell) return;
  const float scaleX = scaleRoot ? scaleRoot->LocalScale().x : 1.f;
  cell->SetItem(row->singleInfos.front().picNameID, row->itemType, row->pictureWindow, row->picTypeInUI, {}, scaleX);
}

// Matches on the name the cell was given, while GetSingleListPictureItem matches on the loaded
// record and so finds nothing when the record is missing. An empty name never matches, which keeps
// blank cells out.
engine::Ref<engine::Node> NormalTotalListItem::FindSinglePictureItem(const std::string& picName) {
  NormalListPictureItem* cell = singleItem.Get();
  if (picName.empty() || !cell || cell->picName() != picName) return {};
  return cell->GetPictureRectTransform();
}

engine::Ref<NormalListPictureItem> NormalTotalListItem::GetSingleListPictureItem(const std::string& picName) {
  NormalListPictureItem* cell = singleItem.Get();
  if (picName.empty() || !cell || !cell->picData() || cell->picData()->GetPicNameID() != picName) return {};
  return singleItem;
}

void NormalTotalListItem::OnRefresh() {
  NormalListPictureItem* cell = singleItem.Get();
  // A cell without a record is skipped, since Refresh goes straight to loading and badges.
  if (cell && cell->picData()) cell->Refresh();
}

void NormalTotalListItem::OnRecycle() {
  if (NormalListPictureItem* cell = singleItem.Get()) cell->RecycleItem();
}

// A jigsaw group.

void JigsawTotalListItem::Bind(engine::Fields& fields) {
  TotalListBaseItem::Bind(fields);
  fields("jigsawBtn", jigsawBtn)("picLayout", picLayout)("allSingleItems", allSingleItems)
      .Optional("totalStatus", totalStatus)
      .Optional("picRightTopTag", picRightTopTag)
      .Optional("longPressMaskComp", longPressMaskComp);
}

// Needs Bind first. The whole-group button and the menu are set up once here; SetItemsState later
// decides whether the button is shown.
void JigsawTotalListItem::OnInit() {
  TotalListBaseItem::OnInit();
  if (Game::UI::ScaleButton* button = jigsawBtn.Get()) {
    button->on_click.Add(this, &JigsawTotalListItem::OnClickTotalJigsaw);
    engine::Ref<JigsawTotalListItem> self(this);
    button->onTriggerLongPressHandler = [self] {
      if (JigsawTotalListItem* row = self.Get()) row->OnTotalLongPress();
    };
  }
  if (LongPressMaskComp* menu = longPressMaskComp.Get()) menu->Init();
}

// Falls back to Gallery, as a cell without a window does.
PicViewType JigsawTotalListItem::RowViewType() const {
  IPictureWindowAgent* agent = curInfo ? IPictureWindowAgent::From(curInfo->pictureWindow) : nullptr;
  return agent ? agent->GetPicViewType() : PicViewType::Gallery;
}

void JigsawTotalListItem::SetTotalItem(const ScrollViewCustomItemData* row) {
  if (!row) {
    engine::LogError("info = null");
    curInfo.reset();
    return;
  }
  TotalListBaseItem::SetTotalItem(row);
  // A copy, so that taps, long presses and lookups after this call do not depend on the list's
  // record staying alive.
  curInfo = *row;
  isAllFinish = row->IsJgsawGroupAllFinish();
  // Two pictures to a line, rounded up: 5 pictures need (5 + 1) / 2 = 3 lines.
  CheckToInitializeItems((static_cast<int>(row->singleInfos.size()) + 1) / 2);
  SetItemsState();
}

void JigsawTotalListItem::CheckToInitializeItems(int lines) {
  // The first two cells are the templates for the copies, so fewer than two leaves nothing to
  // clone.
  if (allSingleItems.size() < 2) return;
  // Adds a pair at a time until the lines suffice. With 4 cells and 3 lines wanted, (4 + 1) / 2 =
  // 2 is too few; one pair makes 6 cells and (6 + 1) / 2 = 3 ends the loop. Cells are never
  // removed; SetItemsState blanks the surplus.
  while ((static_cast<int>(allSingleItems.size()) + 1) / 2 < lines) {
    for (int i = 0; i < 2; ++i) {
      engine::Node& cell = allSingleItems[i]->GetNode();
      // The copy gets the template's parent, so it joins the same layout.
      engine::Ref<engine::Node> copy = cell.Clone(cell.Parent());
      if (!copy) return;
      engine::Ref<NormalListPictureItem> item = copy->GetComponent<NormalListPictureItem>();
      if (NormalListPictureItem* made = item.Get()) made->Init();
      allSingleItems.push_back(item);
    }
  }
}

void JigsawTotalListItem::SetItemsState() {
  if (!curInfo) return;
  // The row may have just taken another group, so a menu opened for the previous one is closed,
  // and both badges are cleared before one is chosen below.
  if (LongPressMaskComp* menu = longPressMaskComp.Get(); menu && menu->isShown()) menu->Hide(true);
  if (PicPaintStatusComp* status = totalStatus.Get()) status->Hide();
  if (PicRightTopTagComp* tag = picRightTopTag.Get()) tag->HideAllTag();
  const PicViewType viewType = RowViewType();
  // A finished group shows only its finished mark. An unfinished one shows the jigsaw tag, except
  // in MyPaint, where it shows neither.
  if (isAllFinish) {
    if (PicPaintStatusComp* status = totalStatus.Get()) status->OnlyShowFinsih();
  } else if (viewType != PicViewType::MyPaint) {
    if (PicRightTopTagComp* tag = picRightTopTag.Get()) tag->OnlyShowJigsawTag();
  }
  const int count = static_cast<int>(curInfo->singleInfos.size());
  // The sizes here are asked for with ListAdaptType::normal because the list's adaptation is
  // already in the root's scale; using it here too would apply it twice.
  if (engine::Node* root = scaleRoot.Get()) {
    const glm::vec2 size =
        ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(count, true, isAllFinish, false, ListAdaptType::normal);
    root->SetSizeDelta(size);
  }
  if (engine::GridLayoutGroup* grid = picLayout.Get()) {
    const glm::vec4 margin = ScrollViewItemSizeUtil::GetItemRectOffset(true, isAllFinish, false);
    // The casts drop fractions, so a margin of 12.8 becomes 12.
    grid->SetPadding({static_cast<int>(margin.x), static_cast<int>(margin.y), static_cast<int>(margin.z),
                      static_cast<int>(margin.w)});
    grid->SetCellSize(ScrollViewItemSizeUtil::Get_Orign_ItemSize(true, isAllFinish, false, ListAdaptType::normal));
    grid->SetSpacing(ScrollViewItemSizeUtil::GetItemInnerSpace(true, isAllFinish, false));
  }
  const float scaleX = scaleRoot ? scaleRoot->LocalScale().x : 1.f;
  for (size_t i = 0; i < allSingleItems.size(); ++i) {
    NormalListPictureItem* cell = allSingleItems[i].Get();
    if (!cell) continue;
    // Cells past the count get no name, which makes SetItem deactivate them; a row that last held
    // 6 pictures and now holds 4 hides the last two.
    if (static_cast<int>(i) < count) {
      cell->SetItem(curInfo->singleInfos[i].picNameID, curInfo->itemType, curInfo->pictureWindow, curInfo->picTypeInUI,
                    longPressMaskComp, scaleX);
      cell->SetCorners(static_cast<int>(i), count, isAllFinish);
    } else {
      cell->SetItem(std::nullopt, curInfo->itemType, {}, curInfo->picTypeInUI, {}, scaleX);
    }
  }
  if (Game::UI::ScaleButton* button = jigsawBtn.Get()) {
    // The button over the row exists for the player only once the group is finished, the same
    // state in which the cells switch off their own buttons.
    button->GetNode().SetActive(count > 0 && isAllFinish);
    button->longPressEnable(NormalListPictureItem::CanLongPressPicBtn(viewType));
  }
}

// Finds the node that stands for a picture on screen. Hidden cells are skipped, so only a picture
// now shown can match.
engine::Ref<engine::Node> JigsawTotalListItem::FindSinglePictureItem(const std::string& picName) {
  if (picName.empty() || !curInfo) return {};
  for (const auto& cell : allSingleItems) {
    if (!cell || !cell->GetNode().ActiveSelf() || cell->picName() != picName) continue;
    if (isAllFinish) {
      // A finished group flies as one picture.
      glm::vec3 scale = GetNode().LocalScale();
      // The row's own node is returned with the cell's scale in z, the same convention as
      // GetPictureRectTransform; x and y stay as they are.
      scale.z = cell->ItemScale();
      GetNode().SetLocalScale(scale);
      return NodeRef();
    }
    return cell->GetPictureRectTransform();
  }
  return {};
}

engine::Ref<NormalListPictureItem> JigsawTotalListItem::GetSingleListPictureItem(const std::string& picName) {
  if (picName.empty()) return {};
  for (const auto& cell : allSingleItems) {
    if (cell && cell->picData() && cell->picData()->GetPicNameID() == picName) return cell;
  }
  return {};
}

// Opens a finished group as a single picture. The touch count is tested before
// CheckAndSetClickGolalCD, so a touch with several fingers never reaches that call.
void JigsawTotalListItem::OnClickTotalJigsaw() {
  if (engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD()) return;
  if (!curInfo || curInfo->singleInfos.empty()) {
    engine::LogError("allSingleItems =null||0");
    return;
  }
  if (!UIBridge::onPictureItemClick.HasHandlers() || GameMainWindow::isTweeningPanel) return;
  // The first picture stands for the group. Its name may be missing, in which case an empty string
  // is sent.
  const CustomSinglePicData& first = curInfo->singleInfos.front();
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = first.picNameID.value_or(std::string());
  args->IPictureWindow = curInfo->pictureWindow;
  args->picTypeInUI = curInfo->picTypeInUI;
  args->viewType = RowViewType();
  if (first.picData) args->galleryName = first.picData->GetClassName();
  UIBridge::onPictureItemClick(args);
}

void JigsawTotalListItem::OnTotalLongPress() {
  if (engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD() || GameMainWindow::isTweeningPanel) {
    return;
  }
  LongPressMaskComp* menu = longPressMaskComp.Get();
  if (!curInfo || !menu) return;
  // No picture name, only the group id: the menu acts on the whole group. A press on a single cell
  // passes its picture as well.
  menu->Show(RowViewType(), std::nullopt, curInfo->JigsawId());
}

void JigsawTotalListItem::OnRefresh() {
  for (const auto& cell : allSingleItems) {
    if (cell && cell->picData()) cell->Refresh();
  }
}

// Every cell gives up its thumbnail, and dropping the record makes later taps and lookups on this
// row end early until SetTotalItem fills it again.
void JigsawTotalListItem::OnRecycle() {
  for (const auto& cell : allSingleItems) {
    if (NormalListPictureItem* item = cell.Get()) item->RecycleItem();
  }
  curInfo.reset();
}

// The social-page banner.

void EmptyFbItem::Bind(engine::Fields& fields) { fields("item", item)("btn", btn); }

void EmptyFbItem::Awake() {
  if (engine::Button* button = btn.Get()) button->on_click.Add(this, &EmptyFbItem::OnClick);
}

// The link-out is reported before the page opens.
void EmptyFbItem::OnClick() {
  StatisticsHelper_New::Send_Social_Network(StatisticsHelper_New::Action_Social_Network::link_out,
                                            StatisticsHelper_New::Scene_Social_Network::link_out_bonus, {});
  GameHelper::OpenFaceBookMyAppPage();
}

void FaceBookListItem::Bind(engine::Fields& fields) {
  TotalListBaseItem::Bind(fields);
  fields("singleFBItem", singleFBItem);
}

void FaceBookListItem::SetTotalItem(const ScrollViewCustomItemData* row) {
  if (!row) {
    engine::LogError("info =null");
    return;
  }
  TotalListBaseItem::SetTotalItem(row);
  // The banner is switched on or off at each bind, so a reused row does not keep it for a record
  // of another kind.
  if (EmptyFbItem* banner = singleFBItem.Get()) banner->GetNode().SetActive(row->itemType == CustomItemType::facebook);
}

// Spacers and tips.

void EmptyScrollItemComp::OnRefreshData(int /*index*/, const std::any& data) {
  // The content must be held as a shared_ptr to the interface itself; anything else, or an empty
  // pointer, leaves the size unchanged.
  const auto* sized = std::any_cast<std::shared_ptr<IEmptyScrollItemData>>(&data);
  if (!sized || !*sized) return;
  const glm::vec2 size = (*sized)->GetItemSize();
  // Each side is applied only when positive, so a size of (0, 120) sets the height to 120 and
  // keeps the current width.
  if (size.x > 0) SetWidth(size.x);
  if (size.y > 0) SetHeight(size.y);
}

}  // namespace Tessary::UI
