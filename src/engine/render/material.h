#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture as a material holds it: with the tiling and offset that its `_X_ST` uniform gets.
struct TextureSlot {
  Ref<Texture> texture;
  glm::vec2 scale{1, 1};
  glm::vec2 offset{0, 0};
};

/// Named values for shaders: the store behind materials and the global values.
class ShaderValues {
 public:
  using Value = std::variant<float, glm::vec4, Color, glm::mat4, TextureSlot>;

  void Set(ShaderProperty property, Value value) { values_[property.Id()] = std::move(value); }
  const Value* Find(ShaderProperty property) const;
  const Value* Find(int id) const;
  TextureSlot& Texture(ShaderProperty property);
  bool Has(ShaderProperty property) const { return values_.contains(property.Id()); }
  void Remove(ShaderProperty property) { values_.erase(property.Id()); }
  void Clear() { values_.clear(); }

  float GetFloat(ShaderProperty property) const;
  glm::vec4 GetVector(ShaderProperty property) const;
  Color GetColor(ShaderProperty property) const;
  glm::mat4 GetMatrix(ShaderProperty property) const;
  TextureSlot GetTexture(ShaderProperty property) const;

 private:
  std::map<int, Value> values_;
};

/// A shader with values for its properties and a set of enabled keywords. Unset values fall back to the global
/// ones (`ShaderGlobals`), then to zero; an unset texture samples as white. Materials are shared by whoever holds
/// them; `Copy` makes one of one's own, as a renderer does for `GetMaterial`.
class Material final : public Object {
 public:
  static Ref<Material> Create(Ref<Shader> shader);
  /// A material of the shader found by name, or empty (and logged) when there is no such shader.
  static Ref<Material> Create(std::string_view shader_name);
  static Ref<Material> Copy(const Material& other);

  /// Use `Create`; public only for `New`.
  explicit Material(Ref<Shader> shader) : shader_(shader) {}

  Ref<Shader> GetShader() const { return shader_; }
  void SetShader(Ref<Shader> shader) { shader_ = shader; }
  int PassCount() const;
  /// Whether the shader declares this property.
  bool HasProperty(ShaderProperty property) const;

  void SetFloat(ShaderProperty property, float value) { values_.Set(property, value); }
  void SetInt(ShaderProperty property, int value) { values_.Set(property, static_cast<float>(value)); }
  void SetVector(ShaderProperty property, glm::vec4 value) { values_.Set(property, value); }
  void SetColor(ShaderProperty property, Color value) { values_.Set(property, value); }
  void SetMatrix(ShaderProperty property, const glm::mat4& value) { values_.Set(property, value); }
  void SetTexture(ShaderProperty property, Ref<Texture> texture) { values_.Texture(property).texture = texture; }
  void SetTextureScale(ShaderProperty property, glm::vec2 scale) { values_.Texture(property).scale = scale; }
  void SetTextureOffset(ShaderProperty property, glm::vec2 offset) { values_.Texture(property).offset = offset; }

  float GetFloat(ShaderProperty property) const { return values_.GetFloat(property); }
  int GetInt(ShaderProperty property) const { return static_cast<int>(values_.GetFloat(property)); }
  glm::vec4 GetVector(ShaderProperty property) const { return values_.GetVector(property); }
  Color GetColor(ShaderProperty property) const { return values_.GetColor(property); }
  glm::mat4 GetMatrix(ShaderProperty property) const { return values_.GetMatrix(property); }
  Ref<Texture> GetTexture(ShaderProperty property) const { return values_.GetTexture(property).texture; }
  glm::vec2 GetTextureScale(ShaderProperty property) const { return values_.GetTexture(property).scale; }
  glm::vec2 GetTextureOffset(ShaderProperty property) const { return values_.GetTexture(property).offset; }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  void SetKeyword(std::string_view keyword, bool enabled);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
  const std::set<std::string, std::less<>>& EnabledKeywords() const { return keywords_; }

  /// Takes the other's values and keywords, keeping this material's shader.
  void CopyPropertiesFrom(const Material& other);

  const ShaderValues& Values() const { return values_; }

 private:
  Ref<Shader> shader_;
  ShaderValues values_;
  std::set<std::string, std::less<>> keywords_;
};

/// Values and keywords that every material sees where it sets none itself: "_PaintScaleParams",
/// "_AreaNumberMoveMatrix" and the like.
class ShaderGlobals {
 public:
  static void SetFloat(ShaderProperty property, float value);
  static void SetVector(ShaderProperty property, glm::vec4 value);
  static void SetColor(ShaderProperty property, Color value);
  static void SetMatrix(ShaderProperty property, const glm::mat4& value);
  static void SetTexture(ShaderProperty property, Ref<Texture> texture);
  static float GetFloat(ShaderProperty property);
  static glm::vec4 GetVector(ShaderProperty property);
  static glm::mat4 GetMatrix(ShaderProperty property);
  static Ref<Texture> GetTexture(ShaderProperty property);

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  static const ShaderValues& Values();
  /// Forgets every value and keyword, for tests.
  static void Clear();
};

}  // namespace engine
