#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

/// A shader property's name as a number, found once and used on every draw: "_MainTex", "_Color".
class ShaderProperty {
 public:
  ShaderProperty(std::string_view name);
  ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
  ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

  int Id() const { return id_; }
  const std::string& Name() const;
  bool operator==(const ShaderProperty&) const = default;

 private:
  int id_;
};

enum class BlendMode : uint8_t {
  Off,
  Alpha,          ///< Colour over what is there by its alpha.
  Premultiplied,  ///< Colour already multiplied by its alpha.
  Additive,
  Multiply,
};

/// GLSL ES 3.00 programs under one name, in numbered passes, each compiled on first use for each set of keywords
/// it is drawn with. A shader file (assets/shaders/NAME.shader) reads:
///
///     #keywords UI_GREY             keywords the code may test with #ifdef; enabled ones are #defined
///     uniform sampler2D _MainTex;   code before the first #pass is shared by every pass and stage
///     #pass                         a pass, optionally named: "#pass Outline"
///     #blend alpha                  off, alpha (the default), premultiplied, additive or multiply
///     #vertex                       the vertex stage: takes a_position, a_uv, a_color, a_uv1, a_uv2
///     #fragment                     the fragment stage: writes its own `out vec4`
///
/// "#version 300 es" and a high default float precision come first by themselves. Vertex shaders get the
/// matrices `_MatrixMVP`, `_MatrixM` and `_MatrixVP` when they declare them; a sampler `_X` gets `_X_ST` (tiling xy,
/// offset zw) and `_X_TexelSize` (1 / width, 1 / height, width, height) when declared.
class Shader final : public Object {
 public:
  struct Pass {
    std::string name;
    BlendMode blend = BlendMode::Alpha;
    std::string vertex;
    std::string fragment;
    int vertex_line = 0;  // Where each stage starts in the file, for error lines; 0 until seen.
    int fragment_line = 0;
  };

  /// The shader of this name, loaded from the shader folder on first use; empty when missing or malformed, with the
  /// reason logged.
  static Ref<Shader> Find(std::string_view name);
  /// The same, with the reason as the result.
  static Result<Ref<Shader>> Load(std::string_view name);
  /// A shader from source text, not kept under its name.
  static Result<Ref<Shader>> FromSource(std::string name, std::string_view source);

  /// Where `Find` looks: by default the nearest "assets/shaders" above the program.
  static void SetSourceFolder(std::filesystem::path folder);
  static std::filesystem::path SourceFolder();

  /// Use `FromSource`; public only for `New`.
  Shader() = default;
  ~Shader() override;

  int PassCount() const { return static_cast<int>(passes_.size()); }
  const Pass& PassAt(int index) const { return passes_[index]; }
  /// The pass of this name, or -1.
  int FindPass(std::string_view name) const;
  /// Whether the code declares this uniform, whether or not a pass uses it.
  bool HasProperty(ShaderProperty property) const;
  bool HasKeyword(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  /// The linked program of a pass for the keywords in `keyword_mask` (bit i for `Keywords()[i]`), compiled on first
  /// use; 0 when it does not compile, which is logged once. Only the renderer calls this.
  uint32_t Program(int pass, uint64_t keyword_mask);

  struct Uniform {
    enum class Role : uint8_t { Property, TilingOffset, TexelSize, MatrixMVP, MatrixM, MatrixVP };
    int property;  ///< A `ShaderProperty` id: the texture's for `TilingOffset` and `TexelSize`.
    int location;
    uint32_t type;
    int unit;  ///< For samplers, the texture unit; -1 otherwise.
    Role role;
  };
  /// The active uniforms of a program that `Program` made.
  const std::vector<Uniform>& Uniforms(uint32_t program) const;

 private:
  struct Variant {
    int pass;
    uint64_t mask;
    uint32_t program;
    uint64_t generation;
    std::vector<Uniform> uniforms;
  };

  static Result<Ref<Shader>> LoadFile(const std::string& name);
  Status Parse(std::string_view source);
  uint32_t Compile(int pass, uint64_t mask);

  std::vector<Pass> passes_;
  std::string common_;
  int common_line_ = 1;
  std::vector<std::string> keywords_;
  std::vector<int> properties_;  // Sorted ids of declared uniforms.
  std::vector<Variant> variants_;
};

}  // namespace engine
