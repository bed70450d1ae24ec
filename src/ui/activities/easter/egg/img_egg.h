#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Graphic;
class Material;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary::UI {

class EasterGameRoot;

/// A component that draws its graphic with a material of its own, made with the graphic's set-up and destroyed with
/// the component. Its values reach the GPU once a frame, just before the UI camera draws, and only after a change:
/// each effect names its shader and sets its values in `Apply`.
class EggMaterialEffect : public engine::Component {
 public:
  float Progress() const { return progress; }
  void SetProgress(float value);
  engine::Ref<engine::Material> Mat() const { return mat; }

  void Init();
  void CheckInit();
  void MarkDirty() { m_isDirty = true; }
  void CheckApply();
  void ApplyImmediate();

 protected:
  virtual const char* ShaderName() const = 0;
  /// Gives the new material its fixed values, before the graphic takes it.
  virtual void OnMaterialMade() {}
  virtual void Apply() = 0;

  void Awake() override { CheckInit(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float progress = 0;
  engine::Ref<engine::Material> mat;
  engine::Ref<engine::Graphic> graphic;

 private:
  void OnUIPreRenderCallback(engine::Camera& camera);

  bool haveInit = false;
  bool m_isDirty = true;
  bool m_listening = false;
};

/// The egg: its base colour, a colour wiping in over it, and its pattern and expression layers, drawn in one
/// material.
class ImgEgg final : public EggMaterialEffect {
 public:
  void Bind(engine::Fields& fields) override;

  void SetTex_main(engine::Ref<engine::Texture> texture);
  engine::Ref<engine::Texture> Tex_main() const;
  void SetTex_cover(engine::Ref<engine::Texture> texture);
  void SetTex_pattern(engine::Ref<engine::Texture> texture);
  void SetTex_expression(engine::Ref<engine::Texture> texture);
  engine::Ref<engine::Texture> Tex_cover() const { return tex_cover; }
  engine::Ref<engine::Texture> Tex_pattern() const { return tex_pattern; }
  engine::Ref<engine::Texture> Tex_expression() const { return tex_expression; }
  bool UsePattern() const { return usePattern; }
  bool UseExpression() const { return useExpression; }

  /// Shows the record of the content's current egg, with no colour wiping in.
  void DoReset(EasterGameRoot* content);

  static constexpr float kAspect = 0.826f;

 protected:
  const char* ShaderName() const override;
  void OnMaterialMade() override;
  void Apply() override;

 private:
  bool usePattern = false;
  bool useExpression = false;
  engine::Ref<engine::Texture> tex_frame;
  engine::Ref<engine::Texture> tex_cover;
  engine::Ref<engine::Texture> tex_pattern;
  engine::Ref<engine::Texture> tex_expression;
  engine::Ref<engine::RawImage> rawImage;
};

/// Cuts a graphic's pixels below an alpha threshold, which rises from 0.2 to 1 as its progress goes from 0 to 1;
/// the template sets the progress.
class ImgEgg_AlphaCut final : public EggMaterialEffect {
 public:
  void Bind(engine::Fields& fields) override;

  /// The threshold for a progress: 0.2 + 0.8 × progress, within [0.2, 1].
  static float AlphaFor(float progress);

 protected:
  const char* ShaderName() const override;
  void Apply() override;
};

}  // namespace Tessary::UI
