#pragma once

#include <string>

#include "common/events/ui_enums.h"
#include "engine/core/object.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Tessary::UI {

class CoinPriceComponent;

/// A window that lists picture cells. Cells take their view type from it; the navigation controller and the detail
/// pages find a picture's cell on screen through it.
class IPictureWindowAgent {
 public:
  virtual ~IPictureWindowAgent() = default;

  /// The rectangle of the cell that shows the picture, or empty. The z of the rectangle's local scale carries the
  /// cell's on-screen scale.
  virtual engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) = 0;
  virtual PicViewType GetPicViewType() const = 0;
  /// The unlock-price tag of the picture's cell, or empty.
  virtual engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string& picName) = 0;

  /// The agent behind a component that a payload carries (`PictureItemClickArgs::IPictureWindow`), or null.
  static IPictureWindowAgent* From(const engine::Ref<engine::Component>& window);
};

}  // namespace Tessary::UI
