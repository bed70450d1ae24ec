/*
 * Folds what a frame draws into one running hash and a list of steps, and compares two such lists
 * to find the pixels that can differ. The digest calls share one static state, which `Begin`
 * resets and `End` closes; outside that span, or under a `Suspend`, the recording calls return at
 * once. Calls that set state feed the hash and the key material, and `Draw` and `Clear` turn what
 * has gathered into a step. `TakeSteps` then hands the list over, and `Damage` matches two lists
 * by position.
 */
#include "engine/render/frame_digest.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/texture.h"

namespace engine::detail {
namespace {

constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMultiplier = 0xBF58476D1CE4E5B9ull;

// The running hash is folded into itself before each multiplication, so the order of the words
// matters as well as their values. Unsigned arithmetic wraps, so overflow is well defined.
uint64_t Mix(uint64_t hash, uint64_t word) {
  hash ^= word + kSeed + (hash << 6) + (hash >> 2);
  return hash * kMultiplier;
}

uint64_t MixBytes(uint64_t hash, std::span<const std::byte> bytes) {
  // The length goes in first because the tail is padded with zeros: three bytes and the same three
  // followed by five real zeros give the same word, and only the length tells them apart.
  hash = Mix(hash, bytes.size());
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    // Copied rather than read through a cast pointer, since the bytes need not be aligned for a
    // 64-bit word.
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = Mix(hash, word);
  }
  // The rest, if any, fills the low addresses of a zeroed word: 20 bytes make two full words and a
  // third that holds four bytes and four zeros.
  if (at < bytes.size()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    hash = Mix(hash, word);
  }
  return hash;
}

// Hashes the raw bytes of the value, so `T` must be a plain type whose equal values have equal
// bytes.
template <typename T>
uint64_t MixValue(uint64_t hash, const T& value) {
  return MixBytes(hash, std::as_bytes(std::span<const T>(&value, 1)));
}

struct DigestState {
  bool active = false;
  bool rehearsing = false;
  uint64_t hash = 0;
  /// What every step so far draws under: targets, viewports, clears.
  uint64_t context = 0;
  /// What the material in use draws with, from its `UseState` on.
  uint64_t use = 0;
  // Chooses where added bytes go: into `use` from `UseState` on, into `context` again after a
  // target, viewport or clear.
  bool in_use = false;
  bool offscreen = false;
  IntRect viewport;
  glm::mat4 model_view_projection{1};
  std::optional<IntRect> scissor;
  /// The stream that draws take their triangles from, until a mesh is bound instead.
  std::span<const Vertex> vertices;
  // Like `vertices`, a view of the caller's array and no copy: the array must live until the draws
  // that read it are recorded.
  std::span<const uint32_t> indices;
  bool streamed = false;
  FrameSteps steps;
};

DigestState& State() {
  static DigestState state;
  return state;
}

// Bytes in `use` count only until the next `UseState` restarts it, while `context` runs on through
// the frame. A changed clear colour therefore changes the keys of the steps after it too, but a
// changed material value only those drawn under that material.
void AddToKeys(DigestState& state, std::span<const std::byte> bytes) {
  if (state.in_use) {
    state.use = MixBytes(state.use, bytes);
  } else {
    state.context = MixBytes(state.context, bytes);
  }
}

/// The pixels that a triangle's corners can cover, or none when a corner lies behind the eye.
std::optional<IntRect> Footprint(const FrameStep& step, std::span<const Vertex> corners) {
  float lowest_x = INFINITY, lowest_y = INFINITY, highest_x = -INFINITY, highest_y = -INFINITY;
  for (const Vertex& corner : corners) {
    const glm::vec4 clip = step.model_view_projection * glm::vec4(corner.position, 1);
    // Written as a negation so that a NaN `w` is refused too; dividing by a `w` near or below zero
    // would put the corner in a meaningless place.
    if (!(clip.w > 1e-6f)) return std::nullopt;
    // After the division the visible range is -1 to 1. With a viewport at x = 10 and 200 wide, 0
    // lands at 10 + 1 * 0.5 * 200 = 110.
    const float x = step.viewport.x + (clip.x / clip.w + 1) * 0.5f * step.viewport.width;
    const float y = step.viewport.y + (clip.y / clip.w + 1) * 0.5f * step.viewport.height;
    lowest_x = std::min(lowest_x, x);
    lowest_y = std::min(lowest_y, y);
    highest_x = std::max(highest_x, x);
    highest_y = std::max(highest_y, y);
  }
  // One sum tests all four bounds, as an infinity or NaN in it cannot cancel out to a finite
  // number.
  if (!std::isfinite(lowest_x + lowest_y + highest_x + highest_y)) return std::nullopt;
  // A pixel more on every side, for the rasteriser's rounding of edges that fall on pixel centres.
  const float bound = 1e7f;
  // Corners from 10.2 to 19.5 give x = 9 and right = 21, a width of 12 with the spare pixel on
  // both sides.
  const int x = static_cast<int>(std::floor(std::max(lowest_x, -bound))) - 1;
  const int y = static_cast<int>(std::floor(std::max(lowest_y, -bound))) - 1;
  const int right = static_cast<int>(std::ceil(std::min(highest_x, bound))) + 1;
  const int top = static_cast<int>(std::ceil(std::min(highest_y, bound))) + 1;
  return Intersect({x, y, right - x, top - y}, step.area);
}

/// The footprint of a whole step: where its triangles lie, or its area when they are not known.
std::optional<IntRect> Footprint(const FrameSteps& frame, const FrameStep& step) {
  if (!step.exact) return step.area;
  IntRect covered;
  const std::span<const Vertex> corners(frame.corners.data() + step.first_corner, step.corner_count);
  for (size_t at = 0; at + 3 <= corners.size(); at += 3) {
    const std::optional<IntRect> triangle = Footprint(step, corners.subspan(at, 3));
    // One triangle that cannot be placed leaves the whole step without a bound.
    if (!triangle) return std::nullopt;
    covered = Union(covered, *triangle);
  }
  return covered;
}

// Compares bits, not values: 0.0 and -0.0 count as different, which costs some needless repainting
// but misses no change.
bool SameCorners(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

}  // namespace

void FrameDigest::Begin(bool rehearse) {
  DigestState& state = State();
  state.active = true;
  state.rehearsing = rehearse;
  // Hash and keys start from the same constant in each frame, so that equal frames give equal
  // numbers.
  state.hash = kSeed;
  state.context = kSeed;
  state.use = kSeed;
  state.in_use = false;
  state.offscreen = false;
  state.viewport = {};
  state.model_view_projection = glm::mat4(1);
  state.scissor.reset();
  state.vertices = {};
  state.indices = {};
  state.streamed = false;
  state.steps.steps.clear();
  state.steps.corners.clear();
}

uint64_t FrameDigest::End() {
  DigestState& state = State();
  state.active = false;
  state.rehearsing = false;
  // The views are dropped because the caller's arrays may be gone after the frame. The steps stay
  // for `TakeSteps`, as they hold their own copies of the corners.
  state.vertices = {};
  state.indices = {};
  return state.hash;
}

FrameSteps FrameDigest::TakeSteps() { return std::exchange(State().steps, {}); }

bool FrameDigest::Active() { return State().active; }

bool FrameDigest::Rehearsing() { return State().rehearsing; }

void FrameDigest::AddBytes(std::span<const std::byte> bytes) {
  DigestState& state = State();
  if (!state.active) return;
  state.hash = MixBytes(state.hash, bytes);
  AddToKeys(state, bytes);
}

void FrameDigest::AddTexture(const Texture* texture) {
  if (!State().active) return;
  if (!texture) {
    // A missing texture still adds a word, so that taking a texture away changes the digest.
    Add(uint64_t{0});
    return;
  }
  Add(texture->InstanceId());
  Add(texture->ContentVersion());
  Add(texture->Width());
  Add(texture->Height());
}

void FrameDigest::BindTarget(uint64_t target, const IntRect& viewport) {
  DigestState& state = State();
  if (!state.active) return;
  // Cleared before `Add`, so that the target goes into `context` and not into the keys of the last
  // material.
  state.in_use = false;
  Add(target);
  state.offscreen = target != 0;
  state.viewport = viewport;
}

void FrameDigest::SetViewport(const IntRect& viewport) {
  DigestState& state = State();
  if (!state.active) return;
  state.in_use = false;
  Add(viewport);
  state.viewport = viewport;
}

void FrameDigest::UseState(const glm::mat4& model_view_projection, const std::optional<IntRect>& scissor) {
  DigestState& state = State();
  if (!state.active) return;
  state.in_use = true;
  // Starts over, so that the values of the material before do not leak into this one's steps.
  state.use = kSeed;
  state.model_view_projection = model_view_projection;
  state.scissor = scissor;
}

void FrameDigest::Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  DigestState& state = State();
  if (!state.active) return;
  // The triangles are compared one by one where they are drawn: only the frame's digest takes the stream whole.
  state.hash = MixBytes(state.hash, std::as_bytes(vertices));
  state.hash = MixBytes(state.hash, std::as_bytes(indices));
  state.vertices = vertices;
  state.indices = indices;
  state.streamed = true;
}

void FrameDigest::BindMesh(uint64_t mesh, uint64_t version) {
  DigestState& state = State();
  if (!state.active) return;
  Add(mesh);
  Add(version);
  // The triangles are out of sight from here on, so later draws are inexact and the mesh's
  // identity and version in the key stand for them.
  state.streamed = false;
}

void FrameDigest::Draw(int first, int count) {
  DigestState& state = State();
  if (!state.active) return;
  state.hash = Mix(Mix(state.hash, static_cast<uint64_t>(first)), static_cast<uint64_t>(count));
  FrameStep step;
  step.offscreen = state.offscreen;
  step.viewport = state.viewport;
  step.model_view_projection = state.model_view_projection;
  step.area = state.scissor ? Intersect(state.viewport, *state.scissor) : state.viewport;
  // The signs are tested before the casts, which would turn a negative number into a huge one.
  const bool known = state.streamed && first >= 0 && count >= 0 &&
                     static_cast<size_t>(first) + static_cast<size_t>(count) <= state.indices.size();
  uint64_t key = Mix(state.context, state.use);
  key = MixValue(key, step.area);
  key = MixValue(key, step.viewport);
  if (known) {
    step.exact = true;
    FrameSteps& steps = state.steps;
    step.first_corner = static_cast<uint32_t>(steps.corners.size());
    // An incomplete last triangle is left out, as GL does: a count of 8 takes 6 indices. Corners
    // are copied out through their indices, so two frames can be compared after their streams are
    // gone.
    for (const uint32_t index : state.indices.subspan(first, count - count % 3)) {
      // An index past the stream draws nothing that can be told: the step may then draw anywhere in its area.
      if (index >= state.vertices.size()) {
        step.exact = false;
        // Takes back the corners already copied, so that the list holds exact steps' triangles
        // only.
        steps.corners.resize(step.first_corner);
        break;
      }
      steps.corners.push_back(state.vertices[index]);
    }
    step.corner_count = step.exact ? static_cast<uint32_t>(steps.corners.size()) - step.first_corner : 0;
  }
  // An exact step leaves its range out of the key: the same triangles at another offset in the
  // stream are no change, since `Damage` compares the corners themselves.
  if (!step.exact) key = Mix(Mix(key, static_cast<uint64_t>(first)), static_cast<uint64_t>(count));
  step.key = key;
  state.steps.steps.push_back(step);
}

void FrameDigest::Clear(const IntRect& rect, Color color, bool clear_color) {
  DigestState& state = State();
  if (!state.active) return;
  // As in `BindTarget`, this sends the clear's values into `context`. The step's key is then
  // `context` alone, and the step stays inexact, so a changed clear damages its whole rectangle.
  state.in_use = false;
  Add(rect);
  Add(color);
  Add(clear_color);
  FrameStep step;
  step.offscreen = state.offscreen;
  step.area = rect;
  step.viewport = state.viewport;
  step.key = state.context;
  state.steps.steps.push_back(step);
}

FrameDigest::Suspend::Suspend() : active_(State().active), rehearsing_(State().rehearsing) {
  // The destructor puts back the saved values rather than true, so scopes can nest, and one opened
  // outside a digest does not start one.
  State().active = State().rehearsing = false;
}

FrameDigest::Suspend::~Suspend() {
  State().active = active_;
  State().rehearsing = rehearsing_;
}

std::optional<IntRect> Damage(const FrameSteps& shown, const FrameSteps& next) {
  // Steps are paired by index, so lists of different lengths have no sure pairing.
  if (shown.steps.size() != next.steps.size()) return std::nullopt;
  IntRect damage;
  const auto add = [&](const FrameSteps& frame, const FrameStep& step) {
    const std::optional<IntRect> covered = Footprint(frame, step);
    if (covered) damage = Union(damage, *covered);
    return covered.has_value();
  };
  for (size_t i = 0; i < next.steps.size(); ++i) {
    const FrameStep& before = shown.steps[i];
    const FrameStep& after = next.steps[i];
    if (before.offscreen || after.offscreen) return std::nullopt;
    if (before.key != after.key || before.exact != after.exact || before.corner_count != after.corner_count) {
      // Both places count: the old one must be uncovered and the new one drawn.
      if (!add(shown, before) || !add(next, after)) return std::nullopt;
      continue;
    }
    if (!before.exact) continue;  // The same key: the same state and the same geometry.
    const Vertex* old_corners = shown.corners.data() + before.first_corner;
    const Vertex* new_corners = next.corners.data() + after.first_corner;
    // The counts were found equal above, so one index serves both corner lists.
    for (uint32_t at = 0; at + 3 <= after.corner_count; at += 3) {
      if (SameCorners(old_corners[at], new_corners[at]) && SameCorners(old_corners[at + 1], new_corners[at + 1]) &&
          SameCorners(old_corners[at + 2], new_corners[at + 2])) {
        continue;
      }
      const std::optional<IntRect> was = Footprint(before, std::span(old_corners + at, 3));
      const std::optional<IntRect> is = Footprint(after, std::span(new_corners + at, 3));
      if (!was || !is) return std::nullopt;
      damage = Union(damage, Union(*was, *is));
    }
  }
  // Frames without a difference return the rectangle as it started. That is an answer, unlike the
  // empty optional, which means that the change could not be bounded.
  return damage;
}

}  // namespace engine::detail
