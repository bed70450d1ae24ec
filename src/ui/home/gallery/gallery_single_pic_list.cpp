/*
 * Fills one gallery page with the pictures of a single category and keeps it up to date.
 * OnRefreshData picks the category and sizes the list, then RefreshSubList turns GetData's packed
 * entries into rows and adds a tail or placeholder row. Further pictures are requested either from
 * GetData, when the category still needs its first request, or from the pull-up actions, and
 * finished loads come back through the events hooked up in Subscribe. Scroll positions and request
 * records are static and keyed by category id, so every page object shares them. The page also
 * works with the gallery window, whose folding header sets the top padding and the lowest scroll
 * offset.
 */
#include "ui/home/gallery/gallery_single_pic_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/util/game_util.h"
#include "data/records/base_picture.h"
#include "data/records/pic_data.h"
#include "engine/core/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/api/net_config_data_load_helper.h"
#include "picture/entering/game_asset_background_loader.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/cells/total_list_items.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/rows/custom_ui_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/lists/gallery_scroll_view.h"
#include "ui/widgets/refresh/pull_refresh.h"

namespace Tessary::UI {

ENGINE_COMPONENT(GallerySinglePicList);

namespace {

bool Online() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }

// Null when there is no tip window, so each caller tests the result before using it.
TopTipWindow* TopTip() { return TopTipWindow::m_instance.Get(); }

// Payload for rows that hold no pictures. Its type differs from ScrollViewCustomItemData, and
// PreLoadPicture relies on that to notice such a row.
std::shared_ptr<IEmptyScrollItemData> Empty(glm::vec2 size, Gallery_EmptyScrollItemData::Type type) {
  return std::make_shared<Gallery_EmptyScrollItemData>(size, type);
}

// Wallpaper, jigsaw and Facebook entries have their own templates; any other type falls back to
// the normal row.
const char* TemplateOf(CustomItemType type) {
  switch (type) {
    case CustomItemType::jigsaw:
      return GallerySinglePicList::kJigsawTemplate;
    case CustomItemType::wallPaper:
      return GallerySinglePicList::kWallPaperTemplate;
    case CustomItemType::facebook:
      return GallerySinglePicList::kFaceBookTemplate;
    default:
      return GallerySinglePicList::kNormalTemplate;
  }
}

}  // namespace

void FitViewportToScreen(ScrollView& list) {
  // A list reads its viewport's box once, from the top-left corner: the page fills the screen.
  if (engine::Node* viewport = list.Viewport().Get()) {
    viewport->SetAnchors({0, 1}, {0, 1});
    viewport->SetPivot({0, 1});
    viewport->SetSizeDelta(GameUtil::GetUICanvasSize());
    viewport->SetAnchoredPosition({0, 0});
  }
}

namespace {}  // namespace

std::shared_ptr<GalleryScrollViewItemData> GallerySinglePicList::TailRow(const char* templateName, glm::vec2 size,
                                                                         Gallery_EmptyScrollItemData::Type type) {
  // Not a base entry: a row as wide as the list never takes the slot left beside an odd last picture, where it
  // would stick out of the screen, but starts a line of its own below it.
  return std::make_shared<GalleryScrollViewItemData>(templateName, Empty(size, type), size, false);
}

namespace {

// Null for a row that is not a TotalListBaseItem, which the cell searches below then skip.
TotalListBaseItem* RowItem(IScrollViewItemHandler& item) { return dynamic_cast<TotalListBaseItem*>(&item); }

}  // namespace

void GallerySinglePicList::Bind(engine::Fields& fields) {
  fields("myScrollView", myScrollView)("pullRefresh", pullRefresh);
}

// Remembered positions and request records.

void GallerySinglePicList::UpdateLastPos(int id, int /*index*/, glm::vec2 /*pos*/, glm::vec2 contentPos) {
  listLastPos[id].contentPos = contentPos;
}

// Null when the category has no stored position yet. The pointer leads into the shared map, so a
// later UpdateLastPos for the same id changes what it shows.
const GallerySinglePicList::LastScrollViewPosData* GallerySinglePicList::GetLastPos(int id) {
  auto found = listLastPos.find(id);
  return found == listLastPos.end() ? nullptr : &found->second;
}

// Looks the id up with find rather than operator[], so asking about a category does not create a
// record for it.
bool GallerySinglePicList::GetRequestRecord(int id) {
  auto found = classRequestRecord.find(id);
  return found != classRequestRecord.end() && found->second;
}

// Set-up.

void GallerySinglePicList::OnInit() {
  PageViewItem::OnInit();
  if (CanLockScrollView* list = myScrollView.Get()) {
    FitViewportToScreen(*list);
    list->Init();
    list->OnValueChanged.Add(this, &GallerySinglePicList::OnListValueChanged);
    list->OnScrolling.Add(this, &GallerySinglePicList::OnListScrolling);
    list->OnReuseItem.Add(this, &GallerySinglePicList::OnListReuseItem);
  }
  if (PullRefresh* refresh = pullRefresh.Get()) {
    refresh->Init();
    engine::Ref<GallerySinglePicList> self(this);
    // Pull-up and tail refresh share this action. If both fire, DoPullUpLoad's check for a running
    // load keeps the second from sending another request.
    auto nextPage = [self] {
      if (GallerySinglePicList* page = self.Get()) page->DoPullUpLoad();
      return false;
    };
    refresh->SetPullUpAction(this, nextPage);
    refresh->SetTailRefreshAction(this, nextPage);
  }
  Game::UI::UIManager::Instance()->PreLoadWindow<TopTipWindow>();
}

void GallerySinglePicList::OnActivate() { Subscribe(); }

// Dropping the category last leaves classId() at -1 and className() empty. OnListValueChanged then
// stores nothing and DoPullUpLoad returns at once until OnRefreshData sets a new category.
void GallerySinglePicList::OnRecycle() {
  if (CanLockScrollView* list = myScrollView.Get()) list->ClearData();
  Unsubscribe();
  m_picClass.reset();
}

// Handlers that change which pictures belong in the list rebuild it with RefreshSubList; those
// that only change how a picture looks go through refreshCells, which keeps the rows. The handlers
// hold a plain this, so an event added here also needs its RemoveAll in Unsubscribe.
void GallerySinglePicList::Subscribe() {
  // A subscribed page can be inactive in the hierarchy; its handlers then do nothing.
  auto whenActive = [this] { return GetNode().ActiveInHierarchy(); };
  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Add(
      this, [this, whenActive](const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args) {
        // The event is shared by all pages, so a result for another category is ignored here.
        if (!whenActive() || !args || args->picClassId != classId()) return;
        RefreshSubList();
        // Has to follow the rebuild, because the preload starts from the last live row of the new
        // list.
        PreLoadPicture();
      });
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig.Add(this, [this, whenActive](const auto&) {
    if (whenActive() && IsFacebookClass()) RefreshSubList();
  });
  auto refreshCells = [this, whenActive] {
    if (!whenActive()) return;
    if (CanLockScrollView* list = myScrollView.Get()) list->RefreshItem();
  };
  GameResponse::Data::onMyPictureSyncFinish.Add(this, [refreshCells](const auto&) { refreshCells(); });
  GameResponse::Data::onPicDataRecovered.Add(this, [refreshCells](const auto&) { refreshCells(); });
  UIBridge::onAccountLogoutFinish.Add(this, [refreshCells](const std::shared_ptr<AccountLogoutFinishArgs>& args) {
    if (args && args->success) refreshCells();
  });
  UIBridge::onSettingValueChanged.Add(this, [this, whenActive](const std::shared_ptr<SettingValueChangedArgs>& args) {
    if (whenActive() && args && args->settingType == SettingValueChangedArgs::SettingType::hideColored) {
      RefreshSubList();
    }
  });
  GameResponse::Data::onAddOrRemoveDislikePic.Add(this, [this, whenActive](const auto&) {
    if (whenActive()) RefreshSubList();
  });
}

void GallerySinglePicList::Unsubscribe() {
  GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig.RemoveAll(this);
  GameResponse::Data::onMyPictureSyncFinish.RemoveAll(this);
  GameResponse::Data::onPicDataRecovered.RemoveAll(this);
  UIBridge::onAccountLogoutFinish.RemoveAll(this);
  UIBridge::onSettingValueChanged.RemoveAll(this);
  GameResponse::Data::onAddOrRemoveDislikePic.RemoveAll(this);
}

// The data must hold an int category id. Any other type, or an id the content store does not know,
// leaves the page without a category and the method stops before touching the list. listAdapt is
// settled first, since the item size, side padding, spacing and later the packing in GetData all
// depend on it.
void GallerySinglePicList::OnRefreshData(int /*index*/, const std::any& data) {
  const int* id = std::any_cast<int>(&data);
  m_picClass = id ? NetDataHelper::GetPicClassById(*id) : std::nullopt;
  if (!m_picClass) return;
  listAdapt = IsJigsawClass() ? ListAdaptType::normal : ScrollViewItemSizeUtil::GetListAdaptType();
  if (CanLockScrollView* list = myScrollView.Get()) {
    NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get();
    GameMainWindow* home = GameMainWindow::instance.Get();
    list->set_baseItemSize(
        ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, IsWallPaperClass(), listAdapt));
    // Paddings are whole numbers, so heights are rounded up: a header of 120.3 gives 121, and the
    // first row does not start beneath its edge.
    list->set_paddingTop(gallery ? static_cast<int>(std::ceil(gallery->GetTopRectHeight())) : 0);
    list->set_paddingBottom(home ? static_cast<int>(std::ceil(home->GetBottomMenuHeight())) : 0);
    const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(listAdapt));
    list->set_paddingLeft(side);
    list->set_paddingRight(side);
    list->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace *
                    ScrollViewItemSizeUtil::GetListItemScaleX(listAdapt));
    const float bannerHeight = gallery ? gallery->TopFoldLimit() + NewGalleryWindow::kTopFoldKeep : 0;
    // Even a short list has to scroll far enough to fold the header. With a viewport as tall as
    // the canvas, say 1920, and a bannerHeight of 300, the content is at least 2220 high, which
    // leaves 300 of travel.
    list->MinContentHeigth = bannerHeight + GameUtil::GetUICanvasSize().y;
  }
  RefreshSubList();
  // The tip counts the pictures of the category, so it waits until the category data has been
  // received.
  if (NetDataHelper::IsReceivePicClassData()) CheckIsNeedShowRequestTip();
}

// True only for the page that the gallery's page list has as its main item; false while there is
// no gallery window.
bool GallerySinglePicList::IsVisiblePage() const {
  NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get();
  CanLockPageView* pages = gallery ? gallery->PageList().Get() : nullptr;
  return pages && pages->mainItem().Get() == this;
}

// The list.

GallerySinglePicList::PageData GallerySinglePicList::GetData() {
  PageData data;
  if (!m_picClass) return data;
  std::vector<CustomSinglePicData> pictures;
  if (IsFacebookClass()) {
    if (const std::vector<FacebookPicture>* list = NetDataHelper::GetFacebookPicList()) {
      // Counted before disliked pictures are dropped, so that an empty source can be told from one
      // whose pictures were all filtered out.
      data.rawCount = static_cast<int>(list->size());
      for (const FacebookPicture& picture : *list) {
        if (!DataHelper::IsDisLikePicture(picture.GetPicNameID())) {
          pictures.emplace_back(std::make_shared<FacebookPicture>(picture));
        }
      }
    }
  } else if (const std::vector<std::string>* names = NetDataHelper::GetNetPictureList(classId())) {
    data.rawCount = static_cast<int>(names->size());
    for (const std::string& name : *names) {
      if (!DataHelper::IsDisLikePicture(name)) pictures.emplace_back(name, PicTypeInUI::gallery);
    }
  }
  NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get();
  engine::Ref<engine::Component> window = gallery ? engine::Ref<engine::Component>(gallery) : nullptr;
  const bool hideFinished = UIConfigHelper::GetHideColoredSwitch();
  data.entries = CustomUIData::PackupDatas(window, &pictures, hideFinished,
                                           IsFacebookClass() ? PicTypeInUI::bonus : PicTypeInUI::gallery, listAdapt,
                                           IsWallPaperClass());
  if (!IsFacebookClass()) {
    // Asks when no load is running, the store wants data, and either the list is empty or the
    // category has no request record. A category with 40 names and a record is left alone, while
    // one with 0 names is asked for again despite its record.
    if (!NetDataHelper::IsNetPictureListLoading(classId()) && NetDataHelper::IsNeedRequestData(classId()) &&
        (data.rawCount == 0 || !GetRequestRecord(classId()))) {
      LoadGalleryDataWithPullDown();
    }
    // With 40 names and every one dropped this is true; with 0 names it is false, because nothing
    // was there to filter. RefreshSubList picks its placeholder by it.
    data.allFilteredOut = data.rawCount > 0 && (!data.entries || data.entries->empty());
  } else {
    // The banner goes in even when packing gave nothing, so a Facebook page always has at least
    // one entry and does not reach the placeholder branch of RefreshSubList.
    if (!data.entries) data.entries.emplace();
    ScrollViewCustomItemData banner;
    banner.itemType = CustomItemType::facebook;
    banner.listAdapt = listAdapt;
    banner.itemSize = ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, false, listAdapt);
    data.entries->insert(data.entries->begin(), std::move(banner));
  }
  return data;
}

// Throws the rows away and builds them again, then puts the scroll position back. Pull refresh is
// switched off first and comes back on only where another page can be asked for, that is when the
// list is neither loading nor at its end.
void GallerySinglePicList::RefreshSubList() {
  CanLockScrollView* list = myScrollView.Get();
  if (!list) return;
  list->ClearData();
  if (PullRefresh* refresh = pullRefresh.Get()) refresh->SetEnabled(false);
  PageData data = GetData();
  // Read after GetData, because that call may itself have started a request.
  const bool loading = !IsFacebookClass() && NetDataHelper::IsNetPictureListLoading(classId());
  const bool atEnd = !IsFacebookClass() && NetDataHelper::IsNetPictureListEnd(classId());
  const float rowWidth = ScrollViewItemSizeUtil::Get_Real_OneRawItemWidth(listAdapt);
  const bool hasEntries = data.entries && !data.entries->empty();
  using Type = Gallery_EmptyScrollItemData::Type;
  if (hasEntries) {
    for (ScrollViewCustomItemData& entry : *data.entries) {
      // Jigsaw rows are the only picture rows not added as base items.
      const bool baseItem = entry.itemType != CustomItemType::jigsaw;
      // Size and template are read before the entry is moved into its row. Inside the call below
      // the order in which arguments are evaluated is not fixed, so reading them there could meet
      // an emptied entry.
      const glm::vec2 size = entry.itemSize;
      const char* name = TemplateOf(entry.itemType);
      list->AddData(std::make_shared<GalleryScrollViewItemData>(
          name, std::make_shared<ScrollViewCustomItemData>(std::move(entry)), size, baseItem));
    }
    // The end row wins over the loading row. With neither, pull refresh is enabled so that the
    // user can fetch the next page.
    if (atEnd) {
      const glm::vec2 size{rowWidth, Gallery_EmptyScrollItemData::origin_EndTip_Height};
      list->AddData(TailRow(kEndTipTemplate, size, Type::endTip));
    } else if (loading) {
      const glm::vec2 size{rowWidth, Gallery_EmptyScrollItemData::orgin_Insert_Tip_Height};
      list->AddData(TailRow(kInsertLoadingTemplate, size, Type::insertLoading));
    } else if (PullRefresh* refresh = pullRefresh.Get()) {
      refresh->SetEnabled(true);
    }
  } else {
    const glm::vec2 size = ScrollViewItemSizeUtil::GetGalleryLoadingSize(listAdapt);
    // The text tip needs both conditions: the server has no more pictures and those it gave were
    // all filtered out. Every other empty case shows the loading placeholder, even an ended list
    // with no names at all.
    if (atEnd && data.allFilteredOut) {
      list->AddData(
          std::make_shared<GalleryScrollViewItemData>(kTextTipTemplate, Empty(size, Type::textTipPanel), size, true));
    } else {
      list->AddData(
          std::make_shared<GalleryScrollViewItemData>(kLoadingTipTemplate, Empty(size, Type::loadingTip), size, true));
    }
    // An empty page that is idle and not at its end keeps pull refresh on, so the user can still
    // ask for pictures.
    if (!atEnd && !loading) {
      if (PullRefresh* refresh = pullRefresh.Get()) refresh->SetEnabled(true);
    }
  }
  const LastScrollViewPosData* last = GetLastPos(classId());
  glm::vec2 position = list->ContentPosition();
  // exchange hands back the category the scroll belonged to and stores the current one. Going from
  // 3 to 5 resets y to 0; refreshing 5 again keeps it.
  if (std::exchange(m_scrolledClassId, classId()) != classId()) position.y = 0;
  // Only the visible page returns to its remembered offset. Otherwise y is raised at least to the
  // header's position: with the header at 120, a y of 0 becomes 120 and a y of 300 stays.
  if (IsVisiblePage() && hasEntries && last) {
    position.y = last->contentPos.y;
  } else if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get()) {
    position.y = std::max(position.y, static_cast<float>(gallery->GetTopViewPosY()));
  }
  list->SetContentPosition(position, false);
  list->Refresh(true);
}

// Loading.

void GallerySinglePicList::LoadGalleryDataWithPullDown() {
  const std::string name = className();
  if (TopTipWindow* tip = TopTip()) tip->CheckSlowConnectTimer(fmt::format("Gallery - [{}] - [{}]", "PullDown", name));
  // Remembered for the callback, so that a success replaces the loading tip only if this request
  // was due to show it.
  const bool tipDue = isAllClass() && Online() && GlobalData::IsNeedShowRequestTip();
  if (tipDue) {
    if (TopTipWindow* tip = TopTip()) {
      tip->ShowTip(DataHelper::GetLocalizationText("Loading new pictures..."), TopTipWindowType::Tips, true);
    }
  }
  engine::Ref<GallerySinglePicList> self(this);
  NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(classId(), name,
                                                            {this, [self, tipDue](NetLoadResponseType type, int id) {
                                                               if (GallerySinglePicList* page = self.Get())
                                                                 page->OnPullDownFinish(tipDue, type, id);
                                                             }});
}

// A success or a broken answer is recorded, so GetData does not repeat the request while the
// category has pictures. Results such as NoNetwork leave no record, and the next GetData may ask
// again.
void GallerySinglePicList::OnPullDownFinish(bool tipDue, NetLoadResponseType responseType, int id) {
  TopTipWindow* tip = TopTip();
  switch (responseType) {
    case NetLoadResponseType::Success:
      if (tipDue) CheckIsNeedShowRequestTip();
      if (tip) tip->OpenAutoHide();
      // Uses the id from the answer and not classId(), since the page may have moved to another
      // category in the meantime.
      AddRequestRecord(id);
      break;
    case NetLoadResponseType::DataIsUnload:
    case NetLoadResponseType::Loading:
    case NetLoadResponseType::NoNetwork:
    case NetLoadResponseType::Unknown:
      if (tip) tip->OnlyCheckNet();
      break;
    case NetLoadResponseType::Error404:
    case NetLoadResponseType::JsonDataError:
    case NetLoadResponseType::GameDataError:
      if (tip) tip->OpenAutoHide();
      AddRequestRecord(id);
      break;
    default:
      if (tip) tip->OpenAutoHide();
      break;
  }
}

// Asks for the next page of pictures. An empty name covers a page without a category; Facebook
// lists, running loads and ended lists are also turned away.
void GallerySinglePicList::DoPullUpLoad() {
  const std::string name = className();
  if (name.empty() || IsFacebookClass() || NetDataHelper::IsNetPictureListLoading(classId()) ||
      NetDataHelper::IsNetPictureListEnd(classId())) {
    return;
  }
  // The loading row goes in before the request, so OnLoadFinish has a row to remove if the load
  // fails.
  CallOpenLoading();
  if (TopTipWindow* tip = TopTip()) tip->CheckSlowConnectTimer(fmt::format("Gallery - [{}] - [{}]", "PullUp", name));
  NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(classId(), name,
                                                            {this, &GallerySinglePicList::OnLoadFinish});
}

void GallerySinglePicList::OnLoadFinish(NetLoadResponseType responseType, int /*classId*/) {
  TopTipWindow* tip = TopTip();
  // The loading row is not removed here: the RefreshSubList hooked to
  // onAfterFinishLoadNetPictureDataList clears it together with the other rows.
  if (responseType == NetLoadResponseType::Success) {
    if (tip) tip->OpenAutoHide();
    return;
  }
  CallCloseLoading();
  if (!tip) return;
  switch (responseType) {
    case NetLoadResponseType::DataIsUnload:
    case NetLoadResponseType::Loading:
    case NetLoadResponseType::NoNetwork:
    case NetLoadResponseType::Unknown:
      tip->OnlyCheckNet();
      break;
    default:
      tip->OpenAutoHide();
      break;
  }
}

void GallerySinglePicList::CallOpenLoading() {
  CanLockScrollView* list = myScrollView.Get();
  if (!list) return;
  const auto& entries = list->DataList();
  // One loading row is enough; RefreshSubList may already have added it.
  if (!entries.empty() && entries.back()->GetTemplateName() == kInsertLoadingTemplate) return;
  const glm::vec2 size{ScrollViewItemSizeUtil::Get_Real_OneRawItemWidth(listAdapt),
                       Gallery_EmptyScrollItemData::orgin_Insert_Tip_Height};
  list->AddData(TailRow(kInsertLoadingTemplate, size, Gallery_EmptyScrollItemData::Type::insertLoading));
  list->Refresh(false);
}

void GallerySinglePicList::CallCloseLoading() {
  CanLockScrollView* list = myScrollView.Get();
  if (!list) return;
  const auto& entries = list->DataList();
  // Removes the last row only if it is the loading row, so a list rebuilt in the meantime loses no
  // picture.
  if (entries.empty() || entries.back()->GetTemplateName() != kInsertLoadingTemplate) return;
  list->DeleteData(static_cast<int>(entries.size()) - 1);
  list->Refresh(true);
}

// The new-pictures tip.

std::string GallerySinglePicList::NewPicturesTipText(int id) {
  if (GlobalData::isNewUser) return DataHelper::GetLocalizationText("New pictures added");
  int count = 0;
  if (const std::vector<std::string>* names = NetDataHelper::GetNetPictureList(id)) {
    const YTime::DateTime today = DataHelper::GetDate();
    const YTime::DateTime lastLogin = GlobalData::lastLoginDateTimeCache.Get();
    for (const std::string& name : *names) {
      std::shared_ptr<IPicData> data = DataHelper::GetGenericPicData(name);
      if (!data) continue;
      const YTime::DateTime unlock = data->GetUnlockDate();
      if (GameUtil::IsSameDay(unlock, today) || unlock > lastLogin) ++count;
    }
  }
  const std::string format = DataHelper::GetLocalizationText("new pictures added");
  // The localized text is known only at run time, hence fmt::runtime. An empty translation falls
  // back to the English sentence, and {0} takes the count.
  return fmt::format(fmt::runtime(format.empty() ? std::string("{0} new pictures added") : format), count);
}

// Shows the tip for the all-pictures category only, and then clears the global flag so that later
// calls do nothing until it is set again. When offline it returns before clearing, which keeps the
// tip due.
void GallerySinglePicList::CheckIsNeedShowRequestTip() {
  if (!isAllClass() || !Online() || !GlobalData::IsNeedShowRequestTip()) return;
  if (TopTipWindow* tip = TopTip()) {
    tip->ShowTip(NewPicturesTipText(classId()), TopTipWindowType::Tips, false);
    tip->OpenAutoHide();
  }
  GlobalData::set_IsNeedShowRequestTip(false);
}

// Scrolling.

void GallerySinglePicList::ScrollToTop(std::function<void()> onFinish) {
  CanLockScrollView* list = myScrollView.Get();
  if (!list || !IsVisiblePage()) return;
  PageData data = GetData();
  if (!data.entries || data.entries->empty() || data.allFilteredOut || list->isTweening()) return;
  list->StopScroll(false);
  // Caps the distance the short tween has to cover. With a view 1920 high, a list at 9600 first
  // jumps to 3840 and glides from there; a list at 3000 glides from where it is.
  const float limit = list->ViewSize().y * 2;
  if (list->ContentPosition().y > limit) {
    list->SetContentPosition({list->ContentPosition().x, limit}, false);
    list->Refresh(false);
  }
  list->ScrollToItem(0, kScrollToTopSeconds, std::move(onFinish));
}

void GallerySinglePicList::OnListValueChanged(glm::vec2 /*lastPos*/, glm::vec2 curPos) {
  // Stored under the current category, which is where RefreshSubList later finds it. Without a
  // category nothing is stored, as the id would be -1.
  if (m_picClass) UpdateLastPos(classId(), 0, {0, 0}, curPos);
}

void GallerySinglePicList::OnListScrolling(bool /*byDrag*/, glm::vec2 lastPos, glm::vec2 curPos) {
  if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get())
    gallery->UpdateTopRectPosByScroll(lastPos, curPos);
  // While a list holds the scroll lock the long-press mask is left as it is.
  if (!CanLockScrollRectCtrl::Instance()->HaveLock()) LongPressMaskComp::CheckToHideLastMaskAndSetCurMask({});
}

void GallerySinglePicList::OnListReuseItem(MoveDirection direction) {
  if (direction == MoveDirection::Up) PreLoadPicture();
}

// Requests icons for the rows just below the last live one. The count is checked after each whole
// row, so it can overshoot: with 3 pictures per row it stops after 7 rows, at 21.
void GallerySinglePicList::PreLoadPicture() {
  CanLockScrollView* list = myScrollView.Get();
  if (!list || !list->LastItem()) return;
  const auto& entries = list->DataList();
  int asked = 0;
  for (int i = list->LastItem()->dataIndex() + 1; i < static_cast<int>(entries.size()); ++i) {
    const auto* row = std::any_cast<std::shared_ptr<ScrollViewCustomItemData>>(&entries[i]->GetData());
    // The any_cast gives null for a tail or placeholder row, which marks the end of the picture
    // rows.
    if (!row || !*row) break;
    for (const CustomSinglePicData& info : (*row)->singleInfos) {
      if (info.picNameID) GameAssetBackgroundLoader::Instance()->LoadImageIcon(*info.picNameID);
      ++asked;
    }
    if (asked >= kPreloadPictureCount) break;
  }
}

// Finding cells.

engine::Ref<engine::Node> GallerySinglePicList::FindSinglePictureItem(const std::string& picName) {
  engine::Ref<engine::Node> found;
  CanLockScrollView* list = myScrollView.Get();
  if (picName.empty() || !list) return found;
  list->ForeachItem([&](IScrollViewItemHandler& item) {
    // The visit cannot be cut short from inside, so once there is a match the remaining rows are
    // skipped and the first one is kept.
    if (found) return;
    if (TotalListBaseItem* row = RowItem(item)) found = row->FindSinglePictureItem(picName);
  });
  return found;
}

engine::Ref<NormalListPictureItem> GallerySinglePicList::GetSingleListPictureItem(const std::string& picName) {
  engine::Ref<NormalListPictureItem> found;
  CanLockScrollView* list = myScrollView.Get();
  if (picName.empty() || !list) return found;
  list->ForeachItem([&](IScrollViewItemHandler& item) {
    if (found) return;
    if (TotalListBaseItem* row = RowItem(item)) found = row->GetSingleListPictureItem(picName);
  });
  return found;
}

// The index starts at 1 and counts only active cells of normal rows; jigsaw, wallpaper and banner
// rows do not count unless they are NormalTotalListItem too. Index 2 gives the second such cell,
// while 0 or an index past the last one gives no name.
std::optional<std::string> GallerySinglePicList::GetNormalPicNameByIndex(int index) {
  std::optional<std::string> name;
  CanLockScrollView* list = myScrollView.Get();
  if (index < 0 || !list) return name;
  int count = 0;
  list->ForeachItem([&](IScrollViewItemHandler& item) {
    if (name) return;
    auto* row = dynamic_cast<NormalTotalListItem*>(&item);
    NormalListPictureItem* cell = row ? row->SingleItem().Get() : nullptr;
    if (!cell || !cell->GetNode().ActiveInHierarchy()) return;
    if (++count == index) name = cell->picName();
  });
  return name;
}

}  // namespace Tessary::UI
