/*
 * Slides a panel between a peeking and a fully open position and fills its list with recommended
 * pictures. RebuildWith turns picture names into rows, and each row carries a tap handler that
 * leads back to the panel, which sends a statistic and then calls the handler set on it. The drag
 * surface converts pointer movement to canvas units and forwards it; the panel follows the finger,
 * then tweens to one of its two rest positions. The lock held during that tween and m_isOnTop
 * decide which gestures count and where they lead.
 */
#include "ui/paint/recommend/recommend_panel.h"

#include <algorithm>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/util/game_util.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/rows/custom_ui_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {

ENGINE_COMPONENT(RecommendContentDragComponent);
ENGINE_COMPONENT(RecommentBtnComp);
ENGINE_COMPONENT(RecommendPictureItem);
ENGINE_COMPONENT(RecommendListItem);
ENGINE_COMPONENT(RecommendListEndItem);
ENGINE_COMPONENT(RecommendPanel);

namespace {

constexpr const char* kRowTemplate = "RecommendListItem";
constexpr const char* kEndTemplate = "EndItem";
constexpr float kEndRowHeight = 300;
constexpr float kNotchOffset = 88;
constexpr float kBottomPadding = 130;

/// One row: the packed row of the list (its first picture is the one shown) and what a tap on it runs.
struct RecommendRowData {
  ScrollViewCustomItemData row;
  std::function<void()> tapHandler;
};

// Canvas units per screen pixel, measured vertically. A canvas 1920 high on a screen 960 high
// gives 2, so a drag of 50 pixels counts as 100 units. Without a UI manager, or with a screen
// height of 0, the ratio is 1.
float CanvasPerScreen() {
  const float screen = engine::Screen::Size().y;
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  const float canvas = manager ? manager->GetCanvasActiveSize().y : screen;
  return screen > 0 ? canvas / screen : 1.f;
}

}  // namespace

// The drag surface.

float RecommendContentDragComponent::DragDistance(const engine::PointerEventData& event) {
  // Measures the whole way from the press point, not the step since the last event, so receivers
  // add it to a position saved when the drag began instead of summing it up.
  return (event.position.y - event.press_position.y) * CanvasPerScreen();
}

void RecommendContentDragComponent::OnBeginDrag(engine::PointerEventData&) {
  m_isDraging = true;
  if (onBeginDragHandler) onBeginDragHandler();
}

void RecommendContentDragComponent::OnDrag(engine::PointerEventData& event) {
  if (OnDragHandler) OnDragHandler(DragDistance(event));
}

void RecommendContentDragComponent::OnEndDrag(engine::PointerEventData& event) {
  m_isDraging = false;
  if (OnEndDragHandler) OnEndDragHandler(DragDistance(event));
}

// A click that arrives while a drag is still under way is dropped, so one gesture does not both
// drag and tap.
void RecommendContentDragComponent::OnPointerClick(engine::PointerEventData&) {
  if (!m_isDraging && OnClickHandler) OnClickHandler();
}

// The separate entrance button.

void RecommentBtnComp::OnInit() {
  // Adds to the current height, so this must run only once for a component or the button would
  // keep growing.
  if (GameUtil::IsIPhoneX()) {
    engine::Node& node = GetNode();
    node.SetSizeWithCurrentAnchors(engine::Axis::Vertical, node.Size().y + kNotchOffset);
  }
  if (UISkeletonPlayer* arrow = recommendEnterSkeleton.Get()) arrow->Play(0, true, true);
  if (Game::UI::ScaleButton* button = recommendEnterBtn.Get()) {
    engine::Ref<RecommentBtnComp> self(this);
    // btnHandle is looked up at tap time, so it can be set or replaced after OnInit.
    button->on_click.Add(this, [self] {
      if (self && self->btnHandle) self->btnHandle();
    });
  }
}

void RecommentBtnComp::OnDrag(engine::PointerEventData& event) {
  if (dragYHandle) dragYHandle(RecommendContentDragComponent::DragDistance(event));
}

// The end of a drag carries no distance; a receiver that needs one has to keep the last value
// given to dragYHandle.
void RecommentBtnComp::OnEndDrag(engine::PointerEventData&) {
  if (endDragHandle) endDragHandle();
}

void RecommentBtnComp::Bind(engine::Fields& fields) {
  fields("recommendEnterBtn", recommendEnterBtn)("recommendEnterSkeleton", recommendEnterSkeleton);
}

// A recommended picture.

void RecommendPictureItem::OnInit() {
  if (btn) btn->on_click.Add(this, &RecommendPictureItem::OnBtnClick);
}

void RecommendPictureItem::SetItem(const std::string& picName, engine::Ref<engine::Component> window) {
  // An empty name blanks the cell: window, name and texture are dropped and the node is hidden.
  // RecommendListItem::OnRecycle relies on this to reset a row before it is used again.
  if (picName.empty()) {
    windowAgent = {};
    m_picName.clear();
    CacheExtension::SetTexture(img_pic, {});
    GetNode().SetActive(false);
    return;
  }
  windowAgent = window;
  m_picName = picName;
  GetNode().SetActive(true);
  CacheExtension::LoadPictureSmart(img_pic, picName, LoadPriority::Normal, {});
}

bool RecommendPictureItem::HasTexture() const { return img_pic && img_pic->HasTexture(); }

// The tests run left to right, so a touch with several fingers is refused before the cooldown call
// is reached. A tap that passes them still needs a loaded texture; without one the player gets a
// tip and nothing opens.
void RecommendPictureItem::OnBtnClick() {
  // No picture opens while the home shell slides between tabs.
  if (engine::Input::TouchCount() > 1 || !DataHelper::CheckAndSetClickGolalCD() || GameMainWindow::isTweeningPanel) {
    return;
  }
  if (!HasTexture()) {
    Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Picture will be ready soon"));
    return;
  }
  // A cell without a window is reported as a gallery picture.
  const PicViewType viewType = windowAgent ? PicViewType::Recommend : PicViewType::Gallery;
  if (UIBridge::onPictureItemClick.HasHandlers()) {
    auto args = std::make_shared<PictureItemClickArgs>();
    args->picName = m_picName;
    args->IPictureWindow = windowAgent;
    args->viewType = viewType;
    args->picTypeInUI = PicTypeInUI::recommend;
    // Handed over, not called here: it is up to the receiver to run it. For a cell in a list row
    // it leads through OnPicItemClick to the panel's PicItemClick.
    args->beforeEnterAction = picBtnHandler;
    UIBridge::onPictureItemClick(args);
  }
  // Raised apart from the event above, so its handlers are called even when onPictureItemClick has
  // none.
  if (UIResponse::onImageButtonClicked.HasHandlers()) UIResponse::onImageButtonClicked(m_picName, viewType);
}

void RecommendPictureItem::Bind(engine::Fields& fields) { fields("img_pic", img_pic)("btn", btn); }

// A row.

void RecommendListItem::OnInit() {
  ScrollViewItem::OnInit();
  if (RecommendPictureItem* cell = singleItem.Get()) {
    cell->Init();
    engine::Ref<RecommendListItem> self(this);
    // Set once for the life of the row. OnPicItemClick reads the row's data when the tap comes, so
    // the handler stays right after the row is given other data.
    cell->picBtnHandler = [self] {
      if (self) self->OnPicItemClick();
    };
  }
}

void RecommendListItem::OnRefreshData(int, const std::any& data) {
  // The pointer form of any_cast gives null unless the stored type is exactly RecommendRowData;
  // the cell then keeps what it showed.
  const auto* row = std::any_cast<RecommendRowData>(&data);
  if (!row) {
    engine::LogError("info =null");
    return;
  }
  const std::vector<CustomSinglePicData>& infos = row->row.singleInfos;
  if (infos.empty()) {
    engine::LogError("info count =0");
    return;
  }
  // More than one picture is only logged; the cell shows the first.
  if (infos.size() > 1) engine::LogWarning("info count ={}", infos.size());
  if (RecommendPictureItem* cell = singleItem.Get()) {
    // An entry without a picture name becomes an empty string, which makes SetItem hide the cell.
    cell->SetItem(infos.front().picNameID.value_or(std::string()), row->row.pictureWindow);
  }
}

void RecommendListItem::OnRecycle() {
  if (RecommendPictureItem* cell = singleItem.Get()) cell->SetItem({}, {});
}

void RecommendListItem::OnPicItemClick() {
  if (const auto* row = std::any_cast<RecommendRowData>(&myData()); row && row->tapHandler) row->tapHandler();
}

// Finds the cell only while it shows this very picture. The empty name is refused first because a
// blanked cell also has an empty name and would match.
engine::Ref<RecommendPictureItem> RecommendListItem::GetSingleListPictureItem(const std::string& picName) const {
  if (picName.empty() || !singleItem || singleItem->PicName() != picName) return {};
  return singleItem;
}

void RecommendListItem::Bind(engine::Fields& fields) { fields("singleItem", singleItem); }

// The end row.

void RecommendListEndItem::OnInit() {
  ScrollViewItem::OnInit();
  if (btn) btn->on_click.Add(this, &RecommendListEndItem::OnClick);
}

// Data of another type leaves the earlier handler in place.
void RecommendListEndItem::OnRefreshData(int, const std::any& data) {
  if (const auto* end = std::any_cast<Recommend_EmptyScrollItemData>(&data)) m_btnHandler = end->btnHandler;
}

void RecommendListEndItem::OnClick() {
  if (m_btnHandler) m_btnHandler();
}

void RecommendListEndItem::Bind(engine::Fields& fields) { fields("btn", btn); }

// The panel.

void RecommendPanel::OnInit() {
  // The panel initialised last becomes the shared instance.
  s_instance = engine::Ref<RecommendPanel>(this);
  StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::RecommendPanel,
                                                   NodeRef());
  if (myScrollView)
    StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::RecommendViewport,
                                                     myScrollView->Viewport());
  engine::Ref<RecommendPanel> self(this);
  if (RecommendContentDragComponent* drag = dragComponent.Get()) {
    drag->onBeginDragHandler = [self] {
      if (self) self->OnContentBeginDrag();
    };
    drag->OnDragHandler = [self](float d) {
      if (self) self->OnContentDrag(d);
    };
    drag->OnEndDragHandler = [self](float d) {
      if (self) self->OnContentEndDrag(d);
    };
    drag->OnClickHandler = [self] {
      if (self) self->OnContentClick();
    };
  }
  listAdapt = ScrollViewItemSizeUtil::GetListAdaptType();
  // Taken from the panel's own height; below, twice this value becomes the least height of the
  // list's content.
  m_firstEmptyItemHeight = rectTransform().Size().y;
  if (engine::Node* content = contentPanel.Get()) {
    if (engine::Ref<engine::Node> parent = content->Parent()) {
      // The content is made as tall as its parent because its height doubles as the open position:
      // sliding up by exactly that much is what the tweens and the drag limit treat as fully open.
      content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, parent->Size().y);
    }
  }
  if (GalleryScrollView* list = myScrollView.Get()) {
    list->Init();
    list->set_baseItemSize(ScrollViewItemSizeUtil::Get_Real_OneListItemSize(1, false, false, false, listAdapt));
    const int side = static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(listAdapt));
    list->set_paddingLeft(side);
    list->set_paddingRight(side);
    // The spacing is scaled by the list's own factor so that gaps keep their proportion to the
    // rows.
    list->set_space(ScrollViewItemSizeUtil::orgin_normalList_itemSpace *
                    ScrollViewItemSizeUtil::GetListItemScaleX(listAdapt));
    // The row spacing is taken off the bottom padding: with a spacing of 30 the padding becomes
    // 100, and the two together still make 130.
    list->set_paddingBottom(static_cast<int>(kBottomPadding) - static_cast<int>(list->space().y));
    list->MinContentHeigth = 2 * m_firstEmptyItemHeight;
  }
  if (closeBtn) closeBtn->on_click.Add(this, &RecommendPanel::OnCloseBtnClick);
}

// The slide position is the content's anchored y: 0 when put away, kPeekY when peeking, the
// content's height when open.
float RecommendPanel::SlideY() const { return contentPanel ? contentPanel->AnchoredPosition().y : 0; }

void RecommendPanel::SetSlideY(float y) {
  if (engine::Node* content = contentPanel.Get()) content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}

// The surface covers the full content height while the panel peeks and shrinks to the height of
// moveTopPanel once it is open, which leaves the area beyond it to other controls.
void RecommendPanel::SetDragHeight(float height) {
  if (dragComponent) dragComponent->rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

// Does nothing until the panel is marked dirty; a null list of recommendations is treated as an
// empty one.
void RecommendPanel::Refresh() {
  if (!m_isDirty) return;
  const std::vector<std::string>* recommended = NetDataHelper::GetRecommendPictureList();
  RebuildWith(recommended ? *recommended : std::vector<std::string>());
}

void RecommendPanel::RebuildWith(const std::vector<std::string>& pictures) {
  // Cleared before the early returns, so an empty list also counts as handled and the next Refresh
  // does nothing. The rows already in the list stay as they are in that case.
  m_isDirty = false;
  if (pictures.empty()) return;
  GalleryScrollView* list = myScrollView.Get();
  if (!list) return;
  // One row a picture still to paint, one a jigsaw set still open.
  std::vector<CustomSinglePicData> singles;
  singles.reserve(pictures.size());
  for (const std::string& name : pictures) singles.emplace_back(name, PicTypeInUI::recommend);
  const std::optional<std::vector<ScrollViewCustomItemData>> rows = CustomUIData::PackupDatas(
      engine::Ref<engine::Component>(this), &singles, true, PicTypeInUI::recommend, listAdapt, false);
  // The old rows go before the count is checked, so too few new ones leave the list empty, without
  // even the end row.
  list->ClearData();
  list->Clear();
  // Missing rows count as 0 and a long list is cut at kMaxRows. A count below kMinRows is then
  // stored as 0, so m_picCount is either 0 or within those bounds.
  m_picCount = rows ? std::min(static_cast<int>(rows->size()), kMaxRows) : 0;
  if (m_picCount < kMinRows) {
    m_picCount = 0;
    return;
  }
  engine::Ref<RecommendPanel> self(this);
  // A row holds one cell, so a jigsaw group's row is a cell's size too: at its block's size the one cell would
  // stretch over its neighbours and past the list's edge.
  const glm::vec2 cell = list->baseItemSize();
  for (int i = 0; i < m_picCount; ++i) {
    const ScrollViewCustomItemData& row = (*rows)[i];
    list->AddData(std::make_shared<GalleryScrollViewItemData>(kRowTemplate,
                                                              RecommendRowData{row,
                                                                               [self] {
                                                                                 if (self) self->PicItemClick();
                                                                               }},
                                                              cell, true));
  }
  // The end row spans the content between the paddings. The left padding is taken off twice
  // because OnInit gives both sides the same value: a content width of 1000 with a padding of 40
  // leaves 920.
  const float width = list->Content() ? list->Content()->Size().x - 2.f * list->paddingLeft() : list->baseItemSize().x;
  const glm::vec2 endSize{width, kEndRowHeight};
  list->AddData(std::make_shared<GalleryScrollViewItemData>(kEndTemplate,
                                                            Recommend_EmptyScrollItemData(endSize,
                                                                                          [self] {
                                                                                            if (self)
                                                                                              self->OnEndItemBtnClick();
                                                                                          }),
                                                            endSize));
  list->Refresh(true);
}

// Reached when a row's tap handler runs; the statistic goes out before the handler set on the
// panel, which may move the player elsewhere.
void RecommendPanel::PicItemClick() {
  StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::click_picture);
  if (picItemBtnHandler) picItemBtnHandler();
}

void RecommendPanel::OnEndItemBtnClick() {
  StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::go_gallery);
  if (endItemBtnHandler) endItemBtnHandler();
}

void RecommendPanel::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  // A panel hidden while open opens peeking next time, so its first tap opens it.
  m_isOnTop = false;
  // Starts from the put-away position, from which EnterAnimation slides up to the peek.
  SetSlideY(0);
  SetDragHeight(contentPanel ? contentPanel->Size().y : 0);
  if (closeBtn) closeBtn->GetNode().SetActive(false);
  if (engine::Node* heading = titleRoot.Get()) heading->SetActive(false);
  if (engine::Node* arrow = arrowRoot.Get()) arrow->SetActive(true);
}

void RecommendPanel::EnterAnimation(Game::UI::Action onFinish) {
  // Every slide goes through m_slide and ends the previous one first, so two tweens never pull the
  // content's y in different directions.
  m_slide.Kill();
  m_slide = engine::Tween::AnchorMoveY(contentPanel, kPeekY, kPeekSeconds).OnComplete(std::move(onFinish));
}

void RecommendPanel::OnAfterShow() {
  BaseUIComponent::OnAfterShow();
  if (UISkeletonPlayer* arrow = arrowSkeleton.Get()) arrow->Play(0, true, true);
  StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::show_entrance);
}

// Slides from wherever the content stands, peeking or open, down to 0.
void RecommendPanel::ExitAnimation(Game::UI::Action onFinish) {
  m_slide.Kill();
  m_slide = engine::Tween::AnchorMoveY(contentPanel, 0, kPeekSeconds).OnComplete(std::move(onFinish));
}

void RecommendPanel::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  // Puts the content away even when the exit animation has not run to its end.
  SetSlideY(0);
}

// Empties the list and returns it to its start, so the next showing does not begin with old rows
// or an old scroll position.
void RecommendPanel::OnWindowAfterHide() {
  if (GalleryScrollView* list = myScrollView.Get()) {
    list->ClearData();
    list->Clear();
    list->ResetContentAnchoredPosition();
  }
  m_picCount = 0;
  Hide(false);
  m_picName.clear();
}

// Derives the dimming from the slide position on each update, so drags and tweens need not set it.
// With a peek of 200 and a height of 1200, a slide of 700 gives t = 0.5 and half of kDimAlpha. A
// range of 0 or less gives no dimming and avoids the division.
void RecommendPanel::Update() {
  if (!blackTotalBg || !contentPanel) return;
  const float open = contentPanel->Size().y;
  const float range = open - kPeekY;
  const float t = range > 0 ? std::clamp((SlideY() - kPeekY) / range, 0.f, 1.f) : 0.f;
  blackTotalBg->SetAlpha(kDimAlpha * t);
}

void RecommendPanel::OnContentBeginDrag() {
  if (isLock()) return;
  // OnContentDrag adds the distance since the press to this position, so it must be saved before
  // the first drag event is handled.
  m_contentPanelBeginDragPosY = SlideY();
}

void RecommendPanel::OnContentDrag(float distance) {
  if (isLock() || !contentPanel) return;
  // Keeps the content between peek and open. From 200, a distance of 300 moves it to 500, and any
  // pull below the peek stops at kPeekY. Should the content be shorter than the peek, its height
  // wins, a case in which std::clamp would be undefined.
  SetSlideY(std::min(std::max(m_contentPanelBeginDragPosY + distance, kPeekY), contentPanel->Size().y));
}

// Only a drag of more than kOpenDistance in the right direction changes the state and sends a
// statistic. A shorter one, or one of exactly that length, slides back to the rest position it
// came from.
void RecommendPanel::OnContentEndDrag(float distance) {
  if (isLock()) return;
  if (m_isOnTop) {
    if (distance < -kOpenDistance) {
      StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::close);
      ScrollContentPanelToBottom();
    } else {
      ScrollContentPanelToTop();
    }
  } else if (distance > kOpenDistance) {
    StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::show);
    ScrollContentPanelToTop();
  } else {
    ScrollContentPanelToBottom();
  }
}

void RecommendPanel::OnContentClick() {
  // The lock keeps a tap from reversing a slide that is still running; the drag test does the same
  // for a finger still moving.
  if (isLock() || (dragComponent && dragComponent->isDraging())) return;
  if (m_isOnTop) {
    StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::close);
    ScrollContentPanelToBottom();
  } else {
    StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::show);
    ScrollContentPanelToTop();
  }
}

void RecommendPanel::OnCloseBtnClick() {
  // The button acts only in the open state, so it can close the panel but never open it.
  if (isLock() || !m_isOnTop) return;
  StatisticsHelper_New::Send_V_Finish_Recommend(StatisticsHelper_New::Action_V_Finish_Recommend::close);
  ScrollContentPanelToBottom();
}

// Takes the lock that OnReachedTop releases. In between, drags, taps and the close button are
// ignored, so each slide reaches its end before the next gesture counts.
void RecommendPanel::ScrollContentPanelToTop() {
  isLock(true);
  m_slide.Kill();
  m_slide = engine::Tween::AnchorMoveY(contentPanel, contentPanel ? contentPanel->Size().y : 0, kSlideSeconds)
                .OnComplete(this, &RecommendPanel::OnReachedTop);
}

// The state changes on arrival, not at the start of the slide, so m_isOnTop names the last rest
// position reached. The heading and close button replace the arrow at the same moment.
void RecommendPanel::OnReachedTop() {
  isLock(false);
  m_isOnTop = true;
  SetDragHeight(moveTopPanel ? moveTopPanel->Size().y : 0);
  if (closeBtn) closeBtn->GetNode().SetActive(true);
  if (engine::Node* heading = titleRoot.Get()) heading->SetActive(true);
  if (engine::Node* arrow = arrowRoot.Get()) arrow->SetActive(false);
}

void RecommendPanel::ScrollContentPanelToBottom() {
  isLock(true);
  m_slide.Kill();
  m_slide = engine::Tween::AnchorMoveY(contentPanel, kPeekY, kSlideSeconds)
                .OnComplete(this, &RecommendPanel::OnReachedBottom);
}

// Mirrors OnReachedTop: the arrow returns, and the drag surface takes the full content height
// again so that a tap or drag anywhere on the peeking part can open the panel.
void RecommendPanel::OnReachedBottom() {
  isLock(false);
  m_isOnTop = false;
  if (closeBtn) closeBtn->GetNode().SetActive(false);
  if (engine::Node* heading = titleRoot.Get()) heading->SetActive(false);
  if (engine::Node* arrow = arrowRoot.Get()) arrow->SetActive(true);
  SetDragHeight(contentPanel ? contentPanel->Size().y : 0);
}

void RecommendPanel::Bind(engine::Fields& fields) {
  fields("blackTotalBg", blackTotalBg)("myScrollView", myScrollView)("contentPanel", contentPanel);
  fields("moveTopPanel", moveTopPanel)("titleRoot", titleRoot)("arrowRoot", arrowRoot);
  fields.Optional("arrowSkeleton", arrowSkeleton)("closeBtn", closeBtn)("dragComponent", dragComponent);
}

}  // namespace Tessary::UI
