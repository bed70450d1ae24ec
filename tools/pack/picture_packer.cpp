/*
 * Packs an SVG drawing into a picture container. PackPicture renders the drawing several times
 * under different style sheets, builds line coverage from colour boundaries and strokes, and has
 * FindRegions cut the page into regions along those lines. The map from pixel to region then ties
 * the later steps together: it places sub-colour parts in their parents and picks the colour
 * beneath each pixel of the finished picture. Coverage must be final before the images are made,
 * because FindRegions may still turn slivers into line. Images, metadata and the optional area
 * block are joined in memory, and the container is the last file written.
 */
#include "tools/pack/picture_packer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "engine/io/image.h"
#include "picture/container/image_data_parser.h"
#include "tools/pack/colour_groups.h"
#include "tools/pack/line_art.h"
#include "tools/pack/paintable.h"
#include "tools/pack/regions.h"
#include "tools/pack/svg_render.h"
#include "tools/pack/thumbnail.h"

namespace pack {
namespace {

constexpr int kLongSide = 2048;
constexpr int kThumbnailFactor = 4;
// Pixels at least this covered are line; the game reads it back from the metadata as 255 minus `lineFactorDiff`.
constexpr uint8_t kLineThreshold = 128;
constexpr uint32_t kInk = 0x33303A;
constexpr double kOwnLineShade = 0.55;
constexpr int kColourImageQuality = 92;
// A drawing of another shape lies on its page with this margin, in fractions of the page's width.
constexpr double kPageMargin = 0.04;
// Faults listed when a picture is refused; the rest are counted.
constexpr size_t kFaultsShown = 12;
// Region ids are 16 bits in the game's grid, and 0xFFFF means none.
constexpr size_t kMostRegions = 65534;

// Sub-colour parts are drawn apart: hidden from the main colours, alone in their own render. Tints (class "tint":
// gradients, shading) belong to the colour image only. The later frames of an animated picture's cell animation
// (classes "fa-1" to "fa-3") belong to no render of the picture itself.
const std::string kLaterFrames = ".fa-1, .fa-1 *, .fa-2, .fa-2 *, .fa-3, .fa-3 *";
// Tints and sub-colour parts stay visible here, unlike in the fills and strokes sheets.
const std::string kPictureCss = kLaterFrames + " { visibility: hidden !important; }";
// Strokes are dropped because they reach coverage through their own render; here they would count
// as fill colours.
const std::string kFillsCss = "* { stroke: none !important; } .sub, .sub *, .tint, .tint *, " + kLaterFrames +
                              " { visibility: hidden !important; }";
// Strokes in black over white fills, so that a shape drawn later hides the strokes beneath it.
const std::string kStrokesCss =
    "* { fill: #ffffff !important; fill-opacity: 1 !important; opacity: 1 !important; }"
    " [fill=\"none\"], [fill=\"none\"] * { fill: none !important; }"
    " [stroke]:not([stroke=\"none\"]) { stroke: #000000 !important; stroke-opacity: 1 !important; }"
    " .sub, .sub *, .tint, .tint *, " +
    kLaterFrames + " { visibility: hidden !important; }";
// The order of the rules matters: selectors of equal weight are settled by the last one, so a
// sub-colour part inside a later frame is hidden again after the second rule has shown it.
const std::string kSubCss =
    "* { stroke: none !important; visibility: hidden !important; } .sub, .sub * { visibility: visible !important; } " +
    kLaterFrames + " { visibility: hidden !important; }";

using Clock = std::chrono::steady_clock;

// Also moves `start` to now, so that successive calls time successive steps without a gap.
double Since(Clock::time_point& start) {
  const Clock::time_point now = Clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - start).count();
  start = now;
  return ms;
}

// Bits above the lowest 24 are ignored at shifts 16, 8 and 0, so a colour that carries the
// 0x1000000 mark can be passed as it is.
int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

void SetPixel(uint8_t* pixel, uint32_t colour, uint8_t alpha) {
  pixel[0] = static_cast<uint8_t>(Channel(colour, 16));
  pixel[1] = static_cast<uint8_t>(Channel(colour, 8));
  pixel[2] = static_cast<uint8_t>(Channel(colour, 0));
  pixel[3] = alpha;
}

uint32_t Mix(uint32_t under, uint32_t over, int alpha) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    // Adding 127 rounds to the nearest value instead of down. White under 0x33 at alpha 128 gives
    // (255 * 127 + 51 * 128 + 127) / 255 = 153.
    const int value = (Channel(under, shift) * (255 - alpha) + Channel(over, shift) * alpha + 127) / 255;
    out |= static_cast<uint32_t>(value) << shift;
  }
  return out;
}

uint32_t Shade(uint32_t colour, double factor) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) out |= static_cast<uint32_t>(std::lround(Channel(colour, shift) * factor)) << shift;
  return out;
}

/// A sub-colour part: pixels inside a parent region that the game paints in the group's second colour.
struct SubPart {
  int32_t parent = -1;  // region index
  uint32_t colour = 0;
  std::vector<Run> runs;
  int32_t cx = 0, cy = 0;
};

// Renders the sub-colour parts alone, labels them with FindRegions and clips each to one parent
// region. On a failed render the list is empty and only `status` tells that apart from a drawing
// without usable parts.
std::vector<SubPart> FindSubParts(const SvgDocument& svg, int w, int h, const std::vector<int32_t>& region_at,
                                  engine::Status& status) {
  engine::Result<engine::Image> render = svg.Render(w, h, kSubCss, true);
  if (!render) {
    status = render.error();
    return {};
  }
  ColourMap colours = ColoursOf(*render);
  // Outside the parts is "line" to the labelling, so that each part comes out as a region of its own.
  std::vector<uint8_t> mask(static_cast<size_t>(w) * h);
  // Reads the alpha byte: at least half opaque counts as inside a part.
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = render->pixels[4 * i + 3] < 128 ? 255 : 0;
  // The low limits keep small parts from being treated as slivers. FindRegions may write to the
  // mask, which is not needed afterwards.
  RegionMap parts = FindRegions(colours, mask, {.line_threshold = 128, .least_area = 1, .least_radius = 0});

  std::vector<SubPart> out;
  for (const Region& part : parts.regions) {
    // The parent is the region that holds most of the part; only the pixels inside it belong to the part.
    std::map<int32_t, int64_t> overlap;
    for (const Run& run : part.runs) {
      for (int32_t x = run.x; x < run.x + run.length; ++x) {
        const int32_t region = region_at[static_cast<size_t>(run.y) * w + x];
        // Line pixels hold -1 and cast no vote.
        if (region >= 0) ++overlap[region];
      }
    }
    // A part wholly under lines has no region to belong to and is dropped.
    if (overlap.empty()) continue;
    // On a tie the lowest region index wins, since the map is sorted by key and max_element
    // returns the first of equals.
    const int32_t parent =
        std::max_element(overlap.begin(), overlap.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    SubPart sub{.parent = parent, .colour = part.colour};
    for (const Run& run : part.runs) {
      for (int32_t x = run.x; x < run.x + run.length;) {
        // Cuts the run wherever it leaves the parent. A run at x 10 of length 10 with pixels 14
        // and 15 outside the parent yields runs 10 to 13 and 16 to 19.
        if (region_at[static_cast<size_t>(run.y) * w + x] != parent) {
          ++x;
          continue;
        }
        const int32_t start = x;
        while (x < run.x + run.length && region_at[static_cast<size_t>(run.y) * w + x] == parent) ++x;
        sub.runs.push_back({run.y, start, x - start});
      }
    }
    if (sub.runs.empty()) continue;
    // A point on an actual run lies inside the part for certain, which the mean of its pixels
    // would not for a ring or a crescent.
    const Run& middle = sub.runs[sub.runs.size() / 2];
    sub.cx = middle.x + middle.length / 2;
    sub.cy = middle.y;
    out.push_back(std::move(sub));
  }
  return out;
}

// The two lists run in parallel: the start of a run as a pixel index, and its length. With a width
// of 2048, a run at row 3, x 10 starts at 10 + 3 * 2048 = 6154. The width must be that of the
// picture the runs came from.
Tessary::RoomAreaRawData AreaOf(int32_t id, const std::vector<Run>& runs, int width) {
  Tessary::RoomAreaRawData area{.roomID = id};
  for (const Run& run : runs) {
    area.indexList.push_back(run.x + width * run.y);
    area.sizeList.push_back(run.length);
  }
  return area;
}

engine::Status WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Written beside the target and renamed over it, so that a failed run never leaves half a file.
  const std::filesystem::path target(path);
  if (target.has_parent_path()) {
    // A folder that cannot be made is not reported here; opening the file inside it then fails and
    // gives the error.
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
  }
  const std::string temporary = path + ".part";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return engine::Error{fmt::format("{}: cannot write the file", path)};
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) return engine::Error{fmt::format("{}: {}", path, error.message())};
  return {};
}

/// The faults, each with its places in the drawing's own coordinates, so that the artist finds the parts to redraw.
std::string DescribeFaults(const PictureOptions& options, const SvgDocument& svg,
                           const std::vector<PaintFault>& faults) {
  std::string text = fmt::format("{}: the picture {} cannot be painted on a phone:", options.svg,
                                 std::filesystem::path(options.out).stem().string());
  const size_t shown = std::min(faults.size(), kFaultsShown);
  for (size_t i = 0; i < shown; ++i) {
    text += "\n  " + faults[i].what;
    // The first place follows " at ", a second one " and ", so a pair of colours reads as one
    // sentence with two points.
    const char* joint = " at ";
    for (const PaintFault::Place& place : faults[i].places) {
      const auto [x, y] = svg.DrawingPoint(place.x, place.y);
      text += fmt::format("{}{:.0f}, {:.0f}", joint, x, y);
      joint = " and ";
    }
  }
  if (faults.size() > shown) text += fmt::format("\n  and {} more", faults.size() - shown);
  return text;
}

// Puts the drawing's name before the encoder's message, since the encoder is given only the
// pixels.
engine::Result<std::vector<uint8_t>> Png(const engine::Image& image, const std::string& what) {
  engine::Result<std::vector<uint8_t>> png = engine::EncodePng(image);
  if (!png) return engine::Error{fmt::format("{}: {}", what, png.message())};
  return png;
}

}  // namespace

engine::Result<PictureReport> PackPicture(const PictureOptions& options) {
  Clock::time_point clock = Clock::now();
  engine::Result<SvgDocument> loaded = SvgDocument::Load(options.svg);
  if (!loaded) return loaded.error();
  // Cutting comes before the shape is measured, because the width and height read below must be
  // those of the piece.
  if (const auto& piece = options.jigsaw_piece; piece && !loaded->CutPiece(piece->columns, piece->rows, piece->index)) {
    return engine::Error{fmt::format("{}: there is no piece {} in a jigsaw of {} x {}", options.svg, piece->index,
                                     piece->columns, piece->rows)};
  }
  SvgDocument& svg = *loaded;

  PictureReport report;
  // Height over width. Only 1 and 2 are used as they are; other drawings go on the page they fill
  // better. A drawing of ratio 1.5 would cover 1 / 1.5 = 67% of a square page but 1.5 / 2 = 75% of
  // a tall one, margins aside; the two are equal at the square root of 2.
  const double ratio = svg.height() / svg.width();
  if (std::abs(ratio - 1.0) >= 1e-6 && std::abs(ratio - 2.0) >= 1e-6) {
    if (options.jigsaw_piece) {
      return engine::Error{fmt::format("{}: its jigsaw pieces are {:g} x {:g}; the pieces must come out square",
                                       options.svg, svg.width(), svg.height())};
    }
    // Of the two pages, the one that the drawing covers more of.
    svg.PlaceOnPage(ratio > std::numbers::sqrt2 ? 2.0 : 1.0, kPageMargin);
  }
  // The ratio is measured again because PlaceOnPage may have changed it. A square page gives 2048
  // x 2048, a tall one 1024 x 2048.
  report.width = std::abs(svg.height() / svg.width() - 1.0) < 1e-6 ? kLongSide : kLongSide / 2;
  report.height = kLongSide;
  const int w = report.width, h = report.height;

  // The fills are rendered twice: at double size to find the colour boundaries, and at the
  // picture's size to give each pixel its colour.
  engine::Result<engine::Image> fine = svg.Render(2 * w, 2 * h, kFillsCss, true);
  if (!fine) return fine.error();
  engine::Result<engine::Image> flat = svg.Render(w, h, kFillsCss, true);
  if (!flat) return flat.error();
  engine::Result<engine::Image> strokes = svg.Render(w, h, kStrokesCss, false);
  if (!strokes) return strokes.error();
  report.render_ms = Since(clock);

  const ColourMap colours = ColoursOf(*flat);
  std::vector<uint8_t> coverage = BoundaryCoverage(ColoursOf(*fine), options.line_width);
  const ColourMap stroked = ColoursOf(*strokes);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // Strokes are black on white, so 255 minus the green channel is how much stroke covers the
    // pixel: 55 gives 200. The maximum lets a stroke along a boundary strengthen the line without
    // adding to it twice.
    coverage[i] = std::max(coverage[i], static_cast<uint8_t>(255 - Channel(stroked.colours[i], 8)));
  }
  // Must run before the labelling, which takes the coverage as it stands to decide where one
  // region ends.
  CloseGaps(colours, kLineThreshold, coverage);
  report.lines_ms = Since(clock);

  // Absorbed slivers are written into `coverage` as full line, so the images drawn from it below
  // agree with the regions.
  RegionMap map = FindRegions(colours, coverage, {.line_threshold = kLineThreshold});
  std::vector<Region>& regions = map.regions;
  report.merged_slivers = map.merged_slivers;
  report.absorbed_slivers = map.absorbed_slivers;
  if (regions.empty()) return engine::Error{fmt::format("{}: the drawing has no region to paint", options.svg)};

  // Holds the region index for each pixel and -1 on lines. Merged slivers are included, since
  // their runs were added to the region that took them in.
  std::vector<int32_t> region_at(static_cast<size_t>(w) * h, -1);
  for (size_t r = 0; r < regions.size(); ++r) {
    for (const Run& run : regions[r].runs) {
      std::fill_n(region_at.begin() + static_cast<size_t>(run.y) * w + run.x, run.length, static_cast<int32_t>(r));
    }
  }
  std::vector<SubPart> subs;
  if (svg.HasSubColourParts()) {
    engine::Status status;
    subs = FindSubParts(svg, w, h, region_at, status);
    if (!status) return status.error();
  }
  // Parts and regions share one range of ids, so they count against the limit together.
  if (regions.size() + subs.size() > kMostRegions) {
    return engine::Error{
        fmt::format("{}: {} regions are more than a picture can hold", options.svg, regions.size() + subs.size())};
  }
  std::vector<uint32_t> sub_colour_of(regions.size(), 0);
  for (const SubPart& sub : subs) {
    // Bit 24 marks the colour as set, so that black, 0x000000, is not mistaken for no colour. With
    // several parts in one region, the first decides the second colour used for grouping.
    if (sub_colour_of[sub.parent] == 0) sub_colour_of[sub.parent] = sub.colour | 0x1000000;
  }
  const std::vector<ColourGroup> groups = GroupColours(regions, sub_colour_of, options.colour_tolerance);
  if (options.paint_checks) {
    // Done before the metadata and images are built, so that a refused picture costs no encoding.
    const std::vector<PaintFault> faults = FindPaintFaults(regions, groups, w, h, options.line_width);
    if (!faults.empty()) return engine::Error{DescribeFaults(options, svg, faults)};
  }
  report.regions = static_cast<int>(regions.size());
  report.groups = static_cast<int>(groups.size());
  report.sub_regions = static_cast<int>(subs.size());
  report.regions_ms = Since(clock);

  // Metadata. Region ids run from 1 in the order of the regions' lowest pixels; sub-colour parts come after all
  // regions, so each has a larger id than its parent.
  Tessary::ImageData data;
  Tessary::ImageMetaData& meta = data.metaData;
  // Regions take the colour of their group rather than their own, so slight differences within the
  // tolerance disappear from the picture.
  std::vector<uint32_t> paint_colour(regions.size());
  for (const ColourGroup& group : groups) {
    for (int32_t r : group.regions) paint_colour[r] = group.colour;
  }
  Tessary::RoomAreaData areas;
  for (size_t r = 0; r < regions.size(); ++r) {
    const Region& region = regions[r];
    // Ids are region indices plus one; every id written below, parents and group members included,
    // needs the same shift.
    const int32_t id = static_cast<int32_t>(r + 1);
    meta.roomDatas.push_back({.id = id,
                              .valid = 1,
                              .px = region.cx,
                              .py = region.cy,
                              .pr = region.radius,
                              .R = Channel(paint_colour[r], 16),
                              .G = Channel(paint_colour[r], 8),
                              .B = Channel(paint_colour[r], 0),
                              .useAreaData = region.merged ? 1 : 0});
    // A merged region consists of pieces that lines keep apart, so its pixels are listed run by
    // run. An unmerged region is a single connected patch and needs no list.
    if (region.merged) areas.datas.push_back(AreaOf(id, region.runs, w));
  }
  for (size_t s = 0; s < subs.size(); ++s) {
    const SubPart& sub = subs[s];
    // Continues after the regions: with 300 regions the first part gets id 301.
    const int32_t id = static_cast<int32_t>(regions.size() + s + 1);
    meta.roomDatas.push_back({.id = id,
                              .parent = sub.parent + 1,
                              .valid = 1,
                              .px = sub.cx,
                              .py = sub.cy,
                              .R = Channel(sub.colour, 16),
                              .G = Channel(sub.colour, 8),
                              .B = Channel(sub.colour, 0),
                              .useAreaData = 1});
    areas.datas.push_back(AreaOf(id, sub.runs, w));
  }
  if (!options.no_group_table) {
    for (size_t g = 0; g < groups.size(); ++g) {
      const ColourGroup& group = groups[g];
      Tessary::RoomGroupData entry{.id = static_cast<int32_t>(g + 1),
                                   .R = Channel(group.colour, 16),
                                   .G = Channel(group.colour, 8),
                                   .B = Channel(group.colour, 0)};
      // Zero stands for no second colour.
      if (group.sub_colour) {
        entry.SR = Channel(group.sub_colour, 16);
        entry.SG = Channel(group.sub_colour, 8);
        entry.SB = Channel(group.sub_colour, 0);
      }
      for (int32_t r : group.regions) entry.roomIds.push_back(r + 1);
      meta.roomGroupsData.push_back(std::move(entry));
    }
  }
  // Region colours are already merged, so building groups by colour needs only a little tolerance.
  meta.colorDiff = 2;
  // Comes to 127, and has to follow the threshold that FindRegions was given, or the line image
  // would no longer match the regions.
  meta.lineFactorDiff = 255 - kLineThreshold;
  meta.size = std::max(w, h);
  meta.width = w;
  meta.height = h;
  meta.useOriginLineColor = options.own_line_colours ? 1 : 0;
  meta.useOriginPicColor = options.colour_image ? 1 : 0;
  if (options.custom_line_colour) {
    meta.useCustomLineColor = 1;
    meta.customLineColor_R = Channel(*options.custom_line_colour, 16);
    meta.customLineColor_G = Channel(*options.custom_line_colour, 8);
    meta.customLineColor_B = Channel(*options.custom_line_colour, 0);
  }
  meta.scaleNumWhenOver100 = 0.8;

  // The line image carries the coverage in its alpha; the finished picture lays the lines over the group colours.
  const uint32_t ink = options.custom_line_colour.value_or(kInk);
  // The same lines are laid out three ways: with coverage as alpha for the container, over white
  // for the icon and the plain thumbnail, and over the paint colours for the coloured thumbnail.
  engine::Image lines = engine::Image::Blank(w, h, engine::PixelFormat::RGBA32);
  engine::Image on_paper = engine::Image::Blank(w, h, engine::PixelFormat::RGBA32);
  engine::Image finished = engine::Image::Blank(w, h, engine::PixelFormat::RGBA32);
  // Stays empty when there are no parts, which the pixel loop checks before indexing it.
  std::vector<uint32_t> sub_at;
  if (!subs.empty()) {
    sub_at.assign(static_cast<size_t>(w) * h, 0);
    for (const SubPart& sub : subs) {
      for (const Run& run : sub.runs) {
        // The same mark in bit 24 keeps a black part distinct from a pixel without one; the mask
        // in the loop below removes it again.
        std::fill_n(sub_at.begin() + static_cast<size_t>(run.y) * w + run.x, run.length, sub.colour | 0x1000000);
      }
    }
  }
  for (size_t i = 0; i < coverage.size(); ++i) {
    const int32_t region = region_at[i];
    // Under a line there is no region, but a partly covered pixel still shows what lies beneath:
    // at coverage 200, 55 parts in 255 come from the flat colour of the drawing.
    uint32_t base = region >= 0 ? paint_colour[region] : colours.colours[i];
    if (!sub_at.empty() && sub_at[i]) base = sub_at[i] & 0xFFFFFF;
    // The shade comes from the drawing's own colour at this pixel, not from the group colour,
    // since line pixels belong to no group.
    const uint32_t line = options.own_line_colours ? Shade(colours.colours[i], kOwnLineShade) : ink;
    SetPixel(&lines.pixels[4 * i], line, coverage[i]);
    SetPixel(&on_paper.pixels[4 * i], Mix(0xFFFFFF, line, coverage[i]), 255);
    SetPixel(&finished.pixels[4 * i], Mix(base, line, coverage[i]), 255);
  }

  engine::Result<std::vector<uint8_t>> line_png = Png(lines, options.svg);
  if (!line_png) return line_png.error();
  data.imageBytes = std::move(*line_png);
  const engine::Image icon = Shrink(on_paper, kThumbnailFactor);
  engine::Result<std::vector<uint8_t>> icon_png = Png(icon, options.svg);
  if (!icon_png) return icon_png.error();
  // Copied rather than moved, because the same bytes are written to the thumbnail file below.
  data.imageIconBytes = *icon_png;
  if (options.colour_image) {
    engine::Result<engine::Image> full = svg.Render(w, h, kPictureCss, false);
    if (!full) return full.error();
    const ColourMap painted = ColoursOf(*full);
    // Writes the colours back with full alpha, as JPEG has no transparency.
    for (size_t i = 0; i < painted.colours.size(); ++i) SetPixel(&full->pixels[4 * i], painted.colours[i], 255);
    engine::Result<std::vector<uint8_t>> jpeg = engine::EncodeJpeg(*full, kColourImageQuality);
    if (!jpeg) return engine::Error{fmt::format("{}: {}", options.svg, jpeg.message())};
    data.imageOriginalColorBytes = std::move(*jpeg);
  }

  std::vector<uint8_t> container = Tessary::ImageDataParser::ToImageDataBytes(data);
  if (!areas.datas.empty()) {
    // The writer stops at the colour image; the region-area block follows it.
    const std::vector<uint8_t> block = Tessary::ImageDataParser::RoomAreaDataToBytes(areas);
    const auto length = static_cast<uint32_t>(block.size());
    // The length goes first, lowest byte first: 300 is written as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) container.push_back(static_cast<uint8_t>(length >> (8 * i)));
    container.insert(container.end(), block.begin(), block.end());
  }

  // The thumbnails go out before the container, so a thumbnail that cannot be written leaves an
  // earlier container untouched.
  if (!options.thumbnail.empty()) {
    if (engine::Status written = WriteFile(options.thumbnail, *icon_png); !written) return written.error();
  }
  if (!options.colored_thumbnail.empty()) {
    engine::Result<std::vector<uint8_t>> png = Png(Shrink(finished, kThumbnailFactor), options.svg);
    if (!png) return png.error();
    if (engine::Status written = WriteFile(options.colored_thumbnail, *png); !written) return written.error();
  }
  if (engine::Status written = WriteFile(options.out, container); !written) return written.error();
  // Covers everything since the grouping: metadata, images, encoding and the writing of files.
  report.encode_ms = Since(clock);
  return report;
}

}  // namespace pack
