/*
 * Builds one card per configuration when the window is set up, refreshes the cards at each show
 * and lends them sprites from an atlas loaded on demand. A tap only asks for the reward; the card
 * changes when the gather event comes back to the window. The atlas stays loaded across hides
 * until the controller hears that unused assets are to be released. m_isNeedLoadAtlas tells the
 * next show whether to load it again, and m_loadTicket ties an answer to the request that asked
 * for it.
 */
#include "ui/popups/achievements/panel_achievement_view.h"

#include <cmath>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/io/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/player/data_helper.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/sprite_tools.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "progress/achievements/achievement_types.h"
#include "ui/popups/achievements/achievement_item.h"
#include "ui/popups/achievements/achievement_ui_util.h"

namespace Tessary::UI {
namespace {

// A notch takes this much more of the header.
constexpr float kNotchHeight = 88;

}  // namespace

ENGINE_COMPONENT(Panel_AchievementView);
ENGINE_COMPONENT(UIController_AchievementView);

void Panel_AchievementView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal2;
}

void Panel_AchievementView::OnInitEnd() {
  if (closeBtn) closeBtn->on_click.Add(this, &Panel_AchievementView::OnCloseBtnClick);
  m_isNeedLoadAtlas = true;
  // The item in the layout is just a template; its clones are switched on one by one.
  if (prefab_item) prefab_item->GetNode().SetActive(false);
  // Has to come before the cards are built, since it works out the m_scaleWithWidth that they are
  // given.
  Adapt();
  InitAllAchievementItem();
}

// Fits the header and the grid to the screen. It multiplies the grid's current values, so a second
// call would scale them twice; OnInitEnd is its one caller.
void Panel_AchievementView::Adapt() {
  if (GameUtil::IsIPhoneX() && topRect) {
    topRect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topRect->Size().y + kNotchHeight);
    if (scrollRect) {
      engine::Node& list = scrollRect->GetNode();
      // The list's top edge moves down to the header's new lower edge: a header of 200 grows to
      // 288 and the offset becomes -288.
      list.SetOffsetMax({list.OffsetMax().x, -topRect->Size().y});
    }
  }
  const float p = GameUtil::GetProportion_DesignSizeAndCanvasSize();
  // A proportion of 0.8 gives a scale of 1.25; zero or less falls back to 1, which also avoids a
  // division by zero.
  m_scaleWithWidth = p <= 0 ? 1 : 1 / p;
  if (engine::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
    grid->SetSpacing(grid->Spacing() * m_scaleWithWidth);
    grid->SetCellSize(grid->CellSize() * m_scaleWithWidth);
    engine::Padding padding = grid->GetPadding();
    // Padding is whole numbers, so the fraction is cut off: 15 at a scale of 1.25 gives 18.
    padding.top = static_cast<int>(padding.top * m_scaleWithWidth);
    padding.bottom = static_cast<int>(padding.bottom * m_scaleWithWidth);
    grid->SetPadding(padding);
  }
}

void Panel_AchievementView::InitAllAchievementItem() {
  const auto& configs = DataHelper::GetAchievementConfigList();
  if (configs.empty() || !prefab_item || !gridLayoutGroup) return;
  engine::Node& content = gridLayoutGroup->GetNode();
  for (size_t i = 0; i < content.ChildCount(); ++i) engine::Destroy(content.Child(i));
  m_itemList.clear();
  for (const std::shared_ptr<AchievementConfig>& config : configs) {
    engine::Ref<engine::Node> node = prefab_item->GetNode().Clone(engine::Ref<engine::Node>(&content));
    if (!node) continue;
    node->SetActive(true);
    engine::Ref<AchievementItem> item = node->GetComponent<AchievementItem>();
    if (!item) continue;
    item->Init(config, m_scaleWithWidth);
    // The card calls back through a Ref that is tested first, so a tap does nothing once the
    // window is gone.
    item->SetBtnHandle([self = engine::Ref<Panel_AchievementView>(this)](AchievementType type) {
      if (self) self->OnItemClick(type);
    });
    m_itemList.push_back(item);
  }
}

void Panel_AchievementView::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  if (tipTxt) {
    tipTxt->SetText(Game::FormatText(DataHelper::GetLocalizationText("finished pictures number"),
                                     DataHelper::GetRecordedPicCount()));
  }
  // Catches up on rewards and progress that changed while the window was hidden and not listening.
  for (const engine::Ref<AchievementItem>& item : m_itemList) {
    if (item) item->RefreshData();
  }
  GameResponse::Common::onGatherAchievementReward.Add(this, &Panel_AchievementView::OnGatherAchievementReward);
  if (engine::ScrollRect* list = scrollRect.Get()) {
    // The layout is rebuilt first, so that the scroll position is set against the content's
    // current size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list->GetNode());
    list->StopMovement();
    list->SetVerticalNormalizedPosition(1);
  }
}

void Panel_AchievementView::OnShow(const Game::UI::UIWindowContextData&) {
  if (m_isNeedLoadAtlas) LoadSpriteAtlas();
}

void Panel_AchievementView::LoadSpriteAtlas() {
  // If a first show asks with ticket 1, is hidden, and a second show asks with ticket 2, a late
  // answer to 1 is dropped although m_isLoading is true again. The flag alone could not tell the
  // two apart.
  const int ticket = ++m_loadTicket;
  m_isLoading = true;
  engine::Ref<Panel_AchievementView> self(this);
  Game::ResourceManager::Instance()->LoadAsync<engine::SpriteAtlas>(
      AchievementUIUtil::kBadgeAtlas, [self, ticket](engine::Ref<engine::SpriteAtlas> atlas) {
        if (!self || ticket != self->m_loadTicket || !self->m_isLoading) return;
        self->m_isLoading = false;
        self->OnFinishLoadSpriteAtlas(atlas);
      });
}

void Panel_AchievementView::OnFinishLoadSpriteAtlas(const engine::Ref<engine::SpriteAtlas>& atlas) {
  // Leaving here keeps m_isNeedLoadAtlas true, so the next show loads again.
  if (!IsShown()) return;
  if (atlas) {
    m_atlas = atlas;
    for (const engine::Ref<AchievementItem>& item : m_itemList) {
      if (item) item->LoadIconSprite(m_atlas);
    }
  }
  m_isNeedLoadAtlas = false;
}

void Panel_AchievementView::OnItemClick(AchievementType type) { DataHelper::GatherAchievementReward(type); }

void Panel_AchievementView::OnGatherAchievementReward(const std::shared_ptr<GatherAchievementRewardArgs>& args) {
  // Nothing is lost by ignoring the event while hidden, because OnBeforeShow refreshes the cards.
  if (!args || !IsShown() || IsLock()) return;
  for (const engine::Ref<AchievementItem>& item : m_itemList) {
    if (!item || !item->IsSameTypeWith(args->type)) continue;
    // When the card reports that it did not play the animation, its data is refreshed at once. The
    // search then ends at this first card of the type.
    if (!item->PlayRewardAnimation(args->oldCount, args->newCount, args->rewardIdList)) item->RefreshData();
    return;
  }
}

void Panel_AchievementView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // A load still running is forgotten: its answer is dropped and the next show asks again.
  m_isLoading = false;
  GameResponse::Common::onGatherAchievementReward.RemoveAll(this);
}

void Panel_AchievementView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The handler is not cleared here, so it runs after each hide for as long as it is set.
  if (closeHandler) closeHandler();
}

// Gives the atlas back in order: the cards let go first, then the window's own reference, and last
// the named atlas. Returns early when no load has been completed since the last release.
void Panel_AchievementView::ReleaseAtlasAsset() {
  if (m_isNeedLoadAtlas) return;
  for (const engine::Ref<AchievementItem>& item : m_itemList) {
    if (item) item->Release();
  }
  m_atlas = {};
  Game::SpriteTools::ReleaseAltas(AchievementUIUtil::kBadgeAtlasName);
  m_isNeedLoadAtlas = true;
}

void Panel_AchievementView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(contentPanel, {}, std::move(onComplete));
}

void Panel_AchievementView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(contentPanel, {}, std::move(onComplete));
}

void Panel_AchievementView::Bind(engine::Fields& fields) {
  fields("contentPanel", contentPanel)("topRect", topRect)("tipTxt", tipTxt)("closeBtn", closeBtn)(
      "prefab_item", prefab_item)("scrollRect", scrollRect)("gridLayoutGroup", gridLayoutGroup);
}

// --- the controller ---

void UIController_AchievementView::OnInit() {
  UIBridge::onReadyReleaseUnuseAsset.Add(this, &UIController_AchievementView::OnReadyReleaseUnuseAsset);
}

void UIController_AchievementView::OnDestroy() {
  UIBridge::onReadyReleaseUnuseAsset.RemoveAll(this);
  EngineSingleton::OnDestroy();
}

void UIController_AchievementView::ShowWindow() {
  m_win = Game::UI::UIManager::Instance()->ShowWindow<Panel_AchievementView>();
}

void UIController_AchievementView::OnReadyReleaseUnuseAsset(const std::shared_ptr<ReadyReleaseUnuseAssetArgs>&) {
  Panel_AchievementView* win = m_win.Get();
  if (!win) return;
  // The window is hidden before its icons are released, so no card is left on screen without them.
  // Hiding also drops a load still running.
  if (win->IsShown()) win->Hide(false);
  win->ReleaseAtlasAsset();
}

}  // namespace Tessary::UI
