/*
 * Keeps one static record of the drawing context: whether it is live, its generation and driver
 * names, the counters, and the GL objects that the renderer shares. The shared objects are made on
 * first use and live until `ContextEnded` frees them through `ForgetGlState`, which must run while
 * the context is still current. In between, `UploadStream` refills one pair of buffers for each
 * batch, after telling `FrameDigest` about it.
 */
#include "engine/render/gpu.h"

#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"

namespace engine {
namespace {

struct GpuState {
  bool ready = false;
  uint64_t generation = 1;
  std::string device_name;
  std::string device_version;
  RenderStats stats;
  // Zero means not made yet, here and for the other GL names, as GL does not hand out 0 as a new
  // name.
  GLuint white = 0;
  GLuint scratch_framebuffer = 0;
  detail::StreamBuffers stream;
  // In bytes, the largest batch so far; it grows until the context ends.
  size_t stream_vertex_capacity = 0;
  size_t stream_index_capacity = 0;
  GLuint program = 0;
};

GpuState& State() {
  static GpuState state;
  return state;
}

}  // namespace

bool Gpu::Ready() { return State().ready; }
uint64_t Gpu::Generation() { return State().generation; }
const std::string& Gpu::DeviceName() { return State().device_name; }
const std::string& Gpu::DeviceVersion() { return State().device_version; }
const RenderStats& Gpu::Stats() { return State().stats; }
void Gpu::ResetStats() { State().stats = {}; }

void Gpu::Finish() {
  if (State().ready) glFinish();
}

void Gpu::ContextStarted() {
  GpuState& state = State();
  // Starts and ends both count: the first context runs under 2 and its end makes 3, so an object
  // that remembers 2 can tell that its GL names are dead.
  ++state.generation;
  state.ready = true;
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // `glGetString` returns null on an error, and a `std::string` must not be built from null.
  state.device_name = renderer ? renderer : "";
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  state.device_version = version ? version : "";
}

void Gpu::ContextEnded() {
  detail::ForgetGlState();
  GpuState& state = State();
  state.ready = false;
  ++state.generation;
}

namespace detail {

RenderStats& MutableStats() { return State().stats; }

GLuint WhiteTexture() {
  GpuState& state = State();
  // The first call also leaves the new texture bound to the active texture unit, which later calls
  // do not touch.
  if (state.white == 0) {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &state.white);
    glBindTexture(GL_TEXTURE_2D, state.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return state.white;
}

GLuint ScratchFramebuffer() {
  GpuState& state = State();
  // This only reserves a name; the framebuffer itself comes into being when it is first bound.
  if (state.scratch_framebuffer == 0) glGenFramebuffers(1, &state.scratch_framebuffer);
  return state.scratch_framebuffer;
}

// Needs the vertex array and the array buffer bound beforehand: each pointer call records the
// buffer bound at that moment, and its last argument is then a byte offset into it. The locations
// 0 to 4 have to agree with the shaders' inputs.
void SetVertexLayout() {
  constexpr GLsizei stride = sizeof(Vertex);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv1)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv2)));
}

void UploadStream(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Comes before the rehearsal check, so that a rehearsed frame and a real one give the same
  // digest.
  FrameDigest::Stream(vertices, indices);
  if (FrameDigest::Rehearsing()) return;
  GpuState& state = State();
  StreamBuffers& stream = state.stream;
  if (stream.vao == 0) {
    glGenVertexArrays(1, &stream.vao);
    glGenBuffers(1, &stream.vertices);
    glGenBuffers(1, &stream.indices);
    glBindVertexArray(stream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
    // The vertex array remembers this binding, so it has to be bound first. It does not remember
    // the array buffer binding, which is therefore made again below for each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indices);
    SetVertexLayout();
  }
  glBindVertexArray(stream.vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
  // A fresh store every time lets the driver keep drawing from the old one while this one fills.
  const size_t vertex_bytes = vertices.size_bytes();
  // The store is allocated at the largest size yet: after a batch of 4000 bytes, one of 1000 still
  // gets 4000 and fills the first 1000.
  if (vertex_bytes > state.stream_vertex_capacity) state.stream_vertex_capacity = vertex_bytes;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(state.stream_vertex_capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertex_bytes), vertices.data());
  const size_t index_bytes = indices.size_bytes();
  if (index_bytes > state.stream_index_capacity) state.stream_index_capacity = index_bytes;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(state.stream_index_capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(index_bytes), indices.data());
}

void UseProgram(GLuint program) {
  GpuState& state = State();
  // Holds only while program changes go through here; a direct `glUseProgram` would leave the
  // remembered name wrong.
  if (state.program == program) return;
  state.program = program;
  glUseProgram(program);
}

void ForgetGlState() {
  GpuState& state = State();
  // Called while the ending context is still current, so that it can free what it owns.
  if (state.white) glDeleteTextures(1, &state.white);
  if (state.scratch_framebuffer) glDeleteFramebuffers(1, &state.scratch_framebuffer);
  if (state.stream.vao) {
    glDeleteVertexArrays(1, &state.stream.vao);
    glDeleteBuffers(1, &state.stream.vertices);
    glDeleteBuffers(1, &state.stream.indices);
  }
  // Zeroed names make the next context build its own objects, and program 0 matches a new context,
  // which starts with none in use.
  state.white = 0;
  state.scratch_framebuffer = 0;
  state.stream = {};
  state.stream_vertex_capacity = state.stream_index_capacity = 0;
  state.program = 0;
}

bool CheckGl(const char* where) {
  bool failed = false;
  // GL can hold several error flags and each call returns and clears one, so it is asked until
  // none is left.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    LogError("GL error 0x{:04x} in {}", error, where);
    failed = true;
  }
  return failed;
}

}  // namespace detail
}  // namespace engine
