// veyrin-atlas: packs the PNG files of one atlas folder into a page and its index, for the build.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/atlas_packer.h"
#include "engine/io/image.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file by stream iterators. A file that cannot be opened gives an empty vector,
// the same as an empty file, and the bytes go on to DecodeImage either way.
std::vector<uint8_t> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The error code keeps create_directories from throwing. If the folder cannot be made, the stream
// does not open, the write leaves it failed and the answer is false. An existing file is replaced
// whole.
bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code code;
  fs::create_directories(file.parent_path(), code);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Packs the PNG files of an atlas folder into NAME.png and its index NAME.atlas."};
  std::string name;
  fs::path out_dir;
  std::vector<fs::path> inputs;
  int most_side = 4096;
  int padding = 2;
  app.add_option("--name", name, "the atlas's name")->required();
  app.add_option("--out-dir", out_dir, "where NAME.png and NAME.atlas go")->required();
  app.add_option("--most-side", most_side, "the largest page side in pixels")->check(CLI::Range(32, 16384));
  app.add_option("--padding", padding, "edge pixels repeated around each sprite")->check(CLI::Range(0, 64));
  app.add_option("inputs", inputs, "the PNG files; each sprite is named for its file")->required();
  // The macro returns from main by itself when the arguments are wrong or help is asked for, so
  // past this line the required options are set and the given numbers are in range.
  CLI11_PARSE(app, argc, argv);
  engine::log::SetQuiet(true);

  std::vector<std::pair<std::string, engine::Image>> images;
  for (const fs::path& input : inputs) {
    engine::Result<engine::Image> image = engine::DecodeImage(ReadFile(input), input.string());
    if (!image) {
      std::fprintf(stderr, "veyrin-atlas: %s\n", image.message().c_str());
      return 1;
    }
    // The sprite's name is the file name without folder or extension: art/leaf.png becomes leaf,
    // and so would icons/leaf.png.
    images.emplace_back(input.stem().string(), std::move(*image));
  }
  engine::Result<engine::PackedAtlas> atlas = engine::PackAtlas(std::move(images), most_side, padding);
  if (!atlas) {
    std::fprintf(stderr, "veyrin-atlas: %s: %s\n", name.c_str(), atlas.message().c_str());
    return 1;
  }
  engine::Result<std::vector<uint8_t>> png = engine::EncodePng(atlas->page);
  if (!png) {
    std::fprintf(stderr, "veyrin-atlas: %s: %s\n", name.c_str(), png.message().c_str());
    return 1;
  }
  // The index gets the page's bare file name, without out_dir.
  const std::string index = engine::AtlasIndexText(*atlas, name + ".png");
  // Files are written only once packing and encoding have both succeeded. The page goes first, and
  // if it fails the index is not attempted.
  if (!WriteFile(out_dir / (name + ".png"), *png) ||
      !WriteFile(out_dir / (name + ".atlas"), std::vector<uint8_t>(index.begin(), index.end()))) {
    std::fprintf(stderr, "veyrin-atlas: cannot write into '%s'\n", out_dir.c_str());
    return 1;
  }
  return 0;
}
