/*
 * Holds the building blocks of the activity's list window: level items with their locks, the
 * backdrop, the avatar and key counters, and the walking cat. An item keeps a level id and asks
 * the store for the level each time, so SetData stores and Refresh draws. Textures go through
 * TidyTextureHandle, which lets go of its old one before loading the next. The cat runs on one
 * sequence at a time; each method that changes what it does kills the running one first.
 */
#include "ui/activities/tidy/tidy_list_parts.h"

#include "common/sound/game_sound_help.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "ui/popups/avatar/avatar_items.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

constexpr const char* kWalkClip = "walk";
constexpr const char* kStandbyClip = "standby";
constexpr const char* kClickClip = "click";

// Lets callers pass nodes that a prefab may lack.
void ShowNode(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// The result is part of a texture name: level 3 while locked loads "3_locked". Renaming one breaks
// the match with the picture files, and with the "_locked" suffix in TryToPlayUnlockAni.
std::string StatusName(LevelStatus status) {
  switch (status) {
    case LevelStatus::locked:
      return "locked";
    case LevelStatus::unlock:
      return "unlock";
    case LevelStatus::finish:
      return "finish";
  }
  return {};
}

// Translates first and fills in the numbers after, so the lookup key keeps its placeholders.
std::string FormatKey(const std::string& key, int first, int second) {
  return Game::FormatText(DataHelper::GetLocalizationText(key), first, second);
}

}  // namespace

ENGINE_COMPONENT(CatPosComp);
ENGINE_COMPONENT(DayLockComp);
ENGINE_COMPONENT(KeyLockComp);
ENGINE_COMPONENT(TidyActivityListItem);
ENGINE_COMPONENT(ListBgComp);
ENGINE_COMPONENT(TidyAvatarComp);
ENGINE_COMPONENT(TidyPropComp);
ENGINE_COMPONENT(CatAniCtrl);

// ---- TidyTextureHandle --------------------------------------------------------------------------------------------

engine::Ref<engine::Texture> TidyTextureHandle::Load(const std::string& name) {
  // One handle holds at most one texture, so loading twice in a row does not leave the first one
  // held.
  Release();
  handle_ = NetDataHelper::LoadTidyTexture(name);
  return handle_ ? handle_->Object : engine::Ref<engine::Texture>{};
}

void TidyTextureHandle::Release() { NetDataHelper::ReleaseTidyTexture(handle_); }

// ---- the locks ----------------------------------------------------------------------------------------------------

void CatPosComp::Bind(engine::Fields& fields) { fields("start", start)("end", end)("stay", stay); }

void DayLockComp::Bind(engine::Fields& fields) { fields("dayLockTimeTip", dayLockTimeTip)("dayRedTip", dayRedTip); }
void DayLockComp::SetRedPoint(bool show) { ShowNode(dayRedTip, show); }
void DayLockComp::SetTimeText(const std::string& text) {
  if (dayLockTimeTip) dayLockTimeTip->SetText(text);
}

void KeyLockComp::Bind(engine::Fields& fields) { fields("keyRedTip", keyRedTip)("keyLockCountTip", keyLockCountTip); }
void KeyLockComp::SetRedPoint(bool show) { ShowNode(keyRedTip, show); }
// Carries the price in keys here, not a time; the list item writes it once in OnInit.
void KeyLockComp::SetTimeText(const std::string& text) {
  if (keyLockCountTip) keyLockCountTip->SetText(text);
}

// ---- TidyActivityListItem -----------------------------------------------------------------------------------------

void TidyActivityListItem::Bind(engine::Fields& fields) {
  fields("content", content)("bg", bg)("button", button)("finishTag", finishTag)("lockPanel", lockPanel)(
      "dayLockPanel", dayLockPanel)("keyLockPanel", keyLockPanel)("catPosComp", catPosComp)("tempImage", tempImage)(
      "interval", interval);
}

void TidyActivityListItem::OnInit() {
  if (button) {
    button->on_click.Add(this, [this] {
      // Looked up at the moment of the tap, so the handler gets the level's present state. A
      // non-null level also proves that itemData is set, as level() returns null without it.
      const LevelInfo* current = level();
      if (current && itemData->clickHandle) itemData->clickHandle(*current);
    });
  }
  if (keyLockPanel) keyLockPanel->SetTimeText(std::to_string(NetDataHelper::GetTidyUnlockLevelNeedKeyCount()));
  if (tempImage) tempImage->GetNode().SetActive(false);
}

// Only stores the data; nothing on screen changes until Refresh.
void TidyActivityListItem::SetData(const std::optional<TidyActivityItemData>& data, int) { itemData = data; }

bool TidyActivityListItem::IsLevel(int id) const { return itemData && itemData->levelId == id; }

// Null for an item without data, and when the store returns no level for the id. Use the pointer
// at once and do not keep it.
const LevelInfo* TidyActivityListItem::level() const {
  return itemData ? NetDataHelper::GetTidyActivityLevelInfo(itemData->levelId) : nullptr;
}

void TidyActivityListItem::Clear() {
  itemData.reset();
  bgTexture.Release();
  // With bgType empty, the next SetViewByStatus loads a background even if the status is the same
  // as before.
  bgType.reset();
  if (bg) bg->SetTexture(engine::Ref<engine::Texture>{});
}

void TidyActivityListItem::Refresh() {
  // An item without a level gives back its texture and hides, instead of showing what it last
  // held.
  if (!level()) {
    Clear();
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  SetViewByStatus();
  RefreshRedTip();
}

void TidyActivityListItem::SetViewByStatus() {
  const LevelInfo* current = this->level();
  if (!current) return;
  const LevelInfo& level = *current;
  // Refresh may run often, so the texture is loaded only when the status differs from the last one
  // drawn: level 3 going from locked to unlock loads "3_unlock".
  if (bgType != level.status) {
    bgType = level.status;
    engine::Ref<engine::Texture> texture =
        bgTexture.Load(std::to_string(level.levleId) + "_" + StatusName(level.status));
    if (bg) bg->SetTexture(texture);
  }
  ShowNode(finishTag, level.status == LevelStatus::finish);
  ShowNode(lockPanel, level.status == LevelStatus::locked);
  const bool byDay = itemData->abType == TidyActivityAbType::unlockByDay;
  if (level.status == LevelStatus::locked) {
    if (keyLockPanel) keyLockPanel->GetNode().SetActive(!byDay);
    if (dayLockPanel) dayLockPanel->GetNode().SetActive(byDay);
    if (byDay) {
      StartDayLockTimeCountDown();
      // Written at once, since the countdown would otherwise leave the old text standing for a
      // whole interval.
      RefreshTimeText();
    }
  } else {
    StopDayLockTimeCountDown();
  }
}

void TidyActivityListItem::RefreshRedTip() {
  // Both dots are cleared first, so the early returns below cannot leave an old one lit.
  if (dayLockPanel) dayLockPanel->SetRedPoint(false);
  if (keyLockPanel) keyLockPanel->SetRedPoint(false);
  const LevelInfo* current = level();
  if (!current) return;
  if (itemData->abType == TidyActivityAbType::unlockByDay) {
    if (dayLockPanel) dayLockPanel->SetRedPoint(current->showRedTip);
    return;
  }
  const LevelInfo* next = NetDataHelper::GetTidyCanUnlockByKeyLevel();
  const bool affordable =
      NetDataHelper::GetTidyPropCount(TidyPorpType::tidyKey) >= NetDataHelper::GetTidyUnlockLevelNeedKeyCount();
  // Only the one level the store names as next gets the dot, and only if the keys suffice. At a
  // price of 5 with 12 keys held, still a single item is marked.
  if (keyLockPanel) keyLockPanel->SetRedPoint(next && next->levleId == current->levleId && affordable);
}

void TidyActivityListItem::StartDayLockTimeCountDown() {
  needCountDown = true;
  lastTime = 0;
}

void TidyActivityListItem::StopDayLockTimeCountDown() { needCountDown = false; }

void TidyActivityListItem::Update() {
  if (!needCountDown) return;
  lastTime += engine::Time::DeltaTime();
  if (lastTime < interval) return;
  // The excess over the interval is dropped, which does not make the text drift: it is worked out
  // from the clock, not from this sum.
  lastTime = 0;
  RefreshTimeText();
}

void TidyActivityListItem::RefreshTimeText() {
  if (!dayLockPanel) return;
  const LevelInfo* current = level();
  if (!current) {
    // The level can be gone while the countdown still runs; the text is then emptied.
    dayLockPanel->SetTimeText({});
    return;
  }
  dayLockPanel->SetTimeText(GetRemainTimeStr(current->unlockTime - DataHelper::GetTime()));
}

std::string TidyActivityListItem::GetRemainTimeStr(YTime::TimeSpan span) {
  // 26 hours read as 1D2H, and 90 minutes as 1H30Mins.
  if (span.TotalDays() >= 1) return FormatKey("Available in: {0}D{1}H", span.Days(), span.Hours());
  // The last minute, and a time already past, both read as 0H1Mins, so no zero or negative time
  // appears.
  if (span.TotalMinutes() <= 1) return FormatKey("Available in: {0}H{1}Mins", 0, 1);
  // Less than a day is left here, so the cast to whole hours gives 0 to 23.
  return FormatKey("Available in: {0}H{1}Mins", static_cast<int>(span.TotalHours()), span.Minutes());
}

void TidyActivityListItem::TryToPlayUnlockAni() {
  // Undoes an earlier run before anything else, so a repeated call starts afresh. The fade is
  // stopped before its texture is released and the overlay hidden.
  tempFade.Kill();
  tempTexture.Release();
  if (!tempImage) return;
  tempImage->SetTexture(engine::Ref<engine::Texture>{});
  tempImage->GetNode().SetActive(false);
  const LevelInfo* current = level();
  // Only a level that is unlocked but not finished plays this; for others the overlay stays
  // hidden.
  if (!current || current->status != LevelStatus::unlock) return;
  // The locked picture is laid over the item and faded out, so the background beneath comes into
  // view gradually.
  tempImage->SetTexture(tempTexture.Load(std::to_string(current->levleId) + "_locked"));
  // An earlier fade leaves the alpha at 0, and the picture would stay invisible without this.
  tempImage->SetAlpha(1);
  tempImage->GetNode().SetActive(true);
  engine::Ref<TidyActivityListItem> self(this);
  tempFade = engine::Tween::Fade(tempImage, 0, kUnlockFadeSeconds).OnComplete([self] {
    // Runs after the fade, when the item or its image may be gone, so both are tested again.
    if (!self || !self->tempImage) return;
    self->tempImage->GetNode().SetActive(false);
    self->tempImage->SetTexture(engine::Ref<engine::Texture>{});
    self->tempTexture.Release();
  });
}

// ---- ListBgComp ---------------------------------------------------------------------------------------------------

void ListBgComp::Bind(engine::Fields& fields) {
  fields("bg", bg)("bg_grass", bg_grass)("cloud1", cloud1)("cloud2", cloud2)("cloud3", cloud3);
}

void ListBgComp::OnWindowBeforeShow(const Game::UI::UIWindowContextData&) {
  if (bg) bg->SetTexture(textures[0].Load("list_bg"));
  if (bg_grass) bg_grass->SetTexture(textures[1].Load("bg_grass"));
  const std::vector<engine::Ref<engine::RawImage>>* clouds[] = {&cloud1, &cloud2, &cloud3};
  for (size_t i = 0; i < 3; ++i) {
    if (clouds[i]->empty()) continue;
    // Slots 0 and 1 belong to the two backgrounds, so the cloud lists start at 2: the second list
    // takes slot 3 and "list_cloud2". The images of one list share that texture, and an empty list
    // loads none.
    engine::Ref<engine::Texture> texture = textures[i + 2].Load("list_cloud" + std::to_string(i + 1));
    for (const auto& image : *clouds[i]) {
      if (image) image->SetTexture(texture);
    }
  }
}

void ListBgComp::OnWindowAfterHide(const Game::UI::UIWindowContextData&) {
  // Done after the hide, so the pictures last while the window closes; OnWindowBeforeShow loads
  // them again.
  for (TidyTextureHandle& texture : textures) texture.Release();
  for (const auto* list : {&cloud1, &cloud2, &cloud3}) {
    for (const auto& image : *list) {
      if (image) image->SetTexture(engine::Ref<engine::Texture>{});
    }
  }
  if (bg) bg->SetTexture(engine::Ref<engine::Texture>{});
  if (bg_grass) bg_grass->SetTexture(engine::Ref<engine::Texture>{});
}

// ---- TidyAvatarComp and TidyPropComp ------------------------------------------------------------------------------

void TidyAvatarComp::Bind(engine::Fields& fields) {
  fields("button", button)("avatarItem", avatarItem)("lock_Obj", lock_Obj)("unlockEftObj", unlockEftObj);
}

void TidyAvatarComp::OnInit() {
  if (avatarItem) avatarItem->Init();
  if (button) {
    button->on_click.Add(this, [this] {
      // Read at the tap, so the owner may set or change the handler after OnInit.
      if (clickHandle) clickHandle();
    });
  }
}

void TidyAvatarComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  // The icon is held only between show and hide; OnAfterHide gives it back.
  if (avatarItem) avatarItem->LoadUserIcon();
}

void TidyAvatarComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  if (avatarItem) avatarItem->ReleaseTexture();
}

void TidyAvatarComp::SetUnLockStatusUI(bool unlocked) {
  // The lock and the unlock effect exclude each other, so both are set in each call.
  ShowNode(lock_Obj, !unlocked);
  ShowNode(unlockEftObj, unlocked);
}

void TidyPropComp::Bind(engine::Fields& fields) { fields("button", button)("propNum", propNum); }

void TidyPropComp::OnInit() {
  if (button) {
    button->on_click.Add(this, [this] {
      if (clickHandle) clickHandle();
    });
  }
}

void TidyPropComp::SetPropNum(int count) {
  if (propNum) propNum->SetText(std::to_string(count));
}

// ---- CatAniCtrl ---------------------------------------------------------------------------------------------------

void CatAniCtrl::Bind(engine::Fields& fields) {
  fields("moveRect", moveRect)("walkPlayer", walkPlayer)("idlePlayer", idlePlayer)("button", button)("m_Speed",
                                                                                                     m_Speed);
}

void CatAniCtrl::OnInit() {
  if (walkPlayer) {
    walkPlayer->Init();
    // Keeps the prefab's scale as the measure for facing, taken before PlayCatMoveAni begins to
    // mirror the node.
    m_walkScale = walkPlayer->GetNode().LocalScale();
  }
  if (idlePlayer) {
    idlePlayer->Init();
    idlePlayer->completeHandler.Set(this, [this](const std::string& clip) {
      // Only the end of the click clip leads back to standby; other clips are left alone.
      if (clip == kClickClip && idlePlayer) idlePlayer->Play(kStandbyClip, true, true);
    });
  }
  if (button) button->on_click.Add(this, &CatAniCtrl::OnClick);
  StopAllAni();
}

// Positions are set in the parent's space, so world points are converted first. Without a parent
// the point is returned unchanged.
glm::vec3 CatAniCtrl::ToParent(glm::vec3 world) const {
  engine::Ref<engine::Node> parent = moveRect ? moveRect->Parent() : engine::Ref<engine::Node>{};
  return parent ? parent->InverseTransformPoint(world) : world;
}

void CatAniCtrl::KillSequence() {
  m_sequence.Kill();
  m_sequence = {};
}

void CatAniCtrl::SetButton(bool enabled, bool walking) {
  if (button) button->GetNode().SetActive(enabled);
  // Tells OnClick which of the two reactions fits.
  m_inWalk = walking;
}

void CatAniCtrl::PlayCatMoveAni(glm::vec3 startWorld, glm::vec3 endWorld, float idleSeconds,
                                std::function<void()> onfinish) {
  KillSequence();
  if (!moveRect || !walkPlayer || !idlePlayer) {
    // Without one of its parts the cat cannot move, but the caller still gets its finish call, at
    // once.
    if (onfinish) onfinish();
    return;
  }
  const glm::vec3 start = ToParent(startWorld);
  const glm::vec3 end = ToParent(endWorld);
  glm::vec3 facing = m_walkScale;
  // Positive when the target lies at the same or a larger x, negative otherwise: going from 200 to
  // 50 with a scale of 1 gives -1. Taking the absolute value first makes the prefab's own sign
  // irrelevant.
  facing.x = start.x <= end.x ? std::abs(m_walkScale.x) : -std::abs(m_walkScale.x);
  walkPlayer->GetNode().SetLocalScale(facing);
  moveRect->SetLocalPosition(start);
  walkPlayer->SetAlpha(0);
  idlePlayer->SetAlpha(0);
  SetButton(true, true);
  // 300 units at a speed of 100 take 3 seconds; a speed of zero or less makes the cat jump there.
  const float travel = m_Speed > 0 ? glm::distance(start, end) / m_Speed : 0;
  engine::Ref<CatAniCtrl> self(this);
  engine::Ref<UISkeletonPlayer> walk = walkPlayer;
  engine::Ref<UISkeletonPlayer> idle = idlePlayer;
  auto moveTo = [this](glm::vec3 target, float seconds) {
    engine::Ref<engine::Node> rect = moveRect;
    // Read when moveTo is called, during the building of the sequence, so moveRect must already
    // stand at start.
    const glm::vec3 from = rect->LocalPosition();
    return engine::Tween::Float(engine::Ref<engine::Object>(rect), 0, 1, seconds, [rect, from, target](float t) {
      if (rect) rect->SetLocalPosition(from + (target - from) * t);
    });
  };
  m_sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  // Steps sit at absolute times. With 3 seconds of travel and 2 of idling, the cat arrives at 3,
  // turns back at 5 and is home at 8. The idle time counts from the arrival, so it includes the
  // fade into standby.
  m_sequence.Insert(0, walk->DoFade(1, kFadeSeconds, engine::Ease::Linear))
      .InsertCallback(0,
                      [walk] {
                        if (walk) walk->Play(kWalkClip, true, true);
                      })
      .Insert(0, moveTo(end, travel))
      .Insert(travel, walk->DoFade(0, kFadeSeconds, engine::Ease::Linear))
      .InsertCallback(travel,
                      [idle] {
                        if (idle) idle->Play(kStandbyClip, true, true);
                      })
      .Insert(travel, idle->DoFade(1, kFadeSeconds, engine::Ease::Linear))
      .InsertCallback(travel + kFadeSeconds,
                      [self] {
                        // The standing reaction is allowed only once the idle figure has fully
                        // faded in.
                        if (self) self->SetButton(true, false);
                      })
      .Insert(travel + idleSeconds, walk->DoFade(1, kFadeSeconds, engine::Ease::Linear))
      .Insert(travel + idleSeconds, idle->DoFade(0, kFadeSeconds, engine::Ease::Linear))
      .InsertCallback(travel + idleSeconds,
                      [self, walk, facing] {
                        if (self) self->SetButton(true, true);
                        if (!walk) return;
                        walk->Play(kWalkClip, true, true);
                        glm::vec3 back = facing;
                        // Mirrors the outward facing for the way home.
                        back.x = -facing.x;
                        walk->GetNode().SetLocalScale(back);
                      })
      .Insert(travel + idleSeconds, engine::Tween::Float(engine::Ref<engine::Object>(moveRect), 0, 1, travel,
                                                         [rect = moveRect, start, end](float t) {
                                                           // Names both ends outright: moveTo would take its
                                                           // origin while the sequence is being built, when the
                                                           // cat still stands at start.
                                                           if (rect) rect->SetLocalPosition(end + (start - end) * t);
                                                         }))
      .InsertCallback(travel * 2 + idleSeconds,
                      [walk] {
                        if (walk) walk->SetAlpha(0);
                      })
      .AppendCallback([self, onfinish = std::move(onfinish)] {
        if (self) {
          if (self->walkPlayer) self->walkPlayer->SetAlpha(0);
          if (self->idlePlayer) self->idlePlayer->SetAlpha(0);
          // Cleared before onfinish runs, so a new walk started from there keeps its own sequence.
          // onfinish is called even if this component is gone.
          self->m_sequence = {};
        }
        if (onfinish) onfinish();
      });
}

void CatAniCtrl::SetCatStandby(glm::vec3 pointWorld) {
  KillSequence();
  // With a part missing, the old movement is still stopped but nothing new is shown.
  if (!moveRect || !walkPlayer || !idlePlayer) return;
  moveRect->SetLocalPosition(ToParent(pointWorld));
  walkPlayer->SetAlpha(0);
  idlePlayer->SetAlpha(1);
  idlePlayer->Play(kStandbyClip, true, true);
  SetButton(true, false);
}

void CatAniCtrl::StopAllAni() {
  KillSequence();
  // The figures are hidden by alpha and the button by its node, so an invisible cat takes no taps.
  if (walkPlayer) walkPlayer->SetAlpha(0);
  if (idlePlayer) idlePlayer->SetAlpha(0);
  if (button) button->GetNode().SetActive(false);
}

void CatAniCtrl::OnClick() {
  const double now = engine::Time::RealtimeSinceStartup();
  // A tap that comes too soon does not move the stored time, so steady tapping still gets through
  // once per cooldown.
  if (now - lastGlobalClickTime < kTapCooldownSeconds) return;
  lastGlobalClickTime = now;
  // While walking only a sound is played, as the click clip belongs to the idle figure, which is
  // then faded out.
  if (m_inWalk) {
    GameSoundHelp::PlaySound2D("kitty_apartment_cat_meow_walk");
    return;
  }
  GameSoundHelp::PlaySound2D("kitty_apartment_cat_meow_stand");
  // When this clip ends, the handler set in OnInit returns the cat to standby.
  if (idlePlayer) idlePlayer->Play(kClickClip, false, true);
}

}  // namespace Tessary::UI
