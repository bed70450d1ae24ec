/*
 * Opens long-press menus on pictures and groups and checks which actions they offer, what a tap
 * changes in the player's data and when a menu closes. Two menus share the static curShowingMask
 * and the lock of CanLockScrollRectCtrl, so opening one closes the other. Tests step frames
 * between calls because opening and closing are animated.
 */
#include <gtest/gtest.h>

#include "common/prefs/game_prefs.h"
#include "engine/anim/tween.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "progress/progress_fixture.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/widgets/drag/can_lock_lists.h"

namespace Tessary::UI {
namespace {

/// Two cells' menus from the game's own layout, over a catalogue of three pictures and a jigsaw group.
class LongPressTest : public testing::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    engine::Resources::Install();
    engine::Layouts::SetStyleFiles({"ui/theme"});
    for (const char* name : {"A", "B", "C"}) AddPicture(name);
    AddJigsaw("G", 4);
    // Loads once, after the pictures and the group have been added. The four pieces of G are named
    // G_0 to G_3.
    LoadAll();
    root = engine::Node::Create("root");
    first = Menu();
    second = Menu();
  }
  void TearDown() override {
    // The current menu and the list lock are shared by the whole process, and a test may end with
    // a menu still closing, so both are reset for the next one.
    LongPressMaskComp::curShowingMask = {};
    CanLockScrollRectCtrl::Instance()->SwitchLock(false);
    engine::Tweens::Clear();
    engine::Preferences::DeleteAll();
    ProgressTest::TearDown();
  }
  engine::Ref<LongPressMaskComp> Menu() {
    auto node = engine::Resources::Instantiate("ui/prefabs/home/cells/long_press_mask", root);
    EXPECT_TRUE(node) << node.message();
    if (!node) return {};
    engine::Ref<LongPressMaskComp> menu = (*node)->GetComponent<LongPressMaskComp>();
    menu->Init();
    return menu;
  }
  // Drops any part of a frame: 0.3 seconds are 18 frames.
  static void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Frame::Run(1.0 / 60);
  }
  static bool Locked() { return CanLockScrollRectCtrl::Instance()->HaveLock(); }

  engine::Ref<engine::Node> root;
  engine::Ref<LongPressMaskComp> first;
  engine::Ref<LongPressMaskComp> second;
};

TEST_F(LongPressTest, OneMenuIsOpenAtATimeAndTheListsStayLockedWhileOneIs) {
  first->Show(PicViewType::Gallery, "A", std::nullopt);
  Seconds(0.3);
  EXPECT_TRUE(first->isShown());
  EXPECT_EQ(LongPressMaskComp::curShowingMask.Get(), first.Get());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(Game::GamePrefs::GetBool(LongPressMaskComp::kHasUsedLongPressKey));

  second->Show(PicViewType::Gallery, "B", std::nullopt);
  Seconds(0.3);
  EXPECT_FALSE(first->isShown()) << "the first menu closed with its animation";
  EXPECT_TRUE(second->isShown());
  EXPECT_TRUE(Locked()) << "closing the first leaves the second's lock";

  // An empty argument closes the open menu and puts none in its place, so the lists are unlocked.
  LongPressMaskComp::CheckToHideLastMaskAndSetCurMask({});
  Seconds(0.3);
  EXPECT_FALSE(second->isShown());
  EXPECT_FALSE(Locked());
  first->Show(PicViewType::Gallery, std::nullopt, std::nullopt);
  EXPECT_FALSE(first->isShown()) << "neither a picture nor a group: nothing opens";
}

TEST_F(LongPressTest, BlockingIsOfferedOnlyInTheGalleryForAPictureNotLiked) {
  // B is the only liked picture, so the two gallery cases differ in nothing but the like.
  DataHelper::AddLike("B");
  struct Case {
    PicViewType view;
    const char* picture;
    bool block;
  };
  for (const Case& c : {Case{PicViewType::Gallery, "A", true}, Case{PicViewType::Gallery, "B", false},
                        Case{PicViewType::MyPaint, "A", false}, Case{PicViewType::Daily, "A", false},
                        Case{PicViewType::Featured, "A", false}, Case{PicViewType::Recommend, "A", false}}) {
    first->Show(c.view, c.picture, std::nullopt);
    // The offer is read before any frame runs, so Show has to decide it at once.
    EXPECT_EQ(first->IsBlockShown(), c.block) << c.picture << " in view " << static_cast<int>(c.view);
    EXPECT_EQ(first->likeObj->ActiveSelf(), std::string(c.picture) == "B");
    Seconds(0.3);
    // The next case uses the same menu, so it is closed and given time to finish first.
    LongPressMaskComp::CheckToHideLastMaskAndSetCurMask({});
    Seconds(0.3);
  }
}

TEST_F(LongPressTest, ALikeWaitsForItsAnimationAndAGroupIsLikedAndUnlikedWhole) {
  first->Show(PicViewType::Gallery, std::nullopt, std::string("G"));
  Seconds(0.3);
  // One button serves both ways: on a group not yet liked a tap likes its pieces, and the second
  // tap below, on a liked group, takes the likes away.
  first->unlikeBtn->on_click();
  for (const char* piece : {"G_0", "G_1", "G_2", "G_3"}) EXPECT_TRUE(DataHelper::IsPicMyLike(piece)) << piece;
  EXPECT_TRUE(first->likeAni->ActiveSelf());
  Seconds(2.2);
  EXPECT_TRUE(first->isShown()) << "the like plays for 2.5 s";
  // The check above falls at 2.2 seconds, inside the animation; after 0.6 more, 2.8 have passed,
  // which leaves 0.3 for the closing.
  Seconds(0.6);
  EXPECT_FALSE(first->isShown());

  // Leaves three of the four pieces liked, a group that is neither wholly liked nor wholly
  // unliked.
  DataHelper::UnAddLike("G_0");
  first->Show(PicViewType::Gallery, std::nullopt, std::string("G"));
  EXPECT_TRUE(first->IsLike()) << "one liked piece makes the group liked";
  Seconds(0.3);
  first->unlikeBtn->on_click();
  Seconds(0.3);
  EXPECT_FALSE(first->isShown()) << "an unlike closes at once";
  for (const char* piece : {"G_1", "G_2", "G_3"}) EXPECT_FALSE(DataHelper::IsPicMyLike(piece)) << piece;
}

TEST_F(LongPressTest, BlockingHidesThePicturesAndTellsWhereOnlyTheFirstTime) {
  first->Show(PicViewType::Gallery, "C", std::nullopt);
  Seconds(0.3);
  first->blockBtn->on_click();
  // Read straight after the tap: the block is stored without waiting for the menu to close.
  EXPECT_TRUE(DataHelper::IsDisLikePicture("C"));
  EXPECT_TRUE(Game::GamePrefs::GetBool(LongPressMaskComp::kIsShownUnlikeToastKey));
  Seconds(0.3);
  EXPECT_FALSE(first->isShown());

  second->Show(PicViewType::Gallery, std::nullopt, std::string("G"));
  Seconds(0.3);
  second->blockBtn->on_click();
  for (const char* piece : {"G_0", "G_1", "G_2", "G_3"}) EXPECT_TRUE(DataHelper::IsDisLikePicture(piece)) << piece;
  // A is not a piece of G, so blocking the group must leave it alone.
  EXPECT_FALSE(DataHelper::IsDisLikePicture("A"));
}

}  // namespace
}  // namespace Tessary::UI
