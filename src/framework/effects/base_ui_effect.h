#pragma once

#include "framework/effects/base_effect.h"

namespace Game::UI {

/// An effect shown among the UI: the same play, pause, stop and life as `BaseEffect`, moved with its whole hierarchy
/// to the layer "UI" and, with `useRenderInfo`, its particle systems and renderers drawn at `renderInfo`'s sorting
/// order.
class BaseUIEffect : public CFrameWork::BaseEffect {
 public:
  struct RenderInfo {
    int renderQueue = 3000;
    int sortingOrder = 0;
  };

  void Bind(engine::Fields& fields) override;

 protected:
  void Init() override;

 private:
  static constexpr std::string_view kUILayerName = "UI";

  bool useRenderInfo = false;
  RenderInfo renderInfo;
  bool m_IsUIInit = false;
};

}  // namespace Game::UI
