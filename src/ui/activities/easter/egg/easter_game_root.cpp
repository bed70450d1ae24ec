/*
 * Conducts one visit to the egg game: controls raise events, this component checks and stores the
 * choice, and the egg image, selection strips, sticker layer and guide follow. OnEnter wires the
 * parts up and OnExit takes them down, with hasInit letting the pair repeat for the next visit.
 * Colour, expression and pattern go through OnSelectClick, which applies the ad and VIP locks
 * before it touches the record. For closing and sharing, the UI camera is rendered into a texture,
 * the egg is cut out of it and saved as a JPEG for the level; renderTex owns that cut-out.
 */
#include "ui/activities/easter/egg/easter_game_root.h"

#include <algorithm>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_easter_egg.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/easter_egg_args.h"
#include "common/util/game_util.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/io/image.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/activities/easter/egg/easter_egg_fixed_display.h"
#include "ui/activities/easter/egg/easter_egg_flags.h"
#include "ui/activities/easter/egg/easter_game_guide_ctrl.h"
#include "ui/activities/easter/egg/easter_res_ctrl.h"
#include "ui/activities/easter/egg/img_egg.h"
#include "ui/activities/easter/egg/my_slider_scroll_rect.h"
#include "ui/activities/easter/egg/selection_ctrl.h"
#include "ui/activities/easter/panel_easter_egg_down_and_share.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {
namespace {

using Events = GameResponse::EasterEgg;
using EggGame = EasterEggMemoryData;
using Op = EasterPlayerOperateType;

constexpr float kDesignAspect = 1080.0f / 1920.0f;
constexpr float kTopHeightNotch = 288;
constexpr float kTopHeight = 200;
constexpr float kEggOffset = 50;

EggGame::EasterEggSetting* Setting() { return EggGame::Instance()->Setting(); }

FD::EasterGameRecord* Record() {
  EggGame::EasterEggSetting* setting = Setting();
  // Null when there is no setting or the setting holds no record, so callers have to test the
  // result.
  return setting ? setting->record.get() : nullptr;
}

void ShowToast(const char* key) {
  Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(key), EasterGameRoot::kToastSeconds);
}

float RemapClamp(float inMin, float inMax, float outMin, float outMax, float value) {
  // Values outside the input range stay at its ends. The range must not be empty, because its
  // length is the divisor.
  const float t = std::clamp((value - inMin) / (inMax - inMin), 0.0f, 1.0f);
  return outMin + (outMax - outMin) * t;
}

}  // namespace

ENGINE_COMPONENT(EasterGameRoot);

float EasterGameRoot::TopHeight() { return GameUtil::IsIPhoneX() ? kTopHeightNotch : kTopHeight; }

void EasterGameRoot::Bind(engine::Fields& fields) {
  fields("btn_close", btn_close)("btn_reset", btn_reset)("btn_share", btn_share);
  fields("mssr", mssr)("rect_game", rect_game)("rect_top", rect_top)("rect_panelBg", rect_panelBg);
  fields("rect_coverFixed", rect_coverFixed)("flags", flags);
  fields("selectionCtrl_color", selectionCtrl_color)("selectionCtrl_emoji", selectionCtrl_emoji);
  fields("selectionCtrl_pattern", selectionCtrl_pattern);
  fields("rImg_bg", rImg_bg)("img_egg", img_egg)("displayCtrl", displayCtrl)("obj_effect", obj_effect);
  fields("resCtrl", resCtrl);
  fields.Optional("guideCtrl", guideCtrl);
  fields("decorators_0", decorators_0)("decorators_1", decorators_1)("decorators_2", decorators_2);
  fields("decorators_3", decorators_3);
}

// Only the colour change counts as an animation here. OnSelectClick turns choices away while it
// runs.
bool EasterGameRoot::isInAnimation() const { return img_colorTweener.IsActive(); }

engine::Ref<engine::Texture> EasterGameRoot::GetTexture2D_Color(int index, bool baseTex) {
  return resCtrl ? resCtrl->GetTex_Color(index, baseTex) : nullptr;
}

engine::Ref<engine::Texture> EasterGameRoot::GetTexture2D(SelectType type, int index) {
  return resCtrl ? resCtrl->GetTex(type, index) : nullptr;
}

void EasterGameRoot::Subscribe(bool on) {
  // One list serves both directions, so an event added here is also removed in OnExit. A handler
  // registered elsewhere would need its own removal.
  auto toggle = [on, this](auto& event, auto method) {
    if (on) {
      event.Add(this, method);
    } else {
      event.Remove(this, method);
    }
  };
  toggle(Events::onEasterEggGame_stickerPoint_down, &EasterGameRoot::OnStickerPointDown);
  // This event carries only a type and an index, so the cast picks the two-argument overload of
  // OnSelectClick.
  toggle(Events::onEaterEggGame_select,
         static_cast<void (EasterGameRoot::*)(SelectType, int)>(&EasterGameRoot::OnSelectClick));
  toggle(Events::onEasterEggGameClickLockSticker, &EasterGameRoot::OnClickLockSticker);
  toggle(Events::onResetGameByPlayClick, &EasterGameRoot::OnPlayerResetGame);
  toggle(Events::onHaveRemoveAdListChange, &EasterGameRoot::OnRemoveAdListChange);
  toggle(Events::onEasterEggGame_stickerDrag_end, &EasterGameRoot::OnDragEnd);
  toggle(Events::onEasterEggGameClickNavigate, &EasterGameRoot::OnEasterEggGameClickNavigate);
  toggle(Events::onEasterEggGame_AnimationEnd_Enter, &EasterGameRoot::OnEnterAnimationEnd);
  toggle(Events::onEasterEggGame_stickerDrag_begin, &EasterGameRoot::OnDrag_Begin);
  toggle(Events::onPlayClickToPutSticker, &EasterGameRoot::SetItemOnGame);
  toggle(Events::onEasterEggGame_StickerPutTop, &EasterGameRoot::PutStickerTop);
  toggle(GameResponse::Iap::onVipLevelChanged, &EasterGameRoot::OnVipLevelChanged);
}

void EasterGameRoot::OnEnter() {
  // A second call during the same visit would subscribe the handlers again; OnExit clears the flag
  // for the next visit.
  if (hasInit) return;
  hasInit = true;
  decoratorList = {{0, decorators_0}, {1, decorators_1}, {2, decorators_2}, {3, decorators_3}};
  if (btn_close) {
    btn_close->on_click.RemoveAll(this);
    btn_close->on_click.Add(this, &EasterGameRoot::OnButtonClicked_Close);
  }
  if (btn_reset) {
    btn_reset->on_click.RemoveAll(this);
    btn_reset->on_click.Add(this, &EasterGameRoot::OnButtonClicked_Reset);
  }
  if (btn_share) {
    btn_share->on_click.RemoveAll(this);
    btn_share->on_click.Add(this, &EasterGameRoot::OnButtonClicked_Share);
  }
  // Subscribing has to come before flags->OnInit, which already raises the tab event for the first
  // tab. Adapt has to come before it too, because it sets the gameScale from which the tab bar's
  // width is computed.
  Subscribe(true);
  Adapt();
  if (displayCtrl) displayCtrl->OnInit();
  if (mssr) {
    mssr->Init(this);
    mssr->Reset();
  }
  if (flags) flags->OnInit(gameScale * GameAreaWidth_Original, SelectType::Color);
  EggGame::EasterEggSetting* setting = Setting();
  const bool hasRecord = setting && setting->record;
  if (selectionCtrl_color) selectionCtrl_color->OnInit(hasRecord ? setting->baseColorIndex() : 0);
  if (selectionCtrl_emoji) selectionCtrl_emoji->OnInit(hasRecord ? setting->expressionIndex() : 0);
  if (selectionCtrl_pattern) selectionCtrl_pattern->OnInit(hasRecord ? setting->patternIndex() : 0);
  const int level = EggGame::GetLevel();
  if (img_egg) img_egg->DoReset(this);
  // The background is taken from the game's data for this level and handed back through
  // PushTexture_bg in OnExit.
  if (rImg_bg) rImg_bg->SetTexture(EggGame::Instance()->PopTexture_bg(level));
  RefreshDecorators(level);
  if (img_egg) {
    // No cover and a progress of 0 is the resting state of the egg image, the same one that
    // ChangeColor returns to when it completes.
    img_egg->SetProgress(0);
    img_egg->SetTex_cover({});
  }
  // A colour change left running would make isInAnimation refuse the first choices of this visit.
  img_colorTweener.Kill();
  img_colorTweener = {};
  if (obj_effect) obj_effect->SetActive(false);
}

void EasterGameRoot::OnBeforeShow() {
  if (mssr) mssr->Refresh(false);
}

void EasterGameRoot::OnExit() {
  if (mssr) mssr->OnExit();
  if (displayCtrl) displayCtrl->OnExit();
  if (resCtrl) resCtrl->OnExit();
  // The image drops its reference before the background texture is handed back.
  if (rImg_bg) rImg_bg->SetTexture(engine::Ref<engine::Texture>());
  if (auto* game = EggGame::InstanceNotAutoCreate()) game->PushTexture_bg();
  // The lines above run on each call, also when OnDestroy follows an earlier exit. The
  // subscriptions and button handlers are taken down once for each OnEnter.
  if (!hasInit) return;
  hasInit = false;
  Subscribe(false);
  for (const auto& button : {btn_close, btn_reset, btn_share}) {
    if (button) button->on_click.RemoveAll(this);
  }
}

void EasterGameRoot::OnDestroy() {
  // The exit comes first, so events are no longer handled when the picture is released.
  OnExit();
  ReleaseRenderTex2D();
}

void EasterGameRoot::Adapt() {
  const glm::vec2 canvas = GameUtil::GetUICanvasSize();
  const glm::vec2 ratio = GameUtil::GetCanvasRatio();
  const float top = TopHeight();
  if (rect_top) rect_top->SetSizeWithCurrentAnchors(engine::Axis::Vertical, top);
  float offset = kEggOffset;
  if (ratio.x > 1) {
    // A wide screen: the egg sits lower, down to the middle on a square one.
    const float aspect = engine::Screen::Width() / std::max(1.0f, engine::Screen::Height());
    // At the design aspect of 0.5625 the offset is the full 50. At 0.75 it is 50 × (1 − 0.1875 /
    // 0.4375), about 28.6, and from a square screen on it stays 0.
    offset = RemapClamp(kDesignAspect, 1, kEggOffset, 0, aspect);
  }
  // The area between the top and bottom bars limits the egg. Because the egg sits above the middle
  // of that area by offset, the room upwards is the tighter one: half the free height less padding
  // and offset, doubled to give the full size. With 1200 units free, an offset of 50 and a padding
  // of, say, 20, that is 2 × (600 − 20 − 50) = 1060. On narrow screens ratio.x is the smaller
  // value and decides instead.
  gameScale =
      std::min(ratio.x, 2 * ((canvas.y - BottomHeight - top) / 2 - AreaPaddingWidth - offset) / GameAreaWidth_Original);
  if (rect_game) {
    // The middle between the two bars lies (BottomHeight − top) / 2 from the canvas centre; offset
    // then lifts the egg above it. GetGameDisplayRect reads this position back to find the egg in
    // the picture.
    rect_game->SetAnchoredPosition({0, (BottomHeight - top) / 2 + offset});
    rect_game->SetLocalScale(glm::vec3(gameScale));
  }
  if (rect_coverFixed && rect_game) {
    // This layer follows the game area in position and scale; if only one of them moved, the two
    // would no longer line up.
    rect_coverFixed->SetWorldPosition(rect_game->WorldPosition());
    rect_coverFixed->SetLocalScale(glm::vec3(gameScale));
  }
  // The larger ratio is used so that the background fills the canvas in both directions.
  if (rect_panelBg) rect_panelBg->SetLocalScale(glm::vec3(std::max(ratio.x, ratio.y)));
}

void EasterGameRoot::RefreshDecorators(int sceneIndex) {
  for (const SceneDecorators& entry : decoratorList) {
    for (const auto& decorator : entry.decorators) {
      // Level 2 shows the set in decorators_2 and hides the other three. A level without a set
      // hides all four.
      if (decorator) decorator->SetActive(entry.sceneIndex == sceneIndex);
    }
  }
}

void EasterGameRoot::TellGuide(Op operate) {
  if (guideCtrl) guideCtrl->OnPlayerOperate(operate);
}

void EasterGameRoot::OnSelectClick(SelectType type, int index, bool ignoreEggDisplay, bool needStatistic) {
  // The gates come in a fixed order: running colour change, ad lock, VIP lock. Each returns before
  // the record, the egg or the guide is touched, so a refused choice leaves the decoration as it
  // was.
  if (isInAnimation()) return;
  EggGame* game = EggGame::Instance();
  if (game->CheckNeedRemoveAd(type, index)) {
    // Watching the ad only lifts the lock. The callback marks the item and does not select it, so
    // the player has to tap it again.
    WatchAdToUnlockDecorator(type, index, [type, index](bool watched) {
      if (watched) {
        EggGame::Instance()->MarkRemoveAd(type, index);
      } else {
        ShowToast("Loading ad...");
      }
    });
    return;
  }
  if (game->CheckNeedVip(type, index)) {
    game->Statistic_click_object_Vip(type, index);
    EasterUIlogic::Instance()->Show_Easter_Subscribe_Dicount_Monthly();
    return;
  }
  EggGame::EasterEggSetting* setting = Setting();
  int chosen = index;
  // Choosing the item that is already set takes it off: with colour 3 stored, a tap on 3 stores -1
  // and a tap on 5 stores 5. The strip is told the stored result, not the tapped index. Stickers
  // are left out because they are not a single choice and have their own records.
  if (type != SelectType::Sticker && setting) {
    switch (type) {
      case SelectType::Color:
        if (setting->baseColorIndex() == index) chosen = -1;
        setting->set_baseColorIndex(chosen);
        if (selectionCtrl_color) selectionCtrl_color->OnSelectChange(type, chosen);
        break;
      case SelectType::Emoji:
        if (setting->expressionIndex() == index) chosen = -1;
        setting->set_expressionIndex(chosen);
        if (selectionCtrl_emoji) selectionCtrl_emoji->OnSelectChange(type, chosen);
        break;
      case SelectType::Pattern:
        if (setting->patternIndex() == index) chosen = -1;
        setting->set_patternIndex(chosen);
        if (selectionCtrl_pattern) selectionCtrl_pattern->OnSelectChange(type, chosen);
        break;
      case SelectType::Sticker:
        break;
    }
  }
  // Uses chosen, so taking an item off also reaches the egg. A reset passes ignoreEggDisplay
  // because it has already reset the image itself.
  if (!ignoreEggDisplay && img_egg) {
    if (type == SelectType::Pattern) img_egg->SetTex_pattern(GetTexture2D(SelectType::Pattern, chosen));
    if (type == SelectType::Emoji) img_egg->SetTex_expression(GetTexture2D(SelectType::Emoji, chosen));
    if (type == SelectType::Color) ChangeColor(chosen);
  }
  if (type == SelectType::Pattern) TellGuide(Op::ChangePattern);
  if (type == SelectType::Emoji) TellGuide(Op::ChangeEmoji);
  if (type == SelectType::Color) TellGuide(Op::ChangeColor);
  FD::EasterGameRecord* record = Record();
  // haveFinishedOnce is kept in the record, so the celebration does not come back when the player
  // changes a finished egg.
  if (record && !record->haveFinishedOnce && CheckHaveAllOperate()) {
    record->haveFinishedOnce = true;
    ShowCelebration();
  }
  // Reports the tapped index even when the tap took the item off: a second tap on 3 is sent as 3,
  // not -1. Sticker clicks are reported from OnDrag_Begin.
  if (type != SelectType::Sticker && needStatistic) game->Statistic_click_object(type, index);
}

void EasterGameRoot::ChangeColor(int index) {
  // Lays the new colour over the old one as a cover and runs the progress from 0 to 1; only at the
  // end does it become the main texture. The caller must have checked img_egg, which is used here
  // without a test. Killing the former tween keeps two of them from driving the same progress.
  img_colorTweener.Kill();
  img_egg->SetTex_cover(GetTexture2D_Color(index, false));
  engine::Ref<EasterGameRoot> self(this);
  img_colorTweener = engine::Tween::Float(self, 0, 1, kColorChangeSeconds, [self](float value) {
                       EasterGameRoot* root = self.Get();
                       if (root && root->img_egg) root->img_egg->SetProgress(value);
                     }).OnComplete([self, index] {
    EasterGameRoot* root = self.Get();
    if (!root || !root->img_egg) return;
    // The main texture is replaced and the cover and progress are cleared within one callback, so
    // no frame is drawn with the old colour uncovered.
    root->img_egg->SetTex_main(root->GetTexture2D_Color(index, true));
    // The returned texture is not used; the call is made for what it does inside resCtrl.
    root->GetTexture2D_Color(EasterResCtrl::kEmptySlot, false);
    root->img_egg->SetTex_cover({});
    root->img_egg->SetProgress(0);
    root->img_colorTweener = {};
  });
}

void EasterGameRoot::ShowCelebration() {
  if (!obj_effect) return;
  obj_effect->SetActive(true);
  // The confetti bursts out from the egg.
  obj_effect->SetLocalScale(glm::vec3(kCelebrationStartScale));
  // OutBack overshoots the final scale a little before it settles at 1.
  engine::Tween::Scale(obj_effect, 1, kCelebrationSeconds).SetEase(engine::Ease::OutBack);
}

bool EasterGameRoot::CheckNoOperate() const {
  const FD::EasterGameRecord* record = Record();
  // -1 stands for nothing chosen. This and CheckHaveAllOperate are not opposites: an egg with only
  // a colour fails both, and so does a missing record.
  return record && record->baseColorIndex == -1 && record->expressionIndex == -1 && record->patternIndex == -1 &&
         record->stickerRecords.empty();
}

bool EasterGameRoot::CheckHaveAllOperate() const {
  const FD::EasterGameRecord* record = Record();
  return record && record->baseColorIndex != -1 && record->expressionIndex != -1 && record->patternIndex != -1 &&
         !record->stickerRecords.empty();
}

void EasterGameRoot::WatchAdToUnlockDecorator(SelectType type, int index, std::function<void(bool)> onFinish) {
  using Rate = StatisticsAdShowRate;
  // The level counts from 0 and the reported name from 1, so level 0 is sent as
  // EasterEggActivity_1.
  const std::string name = "EasterEggActivity_" + std::to_string(EggGame::GetLevel() + 1);
  EggGame::Instance()->Statistic_click_object_Ad(type, index);
  engine::Ref<Statisticser> statistics = Statisticser::Instance();
  auto rate = [statistics](const std::string& what, Rate::ActionProValue action) {
    if (statistics) {
      statistics->SendAdShowRate(what, action, Rate::ObjectProValue::reward, Rate::ScenesProValue::activity_objects);
    }
  };
  rate(name, Rate::ActionProValue::try_to_show);
  // When no ad can be watched, the attempt has been reported but not a showing, and onFinish gets
  // false at once. It is therefore called either before this method returns or later from the ad's
  // callback.
  if (!AdManager::CanWatchVideoAD()) {
    if (onFinish) onFinish(false);
    return;
  }
  rate(name, Rate::ActionProValue::show);
  AdManager::WatchVideoAD(false, [rate, done = std::move(onFinish)](bool watched) {
    // Sent only for an ad that was watched; a broken-off one reaches onFinish as false without
    // this event.
    if (watched) rate("", Rate::ActionProValue::show_success);
    if (done) done(watched);
  });
}

// ---- Buttons

void EasterGameRoot::OnButtonClicked_Close() {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  // A visible toast would be in the picture, since the UI camera is rendered for it. So the toast
  // is hidden first and the closing goes on in the next frame, provided this root still exists.
  if (windows && windows->IsWindowShown<Panel_CommonTipView>()) {
    Panel_CommonTipView::HideView();
    engine::Ref<EasterGameRoot> self(this);
    ::Game::CoroutineController::DelayDoActionNextFrame([self] {
      if (EasterGameRoot* root = self.Get()) root->CloseStep();
    });
    return;
  }
  CloseStep();
}

void EasterGameRoot::CloseStep() {
  // An untouched egg gets no picture, and a file saved earlier for the level is left alone. The
  // JPEG is written inside this call, before the texture is released.
  if (!CheckNoOperate()) GetTargetRenderTex2D(true);
  ReleaseRenderTex2D();
  EggGame* game = EggGame::Instance();
  if (game->TempRenderTexture == renderTex) game->TempRenderTexture = {};
  game->ExitGame();
  game->Statistic_click_back();
}

void EasterGameRoot::OnButtonClicked_Reset() {
  if (CheckNoOperate()) {
    ShowToast("Decorate your Easter eggs first～");
  } else {
    auto content = std::make_shared<MessageBoxContent>();
    content->title = DataHelper::GetLocalizationText("Restart confirm");
    content->content = DataHelper::GetLocalizationText("Are you sure you want to restart?");
    content->showCloseBtn = false;
    content->autoCloseWhenClickBg = true;
    // Nothing is reset until the player confirms; closing the box by its background leaves the egg
    // as it is.
    content->onOkClick = [] { EggGame::Instance()->ResetGame(); };
    MessageBox::Show(content, true);
  }
  // Sent for each press of the button, also when there was nothing to reset or the player does not
  // confirm.
  EggGame::Instance()->Statistic_click_share_restart();
}

void EasterGameRoot::OnButtonClicked_Share() {
  if (CheckNoOperate()) {
    ShowToast("Decorate your Easter eggs first～");
  } else {
    // The share window gets a fresh picture through the shared game data. renderTex refers to the
    // same texture, and the next capture destroys it, so it must not be kept beyond that.
    EggGame::Instance()->TempRenderTexture = GetTargetRenderTex2D(true);
    if (auto windows = Game::UI::UIManager::Instance()) windows->ShowWindow<Panel_EasterEggDownAndShare>();
  }
  EggGame::Instance()->Statistic_click_share();
}

// ---- Events

void EasterGameRoot::OnStickerPointDown(int id) {
  // Touching a placed sticker opens the sticker tab. With ignoreCheck false this does nothing if
  // that tab is already open.
  if (flags) flags->OnButtonClicked_Unselect(SelectType::Sticker, false);
  // Moves the sticker to the end of the stored order, so the record knows which one was touched
  // last.
  if (EggGame::EasterEggSetting* setting = Setting()) setting->SetAsLastSiblingOrderWithId(id);
}

// A locked sticker runs through OnSelectClick for its ad and VIP gates; no sticker index is stored
// there.
void EasterGameRoot::OnClickLockSticker(int id) { OnSelectClick(SelectType::Sticker, id, true, true); }

void EasterGameRoot::OnPlayerResetGame() {
  if (img_egg) img_egg->DoReset(this);
  // Index -1 yields -1 whether the stored value was 3 or -1 already, so the toggle cannot turn it
  // into a choice. The last argument is false because these are not taps to be counted.
  OnSelectClick(SelectType::Color, -1, true, false);
  OnSelectClick(SelectType::Pattern, -1, true, false);
  OnSelectClick(SelectType::Emoji, -1, true, false);
  // The fixed copies are hidden separately from the stickers in the scroll area, which mssr
  // resets.
  if (displayCtrl) displayCtrl->Reset();
  if (mssr) mssr->DoReset();
}

void EasterGameRoot::RefreshLocks() {
  // Both a watched ad and a changed VIP level can open locks, so the two events share this refresh
  // of the strips and the sticker masks.
  if (selectionCtrl_color) selectionCtrl_color->Refresh();
  if (selectionCtrl_emoji) selectionCtrl_emoji->Refresh();
  if (selectionCtrl_pattern) selectionCtrl_pattern->Refresh();
  if (mssr) mssr->RefreshMask();
}

void EasterGameRoot::OnRemoveAdListChange() { RefreshLocks(); }
void EasterGameRoot::OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) { RefreshLocks(); }

void EasterGameRoot::OnDragEnd(const std::shared_ptr<easterEggGame_stickerDrag_endArgs>&) { TellGuide(Op::PutSticker); }

void EasterGameRoot::OnEasterEggGameClickNavigate(SelectType type, bool ignoreCheck) {
  // The guide is told one frame later, after the tab switch that raised the event has finished.
  // The root may be gone by then, hence the test in the callback.
  engine::Ref<EasterGameRoot> self(this);
  ::Game::CoroutineController::DelayDoActionNextFrame([self, type] {
    EasterGameRoot* root = self.Get();
    if (!root) return;
    switch (type) {
      case SelectType::Color:
        root->TellGuide(Op::ClickNavigate_Color);
        break;
      case SelectType::Sticker:
        root->TellGuide(Op::ClickNavigate_Sticker);
        break;
      case SelectType::Emoji:
        root->TellGuide(Op::ClickNavigate_Emoji);
        break;
      case SelectType::Pattern:
        root->TellGuide(Op::ClickNavigate_Pattern);
        break;
    }
  });
  // The first tab is selected by the program with ignoreCheck true and must not count as a click.
  if (!ignoreCheck) EggGame::Instance()->Statistic_click_tag();
}

void EasterGameRoot::OnEnterAnimationEnd() {
  // The first hint waits for the window to stand still.
  if (guideCtrl) guideCtrl->OnOpenAnimationEnd();
}

void EasterGameRoot::OnDrag_Begin(const std::shared_ptr<easterEggGame_stickerDrag_beginArgs>& args) {
  // The start of a drag is what counts as a click on a sticker.
  if (args) EggGame::Instance()->Statistic_click_object(SelectType::Sticker, args->id);
}

// Tapping a sticker into place means the same to the guide as ending a drag.
void EasterGameRoot::SetItemOnGame(int) { TellGuide(Op::PutSticker); }

void EasterGameRoot::PutStickerTop(int id) {
  if (displayCtrl) displayCtrl->PutStickerTop(id);
}

// ---- The picture

void EasterGameRoot::SetRenderTex2D(engine::Ref<engine::Texture> texture) {
  // The previous picture is destroyed here, so other holders of it lose it too. The comparison
  // keeps a texture that is stored again from being destroyed.
  if (renderTex && renderTex != texture) engine::Destroy(renderTex);
  renderTex = texture;
}

engine::Ref<engine::Texture> EasterGameRoot::GetTargetRenderTex2D(bool photoNow) {
  if (photoNow) {
    // A failed capture also replaces the old picture, with an empty one; SaveJPG then returns
    // without writing. With photoNow false the last picture is returned unchanged.
    SetRenderTex2D(GetScreenRectTex2D(GetGameDisplayRect()));
    const std::string path = PathDefine::PlayerEasterEggRenderTex(EggGame::GetLevel());
    FileUtil::CreateDirectoryIfNeed(PathDefine::EasterEggTexFolderPath(), true);
    SaveJPG(path, renderTex, kPictureQuality);
  }
  return renderTex;
}

glm::vec4 EasterGameRoot::DisplayRectFor(glm::vec2 canvas, glm::vec2 eggAreaPosition, float scale) {
  // The result is x, y, width and height as fractions of the canvas, so it fits a screen of any
  // resolution. The position is measured from the canvas centre. For a canvas of 1080 × 1920, a
  // position of (0, 120) and s = 540, x is 270 / 1080 = 0.25, y is 810 / 1920, about 0.42, the
  // width is 0.5 and the height 0.28125.
  const float s = kEggDrawnSize * scale;
  return {(canvas.x / 2 + eggAreaPosition.x - s / 2) / canvas.x, (canvas.y / 2 + eggAreaPosition.y - s / 2) / canvas.y,
          s / canvas.x, s / canvas.y};
}

glm::vec4 EasterGameRoot::GetGameDisplayRect() const {
  const glm::vec2 position = rect_game ? rect_game->AnchoredPosition() : glm::vec2(0);
  return DisplayRectFor(GameUtil::GetUICanvasSize(), position, gameScale);
}

engine::Ref<engine::Texture> EasterGameRoot::GetScreenRectTex2D(glm::vec4 rect) {
  const int width = static_cast<int>(engine::Screen::Width());
  const int height = static_cast<int>(engine::Screen::Height());
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  Game::UI::UICamera* uiCamera = windows ? windows->uiCamera().Get() : nullptr;
  engine::Camera* camera = uiCamera ? uiCamera->GetNode().GetComponent<engine::Camera>().Get() : nullptr;
  // Without a camera or a usable screen size there is no picture; the caller gets an empty
  // reference.
  if (!camera || width <= 0 || height <= 0) return {};
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::GetTemporary(width, height, {.depth = false});
  if (!target) return {};
  // The camera is borrowed for one extra render. Its own target has to be put back, or the UI
  // would go on drawing into the temporary one.
  const engine::Ref<engine::RenderTarget> previous = camera->TargetTexture();
  camera->SetTargetTexture(target);
  camera->Render();
  camera->SetTargetTexture(previous);
  // Copies the pixels into a texture of its own, so the temporary target can be released right
  // after.
  engine::Ref<engine::Texture> full = CreateFromRT(target, width, height);
  engine::RenderTarget::ReleaseTemporary(target);
  // The full-screen copy is needed until the cut is drawn, so its destruction is handed over as
  // the finishing step.
  return CutTexture(full, rect, [full] {
    if (full) engine::Destroy(full);
  });
}

engine::Ref<engine::Texture> EasterGameRoot::CreateFromRT(const engine::Ref<engine::RenderTarget>& source,
                                                          int expectedWidth, int expectedHeight) {
  if (!source) return {};
  engine::ActiveTargetScope keep;
  engine::Ref<engine::RenderTarget> read = source;
  engine::Ref<engine::RenderTarget> resized;
  // A source of another size is first scaled into a target of the expected size, which is
  // destroyed again once its pixels are read, even if the reading failed.
  if (source->Width() != expectedWidth || source->Height() != expectedHeight) {
    resized = engine::RenderTarget::Create(expectedWidth, expectedHeight, {.depth = false});
    engine::Graphics::Blit(source->ColorTexture(), resized);
    read = resized;
  }
  engine::Result<engine::Image> pixels = read->ReadPixels(engine::PixelFormat::RGB24);
  if (resized) engine::Destroy(resized);
  if (!pixels) return {};
  engine::Ref<engine::Texture> texture =
      engine::Texture::Create(pixels->width, pixels->height, engine::PixelFormat::RGB24);
  texture->Pixels() = std::move(*pixels);
  texture->Apply();
  return texture;
}

engine::Ref<engine::Texture> EasterGameRoot::CutTexture(const engine::Ref<engine::Texture>& source, glm::vec4 rect,
                                                        const std::function<void()>& finished) {
  // With an empty source finished is not called; on the other paths it runs exactly once, so the
  // caller can leave the clean-up to it.
  if (!source) return {};
  engine::Ref<engine::Material> material = engine::Material::Create("Engine/Blit");
  // The fractions become whole pixels of the source, cut downwards. A width of 0.5 and a height of
  // 0.28125 on a 1440 × 2560 texture give 720 × 720; a size that comes out as 0 ends without a
  // picture.
  const int width = static_cast<int>(rect.z * source->Width());
  const int height = static_cast<int>(rect.w * source->Height());
  if (!material || width <= 0 || height <= 0) {
    if (material) engine::Destroy(material);
    if (finished) finished();
    return {};
  }
  material->SetTexture("_MainTex", source);
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::GetTemporary(width, height, {.depth = false});
  engine::Ref<engine::Texture> result;
  {
    engine::ActiveTargetScope scope(target);
    // Fills the whole target with the part of the source that rect names, so the cut is done by
    // drawing.
    engine::Graphics::DrawQuad(*material, 0, {0, 0, 1, 1}, rect);
    // Read while the target is still held. The scope closes before the target goes back to the
    // pool.
    result = CreateFromRT(target, width, height);
  }
  engine::RenderTarget::ReleaseTemporary(target);
  engine::Destroy(material);
  if (finished) finished();
  return result;
}

bool EasterGameRoot::SaveJPG(const std::string& path, const engine::Ref<engine::Texture>& texture, int quality) {
  // False covers a missing texture or path, unreadable pixels, failed encoding and a failed write.
  // The middle two are also logged.
  if (!texture || path.empty()) return false;
  engine::Result<engine::Image> pixels = texture->ReadPixels();
  if (!pixels) {
    engine::LogError("!!!!{}", pixels.error().message);
    return false;
  }
  engine::Result<std::vector<uint8_t>> bytes = engine::EncodeJpeg(*pixels, quality);
  if (!bytes) {
    engine::LogError("!!!!{}", bytes.error().message);
    return false;
  }
  // A failed write is not a saved picture.
  return FileUtil::WriteAllBytes(path, *bytes);
}

}  // namespace Tessary::UI
