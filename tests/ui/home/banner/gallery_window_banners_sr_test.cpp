/*
 * Drives the banner ring with synthetic drags and stepped frames, then reads the banners' anchored
 * x positions and the chosen index. A banner at x 0 is the centred one, and its neighbours lie
 * whole steps of 960 to either side. Make builds a new ring, Swipe feeds it begin, drag and end
 * events, and Frames lets the snap and the automatic advance run. Sixty frames count as one
 * second.
 */
#include "ui/home/banner/gallery_window_banners_sr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui_fixture.h"
#include "ui/home/banner/banner_base_item.h"

namespace Tessary::UI {
namespace {

// A banner is 900 wide with a gap of 60; the view is 1080 wide.
constexpr float kStep = 960;

class BannerRingTest : public engine::UiTest {
 protected:
  // May be called several times in a test: it replaces the ring and the banners, but indices
  // already in reported stay there.
  void Make(int count) {
    engine::Ref<engine::Node> root = engine::Node::Create("ring", canvas);
    ring = root->AddComponent<GalleryWindowBannersSr>();
    ring->SetViewSize({1080, 400}, {kStep, 400});
    ring->onChoosingIndexChanged.SetFree([this](int index) { reported.push_back(index); });
    banners.clear();
    for (int i = 0; i < count; ++i) {
      engine::Ref<engine::Node> node = engine::Node::Create("banner", root);
      banners.push_back(node->AddComponent<BannerItem_Show>());
    }
    ring->SetMoveTars(banners);
  }
  float X(int i) const { return banners[static_cast<size_t>(i)]->GetNode().AnchoredPosition().x; }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (int i = 0; i < static_cast<int>(banners.size()); ++i) xs.push_back(X(i));
    return xs;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  /// A drag from x 540 by `dx` screen units in `frames` frames.
  void Swipe(float dx, int frames) {
    // The same distance spread over more frames is a slower drag: -400 in 30 frames is 800 units a
    // second, in 60 frames 400. The event keeps its last delta when the drag ends.
    engine::PointerEventData event;
    event.position = {540, 900};
    ring->OnBeginDrag(event);
    for (int i = 0; i < frames; ++i) {
      event.delta = {dx / static_cast<float>(frames), 0};
      event.position.x += event.delta.x;
      ring->OnDrag(event);
      Step();
    }
    ring->OnEndDrag(event);
  }

  engine::Ref<GalleryWindowBannersSr> ring;
  std::vector<engine::Ref<BannerBaseItem>> banners;
  std::vector<int> reported;
};

TEST_F(BannerRingTest, ThreeOrMoreStartWithTheLastLeftOfTheFirstTwoDoNot) {
  Make(3);
  EXPECT_EQ(Xs(), (std::vector<float>{0, kStep, -kStep}));
  Make(2);
  EXPECT_EQ(Xs(), (std::vector<float>{0, kStep})) << "two banners never wrap when laid out";
}

TEST_F(BannerRingTest, AQuickSwipeTurnsByOneASlowOneSnapsToTheNearest) {
  Make(4);
  Swipe(-400, 30);  // 800 units a second to the left
  // 400 is less than half a step (480), so the nearest banner would still be the first; the speed
  // alone turns the ring.
  EXPECT_EQ(ring->choosing(), 1);
  Frames(20);
  EXPECT_FLOAT_EQ(X(1), 0) << "the ring snapped onto the next banner";

  Make(4);
  // Drops what the first ring reported, so the check below sees the slow swipe only.
  reported.clear();
  Swipe(-400, 60);  // 400 a second: below the fling threshold
  EXPECT_EQ(ring->choosing(), 0) << "400 of 960 still leaves the first banner nearest";
  Frames(20);
  EXPECT_FLOAT_EQ(X(0), 0);
  EXPECT_TRUE(reported.empty());
}

TEST_F(BannerRingTest, TheSnapStepTakesTheLowerBoundFirstAndTheUpperOnlyOtherwise) {
  Make(3);
  ring->minSpeed = 500;
  ring->maxSpeed = 100;
  // A slow finger (speed below 500) snaps at 500 units a frame.
  Swipe(-90, 30);
  const float before = X(0);
  Step();
  EXPECT_FLOAT_EQ(X(0), 0) << "the 90 left to go lie within one 500 step";
  EXPECT_LT(before, 0);

  // A fast last movement (600 a frame) snaps at the upper bound of 100.
  Make(3);
  engine::PointerEventData event;
  event.position = {540, 900};
  ring->OnBeginDrag(event);
  event.delta = {-600, 0};
  event.position.x -= 600;
  ring->OnDrag(event);
  ring->OnEndDrag(event);
  // The release picks the target, so it is read after OnEndDrag, and its position before Tick
  // moves it.
  const int target = ring->choosing();
  const float start = X(target);
  // No time passes, yet the banner moves by 100: the snap step counts per call and is not scaled
  // by elapsed time.
  ring->Tick(0);
  EXPECT_FLOAT_EQ(std::abs(X(target) - start), 100);
}

TEST_F(BannerRingTest, ItAdvancesEveryFiveSecondsAndADragRestartsTheCount) {
  Make(3);
  // 299 frames are just under five seconds; two more cross the mark.
  Frames(299);
  EXPECT_EQ(ring->choosing(), 0);
  Frames(2);
  EXPECT_EQ(ring->choosing(), 1);
  Frames(240);
  Swipe(-10, 2);
  // 482 frames have now passed since the check above, enough for another turn had the drag not
  // restarted the count. The 80 after it bring the time since the drag to 320.
  Frames(240);
  EXPECT_NE(ring->choosing(), 2) << "the drag restarted the five seconds";
  Frames(80);
  EXPECT_EQ(ring->choosing(), 2);
  Frames(302);
  EXPECT_EQ(ring->choosing(), 0) << "after the last comes the first again";
  Frames(60);
  EXPECT_NEAR(X(0), 0, 0.1f);
}

TEST_F(BannerRingTest, ChoosingABannerLaysTheRingAroundItAndRemovalResetsToTheNearest) {
  Make(4);
  ring->SetChooseBanner(banners[2]);
  // From left to right the ring now reads 1, 2, 3, 0, which puts banner 0 two steps to the right.
  EXPECT_EQ(Xs(), (std::vector<float>{2 * kStep, -kStep, 0, kStep})) << "the one before it moved to the left";
  EXPECT_EQ(reported.back(), 2);

  ring->RemoveTar(banners[3]);
  // Keeps the fixture's list in line with the ring's, so X and Xs index the same banners.
  banners.pop_back();
  ring->ResetState();
  EXPECT_EQ(ring->choosing(), 2);
  EXPECT_FLOAT_EQ(X(2), 0);
}

}  // namespace
}  // namespace Tessary::UI
