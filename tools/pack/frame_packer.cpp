/*
 * Renders one SVG several times, with style sheets choosing which parts are visible, and packs the
 * results into two bundles. Each frame is rendered once in colour and once as line drawing, so the
 * two lists stay in step. Both lists are complete before the first bundle is written, so a failed
 * render leaves no output.
 */
#include "tools/pack/frame_packer.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/io/bundle_writer.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "tools/pack/svg_render.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFrames = 4;
// The descendants are named as well because a child's own visibility would otherwise override the
// hidden parent.
constexpr const char* kTintCss = ".tint, .tint * { visibility: hidden !important; }";
// The line drawing: every fill white, every stroke as drawn.
constexpr const char* kLineCss =
    "* { fill: #ffffff !important; fill-opacity: 1 !important; } [fill=\"none\"], [fill=\"none\"] * { fill: none "
    "!important; }";

/// Hides the parts of every frame but `frame`.
std::string FrameCss(int frame) {
  // Runs over all possible frames, not just those asked for: with two frames, parts of fa-2 and
  // fa-3 are still hidden in both.
  std::string css;
  for (int other = 0; other < kMostFrames; ++other) {
    if (other == frame) continue;
    css += fmt::format(".fa-{0}, .fa-{0} * {{ visibility: hidden !important; }} ", other);
  }
  return css;
}

engine::Status WriteBundle(const std::string& out, const std::vector<std::vector<uint8_t>>& frames,
                           const FrameOptions& options) {
  // For an output "x/walk.bundle" the internal name is "walk.bundle" and the record is
  // "walk.json".
  const std::string name = fs::path(out).filename().string();
  engine::BundleWriter writer(name);
  std::string textures;
  for (size_t k = 0; k < frames.size(); ++k) {
    if (engine::Status added = writer.Add(fmt::format("frames/{}.png", k), frames[k]); !added) return added;
    // The record lists textures without the ".png" that the entries carry.
    textures += fmt::format("{}\"frames/{}\"", k ? ", " : "", k);
  }
  const std::string record = fmt::format(R"({{"fps": {}, "animType": {}, "textures": [{}]}})", options.fps,
                                         options.ping_pong ? 1 : 0, textures);
  if (engine::Status added = writer.Add(fs::path(name).stem().string() + ".json", record); !added) return added;
  engine::Result<std::vector<uint8_t>> bytes = writer.Finish();
  if (!bytes) return bytes.error();
  std::error_code error;
  fs::create_directories(fs::path(out).parent_path(), error);
  return engine::WriteFileAtomic(out, *bytes);
}

}  // namespace

engine::Status PackFrames(const FrameOptions& options) {
  // The lower bound also guarantees the second frame that is compared after rendering.
  if (options.frames < 2 || options.frames > kMostFrames) {
    return engine::Error{fmt::format("a cell animation has 2 to {} frames, not {}", kMostFrames, options.frames)};
  }
  engine::Result<SvgDocument> svg = SvgDocument::Load(options.svg);
  if (!svg) return svg.error();
  const int width = options.size;
  // `size` is the width; the height follows the drawing's proportions, rounded down: 1024 x 768 at
  // size 512 gives 512 x 384.
  const int height = static_cast<int>(options.size * svg->height() / svg->width());
  std::vector<std::vector<uint8_t>> lines, colours;
  for (int k = 0; k < options.frames; ++k) {
    const std::string frame = FrameCss(k) + kTintCss;
    // Both pairs carry the same frame rules, so a line frame shows the same parts as its coloured
    // one.
    for (auto [css, list] : {std::pair{frame, &colours}, std::pair{kLineCss + std::string(" ") + frame, &lines}}) {
      engine::Result<engine::Image> image = svg->Render(width, height, css, false);
      if (!image) return image.error();
      engine::Result<std::vector<uint8_t>> png = engine::EncodePng(*image);
      if (!png) return png.error();
      list->push_back(std::move(*png));
    }
  }
  // Compares the encoded PNG bytes of frames 0 and 1. This catches a drawing without later frames
  // before anything is written.
  if (colours[0] == colours[1]) {
    return engine::Error{fmt::format("{}: its frames are all the same; it has no parts of class fa-1", options.svg)};
  }
  if (engine::Status written = WriteBundle(options.line_out, lines, options); !written) return written;
  return WriteBundle(options.colour_out, colours, options);
}

}  // namespace pack
