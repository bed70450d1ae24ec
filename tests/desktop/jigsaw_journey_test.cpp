#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "desktop/journey_fixture.h"
#include "engine/io/image.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using journey::ReadImage;

/// A cell of the saved group, as fractions of the image from its top-left: x, y, width, height.
struct Cell {
  double x, y, width, height;
};

/// The share of points, on a grid over the cell and the same part of the piece (all of it unless told), whose colours
/// lie within 40 of each other.
double Likeness(const engine::Image& group, const Cell& cell, const engine::Image& piece,
                const Cell& part = {0, 0, 1, 1}) {
  constexpr int kGrid = 64;
  int close = 0;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const double u = (column + 0.5) / kGrid, v = (row + 0.5) / kGrid;
      // Image rows count from the bottom.
      const int gx = static_cast<int>((cell.x + u * cell.width) * group.width);
      const int gy = group.height - 1 - static_cast<int>((cell.y + v * cell.height) * group.height);
      const int px = static_cast<int>((part.x + u * part.width) * piece.width);
      const int py = piece.height - 1 - static_cast<int>((part.y + v * part.height) * piece.height);
      close += journey::SameColour(group.Row(gy) + 4 * gx, piece.Row(py) + 4 * px);
    }
  }
  return static_cast<double>(close) / (kGrid * kGrid);
}

/// A jigsaw group painted piece by piece through the game, then saved and shared from its page as one picture.
class JigsawJourneyTest : public journey::JourneyTest {};

/// Paints the open piece to the end and goes on to the group's page.
const std::string kPaintPiece =
    "wait-window Panel_PaintView_Third 150\npaint all\nwait-window Panel_PaintFinish 60\nwait 2\n"
    "tap-text Continue\nwait-window Panel_JigsawFinish 30\nwait 3\n";

TEST_F(JigsawJourneyTest, AFinishedGroupIsSavedAndSharedAsOnePictureOfItsPiecesInTheirPlaces) {
  // The first piece opens from the list; the page's next button opens the others. Once the last is painted, the page
  // shows the whole group, which the player saves and then shares.
  std::string script =
      "wait-window GameMainWindow 60\nwait 3\ndismiss\ntap-text Jigsaw\nwait 3\nopen jigsaw_lake_1\n" + kPaintPiece;
  for (int piece = 2; piece <= 4; ++piece) script += "tap nextBtn\n" + kPaintPiece;
  script += Shot("jigsaw_page") + "tap downloadBtn\nwait 0.1\n" + Shot("jigsaw_saving") + "wait 8\n" +
            Shot("jigsaw_saved") + "tap shareBtn\nwait 8\nwindows\n";
  const std::string printed = journey::RunDriveToEnd(folder_, "jigsaw", script);

  const fs::path album = folder_ / "data/companion/album";
  std::optional<engine::Image> saved, shared;
  int savedCount = 0;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(album, missing)) {
    if (entry.is_regular_file()) {
      ++savedCount;
      saved = ReadImage(entry.path());
    }
  }
  for (const auto& entry : fs::directory_iterator(album / "Shared", missing)) shared = ReadImage(entry.path());
  ASSERT_EQ(savedCount, 1) << "one picture for the whole group:\n" << printed;
  ASSERT_TRUE(saved && shared) << "and one shared:\n" << printed;
  EXPECT_EQ(saved->width, 2048);
  EXPECT_EQ(saved->height, 2048) << "four pieces, two to a row, make a square";
  EXPECT_EQ(shared->width, 1024) << "the share is made at low resolution";

  // Cells of 1024 with 32 between them: the first piece at the top-left, the last at the bottom-right.
  constexpr double kCell = 1024.0 / 2080, kStep = 1056.0 / 2080;
  for (const engine::Image* group : {&*saved, &*shared}) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const Cell cell{(i % 2) * kStep, (i / 2) * kStep, kCell, kCell};
      const auto piece = ReadImage(folder_ / "data/PicTex" / ("jigsaw_lake_" + std::to_string(i + 1) + "_PH.png"));
      const auto other = ReadImage(folder_ / "data/PicTex" / ("jigsaw_lake_" + std::to_string(4 - i) + "_PH.png"));
      ASSERT_TRUE(piece && other);
      const double likeness = Likeness(*group, cell, *piece);
      EXPECT_GT(likeness, 0.85) << "the painted piece is in its place";
      EXPECT_GT(likeness, Likeness(*group, cell, *other) + 0.1) << "and no other piece is";
    }
  }
  // The player has not removed the watermark: it covers the bottom-right corner of the saved picture, over the
  // last piece, while the same strip of the piece beside it shows the piece as painted.
  const auto third = ReadImage(folder_ / "data/PicTex/jigsaw_lake_3_PH.png");
  const auto fourth = ReadImage(folder_ / "data/PicTex/jigsaw_lake_4_PH.png");
  ASSERT_TRUE(third && fourth);
  constexpr double kStripWidth = 0.25, kStripTop = 0.9, kStripHeight = 0.08;
  const Cell markStrip{0.72, kStripTop, kStripWidth, kStripHeight};
  const Cell plainStrip{0.22, kStripTop, kStripWidth, kStripHeight};
  const auto inCell = [&](const Cell& strip, double cellX) {
    return Cell{(strip.x - cellX) / kCell, (strip.y - kStep) / kCell, strip.width / kCell, strip.height / kCell};
  };
  EXPECT_LT(Likeness(*saved, markStrip, *fourth, inCell(markStrip, kStep)), 0.7) << "the watermark";
  EXPECT_GT(Likeness(*saved, plainStrip, *third, inCell(plainStrip, 0)), 0.85);
}

}  // namespace
}  // namespace desktop
