#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace CFrameWork {

/// Plays, pauses and stops an effect made of particle systems and clips, and stops it by itself when its life is
/// over: after `m_LifeTimeMax` seconds, or, without a fixed life, once nothing in it plays any more.
class BaseEffect : public engine::Component {
 public:
  void Play();
  void Pause();
  void Stop();
  void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }
  void SetColor(engine::Color color);
  /// Each particle starts with a random colour between the two.
  void SetRandomColor(engine::Color a, engine::Color b);
  bool IsPlaying() const { return m_IsPlaying; }

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  virtual void Init();
  virtual void CheckDisable(float deltaTime);
  virtual void OnPlay() {}
  virtual void OnStop() {}

 private:
  bool checkDisable = true;
  bool m_IsBillboard = false;
  float m_LifeTimeMax = -1;
  float m_LifeTimer = 0;
  std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystems;
  std::vector<engine::Ref<engine::ClipPlayer>> m_Animations;
  bool m_IsInit = false;
  bool m_IsPlaying = false;
};

}  // namespace CFrameWork
