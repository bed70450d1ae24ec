/*
 * Fills one page with the player's pictures of one kind, or with a tip when there are none.
 * OnRefreshData gives the page its kind, subscribes to the data events and calls RefreshSubList,
 * which gathers the entries, has CustomUIData pack them into rows and hands those to the scroll
 * view. Most later events lead back to the same rebuild while the page is active. The saved scroll
 * positions are shared by the pages and keyed by kind: OnScrolled writes them and RefreshSubList
 * restores them. OnRecycle drops the subscriptions and the rows until the next OnRefreshData.
 */
#include "ui/home/mine/painted_single_pic_list.h"

#include <set>
#include <string>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/cells/total_list_items.h"
#include "ui/home/mine/new_painted_window.h"
#include "ui/home/rows/custom_ui_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintedSinglePicList);
ENGINE_COMPONENT(NewPaintedNoDataTipComp);

// Sorts the records into two lists in one pass and returns one of them. None means there are no
// records at all, while an empty list means that no picture of this kind was left. Any type but
// finished gets the unfinished list, so RefreshSubList sends favorite to GetFavoriteTypeData
// instead.
std::optional<std::vector<CustomSinglePicData>> PaintedSinglePicList::GetPaintedTypeData(PaintTagType type) {
  const std::vector<MyPictureInfo> records = DataHelper::GetAllMyPic(false);
  if (records.empty()) return std::nullopt;
  std::vector<CustomSinglePicData> notFinished;
  std::vector<CustomSinglePicData> finished;
  std::set<std::string> jigsawIds;
  for (const MyPictureInfo& record : records) {
    // Disliked pictures go out before the jigsaw step, so a disliked piece does not claim its
    // group's place; a later piece can still bring the group in.
    if (DataHelper::IsDisLikePicture(record.picNameID)) continue;
    std::shared_ptr<IPicData> data = DataHelper::GetPicDataWithType(record.picNameID, PicTypeInUI::baseType);
    if (!data) continue;
    // A jigsaw is placed by its group's isFinishAll and not by the record's own isFinished, so the
    // flag of a single piece does not decide the page.
    if (data->IsJigsawPic()) {
      const std::string id = data->GetJigsawId().value_or("");
      // The insert fails for an id already seen. Records A1, B, A2, with A1 and A2 from one group,
      // give two entries: the group by way of A1, and B.
      if (!jigsawIds.insert(id).second) continue;
      const auto group = DataHelper::GetJigsawPictureByJigsawId(id);
      // The id is already in the set, so a missing group is logged once per call and not for each
      // of its pieces.
      if (!group) {
        engine::LogError("Group is null: {}", record.picNameID);
        continue;
      }
      (group->isFinishAll() ? finished : notFinished).emplace_back(data);
    } else {
      (record.isFinished ? finished : notFinished).emplace_back(data);
    }
  }
  return type == PaintTagType::finished ? finished : notFinished;
}

std::optional<std::vector<CustomSinglePicData>> PaintedSinglePicList::GetFavoriteTypeData() {
  const std::vector<std::string> liked = DataHelper::GetAllMyLikePic();
  // None only when nothing is liked. If the filter below drops every name the result is an empty
  // list, and PackupDatas treats the two alike.
  if (liked.empty()) return std::nullopt;
  std::vector<CustomSinglePicData> entries;
  for (const std::string& name : liked) {
    if (name.empty() || DataHelper::IsDisLikePicture(name)) continue;
    // Pieces of one jigsaw are not merged here; PackupDatas folds them into a single row.
    entries.emplace_back(name, PicTypeInUI::baseType);
  }
  return entries;
}

void PaintedSinglePicList::Bind(engine::Fields& fields) { fields("myScrollView", myScrollView); }

void PaintedSinglePicList::OnInit() {
  PageViewItem::OnInit();
  if (!myScrollView) return;
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  myScrollView->Init();
  myScrollView->set_baseItemSize(ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, false, layout));
  if (GameMainWindow::instance) {
    // Leaves room under the last row for the bottom menu. The cast cuts off the fraction, so 120.8
    // becomes 120.
    myScrollView->set_paddingBottom(static_cast<int>(GameMainWindow::instance->GetBottomMenuHeight()));
  }
  const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(layout));
  myScrollView->set_paddingLeft(side);
  myScrollView->set_paddingRight(side);
  // The spacing is an unscaled value, so it takes the same factor that the row sizes get for this
  // layout.
  myScrollView->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace *
                          ScrollViewItemSizeUtil::GetListItemScaleX(layout));
  myScrollView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2) { OnScrolled(); });
}

void PaintedSinglePicList::OnScrolled() {
  // The count test keeps a position change raised while RefreshSubList has the list cleared from
  // overwriting the saved place.
  if (!tagType || !myScrollView || myScrollView->DataCount() == 0) return;
  listLastPos[*tagType] = {myScrollView->GetFirstItemIndex(), myScrollView->GetFirstItemLeftTopPos(),
                           myScrollView->ContentPosition()};
}

void PaintedSinglePicList::OnRefreshData(int, const std::any& data) {
  const auto* type = std::any_cast<PaintTagType>(&data);
  // Set before RefreshSubList, which reads it. Data of another type clears the kind, and the list
  // then stays empty, without even a tip.
  tagType = type ? std::optional<PaintTagType>(*type) : std::nullopt;
  Subscribe();
  RefreshSubList();
}

// The kind and the subscriptions stay as they are; only the rows are built anew.
void PaintedSinglePicList::OnRefresh() { RefreshSubList(); }

void PaintedSinglePicList::OnRecycle() {
  // Unsubscribing first means that no event can refill the list once it is cleared.
  Unsubscribe();
  if (myScrollView) myScrollView->Clear();
}

void PaintedSinglePicList::Subscribe() {
  // OnRefreshData can run several times before a recycle. Without this flag the handlers would
  // pile up and one event would rebuild the list more than once.
  if (m_subscribed) return;
  m_subscribed = true;
  UIBridge::onAfterDeletePicture.Add(this, [this](const auto&) { RebuildWhenActive(); });
  UIBridge::onAfterDeletePictureGroup.Add(this, [this](const auto&) { RebuildWhenActive(); });
  GameResponse::Data::onMyPictureSyncFinish.Add(this, [this](const auto&) { RebuildWhenActive(); });
  // Refreshes the items in place, without the clearing and the position reset of a full rebuild.
  GameResponse::Data::onPicDataRecovered.Add(this, [this](const auto&) {
    if (GetNode().ActiveInHierarchy() && myScrollView) myScrollView->RefreshItem();
  });
  // Likes decide only what the favorite page holds, so the other kinds ignore the event.
  GameResponse::Data::onPicLikeCountChanged.Add(this, [this](const auto&) {
    if (tagType == PaintTagType::favorite) RebuildWhenActive();
  });
  GameResponse::Data::onAddOrRemoveDislikePic.Add(this, [this](const auto&) { RebuildWhenActive(); });
  UIBridge::onAccountLogoutFinish.Add(this, [this](const std::shared_ptr<AccountLogoutFinishArgs>& args) {
    if (args && args->success) RebuildWhenActive();
  });
}

// Has to name the same events as Subscribe, since handlers are removed event by event. Clearing
// the flag lets a reused page subscribe again.
void PaintedSinglePicList::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed = false;
  UIBridge::onAfterDeletePicture.RemoveAll(this);
  UIBridge::onAfterDeletePictureGroup.RemoveAll(this);
  GameResponse::Data::onMyPictureSyncFinish.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  GameResponse::Data::onPicLikeCountChanged.RemoveAll(this);
  GameResponse::Data::onAddOrRemoveDislikePic.RemoveAll(this);
  UIBridge::onAccountLogoutFinish.RemoveAll(this);
}

void PaintedSinglePicList::RebuildWhenActive() {
  // An inactive page skips the work and keeps its old rows until its next OnRefresh or
  // OnRefreshData.
  if (GetNode().ActiveInHierarchy()) RefreshSubList();
}

// Rebuilds the list from nothing: clear, gather, pack, add, restore the position, refresh. Without
// a kind no entries are gathered and no tip is added.
void PaintedSinglePicList::RefreshSubList() {
  if (!myScrollView) return;
  myScrollView->ClearData();
  myScrollView->ResetContentAnchoredPosition();
  std::optional<std::vector<CustomSinglePicData>> entries;
  if (tagType == PaintTagType::favorite) {
    entries = GetFavoriteTypeData();
  } else if (tagType) {
    entries = GetPaintedTypeData(*tagType);
  }
  const auto rows = CustomUIData::PackupDatas(NewPaintedWindow::m_instance, entries ? &*entries : nullptr, false,
                                              PicTypeInUI::baseType, ScrollViewItemSizeUtil::GetListAdaptType(), false);
  // Both tests are needed: PackupDatas returns none for missing or empty input, but an empty list
  // when no entry could be made into a row.
  if (rows && !rows->empty()) {
    for (const ScrollViewCustomItemData& row : *rows) {
      const bool jigsaw = row.itemType == CustomItemType::jigsaw;
      // The rows read their data as a shared record, as the gallery's do.
      myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
          jigsaw ? "JigsawTotalListItem" : "NormalTotalListItem", std::make_shared<ScrollViewCustomItemData>(row),
          row.itemSize, !jigsaw));
    }
    // Makes up for the position reset above, once the rows are in and before the final Refresh. A
    // kind that was never scrolled has no entry and starts at the top.
    if (tagType) {
      if (auto found = listLastPos.find(*tagType); found != listLastPos.end()) {
        myScrollView->SetContentPosition(found->second.contentPos, false);
      }
    }
  } else if (tagType) {
    // The tip fills the view inside the padding: a view of 1000 by 1600 with 40 on each side and
    // 200 at the bottom leaves 920 by 1400.
    const Padding padding = myScrollView->padding();
    const glm::vec2 view = myScrollView->GetNode().Size();
    const glm::vec2 size{view.x - static_cast<float>(padding.left + padding.right),
                         view.y - static_cast<float>(padding.top + padding.bottom)};
    // The size goes in twice, once in the tip's own data, which its OnRefreshData applies, and
    // once for the list item.
    myScrollView->AddData(std::make_shared<GalleryScrollViewItemData>(
        "MyPaintNonPicTipPanel", NewPaintedNoDataTipData{*tagType, size}, size, true));
  }
  myScrollView->Refresh(true);
}

void PaintedSinglePicList::ScrollToTop() {
  if (!myScrollView || myScrollView->isTweening()) return;
  myScrollView->StopScroll(false);
  const float viewport = myScrollView->ViewSize().y;
  // From far down, the list first jumps to two viewports from the top, so the scroll that follows
  // has a short way to go. With a viewport of 1000 and a position of 9000 it starts at 2000; from
  // 1500 it starts where it is.
  if (myScrollView->ContentPosition().y > 2 * viewport) {
    myScrollView->SetContentPosition({myScrollView->ContentPosition().x, 2 * viewport}, false);
    // The jump can pass over many rows, so the list is refreshed for the new place before the
    // scroll begins.
    myScrollView->Refresh(false);
  }
  myScrollView->ScrollToItem(0, 0.2f, nullptr);
}

engine::Ref<engine::Node> PaintedSinglePicList::FindSinglePictureItem(const std::string& picName) {
  engine::Ref<engine::Node> found;
  if (!myScrollView) return found;
  myScrollView->ForeachItem([&](IScrollViewItemHandler& item) {
    if (found) return;
    // The tip is not a TotalListBaseItem, so the cast gives null and it is passed over.
    if (auto* row = dynamic_cast<TotalListBaseItem*>(&item)) found = row->FindSinglePictureItem(picName);
  });
  return found;
}

engine::Ref<CoinPriceComponent> PaintedSinglePicList::GetADUnlockComponent(const std::string& picName) {
  engine::Ref<CoinPriceComponent> found;
  if (!myScrollView) return found;
  myScrollView->ForeachItem([&](IScrollViewItemHandler& item) {
    if (found) return;
    if (auto* row = dynamic_cast<TotalListBaseItem*>(&item)) {
      // A row without this picture gives no cell, and the search goes on with the next row.
      if (auto cell = row->GetSingleListPictureItem(picName)) found = cell->CoinPrice();
    }
  });
  return found;
}

void NewPaintedNoDataTipComp::Bind(engine::Fields& fields) {
  fields("notFinish_nonPic", notFinish_nonPic)("finished_nonPic", finished_nonPic)("favorite_nonPic", favorite_nonPic);
  fields("notFinish_noneBtn", notFinish_noneBtn)("finish_noneBtn", finish_noneBtn)("favorite_noneBtn",
                                                                                   favorite_noneBtn);
}

void NewPaintedNoDataTipComp::OnInit() {
  ScrollViewItem::OnInit();
  // Whichever tip is shown, its button leads to the gallery; buttons that are not bound are
  // skipped.
  for (const auto& button : {notFinish_noneBtn, finish_noneBtn, favorite_noneBtn}) {
    if (!button) continue;
    button->on_click.Add(this, [] {
      if (GameMainWindow::instance)
        GameMainWindow::instance->ChangeSelectPanel(GameMainPanelType::Gallery, nullptr, false, true);
    });
  }
}

void NewPaintedNoDataTipComp::OnRefreshData(int, const std::any& data) {
  const auto* tip = std::any_cast<NewPaintedNoDataTipData>(&data);
  // At most one of the three is shown. Data of another type hides them all and leaves the size
  // unchanged.
  if (notFinish_nonPic) notFinish_nonPic->SetActive(tip && tip->tagType == PaintTagType::notFinish);
  if (finished_nonPic) finished_nonPic->SetActive(tip && tip->tagType == PaintTagType::finished);
  if (favorite_nonPic) favorite_nonPic->SetActive(tip && tip->tagType == PaintTagType::favorite);
  if (tip) SetSize(tip->size);
}

}  // namespace Tessary::UI
