#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the drawing context did in one frame, for the benchmark and the tests.
struct RenderStats {
  int draw_calls = 0;
  int texture_uploads = 0;
  int64_t uploaded_bytes = 0;
};

/// The drawing context that the window made current. GL objects belong to one context: when it goes, every
/// texture, target and mesh forgets its GPU side and makes it again under the next one.
class Gpu {
 public:
  /// Whether a context is current on this thread, so that GPU work can run now.
  static bool Ready();
  /// Changes whenever a context starts or ends; GPU objects remember the one they were made under.
  static uint64_t Generation();
  /// The driver's name for the device, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
  static const std::string& DeviceName();
  /// The graphics API and driver version, such as "OpenGL ES 3.2 Mesa 22.3.6".
  static const std::string& DeviceVersion();

  /// Waits until the GPU has done all that was asked of it, for measuring.
  static void Finish();

  /// Counts since the last `ResetStats`.
  static const RenderStats& Stats();
  static void ResetStats();

 private:
  friend class Window;
  static void ContextStarted();
  static void ContextEnded();
};

namespace detail {
RenderStats& MutableStats();
}  // namespace detail

}  // namespace engine
