#pragma once

// What a frame sends to the GPU, boiled down to one number, and step by step. Internal to engine/render.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/color.h"
#include "engine/render/rect_int.h"
#include "engine/render/vertex.h"

namespace engine {
class Texture;
}

namespace engine::detail {

/// One thing that a frame puts into a framebuffer: a clear, or a draw with all that it draws with.
struct FrameStep {
  /// Everything that the step's pixels depend on but its triangles: the state it draws in, the target, the
  /// viewport, the material's values and textures, and for a clear its colour.
  uint64_t key = 0;
  /// Into a render target rather than the screen.
  bool offscreen = false;
  /// Whether the step's triangles are known, corner by corner, in `FrameSteps::corners`; when not, it may draw
  /// anywhere in `area`.
  bool exact = false;
  uint32_t first_corner = 0;
  uint32_t corner_count = 0;
  /// Where the step can land, in pixels of the framebuffer: its viewport and scissor, or a clear's rectangle.
  IntRect area;
  glm::mat4 model_view_projection{1};
  IntRect viewport;
};

/// A frame's steps in the order they were sent.
struct FrameSteps {
  std::vector<FrameStep> steps;
  /// The exact steps' triangles, three corners each, as they were drawn.
  std::vector<Vertex> corners;
};

/// While the renderer takes a frame's digest, every draw step adds what it does: the targets it binds, the
/// geometry, the materials' values with the textures and their content, the clears and the viewports. Two frames
/// with the same digest put the same pixels on the screen. A rehearsal takes the digest without sending anything to
/// the GPU, so that the renderer can leave an unchanged screen as it is.
///
/// Beside the digest the frame's steps are kept, so that two frames can be compared step by step: see `Damage`.
class FrameDigest {
 public:
  /// Starts a digest; nothing reaches the GPU until `End` when `rehearse`.
  static void Begin(bool rehearse);
  static uint64_t End();
  /// The steps of the frame that `End` closed; taking them leaves none.
  static FrameSteps TakeSteps();

  /// Whether a digest is being taken, and whether the draw steps must stop short of the GPU.
  static bool Active();
  static bool Rehearsing();

  static void AddBytes(std::span<const std::byte> bytes);
  template <typename T>
  static void Add(const T& value) {
    AddBytes(std::as_bytes(std::span<const T>(&value, 1)));
  }
  /// A texture by identity, size and content.
  static void AddTexture(const Texture* texture);

  /// Drawing goes into a target (its id), or the screen (0), through `viewport`.
  static void BindTarget(uint64_t target, const IntRect& viewport);
  static void SetViewport(const IntRect& viewport);
  /// A material's pass goes into use, drawing through this matrix and scissor; what is added next, up to the
  /// draw, is part of the state it draws in.
  static void UseState(const glm::mat4& model_view_projection, const std::optional<IntRect>& scissor);
  /// The geometry that the next draws take their triangles from.
  static void Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// A mesh of the GPU's own, by identity and version: its triangles are not known here.
  static void BindMesh(uint64_t mesh, uint64_t version);
  /// A step: `count` indices from `first` drawn as triangles.
  static void Draw(int first, int count);
  /// A step: a rectangle cleared to `color`, the colour buffer too when `clear_color`.
  static void Clear(const IntRect& rect, Color color, bool clear_color);

  /// Lets code that must really run during a rehearsal, such as a camera's listeners, draw and upload for real, and
  /// keeps what it does out of the digest.
  class Suspend {
   public:
    Suspend();
    ~Suspend();
    Suspend(const Suspend&) = delete;
    Suspend& operator=(const Suspend&) = delete;

   private:
    bool active_;
    bool rehearsing_;
  };
};

/// The part of the screen in which two frames' pixels can differ, given the steps of the one shown and the one to
/// come: the union of the old and new places of every triangle or step that changed. None when that cannot be
/// told for sure: a different list of steps, a step into a target, or a triangle that reaches behind the eye.
std::optional<IntRect> Damage(const FrameSteps& shown, const FrameSteps& next);

}  // namespace engine::detail
