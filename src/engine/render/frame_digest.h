#pragma once

// What a frame sends to the GPU, boiled down to one number. Internal to engine/render.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {
class Texture;
}

namespace engine::detail {

/// While the renderer takes a frame's digest, every draw step adds what it does: the targets it binds, the
/// geometry, the materials' values with the textures and their content, the clears and the viewports. Two frames
/// with the same digest put the same pixels on the screen. A rehearsal takes the digest without sending anything to
/// the GPU, so that the renderer can leave an unchanged screen as it is.
class FrameDigest {
 public:
  /// Starts a digest; nothing reaches the GPU until `End` when `rehearse`.
  static void Begin(bool rehearse);
  static uint64_t End();

  /// Whether a digest is being taken, and whether the draw steps must stop short of the GPU.
  static bool Active();
  static bool Rehearsing();

  static void AddBytes(std::span<const std::byte> bytes);
  template <typename T>
  static void Add(const T& value) {
    AddBytes(std::as_bytes(std::span<const T>(&value, 1)));
  }
  template <typename T>
  static void AddAll(std::span<const T> values) {
    AddBytes(std::as_bytes(values));
  }
  /// A texture by identity, size and content.
  static void AddTexture(const Texture* texture);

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

}  // namespace engine::detail
