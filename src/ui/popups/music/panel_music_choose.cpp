/*
 * Lets the player pick a music entry with an instant preview, then settles or undoes that preview
 * on the way out. Showing the panel records the current index as the baseline; a tap on an entry
 * moves the frame and starts the preview. Confirming compares the pick with the baseline, while
 * closing cancels the preview. Both exits call the sound controller only if something was
 * previewed.
 */
#include "ui/popups/music/panel_music_choose.h"

#include <string>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "common/sound/game_sound_ctrl.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

constexpr const char* kItemPrefix = "Item";
// The frame sits just above the entry's centre, behind it.
constexpr glm::vec3 kFrameOffset{0, 2, 0};

}  // namespace

ENGINE_COMPONENT(Panel_MusicChoose);

void Panel_MusicChoose::Bind(engine::Fields& fields) {
  fields("panel", panel)("itemsSelectFrame", itemsSelectFrame)("itemsRoot", itemsRoot);
}

void Panel_MusicChoose::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  engine::Ref<GameSoundCtrl> sound = GameSoundCtrl::Instance();
  beforeShowChoosingIndex = sound ? sound->GetChoosingBGMusicIndex() : 0;
  // Marks the current entry without playing it, so the preview flag starts out false.
  ChooseItem(beforeShowChoosingIndex);
  isHasTryListenMusic = false;
}

void Panel_MusicChoose::ChooseItem(int index) {
  // The pick is stored before the guard, so it holds even when the frame cannot be moved.
  choosingIndex = index;
  if (!itemsRoot || !itemsSelectFrame || index < 0 || index >= static_cast<int>(itemsRoot->ChildCount())) return;
  engine::Ref<engine::Node> item(&itemsRoot->ChildAt(static_cast<size_t>(index)));
  itemsSelectFrame->SetParent(item, false);
  itemsSelectFrame->SetAsFirstSibling();
  itemsSelectFrame->SetLocalPosition(kFrameOffset);
  itemsSelectFrame->SetLocalScale({1, 1, 1});
}

void Panel_MusicChoose::TryListen(int index) {
  isHasTryListenMusic = true;
  if (engine::Ref<GameSoundCtrl> sound = GameSoundCtrl::Instance()) sound->TryListenMusic(index);
}

void Panel_MusicChoose::OnClickButton(engine::Ref<engine::Node> button) {
  const std::string& name = button->Name();
  for (int i = 0; i < kItemCount; ++i) {
    if (name == kItemPrefix + std::to_string(i)) {
      ChooseItem(i);
      TryListen(i);
      return;
    }
  }
  if (name == "ConfirmBtn") {
    Confirm();
  } else if (name == "CloseBtn") {
    _ExitWindow();
  }
}

void Panel_MusicChoose::Confirm() {
  // Listeners hear only of a real change. Opened at 2, tapped 3 and then 2: no event goes out, yet
  // the preview is still confirmed below. Index 0 is reported as mute.
  if (choosingIndex != beforeShowChoosingIndex) {
    auto args = std::make_shared<MusicChangedArgs>();
    args->choosingMusicIndex = choosingIndex;
    args->isGameMusicMute = choosingIndex == 0;
    UIResponse::onMusicChange(args);
  }
  if (isHasTryListenMusic) {
    if (engine::Ref<GameSoundCtrl> sound = GameSoundCtrl::Instance()) sound->ConfirmChooseMusic();
  }
  Hide();
}

void Panel_MusicChoose::_ExitWindow() {
  if (isHasTryListenMusic) {
    if (engine::Ref<GameSoundCtrl> sound = GameSoundCtrl::Instance()) sound->CancelTryListenMusic();
  }
  Hide();
}

}  // namespace Tessary::UI
