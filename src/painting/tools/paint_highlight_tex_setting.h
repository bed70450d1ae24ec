#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace Tessary {

/// The highlight styles of the picture material: each a pattern number and two colours.
class PaintHighlightTexSetting final : public engine::Component {
 public:
  struct HighlightTexInfo {
    int typeNumber = 0;
    engine::Color color1;
    engine::Color color2;
  };

  /// The built-in style of index 6.
  static constexpr int kBuiltInIndex = 6;
  /// The style of no highlight: transparent colours.
  static constexpr int kNoneIndex = -1;

  HighlightTexInfo highlightInfo0;
  HighlightTexInfo highlightInfo1;
  HighlightTexInfo highlightInfo2;
  HighlightTexInfo highlightInfo3;
  HighlightTexInfo highlightInfo4;
  HighlightTexInfo highlightInfo5;

  void Bind(engine::Fields& fields) override;
  void SetType(int typeIndex) { m_TypeIndex = typeIndex; }
  int TypeIndex() const { return m_TypeIndex; }
  void ApplySetting(engine::Material* material) const;
  /// 1 to 5 the scene's styles, 6 the built-in one, any other index `highlightInfo0`.
  HighlightTexInfo GetHighlightTexInfo(int typeIndex) const;

 private:
  int m_TypeIndex = 0;
};

}  // namespace Tessary
