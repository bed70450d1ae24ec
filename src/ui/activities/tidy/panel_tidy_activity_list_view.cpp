/*
 * Runs the tidy activity's main window: it fills the room items from the activity's level list,
 * places or walks the cat, and routes clicks by level status. OnInit wires the buttons and
 * components once, while OnBeforeShow subscribes to the activity's events and refreshes
 * everything, and those events later refresh only the parts they touch. RefreshItemData has to run
 * before CheckToPlayCatAni, which reads the levels from the items. The cat's walk is a coroutine
 * that is paused, not destroyed, when it isn't wanted, and `m_InPlayMoveAni` tells it when a walk
 * has ended. Popups are held back from OnBeforeShow until OnAfterHide.
 */
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "activities/tidy/tidy_activity_data.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/routines/coroutine_info.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/widgets/my_scroll_rect.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/tidy/panel_tidy_activity_choose_view.h"
#include "ui/activities/tidy/panel_tidy_activity_task_view.h"
#include "ui/activities/tidy/tidy_list_parts.h"
#include "ui/activities/tidy/tidy_tip_views.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {
namespace {

using Funnel = TidyActivityStatisticsCtrl::Action;
// Written by ShowView and read by EnterAnimation, both as bool.
constexpr const char* kIsLocationKey = "isLocation";
// How far down the list panel ScrollToItem puts its item, as a share of the panel's height.
constexpr float kScrollViewShare = 4.0f / 7.0f;

// Pads each part with zeros so the text has a steady width: a time of 9:05:03 ends in "09:05:03".
// The usual result is 19 characters, which fits the buffer with its terminator.
std::string TimeText(YTime::DateTime time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
  return text;
}

// Only `finished` counts here; a task in any other status doesn't light the red point.
bool AnyTaskWaitsForClaim(const TidyActivityInfo& info) {
  const TidyTaskData& tasks = info.tidyTaskData;
  return tasks.openApp == TaskStatus::finished || tasks.finishDaily == TaskStatus::finished ||
         tasks.watchAd == TaskStatus::finished;
}

float RandomIdleSeconds() {
  // Static, so the generator is seeded on the first call and later calls continue its sequence
  // instead of building a new one.
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<float>(Panel_TidyActivityListView::kCatMinIdleSeconds,
                                               Panel_TidyActivityListView::kCatMaxIdleSeconds)(generator);
}

}  // namespace

ENGINE_COMPONENT(Panel_TidyActivityListView);

TidyActivityInfo* Panel_TidyActivityListView::ActivityInfo() { return NetDataHelper::GetTidyActivityInfo(false, true); }

void Panel_TidyActivityListView::ShowView(bool isLocation) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kIsLocationKey, isLocation);
  manager->ShowWindow<Panel_TidyActivityListView>(std::move(data));
}

void Panel_TidyActivityListView::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("topLayout", topLayout)("closeBtn", closeBtn)("infoBtn", infoBtn)("taskBtn", taskBtn)(
      "timeTip", timeTip)("taskRedPoint", taskRedPoint)("keyPropComp", keyPropComp)("tidyAvatarComp", tidyAvatarComp)(
      "catAniCtrl", catAniCtrl)("listPanel", listPanel)("scrollView", scrollView)("content", content)("listItems",
                                                                                                      listItems);
}

void Panel_TidyActivityListView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Panel_TidyActivityListView::OnInit() {
  AdaptLayout();
  closeBtn->on_click.Add(this, [this] {
    if (!IsLock()) Hide();
  });
  infoBtn->on_click.Add(this, &Panel_TidyActivityListView::OnInfoClick);
  taskBtn->on_click.Add(this, &Panel_TidyActivityListView::OnTaskClick);
  // The component callbacks capture this reference and test it before use, as they are stored in
  // other objects.
  engine::Ref<Panel_TidyActivityListView> self(this);
  keyPropComp->Init();
  keyPropComp->clickHandle = [self] {
    if (self) self->OnKeyClick();
  };
  tidyAvatarComp->Init();
  tidyAvatarComp->clickHandle = [self] {
    if (self) self->OnAvatarClick();
  };
  catAniCtrl->Init();
  for (const auto& item : listItems) {
    if (item) item->Init();
  }
}

// Meant to run once, from OnInit, because the notch height is added to the present size. The order
// matters too: the list's upper edge is taken from the top panel's height after it has grown. A
// panel of 200 becomes 288, and the list then starts at -288.
void Panel_TidyActivityListView::AdaptLayout() {
  if (GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotch);
  }
  listPanel->SetOffsetMax({listPanel->OffsetMax().x, -topPanel->Size().y});
  if (!topLayout) return;
  float spacing = 1;
  if (auto group = topLayout->GetComponent<engine::HorizontalLayoutGroup>()) spacing = group->Spacing();
  // Guards the division below against a zero or negative spacing.
  if (spacing <= 0) spacing = 1;
  // Hides the children beyond the panel's width, keeping one more than the whole steps that fit.
  // With a width of 1000 and a spacing of 300, floor(3.33) + 1 keeps 4 children, and those from
  // index 4 on are switched off.
  const size_t keep = static_cast<size_t>(std::floor(topLayout->Size().x / spacing)) + 1;
  for (size_t i = keep; i < topLayout->ChildCount(); ++i) topLayout->Child(i)->SetActive(false);
}

void Panel_TidyActivityListView::OnAndroidBackDown() {
  if (!IsLock()) Hide();
}

void Panel_TidyActivityListView::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  TidyActivityInfo* const info = ActivityInfo();
  // Holds back queued popups while this window is open; OnAfterHide lifts it.
  if (auto popups = Game::UI::PopWindowManager::Instance()) popups->Stop(true);
  // Each of these three subscriptions has its Remove in OnBeforeHide; a new one needs its pair
  // there, or handlers would stay registered after the window hides.
  TidyResponse::OnTidyActivityInfoChanged.Add(this, &Panel_TidyActivityListView::OnInfoChanged);
  TidyResponse::OnTidyActivityPropChanged.Add(this, &Panel_TidyActivityListView::OnPropChanged);
  TidyResponse::OnTidyActivityTaskChanged.Add(this, &Panel_TidyActivityListView::OnTaskChanged);
  tidyAvatarComp->Show(false);
  // Keys and tasks exist only in the key variant, so their controls are hidden in the others and
  // when there is no activity.
  const bool byKeys = info && info->abType == TidyActivityAbType::unlockByKeys;
  taskBtn->GetNode().SetActive(byKeys);
  keyPropComp->GetNode().SetActive(byKeys);
  if (byKeys) keyPropComp->SetPropNum(info->keyCount);
  RefreshTop();
  RefreshItemData();
  CheckToPlayCatAni();
  if (info) {
    TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::show_activity_details_page, info,
                                                                     std::string{}, std::string{});
  }
}

void Panel_TidyActivityListView::RefreshTop() {
  TidyActivityInfo* const info = ActivityInfo();
  if (timeTip) {
    timeTip->SetText(info ? Game::FormatText("{0}-{1}", TimeText(info->start), TimeText(info->end)) : std::string{});
  }
  RefreshAvatar();
  RefreshTaskRedPoint();
}

// Shows the avatar frame as unlocked once every level is finished. The tip window and the animated
// unlock appear only if the flow controller asked for them through `needPlayAvatarUnlockAni`.
void Panel_TidyActivityListView::RefreshAvatar() {
  TidyActivityInfo* const info = ActivityInfo();
  TidyUILogicCtrl* flow = TidyUILogicCtrl::Instance();
  const bool allFinish = info && info->allFinish;
  if (allFinish && flow->needPlayAvatarUnlockAni) {
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
    tidyAvatarComp->SetUnLockStatusUI(true);
    Panel_TidyUnlockAvatarTipView::ShowView();
  } else {
    tidyAvatarComp->SetUnLockStatusUI(allFinish);
  }
  // Cleared on both paths, so a request is spent by one refresh and the unlock animation doesn't
  // repeat at the next showing.
  flow->needPlayAvatarUnlockAni = false;
}

void Panel_TidyActivityListView::RefreshTaskRedPoint() {
  TidyActivityInfo* const info = ActivityInfo();
  if (!taskRedPoint) return;
  taskRedPoint->SetActive(info && info->abType == TidyActivityAbType::unlockByKeys && AnyTaskWaitsForClaim(*info));
}

// Pairs items with levels by index. With 10 items and 8 levels, items 8 and 9 get empty data, as
// do all items when there is no activity. Each item receives the level's id rather than a pointer
// to it.
void Panel_TidyActivityListView::RefreshItemData() {
  TidyActivityInfo* const info = ActivityInfo();
  engine::Ref<Panel_TidyActivityListView> self(this);
  for (size_t i = 0; i < listItems.size(); ++i) {
    const engine::Ref<TidyActivityListItem>& item = listItems[i];
    if (!item) continue;
    std::optional<TidyActivityItemData> data;
    if (info && i < info->levelInfos.size()) {
      data = TidyActivityItemData{info->abType, info->levelInfos[i].levleId, [self](const LevelInfo& l) {
                                    if (self) self->OnListItemClick(l);
                                  }};
    }
    item->SetData(data, static_cast<int>(i));
    // Ends a countdown left from the item's former data before it is drawn with the new.
    item->StopDayLockTimeCountDown();
    item->Refresh();
  }
  // Laid out at once rather than on a later pass, because ScrollToItem reads the content's height
  // and the item's position.
  if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Chooses what the cat does. Without levels it is stopped; with every level finished it walks from
// room to room; otherwise it stands in the first unlocked room, or failing that in the last
// finished one.
void Panel_TidyActivityListView::CheckToPlayCatAni() {
  TidyActivityInfo* const info = ActivityInfo();
  if (!info || info->levelInfos.empty()) {
    StopCatLoop();
    catAniCtrl->StopAllAni();
    return;
  }
  if (info->allFinish) {
    // The routine is made once and kept. Later calls only resume it, so a refresh during a walk
    // neither restarts the walk nor starts a second loop.
    if (!m_catRoutine) {
      m_catRoutine = Game::CoroutineController::CreateCoroutine(CatLoop(engine::Ref<Panel_TidyActivityListView>(this)));
      m_catRoutine->Start();
    }
    m_catRoutine->Unpause();
    return;
  }
  StopCatLoop();
  catAniCtrl->StopAllAni();
  engine::Ref<TidyActivityListItem> target;
  for (const auto& item : listItems) {
    if (item && item->level() && item->level()->status == LevelStatus::unlock) {
      target = item;
      break;
    }
  }
  if (!target) {
    // Searched from the back to find the finished room furthest along: with finished, finished,
    // locked, the cat stands in the second room.
    for (auto it = listItems.rbegin(); it != listItems.rend(); ++it) {
      if (*it && (*it)->level() && (*it)->level()->status == LevelStatus::finish) {
        target = *it;
        break;
      }
    }
  }
  // A room without a standing point leaves the cat with its animations stopped.
  if (target && target->catPos() && target->catPos()->stay) {
    catAniCtrl->SetCatStandby(target->catPos()->stay->WorldPosition());
  }
}

// Clearing the flag matters as much as pausing. CatLoop waits while it is true, and a walk cut
// short may not report its end, so a resumed loop could otherwise wait forever.
void Panel_TidyActivityListView::StopCatLoop() {
  if (m_catRoutine) m_catRoutine->Pause();
  m_InPlayMoveAni = false;
}

// Sends the cat through one room after another for as long as the window exists. It is static and
// takes a reference, so `self` can be tested after each wait, when the window may be gone.
engine::Routine Panel_TidyActivityListView::CatLoop(engine::Ref<Panel_TidyActivityListView> self) {
  co_await engine::NextFrame{};
  for (;;) {
    if (!self) co_return;
    // Gathered anew for each walk, keeping just the rooms that have both a start and an end point.
    std::vector<engine::Ref<TidyActivityListItem>> rooms;
    for (const auto& item : self->listItems) {
      if (item && item->catPos() && item->catPos()->start && item->catPos()->end) rooms.push_back(item);
    }
    if (rooms.empty()) {
      // Without this wait an empty list would make the loop spin without ever giving up the frame.
      co_await engine::NextFrame{};
      continue;
    }
    // Set before the animation starts, so that a completion callback arriving at once isn't
    // overwritten.
    self->m_InPlayMoveAni = true;
    // The index keeps growing and is wrapped here: index 7 among 3 rooms picks room 1. As a member
    // it outlives a pause, so the tour goes on from the next room.
    const CatPosComp* points = rooms[static_cast<size_t>(self->cat_index) % rooms.size()]->catPos();
    self->catAniCtrl->PlayCatMoveAni(points->start->WorldPosition(), points->end->WorldPosition(), RandomIdleSeconds(),
                                     [self] {
                                       if (self) self->m_InPlayMoveAni = false;
                                     });
    ++self->cat_index;
    while (self && self->m_InPlayMoveAni) co_await engine::NextFrame{};
  }
}

// `onComplete` has to be called on every path, including those where nothing scrolls, since it is
// how the window manager learns that the entrance is over.
void Panel_TidyActivityListView::EnterAnimation(const Game::UI::UIWindowContextData& showData,
                                                Game::UI::Action onComplete) {
  const bool* isLocation = showData.Find<bool>(kIsLocationKey);
  if (isLocation && *isLocation) {
    ScrollToCurrentLevel(std::move(onComplete));
  } else {
    onComplete();
  }
}

void Panel_TidyActivityListView::ScrollToCurrentLevel(Game::UI::Action onComplete) {
  TidyActivityInfo* const info = ActivityInfo();
  if (!info || info->levelInfos.empty() || !scrollView) {
    onComplete();
    return;
  }
  // Puts the view at a known position first, so the scroll doesn't start from where the last
  // showing left it.
  scrollView->SetVerticalNormalizedPosition(1);
  if (info->allFinish) {
    onComplete();
    return;
  }
  engine::Ref<TidyActivityListItem> target;
  // Two passes, so an unlocked level anywhere in the list wins over a locked one before it. The
  // first locked level is used only when none is unlocked.
  for (LevelStatus wanted : {LevelStatus::unlock, LevelStatus::locked}) {
    for (const auto& item : listItems) {
      if (item && item->level() && item->level()->status == wanted) {
        target = item;
        break;
      }
    }
    if (target) break;
  }
  if (!target) {
    onComplete();
    return;
  }
  ScrollToItem(target, std::move(onComplete));
}

void Panel_TidyActivityListView::ScrollToItem(const engine::Ref<TidyActivityListItem>& item,
                                              Game::UI::Action onComplete) {
  scrollView->StopMovement();
  const float panelHeight = listPanel->Size().y;
  // With a panel 1400 high, an item at -2000 gives 2000 - 800 = 1200, which leaves the item 800
  // below the panel's upper edge.
  float target = std::abs(item->GetNode().AnchoredPosition().y) - panelHeight * kScrollViewShare;
  // Keeps the content from moving past its ends: an item at -500 gives -300 and becomes 0. The
  // inner max covers content shorter than the panel, where the upper bound would fall below the
  // lower one, which std::clamp doesn't allow.
  target = std::clamp(target, 0.0f, std::max(0.0f, content->Size().y - panelHeight));
  // Ends an earlier scroll, so that two tweens don't pull the content to different places.
  m_scrollTween.Kill();
  m_scrollTween = engine::Tween::AnchorMoveY(content, target, kScrollSeconds)
                      .SetDelay(kScrollDelaySeconds)
                      .OnComplete([onComplete = std::move(onComplete)] { onComplete(); });
}

// Reports the click, then acts on the status: a finished level opens the choice popup, an unlocked
// one starts its puzzle, and a locked one either tries to spend keys or shows the time left,
// depending on the variant.
void Panel_TidyActivityListView::OnListItemClick(const LevelInfo& level) {
  TidyActivityInfo* const info = ActivityInfo();
  if (IsLock() || !info) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::clk_level, info, level.levleId,
                                                                   level.status);
  switch (level.status) {
    case LevelStatus::locked:
      if (info->abType == TidyActivityAbType::unlockByKeys) {
        const LevelInfo* next = NetDataHelper::GetTidyCanUnlockByKeyLevel();
        // Keys open levels in order: only the level that the store names as next can be bought.
        if (!next || next->levleId != level.levleId) {
          Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Complete previous organize level to unlock"),
                                        kToastSeconds);
          return;
        }
        const int price = NetDataHelper::GetTidyUnlockLevelNeedKeyCount();
        // At a price of 3, a player with 2 keys is sent to the tasks, while one with 3 goes on to
        // unlock.
        if (NetDataHelper::GetTidyPropCount(TidyPorpType::tidyKey) < price) {
          Panel_TidyActivityTaskView::ShowView();
          return;
        }
        // Copied first, so the steps after the unlock don't read through the `level` reference
        // once the store has changed.
        const int levelId = level.levleId;
        // Keys are taken only after the store accepts the unlock, so a refused unlock costs
        // nothing.
        if (NetDataHelper::UnlockLevelByKey(levelId)) {
          NetDataHelper::AddTidyPropCount(TidyPorpType::tidyKey, -price);
          for (const auto& item : listItems) {
            if (item && item->IsLevel(levelId)) item->TryToPlayUnlockAni();
          }
        }
      } else {
        Panel_CommonTipView::ShowView(TidyActivityListItem::GetRemainTimeStr(level.unlockTime - DataHelper::GetTime()),
                                      kToastSeconds);
      }
      return;
    case LevelStatus::unlock:
      TidyUILogicCtrl::Instance()->PlayLevel(level);
      return;
    case LevelStatus::finish:
      Panel_TidyActivityChooseView::ShowView(level.levleId);
      return;
  }
}

void Panel_TidyActivityListView::OnInfoClick() {
  TidyActivityInfo* const info = ActivityInfo();
  if (IsLock()) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::clk_activity_info_icon, info, std::string{},
                                                                   std::string{});
  // With no activity the info window falls back to the by-day variant.
  Panel_TidyInfoView::ShowView(info ? info->abType : TidyActivityAbType::unlockByDay);
}

void Panel_TidyActivityListView::OnTaskClick() {
  TidyActivityInfo* const info = ActivityInfo();
  if (IsLock()) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::clk_quests_icon, info, std::string{},
                                                                   std::string{});
  Panel_TidyActivityTaskView::ShowView();
}

void Panel_TidyActivityListView::OnKeyClick() {
  TidyActivityInfo* const info = ActivityInfo();
  if (IsLock()) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(Funnel::clk_keys_icon, info, std::string{},
                                                                   std::string{});
  Panel_TidyActivityTaskView::ShowView();
}

void Panel_TidyActivityListView::OnAvatarClick() {
  TidyActivityInfo* const info = ActivityInfo();
  if (IsLock()) return;
  if (info && info->allFinish) {
    Panel_TidyUnlockAvatarTipView::ShowView();
  } else {
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Complete all organizes to obtain the avatar frame"),
                                  kToastSeconds);
  }
}

void Panel_TidyActivityListView::OnInfoChanged(const std::shared_ptr<TidyActivityInfoChangedArgs>&) {
  RefreshItemData();
  CheckToPlayCatAni();
}

// Only a change in the key count matters here. The items keep their data and are merely redrawn,
// so this is lighter than RefreshItemData.
void Panel_TidyActivityListView::OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args) {
  if (!args || args->type != TidyPorpType::tidyKey) return;
  RefreshKeyProp(args->new_);
  for (const auto& item : listItems) {
    if (item) item->Refresh();
  }
}

void Panel_TidyActivityListView::RefreshKeyProp(int count) { keyPropComp->SetPropNum(count); }

void Panel_TidyActivityListView::OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>&) {
  RefreshTaskRedPoint();
}

void Panel_TidyActivityListView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  TidyResponse::OnTidyActivityInfoChanged.Remove(this, &Panel_TidyActivityListView::OnInfoChanged);
  TidyResponse::OnTidyActivityPropChanged.Remove(this, &Panel_TidyActivityListView::OnPropChanged);
  TidyResponse::OnTidyActivityTaskChanged.Remove(this, &Panel_TidyActivityListView::OnTaskChanged);
  // Comes after the listeners are removed, so a change event raised by it would no longer reach
  // this window.
  NetDataHelper::ClearAllTidyLevelRedTip();
}

void Panel_TidyActivityListView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  if (auto popups = Game::UI::PopWindowManager::Instance()) popups->Stop(false);
  // Pauses the walk but keeps the routine for the next showing, where CheckToPlayCatAni decides
  // whether to resume it.
  StopCatLoop();
  if (catAniCtrl) catAniCtrl->StopAllAni();
  tidyAvatarComp->Hide(false);
  for (const auto& item : listItems) {
    if (item) item->Clear();
  }
}

}  // namespace Tessary::UI
