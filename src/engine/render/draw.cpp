/*
 * UseMaterial picks the shader program for a pass and its enabled keywords, sends every uniform
 * and sets the blend, depth, cull and scissor state; DrawTriangles then draws index ranges with
 * whatever it left in use. Values come from the material first and the shader globals second.
 * While the frame digest is active, UseMaterial adds its inputs to it, and in a rehearsal both
 * stop there, before the GL state is set or anything is drawn.
 */
#include "engine/render/draw.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/screen_picture.h"

namespace engine::detail {
namespace {

// The blend function is GL state that outlives a draw, so each blending mode sets its own in full
// and Off only disables blending.
void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Off) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  switch (mode) {
    case BlendMode::Alpha:
      // Alpha accumulates as coverage, so a target drawn over transparency keeps a usable alpha.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Premultiplied:
      // The source colour already carries its alpha, so it is added unscaled.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      // Adds light weighted by source alpha and keeps the target's alpha: 0.4 at alpha 0.5 over
      // 0.2 gives 0.4.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Multiply:
      // The source colour is scaled by the target's and nothing else is added, so white leaves the
      // target as it was; the target's alpha stays.
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Off:
      break;
  }
}

// Bit i stands for the shader's keyword i, whether the material or the globals enable it. With
// three keywords, the first on in the material and the third on globally, the mask is 1 + 4 = 5.
// The order of Keywords decides the bits, and the mask has room for 64.
uint64_t KeywordMask(const Shader& shader, const Material& material) {
  uint64_t mask = 0;
  const auto& keywords = shader.Keywords();
  for (size_t i = 0; i < keywords.size(); ++i) {
    if (material.IsKeywordEnabled(keywords[i]) || ShaderGlobals::IsKeywordEnabled(keywords[i])) {
      mask |= uint64_t{1} << i;
    }
  }
  return mask;
}

// A material's own value hides a global of the same property; null means that neither has one.
const ShaderValues::Value* Lookup(const Material& material, int property) {
  if (const auto* value = material.Values().Find(property)) return value;
  return ShaderGlobals::Values().Find(property);
}

// Widens any value to four numbers, so that SetValue can take as many as the uniform needs. A
// float lands in x; a missing value, a matrix or a texture reads as zero.
glm::vec4 AsVector(const ShaderValues::Value* value) {
  if (!value) return glm::vec4(0);
  if (const auto* vector = std::get_if<glm::vec4>(value)) return *vector;
  if (const auto* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
  if (const auto* number = std::get_if<float>(value)) return glm::vec4(*number, 0, 0, 0);
  return glm::vec4(0);
}

TextureSlot AsTexture(const ShaderValues::Value* value) {
  const auto* slot = value ? std::get_if<TextureSlot>(value) : nullptr;
  return slot ? *slot : TextureSlot{};
}

void SetValue(const Shader::Uniform& uniform, const ShaderValues::Value* value) {
  const glm::vec4 v = AsVector(value);
  switch (uniform.type) {
    case GL_FLOAT:
      glUniform1f(uniform.location, v.x);
      break;
    case GL_FLOAT_VEC2:
      glUniform2f(uniform.location, v.x, v.y);
      break;
    case GL_FLOAT_VEC3:
      glUniform3f(uniform.location, v.x, v.y, v.z);
      break;
    case GL_FLOAT_VEC4:
      glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
      break;
    case GL_INT:
    case GL_BOOL:
      // The cast drops the fraction, so 2.9 is sent as 2.
      glUniform1i(uniform.location, static_cast<GLint>(v.x));
      break;
    case GL_FLOAT_MAT4: {
      const auto* matrix = value ? std::get_if<glm::mat4>(value) : nullptr;
      // A missing or non-matrix value becomes the identity rather than zeros, which would collapse
      // whatever it transforms.
      const glm::mat4 m = matrix ? *matrix : glm::mat4(1);
      glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(m));
      break;
    }
    default:
      break;
  }
}

/// Adds to the frame's digest all that the pass in use draws with: the program, the draw state and every value
/// that its uniforms take, textures by their content.
void DigestUse(const Shader& shader, GLuint program, int pass, const Material& material, const DrawState& state,
               int main_tex) {
  // What this adds must cover what UseMaterial sends: an input left out here could change the
  // picture without changing the digest.
  FrameDigest::UseState(state.view_projection * state.model, state.scissor);
  FrameDigest::Add(program);
  FrameDigest::Add(pass);
  FrameDigest::Add(state.model);
  FrameDigest::Add(state.view_projection);
  FrameDigest::AddTexture(state.main_texture);
  if (state.scissor) FrameDigest::Add(*state.scissor);
  // Added in both cases, so that drawing without a scissor differs from drawing with one.
  FrameDigest::Add(state.scissor.has_value());
  for (const Shader::Uniform& uniform : shader.Uniforms(program)) {
    if (uniform.role == Shader::Uniform::Role::MatrixMVP || uniform.role == Shader::Uniform::Role::MatrixM ||
        uniform.role == Shader::Uniform::Role::MatrixVP) {
      // These three follow from the model and view-projection matrices added above.
      continue;
    }
    const ShaderValues::Value* value = Lookup(material, uniform.property);
    const TextureSlot slot = AsTexture(value);
    // Samplers, tiling and texel size all read from a texture slot, so the texture, scale and
    // offset cover them. The texture choice mirrors UseMaterial, where the state's main texture
    // takes precedence.
    if (uniform.unit >= 0 || uniform.role != Shader::Uniform::Role::Property) {
      FrameDigest::AddTexture(uniform.property == main_tex && state.main_texture ? state.main_texture
                                                                                 : slot.texture.Get());
      FrameDigest::Add(slot.scale);
      FrameDigest::Add(slot.offset);
      continue;
    }
    const auto* matrix = value ? std::get_if<glm::mat4>(value) : nullptr;
    // Both readings go in whatever the type: a float adds the identity and then (x, 0, 0, 0), a
    // matrix adds itself and then zeros.
    FrameDigest::Add(matrix ? *matrix : glm::mat4(1));
    FrameDigest::Add(AsVector(value));
  }
  FrameDigest::Add(shader.PassAt(pass).blend);
}

}  // namespace

bool UseMaterial(Material& material, int pass, const DrawState& state) {
  Shader* shader = material.GetShader().Get();
  // Every failure returns before the uniforms and draw state are touched; a caller must not draw
  // after false.
  if (!shader || !Gpu::Ready() || pass < 0 || pass >= shader->PassCount()) return false;
  const GLuint program = shader->Program(pass, KeywordMask(*shader, material));
  if (program == 0) return false;
  static const ShaderProperty kMainTex("_MainTex");
  if (FrameDigest::Active()) DigestUse(*shader, program, pass, material, state, kMainTex.Id());
  // True lets the caller go on to DrawTriangles, which adds its range to the digest and stops
  // there too.
  if (FrameDigest::Rehearsing()) return true;
  UseProgram(program);
  // A GL program keeps its uniform values between uses, so all of them are sent each time; a
  // skipped one would show the last material's value.
  for (const Shader::Uniform& uniform : shader->Uniforms(program)) {
    switch (uniform.role) {
      case Shader::Uniform::Role::MatrixMVP: {
        const glm::mat4 mvp = state.view_projection * state.model;
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(mvp));
        continue;
      }
      case Shader::Uniform::Role::MatrixM:
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(state.model));
        continue;
      case Shader::Uniform::Role::MatrixVP:
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(state.view_projection));
        continue;
      case Shader::Uniform::Role::TilingOffset:
      case Shader::Uniform::Role::TexelSize: {
        const TextureSlot slot = AsTexture(Lookup(material, uniform.property));
        if (uniform.role == Shader::Uniform::Role::TilingOffset) {
          glUniform4f(uniform.location, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
        } else {
          Texture* texture =
              uniform.property == kMainTex.Id() && state.main_texture ? state.main_texture : slot.texture.Get();
          const float w = texture ? static_cast<float>(texture->Width()) : 1.f;
          const float h = texture ? static_cast<float>(texture->Height()) : 1.f;
          // A 256 by 128 texture gives (1/256, 1/128, 256, 128). Without a texture both sides
          // count as 1, which keeps the reciprocals finite.
          glUniform4f(uniform.location, 1 / w, 1 / h, w, h);
        }
        continue;
      }
      // Only this role leaves the switch for the code below; the others continue with the next
      // uniform.
      case Shader::Uniform::Role::Property:
        break;
    }
    const ShaderValues::Value* value = Lookup(material, uniform.property);
    if (uniform.unit >= 0) {
      Texture* texture =
          uniform.property == kMainTex.Id() && state.main_texture ? state.main_texture : AsTexture(value).texture.Get();
      // The unit must be active before GpuName, whose upload could otherwise replace the texture
      // bound on another unit.
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
      const GLuint name = texture ? texture->GpuName() : 0;  // May upload, on this unit.
      glBindTexture(GL_TEXTURE_2D, name ? name : WhiteTexture());
      continue;
    }
    SetValue(uniform, value);
  }
  // Leaves unit 0 active, so that later texture binds do not land on the last sampler's unit.
  glActiveTexture(GL_TEXTURE0);
  SetBlend(shader->PassAt(pass).blend);
  // Without a depth test the order of the draws decides what covers what, and without culling a
  // mirrored node still shows.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  ApplyScissor(state.scissor);
  return true;
}

void DrawTriangles(int first, int count) {
  if (count <= 0) return;
  FrameDigest::Draw(first, count);
  if (FrameDigest::Rehearsing()) return;
  // GL wants a byte offset into the bound index buffer: first 6 with four-byte indices is 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  ++MutableStats().draw_calls;
}

void DrawTriangles(int first, int count, uint32_t lowest, uint32_t highest) {
  if (count <= 0) return;
  FrameDigest::Draw(first, count);
  if (FrameDigest::Rehearsing()) return;
  // The bounds are a promise to the driver: an index outside them gives undefined results, so the
  // caller must pass the true range.
  glDrawRangeElements(GL_TRIANGLES, lowest, highest, count, GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  ++MutableStats().draw_calls;
}

}  // namespace engine::detail
