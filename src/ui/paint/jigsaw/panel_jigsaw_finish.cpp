/*
 * Lays out the pieces of one jigsaw group as a grid and offers actions that depend on whether the
 * whole group is finished. ShowView packs its arguments into context data, OnBeforeShow unpacks
 * them, UpdateData finds the group, and RefreshPage builds the page that EnterAnimation measures
 * for its flight. OnShow starts the recovery of damaged or missing pieces, one by one. Share,
 * save, delete and watermark taps leave through SendBtnMsg as bridge messages. The flights in and
 * out share m_seq and isAnimationIng.
 */
#include "ui/paint/jigsaw/panel_jigsaw_finish.h"

#include <algorithm>
#include <cmath>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/util/game_util.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/prop_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/selectable.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "picture/recovery/paint_recover_tools.h"
#include "picture/textures/cache_extension.h"
#include "progress/save/player_data_proxy.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/paint/detail/lose_progress_confirm.h"
#include "ui/paint/finish/water_mark_panel.h"
#include "ui/widgets/core/set_shown.h"
#include "ui/widgets/like/click_like_root.h"

namespace Tessary::UI {

ENGINE_COMPONENT(JigsawPicFinishItem);
ENGINE_COMPONENT(Panel_JigsawFinish);

namespace {

constexpr float kCornerRadius = 40;
constexpr float kFlySeconds = 0.46f;
constexpr float kGridFadeSeconds = 0.3f;
constexpr float kPageFadeSeconds = 0.2f;
constexpr float kFrameFadeSeconds = 0.1f;
// On the way in the frame fades from 0.35 to 0.45 s, just before the flight ends at 0.46 s. On the
// way out it is gone by 0.1 s, and the flight itself starts only at 0.35 s and ends at 0.81 s.
constexpr float kFrameFadeAt = 0.35f;
constexpr float kNextIconSpacing = 10;
// The page sizes its grid in the phone list's design units; the whole grid is then scaled to the page.
constexpr ListAdaptType kListAdapt = ListAdaptType::normal;

// Adds the group's id and its present finish count to the action. A null group sends nothing, so
// callers can pass jigsawPictureGroup.get() without a test.
void SendSchedule(const BasePictureGroup* group, StatisticsHelper_New::Action_JigsawPic_Finish action) {
  if (group) StatisticsHelper_New::Send_JigsawPic_Finish(action, group->groupId(), group->GetFinishCount());
}

// The funnel is counted by picture id, so an action on the group is reported once for each of its
// pieces.
void SendFunnelForEveryPiece(const BasePictureGroup* group, StatisticsImageFunnelOperationNormalType step) {
  engine::Ref<Statisticser> statistics = Statisticser::Instance();
  if (!statistics || !group) return;
  for (const std::shared_ptr<IPicData>& piece : group->picList()) {
    if (piece) statistics->SendImageFunnelNormalEvent(piece->GetPicNameID(), step);
  }
}

}  // namespace

// A piece.

void JigsawPicFinishItem::OnInit() {
  if (btn) btn->on_click.Add(this, &JigsawPicFinishItem::OnBtnClick);
}

// An empty name hides the cell; RefreshPieces relies on this for a null entry in the group's list.
// Otherwise the name and the finish flag must be stored before the two calls at the end, which
// read them.
void JigsawPicFinishItem::SetItem(const std::string& picName, bool allFinish) {
  if (picName.empty()) {
    HidePic();
    return;
  }
  isAllPicFinish = allFinish;
  m_picName = picName;
  GetNode().SetActive(true);
  ReloadPicture();
  CheckPaintInfo();
}

// Also called by OnPieceRecovered, to replace what the cell showed before its picture was
// recovered. A hidden cell has no name and loads nothing.
void JigsawPicFinishItem::ReloadPicture() {
  if (!m_picName.empty()) CacheExtension::LoadPictureSmart(img_pic, m_picName, LoadPriority::Normal, {});
}

void JigsawPicFinishItem::HidePic() {
  // Clearing the name makes a later ReloadPicture a no-op, and clearing the texture makes
  // HasTexture false, so a reused cell does not count the previous group's picture as loaded.
  m_picName.clear();
  CacheExtension::SetTexture(img_pic, {});
  GetNode().SetActive(false);
}

bool JigsawPicFinishItem::HasTexture() const { return img_pic && img_pic->HasTexture(); }

void JigsawPicFinishItem::SetCorners(bool topLeft, bool topRight, bool bottomLeft, bool bottomRight) {
  if (engine::RawImage* image = img_pic.Get()) {
    // The radii go clockwise from the top left, so bottom right comes before bottom left, unlike
    // the order of this method's parameters.
    image->SetCornerRadii({topLeft ? kCornerRadius : 0, topRight ? kCornerRadius : 0, bottomRight ? kCornerRadius : 0,
                           bottomLeft ? kCornerRadius : 0});
  }
}

void JigsawPicFinishItem::CheckPaintInfo() {
  // A whole set shows no painting marks; a piece still open shows whether it is begun.
  PicPaintStatusComp* status = picPaintStatusComp.Get();
  if (!status) return;
  if (isAllPicFinish) {
    status->Hide();
    return;
  }
  // The ordinary cell's tag, as in the gallery.
  const std::shared_ptr<IPicData> picture = PictureCatalogue::Current().GetGenericPicData(m_picName);
  status->SetPicStatus(picture.get(), PicViewType::Gallery);
}

void JigsawPicFinishItem::OnBtnClick() {
  // The cell hands over itself and decides nothing; whether a tap opens the piece is settled in
  // OnItemClick.
  if (clickHandler) clickHandler(engine::Ref<JigsawPicFinishItem>(this));
}

void JigsawPicFinishItem::Bind(engine::Fields& fields) {
  fields("rect_Content", rect_Content)("picRoot", picRoot)("img_pic", img_pic)("btn", btn);
  fields.Optional("picPaintStatusComp", picPaintStatusComp);
}

// The page.

void Panel_JigsawFinish::ShowView(const std::string& pic, bool isFromPaintFinish,
                                  std::shared_ptr<PictureItemClickArgs> clickArgs,
                                  engine::Ref<engine::Node> finishPicRect, engine::Ref<engine::Component> picWindow) {
  // A null finishPicRect is allowed and matters: it makes the page fly out of the list cell found
  // through picWindow instead of from the finish screen's picture.
  if (pic.empty()) return;
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kPicNameKey, pic);
  data.Add(kClickArgsKey, std::move(clickArgs));
  data.Add(kFinishPicKey, std::move(finishPicRect));
  data.Add(kPicWindowKey, std::move(picWindow));
  data.Add(kIsFromPaintFinishKey, isFromPaintFinish);
  manager->ShowWindow<Panel_JigsawFinish>(std::move(data));
}

// Returns null for an unknown picture, one that is no jigsaw piece, and one whose group id is
// absent or empty. The rest of the page takes a null group as nothing to show.
std::shared_ptr<BasePictureGroup> Panel_JigsawFinish::GroupOf(const std::string& picName) {
  const PictureCatalogue& catalogue = PictureCatalogue::Current();
  std::shared_ptr<IPicData> picture = catalogue.GetGenericPicData(picName);
  if (!picture || !picture->IsJigsawPic()) return nullptr;
  std::optional<std::string> id = picture->GetJigsawId();
  if (!id || id->empty()) return nullptr;
  return catalogue.GetJigsawPictureByJigsawId(*id);
}

// Searches from the current piece's jigsaw index to the end and then wraps round to the front.
// With 4 pieces and an index of 2 the positions tried are 2, 3, 0 and 1. The result is empty if
// the current picture is not in the group or if no unfinished piece is left.
std::string Panel_JigsawFinish::GetNextNotFinishPic(const std::string& current, const BasePictureGroup* group) {
  if (!group || group->picList().empty()) return {};
  const auto& pictures = group->picList();
  std::shared_ptr<IPicData> self;
  for (const auto& picture : pictures) {
    if (picture && picture->GetPicNameID() == current) self = picture;
  }
  if (!self) return {};
  const int count = static_cast<int>(pictures.size());
  // The clamp keeps an index outside the list usable: with 4 pieces an index of 4 becomes 3.
  const int start = std::clamp(self->GetJigsawIndex(), 0, count - 1);
  for (int step = 0; step < count; ++step) {
    const auto& picture = pictures[(start + step) % count];
    if (picture && !DataHelper::IsPictureHasFinished(picture->GetPicNameID())) return picture->GetPicNameID();
  }
  return {};
}

void Panel_JigsawFinish::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_JigsawFinish::OnInitEnd() {
  GameResponse::Data::onJigsawWatermarkRemoved.Add(this, &Panel_JigsawFinish::OnJigsawWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Panel_JigsawFinish::OnAfterVipLevelChanged);
  // The badge is a copy of the template placed under waterMark, and the template itself stays off.
  // Passing true to Init starts the badge hidden; RefreshWaterMark brings it up when it is due.
  if (engine::Node* mark = waterMarkTemplate.Get()) {
    if (engine::Ref<engine::Node> badge = mark->Clone(waterMark)) {
      badge->SetActive(true);
      m_waterMarkPanel = badge->GetComponent<WaterMarkPanel>();
    }
    mark->SetActive(false);
  }
  engine::Ref<Panel_JigsawFinish> self(this);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) {
    badge->Init(
        [self](WaterMarkType) {
          if (self) self->OnWaterMarkClick();
        },
        true);
  }
  if (closeBtn) closeBtn->on_click.Add(this, &Panel_JigsawFinish::OnCloseClick);
  if (nextBtn) nextBtn->on_click.Add(this, &Panel_JigsawFinish::OnNextClick);
  if (shareBtn) shareBtn->on_click.Add(this, &Panel_JigsawFinish::OnShareClick);
  if (downloadBtn) downloadBtn->on_click.Add(this, &Panel_JigsawFinish::OnDownloadClick);
  if (deleteBtn) deleteBtn->on_click.Add(this, &Panel_JigsawFinish::OnDeleteClick);
  if (ClickLikeRoot_New* like = likeRoot_New.Get()) like->btnHandler.Set(this, &Panel_JigsawFinish::OnLikeRootBtnClick);
  // The template stays inactive, and so do its copies until SetItem turns them on.
  if (engine::Node* item = itemTemplate.Get()) item->SetActive(false);
  // These two are taken before any layout runs, because RefreshLayout works from them each time
  // and not from the current size and position.
  if (picRoot) origin_PicsSize = picRoot->Size();
  if (title) origin_TitlePos = title->AnchoredPosition();
  if (GameUtil::IsIPhoneX()) {
    // The picture area gives up the notch offset twice, the lower panels rise by it once, and the
    // title and close button drop by it once. The shifts are added to the present positions, so
    // they belong in this one-time setup; repeated at each show they would add up.
    origin_PicsSize.y -= 2 * kNotchOffset;
    if (picRoot) picRoot->SetSizeDelta(origin_PicsSize);
    for (const auto& node : {tipAndBtnPanel, btnRoot}) {
      if (engine::Node* n = node.Get()) n->SetAnchoredPosition(n->AnchoredPosition() + glm::vec2(0, kNotchOffset));
    }
    origin_TitlePos.y -= kNotchOffset;
    // The close button in the top band leaves the notch with the title.
    if (closeBtn) {
      engine::Node& close = closeBtn->GetNode();
      close.SetAnchoredPosition(close.AnchoredPosition() - glm::vec2(0, kNotchOffset));
    }
  }
}

void Panel_JigsawFinish::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const std::string* name = showData.Find<std::string>(kPicNameKey);
  // Missing context entries fall back to an empty name, no click arguments, no finish picture and
  // no list window, while isFromPaintFinish falls back to true. Each field is written anew, so
  // nothing is left over from the previous showing.
  picName = name ? *name : std::string();
  const auto* click = showData.Find<std::shared_ptr<PictureItemClickArgs>>(kClickArgsKey);
  clickArgs = click ? *click : nullptr;
  const auto* finish = showData.Find<engine::Ref<engine::Node>>(kFinishPicKey);
  finishPicObj = finish ? *finish : engine::Ref<engine::Node>();
  const auto* window = showData.Find<engine::Ref<engine::Component>>(kPicWindowKey);
  picListWindow = window ? *window : engine::Ref<engine::Component>();
  const bool* fromFinish = showData.Find<bool>(kIsFromPaintFinishKey);
  isFromPaintFinish = fromFinish ? *fromFinish : true;
  m_currentWaterMarkType = ServerConfigHelper::GetWaterMarkGroupType();
  // A badge left from the last showing goes off at once. Otherwise Show would find it up and
  // return early, keeping the old type.
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(false);
  UpdateData();
  RefreshPage();
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::show);
}

void Panel_JigsawFinish::UpdateData() {
  jigsawPictureGroup = GroupOf(picName);
  // A missing or empty group does not count as finished, whatever isFinishAll would say of it.
  isALlFinish = jigsawPictureGroup && !jigsawPictureGroup->picList().empty() && jigsawPictureGroup->isFinishAll();
  // Cleared before the early return, so that a page without a group does not start recovering the
  // previous group's pieces.
  needRecoverPics.clear();
  if (!jigsawPictureGroup) return;
  for (const auto& picture : jigsawPictureGroup->picList()) {
    if (picture && DataHelper::IsPicShouldRecover(picture->GetPicNameID())) {
      needRecoverPics.push_back(picture->GetPicNameID());
    }
  }
}

void Panel_JigsawFinish::RefreshPage() {
  RefreshPieces();
  RefreshButtons();
  SetShown(title, isALlFinish);
  RefreshTip();
  RefreshWaterMark();
  // Layout comes last because its immediate rebuild has to place the cells that RefreshPieces has
  // just created or switched on.
  RefreshLayout();
}

void Panel_JigsawFinish::RefreshPieces() {
  // Cells are kept and reused between groups. After a group of 6, one of 4 leaves the last two
  // switched off here and fills the first four again.
  for (const auto& item : itemList) {
    if (item) item->GetNode().SetActive(false);
  }
  if (!jigsawPictureGroup) return;
  const auto& pictures = jigsawPictureGroup->picList();
  const int count = static_cast<int>(pictures.size());
  engine::Ref<Panel_JigsawFinish> self(this);
  for (int i = 0; i < count; ++i) {
    if (i >= static_cast<int>(itemList.size())) {
      engine::Node* source = itemTemplate.Get();
      engine::Ref<engine::Node> made =
          source ? source->Clone(engine::Ref<engine::Node>(&picsLayout->GetNode())) : nullptr;
      engine::Ref<JigsawPicFinishItem> item = made ? made->GetComponent<JigsawPicFinishItem>() : nullptr;
      // If a cell cannot be made, the remaining pieces get none. CanShareOrSave then counts fewer
      // textured cells than the group has and refuses.
      if (!item) return;
      item->Init();
      item->clickHandler = [self](engine::Ref<JigsawPicFinishItem> cell) {
        if (self) self->OnItemClick(cell);
      };
      itemList.push_back(item);
    }
    JigsawPicFinishItem& item = *itemList[i];
    item.SetItem(pictures[i] ? pictures[i]->GetPicNameID() : std::string(), isALlFinish);
    // The rounding takes the grid as two columns with full rows. With 6 pieces the cells 0, 1, 4
    // and 5 get the outer corners; with 2 pieces, cell 0 gets both left corners and cell 1 both
    // right ones.
    item.SetCorners(i == 0, i == 1, i == count - 2, i == count - 1);
  }
}

// Deleting needs a finished group opened from the player's own list, with that list's window still
// there; a page reached by finishing a piece does not offer it.
bool Panel_JigsawFinish::CanDelete() const {
  return isALlFinish && !isFromPaintFinish && GetPicViewType() == PicViewType::MyPaint && picListWindow;
}

void Panel_JigsawFinish::RefreshButtons() {
  // All buttons go off first, so a missing group leaves none, and the finished and unfinished
  // cases below only switch on their own.
  SetShown(nextBtn, false);
  SetShown(shareBtn, false);
  SetShown(downloadBtn, false);
  SetShown(deleteBtn, false);
  SetShown(likeRoot_New, false);
  if (!jigsawPictureGroup || jigsawPictureGroup->picList().empty()) return;
  SetShown(deleteBtn, CanDelete());
  if (isALlFinish) {
    SetShown(shareBtn, true);
    SetShown(downloadBtn, true);
    if (ClickLikeRoot_New* like = likeRoot_New.Get()) {
      like->GetNode().SetActive(true);
      like->SetPraise(DataHelper::IsGroupMyLike(jigsawPictureGroup.get()), false);
    }
    return;
  }
  SetShown(nextBtn, true);
  const std::string next = GetNextNotFinishPic(picName, jigsawPictureGroup.get());
  std::shared_ptr<IPicData> nextPic = next.empty() ? nullptr : PictureCatalogue::Current().GetGenericPicData(next);
  // The icon marks a next piece that must be unlocked by a video: the player is no VIP, the piece
  // has the video unlock type, and no unlock is recorded for it.
  const bool needsVideo = nextPic && !DataHelper::IsVipOrSuperVip() &&
                          nextPic->GetPicUnlockType() == PicUnlockType::Video &&
                          !DataHelper::GetPicUnlokData(nextPic.get());
  SetShown(videoIcon, needsVideo);
  if (nextBtn && nextBtn->GetNode().ChildCount() > 0) {
    GameUtil::LayoutAllChildPos(nextBtn->GetNode().Child(0), kNextIconSpacing, true);
  }
}

void Panel_JigsawFinish::RefreshTip() {
  engine::Label* tip = tipTxt.Get();
  if (!tip) return;
  // A finished group shows the title instead, since RefreshPage gives that the opposite condition.
  const bool shown = !isALlFinish && jigsawPictureGroup;
  tip->GetNode().SetActive(shown);
  if (!shown) return;
  const int finished = jigsawPictureGroup->GetFinishCount();
  const int total = jigsawPictureGroup->Count();
  if (finished < total) {
    // With 3 of 6 pieces done, the localized text is filled with "3/6".
    tip->SetText(Game::FormatText(DataHelper::GetLocalizationText("Jigsaw Tips"),
                                  std::to_string(finished) + "/" + std::to_string(total)));
  } else {
    tip->SetText(DataHelper::GetLocalizationText("Completed Jigsaw"));
  }
}

// The badge needs four things at once: a finished group, one of the two removable watermark types,
// no remove-ads right for watermarks, and no removal recorded for this group. It can be run again
// at any time, because Show leaves a badge that is already up alone and Hide ignores a hidden one.
void Panel_JigsawFinish::RefreshWaterMark() {
  WaterMarkPanel* badge = m_waterMarkPanel.Get();
  if (!badge) return;
  const bool typed = m_currentWaterMarkType == WaterMarkType::WatchAdToRemoveWaterMark ||
                     m_currentWaterMarkType == WaterMarkType::PurcharseToRemoveWaterMark;
  FD::PlayerDataProxy* player = FD::DataManager::Instance() ? FD::DataManager::Instance()->playerDataProxy() : nullptr;
  // Without player data the watermark counts as not removed.
  const bool removed =
      jigsawPictureGroup && player && player->IsJigsawHasRemoveWaterMark(jigsawPictureGroup->groupId());
  if (isALlFinish && typed && !DataHelper::HasRemoveAds(RemoveAdType::WaterMark) && !removed) {
    badge->Show(m_currentWaterMarkType, true);
  } else {
    badge->Hide(true);
  }
}

void Panel_JigsawFinish::RefreshLayout() {
  const int count = jigsawPictureGroup ? jigsawPictureGroup->Count() : 0;
  SetShown(picRoot, count > 0);
  if (count > 0 && picsLayout) {
    // The grid is the library's row of this group, scaled down to fit the page.
    const bool isJigsaw = dynamic_cast<const JigsawPictureGroup*>(jigsawPictureGroup.get()) != nullptr;
    const glm::vec4 margin = ScrollViewItemSizeUtil::GetItemRectOffset(isJigsaw, isALlFinish, false);
    picsLayout->SetPadding({static_cast<int>(margin.x), static_cast<int>(margin.y), static_cast<int>(margin.z),
                            static_cast<int>(margin.w)});
    picsLayout->SetCellSize(ScrollViewItemSizeUtil::Get_Orign_ItemSize(isJigsaw, isALlFinish, false, kListAdapt));
    picsLayout->SetSpacing(ScrollViewItemSizeUtil::GetItemInnerSpace(isJigsaw, isALlFinish, false));
    const glm::vec2 base =
        ScrollViewItemSizeUtil::Get_Orgin_OneListItemSize(count, isJigsaw, isALlFinish, false, kListAdapt);
    // The smaller ratio makes the grid fit both ways without distorting it. For an area of 900 by
    // 1200 and a base of 1000 by 1000 the ratios are 0.9 and 1.2, so the scale is 0.9.
    const float scale = std::min(origin_PicsSize.x / base.x, origin_PicsSize.y / base.y);
    if (engine::Node* scaled = pictureScale.Get()) {
      // pictureScale keeps the design size and carries the scale, so cell size, padding and
      // spacing stay in design units. pictureRt gets the resulting size, 900 by 900 in the case
      // above, with no scale of its own; the flights use its scale.
      scaled->SetSizeDelta(base);
      scaled->SetLocalScale({scale, scale, 1});
    }
    if (engine::Node* frame = pictureRt.Get()) frame->SetSizeDelta(base * scale);
    // Rebuilt at once instead of at the next layout pass, because EnterAnimation reads a cell's
    // size and world position as the end of its flight.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(picsLayout->GetNode());
  }
  if (engine::Node* heading = title.Get()) {
    const float frameHeight = picsFrame ? picsFrame->Size().y : 0;
    // The title moves down by a quarter of the height the frame leaves free: with 1200 available
    // and a frame of 900 it drops by 75.
    heading->SetAnchoredPosition({origin_TitlePos.x, origin_TitlePos.y - 0.25f * (origin_PicsSize.y - frameHeight)});
  }
}

PicViewType Panel_JigsawFinish::GetPicViewType() const {
  // The view type counts only while the click arguments still name a picture window; without one
  // the page is treated as opened from the gallery, which also rules out deleting.
  return clickArgs && clickArgs->IPictureWindow ? clickArgs->viewType : PicViewType::Gallery;
}

void Panel_JigsawFinish::OnShow(const Game::UI::UIWindowContextData&) { CheckRecover(); }

void Panel_JigsawFinish::CheckRecover() {
  // An empty list is both the usual case and the end of the recovery chain, and takes the loading
  // mark away.
  if (needRecoverPics.empty()) {
    SetShown(loadingTans, false);
    return;
  }
  SetShown(loadingTans, true);
  // One piece at a time, each a frame after the last ended: recovery replays through the one playback.
  engine::Ref<Panel_JigsawFinish> self(this);
  Game::CoroutineController::DelayDoActionNextFrame([self, piece = needRecoverPics.front()] {
    // The page can be hidden or destroyed during the one-frame wait, and the chain then stops.
    if (!self || !self->IsShown()) return;
    const PicAspectType aspect = DataHelper::IsWallpaperPic(piece) ? PicAspectType::Wallpaper : PicAspectType::Normal;
    PaintRecoverTools::Instance()->RecoverPic(piece, aspect, [self, piece](bool success) {
      if (self) self->OnPieceRecovered(piece, success);
    });
  });
}

void Panel_JigsawFinish::OnPieceRecovered(const std::string& piece, bool success) {
  if (!IsShown()) return;
  // The piece leaves the list whether or not it was recovered. That makes each round shorter by
  // one, so a piece that fails is not tried again and the chain comes to an end.
  std::erase(needRecoverPics, piece);
  if (success) {
    for (const auto& item : itemList) {
      if (item && item->PicName() == piece) item->ReloadPicture();
    }
  }
  CheckRecover();
}

void Panel_JigsawFinish::OnItemClick(engine::Ref<JigsawPicFinishItem> item) {
  if (!item || !item->GetNode().ActiveSelf() || item->PicName().empty()) return;
  // Tapping a finished piece does nothing; only one still to be painted opens.
  if (!DataHelper::IsPictureHasFinished(item->PicName())) OpenPiece(item->PicName());
}

// Sends two separate notices, the plain click and then the full request, each only if something
// listens. The request names this page as its picture window but keeps the view type and gallery
// name of the click that led here.
void Panel_JigsawFinish::OpenPiece(const std::string& piece) {
  const PicViewType viewType = clickArgs ? clickArgs->viewType : PicViewType::Gallery;
  if (UIResponse::onImageButtonClicked.HasHandlers()) UIResponse::onImageButtonClicked(piece, viewType);
  if (UIBridge::onPictureItemClick.HasHandlers()) {
    auto args = std::make_shared<PictureItemClickArgs>();
    args->picName = piece;
    args->viewType = viewType;
    args->galleryName = clickArgs ? clickArgs->galleryName : std::string();
    args->IPictureWindow = engine::Ref<engine::Component>(this);
    args->picTypeInUI = PicTypeInUI::baseType;
    UIBridge::onPictureItemClick(args);
  }
}

void Panel_JigsawFinish::OnCloseClick() {
  // During a flight the buttons are off and m_seq is in use, so closing waits until it has ended.
  // The Android back key follows the same rule but does not report click_close.
  if (isAnimationIng) return;
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::click_close);
  HideView(true);
}

void Panel_JigsawFinish::OnAndroidBackDown() {
  if (!isAnimationIng) HideView(true);
}

void Panel_JigsawFinish::OnNextClick() {
  if (picName.empty() || !jigsawPictureGroup) return;
  // Worked out again at the tap instead of being kept from RefreshButtons, so a piece finished in
  // the meantime is passed over.
  const std::string next = GetNextNotFinishPic(picName, jigsawPictureGroup.get());
  if (next.empty()) return;
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::click_next);
  OpenPiece(next);
}

// Sharing and saving need the complete picture: no piece waiting for recovery, and as many active
// cells with a texture as the group has pieces. With 5 of 6 textures loaded the tap is ignored.
bool Panel_JigsawFinish::CanShareOrSave() const {
  if (!jigsawPictureGroup || jigsawPictureGroup->picList().empty() || !needRecoverPics.empty()) return false;
  const int textured = static_cast<int>(std::count_if(itemList.begin(), itemList.end(), [](const auto& item) {
    return item && item->GetNode().ActiveSelf() && item->HasTexture();
  }));
  return textured == jigsawPictureGroup->Count();
}

void Panel_JigsawFinish::OnShareClick() {
  if (!CanShareOrSave()) return;
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::click_share);
  SendFunnelForEveryPiece(jigsawPictureGroup.get(), StatisticsImageFunnelOperationNormalType::share);
  SendBtnMsg(DetailBtnType::shareJigsaw);
}

void Panel_JigsawFinish::OnDownloadClick() {
  if (!CanShareOrSave()) return;
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::click_download);
  SendFunnelForEveryPiece(jigsawPictureGroup.get(), StatisticsImageFunnelOperationNormalType::download);
  SendBtnMsg(DetailBtnType::saveJigsaw);
}

void Panel_JigsawFinish::OnDeleteClick() {
  // The answer can come after the page is gone, so the callback tests its reference before it
  // sends the message and closes.
  ConfirmLosingProgress("Are you sure you want to delete?", [self = engine::Ref<Panel_JigsawFinish>(this)] {
    if (!self) return;
    self->SendBtnMsg(DetailBtnType::DeleteJigsaw);
    self->HideView(false);
  });
}

void Panel_JigsawFinish::OnLikeRootBtnClick(bool liked) {
  SendSchedule(jigsawPictureGroup.get(), StatisticsHelper_New::Action_JigsawPic_Finish::click_like);
  if (!jigsawPictureGroup) return;
  if (liked) {
    DataHelper::UnAddGroupLike(jigsawPictureGroup.get());
  } else {
    DataHelper::AddGroupLike(jigsawPictureGroup.get());
  }
  if (ClickLikeRoot_New* like = likeRoot_New.Get()) {
    // The mark is set from the stored state read back after the change, not from the argument, so
    // it shows what was really recorded.
    like->SetPraise(DataHelper::IsGroupMyLike(jigsawPictureGroup.get()), true);
  }
}

void Panel_JigsawFinish::OnWaterMarkClick() { SendBtnMsg(DetailBtnType::waterMarkJigsaw); }

void Panel_JigsawFinish::SendBtnMsg(DetailBtnType type) {
  // Without a listener no arguments are built and the tap has no effect. The message carries the
  // group id as well as the picture's name, since these actions concern the whole jigsaw, and the
  // badge's node when there is one.
  if (!UIBridge::onDetailViewBtnClick.HasHandlers()) return;
  auto args = std::make_shared<DetailViewBtnClickArgs>();
  args->btnType = type;
  args->viewType = DetailViewType::JigsawFinish;
  args->picName = picName;
  args->groupId = jigsawPictureGroup ? jigsawPictureGroup->groupId() : std::string();
  args->m_waterType = m_currentWaterMarkType;
  if (m_waterMarkPanel) args->waterMark = engine::Ref<engine::Node>(&m_waterMarkPanel->GetNode());
  UIBridge::onDetailViewBtnClick(args);
}

void Panel_JigsawFinish::OnJigsawWatermarkRemoved(const std::shared_ptr<JigsawWatermarkRemovedArgs>& args) {
  // The event is sent for any jigsaw, so a hidden page and other groups' ids are ignored.
  // RefreshWaterMark then checks the stored record again instead of trusting the event.
  if (!IsShown() || args->jigsawId.empty() || !jigsawPictureGroup) return;
  if (args->jigsawId == jigsawPictureGroup->groupId()) RefreshWaterMark();
}

void Panel_JigsawFinish::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  // This can only take the badge away; if the right is lost, the badge comes back at the next
  // RefreshWaterMark.
  if (DataHelper::HasRemoveAds(RemoveAdType::WaterMark) && m_waterMarkPanel) m_waterMarkPanel->Hide(true);
}

// The exit notice follows the Hide call directly and does not wait for OnAfterHide. It repeats
// isFromPaintFinish so that listeners can tell where the page was opened from.
void Panel_JigsawFinish::HideView(bool animated) {
  Hide(animated);
  if (!UIBridge::onAfterJigsawFinishViewExit.HasHandlers()) return;
  auto args = std::make_shared<JigsawFinishViewExitArgs>();
  args->picName = picName;
  args->isFromPaintFinish = isFromPaintFinish;
  UIBridge::onAfterJigsawFinishViewExit(args);
}

// Sets all selectable children alike and remembers no earlier state. Whoever turns them off for a
// flight must turn them on again on every way out.
void Panel_JigsawFinish::SetButtonsEnabled(bool enabled) {
  for (engine::Ref<engine::Selectable> button : GetNode().GetComponentsInChildren<engine::Selectable>(true)) {
    if (button) button->SetInteractable(enabled);
  }
}

// Each path, including those without a flight, ends by calling onComplete if there is one. With a
// finish picture the single piece flies in; otherwise the whole grid grows out of its list cell.
void Panel_JigsawFinish::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  engine::Node* origin = finishPicObj.Get();
  if (!origin) {
    FlyOutOfListCell(std::move(onComplete));
    return;
  }
  engine::Ref<JigsawPicFinishItem> cell;
  for (const auto& item : itemList) {
    if (item && item->GetNode().ActiveSelf() && item->PicName() == picName) {
      cell = item;
      break;
    }
  }
  engine::RawImage* image = cell ? cell->Image().Get() : nullptr;
  if (!image) {
    if (onComplete) onComplete();
    return;
  }
  SetButtonsEnabled(false);
  isAnimationIng = true;
  // A copy of the piece flies from the finish screen's picture into its place in the grid.
  engine::Ref<engine::Node> clone = image->GetNode().Clone(engine::Ref<engine::Node>(&GetNode()), false);
  engine::Ref<engine::RawImage> cloneImage = clone ? clone->GetComponent<engine::RawImage>() : nullptr;
  // The buttons and the flag were already set for the flight, so a failed copy has to undo both
  // before leaving.
  if (!clone || !cloneImage) {
    SetButtonsEnabled(true);
    isAnimationIng = false;
    if (onComplete) onComplete();
    return;
  }
  // The copy hangs directly under the page, outside pictureScale, so the grid's scale is worked
  // into its size: a cell 500 wide at scale 0.9 gives a copy 450 wide.
  const float gridScale = pictureScale ? pictureScale->LocalScale().x : 1.f;
  // With both anchors on one point the size delta is the copy's actual size and not a difference
  // from its parent's.
  clone->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  clone->SetSizeDelta(image->GetNode().Size() * gridScale);
  clone->SetActive(true);
  cloneImage->SetTexture(image->GetTexture());
  // The real piece is hidden so that only the copy is seen; the sequence's end turns it on again.
  if (engine::Ref<engine::Node> piece = cell->PicRoot()) piece->SetActive(false);
  const glm::vec2 size = clone->Size();
  // Turns the finish picture's size on screen into the page's own units. At 750 wide with a lossy
  // scale of 1.2, on a page at 1.0, the target is 900, so a copy 450 wide starts at scale 2 and
  // shrinks to 1.
  const glm::vec2 target = origin->Size() * glm::vec2(origin->LossyScale()) / glm::vec2(GetNode().LossyScale());
  clone->SetLocalScale({size.x > 0 ? target.x / size.x : 1, size.y > 0 ? target.y / size.y : 1, 1});
  const std::array<glm::vec3, 4> corners = origin->WorldCorners();
  // The middle of two opposite corners is the centre of the rectangle, wherever its pivot lies.
  clone->SetWorldPosition((corners[0] + corners[2]) * 0.5f);
  if (m_canvasGroup_picRoot) m_canvasGroup_picRoot->SetAlpha(0);
  engine::Ref<engine::Node> imageNode(&image->GetNode());
  engine::Ref<Panel_JigsawFinish> self(this);
  m_seq.Kill();
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Insert(0, engine::Tween::Fade(m_canvasGroup_picRoot, 1, kGridFadeSeconds))
              .Insert(0, engine::Tween::Move(clone, image->GetNode().WorldPosition(), kFlySeconds))
              .Insert(0, engine::Tween::Scale(clone, 1.f, kFlySeconds).OnUpdate([cloneImage, imageNode] {
                // The cell's picture may arrive or be replaced while the copy is in the air, so
                // the copy takes over the cell's current texture at each update.
                engine::RawImage* shown = imageNode ? imageNode->GetComponent<engine::RawImage>().Get() : nullptr;
                if (cloneImage && shown) cloneImage->SetTexture(shown->GetTexture());
              }))
              .SetEase(engine::Ease::InOutSine)
              .OnComplete([self, clone, cell, onComplete] {
                // The page may be gone by now; the copy, the cell and the caller are still dealt
                // with below.
                if (self) {
                  self->SetButtonsEnabled(true);
                  self->isAnimationIng = false;
                }
                if (clone) engine::Destroy(clone);
                if (cell && cell->PicRoot()) cell->PicRoot()->SetActive(true);
                if (onComplete) onComplete();
              });
}

void Panel_JigsawFinish::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // From the finish screen, and without the cell, the page closes at once.
  const engine::Ref<engine::Node> cell = finishPicObj ? engine::Ref<engine::Node>() : ListCell();
  engine::Node* frame = pictureRt.Get();
  if (!cell || !frame) {
    if (onComplete) onComplete();
    return;
  }
  SetButtonsEnabled(false);
  isAnimationIng = true;
  // The list cell is off while the grid flies to its place, so the picture is not seen twice.
  // FlightEnd turns it on again.
  cell->SetActive(false);
  m_seq.Kill();
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Insert(0, engine::Tween::Fade(canvasGroup_frame, 0, kFrameFadeSeconds))
              .Insert(kFrameFadeAt, engine::Tween::Fade(canvasGroup_Panel, 0, kPageFadeSeconds))
              .Insert(kFrameFadeAt, engine::Tween::Move(pictureRt, CellCentre(*cell), kFlySeconds))
              .Insert(kFrameFadeAt, engine::Tween::Scale(pictureRt, CellScale(*cell, *frame), kFlySeconds))
              .SetEase(engine::Ease::InOutSine)
              .OnComplete(FlightEnd(cell, std::move(onComplete)));
}

// Asks the list window for the cell of the current picture. The result is empty when there is no
// agent or it has no such cell, and both flights are then skipped.
engine::Ref<engine::Node> Panel_JigsawFinish::ListCell() const {
  IPictureWindowAgent* agent = IPictureWindowAgent::From(picListWindow);
  return agent ? agent->GetPictureRectTransform(picName) : engine::Ref<engine::Node>();
}

// The grid grows out of the list cell that shows the group.
void Panel_JigsawFinish::FlyOutOfListCell(Game::UI::Action onComplete) {
  const engine::Ref<engine::Node> cell = ListCell();
  engine::Node* frame = pictureRt.Get();
  if (!cell || !frame) {
    if (onComplete) onComplete();
    return;
  }
  SetButtonsEnabled(false);
  isAnimationIng = true;
  // The frame starts with the cell's size and centre; the tweens then bring it back to scale 1 and
  // anchored position zero, where the layout wants it.
  frame->SetLocalScale(CellScale(*cell, *frame));
  frame->SetWorldPosition(CellCentre(*cell));
  if (canvasGroup_Panel) canvasGroup_Panel->SetAlpha(0);
  if (canvasGroup_frame) canvasGroup_frame->SetAlpha(0);
  cell->SetActive(false);
  m_seq.Kill();
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Insert(0, engine::Tween::Fade(canvasGroup_Panel, 1, kPageFadeSeconds))
              .Insert(kFrameFadeAt, engine::Tween::Fade(canvasGroup_frame, 1, kFrameFadeSeconds))
              .Insert(0, engine::Tween::AnchorMove(pictureRt, {0, 0}, kFlySeconds))
              .Insert(0, engine::Tween::Scale(pictureRt, 1.f, kFlySeconds))
              .SetEase(engine::Ease::InOutSine)
              .OnComplete(FlightEnd(cell, std::move(onComplete)));
}

// Shared by both flights over a list cell. The cell comes back even if the page has been
// destroyed, and the caller is told last, when buttons and flag are restored.
std::function<void()> Panel_JigsawFinish::FlightEnd(engine::Ref<engine::Node> cell, Game::UI::Action onComplete) {
  engine::Ref<Panel_JigsawFinish> self(this);
  return [self, cell, onComplete = std::move(onComplete)] {
    if (cell) cell->SetActive(true);
    if (self) {
      self->SetButtonsEnabled(true);
      self->isAnimationIng = false;
    }
    if (onComplete) onComplete();
  };
}

// The list cell's size on screen is its rectangle times the z of its local scale.
glm::vec3 Panel_JigsawFinish::CellScale(const engine::Node& cell, const engine::Node& frame) {
  const glm::vec2 size = cell.Size() * cell.LocalScale().z;
  const glm::vec2 own = frame.Size();
  // A cell 400 wide against a frame 800 wide gives 0.5. A frame without width or height gets 1 on
  // that axis, which avoids a division by zero.
  return {own.x > 0 ? size.x / own.x : 1, own.y > 0 ? size.y / own.y : 1, 1};
}

glm::vec3 Panel_JigsawFinish::CellCentre(const engine::Node& cell) {
  const std::array<glm::vec3, 4> corners = cell.WorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

void Panel_JigsawFinish::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // ExitAnimation leaves the frame at the list cell's size and place, with frame and panel faded
  // out. Undone here, because the flight from the finish screen resets neither and would otherwise
  // open an invisible page.
  if (engine::Node* frame = pictureRt.Get()) {
    frame->SetLocalScale({1, 1, 1});
    frame->SetAnchoredPosition({0, 0});
  }
  if (canvasGroup_Panel) canvasGroup_Panel->SetAlpha(1);
  if (canvasGroup_frame) canvasGroup_frame->SetAlpha(1);
  for (const auto& item : itemList) {
    if (item) item->HidePic();
  }
  // Nothing is left to recover for a page that is closed; the next OnBeforeShow fills the list
  // again.
  needRecoverPics.clear();
}

void Panel_JigsawFinish::OnDestroyWindow() {
  // Undoes the two subscriptions made in OnInitEnd, which last as long as the window and not just
  // while it is shown.
  GameResponse::Data::onJigsawWatermarkRemoved.Remove(this, &Panel_JigsawFinish::OnJigsawWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &Panel_JigsawFinish::OnAfterVipLevelChanged);
}

void Panel_JigsawFinish::Bind(engine::Fields& fields) {
  fields("canvasGroup_Panel", canvasGroup_Panel)("closeBtn", closeBtn)("title", title)("itemTemplate", itemTemplate);
  fields("picRoot", picRoot)("m_canvasGroup_picRoot", m_canvasGroup_picRoot)("pictureRt", pictureRt);
  fields("pictureScale", pictureScale)("picsLayout", picsLayout)("picsFrame", picsFrame);
  fields("canvasGroup_frame", canvasGroup_frame)("waterMark", waterMark)("waterMarkTemplate", waterMarkTemplate);
  fields("tipAndBtnPanel", tipAndBtnPanel)("tipTxt", tipTxt)("btnRoot", btnRoot)("nextBtn", nextBtn);
  fields("nextBtnTxt", nextBtnTxt)("videoIcon", videoIcon)("shareBtn", shareBtn)("downloadBtn", downloadBtn);
  fields("deleteBtn", deleteBtn)("likeRoot_New", likeRoot_New)("loadingTans", loadingTans);
}

}  // namespace Tessary::UI
