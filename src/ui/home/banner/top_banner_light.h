#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Node;
class HorizontalLayoutGroup;
}  // namespace engine

namespace Tessary::UI {

/// One indicator light under the banners.
class TopBannerLightItem final : public engine::Component {
 public:
  void SetSelect(bool select);
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> selectObj;
  engine::Ref<engine::Node> unSelectObj;
};

/// The row of lights that tells which banner of the ring is chosen.
class TopBannerLight final : public engine::Component {
 public:
  /// Spreads the lights for the canvas width.
  void Init();
  void SetLightCount(int count);
  void SetLightsByChoosingIndex(int index);
  int ShownCount() const;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> lightTemplate;
  engine::Ref<engine::HorizontalLayoutGroup> lightRoot;
  std::vector<engine::Ref<TopBannerLightItem>> lightList;
};

}  // namespace Tessary::UI
