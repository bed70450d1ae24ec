#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
class UIImage;
}  // namespace engine

namespace Tessary::UI {

/// A notice box that fits its text: it grows with a short text and wraps a long one inside a box that leaves 180
/// canvas units free.
class ShowNotice final : public engine::Component {
 public:
  static constexpr float kFreeWidth = 180;
  static constexpr float kWidthFactor = 1.35f;
  static constexpr float kPadding = 40;

  void SetNoticeTextValue(const std::string& text);
  void ShowOrHideNoticeImg(bool show);
  void CalTextWidth();

  void Bind(engine::Fields& fields) override;
  void Awake() override;

 private:
  engine::Ref<engine::UIImage> noticeImg;
  engine::Ref<engine::Label> noticeText;
  float noticeImgWidth = 0;
  float noticeImgHeight = 0;
};

}  // namespace Tessary::UI
