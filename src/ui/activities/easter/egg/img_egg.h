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

/// The egg: its base colour, a colour wiping in over it, and its pattern and expression layers, drawn in one
/// material whose values reach the GPU once a frame, just before the UI camera draws, and only after a change.
class ImgEgg final : public engine::Component {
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
  float Progress() const { return progress; }
  void SetProgress(float value);
  bool UsePattern() const { return usePattern; }
  bool UseExpression() const { return useExpression; }
  engine::Ref<engine::Material> Mat() const { return mat; }

  /// Shows the record of the content's current egg, with no colour wiping in.
  void DoReset(EasterGameRoot* content);
  void Init();
  void CheckInit();
  void MarkDirty() { m_isDirty = true; }
  void CheckApply();
  void ApplyImmediate();

  static constexpr float kAspect = 0.826f;

 protected:
  void Awake() override { CheckInit(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply();
  void OnUIPreRenderCallback(engine::Camera& camera);

  float progress = 0;
  bool usePattern = false;
  bool useExpression = false;
  engine::Ref<engine::Texture> tex_frame;
  engine::Ref<engine::Texture> tex_cover;
  engine::Ref<engine::Texture> tex_pattern;
  engine::Ref<engine::Texture> tex_expression;
  engine::Ref<engine::Material> mat;
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::RawImage> rawImage;
  bool haveInit = false;
  bool m_isDirty = true;
  bool m_listening = false;
};

/// Cuts a graphic's pixels below an alpha threshold, which rises from 0.2 to 1 as its progress goes from 0 to 1;
/// the template sets the progress.
class ImgEgg_AlphaCut final : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  float Progress() const { return progress; }
  void SetProgress(float value);
  void Init();
  void CheckInit();
  void MarkDirty() { m_isDirty = true; }
  void CheckApply();
  void ApplyImmediate();
  /// The threshold for a progress: 0.2 + 0.8 × progress, within [0.2, 1].
  static float AlphaFor(float progress);

 protected:
  void Awake() override { CheckInit(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply();
  void OnUIPreRenderCallback(engine::Camera& camera);

  float progress = 0;
  engine::Ref<engine::Material> mat;
  engine::Ref<engine::Graphic> graphic;
  bool haveInit = false;
  bool m_isDirty = true;
  bool m_listening = false;
};

}  // namespace Tessary::UI
