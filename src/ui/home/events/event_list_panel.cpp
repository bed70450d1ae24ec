/*
 * Fills the events page with one card per event and keeps it in step with the content store.
 * EventListPanel reads the store in RefreshList; when the store is empty it shows the loading
 * mask, asks for the list and stays dirty, and OnEventListLoaded starts the rebuild once events
 * have arrived. m_dirty chooses between a full rebuild and a refresh of the present rows, while
 * m_recordData holds the last reported scroll position for RestoreContentAnchorPos. NewsItem draws
 * a card from its own copy of the event, gets the picture through a callback and opens the link on
 * a press.
 */
#include "ui/home/events/event_list_panel.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/api/net_load_response_type.h"
#include "picture/textures/cache_extension.h"
#include "ui/home/rows/scroll_view_item_size_util.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/navigation/game_helper.h"
#include "ui/widgets/lists/scroll_view.h"
#include "ui/widgets/refresh/pull_refresh.h"

namespace Tessary::UI {
namespace {

// Added to the bottom menu's height in Adapt, so the last card can be scrolled clear of the menu.
constexpr float kBottomGap = 25;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(NewsItem);
ENGINE_COMPONENT(EventListPanel);

// ---- Card

void NewsItem::Bind(engine::Fields& fields) {
  fields("m_scaleRect", m_scaleRect)("m_rawimg", m_rawimg)("m_loadingObj", m_loadingObj)("m_titleTex", m_titleTex);
  fields("m_contentTex", m_contentTex)("m_buttonTex", m_buttonTex)("m_btn", m_btn)("m_newFlag", m_newFlag);
}

void NewsItem::OnInit() {
  ScrollViewItem::OnInit();
  const ListAdaptType layout = ScrollViewItemSizeUtil::GetListAdaptType();
  // The two factors multiply: 1.5 and 0.8, for example, would give 1.2 for both x and y, while z
  // stays 1.
  const float scale =
      ScrollViewItemSizeUtil::Get_Orgin_PadRawItemScale(layout) * ScrollViewItemSizeUtil::GetListItemScaleX(layout);
  if (m_scaleRect) m_scaleRect->SetLocalScale({scale, scale, 1});
  if (m_btn) m_btn->on_click.Add(this, [this] { OnClick(); });
}

void NewsItem::OnRefreshData(int, const std::any& data) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a row without
  // an event is left as it was.
  const auto* news = std::any_cast<NewsItemData>(&data);
  if (!news || !news->m_config) return;
  // OnClick needs the link long after this call, so the card keeps its own copy.
  m_data = *news;
  const NetEventConfig& event = *news->m_config;
  // A reused card may still carry another event's picture; it is cleared and hidden, and the
  // loading object stands in until the new one arrives.
  if (m_rawimg) {
    CacheExtension::SetTexture(m_rawimg, {});
    m_rawimg->GetNode().SetActive(false);
  }
  if (m_loadingObj) m_loadingObj->SetActive(true);
  engine::Ref<NewsItem> self(this);
  CacheExtension::LoadPicture(m_rawimg, event.picId(), PicTextureType::NetImageIcon, PicSourceType::Default,
                              [self](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                // Without a texture the card stays in its loading state, with the
                                // picture hidden.
                                if (!self || !texture) return;
                                if (self->m_rawimg) self->m_rawimg->GetNode().SetActive(true);
                                if (self->m_loadingObj) self->m_loadingObj->SetActive(false);
                              });
  if (m_titleTex) m_titleTex->SetText(DataHelper::GetLocalizationText(event.title()));
  if (m_contentTex) m_contentTex->SetText(DataHelper::GetLocalizationText(event.desc()));
  if (m_buttonTex) m_buttonTex->SetText(DataHelper::GetLocalizationText(event.buttonText()));
  // Only the calendar day counts: an event unlocked at any hour of today is flagged, and the flag
  // goes when the card is filled again on a later day.
  if (m_newFlag) m_newFlag->SetActive(event.unlockDate.Date() == DataHelper::GetDate().Date());
}

// Without data OnClick does nothing, so a card waiting for reuse cannot open its former event.
void NewsItem::OnRecycle() {
  m_data.reset();
  CacheExtension::SetTexture(m_rawimg, {});
}

bool NewsItem::NewFlagShown() const { return m_newFlag && m_newFlag->ActiveSelf(); }

void NewsItem::OnClick() {
  if (!m_data || !m_data->m_config) return;
  StatisticsHelper_New::Send_Social_Network(StatisticsHelper_New::Action_Social_Network::link_out,
                                            StatisticsHelper_New::Scene_Social_Network::link_out_event, {});
  GameHelper::OpenFaceBook(m_data->m_config->deepLink());
}

void NewsItem::SetItemVerticalValue(float value) {
  if (m_scaleRect) m_scaleRect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, value);
}

// ---- The list

void EventListPanel::Bind(engine::Fields& fields) {
  fields.Optional("m_scrollView", m_scrollView).Optional("m_pullRefresh", m_pullRefresh);
  fields("m_loadingMask", m_loadingMask);
}

void EventListPanel::OnInit() {
  PageViewItem::OnInit();
  PanelInit();
  OnPanelInitEnd();
}

void EventListPanel::PanelInit() {
  GameResponse::NetLoad::onAfterFinishLoadEventConfig.Add(this, &EventListPanel::OnEventListLoaded);
}

void EventListPanel::OnDestroy() { GameResponse::NetLoad::onAfterFinishLoadEventConfig.RemoveAll(this); }

void EventListPanel::OnPanelInitEnd() {
  if (m_scrollView) {
    m_scrollView->Init();
    m_scrollView->OnValueChanged.Add(this, [this](glm::vec2, glm::vec2 position) { RecordContentAnchorPos(position); });
  }
  if (m_pullRefresh) {
    m_pullRefresh->Init();
    // Neither pull action loads anything; the request for a list is made in RefreshList.
    m_pullRefresh->SetPullUpAction(this, [] { return false; });
    m_pullRefresh->SetTailRefreshAction(this, [] { return false; });
  }
}

// Being handed data forces a full rebuild, which is needed after OnRecycle has emptied the scroll
// view; OnRefresh keeps the rows while the panel is not dirty.
void EventListPanel::OnRefreshData(int, const std::any&) {
  m_dirty = true;
  CheckRefreshList();
}

void EventListPanel::OnRecycle() {
  if (m_scrollView) m_scrollView->Clear();
}

void EventListPanel::CheckRefreshList() {
  if (!m_dirty) {
    if (m_scrollView) m_scrollView->RefreshItem();
    return;
  }
  // Cleared before the call, not after, because RefreshList sets the flag again when it found no
  // events.
  m_dirty = false;
  RefreshList();
}

void EventListPanel::RefreshList() {
  if (m_scrollView) {
    m_scrollView->ClearData();
    m_scrollView->ResetContentAnchoredPosition();
  }
  m_dataList.clear();
  SetPullRefreshEnable(false);

  const std::vector<NetEventConfig>* events = NetDataHelper::GetNetEventConfigs();
  const bool none = !events || events->empty();
  // A load already under way is not doubled; its result reaches this panel through
  // onAfterFinishLoadEventConfig.
  if ((none || !m_hasRequestRecord) && !NetDataHelper::IsEventListLoading()) {
    if (engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance) tip->CheckSlowConnectTimer("Event - [PullDown]");
    NetConfigDataLoadHelper::LoadEventConfigByPullDown(
        NetConfigDataLoadHelper::OnFinish(this, &EventListPanel::OnListAnswer));
  }
  if (none) {
    if (m_loadingMask) m_loadingMask->SetActive(true);
    // Nothing was built; the next refresh must build again, or the mask would stay for the rest of the run.
    m_dirty = true;
    return;
  }
  if (m_loadingMask) m_loadingMask->SetActive(false);
  const glm::vec2 size = ScrollViewItemSizeUtil::GetNewsItemSize(ScrollViewItemSizeUtil::GetListAdaptType());
  for (const NetEventConfig& event : *events) m_dataList.push_back({NewsItemData::NewsItemType::data, event});
  if (m_scrollView) {
    for (const NewsItemData& data : m_dataList) {
      m_scrollView->AddData(std::make_shared<ScrollViewItemData>("EventItem", data, size));
    }
  }
  Adapt();
  RestoreContentAnchorPos();
}

// Runs its body once, when a scroll view is there, so the paddings of that first build stay. The
// casts drop fractions: a menu height of 100.6 gives 125.6 and a bottom padding of 125; without a
// main window it is 25.
void EventListPanel::Adapt() {
  if (m_haveAdapt || !m_scrollView) return;
  m_haveAdapt = true;
  const int side =
      static_cast<int>(ScrollViewItemSizeUtil::GetListPaddingSizeX(ScrollViewItemSizeUtil::GetListAdaptType()));
  m_scrollView->set_paddingLeft(side);
  m_scrollView->set_paddingRight(side);
  const float bottom = GameMainWindow::instance ? GameMainWindow::instance->GetBottomMenuHeight() : 0.f;
  m_scrollView->set_paddingBottom(static_cast<int>(bottom + kBottomGap));
}

void EventListPanel::RecordContentAnchorPos(glm::vec2 position) { m_recordData = position; }

void EventListPanel::RestoreContentAnchorPos() {
  if (!m_scrollView) return;
  // With a record, the position is set first and the refresh works from there. The first build may
  // have none, so the list is refreshed and then put back to its start.
  if (m_recordData) {
    m_scrollView->SetContentAnchoredPosition(*m_recordData);
    m_scrollView->Refresh(true);
  } else {
    m_scrollView->Refresh(true);
    m_scrollView->ResetContentAnchoredPosition();
  }
}

void EventListPanel::SetPullRefreshEnable(bool enable) {
  if (!m_pullRefresh) return;
  // A pull in progress is ended while the widget still works, before it is switched off.
  if (!enable) m_pullRefresh->ForceFinish();
  m_pullRefresh->SetEnabled(enable);
}

// Handles only the tip and the request record. The cards are built from the store by
// OnEventListLoaded, so a successful answer needs no rebuild here.
void EventListPanel::OnListAnswer(NetLoadResponseType type) {
  if (engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance) {
    if (type == NetLoadResponseType::DataIsUnload || type == NetLoadResponseType::Loading ||
        type == NetLoadResponseType::NoNetwork || type == NetLoadResponseType::Unknown) {
      tip->OnlyCheckNet();
    } else {
      tip->OpenAutoHide();
    }
  }
  if (type == NetLoadResponseType::Success || type == NetLoadResponseType::Error404 ||
      type == NetLoadResponseType::JsonDataError || type == NetLoadResponseType::GameDataError) {
    m_hasRequestRecord = true;
  }
}

void EventListPanel::OnEventListLoaded(const std::shared_ptr<FinishLoadEventConfigArgs>&) {
  const std::vector<NetEventConfig>* events = NetDataHelper::GetNetEventConfigs();
  // An empty result changes nothing, so cards already built stay, and a panel still showing its
  // mask stays dirty.
  if (!events || events->empty()) return;
  // Marked whether the page is on screen or not: an off-screen page rebuilds at its next refresh.
  m_dirty = true;
  if (GetNode().ActiveInHierarchy()) CheckRefreshList();
}

bool EventListPanel::LoadingMaskShown() const { return m_loadingMask && m_loadingMask->ActiveSelf(); }

void EventListPanel::SetToTop() {
  if (m_scrollView) m_scrollView->ScrollToItem(0, kScrollSeconds, nullptr);
}

}  // namespace Tessary::UI
