#pragma once

#include <any>

#include "ui/widgets/carousel/circle_scroll_tool.h"

namespace engine {
class Label;
}

namespace Tessary::UI {

/// The plain carousel item: a label showing its entry, a text.
class CircleScrollToolItem final : public CircleScrollToolAbstractItem {
 public:
  void Refresh(const std::any& data) override;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Label> m_tex;
};

/// A demo of the carousel's set-up: it readies the carousel beside it and places its first entry, without data.
class TestExample0 final : public engine::Component {
 public:
  void Start() override;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<CircleScrollTool> m_tool;
};

}  // namespace Tessary::UI
