/*
 * Drives four level cards, each with a state drawn from its level's status and a picture read from
 * a file. SetData gives each card its id, then redraws it and loads its picture; Refresh repeats
 * the last two steps with the same ids, and TickSecond updates just the locked cards between
 * redraws. Cards look their level up by id each time, so a status change in the data shows at the
 * next redraw. A tap travels from the card's button through the panel to the panel's clickHandle.
 */
#include "ui/activities/easter/easter_level_panel_comp.h"

#include <cmath>
#include <filesystem>

#include "activities/easter/easter_activity_data.h"
#include "data/files/file_util.h"
#include "data/loading/file_loader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "ui/navigation/game_helper.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using LevelStatus = EasterActivityLevelStatus;

constexpr const char* kUnlockIn = "Unlock in {0}";
constexpr const char* kDays = "{0}Days";
constexpr int kLevelCount = 4;

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void Activate(engine::Component* component, bool active) {
  if (component) component->GetNode().SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(EasterLevelImageComp);
ENGINE_COMPONENT(EasterLevelItemComp);
ENGINE_COMPONENT(EasterLevelPanelComp);

// ---- The card's picture

EasterLevelImageComp::~EasterLevelImageComp() = default;

void EasterLevelImageComp::Bind(engine::Fields& fields) {
  fields("defaultBg", defaultBg)("rawImage", rawImage)("loadingObj", loadingObj)("topPanel", topPanel);
}

void EasterLevelImageComp::LoadPicture(int id) {
  if (id >= 1 && id <= kLevelCount) {
    // Level ids count from 1 and the picture paths from 0, so level 3 reads picture 2.
    const std::string path = GameHelper::GetEasterEggRenderTexturePath(id - 1);
    std::error_code error;
    // The overload with an error code returns false when the check itself fails, so an unreadable
    // path leads to the default drawing instead of an exception.
    if (!path.empty() && std::filesystem::exists(path, error)) {
      // A texture already held is shown again without reading the file; ReleaseTexture has to run
      // before the file is read anew.
      if (m_texture) {
        OnFinishLoadPicture(m_texture);
        return;
      }
      m_path = path;
      OnStartLoadPicture();
      // Reading and decoding run right here on the calling thread, and either can fail, which
      // leaves this reference empty for OnFinishLoadPicture.
      engine::Ref<engine::Texture> texture;
      // The egg's picture holds JPEG data under its ".png" name; the decoder goes by content.
      if (auto bytes = FileUtil::ReadAllBytes(path)) {
        if (auto decoded = engine::Texture::Decode(*bytes, "easter egg " + std::to_string(id - 1))) {
          texture = *decoded;
        }
      }
      OnFinishLoadPicture(texture);
      return;
    }
  }
  ShowDefault();
}

void EasterLevelImageComp::ShowDefault() {
  // Also covers a card that showed a picture before and now has no level or no file: its old
  // texture is freed before the default drawing comes back.
  ReleaseTexture();
  Activate(topPanel, true);
  Activate(rawImage.Get(), false);
  Activate(defaultBg, true);
  Activate(loadingObj, false);
}

void EasterLevelImageComp::OnStartLoadPicture() {
  Activate(loadingObj, true);
  Activate(topPanel, false);
  Activate(defaultBg, false);
  Activate(rawImage.Get(), true);
}

void EasterLevelImageComp::OnFinishLoadPicture(engine::Ref<engine::Texture> texture) {
  if (!texture) return;  // the loading state stays
  m_texture = texture;
  if (rawImage) rawImage->SetTexture(texture);
  Activate(rawImage.Get(), true);
  Activate(loadingObj, false);
  Activate(topPanel, true);
  Activate(defaultBg, false);
}

void EasterLevelImageComp::ReleaseTexture() {
  // The component owns the decoded texture and destroys it here. Clearing the reference afterwards
  // makes a second call find nothing to destroy.
  if (m_texture) engine::Destroy(m_texture);
  m_texture = {};
  if (!m_path.empty()) {
    if (auto loader = FD::FileLoader::InstanceNotAutoCreate()) loader->AbortLoadRequest(m_path);
  }
  if (rawImage) rawImage->SetTexture(engine::Ref<engine::Texture>());
}

// ---- One card

FD::EasterActivityLevelData* EasterLevelItemComp::Level() const {
  FD::EasterActivityData* activity = NetDataHelper::GeEasterActivityData();
  return levelId && activity ? activity->GetLevelData(*levelId) : nullptr;
}

void EasterLevelItemComp::Bind(engine::Fields& fields) {
  fields("btn", btn)("imageComp", imageComp)("lockedObj", lockedObj)("adTag", adTag)("timeText", timeText)(
      "canUnLockedObj", canUnLockedObj)("canvasGroup_canUnLocked", canvasGroup_canUnLocked)("unlockedObj", unlockedObj)(
      "newTag", newTag)
      .Optional("skeletonPlayer", skeletonPlayer)
      .Optional("skeletonPlayer_light", skeletonPlayer_light);
}

void EasterLevelItemComp::Init(std::function<void(EasterLevelItemComp*)> onClick) {
  // A second call would add another listener to the button, and one tap would then run the action
  // twice. The first action given is the one that stays.
  if (is_init) return;
  is_init = true;
  clickHandle = std::move(onClick);
  if (btn) btn->on_click.Add(this, &EasterLevelItemComp::OnBtnClick);
}

void EasterLevelItemComp::OnBtnClick() {
  if (clickHandle) clickHandle(this);
}

void EasterLevelItemComp::RefreshUIByStatus() {
  const FD::EasterActivityLevelData* levelData = Level();
  // A card without a level is drawn as locked, with the video mark hidden and the countdown at
  // 0:00:00.
  const LevelStatus status = levelData ? levelData->status : LevelStatus::locked;
  switch (status) {
    case LevelStatus::unlocked:
    case LevelStatus::finished:
      Activate(lockedObj, false);
      Activate(canUnLockedObj, false);
      Activate(unlockedObj, true);
      // The mark is for a level that is open but not finished; finishing it changes nothing else
      // on the card.
      Activate(newTag, status == LevelStatus::unlocked);
      break;
    case LevelStatus::canUnlock:
      Activate(lockedObj, false);
      Activate(canUnLockedObj, true);
      // PlayUnlockAnim fades this group to 0, so it has to be made opaque again or the lock would
      // stay invisible on a card that is drawn as openable later.
      if (canvasGroup_canUnLocked) canvasGroup_canUnLocked->SetAlpha(1);
      Activate(unlockedObj, false);
      if (skeletonPlayer) skeletonPlayer->Play("idle_suo", true, true);
      if (skeletonPlayer_light) skeletonPlayer_light->Play("idle_guang", true, true);
      break;
    case LevelStatus::locked:
      Activate(lockedObj, true);
      Activate(canUnLockedObj, false);
      Activate(unlockedObj, false);
      // Only the locked state shows these two, so they are brought up to date when it is entered
      // and by TickSecond after that.
      RefreshAdTag();
      RefreshTimeText();
      break;
  }
}

void EasterLevelItemComp::RefreshAdTag() {
  const FD::EasterActivityLevelData* levelData = Level();
  Activate(adTag, levelData && levelData->CanUnlockByAd());
}

std::string EasterLevelItemComp::TimeText(YTime::TimeSpan remaining) {
  if (remaining.Ticks() < 0) remaining = YTime::TimeSpan();
  if (remaining.TotalHours() >= 24) {
    // Days are rounded up: exactly 24 hours give 1, and 25 hours give 2. One second below 24
    // hours, the text changes to 23:59:59.
    return Game::FormatText(DataHelper::GetLocalizationText(kDays), static_cast<int>(std::ceil(remaining.TotalDays())));
  }
  const int64_t seconds = static_cast<int64_t>(std::floor(remaining.TotalSeconds()));
  return Game::FormatText("{0}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void EasterLevelItemComp::RefreshTimeText() {
  if (!timeText) return;
  const FD::EasterActivityLevelData* levelData = Level();
  // The status, not this clock, ends the locked look. A card whose unlock time has passed while
  // its status is still locked stays at 0:00:00.
  const YTime::TimeSpan remaining = levelData ? levelData->unlockDt - DataHelper::GetTime() : YTime::TimeSpan();
  timeText->SetText(kUnlockIn, {TimeText(remaining)});
}

void EasterLevelItemComp::LoadPicture() {
  if (imageComp) imageComp->LoadPicture(levelId.value_or(-1));
}

void EasterLevelItemComp::ReleasePicture() {
  if (imageComp) imageComp->ReleaseTexture();
}

// Starts both clips at once, then fades the lock from 1.5 to 2 seconds. It changes neither the
// level's status nor which objects are active, so the card needs RefreshUIByStatus afterwards to
// look open.
engine::Sequence EasterLevelItemComp::PlayUnlockAnim() {
  engine::Ref<EasterLevelItemComp> self(this);
  engine::Sequence sequence = engine::Sequence::Create(self);
  sequence.AppendCallback([self] {
    EasterLevelItemComp* card = self.Get();
    // The callback runs when the sequence plays, and the card may be gone by then.
    if (!card) return;
    if (card->skeletonPlayer) card->skeletonPlayer->Play("unlock_suo", false, true);
    if (card->skeletonPlayer_light) card->skeletonPlayer_light->Play("unlock_guang", false, true);
  });
  if (canvasGroup_canUnLocked) {
    sequence.Insert(kFadeAt, engine::Tween::Fade(canvasGroup_canUnLocked, 0, kFadeSeconds));
  } else {
    // Without a group to fade, a plain wait keeps the sequence at the same 2 seconds, so whatever
    // follows it is timed alike.
    sequence.AppendInterval(kUnlockSeconds);
  }
  return sequence;
}

// ---- The four cards

void EasterLevelPanelComp::Bind(engine::Fields& fields) {
  fields("level1", level1)("level2", level2)("level3", level3)("level4", level4);
}

void EasterLevelPanelComp::OnInit() {
  engine::Ref<EasterLevelPanelComp> self(this);
  for (const auto& card : {level1, level2, level3, level4}) {
    if (!card) continue;
    // Cards call back through a checked reference to the panel, so a tap after the panel is gone
    // does nothing.
    card->Init([self](EasterLevelItemComp* item) {
      if (EasterLevelPanelComp* panel = self.Get()) panel->OnLevelItemClick(item);
    });
  }
}

EasterLevelItemComp* EasterLevelPanelComp::Card(int id) const {
  switch (id) {
    case 1:
      return level1.Get();
    case 2:
      return level2.Get();
    case 3:
      return level3.Get();
    case 4:
      return level4.Get();
    default:
      return nullptr;
  }
}

void EasterLevelPanelComp::SetData(FD::EasterActivityData* data) {
  for (int id = 1; id <= kLevelCount; ++id) {
    EasterLevelItemComp* card = Card(id);
    if (!card) continue;
    // A level the activity doesn't have leaves its card without an id, which gives the locked look
    // and the default drawing.
    card->SetLevel(data && data->GetLevelData(id) ? std::optional<int>(id) : std::nullopt);
    card->RefreshUIByStatus();
    card->LoadPicture();
  }
}

void EasterLevelPanelComp::Refresh() {
  for (int id = 1; id <= kLevelCount; ++id) {
    if (EasterLevelItemComp* card = Card(id)) {
      card->RefreshUIByStatus();
      card->LoadPicture();
    }
  }
}

// Runs from OnDestroy too, possibly after an earlier call; by then the textures and ids are
// already cleared.
void EasterLevelPanelComp::Recycle() {
  for (int id = 1; id <= kLevelCount; ++id) {
    if (EasterLevelItemComp* card = Card(id)) {
      card->ReleasePicture();
      card->SetLevel(std::nullopt);
    }
  }
}

void EasterLevelPanelComp::TickSecond() {
  for (int id = 1; id <= kLevelCount; ++id) {
    EasterLevelItemComp* card = Card(id);
    // A card whose status has left locked is skipped here and keeps its old look until it is
    // redrawn by RefreshUIByStatus.
    if (!card || !card->Level() || card->Level()->status != LevelStatus::locked) continue;
    card->RefreshAdTag();
    card->RefreshTimeText();
  }
}

void EasterLevelPanelComp::OnLevelItemClick(EasterLevelItemComp* item) {
  // Read at the tap, so the page may set or replace clickHandle at any time after the cards are
  // wired.
  if (item && clickHandle) clickHandle(item);
}

}  // namespace Tessary::UI
