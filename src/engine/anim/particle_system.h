#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

struct UIMesh;

enum class ParticleShape {
  Point,   ///< From the node, in every direction.
  Circle,  ///< From anywhere within `radius`, outwards.
  Cone,    ///< From a base of `radius`, upwards within `angle` degrees of straight up.
  Box,     ///< From anywhere within `box`, straight up.
};

/// A burst of particles at a moment of every cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

/// How a particle system looks and moves. Ranges are (least, most): each particle takes a random value between.
struct ParticleSettings {
  float duration = 1;  // One emission cycle, in seconds.
  bool looping = true;
  glm::vec2 lifetime{1, 1};
  glm::vec2 speed{100, 100};  // Units a second along the shape's direction.
  glm::vec2 size{20, 20};
  glm::vec2 rotation{0, 0};        // Degrees at birth.
  glm::vec2 rotation_speed{0, 0};  // Degrees a second.
  Color start_color;
  Color start_color_2;  // With `random_color`, each particle takes a colour between the two.
  bool random_color = false;
  float gravity = 0;         // Units a second squared, downwards.
  glm::vec2 velocity{0, 0};  // Added to every particle's own, units a second.
  int max_particles = 200;
  bool play_on_awake = true;
  bool world_space = false;  // Particles stay where they were born when the node moves.

  float rate = 10;  // Particles a second.
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float radius = 0;
  float angle = 25;
  glm::vec2 box{0, 0};

  Curve size_over_life;      // Times the start size, over 0 to 1 of a life; none keeps it.
  Gradient color_over_life;  // Times the start colour, over 0 to 1 of a life; none keeps it.
};

struct Particle {
  glm::vec3 position{0, 0, 0};  // In the node's space, or in the world's with `world_space`.
  glm::vec2 velocity{0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float rotation_speed = 0;
  Color color;
};

/// Emits and moves 2D particles on its node. `ParticleGraphic` draws them in UI order; effects play, pause, stop
/// and clear whole trees of systems through the `with_children` forms.
class ParticleSystem : public Component {
 public:
  /// Starts emitting, from the start of a cycle unless it was paused.
  void Play(bool with_children = true);
  /// Freezes emission and particles where they are.
  void Pause(bool with_children = true);
  /// Stops emitting; the particles out live their lives.
  void Stop(bool with_children = true);
  /// Takes every particle away.
  void Clear(bool with_children = true);

  /// Playing and not paused; false once stopped, or once a system that does not loop has emitted all and its
  /// particles are gone.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  /// Has particles, or will emit more.
  bool IsAlive(bool with_children = true) const;

  Color StartColor() const { return settings_.start_color; }
  void SetStartColor(Color color);
  /// Each particle starts with a random colour between `a` and `b`.
  void SetStartColorRandom(Color a, Color b);

  /// The order it draws in among canvases and other effects; read by the renderers.
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  /// Moves the system on, as the frame does.
  void Simulate(float seconds);
  /// A quad for each particle, in the node's space, tinted by `tint`, over `uv` (u0, v0, u1, v1) of the texture.
  void AddToMesh(UIMesh& mesh, Color tint, glm::vec4 uv = {0, 0, 1, 1}) const;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> Family(bool with_children) const;
  void Emit(int count);
  std::string BurstsText() const;
  void SetBurstsText(std::string text);
  std::string SizeCurveText() const { return settings_.size_over_life.ToString(); }
  void SetSizeCurveText(std::string text);
  std::string ColorGradientText() const { return settings_.color_over_life.ToString(); }
  void SetColorGradientText(std::string text);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  State state_ = State::Stopped;
  bool emitting_ = false;
  float cycle_time_ = 0;
  float emit_carry_ = 0;  // Part of a particle owed by the rate.
  int sorting_order_ = 0;
  int seed_ = 0;
  std::minstd_rand random_;
  bool seeded_ = false;
};

}  // namespace engine
