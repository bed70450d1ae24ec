// veyrin-bench: measures the picture pipeline and prints one "name value" line per figure.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spng.h>

#include "doubled_picture.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gallery_frame_figure.h"
#include "idle_cpu_figure.h"
#include "list_scroll_figure.h"
#include "paint_bench.h"
#include "picture/container/image_data_parser.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/processing/texture_process_task.h"
#include "picture/tasks/task_managers.h"
#include "start_to_home_figure.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

// Enough runs for a steady median on a loaded machine, few enough to finish in seconds.
constexpr int kRuns = 9;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Takes a copy, so the caller's samples keep their order. There must be at least one value. Nine
// values give the fifth smallest; an even count gives the upper of the two middle ones.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Counts only until the callable returns: work that it hands to another thread and does not wait
// for is left out.
template <typename F>
double Time(F&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Milliseconds(Clock::now() - start);
}

// One pass through BuildModel. The parse and prepare times are parts of total_ms, not additions to
// it. ok stays false when the container does not parse or the task ends without a model, and the
// counts are then zero.
struct ModelRun {
  double total_ms = 0;
  double parse_ms = 0;
  double prepare_ms = 0;
  size_t regions = 0;
  size_t groups = 0;
  bool ok = false;
};

/// From the container's bytes to the finished model, through the real task, its worker and the region finders;
/// the main thread runs frames meanwhile, as the game does.
ModelRun BuildModel(const Bytes& container) {
  ModelRun run;
  const Clock::time_point start = Clock::now();
  std::optional<Tessary::ImageData> parsed = Tessary::ImageDataParser::ToImageData(container);
  if (!parsed) return run;
  run.parse_ms = Milliseconds(Clock::now() - start);
  auto task = std::make_shared<Tessary::TextureProcessTask>(
      std::make_shared<const Tessary::ImageData>(std::move(*parsed)), "bench", Tessary::PaintSetting::roomGroupSortType,
      Tessary::PaintSetting::AllowUsePremultipliedLineTex, true);
  std::shared_ptr<Tessary::PaintTextureData> model;
  bool done = false;
  // Set before Start, so that the end of the task cannot be missed. The result is fetched before
  // Dispose, and done comes last because it ends the frame loop below. The lambda refers to locals
  // of this function, which stay alive since the function does not leave before done is set.
  task->onComplete = [&](Tessary::Task& finished) {
    model = static_cast<Tessary::TextureProcessTask&>(finished).GetResult();
    finished.Dispose();
    done = true;
  };
  // Only the part of the task that runs inside the Start call itself. What follows during the
  // frames shows up in the total alone.
  run.prepare_ms = Time([&] { task->Start(); });
  while (!done) engine::Frame::Run(0);
  // Read before the regions are counted and the model is let go, so neither is part of the time.
  run.total_ms = Milliseconds(Clock::now() - start);
  if (model) {
    run.ok = true;
    run.regions = model->rooms.size();
    run.groups = model->roomGroups.size();
  }
  model.reset();
  Tessary::GridCoreData::ClearCurrent();
  return run;
}

/// The buffer that libspng's decode writes into, made and written once before any run is timed: neither clearing
/// it nor the system's first touch of its pages is part of the decode, and at 4096 pixels a side a fresh buffer of
/// 64 MB (handed out anew by the allocator for every run) would lift the floor by a sixth.
std::optional<std::vector<uint8_t>> LibspngBuffer(const Bytes& png) {
  // This context only finds out the decoded size, at four bytes a pixel: 2048 by 2048 pixels need
  // 16,777,216 bytes. The vector constructor then fills that many with zeros, which is the first
  // write to the memory.
  spng_ctx* context = spng_ctx_new(0);
  spng_set_png_buffer(context, png.data(), png.size());
  size_t size = 0;
  const int error = spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size);
  spng_ctx_free(context);
  if (error != 0) return std::nullopt;
  return std::vector<uint8_t>(size);
}

/// libspng's own decode of the PNG into a plain buffer of RGBA pixels, in the file's row order: the floor under
/// any decode of ours, and what the model's time is measured against. None when libspng cannot decode it.
std::optional<double> LibspngDecodeMs(const Bytes& png, std::vector<uint8_t>& pixels) {
  // Declared outside the lambda so that the decode's outcome survives the timing. Creating and
  // freeing the context count as part of the floor. The buffer must have the size that
  // LibspngBuffer found for the same PNG, since libspng refuses one that is too small.
  int error = 0;
  const double ms = Time([&] {
    spng_ctx* context = spng_ctx_new(0);
    spng_set_png_buffer(context, png.data(), png.size());
    error = spng_decode_image(context, pixels.data(), pixels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    spng_ctx_free(context);
  });
  if (error != 0) return std::nullopt;
  return ms;
}

/// The model of one picture against the floor, each the median of `runs` runs taken in turn in the same sitting.
struct ModelFigure {
  // Each time is a median of its own, perhaps from different runs, so parse, prepare and analysis
  // need not add up exactly to model_ms. last is the final run, kept for its region and group
  // counts.
  double model_ms = 0;
  double libspng_ms = 0;
  double decode_ms = 0;
  double parse_ms = 0;
  double prepare_ms = 0;
  double analysis_ms = 0;
  ModelRun last;
};

// The container is parsed here just to get at the PNG bytes for the two plain decodes. BuildModel
// gets the raw container and parses it again in every run, because parsing belongs to the model's
// time. One failed run discards the whole measurement. runs must be at least 1, as Median needs a
// value.
std::optional<ModelFigure> MeasureModel(const Bytes& container, int runs) {
  std::optional<Tessary::ImageData> parsed = Tessary::ImageDataParser::ToImageData(container);
  if (!parsed) return std::nullopt;
  std::optional<std::vector<uint8_t>> pixels = LibspngBuffer(parsed->imageBytes);
  if (!pixels) {
    std::fprintf(stderr, "veyrin-bench: libspng cannot read the line image's header\n");
    return std::nullopt;
  }
  std::vector<double> libspng, decode, model, parse, prepare, analysis;
  ModelFigure figure;
  BuildModel(container);  // Warms the threads, the allocator and the caches.
  for (int i = 0; i < runs; ++i) {
    // Floor, plain decode and model alternate within one pass, so a machine that slows down midway
    // affects all three rather than tilting their ratio.
    const std::optional<double> floor = LibspngDecodeMs(parsed->imageBytes, *pixels);
    if (!floor) {
      std::fprintf(stderr, "veyrin-bench: libspng cannot decode the line image\n");
      return std::nullopt;
    }
    libspng.push_back(*floor);
    decode.push_back(Time([&] { (void)engine::DecodeImage(parsed->imageBytes, "line image"); }));
    figure.last = BuildModel(container);
    if (!figure.last.ok) return std::nullopt;
    model.push_back(figure.last.total_ms);
    parse.push_back(figure.last.parse_ms);
    prepare.push_back(figure.last.prepare_ms);
    // The remainder of the run: a total of 120 ms with 5 ms of parsing and 15 ms of preparing
    // leaves 100 ms.
    analysis.push_back(figure.last.total_ms - figure.last.parse_ms - figure.last.prepare_ms);
  }
  figure.model_ms = Median(model);
  figure.libspng_ms = Median(libspng);
  figure.decode_ms = Median(decode);
  figure.parse_ms = Median(parse);
  figure.prepare_ms = Median(prepare);
  figure.analysis_ms = Median(analysis);
  return figure;
}

// Collects the figures as name and text pairs and prints them only at the end, so an early return
// prints none. An empty wanted list means everything. The basic figures and the list ratio are
// measured whatever was asked for, while the costlier groups run only when one of their names is
// wanted.
int Measure(const std::filesystem::path& picture, const std::vector<std::string>& wanted) {
  engine::Result<Bytes> container = engine::ReadFile(picture);
  if (!container) {
    std::fprintf(stderr, "veyrin-bench: %s\n", container.message().c_str());
    return 1;
  }
  std::optional<Tessary::ImageData> parsed = Tessary::ImageDataParser::ToImageData(*container);
  if (!parsed) {
    std::fprintf(stderr, "veyrin-bench: %s is not a picture container\n", picture.c_str());
    return 1;
  }

  engine::Time::SetFixedStep(1.0 / 60);
  // The manager's node is made before the first model is built and stays in scope for the rest of
  // the measurements.
  engine::Ref<engine::Node> node = engine::Node::Create("PaintTaskManager");
  node->AddComponent<Tessary::PaintTaskManager>();

  const std::optional<ModelFigure> small = MeasureModel(*container, kRuns);
  if (!small) {
    std::fprintf(stderr, "veyrin-bench: %s gives no model\n", picture.c_str());
    return 1;
  }
  // The ratio is taken from the unrounded medians: 150 ms against 60 ms prints 2.50, whatever the
  // rounding of the separate lines.
  std::vector<std::pair<std::string, std::string>> figures = {
      {"model_vs_libspng", fmt::format("{:.2f}", small->model_ms / small->libspng_ms)},
      {"model_ms", fmt::format("{:.1f}", small->model_ms)},
      {"libspng_ms", fmt::format("{:.1f}", small->libspng_ms)},
      {"decode_ms", fmt::format("{:.1f}", small->decode_ms)},
      {"parse_ms", fmt::format("{:.1f}", small->parse_ms)},
      {"prepare_ms", fmt::format("{:.1f}", small->prepare_ms)},
      {"analysis_ms", fmt::format("{:.1f}", small->analysis_ms)},
      {"regions", std::to_string(small->last.regions)},
      {"groups", std::to_string(small->last.groups)},
      {"list_10000_vs_100", fmt::format("{:.2f}", bench::ListScrollCostRatio())},
  };
  // The same picture at 4096 pixels a side, made here from the measured one.
  const auto isBigFigure = [](const std::string& name) { return name.find("4096") != std::string::npos; };
  // Any wanted name containing 4096 sets off this group, and all four of its figures are then
  // measured together. The final filter drops those not asked for.
  if (wanted.empty() || std::any_of(wanted.begin(), wanted.end(), isBigFigure)) {
    const std::optional<Bytes> doubled = bench::DoubledPicture(*parsed);
    // A picture that cannot be doubled and a doubled one that gives no model both end up as an
    // empty value. Either ends the whole run with 1, unlike the figures below, which report a
    // failure as their value.
    const std::optional<ModelFigure> big = doubled ? MeasureModel(*doubled, kRuns) : std::nullopt;
    if (!big) {
      std::fprintf(stderr, "veyrin-bench: %s at 4096 pixels a side gives no model\n", picture.c_str());
      return 1;
    }
    figures.insert(figures.end(), {{"model_vs_libspng_4096", fmt::format("{:.2f}", big->model_ms / big->libspng_ms)},
                                   {"model_4096_ms", fmt::format("{:.1f}", big->model_ms)},
                                   {"libspng_4096_ms", fmt::format("{:.1f}", big->libspng_ms)},
                                   {"decode_4096_ms", fmt::format("{:.1f}", big->decode_ms)}});
  }
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), "start_to_home_s") != wanted.end()) {
    const std::optional<double> seconds = bench::StartToHomeSeconds();
    // A failed child is printed as text in place of the number and does not change the exit code.
    figures.emplace_back("start_to_home_s", seconds ? fmt::format("{:.2f}", *seconds) : "failed");
  }
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), "gallery_frame_p99_ms") != wanted.end()) {
    const std::optional<double> ms = bench::GalleryFrameP99Ms();
    figures.emplace_back("gallery_frame_p99_ms", ms ? fmt::format("{:.2f}", *ms) : "failed");
  }
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), "idle_cpu") != wanted.end()) {
    const std::optional<double> share = bench::IdleCpu();
    figures.emplace_back("idle_cpu", share ? fmt::format("{:.2f}", *share) : "failed (needs a display)");
  }
  // These names are listed by hand and must match what MeasurePainting returns: a painting figure
  // missing from this list would not be measured when it is asked for alone.
  const auto isPaintFigure = [](const std::string& name) {
    return name == "tap_p99_ms" || name == "paint_frame_p99_ms" || name == "paint_memory_mb" || name == "pick_frame_ms";
  };
  if (wanted.empty() || std::any_of(wanted.begin(), wanted.end(), isPaintFigure)) {
    for (auto& figure : bench::MeasurePainting(*parsed)) figures.push_back(std::move(figure));
  }
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), "memory_30_vs_5") != wanted.end()) {
    // The pictures beside the measured one, in name order.
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(picture.parent_path())) {
      if (entry.path().extension() == ".npic") pictures.push_back(entry.path());
    }
    // A directory iterator gives its entries in no fixed order, so without sorting the choice of
    // pictures could differ between machines.
    std::sort(pictures.begin(), pictures.end());
    const std::optional<double> ratio = bench::MemoryThirtyVsFive(pictures);
    figures.emplace_back("memory_30_vs_5", ratio ? fmt::format("{:.3f}", *ratio) : "failed");
  }
  // Called whether or not a painting figure was measured, and after the last measurement.
  bench::ClosePaintScene();
  for (const auto& [name, value] : figures) {
    if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
      std::printf("%s %s\n", name.c_str(), value.c_str());
    }
  }
  // Checked after printing, so the known figures still come out before an unknown name turns the
  // exit code into 1. Names must match exactly.
  for (const std::string& name : wanted) {
    if (std::none_of(figures.begin(), figures.end(), [&](const auto& figure) { return figure.first == name; })) {
      std::fprintf(stderr, "veyrin-bench: no figure named '%s'\n", name.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The child modes are recognised before CLI11 sees the arguments, because they are not declared
  // as options and the parser would reject them. Three arguments are what RunChild passes: the
  // program, the mode and the data folder.
  if (argc == 3 && std::string(argv[1]) == bench::kStartToHomeChild) return bench::RunStartToHomeChild(argv[2]);
  if (argc == 3 && std::string(argv[1]) == bench::kGalleryChild) return bench::RunGalleryChild(argv[2]);
  if (argc == 3 && std::string(argv[1]) == bench::kIdleChild) return bench::RunIdleChild(argv[2]);
  CLI::App app{"Measures the picture pipeline: one 'name value' line per figure."};
  // Two steps up from the program's path: out/bin/veyrin-bench looks under out/cdn. The path comes
  // from argv[0] as typed, so it can be relative to the current folder.
  std::filesystem::path picture =
      std::filesystem::path(argv[0]).parent_path().parent_path() / "cdn/release/1.0/ImageDatas/glass_great_window.npic";
  std::vector<std::string> wanted;
  // The check covers a path given on the command line. A missing default file is noticed only when
  // Measure reads it.
  app.add_option("--picture", picture, "The picture container to measure")->check(CLI::ExistingFile);
  app.add_option("figures", wanted, "The figures to print; all when none are named");
  CLI11_PARSE(app, argc, argv);
  engine::log::SetQuiet(true);
  return Measure(picture, wanted);
}
