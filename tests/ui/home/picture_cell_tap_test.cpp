/*
 * Follows a gallery cell whose thumbnail cannot be loaded through failure, tap and reuse. The
 * fixture loads a gallery of one picture; the test counts load starts through the cell's handler
 * and collects opened pictures from the UIBridge click event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/records/temp_picture_records.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "ui/home/cells/picture_items.h"
#include "ui/home/gallery_cell_fixture.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

/// A gallery of one picture, the owl, whose thumbnail is nowhere to be had.
class FailingThumbnailTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    TempData_GalleryPicture owl;
    owl.picName = "owl";
    LoadGalleryOfOne(owl);
  }
  /// Loads decode off the main thread: frames run, with a moment between them, until `done` holds.
  static bool Until(const std::function<bool()>& done) {
    // Gives up after 2000 rounds, at least 2 seconds, so a load that never ends fails the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(FailingThumbnailTest, ACellWhoseThumbnailFailedStillOpensItsPictureAndAsksForTheThumbnailAgain) {
  engine::Ref<engine::Node> node = MakeGalleryCell();
  ASSERT_TRUE(node);
  engine::Ref<GalleryNormalPictureItem> cell = node->GetComponent<GalleryNormalPictureItem>();
  ASSERT_TRUE(cell);
  std::vector<std::string> opened;
  auto listener = engine::Node::Create("listener");
  UIBridge::onPictureItemClick.Add(
      listener.Get(), [&](const std::shared_ptr<PictureItemClickArgs>& args) { opened.push_back(args->picName); });
  int loads = 0;
  cell->onStartPicLoadHandler = [&] { ++loads; };
  // Calls the button's handler directly, without a simulated touch.
  auto tap = [&] { node->FindDescendant("btn")->GetComponent<engine::Button>()->on_click(); };

  cell->SetItem("owl", CustomItemType::normal, {}, PicTypeInUI::baseType, {}, 1);
  ASSERT_EQ(loads, 1);
  // The tap must fall on a cell already marked as failed, not on one still loading.
  ASSERT_TRUE(Until([&] { return cell->IsThumbnailFailed(); }));
  StepSeconds(1);  // past the click cool-down
  tap();
  EXPECT_EQ(opened, std::vector<std::string>{"owl"}) << "the picture opens without its thumbnail";
  EXPECT_EQ(loads, 2) << "the tap asks for the thumbnail again";

  ASSERT_TRUE(Until([&] { return cell->IsThumbnailFailed(); }));
  cell->RecycleItem();
  cell->SetItem("owl", CustomItemType::normal, {}, PicTypeInUI::baseType, {}, 1);
  // One load comes from the first SetItem, one from the tap and one from the SetItem after
  // recycling.
  EXPECT_EQ(loads, 3) << "a cell that shows again loads again";
}

}  // namespace
}  // namespace Tessary::UI
