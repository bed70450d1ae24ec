#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ClipPlayer;
class Material;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace Tessary {

/// Something in an animated picture's scene that comes alive when its area's rooms are all painted.
class APAnimPlayer : public engine::Component {
 public:
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

/// Switches its own object on and off.
class APAnimPlayer_Active final : public APAnimPlayer {
 public:
  void Play() override;
  void Stop() override;
};

/// Plays one clip of the object's clip player, stopping the others.
class APAnimPlayer_Animation final : public APAnimPlayer {
 public:
  std::string animName;
  void Bind(engine::Fields& fields) override;
  void Play() override;
  void Stop() override;
};

/// Puts the object's animator into a state from its start.
class APAnimPlayer_Animator final : public APAnimPlayer {
 public:
  std::string playStateName;
  std::string stopStateName;
  void Bind(engine::Fields& fields) override;
  void Play() override;
  void Stop() override;
};

/// Runs a clock that materials read as "_APTime".
class APAnimPlayer_Material final : public APAnimPlayer {
 public:
  std::vector<engine::Ref<engine::Renderer>> targetRenders;
  void Bind(engine::Fields& fields) override;
  void Start() override;
  void Update() override;
  void Play() override;
  void Stop() override;
  float PlayTime() const { return m_PlayTime; }

 private:
  void Write();

  std::vector<engine::Ref<engine::Material>> m_MaterialList;
  bool m_StartPlay = false;
  float m_PlayTime = 0;
};

/// Plays particle systems: its own with its children, or each active one below it by itself.
class APAnimPlayer_Particle final : public APAnimPlayer {
 public:
  bool playAllchildren = false;
  void Bind(engine::Fields& fields) override;
  void Play() override;
  void Stop() override;
};

/// Releases a skeletal animation frozen at its start. A one-shot one marks when the video's end hold may stop.
class APAnimPlayer_Skeleton final : public APAnimPlayer {
 public:
  bool oneshot = false;
  std::function<void()> onOneShotComplete;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Play() override;
  void Stop() override;
  /// The clip on track 0, end minus start; 0 when the track is empty.
  float GetAnimDuration() const;

 private:
  void OnComplete();

  engine::Ref<engine::SkeletonAnimation> m_Skeleton;
};

}  // namespace Tessary
