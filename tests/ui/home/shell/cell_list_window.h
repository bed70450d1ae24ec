#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/home/shell/i_picture_window_agent.h"

namespace Tessary::UI {

/// A list window with one picture's cell on screen, for the pages that fly out of a cell and back into it.
class CellListWindow final : public engine::Component, public IPictureWindowAgent {
 public:
  engine::Ref<engine::Node> GetPictureRectTransform(const std::string& picName) override {
    return picName == shownPicture ? cell : engine::Ref<engine::Node>();
  }
  PicViewType GetPicViewType() const override { return PicViewType::Gallery; }
  engine::Ref<CoinPriceComponent> GetADUnlockComponent(const std::string&) override { return {}; }

  std::string shownPicture;
  engine::Ref<engine::Node> cell;
};

}  // namespace Tessary::UI
