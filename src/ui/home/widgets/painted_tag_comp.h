#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The filters of the my-works tab. The tab's window names it as its own member type.
enum class PaintTagType { notFinish = 0, finished = 1, favorite = 2 };

/// One filter tab of my works: its selected look and the tap that chooses it.
class PaintedTagComp final : public engine::Component {
 public:
  static constexpr engine::Color unSelectColor{0.4f, 0.4f, 0.4f, 1};
  static constexpr engine::Color selectColor{1, 1, 1, 1};

  void Init(PaintTagType tagType, float width, std::function<void(PaintTagType)> action);
  void SetSelect(bool isSelect);
  void SetSelect(PaintTagType curType) { SetSelect(curType == type); }
  PaintTagType Type() const { return type; }
  bool IsSelected() const;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> selectedBg;
  engine::Ref<engine::Label> txt;

 private:
  PaintTagType type = PaintTagType::notFinish;
  std::function<void(PaintTagType)> clickHandle;
};

}  // namespace Tessary::UI
