#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

class FontSet;

/// Text in the UI, drawn from the shared signed-distance glyph atlas so that it stays sharp at any scale. It reads
/// the tags <b>, <i>, <color=#rrggbb> and <a href=key> unless rich text is off. Its measures are right at once
/// after the text is set, also while the label is inactive. Each drawn character is one quad, four vertices in
/// reading order, for mesh modifiers.
///
/// While its text has links, the label takes the presses on it and tells of those on a link by the link's key:
/// `on_link_down` at the press, `on_link_up` at the release, and `on_link_click` when the release is over the same
/// link. A label without links lets presses through to the button or list it lies on.
class Label : public Graphic,
              public ILayoutElement,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerHandlerSwitch {
 public:
  const std::string& Text() const { return text_; }
  /// Raises `TextChanged` when the text differs.
  void SetText(std::string text);
  Event<>& TextChanged() { return text_changed_; }

  const std::string& FontName() const { return font_name_; }
  void SetFontName(std::string name);
  /// Pixels to the em, in canvas units.
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool Italic() const { return italic_; }
  void SetItalic(bool italic);
  bool RichText() const { return rich_text_; }
  void SetRichText(bool rich);

  HorizontalAlign GetHorizontalAlign() const { return horizontal_; }
  VerticalAlign GetVerticalAlign() const { return vertical_; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  /// Breaks lines to the rectangle's width.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);
  /// Chooses the largest whole size from `MinSize` to `MaxSize` at which the text fits the rectangle.
  bool BestFit() const { return best_fit_; }
  void SetBestFit(bool best_fit);
  float MinSize() const { return min_size_; }
  float MaxSize() const { return max_size_; }
  void SetBestFitSizes(float min_size, float max_size);

  /// The width of the unbroken lines at the font size: the sum of the advances on the longest.
  float PreferredWidth();
  /// The height of the lines, broken to the rectangle's width when wrapping.
  float PreferredHeight();
  /// The width of the unbroken lines at another font size.
  float WidthAtSize(float size);
  /// Layouts size a label to its preferred width, and to its preferred height at the width they gave it.
  float PreferredWidth() const override { return const_cast<Label*>(this)->PreferredWidth(); }
  float PreferredHeight() const override { return const_cast<Label*>(this)->PreferredHeight(); }
  /// A character's advance at the label's size and style, or none when no font has it.
  std::optional<float> GlyphAdvance(char32_t c) const;
  /// The size laid out at: the font size, or what best fit chose.
  float FittedSize();

  /// The text laid out in the node's rectangle.
  const TextLayout& Layout();
  /// The `href` of the link under a world point, if any.
  std::optional<std::string> LinkAt(glm::vec3 world_point);

  /// The key of the link pressed, released, and clicked: released over the link that was pressed.
  Event<const std::string&> on_link_down;
  Event<const std::string&> on_link_up;
  Event<const std::string&> on_link_click;

  bool TakesPointerEvents() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

  Ref<Material> GetMaterial() const override;
  void Bind(Fields& fields) override;

 protected:
  /// Glyph quads; each vertex keeps its atlas page in `uv2.x` and its edge threshold in `uv1.x`.
  void BuildMesh(UIMesh& mesh) override;

 private:
  const ShapedText& Shaped();
  std::shared_ptr<const FontSet> Font() const;
  LayoutOptions Options() const;
  void Changed();
  /// The link under a screen point, if any.
  std::optional<std::string> LinkAtScreen(glm::vec2 screen_point);

  std::string text_;
  std::string font_name_;
  float size_ = 32;
  bool bold_ = false;
  bool italic_ = false;
  bool rich_text_ = true;
  HorizontalAlign horizontal_ = HorizontalAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  bool wrap_ = false;
  float line_spacing_ = 1;
  bool best_fit_ = false;
  float min_size_ = 10;
  float max_size_ = 40;
  Event<> text_changed_;
  std::optional<std::string> pressed_link_;

  // What the shaped text and the layout were made for, to know when they are stale.
  ShapedText shaped_;
  std::string shaped_for_;
  bool has_shaped_ = false;
  TextLayout layout_;
  TextBox layout_box_;
  bool has_layout_ = false;
  // What a preferred size was measured for, so that it is measured again only after a change.
  struct MeasureKey {
    std::string shaped_for;
    glm::vec2 box{0, 0};
    float size = 0, line_spacing = 0;
    bool wrap = false, best_fit = false;
    float min_size = 0, max_size = 0;
    bool operator==(const MeasureKey&) const = default;
  };
  MeasureKey KeyFor(glm::vec2 box);
  std::optional<std::pair<MeasureKey, float>> preferred_width_;
  std::optional<std::pair<MeasureKey, float>> preferred_height_;
};

}  // namespace engine
