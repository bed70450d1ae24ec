/*
 * Runs two shader-drawn backgrounds and a controller that plays them on demand. Animated fields
 * reach the screen through OnAnimatedFields and PushParams, which copies them into a material
 * owned by each background. A clip event travels the other way, through onAnimFinish to the
 * controller, which runs the action given to the matching play call at most once.
 */
#include "ui/widgets/effects/anim_bg.h"

#include <utility>

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

constexpr const char* kAnimBgShader = "Tessary/UI/SpecShaderAnim/AnimBg";
constexpr const char* kAnimBg2Shader = "Tessary/UI/SpecShaderAnim/AnimBg2";

void PushWave(engine::Material& material, const AnimBgWaveIds& ids, const AnimBgWaveParams& params) {
  material.SetFloat(ids.frequency, params.Frequency);
  material.SetFloat(ids.offset, params.Offset);
  material.SetFloat(ids.amplitude, params.Amplitude);
  material.SetFloat(ids.h, params.H);
  material.SetFloat(ids.angle, params.Angle);
  material.SetColor(ids.color, params.Color);
}

}  // namespace

ENGINE_COMPONENT(AnimBgCtrl);
ENGINE_COMPONENT(AnimBgCtrl2);
ENGINE_COMPONENT(SpecAnimBgController);

// ---- AnimBgGraphic ----------------------------------------------------------------------------------------------

void AnimBgGraphic::Awake() {
  // ShaderName() and PushParams() are virtual and pure in this class, so this work waits for Awake
  // instead of running in the constructor. The push at the end gives the new material its values
  // before the clip has changed a field.
  m_Mat = engine::Material::Create(ShaderName());
  SetMaterial(m_Mat);
  PushParams();
}

void AnimBgGraphic::OnClipEvent(const engine::ClipEvent&) {
  // Whatever event the clip carries counts as its end, as the argument is not looked at; a second
  // event in a clip would report a finish too.
  if (onAnimFinish) onAnimFinish();
}

void AnimBgGraphic::OnDestroy() {
  // Awake made this material for this one instance, so it is destroyed here. After the reset
  // PushParams finds no material and returns.
  engine::Destroy(m_Mat);
  m_Mat.Reset();
}

// ---- AnimBgCtrl --------------------------------------------------------------------------------------------------

AnimBgCtrl::AnimBgCtrl()
    : m_SP1{"_Frequency1", "_Offset1", "_Amplitude1", "_H1", "_Angle1", "_Color1"}, m_SP2{"_F2", "_O2",   "_A2",
                                                                                          "_H2", "_Ang2", "_Col2"} {}

const char* AnimBgCtrl::ShaderName() const { return kAnimBgShader; }

// Before Awake there is no material and nothing is written; Awake's own push then picks up the
// current values.
void AnimBgCtrl::PushParams() {
  if (engine::Material* material = m_Mat.Get()) {
    PushWave(*material, m_SP1, sp_bg1);
    PushWave(*material, m_SP2, sp_bg2);
  }
}

void AnimBgCtrl::Bind(engine::Fields& fields) {
  engine::Graphic::Bind(fields);
  fields("sp_bg1_Frequency", sp_bg1.Frequency)("sp_bg1_Offset", sp_bg1.Offset)("sp_bg1_Amplitude", sp_bg1.Amplitude)(
      "sp_bg1_H", sp_bg1.H)("sp_bg1_Angle", sp_bg1.Angle)("sp_bg1_Color", sp_bg1.Color);
  fields("sp_bg2_Frequency", sp_bg2.Frequency)("sp_bg2_Offset", sp_bg2.Offset)("sp_bg2_Amplitude", sp_bg2.Amplitude)(
      "sp_bg2_H", sp_bg2.H)("sp_bg2_Angle", sp_bg2.Angle)("sp_bg2_Color", sp_bg2.Color);
}

// ---- AnimBgCtrl2 -------------------------------------------------------------------------------------------------

AnimBgCtrl2::AnimBgCtrl2() : m_SP{"_Color1", "_H1", "_Angle1", "_LerpT1", "_Color2"} {}

const char* AnimBgCtrl2::ShaderName() const { return kAnimBg2Shader; }

void AnimBgCtrl2::PushParams() {
  engine::Material* material = m_Mat.Get();
  if (!material) return;
  material->SetFloat(m_SP.h, sp_bg1.H);
  material->SetFloat(m_SP.angle, sp_bg1.Angle);
  material->SetFloat(m_SP.lerpT, sp_bg1.LerpT);
  material->SetColor(m_SP.color, sp_bg1.Color);
  material->SetColor(m_SP.color2, sp_bg1.Color2);
}

void AnimBgCtrl2::Bind(engine::Fields& fields) {
  engine::Graphic::Bind(fields);
  fields("sp_bg1_Color", sp_bg1.Color)("sp_bg1_H", sp_bg1.H)("sp_bg1_Angle", sp_bg1.Angle)(
      "sp_bg1_LerpT", sp_bg1.LerpT)("sp_bg1_Color2", sp_bg1.Color2);
}

// ---- SpecAnimBgController ----------------------------------------------------------------------------------------

void SpecAnimBgController::Awake() {
  if (AnimBgCtrl* bg = m_AnimBg1.Get()) bg->onAnimFinish.Set(this, &SpecAnimBgController::OnFinish1);
  if (AnimBgCtrl2* bg = m_AnimBg2.Get()) bg->onAnimFinish.Set(this, &SpecAnimBgController::OnFinish2);
}

// Both calls are needed: a node that is already active has to go off first for its animator to
// begin anew.
void SpecAnimBgController::Restart(engine::Node& node) {
  // Back on, the animator starts its clip again from the beginning.
  node.SetActive(false);
  node.SetActive(true);
}

void SpecAnimBgController::PlayAnim1(Action onFinish) {
  // With no background the action is dropped without being run.
  if (!m_AnimBg1) return;
  Restart(m_AnimBg1->GetNode());
  // Stored after the restart, so an OnDisable set off by switching the node cannot wipe the new
  // action. An action still waiting from an earlier play is replaced and does not run.
  m_OnAnimFinish1 = std::move(onFinish);
}

void SpecAnimBgController::PlayAnim2(Action onFinish) {
  if (!m_AnimBg2) return;
  Restart(m_AnimBg2->GetNode());
  m_OnAnimFinish2 = std::move(onFinish);
}

void SpecAnimBgController::StopAnim1() {
  // Leaves the stored action in place without running it; the next play or OnDisable discards it.
  if (m_AnimBg1) m_AnimBg1->GetNode().SetActive(false);
}

void SpecAnimBgController::StopAnim2() {
  if (m_AnimBg2) m_AnimBg2->GetNode().SetActive(false);
}

void SpecAnimBgController::OnFinish1() {
  // The field is emptied before the call, so the action may itself call PlayAnim1 and the new
  // action it stores survives. A further clip event finds nothing to run.
  if (Action finish = std::exchange(m_OnAnimFinish1, nullptr)) finish();
}

void SpecAnimBgController::OnFinish2() {
  if (Action finish = std::exchange(m_OnAnimFinish2, nullptr)) finish();
}

void SpecAnimBgController::OnDisable() {
  // Pending actions are dropped, not run, so a caller waiting for the finish hears nothing once
  // this component is disabled.
  m_OnAnimFinish1 = nullptr;
  m_OnAnimFinish2 = nullptr;
}

void SpecAnimBgController::Bind(engine::Fields& fields) {
  fields.Optional("m_AnimBg1", m_AnimBg1).Optional("m_AnimBg2", m_AnimBg2);
}

}  // namespace Tessary::UI
