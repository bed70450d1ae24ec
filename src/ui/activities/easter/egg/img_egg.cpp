/*
 * Keeps the materials of two graphic effects up to date. The shared base makes the material once
 * in Init; after that, setters store their value and mark it dirty, and the UI camera's pre-render
 * callback, hooked while the component is enabled, runs Apply if something changed. Several
 * changes before a render thus cost one Apply. Start and ApplyImmediate push the values without
 * waiting for the camera. The subclasses supply the shader name and what Apply writes.
 */
#include "ui/activities/easter/egg/img_egg.h"

#include <algorithm>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/raw_image.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/egg/easter_game_root.h"

namespace Tessary::UI {
namespace {

constexpr const char* kEggShader = "Qv/EasterEgg";
constexpr const char* kAlphaCutShader = "Qv/EasterEgg_CutAlpha";
const engine::ShaderProperty kProgress("_Progress");
const engine::ShaderProperty kAspectProperty("_Aspect");
const engine::ShaderProperty kFrameTex("_FrameTex");
const engine::ShaderProperty kCoverTex("_CoverTex");
const engine::ShaderProperty kPatternTex("_PatternTex");
const engine::ShaderProperty kExpressionTex("_ExpressionTex");
const engine::ShaderProperty kDlyAlpha("_DlyAlpha");

Game::UI::UICamera* CurrentUICamera() {
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  return windows ? windows->uiCamera().Get() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(ImgEgg);
ENGINE_COMPONENT(ImgEgg_AlphaCut);

// ---- The material's life cycle

void EggMaterialEffect::Init() {
  if (haveInit) return;
  // Set before the work below, so a CheckInit reached from OnMaterialMade would return instead of
  // making a second material.
  haveInit = true;
  mat = engine::Material::Create(ShaderName());
  graphic = GetNode().GetComponent<engine::Graphic>();
  OnMaterialMade();
  if (graphic && mat) graphic->SetMaterial(mat);
}

void EggMaterialEffect::CheckInit() {
  if (!haveInit) Init();
}

void EggMaterialEffect::SetProgress(float value) {
  progress = value;
  MarkDirty();
}

void EggMaterialEffect::Start() {
  m_isDirty = false;
  Apply();
}

void EggMaterialEffect::OnEnable() {
  Game::UI::UICamera* camera = CurrentUICamera();
  // Without a camera m_listening stays false, so the next OnEnable tries again. The flag also
  // keeps the callback from being added twice.
  if (!camera || m_listening) return;
  camera->onPreRenderCallback.Add(this, &EggMaterialEffect::OnUIPreRenderCallback);
  m_listening = true;
}

void EggMaterialEffect::OnDisable() {
  if (!m_listening) return;
  // Cleared even when the camera is already gone, so that a later OnEnable can subscribe to a new
  // one.
  m_listening = false;
  if (Game::UI::UICamera* camera = CurrentUICamera()) {
    camera->onPreRenderCallback.Remove(this, &EggMaterialEffect::OnUIPreRenderCallback);
  }
}

void EggMaterialEffect::OnDestroy() {
  // Takes the material off the graphic when the graphic still draws with it, then destroys it.
  if (graphic && mat && graphic->GetMaterial() == mat) graphic->SetMaterial({});
  if (mat) engine::Destroy(mat);
  mat = {};
}

void EggMaterialEffect::OnUIPreRenderCallback(engine::Camera&) { CheckApply(); }

void EggMaterialEffect::CheckApply() {
  if (!m_isDirty) return;
  // Cleared before Apply, so a change marked while applying is kept for the next render.
  m_isDirty = false;
  Apply();
}

void EggMaterialEffect::ApplyImmediate() {
  CheckInit();
  m_isDirty = false;
  Apply();
}

// ---- The egg

void ImgEgg::Bind(engine::Fields& fields) {
  fields.Optional("tex_frame", tex_frame);
  fields("progress", progress);
}

const char* ImgEgg::ShaderName() const { return kEggShader; }

void ImgEgg::OnMaterialMade() {
  rawImage = GetNode().GetComponent<engine::RawImage>();
  if (!mat) return;
  mat->SetFloat(kAspectProperty, kAspect);
  mat->SetTexture(kFrameTex, tex_frame);
}

void ImgEgg::SetTex_main(engine::Ref<engine::Texture> texture) {
  // rawImage is found during Init, so this setter has to force it; the layer setters just store a
  // texture for Apply and can run before the material exists.
  CheckInit();
  if (rawImage) rawImage->SetTexture(texture);
  MarkDirty();
}

engine::Ref<engine::Texture> ImgEgg::Tex_main() const { return rawImage ? rawImage->GetTexture() : nullptr; }

void ImgEgg::SetTex_cover(engine::Ref<engine::Texture> texture) {
  tex_cover = texture;
  MarkDirty();
}

void ImgEgg::SetTex_pattern(engine::Ref<engine::Texture> texture) {
  tex_pattern = texture;
  // An empty texture switches the layer's shader keyword off in Apply.
  usePattern = static_cast<bool>(texture);
  MarkDirty();
}

void ImgEgg::SetTex_expression(engine::Ref<engine::Texture> texture) {
  tex_expression = texture;
  useExpression = static_cast<bool>(texture);
  MarkDirty();
}

void ImgEgg::DoReset(EasterGameRoot* content) {
  if (!content) return;
  CheckInit();
  progress = 0;
  MarkDirty();
  EasterEggMemoryData::EasterEggSetting* setting = EasterEggMemoryData::Instance()->Setting();
  // With no current setting the three indices fall back to 0, so the egg still gets a texture
  // request for each layer.
  const int color = setting ? setting->baseColorIndex() : 0;
  const int pattern = setting ? setting->patternIndex() : 0;
  const int expression = setting ? setting->expressionIndex() : 0;
  if (rawImage) rawImage->SetTexture(content->GetTexture2D_Color(color, true));
  SetTex_cover({});
  SetTex_pattern(content->GetTexture2D(SelectType::Pattern, pattern));
  SetTex_expression(content->GetTexture2D(SelectType::Emoji, expression));
}

void ImgEgg::Apply() {
  if (!mat || !graphic) return;
  // The base colour is missing from this list because the RawImage carries it; aspect and frame
  // were set once when the material was made.
  mat->SetFloat(kProgress, progress);
  mat->SetKeyword("USE_PATTERN", usePattern);
  mat->SetKeyword("USE_EXPRESSION", useExpression);
  mat->SetTexture(kCoverTex, tex_cover);
  mat->SetTexture(kPatternTex, tex_pattern);
  mat->SetTexture(kExpressionTex, tex_expression);
  graphic->SetVerticesDirty();
}

// ---- The alpha cut

void ImgEgg_AlphaCut::Bind(engine::Fields& fields) { fields("progress", progress); }

// A progress of 0.5 gives 0.2 + 0.4 = 0.6; values below 0 or above 1 stop at 0.2 and 1.
float ImgEgg_AlphaCut::AlphaFor(float value) { return std::clamp(0.2f + 0.8f * value, 0.2f, 1.0f); }

const char* ImgEgg_AlphaCut::ShaderName() const { return kAlphaCutShader; }

void ImgEgg_AlphaCut::Apply() {
  if (!mat || !graphic) return;
  mat->SetFloat(kDlyAlpha, AlphaFor(progress));
}

}  // namespace Tessary::UI
