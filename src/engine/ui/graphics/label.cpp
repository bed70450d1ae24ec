/*
 * Turns a string into textured glyph quads in stages, each cached: shaping depends on font, style
 * and text, layout also on the box and the other settings. Setters drop the layout and mark the
 * mesh dirty, while Shaped finds out by its key whether the text must be shaped again. BuildMesh
 * and the link lookup both read Layout, so links are found where the glyphs are drawn. Preferred
 * sizes are measured from the shaped text without a layout. The pointer handlers carry the pressed
 * link from the press to the click.
 */
#include "engine/ui/graphics/label.h"

#include <set>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

ENGINE_COMPONENT(Label);
ENGINE_ENUM(HorizontalAlign,
            {{"Left", HorizontalAlign::Left}, {"Center", HorizontalAlign::Center}, {"Right", HorizontalAlign::Right}});
ENGINE_ENUM(VerticalAlign,
            {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});

namespace {

Ref<Material> DefaultTextMaterial() {
  // Created at first use and shared by the labels that have no material of their own.
  static Ref<Material> material;
  if (!material) material = Material::Create("Engine/Text");
  return material;
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Comes before the event, so that a listener measuring the label already gets the new text.
  Changed();
  text_changed_.Raise();
}

void Label::SetFontName(std::string name) {
  font_name_ = std::move(name);
  Changed();
}

void Label::SetFontSize(float size) {
  size_ = std::max(size, 0.f);
  Changed();
}

void Label::SetBold(bool bold) {
  bold_ = bold;
  Changed();
}

void Label::SetItalic(bool italic) {
  italic_ = italic;
  Changed();
}

void Label::SetRichText(bool rich) {
  rich_text_ = rich;
  Changed();
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  Changed();
}

void Label::SetWrap(bool wrap) {
  wrap_ = wrap;
  Changed();
}

void Label::SetLineSpacing(float spacing) {
  line_spacing_ = spacing;
  Changed();
}

void Label::SetBestFit(bool best_fit) {
  best_fit_ = best_fit;
  Changed();
}

void Label::SetBestFitSizes(float min_size, float max_size) {
  // Keeps 1 <= min <= max: sizes of 20 and 10 are stored as 20 and 20.
  min_size_ = std::max(min_size, 1.f);
  max_size_ = std::max(max_size, min_size_);
  Changed();
}

// Leaves the shaped text alone, since its key is checked at the next use: a new size or alignment
// costs a layout but no shaping.
void Label::Changed() {
  has_layout_ = false;
  SetVerticesDirty();
}

Label::MeasureKey Label::KeyFor(glm::vec2 box) {
  // Brings shaped_for_ up to date first, because the key below uses it to stand for font, style
  // and text.
  Shaped();
  return MeasureKey{shaped_for_, box, size_, line_spacing_, wrap_, best_fit_, min_size_, max_size_};
}

std::shared_ptr<const FontSet> Label::Font() const {
  const std::string_view name = font_name_.empty() ? kDefaultFontSet : std::string_view(font_name_);
  FontLibrary& library = SharedFontLibrary();
  if (auto font = library.Find(name)) return font;
  static bool defaults_added = false;
  if (!defaults_added) {
    // Set before the attempt, so a failed load is logged once and not tried again for every name
    // that is not found.
    defaults_added = true;
    if (Status added = library.AddDefaultSets(); !added) LogError("fonts: {}", added.message());
    if (auto font = library.Find(name)) return font;
  }
  static std::set<std::string, std::less<>> missing;
  // The set lets each missing name be logged once, however many labels ask for it.
  if (missing.emplace(name).second) LogError("label '{}': no font set '{}'", GetNode().Path(), name);
  return nullptr;
}

const ShapedText& Label::Shaped() {
  std::string key = font_name_;
  key += '\x1f';
  // Packs the three flags into one character: bold with rich text is '0' + 1 + 4, or '5'. Its
  // fixed length marks where the text begins, and the separator before it marks where the font
  // name ends.
  key += static_cast<char>('0' + (bold_ ? 1 : 0) + (italic_ ? 2 : 0) + (rich_text_ ? 4 : 0));
  key += text_;
  if (!has_shaped_ || key != shaped_for_) {
    std::shared_ptr<const FontSet> font = Font();
    // The empty result of a missing font is cached as well, so the font is not looked up here
    // again until the name, style or text changes.
    shaped_ = font ? ShapedText::Shape(text_, font, {.style = MakeFontStyle(bold_, italic_), .rich_text = rich_text_})
                   : ShapedText{};
    shaped_for_ = std::move(key);
    has_shaped_ = true;
    has_layout_ = false;
  }
  return shaped_;
}

LayoutOptions Label::Options() const {
  return LayoutOptions{.size = size_,
                       .color = GetColor(),
                       .wrap = wrap_,
                       .horizontal = horizontal_,
                       .vertical = vertical_,
                       .line_spacing = line_spacing_,
                       .best_fit = best_fit_,
                       .min_size = min_size_,
                       .max_size = max_size_};
}

float Label::PreferredWidth() {
  // Layouts ask every frame whether a text wants another size: measure only after a change.
  MeasureKey key = KeyFor({0, 0});
  // The key's box is zero because this width is measured unwrapped at the set size, so resizing
  // the rectangle does not bring a new measure.
  if (!preferred_width_ || preferred_width_->first != key)
    preferred_width_ = std::pair(std::move(key), WidthAtSize(size_));
  return preferred_width_->second;
}

float Label::WidthAtSize(float size) {
  const ShapedText& shaped = Shaped();
  return shaped.empty() ? 0 : MeasureText(shaped, size, std::nullopt, line_spacing_).x;
}

float Label::PreferredHeight() {
  // Wrapping and best fit depend on the rectangle, so a measure holds for the size it was taken at.
  const glm::vec2 box = GetNode().Size();
  MeasureKey key = KeyFor(box);
  if (preferred_height_ && preferred_height_->first == key) return preferred_height_->second;
  const ShapedText& shaped = Shaped();
  float height = 0;
  if (!shaped.empty()) {
    const std::optional<float> width = wrap_ ? std::optional<float>(box.x) : std::nullopt;
    height = MeasureText(shaped, FittedSize(), width, line_spacing_).y;
  }
  preferred_height_ = std::pair(std::move(key), height);
  return height;
}

// Uses the set size even when best fit draws the text at another.
std::optional<float> Label::GlyphAdvance(char32_t c) const {
  std::shared_ptr<const FontSet> font = Font();
  if (!font) return std::nullopt;
  return font->Advance(c, size_, MakeFontStyle(bold_, italic_));
}

// Searches anew on each call with best fit on; PreferredHeight keeps the height that comes from
// it.
float Label::FittedSize() {
  if (!best_fit_) return size_;
  const Rect rect = GetNode().LocalRect();
  return FitTextSize(Shaped(), Options(), TextBox{rect.min.x, rect.min.y, rect.size.x, rect.size.y});
}

const TextLayout& Label::Layout() {
  // Must come before has_layout_ is read, since shaping again clears that flag.
  const ShapedText& shaped = Shaped();
  const Rect rect = GetNode().LocalRect();
  const TextBox box{rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  // The box holds the rectangle's corner as well as its size, because the quads are placed in node
  // space: a shifted rectangle needs a new layout even at the same size.
  if (!has_layout_ || box != layout_box_) {
    layout_ = LayOutText(shaped, Options(), box, &SharedGlyphAtlas());
    layout_box_ = box;
    has_layout_ = true;
  }
  return layout_;
}

std::optional<std::string> Label::LinkAt(glm::vec3 world_point) {
  const glm::vec3 local = GetNode().InverseTransformPoint(world_point);
  const std::optional<std::string_view> link = Layout().LinkAt(glm::vec2(local));
  // Copied into a string of its own, so that it can outlast the layout, as pressed_link_ does
  // between press and click.
  return link ? std::optional<std::string>(*link) : std::nullopt;
}

// Goes through Shaped, so a text that was just set counts at once, before it is drawn.
bool Label::TakesPointerEvents() { return rich_text_ && !Shaped().links().empty(); }

std::optional<std::string> Label::LinkAtScreen(glm::vec2 screen_point) {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return std::nullopt;
  return LinkAt(canvas->ScreenToWorld(screen_point));
}

void Label::OnPointerDown(PointerEventData& event) {
  // Overwritten by every press, even with nothing, so a link left from a press that ended without
  // a click is not carried into the next one.
  pressed_link_ = LinkAtScreen(event.position);
  if (pressed_link_) on_link_down.Raise(*pressed_link_);
}

void Label::OnPointerUp(PointerEventData&) {
  // The click, if any, follows the release and still needs to know what was pressed.
  if (pressed_link_) on_link_up.Raise(*pressed_link_);
}

void Label::OnPointerClick(PointerEventData& event) {
  // Cleared before the listeners run, so one press gives at most one click. The release must find
  // an equal link: pressing "a" and releasing over "b" raises nothing, while two places with the
  // same link string count as one.
  const std::optional<std::string> pressed = std::exchange(pressed_link_, std::nullopt);
  if (pressed && LinkAtScreen(event.position) == pressed) on_link_click.Raise(*pressed);
}

Ref<Material> Label::GetMaterial() const {
  if (Ref<Material> own = Graphic::GetMaterial()) return own;
  return DefaultTextMaterial();
}

void Label::BuildMesh(UIMesh& mesh) {
  // Colours are baked into the quads, and the mesh is rebuilt when the colour changes: lay out afresh.
  has_layout_ = false;
  const TextLayout& layout = Layout();
  mesh.vertices.reserve(layout.quads.size() * 4);
  mesh.indices.reserve(layout.quads.size() * 6);
  for (const GlyphQuad& quad : layout.quads) {
    UIVertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const TextVertex& v = quad.corners[static_cast<size_t>(i)];
      // The spare vertex channels carry the glyph data: uv1.x the corner's threshold, uv2.x the
      // atlas page as a float, equal at all four corners. A material set in place of the default
      // receives the same layout.
      corners[i] = UIVertex{glm::vec3(v.position, 0), v.uv, v.color, glm::vec4(v.threshold, 0, 0, 0),
                            glm::vec4(static_cast<float>(quad.page), 0, 0, 0)};
    }
    mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
  }
}

void Label::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Property("text", this, &Label::Text, &Label::SetText);
  fields("font", font_name_)("font_size", size_)("bold", bold_)("italic", italic_)("rich_text", rich_text_);
  fields("horizontal", horizontal_)("vertical", vertical_)("wrap", wrap_)("line_spacing", line_spacing_);
  fields("best_fit", best_fit_)("min_size", min_size_)("max_size", max_size_);
}

}  // namespace engine
