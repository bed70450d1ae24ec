/*
 * Plays a list of sprites on an image, at most one step per update. Starting resets the run and
 * shows its first frame, Update gathers time until the interval has passed, and Step shows the
 * next frame or, at an end of the list, acts by loop type. The looping types pass each completed
 * cycle to CycleEnded, which either finishes the run or reports the cycle and lets it go on.
 */
#include "framework/ui/frame_animation_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/logging/debuger.h"

namespace Game::UI {

ENGINE_COMPONENT(FrameAnimationPlayer);
ENGINE_ENUM(FrameAnimationPlayer::LoopType, {{"Once", FrameAnimationPlayer::LoopType::Once},
                                             {"StraightLoop", FrameAnimationPlayer::LoopType::StraightLoop},
                                             {"CircularLoop", FrameAnimationPlayer::LoopType::CircularLoop}});

void FrameAnimationPlayer::Bind(engine::Fields& fields) {
  fields("fps", Fps)("loop_type", loopType)("frames", imgFrames);
}

void FrameAnimationPlayer::Awake() {
  _img = GetNode().GetComponent<engine::UIImage>();
  _interval = _newInterval = 1.0f / static_cast<float>(Fps);
}

void FrameAnimationPlayer::Play(int playCount) { Start(playCount, false); }
void FrameAnimationPlayer::PlayInverse(int playCount) { Start(playCount, true); }

void FrameAnimationPlayer::Start(int playCount, bool inverse) {
  if (imgFrames.empty()) {
    Debuger::LogError("imgFrames is null or 0");
    return;
  }
  // A running animation is not restarted; it has to finish or be stopped first.
  if (_isPlaying) return;
  if (loopType != LoopType::Once) _playCount = playCount;
  _isPlaying = true;
  _isInverseStart = inverse;
  _isInverse = inverse;
  _finishCount = 0;
  _timer = 0;
  Show(inverse ? static_cast<int>(imgFrames.size()) - 1 : 0);
}

void FrameAnimationPlayer::Show(int frame) {
  _frame = frame;
  if (_img) _img->SetSprite(imgFrames[static_cast<size_t>(frame)]);
  if (playFrameHandler) playFrameHandler(frame);
}

void FrameAnimationPlayer::Update() {
  if (!_isPlaying) return;
  _timer += engine::Time::DeltaTime();
  if (_timer < _interval) return;
  // Time beyond the interval is dropped, so a long frame does not make the animation skip sprites.
  _timer = 0;
  Step();
}

void FrameAnimationPlayer::Step() {
  const int last = static_cast<int>(imgFrames.size()) - 1;
  const int next = _frame + (_isInverse ? -1 : 1);
  if (next >= 0 && next <= last) {
    Show(next);
    return;
  }
  switch (loopType) {
    case LoopType::Once:
      Finish();
      return;
    case LoopType::StraightLoop:
      ++_finishCount;
      if (!CycleEnded()) Show(_isInverse ? last : 0);
      return;
    case LoopType::CircularLoop: {
      // The direction turns at both ends, but only the starting end completes a cycle. Four frames
      // played forwards show 0 1 2 3 2 1 0; the next step gives -1, which counts the cycle and
      // shows 1.
      _isInverse = !_isInverse;
      // Back where the run started: a cycle is done.
      const bool home = next < 0 ? !_isInverseStart : _isInverseStart;
      if (home) {
        ++_finishCount;
        if (CycleEnded()) return;
      }
      // The end frame was just shown, so its neighbour follows. With a single frame the clamp
      // gives 0 at either end.
      Show(std::clamp(next < 0 ? 1 : last - 1, 0, last));
      return;
    }
  }
}

bool FrameAnimationPlayer::CycleEnded() {
  // A play count below 1 loops until Stop is called.
  if (_playCount >= 1 && _finishCount >= _playCount) {
    Finish();
    return true;
  }
  // An interval set during a run takes effect here, so the speed stays the same within a cycle.
  _interval = _newInterval;
  if (finishOncePlayHandler) finishOncePlayHandler(_finishCount);
  return false;
}

void FrameAnimationPlayer::Finish() {
  // Cleared before the handler is called, so that the handler can start a new run.
  _isPlaying = false;
  _frame = 0;  // The last sprite shown stays.
  _interval = _newInterval;
  if (finishPlayHandler) finishPlayHandler();
}

void FrameAnimationPlayer::Stop(bool invokeFinish) {
  if (invokeFinish && finishPlayHandler) finishPlayHandler();
  _isPlaying = false;
}

void FrameAnimationPlayer::SetFps(int fps) {
  if (fps <= 0) return;
  Fps = fps;
  SetInterval(1.0f / static_cast<float>(fps));
}

void FrameAnimationPlayer::SetInterval(float seconds) {
  if (seconds < 0) return;
  _newInterval = seconds;
  if (!_isPlaying) _interval = seconds;
}

int FrameAnimationPlayer::GetSinglePlayFrameCount() const {
  const int count = static_cast<int>(imgFrames.size());
  return loopType == LoopType::CircularLoop ? count * 2 : count;
}

}  // namespace Game::UI
