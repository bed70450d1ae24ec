/*
 * Loads an SVG into memory and rasterises it through librsvg and Cairo. `Load` parses the bytes
 * once to learn the drawing's size and its own coordinates, then keeps just the bytes; `Render`
 * parses them afresh on each call, so a stylesheet given to one render does not linger in the
 * next. The frame, held in fractions of the drawing, links the rest: `CutPiece` and `PlaceOnPage`
 * set it, `Render` and `DrawingPoint` read it. Both setters replace it whole, so the later call
 * wins.
 */
#include "tools/pack/svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include <fmt/format.h>

namespace pack {
namespace {

// A handle is a reference-counted GObject, so it is released by dropping the reference, not with
// delete.
struct HandleFree {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

// Takes ownership of `error`: the text is copied before the error is freed, so the caller must not
// use the pointer afterwards. Null gives a generic message.
std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

// Parses `bytes`; `path` serves just to name the file in the message.
engine::Result<Handle> Open(const std::string& path, const std::vector<uint8_t>& bytes) {
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error));
  if (!handle) return engine::Error{fmt::format("{}: not a readable SVG ({})", path, TakeMessage(error))};
  return handle;
}

// A user stylesheet normally yields to the drawing's own styles; `!important` is what lets this
// rule win over them.
constexpr const char* kCrispCss = "* { shape-rendering: crispEdges !important; }\n";

}  // namespace

engine::Result<SvgDocument> SvgDocument::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return engine::Error{fmt::format("{}: cannot open the file", path)};
  SvgDocument document;
  document.path_ = path;
  document.bytes_.assign(std::istreambuf_iterator<char>(file), {});
  engine::Result<Handle> handle = Open(path, document.bytes_);
  if (!handle) return handle.error();

  gboolean has_width = false, has_height = false, has_viewbox = false;
  RsvgLength unused_width, unused_height;
  RsvgRectangle viewbox{};
  rsvg_handle_get_intrinsic_dimensions(handle->get(), &has_width, &unused_width, &has_height, &unused_height,
                                       &has_viewbox, &viewbox);
  gdouble width = 0, height = 0;
  // This fails when the size cannot be told in pixels, as with percentages. The view box then
  // stands in: "0 0 200 100" gives a drawing of 200 x 100.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle->get(), &width, &height)) {
    if (!has_viewbox) return engine::Error{fmt::format("{}: the SVG has neither a size nor a view box", path)};
    width = viewbox.width;
    height = viewbox.height;
  }
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  // `PlaceOnPage` divides by both values.
  if (!(width > 0 && height > 0)) return engine::Error{fmt::format("{}: the SVG has no area", path)};
  document.width_ = width;
  document.height_ = height;
  // This may differ from the size in pixels: a drawing 400 wide with a view box 100 wide has
  // `width_` 400 and `own_.width` 100.
  document.own_ = has_viewbox ? Box{viewbox.x, viewbox.y, viewbox.width, viewbox.height} : Box{0, 0, width, height};
  return document;
}

// Goes from fractions of the frame to fractions of the drawing, then to its coordinates. With the
// last piece of a 2 x 2 grid and a view box of "0 0 100 100", the point (0.5, 0.5) becomes 0.5 +
// 0.5 * 0.5 = 0.75 of the drawing, which is (75, 75).
std::pair<double, double> SvgDocument::DrawingPoint(double x, double y) const {
  return {own_.x + (frame_.x + x * frame_.width) * own_.width, own_.y + (frame_.y + y * frame_.height) * own_.height};
}

// Scans the raw text without parsing it, so a match inside an XML comment counts as well.
bool SvgDocument::HasSubColourParts() const {
  // Any class attribute, in either kind of quotes, whose list holds "sub": the stylesheets hide such parts from the
  // fills, so missing one would lose it from the picture.
  const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (size_t at = text.find("class"); at != std::string_view::npos; at = text.find("class", at + 1)) {
    size_t i = at + 5;
    // An attribute name follows a blank; this passes over longer names that end the same way, such
    // as "data-class".
    if (at > 0 && !blank(text[at - 1])) continue;
    while (i < text.size() && blank(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    for (++i; i < text.size() && blank(text[i]);) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may occur inside.
    const size_t end = text.find(text[i], i + 1);
    if (end == std::string_view::npos) return false;
    for (size_t word = i + 1; word < end;) {
      while (word < end && blank(text[word])) ++word;
      size_t stop = word;
      while (stop < end && !blank(text[stop])) ++stop;
      // Whole words are compared, so "subtle" or "sub-part" does not count.
      if (text.substr(word, stop - word) == "sub") return true;
      word = stop;
    }
  }
  return false;
}

// Pieces are numbered along the rows: index 5 in a grid of 3 columns and 2 rows is column 2, row
// 1, so its frame starts at (2/3, 1/2). A refused index leaves the frame as it was.
bool SvgDocument::CutPiece(int columns, int rows, int index) {
  if (columns < 1 || rows < 1 || index < 0 || index >= columns * rows) return false;
  frame_ = {.x = static_cast<double>(index % columns) / columns,
            .y = static_cast<double>(index / columns) / rows,
            .width = 1.0 / columns,
            .height = 1.0 / rows};
  return true;
}

void SvgDocument::PlaceOnPage(double page_ratio, double margin) {
  // The drawing fills the page inside the margins along one side and is centred along the other.
  const double inner = 1 - 2 * margin;
  // The margin is a fraction of the page's width in both directions, so the inner height is
  // `page_ratio - 2 * margin` page widths. The larger candidate is the one at which both sides
  // fit. A 100 x 100 drawing with ratio 1.5 and margin 0.1 gives max(125, 76.9) = 125. Both
  // divisors must be above zero.
  const double page_width = std::max(width_ / inner, height_ / (page_ratio - 2 * margin));
  const double page_height = page_width * page_ratio;
  // The page starts left of and above the drawing, hence the negative offsets. In the example
  // above x is -0.125 and the width 1.25, leaving 0.125 on either side.
  frame_ = {.x = -(page_width - width_) / 2 / width_,
            .y = -(page_height - height_) / 2 / height_,
            .width = page_width / width_,
            .height = page_height / height_};
}

engine::Result<engine::Image> SvgDocument::Render(int width, int height, const std::string& css, bool crisp) const {
  engine::Result<Handle> handle = Open(path_, bytes_);
  if (!handle) return handle.error();
  const std::string sheet = (crisp ? std::string(kCrispCss) : std::string()) + css;
  GError* error = nullptr;
  if (!sheet.empty() &&
      !rsvg_handle_set_stylesheet(handle->get(), reinterpret_cast<const guint8*>(sheet.data()), sheet.size(), &error)) {
    return engine::Error{fmt::format("{}: bad stylesheet ({})", path_, TakeMessage(error))};
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  if (crisp) cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
  // The whole drawing is laid out so that the frame fills the image.
  const double full_width = width / frame_.width, full_height = height / frame_.height;
  // For the right half of a drawing in an image 300 wide, the full width is 600 and the viewport
  // starts at -300, so the left half falls off the surface.
  const RsvgRectangle viewport{-frame_.x * full_width, -frame_.y * full_height, full_width, full_height};
  const bool drawn = rsvg_handle_render_document(handle->get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  // Cairo asks for a flush before the pixels are read directly, as pending drawing might not have
  // reached them.
  cairo_surface_flush(surface);
  if (!drawn) {
    cairo_surface_destroy(surface);
    return engine::Error{fmt::format("{}: cannot draw the SVG ({})", path_, TakeMessage(error))};
  }

  // Cairo keeps premultiplied 32-bit words with the top row first; images keep straight RGBA with the bottom first.
  engine::Image image = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* target = image.Row(height - 1 - y);
    for (int x = 0; x < width; ++x, target += 4) {
      // The word is read whole, with alpha in its top byte, so the shifts below hold for either
      // byte order.
      const uint32_t word = source[x];
      const uint32_t alpha = word >> 24;
      target[3] = static_cast<uint8_t>(alpha);
      // Nothing can be recovered from a fully transparent pixel, and the division below needs a
      // nonzero alpha.
      if (alpha == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = (word >> (16 - 8 * channel)) & 0xFF;
        // Undoes the premultiplication, rounding to nearest: value 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. The cap keeps a value above its alpha from wrapping round in the byte.
        target[channel] = static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
      }
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace pack
