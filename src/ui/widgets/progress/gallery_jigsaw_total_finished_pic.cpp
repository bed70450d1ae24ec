/*
 * Draws up to four pictures through one material that belongs to this component. `EnsureMaterial`
 * finds the raw image and creates the material on first need, and both `Awake` and `SetPicture` go
 * through it, so pictures may be set before `Awake` has run. `OnDestroy` takes the material off
 * the image and destroys it.
 */
#include "ui/widgets/progress/gallery_jigsaw_total_finished_pic.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"

namespace Tessary::UI {

ENGINE_COMPONENT(GalleryJigsawTotalFinishedPic);

bool GalleryJigsawTotalFinishedPic::EnsureMaterial() {
  if (!rawIma) rawIma = GetNode().GetComponent<engine::RawImage>();
  engine::RawImage* image = rawIma.Get();
  if (!image) {
    engine::LogError("rawImage not found");
    return false;
  }
  if (!mat) {
    mat = engine::Material::Create("Game/UI/UIJigsaw4Pictures");
    if (!mat) return false;
    mat->SetName("UIJigsaw4Pictures");
  }
  // These run on every call, not just at creation, so a changed radius or smoothness takes effect
  // with the next `SetPicture`.
  static const engine::ShaderProperty radius("_Radius"), soft("_Smooth");
  mat->SetFloat(radius, cornerRaius);
  mat->SetFloat(soft, smooth);
  image->SetMaterial(mat);
  return true;
}

void GalleryJigsawTotalFinishedPic::SetPicture(engine::Ref<engine::Texture> t0, engine::Ref<engine::Texture> t1,
                                               engine::Ref<engine::Texture> t2, engine::Ref<engine::Texture> t3) {
  if (!EnsureMaterial()) return;
  static const engine::ShaderProperty tex[] = {"_Tex0", "_Tex1", "_Tex2", "_Tex3"};
  static const engine::ShaderProperty show("_TexShow");
  const engine::Ref<engine::Texture> pictures[] = {t0, t1, t2, t3};
  glm::vec4 shown{0};
  for (int i = 0; i < 4; ++i) {
    mat->SetTexture(tex[i], pictures[i]);
    // The shader gets one flag per picture: with only the first and third given, the vector is (1,
    // 0, 1, 0).
    shown[i] = pictures[i] ? 1.f : 0.f;
  }
  mat->SetVector(show, shown);
  // The raw image draws only while it has a texture; what it shows comes from the four of the material.
  if (!rawIma->HasTexture()) {
    for (const engine::Ref<engine::Texture>& picture : pictures) {
      if (picture) {
        rawIma->SetTexture(picture);
        break;
      }
    }
  }
}

// Does nothing until `EnsureMaterial` has found the raw image.
void GalleryJigsawTotalFinishedPic::SetHeight(float height) {
  if (engine::RawImage* image = rawIma.Get()) {
    image->GetNode().SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
  }
}

void GalleryJigsawTotalFinishedPic::OnDestroy() {
  // Detached only if the image still carries this material, so one that was put there by other
  // code stays.
  if (engine::RawImage* image = rawIma.Get(); image && image->GetMaterial() == mat) image->SetMaterial({});
  engine::Destroy(mat);
}

void GalleryJigsawTotalFinishedPic::Bind(engine::Fields& fields) {
  fields("corner_radius", cornerRaius)("smooth", smooth);
}

}  // namespace Tessary::UI
