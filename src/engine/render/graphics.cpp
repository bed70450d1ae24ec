/*
 * Draws at once into the active render target or the screen, without a camera. Quads and meshes
 * take the same path: bind the target, put the material's pass into use, supply the geometry, then
 * draw, which is also the order in which the frame digest builds a step. A blit is a quad over the
 * whole of its destination, and `ReadScreen` goes the other way, from the screen's framebuffer to
 * an image. Without a ready context nothing is drawn, and `ReadScreen` returns an error.
 */
#include "engine/render/graphics.h"

#include <array>
#include <optional>
#include <span>

#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_picture.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// The material is kept between calls; while `Create` yields none, each call tries again.
Material* BlitMaterial() {
  static Ref<Material> material;
  if (!material) {
    material = Material::Create("Engine/Blit");
  }
  return material.Get();
}

// The corners run bottom-left, top-left, top-right, bottom-right. A `rect` of (0.5, 0, 0.5, 1)
// spans x from 0.5 to 1, the right half of the target.
void DrawQuadNow(Material& material, int pass, glm::vec4 rect, glm::vec4 uv, Texture* main_texture) {
  const Vertex corner{.color = Color::kWhite};
  std::array<Vertex, 4> vertices{corner, corner, corner, corner};
  vertices[0].position = {rect.x, rect.y, 0};
  vertices[1].position = {rect.x, rect.y + rect.w, 0};
  vertices[2].position = {rect.x + rect.z, rect.y + rect.w, 0};
  vertices[3].position = {rect.x + rect.z, rect.y, 0};
  vertices[0].uv = {uv.x, uv.y};
  vertices[1].uv = {uv.x, uv.y + uv.w};
  vertices[2].uv = {uv.x + uv.z, uv.y + uv.w};
  vertices[3].uv = {uv.x + uv.z, uv.y};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 2, 3, 0};
  detail::DrawState state;
  state.view_projection = glm::ortho(0.f, 1.f, 0.f, 1.f, -1.f, 1.f);
  state.main_texture = main_texture;
  // Comes before the upload, so a pass that cannot be used costs no buffer refill and records no
  // draw.
  if (!detail::UseMaterial(material, pass, state)) return;
  detail::UploadStream(vertices, kIndices);
  detail::DrawTriangles(0, 6);
}

}  // namespace

void Graphics::Clear(Color color) {
  if (!Gpu::Ready()) return;
  const Ref<RenderTarget> active = RenderTarget::Active();
  RenderTarget::SetActive(active);  // Binds it, with its viewport.
  const Window* window = Window::Current();
  const IntRect viewport =
      active ? IntRect{0, 0, active->Width(), active->Height()} : (window ? window->ScreenViewport() : IntRect{});
  // Recorded before the rehearsal check, so that a rehearsal counts the clear without touching the
  // GPU.
  detail::FrameDigest::Clear(viewport, color, true);
  if (detail::FrameDigest::Rehearsing()) return;
  // `glClear` heeds the scissor but not the viewport, so without this the clear would also reach
  // pixels outside the viewport.
  detail::ApplyScissor(viewport);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  detail::ApplyScissor(std::nullopt);
}

void Graphics::DrawQuad(Material& material, int pass, glm::vec4 rect, glm::vec4 uv) {
  if (!Gpu::Ready()) return;
  // Setting the active target to itself looks idle, but it binds the target with its viewport, as
  // in `Clear`.
  RenderTarget::SetActive(RenderTarget::Active());
  DrawQuadNow(material, pass, rect, uv, nullptr);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination) {
  Material* material = BlitMaterial();
  if (!material) return;
  Blit(source, destination, *material, 0);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination, Material& material, int pass) {
  if (!Gpu::Ready()) return;
  RenderTarget* target = destination.Get();
  if (target && source && target->ColorTexture() == source) {
    // A target cannot be read while it is drawn into: go through a copy.
    Ref<RenderTarget> copy = RenderTarget::GetTemporary(target->Width(), target->Height(), target->Options());
    // The plain copy comes first, then the caller's material reads from the copy. In both calls
    // source and destination are different targets, so neither comes back into this branch.
    Blit(source, copy);
    Blit(copy->ColorTexture(), destination, material, pass);
    RenderTarget::ReleaseTemporary(copy);
    return;
  }
  ActiveTargetScope scope(destination);
  // An empty `source` passes null, and the material draws without a main texture from here.
  DrawQuadNow(material, pass, {0, 0, 1, 1}, {0, 0, 1, 1}, source.Get());
}

void Graphics::DrawMesh(Mesh& mesh, const glm::mat4& model, const glm::mat4& view_projection, Material& material,
                        int pass) {
  if (!Gpu::Ready()) return;
  RenderTarget::SetActive(RenderTarget::Active());
  detail::DrawState state;
  state.model = model;
  state.view_projection = view_projection;
  if (!detail::UseMaterial(material, pass, state)) return;
  // `Bind` answers how many indices there are to draw, so the whole mesh goes out in one call.
  const int count = mesh.Bind();
  detail::DrawTriangles(0, count);
}

Result<Image> Graphics::ReadScreen(PixelFormat format) {
  const Window* window = Window::Current();
  if (!window || !Gpu::Ready()) return Error{"screen: no window to read from"};
  // The binding is saved and put back, so that reading the screen does not redirect drawing that
  // is under way into a target.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Result<Image> image = detail::ReadBound(window->ScreenViewport(), format, "screen");
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image;
}

}  // namespace engine
