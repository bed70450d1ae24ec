#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary::UI {

/// A thumbnail that shows the four pictures of a jigsaw group in the quarters of one rounded rectangle, through one
/// material; a quarter without a picture stays empty.
class GalleryJigsawTotalFinishedPic : public engine::Component {
 public:
  void SetPicture(engine::Ref<engine::Texture> t0, engine::Ref<engine::Texture> t1, engine::Ref<engine::Texture> t2,
                  engine::Ref<engine::Texture> t3);
  void SetHeight(float height);
  engine::Ref<engine::Material> Material() const { return mat; }

  void Awake() override { EnsureMaterial(); }
  void OnDestroy() override;
  void Bind(engine::Fields& fields) override;

  float cornerRaius = 0.02f;
  float smooth = 0.01f;

 private:
  bool EnsureMaterial();

  engine::Ref<engine::Material> mat;
  engine::Ref<engine::RawImage> rawIma;
};

}  // namespace Tessary::UI
