#pragma once

// The renderer's shared GL objects and the state it last set. Internal to engine/render.

#include <cstdint>
#include <span>

#include "engine/render/gles.h"
#include "engine/render/vertex.h"

namespace engine::detail {

/// A 1 x 1 white texture, bound wherever a material leaves a texture unset.
GLuint WhiteTexture();
/// A framebuffer for reading textures back and for copies.
GLuint ScratchFramebuffer();

/// Vertex and index buffers that are refilled for every batch of streamed geometry, with their vertex layout.
struct StreamBuffers {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
};
/// Uploads the geometry into the stream buffers and leaves their vertex array bound.
void UploadStream(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

/// Sets the attribute layout of `Vertex` on the bound vertex array and array buffer.
void SetVertexLayout();

/// The program in use, to skip needless switches.
void UseProgram(GLuint program);

/// Frees every GL object above while the ending context is still current.
void ForgetGlState();

/// Logs GL errors raised since the last check, naming `where`. Answers whether there were any.
bool CheckGl(const char* where);

}  // namespace engine::detail
