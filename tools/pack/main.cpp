// veyrin-pack: turns the drawings in content/ into what the content server serves.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "tools/pack/bundle_packer.h"
#include "tools/pack/frame_packer.h"
#include "tools/pack/picture_packer.h"
#include "tools/pack/svg_render.h"

namespace {

// Errors go to stderr with exit code 1; the report goes to stdout, and only when verbose.
int RunPicture(const pack::PictureOptions& options, bool verbose) {
  engine::Result<pack::PictureReport> report = pack::PackPicture(options);
  if (!report) {
    std::fprintf(stderr, "veyrin-pack: %s\n", report.message().c_str());
    return 1;
  }
  if (verbose) {
    const pack::PictureReport& r = *report;
    std::printf(
        "%s: %d x %d, %d regions, %d groups, %d sub-colour parts, %d slivers merged, %d specks into the line\n"
        "  render %.0f ms, lines %.0f ms, regions %.0f ms, encode %.0f ms\n",
        options.out.c_str(), r.width, r.height, r.regions, r.groups, r.sub_regions, r.merged_slivers,
        r.absorbed_slivers, r.render_ms, r.lines_ms, r.regions_ms, r.encode_ms);
  }
  return 0;
}

/// Renders a drawing as it stands into a PNG of the given size: the server's covers, icons and frames.
int RunImage(const std::string& svg_path, const std::string& out, int width, int height) {
  // Prefixes each message with the drawing's path, even when it is the write that failed, and
  // returns the exit code so that callers can leave in one statement.
  auto fail = [&](const std::string& message) {
    std::fprintf(stderr, "veyrin-pack: %s: %s\n", svg_path.c_str(), message.c_str());
    return 1;
  };
  engine::Result<pack::SvgDocument> svg = pack::SvgDocument::Load(svg_path);
  if (!svg) return fail(svg.message());
  // Passes the same style and flag as the bundle packer does for its drawings, so both render
  // alike; only the size is the caller's choice.
  engine::Result<engine::Image> image = svg->Render(width, height, "", false);
  if (!image) return fail(image.message());
  engine::Result<std::vector<uint8_t>> png = engine::EncodePng(*image);
  if (!png) return fail(png.message());
  if (engine::Status written = engine::WriteFileAtomic(out, *png); !written) return fail(written.message());
  return 0;
}

}  // namespace

// Declares the commands, parses, converts the two options that need more than the parser offers,
// then runs the chosen command. The parser writes straight into the option structs and strings
// declared here, so they must stay alive until parsing is done. Exit codes set here are 0 for
// success, 1 for a failed job and 2 for a badly formed option; the parser returns its own codes.
int main(int argc, char** argv) {
  CLI::App app{"Packs drawings into pictures for the content server."};
  // Exactly one command must be given, which the chain of checks at the end relies on.
  app.require_subcommand(1);
  // Belongs to the program and not to a command, so it goes before the command's name; only the
  // picture command reads it.
  bool verbose = false;
  app.add_flag("-v,--verbose", verbose, "Print what each picture holds and how long it took");

  pack::PictureOptions picture;
  // Kept as text until after parsing; empty means the option was not given and the picture's own
  // default stands.
  std::string line_colour;
  CLI::App* picture_command = app.add_subcommand("picture", "Turn a flat-colour SVG into a picture container");
  picture_command->add_option("svg", picture.svg, "The drawing")->required()->check(CLI::ExistingFile);
  picture_command->add_option("out", picture.out, "The container to write (.npic)")->required();
  picture_command->add_option("--thumbnail", picture.thumbnail, "Also write the line drawing, small, as PNG");
  picture_command->add_option("--colored-thumbnail", picture.colored_thumbnail,
                              "Also write the finished picture, small, as PNG");
  picture_command->add_flag("--colour-image", picture.colour_image, "Ship the full-colour render as the colours");
  picture_command->add_flag("--own-line-colours", picture.own_line_colours, "Shade each line after its colour");
  picture_command->add_option("--line-colour", line_colour, "Have the game draw the lines in this colour (RRGGBB)");
  picture_command->add_flag("--no-group-table", picture.no_group_table, "Let the game group the colours itself");
  picture_command->add_option("--line-width", picture.line_width, "Width of the boundary lines in pixels")
      ->check(CLI::Range(1.0, 24.0));
  std::string jigsaw_piece;
  picture_command->add_option(
      "--jigsaw-piece", jigsaw_piece,
      "Pack only one piece of the drawing cut into a grid: COLUMNSxROWS:INDEX, from the top left");
  picture_command
      ->add_option("--colour-tolerance", picture.colour_tolerance, "Colours this close on every channel share a group")
      ->check(CLI::Range(0, 64));

  bool unchecked = false;
  picture_command->add_flag("--unchecked", unchecked,
                            "Pack it though parts are too narrow to paint or colours too alike to tell apart");

  std::string image_svg;
  std::string image_out;
  int image_width = 0;
  int image_height = 0;
  CLI::App* image_command = app.add_subcommand("image", "Render an SVG drawing into a PNG");
  image_command->add_option("svg", image_svg, "The drawing")->required()->check(CLI::ExistingFile);
  image_command->add_option("out", image_out, "The PNG to write")->required();
  // Zero and negative sizes are turned away by the parser, before a render is tried. Width and
  // height are independent, so keeping the drawing's proportions is up to the caller.
  image_command->add_option("--width", image_width, "Width in pixels")->required()->check(CLI::Range(1, 4096));
  image_command->add_option("--height", image_height, "Height in pixels")->required()->check(CLI::Range(1, 4096));

  pack::BundleOptions bundle;
  CLI::App* bundle_command = app.add_subcommand("bundle", "Pack a folder into a bundle, drawings rendered as PNG");
  bundle_command->add_option("folder", bundle.folder, "The folder")->required()->check(CLI::ExistingDirectory);
  bundle_command->add_option("out", bundle.out, "The bundle to write")->required();
  bundle_command->add_option("--name", bundle.name, "The internal name; the file name of the output by default");
  bundle_command->add_flag("--scramble", bundle.scramble, "Wrap it as a downloaded scene bundle");

  // The frame size has no option here, so it stays at the struct's default of 512.
  pack::FrameOptions frames;
  CLI::App* frames_command =
      app.add_subcommand("frames", "Make an animated picture's cell animation, as lines and as coloured");
  frames_command->add_option("svg", frames.svg, "The drawing, with its later frames in classes fa-1 to fa-3")
      ->required()
      ->check(CLI::ExistingFile);
  // Positional arguments fill in the order they are declared: drawing, line bundle, coloured
  // bundle. Swapping these declarations would swap the outputs.
  frames_command->add_option("line", frames.line_out, "The bundle of line frames to write")->required();
  frames_command->add_option("colour", frames.colour_out, "The bundle of coloured frames to write")->required();
  // The same range is checked again in PackFrames against kMostFrames; a change to one needs the
  // other.
  frames_command->add_option("--frames", frames.frames, "How many frames")->check(CLI::Range(2, 4));
  frames_command->add_option("--fps", frames.fps, "Frames a second")->check(CLI::Range(1, 30));
  frames_command->add_flag("--ping-pong", frames.ping_pong, "Play forth and back rather than round");

  // This macro returns from main on a parse error or a help request, so nothing below runs in
  // those cases.
  CLI11_PARSE(app, argc, argv);
  engine::log::SetQuiet(true);

  if (!line_colour.empty()) {
    // std::stoul alone would accept signs, leading blanks and a "0x" prefix, and throw on other
    // text. After this check it cannot throw, and the value fits 24 bits: "ff8000" becomes
    // 0xFF8000, while "0x80ff" is refused for its x.
    if (line_colour.size() != 6 || line_colour.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      std::fprintf(stderr, "veyrin-pack: --line-colour takes six hex digits, not '%s'\n", line_colour.c_str());
      return 2;
    }
    picture.custom_line_colour = static_cast<uint32_t>(std::stoul(line_colour, nullptr, 16));
  }
  if (!jigsaw_piece.empty()) {
    pack::PictureOptions::JigsawPiece piece;
    char x = 0, colon = 0;
    std::istringstream text(jigsaw_piece);
    // Reading the last number runs to the end of the text and sets eof, so anything left over is
    // an error: "3x2:4" gives 3 columns, 2 rows and index 4, while "3x2:4z" is refused. Only the
    // form is checked here; the numbers are passed on as read.
    if (!(text >> piece.columns >> x >> piece.rows >> colon >> piece.index) || x != 'x' || colon != ':' ||
        !text.eof()) {
      std::fprintf(stderr, "veyrin-pack: --jigsaw-piece takes COLUMNSxROWS:INDEX, not '%s'\n", jigsaw_piece.c_str());
      return 2;
    }
    picture.jigsaw_piece = piece;
  }
  // The option is worded the other way round from the field: checks are on unless --unchecked is
  // given.
  picture.paint_checks = !unchecked;
  if (picture_command->parsed()) return RunPicture(picture, verbose);
  if (image_command->parsed()) return RunImage(image_svg, image_out, image_width, image_height);
  if (frames_command->parsed()) {
    // The message comes back without the program's name, which is added here as for the other
    // commands.
    if (engine::Status packed = pack::PackFrames(frames); !packed) {
      std::fprintf(stderr, "veyrin-pack: %s\n", packed.message().c_str());
      return 1;
    }
    return 0;
  }
  if (bundle_command->parsed()) {
    if (engine::Status packed = pack::PackBundle(bundle); !packed) {
      std::fprintf(stderr, "veyrin-pack: %s\n", packed.message().c_str());
      return 1;
    }
    return 0;
  }
  // Gives main a result after the last command check; a command line without a command has already
  // been turned away by the parser.
  return 2;
}
