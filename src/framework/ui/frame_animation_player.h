#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace Game::UI {

/// Plays a sequence of sprites on the image of its node, once, looping from the start, or back and forth.
class FrameAnimationPlayer : public engine::Component {
 public:
  enum class LoopType { Once = 0, StraightLoop = 1, CircularLoop = 2 };

  /// With the number of cycles finished so far, after each cycle that does not end the play.
  std::function<void(int)> finishOncePlayHandler;
  std::function<void()> finishPlayHandler;
  /// With the index of every frame shown.
  std::function<void(int)> playFrameHandler;

  /// From the first frame forwards; `playCount` cycles for the looping kinds, for ever below 1.
  void Play(int playCount = 0);
  /// From the last frame backwards.
  void PlayInverse(int playCount = 0);
  void Stop(bool invokeFinish);
  void SetFps(int fps);
  /// Seconds a frame; a negative value is ignored. While playing it applies from the next cycle.
  void SetInterval(float seconds);
  float GetInterval() const { return _interval; }
  float Interval() const { return _interval; }
  /// Frames of one cycle: a back-and-forth cycle shows each frame twice.
  int GetSinglePlayFrameCount() const;
  float GetSinglePlayTime() const { return static_cast<float>(GetSinglePlayFrameCount()) * _interval; }
  bool isPlaying() const { return _isPlaying; }
  int CurrentFrame() const { return _frame; }

  void SetFrames(std::vector<engine::Ref<engine::Sprite>> frames) { imgFrames = std::move(frames); }
  void SetLoopType(LoopType type) { loopType = type; }

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  void Start(int playCount, bool inverse);
  void Show(int frame);
  void Step();
  /// A cycle has ended: finishes the play when it was the last, else tells of it. Answers whether it finished.
  bool CycleEnded();
  void Finish();

  int Fps = 60;
  LoopType loopType = LoopType::Once;
  std::vector<engine::Ref<engine::Sprite>> imgFrames;
  engine::Ref<engine::UIImage> _img;
  bool _isPlaying = false;
  bool _isInverse = false;
  bool _isInverseStart = false;
  int _frame = 0;
  float _newInterval = 1.0f / 60;
  float _interval = 1.0f / 60;
  float _timer = 0;
  int _playCount = 0;
  int _finishCount = 0;
};

}  // namespace Game::UI
