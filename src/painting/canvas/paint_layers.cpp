/*
 * Registers names for the paint scene's two layer numbers, each only while that number has no name
 * yet.
 */
#include "painting/canvas/paint_layers.h"

#include "engine/core/layers.h"

namespace Tessary {

void PaintLayers::Define() {
  if (engine::Layers::LayerToName(kAPScene).empty()) (void)engine::Layers::Define(kAPScene, "APScene");
  if (engine::Layers::LayerToName(kPaintEffect).empty()) (void)engine::Layers::Define(kPaintEffect, "PaintEffect");
}

}  // namespace Tessary
