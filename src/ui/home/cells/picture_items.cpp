/*
 * Drives the picture cells of the home lists, from binding a name to opening the picture on a tap.
 * SetItem stores the window and the row's kind, then RefreshData looks up the record and starts
 * the thumbnail load, which hides the image until the texture arrives. Each class in the chain
 * extends the same virtual steps, so a refresh runs from the outer override down to the base and
 * back. Cells are reused: RecycleItem gives up the thumbnail, and the next SetItem overwrites the
 * stored state. Taps and long presses pass shared gates first and then leave as UIBridge events or
 * open a LongPressMaskComp.
 */
#include "ui/home/cells/picture_items.h"

#include "commerce/analytics/statisticser.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "framework/ui/scale_button.h"
#include "net/content/pic_asset_config.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/effects/ui_corner_radius.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {

ENGINE_COMPONENT(GalleryNormalPictureItem);
ENGINE_COMPONENT(GalleryJigsawPictureItem);

// The thumbnail and its button.

void BasePictureItem::Bind(engine::Fields& fields) {
  fields("btn", btn)("rawImage", rawImage)("loadingObj", loadingObj);
}

// Needs Bind to have run, because the click is attached to the button that Bind found. OnBtnClick
// is virtual, so the derived cell's version answers.
void BasePictureItem::OnInit() {
  if (engine::Button* button = btn.Get()) button->on_click.Add(this, &BasePictureItem::OnBtnClick);
}

namespace {

/// The centred part of a texture that has the shape of `cell`: a tall wallpaper in a square cell shows its middle
/// rather than the whole picture squeezed.
glm::vec4 CentredPart(int width, int height, glm::vec2 cell) {
  // A size that is not known yet gives the full rectangle, which also keeps the divisions below
  // away from zero.
  if (width <= 0 || height <= 0 || cell.x <= 0 || cell.y <= 0) return {0, 0, 1, 1};
  const float texture = static_cast<float>(width) / static_cast<float>(height);
  const float shape = cell.x / cell.y;
  // The result is x, y, width and height in texture fractions. A 1080x1920 picture in a square
  // cell has texture 0.5625 and shape 1, so part is 0.5625 and the result is {0, 0.21875, 1,
  // 0.5625}: full width, the middle 56 percent of the height.
  if (texture < shape) {
    const float part = texture / shape;
    return {0, (1 - part) / 2, 1, part};
  }
  // The wide case crops the sides: 200x100 in a square cell gives part 1 / 2 = 0.5 and {0.25, 0,
  // 0.5, 1}. Equal shapes also land here, with part 1 and nothing cut.
  const float part = shape / texture;
  return {(1 - part) / 2, 0, part, 1};
}

}  // namespace

// Drops the thumbnail and detaches the node from its parent before the base class runs its own
// release.
void BasePictureItem::OnRelease() {
  CacheExtension::SetTexture(rawImage, {});
  GetNode().SetParent({}, false);
  Game::UI::BaseUIComponent::OnRelease();
}

bool BasePictureItem::HasThumbnail() const { return rawImage && rawImage->HasTexture(); }

// Only records the binding and looks up the data; nothing is loaded here. A missing name is stored
// as an empty string, which LoadPicture takes as nothing to load.
void BasePictureItem::OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
  m_picName = pictureName.value_or(std::string());
  m_picTypeInUI = picTypeInUI;
  m_picData = DataHelper::GetPicDataWithType(m_picName, picTypeInUI);
}

void BasePictureItem::LoadPicture(LoadPriority priority) {
  if (m_picName.empty()) return;
  // Runs before the request so that the reset of the failed flag and the hiding of the image
  // cannot undo what the answer sets.
  OnStartLoadPicture();
  // The agent on the image drops the answer of a load that a newer one (a recycled cell) overtook.
  engine::Ref<BasePictureItem> self(this);
  // The loaders have no lower class than Normal.
  const Tessary::LoadPriority loadPriority =
      priority == LoadPriority::High ? Tessary::LoadPriority::High : Tessary::LoadPriority::Normal;
  CacheExtension::LoadPictureSmart(rawImage, m_picName, GetLoadPictureParam_PicAspectType(), PicSourceType::Default,
                                   loadPriority, GetLoadPictureParam_RecoverFromNetIfNotExist(),
                                   [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                     if (self) self->OnFinishLoadPicture(texture);
                                   });
}

// Puts the cell into its waiting state: image hidden, loading object shown, failed flag cleared.
// The flag must be cleared here so that a tap during a retry counts the thumbnail as on its way
// again.
void BasePictureItem::OnStartLoadPicture() {
  m_isThumbnailFailed = false;
  if (engine::RawImage* image = rawImage.Get()) image->GetNode().SetActive(false);
  if (engine::Node* loading = loadingObj.Get()) loading->SetActive(true);
  if (onStartPicLoadHandler) onStartPicLoadHandler();
}

// Ends a load. Without a texture the image stays hidden and the loading object stays on, as
// OnStartLoadPicture left them, and only the failed flag changes. The handler is told in both
// cases.
void BasePictureItem::OnFinishLoadPicture(engine::Ref<engine::Texture> texture) {
  const bool arrived = static_cast<bool>(texture);
  m_isThumbnailFailed = !arrived;
  if (arrived && rawImage) {
    rawImage->SetTexture(texture);
    // The crop depends on the size of this texture and of the image's node, so it is set again for
    // each arrival, before the image becomes visible.
    rawImage->SetUvRect(CentredPart(texture->Width(), texture->Height(), rawImage->GetNode().Size()));
    rawImage->GetNode().SetActive(true);
    if (engine::Node* loading = loadingObj.Get()) loading->SetActive(false);
  }
  if (onFinishPicLoadHandler) onFinishPicLoadHandler(arrived);
}

// Tags, price and menu.

void NormalPictureItem::Bind(engine::Fields& fields) {
  BasePictureItem::Bind(fields);
  // The overlay is required; the parts marked Optional may be absent from a cell's layout, which
  // is why their users test for null first.
  fields("topPanel", topPanel)
      .Optional("coinPrice", coinPrice)
      .Optional("allRightTopTag", allRightTopTag)
      .Optional("recoverObj", recoverObj)
      .Optional("picPaintStatusComp", picPaintStatusComp)
      .Optional("longPressMaskComp", longPressMaskComp);
}

engine::Ref<Game::UI::ScaleButton> NormalPictureItem::scaleButton() const {
  return btn ? btn->GetNode().GetComponent<Game::UI::ScaleButton>() : engine::Ref<Game::UI::ScaleButton>();
}

// The menu is initialised along with its cell, before a long press can show it.
void NormalPictureItem::OnInit() {
  BasePictureItem::OnInit();
  if (LongPressMaskComp* menu = longPressMaskComp.Get()) menu->Init();
}

// The record decides the path: with data the cell loads and fills its badges, without it the cell
// falls back to the waiting look and starts no load.
void NormalPictureItem::OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
  BasePictureItem::OnRefreshData(pictureName, picTypeInUI);
  if (m_picData) {
    OnRefresh();
  } else {
    ShowWihtNoPicData();
  }
}

// The load comes first because starting it hides the overlay; the badges are then filled in and
// the overlay returns with the texture. A menu still open from the previous picture is closed here
// too.
void NormalPictureItem::OnRefresh() {
  LoadPicture(LoadPriority::Normal);
  CheckPaintInfo();
  CheckCoinInfo();
  CheckHideLongPressMask();
  CheckTags();
}

void NormalPictureItem::CheckTags() {
  if (PicRightTopTagComp* tag = allRightTopTag.Get()) tag->SetPicData(m_picData.get());
}

void NormalPictureItem::CheckPaintInfo() {
  if (PicPaintStatusComp* status = picPaintStatusComp.Get())
    status->SetPicStatus(m_picData.get(), PicViewType::Gallery);
}

void NormalPictureItem::CheckCoinInfo() {
  if (CoinPriceComponent* price = coinPrice.Get()) price->SetPicData(m_picData.get());
}

void NormalPictureItem::CheckHideLongPressMask() {
  LongPressMaskComp* menu = longPressMaskComp.Get();
  if (menu && menu->isShown()) menu->Hide(true);
}

// The old texture is removed so a reused cell cannot show the previous picture, and the loading
// object stays on because no load will end to switch it off.
void NormalPictureItem::ShowWihtNoPicData() {
  if (engine::RawImage* image = rawImage.Get()) {
    image->SetTexture(engine::Ref<engine::Texture>());
    image->GetNode().SetActive(false);
  }
  if (engine::Node* loading = loadingObj.Get()) loading->SetActive(true);
  if (engine::Node* overlay = topPanel.Get()) overlay->SetActive(false);
  CheckHideLongPressMask();
}

// Hides the overlay with the image, so tags and price do not float over an empty cell.
void NormalPictureItem::OnStartLoadPicture() {
  BasePictureItem::OnStartLoadPicture();
  if (engine::Node* overlay = topPanel.Get()) overlay->SetActive(false);
  if (engine::Node* recover = recoverObj.Get()) recover->SetActive(false);
}

void NormalPictureItem::OnFinishLoadPicture(engine::Ref<engine::Texture> texture) {
  BasePictureItem::OnFinishLoadPicture(texture);
  // The overlay returns only with a real texture; after a failed load it stays hidden.
  if (rawImage && texture && topPanel) topPanel->SetActive(true);
}

// Allows the network fallback only when the picture is marked for recovery and its config has a
// thumbnail URL for the aspect in question, wallpaper or normal. An empty name or a missing config
// means no.
bool NormalPictureItem::GetLoadPictureParam_RecoverFromNetIfNotExist() {
  if (m_picName.empty() || !DataHelper::IsPicShouldRecover(m_picName)) return false;
  const FD::PicAssetConfig* config = DataHelper::GetPicAssetConfig(m_picName);
  const PicAspectType aspect = DataHelper::IsWallpaperPic(m_picName) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  return config && !config->GetThumbnailColorUrl(aspect).empty();
}

// List cells.

bool NormalListPictureItem::CanLongPressPicBtn(PicViewType viewType) {
  // A new view type refuses the long press until it is listed here. JigsawTotalListItem uses the
  // same rule for its whole-group button.
  switch (viewType) {
    case PicViewType::Gallery:
    case PicViewType::Daily:
    case PicViewType::MyPaint:
    case PicViewType::Featured:
    case PicViewType::Recommend:
      return true;
    default:
      return false;
  }
}

// Routes the button's press callbacks to this cell. Each goes through a handle that is checked
// before the call, and the long press reaches the virtual OnPicLongPressHandle.
void NormalListPictureItem::OnInit() {
  NormalPictureItem::OnInit();
  if (Game::UI::ScaleButton* button = scaleButton().Get()) {
    engine::Ref<NormalListPictureItem> self(this);
    button->onTriggerLongPressHandler = [self] {
      if (NormalListPictureItem* item = self.Get()) item->OnPicLongPressHandle();
    };
    button->onTriggerPointerDownHandler = [self] {
      if (NormalListPictureItem* item = self.Get()) item->OnPointerDownUnlock();
    };
    button->onTriggerPointerUpHandler = [self] {
      if (NormalListPictureItem* item = self.Get()) item->OnPointerUpUnlock();
    };
  }
}

IPictureWindowAgent* NormalListPictureItem::WindowAgent() const { return IPictureWindowAgent::From(windowAgent); }

// A cell without a window counts as a gallery cell, so long press stays allowed and clicks report
// Gallery.
PicViewType NormalListPictureItem::GetViewType() const {
  IPictureWindowAgent* agent = WindowAgent();
  return agent ? agent->GetPicViewType() : PicViewType::Gallery;
}

// Both SetItem versions call this before RefreshData, so the checker knows the new picture before
// its load can finish.
void NormalListPictureItem::BindCommon(const std::optional<std::string>& picName,
                                       const engine::Ref<engine::Component>& pictureWindow) {
  // The list's "show" step: a checker on the cell, told when the thumbnail has loaded.
  engine::Ref<StatisticsImageShowChecker_New> checker = GetNode().GetComponent<StatisticsImageShowChecker_New>();
  // The handler is wrapped only when a checker is added. Binding the same cell again reuses the
  // checker, so the chain does not grow with every reuse.
  if (!checker) {
    checker = GetNode().AddComponent<StatisticsImageShowChecker_New>();
    // The earlier handler is kept and called first, so adding the checker does not silence whoever
    // had set it.
    std::function<void(bool)> before = std::move(onFinishPicLoadHandler);
    onFinishPicLoadHandler = [checker, before](bool loaded) {
      if (before) before(loaded);
      if (checker) checker->OnPicLoadFinish(loaded);
    };
  }
  checker->SetPicName(picName.value_or(""));
  // Uses the argument and not windowAgent, which still holds the previous window at this point.
  IPictureWindowAgent* agent = IPictureWindowAgent::From(pictureWindow);
  checker->SetWindowType(agent ? std::optional<PicViewType>(agent->GetPicViewType()) : std::nullopt);
}

void NormalListPictureItem::SetItem(const std::optional<std::string>& picName, CustomItemType type,
                                    engine::Ref<engine::Component> pictureWindow, PicTypeInUI picType,
                                    engine::Ref<LongPressMaskComp> /*totalLongPressMask*/, float scale) {
  BindCommon(picName, pictureWindow);
  // No picture means an unused slot: the window is dropped, the data cleared through the normal
  // refresh, and the node switched off.
  if (!picName || picName->empty()) {
    windowAgent = {};
    RefreshData(std::nullopt, picType);
    GetNode().SetActive(false);
    return;
  }
  // Window and kind must be stored before RefreshData, which reads them: GetViewType goes through
  // windowAgent for the long press and the paint status, and itemType picks the thumbnail's
  // aspect.
  windowAgent = std::move(pictureWindow);
  itemType = type;
  itemScale = scale;
  GetNode().SetActive(true);
  RefreshData(picName, picType);
}

// The long press is set again after each refresh because the cell may now sit in another window
// with another view type.
void NormalListPictureItem::OnRefreshData(const std::optional<std::string>& pictureName, PicTypeInUI picTypeInUI) {
  NormalPictureItem::OnRefreshData(pictureName, picTypeInUI);
  SetBtnLongPressEnable();
}

void NormalListPictureItem::SetBtnLongPressEnable() {
  if (Game::UI::ScaleButton* button = scaleButton().Get()) button->longPressEnable(CanLongPressPicBtn(GetViewType()));
}

void NormalListPictureItem::OnPicLongPressHandle() {
  if (!DataHelper::CheckAndSetClickGolalCD() || GameMainWindow::isTweeningPanel) return;
  TryToShowUnlikeMask();
}

// Shows the cell's own menu for this one picture; the missing group id tells Show that no jigsaw
// group is meant. Without data nothing opens.
void NormalListPictureItem::TryToShowUnlikeMask() {
  LongPressMaskComp* menu = longPressMaskComp.Get();
  if (menu && m_picData) menu->Show(GetViewType(), m_picName, std::nullopt);
}

void NormalListPictureItem::OnPointerDownUnlock() { CanLockScrollRectCtrl::Instance()->SwitchLock(false); }

// A finger lifted after a drag that followed a long press leaves the lock as it is; any other
// release unlocks the lists.
void NormalListPictureItem::OnPointerUpUnlock() {
  CanLockScrollRectCtrl* lock = CanLockScrollRectCtrl::Instance();
  if (!lock->HaveDragAfterLongPress()) lock->SwitchLock(false);
}

void NormalListPictureItem::RecycleItem() {
  // Through the agent, so the cache may release the thumbnail and a load still running stops.
  CacheExtension::SetTexture(rawImage, {});
}

// Writes to the live node: x and y are kept and only z changes, so with itemScale 1.2 a scale of
// (1, 1, 1) becomes (1, 1, 1.2). Callers can read the cell's scale from z without another return
// value.
engine::Ref<engine::Node> NormalListPictureItem::GetPictureRectTransform() {
  if (!btn) return {};
  engine::Node& node = btn->GetNode();
  glm::vec3 scale = node.LocalScale();
  scale.z = itemScale;
  node.SetLocalScale(scale);
  return btn->NodeRef();
}

// A touch with several fingers is turned away before CheckAndSetClickGolalCD is called, and the
// tween flag is read only after that call has agreed.
bool NormalListPictureItem::PassTapGates() {
  if (engine::Input::TouchCount() > 1) return false;
  if (!DataHelper::CheckAndSetClickGolalCD()) return false;
  return !GameMainWindow::isTweeningPanel;
}

// Expects PassTapGates to have been passed. With no thumbnail yet the tap shows a tip and raises
// no event; otherwise it raises onPictureItemClick and, if asked, onImageButtonClicked.
void NormalListPictureItem::RaisePictureClick(bool withImageButtonEvent) {
  if (!HasThumbnail()) {
    // Only a thumbnail on its way holds the tap back. One that failed is no part of the picture, which has its own
    // files: the tap asks for the thumbnail again and opens the picture.
    if (!IsThumbnailFailed()) {
      Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Picture will be ready soon"));
      return;
    }
    LoadPicture(LoadPriority::Normal);
  }
  const PicViewType viewType = GetViewType();
  // The arguments are built only when someone listens. The gallery name is filled in for the
  // Gallery view alone.
  if (UIBridge::onPictureItemClick.HasHandlers()) {
    auto args = std::make_shared<PictureItemClickArgs>();
    args->picName = m_picName;
    args->IPictureWindow = windowAgent;
    args->viewType = viewType;
    args->picTypeInUI = m_picTypeInUI;
    if (viewType == PicViewType::Gallery && m_picData) args->galleryName = m_picData->GetClassName();
    UIBridge::onPictureItemClick(args);
  }
  if (withImageButtonEvent && UIResponse::onImageButtonClicked.HasHandlers()) {
    UIResponse::onImageButtonClicked(m_picName, viewType);
  }
}

// The gallery's single cell.

void GalleryNormalPictureItem::Bind(engine::Fields& fields) {
  NormalListPictureItem::Bind(fields);
  fields.Optional("longPressGuideComp", longPressGuideComp);
}

void GalleryNormalPictureItem::OnInit() {
  NormalListPictureItem::OnInit();
  // The lambda copies the guide's handle now, so Bind must have set the field before this runs.
  engine::Ref<LongPressGuideComp> guide = longPressGuideComp;
  UIBridge::onLongPressGuidePicChanged.Add(this, [guide](const std::shared_ptr<LongPressGuidePicChangedArgs>&) {
    if (LongPressGuideComp* found = guide.Get()) found->CheckkToShowOrHideGuide();
  });
}

void GalleryNormalPictureItem::SetItem(const std::optional<std::string>& picName, CustomItemType type,
                                       engine::Ref<engine::Component> pictureWindow, PicTypeInUI picType,
                                       engine::Ref<LongPressMaskComp> totalLongPressMask, float scale) {
  if (LongPressGuideComp* guide = longPressGuideComp.Get()) guide->SetPicName(picName);
  NormalListPictureItem::SetItem(picName, type, std::move(pictureWindow), picType, std::move(totalLongPressMask),
                                 scale);
}

void GalleryNormalPictureItem::RecycleItem() {
  NormalListPictureItem::RecycleItem();
  if (LongPressGuideComp* guide = longPressGuideComp.Get()) {
    // The name is cleared before the check, so the guide decides for a cell that has no picture
    // any more.
    guide->SetPicName(std::nullopt);
    guide->CheckkToShowOrHideGuide();
  }
}

void GalleryNormalPictureItem::OnBtnClick() {
  if (!PassTapGates()) return;
  RaisePictureClick(true);
}

// Passes the window's real view type, where the base class always passes Gallery.
void GalleryNormalPictureItem::CheckPaintInfo() {
  if (PicPaintStatusComp* status = picPaintStatusComp.Get()) status->SetPicStatus(m_picData.get(), GetViewType());
}

PicAspectType GalleryNormalPictureItem::GetLoadPictureParam_PicAspectType() {
  return itemType == CustomItemType::wallPaper ? PicAspectType::Wallpaper : PicAspectType::Normal;
}

// A cell of a jigsaw row.

void GalleryJigsawPictureItem::Bind(engine::Fields& fields) {
  NormalListPictureItem::Bind(fields);
  fields.Optional("cornerRadiusTool", cornerRadiusTool);
}

void GalleryJigsawPictureItem::SetItem(const std::optional<std::string>& picName, CustomItemType type,
                                       engine::Ref<engine::Component> pictureWindow, PicTypeInUI picType,
                                       engine::Ref<LongPressMaskComp> totalLongPressMask, float scale) {
  // Must come before pictureWindow is moved from below.
  BindCommon(picName, pictureWindow);
  if (!picName || picName->empty()) {
    total_LongPressMaskComp = {};
    windowAgent = {};
    RefreshData(std::nullopt, picType);
    GetNode().SetActive(false);
    return;
  }
  itemType = type;
  windowAgent = std::move(pictureWindow);
  total_LongPressMaskComp = std::move(totalLongPressMask);
  itemScale = scale;
  // The group's state is read before RefreshData, since CheckPaintInfo and SetBtnLongPressEnable
  // use isAllPicFinish during that refresh.
  std::shared_ptr<JigsawPictureGroup> group = DataHelper::GetJigsawPictureByPicName(*picName);
  isAllPicFinish = group && group->isFinishAll();
  RefreshData(picName, picType);
  GetNode().SetActive(true);
}

// Rounds only the outer corners of a finished group laid out two to a line. With 6 pictures the
// cells 0, 1, 4 and 5 get one corner each; with 2, cell 0 takes both left corners and cell 1 both
// right ones. An unfinished group has the corner setting switched off.
void GalleryJigsawPictureItem::SetCorners(int index, int groupCount, bool isAllFinish) {
  if (groupCount == 0) return;
  UICornerRadius* corners = cornerRadiusTool.Get();
  if (!corners) return;
  if (!isAllFinish) {
    corners->set_cornerPos_enable(false);
    return;
  }
  corners->set_cornerPos_enable(true);
  corners->set_cornerPos_topLeft(index == 0);
  corners->set_cornerPos_topRight(index == 1);
  corners->set_cornerPos_bottomLeft(index == groupCount - 2);
  corners->set_cornerPos_bottomRight(index == groupCount - 1);
}

void GalleryJigsawPictureItem::OnBtnClick() {
  if (!PassTapGates()) return;
  RaisePictureClick(true);
}

void GalleryJigsawPictureItem::CheckPaintInfo() {
  if (PicPaintStatusComp* status = picPaintStatusComp.Get()) {
    status->SetJigsawPicStatus(isAllPicFinish, m_picData.get(), GetViewType());
  }
}

void GalleryJigsawPictureItem::SetBtnLongPressEnable() {
  NormalListPictureItem::SetBtnLongPressEnable();
  // A finished group answers only through the row's whole-group button.
  if (btn) btn->SetInteractable(!isAllPicFinish);
}

// Opens the row's shared menu, not the cell's own, and passes both the picture and its jigsaw id
// so the menu knows the group as well.
void GalleryJigsawPictureItem::TryToShowUnlikeMask() {
  LongPressMaskComp* menu = total_LongPressMaskComp.Get();
  if (!menu || !m_picData) return;
  menu->Show(GetViewType(), m_picName, m_picData->GetJigsawId());
}

}  // namespace Tessary::UI
