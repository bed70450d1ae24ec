/*
 * Stores shader values in maps keyed by property id, reads them back with a few conversions
 * between kinds, and loads materials from JSON. A material owns one such store and a keyword set,
 * while the global calls all work on a single process-wide pair. Getters answer a missing or
 * unsuitable value with a default. The loader at the end registers itself during static
 * initialization.
 */
#include "engine/render/material.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/asset_loaders.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

struct Globals {
  ShaderValues values;
  std::set<std::string, std::less<>> keywords;
};

// Built on first use, so code that runs during static initialization can already set globals.
Globals& TheGlobals() {
  static Globals globals;
  return globals;
}

}  // namespace

const ShaderValues::Value* ShaderValues::Find(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

const ShaderValues::Value* ShaderValues::Find(ShaderProperty property) const { return Find(property.Id()); }

// Finds or makes the slot to change in place. A value of another kind under the property is
// replaced by an empty slot, while an existing slot stays, so a scale of (2, 2) set before the
// texture survives setting the texture.
TextureSlot& ShaderValues::Texture(ShaderProperty property) {
  Value& value = values_[property.Id()];
  if (!std::holds_alternative<TextureSlot>(value)) value = TextureSlot{};
  return std::get<TextureSlot>(value);
}

// A vector answers with its x, so (3, 1, 0, 0) reads as 3; a colour does not convert and reads as
// 0.
float ShaderValues::GetFloat(ShaderProperty property) const {
  const Value* value = Find(property);
  if (!value) return 0;
  if (const float* number = std::get_if<float>(value)) return *number;
  if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return vector->x;
  return 0;
}

glm::vec4 ShaderValues::GetVector(ShaderProperty property) const {
  const Value* value = Find(property);
  if (!value) return glm::vec4(0);
  if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return *vector;
  if (const Color* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
  if (const float* number = std::get_if<float>(value)) return glm::vec4(*number, 0, 0, 0);
  return glm::vec4(0);
}

// Vectors and colours convert both ways, but a lone float does not become a colour and gives
// kClear.
Color ShaderValues::GetColor(ShaderProperty property) const {
  const Value* value = Find(property);
  if (!value) return Color::kClear;
  if (const Color* color = std::get_if<Color>(value)) return *color;
  if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return {vector->x, vector->y, vector->z, vector->w};
  return Color::kClear;
}

glm::mat4 ShaderValues::GetMatrix(ShaderProperty property) const {
  const Value* value = Find(property);
  const glm::mat4* matrix = value ? std::get_if<glm::mat4>(value) : nullptr;
  return matrix ? *matrix : glm::mat4(1);
}

TextureSlot ShaderValues::GetTexture(ShaderProperty property) const {
  const Value* value = Find(property);
  const TextureSlot* slot = value ? std::get_if<TextureSlot>(value) : nullptr;
  return slot ? *slot : TextureSlot{};
}

// A missing shader is only warned about here and the caller still gets a material; the overload by
// name returns an empty reference instead.
Ref<Material> Material::Create(Ref<Shader> shader) {
  if (!shader) LogWarning("a material was made without a shader; it draws nothing");
  return New<Material>(shader);
}

Ref<Material> Material::Create(std::string_view shader_name) {
  Ref<Shader> shader = Shader::Find(shader_name);
  if (!shader) return {};
  Ref<Material> material = New<Material>(shader);
  material->SetName(std::string(shader_name));
  return material;
}

// The name grows with each step: a copy of a copy ends in "(Instance) (Instance)". Values and
// keywords are separate afterwards, but both materials still refer to the same shader and
// textures.
Ref<Material> Material::Copy(const Material& other) {
  Ref<Material> copy = New<Material>(other.shader_);
  copy->SetName(other.Name() + " (Instance)");
  copy->CopyPropertiesFrom(other);
  return copy;
}

int Material::PassCount() const {
  const Shader* shader = shader_.Get();
  return shader ? shader->PassCount() : 0;
}

bool Material::HasProperty(ShaderProperty property) const {
  const Shader* shader = shader_.Get();
  return shader && shader->HasProperty(property);
}

// The set's transparent comparison lets the view be looked up without building a string; a keyword
// that is not enabled is ignored.
void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (enabled) {
    EnableKeyword(keyword);
  } else {
    DisableKeyword(keyword);
  }
}

// Replaces both whole rather than merging, so a value or keyword that only this material had is
// gone afterwards.
void Material::CopyPropertiesFrom(const Material& other) {
  values_ = other.values_;
  keywords_ = other.keywords_;
}

void ShaderGlobals::SetFloat(ShaderProperty property, float value) { TheGlobals().values.Set(property, value); }
void ShaderGlobals::SetVector(ShaderProperty property, glm::vec4 value) { TheGlobals().values.Set(property, value); }
void ShaderGlobals::SetColor(ShaderProperty property, Color value) { TheGlobals().values.Set(property, value); }
void ShaderGlobals::SetMatrix(ShaderProperty property, const glm::mat4& value) {
  TheGlobals().values.Set(property, value);
}
void ShaderGlobals::SetTexture(ShaderProperty property, Ref<Texture> texture) {
  TheGlobals().values.Texture(property).texture = texture;
}
float ShaderGlobals::GetFloat(ShaderProperty property) { return TheGlobals().values.GetFloat(property); }
glm::vec4 ShaderGlobals::GetVector(ShaderProperty property) { return TheGlobals().values.GetVector(property); }
glm::mat4 ShaderGlobals::GetMatrix(ShaderProperty property) { return TheGlobals().values.GetMatrix(property); }
Ref<Texture> ShaderGlobals::GetTexture(ShaderProperty property) {
  return TheGlobals().values.GetTexture(property).texture;
}

void ShaderGlobals::EnableKeyword(std::string_view keyword) { TheGlobals().keywords.emplace(keyword); }
void ShaderGlobals::DisableKeyword(std::string_view keyword) {
  auto& keywords = TheGlobals().keywords;
  if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}
bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) { return TheGlobals().keywords.contains(keyword); }
const ShaderValues& ShaderGlobals::Values() { return TheGlobals().values; }
void ShaderGlobals::Clear() {
  TheGlobals().values.Clear();
  TheGlobals().keywords.clear();
}

}  // namespace engine

namespace engine {
namespace {

using Json = nlohmann::json;

// A material file (".mat"): its shader by name and the values it sets, read once into a shared material.
//
//   {"shader": "Tessary/APTwinkle", "floats": {"_Speed": 2}, "colors": {"_Tint": "#FFC247"}}
Result<std::unique_ptr<Object>> LoadMaterial(AssetFile& file) {
  // With exceptions turned off, broken JSON comes back as a discarded value that is no object, so
  // the check below reports it together with a missing shader name.
  const Json root = Json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  if (!root.is_object() || !root.contains("shader") || !root["shader"].is_string()) {
    return Error{fmt::format("material '{}': no shader named", file.file)};
  }
  const std::string shader_name = root["shader"].get<std::string>();
  Ref<Shader> shader = Shader::Find(shader_name);
  if (!shader) return Error{fmt::format("material '{}': no shader '{}'", file.file, shader_name)};
  auto material = std::make_unique<Material>(shader);
  material->SetName(file.path);
  // Either section may be absent and then reads as an empty object. The named copies matter
  // because items() only refers to the object it walks.
  const Json floats = root.value("floats", Json::object());
  const Json colors = root.value("colors", Json::object());
  for (const auto& [name, value] : floats.items()) {
    if (!value.is_number()) return Error{fmt::format("material '{}': '{}' is no number", file.file, name)};
    material->SetFloat(name, value.get<float>());
  }
  for (const auto& [name, value] : colors.items()) {
    // A value that is no string and a string that does not parse both end as an empty optional, so
    // one check covers them.
    const std::optional<Color> color =
        value.is_string() ? ParseHtmlColor(value.get<std::string>()) : std::optional<Color>();
    if (!color) return Error{fmt::format("material '{}': '{}' is no colour", file.file, name)};
    material->SetColor(name, *color);
  }
  return std::unique_ptr<Object>(std::move(material));
}

// Nothing here reads the constant; its initialization is what registers the loader.
[[maybe_unused]] const bool kMaterials = AssetLoaders::Register<Material>({"mat"}, LoadMaterial);

}  // namespace
}  // namespace engine
