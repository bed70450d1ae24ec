/*
 * Simulates 2D particles and writes them as quads into a UI mesh. `Update` passes the frame time
 * to `Simulate`, which ages, moves and removes particles, then walks the emission cycle and calls
 * `Emit` for bursts and the steady rate. `AddToMesh` later reads the same particles without
 * changing them. Two things steer this: `state_` says whether the system runs, and `emitting_`
 * whether its cycle still gives out particles. Bursts, size curve and colour gradient are also set
 * as text, and bad text leaves the old setting in place.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);
ENGINE_ENUM(ParticleShape, {{"Point", ParticleShape::Point},
                            {"Circle", ParticleShape::Circle},
                            {"Cone", ParticleShape::Cone},
                            {"Box", ParticleShape::Box}});

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool with_children) const {
  // The cast lets the const `IsAlive` share this list with the methods that change systems.
  if (!with_children) return {const_cast<ParticleSystem*>(this)};
  std::vector<ParticleSystem*> family;
  for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>(true)) {
    family.push_back(system.Get());
  }
  return family;
}

// Only a stopped system starts its cycle anew. A paused one goes on from where it was, with its
// cycle time and owed fraction intact. Particles still in flight are kept in either case.
void ParticleSystem::Play(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) {
    if (system->state_ == State::Playing) continue;
    if (system->state_ == State::Stopped) {
      system->cycle_time_ = 0;
      system->emit_carry_ = 0;
      system->emitting_ = true;
    }
    system->state_ = State::Playing;
  }
}

void ParticleSystem::Pause(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) {
    // A stopped system is not paused, so its remaining particles go on ageing.
    if (system->state_ == State::Playing) system->state_ = State::Paused;
  }
}

// Ends emission only. `Simulate` holds still just for a paused system, so particles in flight live
// out their time, and those of a system that was paused move again.
void ParticleSystem::Stop(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) {
    system->state_ = State::Stopped;
    system->emitting_ = false;
  }
}

void ParticleSystem::Clear(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool with_children) const {
  for (const ParticleSystem* system : Family(with_children)) {
    // A system that can still emit counts even with no particles at the moment, as between two
    // bursts or while paused.
    if (!system->particles_.empty() || (system->state_ != State::Stopped && system->emitting_)) return true;
  }
  return false;
}

void ParticleSystem::SetStartColor(Color color) {
  settings_.start_color = color;
  settings_.random_color = false;
}

void ParticleSystem::SetStartColorRandom(Color a, Color b) {
  settings_.start_color = a;
  settings_.start_color_2 = b;
  settings_.random_color = true;
}

void ParticleSystem::OnEnable() {
  // Seeded only once, so enabling again continues the random sequence instead of repeating it. A
  // seed of 0 means that the instance id is used.
  if (!seeded_) {
    random_.seed(seed_ != 0 ? static_cast<unsigned>(seed_) : static_cast<unsigned>(InstanceId()));
    seeded_ = true;
  }
  if (settings_.play_on_awake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Leaves the system stopped and empty, so that `OnEnable` with `play_on_awake` begins a fresh
  // cycle.
  Stop(false);
  Clear(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  if (state_ == State::Paused || seconds <= 0) return;
  const ParticleSettings& s = settings_;

  // Age and move what is there.
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Gravity changes the velocity before the move uses it: from rest, gravity 10 over 0.1 s gives
    // -1 per second and a move of -0.1. The settings' `velocity` is added to the move alone and
    // never builds up in the particle.
    particle.velocity.y -= s.gravity * seconds;
    particle.position += glm::vec3((particle.velocity + s.velocity) * seconds, 0);
    particle.rotation += particle.rotation_speed * seconds;
  }
  // Done before emission, so that the dead free their places under `max_particles`. It also keeps
  // age below lifetime for what stays.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (state_ == State::Playing && emitting_) {
    // The minimum keeps the loop below finite: a looping cycle of no length would use up none of
    // the step.
    const float duration = std::max(s.duration, 1e-3f);
    float from = cycle_time_;
    float left = seconds;
    // Walk the cycles that this step covers, for their bursts.
    while (left > 0 && emitting_) {
      // Either the step ends inside this cycle, or it reaches the cycle's end and the rest goes on in the next.
      // Counting what is left from the cycle's room, never from `to - from`, keeps a rounding crumb from looping.
      const float room = std::max(duration - from, 0.f);
      // With a duration of 1, a cycle time of 0.9 and a step of 0.3, the first pass covers 0.9 to
      // 1 and the second 0 to 0.2 of the next cycle.
      const bool wraps = left >= room;
      const float to = wraps ? duration : from + left;
      for (const ParticleBurst& burst : s.bursts) {
        // Each pass covers the times after `from` up to and including `to`, so a burst on a step's
        // edge fires once, not in both steps. A burst at 0 would fall outside every pass, hence
        // the extra case at the cycle's start. Bursts later than the duration do not fire.
        if ((burst.time > from || (from == 0 && burst.time == 0)) && burst.time <= to) Emit(burst.count);
      }
      // Carries the fraction over to later steps, or low rates would never emit. At rate 10 and
      // steps of 0.016 s each adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
      emit_carry_ += s.rate * (to - from);
      const int owed = static_cast<int>(emit_carry_);
      emit_carry_ -= static_cast<float>(owed);
      Emit(owed);
      left = wraps ? left - room : 0;
      from = to;
      if (wraps) {
        if (s.looping) {
          from = 0;
        } else {
          emitting_ = false;
        }
      }
    }
    cycle_time_ = from;
  }
  // A cycle that has run out counts as playing until its last particle is gone; only then can
  // `Play` start it over.
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

// Adds particles at once, whatever the state. Those beyond `max_particles` are dropped, not owed
// for later, and a count of zero or less adds none.
void ParticleSystem::Emit(int count) {
  const ParticleSettings& s = settings_;
  std::uniform_real_distribution<float> unit(0, 1);
  const auto between = [&](glm::vec2 range) { return range.x + (range.y - range.x) * unit(random_); };
  const glm::mat4& to_world = GetNode().LocalToWorld();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.max_particles; ++i) {
    glm::vec2 position{0, 0};
    glm::vec2 direction{0, 1};
    switch (s.shape) {
      case ParticleShape::Point: {
        const float a = unit(random_) * kTurn;
        direction = {std::cos(a), std::sin(a)};
        break;
      }
      case ParticleShape::Circle: {
        const float a = unit(random_) * kTurn;
        direction = {std::cos(a), std::sin(a)};
        // The square root spreads particles evenly over the area; without it they would crowd the
        // centre. A draw of 0.25 lands at half the radius, within which a quarter of the area
        // lies.
        position = direction * s.radius * std::sqrt(unit(random_));
        break;
      }
      case ParticleShape::Cone: {
        // `angle` is the spread to each side of straight up, so 30 opens a cone of 60 degrees; a
        // draw of 0.75 leans by 15.
        const float spread = glm::radians(s.angle) * (2 * unit(random_) - 1);
        direction = {-std::sin(spread), std::cos(spread)};
        position = {s.radius * (2 * unit(random_) - 1), 0};
        break;
      }
      case ParticleShape::Box:
        // Centred on the node. The direction keeps its starting value, straight up.
        position = {s.box.x * (unit(random_) - 0.5f), s.box.y * (unit(random_) - 0.5f)};
        break;
    }
    Particle particle;
    particle.position = glm::vec3(position, 0);
    particle.velocity = direction * between(s.speed);
    // The 1 in the position's last place applies the node's translation, and the 0 in the
    // velocity's leaves it out. From here on the particle no longer follows the node.
    if (s.world_space) {
      particle.position = glm::vec3(to_world * glm::vec4(particle.position, 1));
      particle.velocity = glm::vec2(to_world * glm::vec4(particle.velocity, 0, 0));
    }
    // Never zero, since `AddToMesh` divides the age by it.
    particle.lifetime = std::max(between(s.lifetime), 1e-3f);
    particle.size = between(s.size);
    particle.rotation = between(s.rotation);
    particle.rotation_speed = between(s.rotation_speed);
    // Any blend of the two colours may come out, not just one or the other.
    particle.color = s.random_color ? Lerp(s.start_color, s.start_color_2, unit(random_)) : s.start_color;
    particles_.push_back(particle);
  }
}

void ParticleSystem::AddToMesh(UIMesh& mesh, Color tint, glm::vec4 uv) const {
  const ParticleSettings& s = settings_;
  // The mesh is in the node's space, so world-space particles are brought back through the node's
  // present transform.
  const glm::mat4 to_local = s.world_space ? GetNode().WorldToLocal() : glm::mat4(1);
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // A curve without keys evaluates to 0 and would hide every particle, so it is taken as full
    // size here. The gradient needs no such check, as it is white without keys.
    const float size = particle.size * (s.size_over_life.empty() ? 1 : s.size_over_life.Evaluate(life));
    const Color color = tint * particle.color * s.color_over_life.Evaluate(life);
    if (size <= 0 || color.a <= 0) continue;
    const glm::vec2 center = glm::vec2(to_local * glm::vec4(particle.position, 1));
    const float r = glm::radians(particle.rotation);
    // Half an edge along the turned x axis; `up` is the same turned by a quarter. For size 10
    // without rotation they are (5, 0) and (0, 5), so the first corner lies at (-5, -5) from the
    // centre.
    const glm::vec2 across = glm::vec2(std::cos(r), std::sin(r)) * (size / 2);
    const glm::vec2 up = glm::vec2(-across.y, across.x);
    const auto corner = [&](glm::vec2 offset, glm::vec2 uv) {
      return UIVertex{glm::vec3(center + offset, 0), uv, color};
    };
    mesh.AddQuad(corner(-across - up, {uv.x, uv.y}), corner(-across + up, {uv.x, uv.w}),
                 corner(across + up, {uv.z, uv.w}), corner(across - up, {uv.z, uv.y}));
  }
}

std::string ParticleSystem::BurstsText() const {
  std::string text;
  for (const ParticleBurst& burst : settings_.bursts) {
    if (!text.empty()) text += "; ";
    text += fmt::format("{} {}", burst.time, burst.count);
  }
  return text;
}

// Gathers into a list of its own and replaces the setting only at the end, so that one bad part
// leaves the old bursts whole. An empty text clears them.
void ParticleSystem::SetBurstsText(std::string text) {
  // "time count; time count", as layouts write them.
  std::vector<ParticleBurst> bursts;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find(';'), rest.size());
    std::string_view part = rest.substr(0, end);
    rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.empty()) continue;
    ParticleBurst burst;
    const char* last = part.data() + part.size();
    auto [after_time, time_error] = std::from_chars(part.data(), last, burst.time);
    while (after_time < last && *after_time == ' ') ++after_time;
    // Starts at the first character after the time and its spaces. If the time could not be read,
    // its error is still caught by the check below.
    auto [after_count, count_error] = std::from_chars(after_time, last, burst.count);
    if (time_error != std::errc() || count_error != std::errc() || burst.count < 0) {
      LogError("ParticleSystem on '{}': bursts '{}' are not \"time count; ...\"", GetNode().Path(), text);
      return;
    }
    bursts.push_back(burst);
  }
  settings_.bursts = std::move(bursts);
}

void ParticleSystem::SetSizeCurveText(std::string text) {
  Result<Curve> curve = Curve::Parse(text);
  if (!curve) {
    LogError("ParticleSystem on '{}': {}", GetNode().Path(), curve.message());
    return;
  }
  // An empty text parses to a curve without keys, which draws particles at their own size
  // throughout.
  settings_.size_over_life = std::move(*curve);
}

void ParticleSystem::SetColorGradientText(std::string text) {
  Result<Gradient> gradient = Gradient::Parse(text);
  if (!gradient) {
    LogError("ParticleSystem on '{}': {}", GetNode().Path(), gradient.message());
    return;
  }
  // An empty text gives a gradient without keys, which is white and so leaves the particle's
  // colour as it is.
  settings_.color_over_life = std::move(*gradient);
}

// Most fields are bound straight to the settings and so pass by setters such as `SetStartColor`:
// "random_color" is a field of its own here. The last three go through their text setters, so that
// parsing and its error messages apply.
void ParticleSystem::Bind(Fields& fields) {
  ParticleSettings& s = settings_;
  fields("duration", s.duration)("looping", s.looping)("lifetime", s.lifetime)("speed", s.speed)("start_size", s.size);
  fields("start_rotation", s.rotation)("rotation_speed", s.rotation_speed)("start_color", s.start_color);
  fields("start_color_2", s.start_color_2)("random_color", s.random_color)("gravity", s.gravity);
  fields("velocity", s.velocity)("max_particles", s.max_particles)("play_on_awake", s.play_on_awake);
  fields("world_space", s.world_space)("rate", s.rate)("shape", s.shape)("radius", s.radius)("angle", s.angle);
  fields("box", s.box)("sorting_order", sorting_order_)("seed", seed_);
  fields.Property("bursts", this, &ParticleSystem::BurstsText, &ParticleSystem::SetBurstsText);
  fields.Property("size_over_life", this, &ParticleSystem::SizeCurveText, &ParticleSystem::SetSizeCurveText);
  fields.Property("color_over_life", this, &ParticleSystem::ColorGradientText, &ParticleSystem::SetColorGradientText);
}

}  // namespace engine
