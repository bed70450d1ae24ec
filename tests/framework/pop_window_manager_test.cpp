/*
 * Runs the pop-up queue frame by frame and reads from the recorded window hooks which pop-ups
 * appeared. Entries wait per scene until that scene is active, the stop flag is off and the
 * scene's current window is gone; then the next one gets its turn. Windows are hidden through
 * UIManager, as the queue notices by itself on a later step that its window has left. The tests
 * also cover windows that were shown, or are still fading out, without the queue's doing.
 */
#include <gtest/gtest.h>

#include "framework/popups/pop_window_manager.h"
#include "framework/windows/ui_res_path.h"
#include "window_fixture.h"

namespace Game::UI {
namespace {

class Tip final : public LoggingWindow<UIWindowType::Popup> {
 public:
  UI_RES_PATH("UI/Test/Tip");
};
class Offer final : public LoggingWindow<UIWindowType::Popup> {
 public:
  UI_RES_PATH("UI/Test/Offer");
};
// Unlike the other two, this one takes time to leave when hidden with animation, so it can be
// caught between shown and gone.
class Fading final : public Animated<LoggingWindow<UIWindowType::Popup>> {
 public:
  UI_RES_PATH("UI/Test/Fading");
};

class PopWindowManagerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (const char* name : {"tip", "offer", "fading"}) WriteWindow(std::string("ui/test/") + name + ".xml");
  }
  static PopWindowManager& Queue() { return *PopWindowManager::Instance(); }
  /// The before-show hooks that ran: which pop-ups were shown, in order.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    // Taking the hooks also empties the record, so each call reports only the shows since the last
    // one.
    for (const std::string& hook : TakeHooks()) {
      // "Tip.OnBeforeShow" becomes "Tip". A show with context data ends in that data, as in
      // "Tip.OnBeforeShow:first", and is not matched here.
      if (hook.ends_with(".OnBeforeShow")) shown.push_back(hook.substr(0, hook.find('.')));
    }
    return shown;
  }
};

TEST_F(PopWindowManagerTest, OtherIsActiveExactlyWhenNeitherMainNorPaintIs) {
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Main));
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Other));  // Every scene starts off.
  Queue().SetActive(PopWindowScene::Main, true);
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Other));
  Queue().SetActive(PopWindowScene::Paint, true);
  // Paint is still on, so switching Main off must not switch Other on.
  Queue().SetActive(PopWindowScene::Main, false);
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Other));
  // The last of the two goes off, and only now does Other come on.
  Queue().SetActive(PopWindowScene::Paint, false);
  EXPECT_TRUE(Queue().GetActive(PopWindowScene::Other));
  Queue().SetActive(PopWindowScene::Other, false);  // By hand, with nothing worked out again.
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Other));
  EXPECT_FALSE(Queue().GetActive(PopWindowScene::Main));
}

TEST_F(PopWindowManagerTest, EntriesOfAnInactiveSceneWaitAndThenShowOneAtATime) {
  Queue().AddWindow<Tip>(PopWindowScene::Main);
  Queue().AddWindow<Offer>(PopWindowScene::Main);
  Step(3);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Queue().IsExistWindow(PopWindowScene::Main));

  Queue().SetActive(PopWindowScene::Main, true);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Tip"}));
  // More frames change nothing: Offer waits for as long as Tip is on screen.
  Step(5);
  EXPECT_TRUE(Shown().empty());
  UIManager::Instance()->HideWindow<Tip>(false);
  Step();  // The hidden pop-up is forgotten, and the next one shows in the same frame.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Offer"}));
  // A pop-up on screen still counts as existing, not only one that waits.
  EXPECT_TRUE(Queue().IsExistWindow<Offer>(PopWindowScene::Main));
  EXPECT_FALSE(Queue().IsExistWindow<Tip>());
}

TEST_F(PopWindowManagerTest, AFalsePreconditionDropsItsEntryAndCostsTheSceneAFrame) {
  bool wanted = true;
  Queue().AddWindow<Tip>(PopWindowScene::Other, {}, [&wanted] { return wanted; });
  Queue().AddWindow<Offer>(PopWindowScene::Other);
  Queue().SetActive(PopWindowScene::Other, true);
  wanted = false;  // Asked when its turn comes, not when it was queued.
  // This step is spent on dropping Tip. Offer gets its turn in the next one, whereas after a
  // hidden pop-up the next shows in the same frame.
  Step();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Queue().IsExistWindow<Tip>(PopWindowScene::Other));
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Offer"}));
}

TEST_F(PopWindowManagerTest, TheStopFlagHoldsBackEveryNewPopUpButLeavesTheShownOne) {
  Queue().SetActive(PopWindowScene::Paint, true);
  Queue().AddWindow<Tip>(PopWindowScene::Paint);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Tip"}));
  Queue().AddWindow<Offer>(PopWindowScene::Paint);
  // Set while Tip is on screen and Offer waits behind it.
  Queue().Stop(true);
  UIManager::Instance()->HideWindow<Tip>(false);
  Step(3);
  EXPECT_TRUE(Shown().empty());
  // Held back, not dropped: Offer is still queued and shows once the flag is cleared.
  EXPECT_TRUE(Queue().IsExistWindow());
  Queue().Stop(false);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Offer"}));
}

TEST_F(PopWindowManagerTest, TheSameClassQueuedTwiceShowsTwiceInTurn) {
  Queue().SetActive(PopWindowScene::Main, true);
  Queue().AddWindow<Tip>(PopWindowScene::Main, UIWindowContextData("first"));
  Queue().AddWindow<Tip>(PopWindowScene::Main, UIWindowContextData("second"));
  Step();
  UIManager::Instance()->HideWindow<Tip>(false);
  // The first Tip is hidden, so it is the second entry that is found here.
  EXPECT_TRUE(Queue().IsExistWindow<Tip>(PopWindowScene::Main));
  Step();
  std::vector<std::string> shows;
  // Read directly, because the context data at the end tells the two shows apart. Nothing took the
  // hooks in between, so both are in this one batch.
  for (const std::string& hook : TakeHooks()) {
    if (hook.starts_with("Tip.OnBeforeShow")) shows.push_back(hook);
  }
  EXPECT_EQ(shows, (std::vector<std::string>{"Tip.OnBeforeShow:first", "Tip.OnBeforeShow:second"}));
}

TEST_F(PopWindowManagerTest, AWindowShownOutsideTheQueueBlocksItsSceneUntilHidden) {
  UIManager::Instance()->ShowWindow<Tip>();
  Queue().SetActive(PopWindowScene::Main, true);
  Queue().AddWindow<Tip>(PopWindowScene::Main);
  Queue().AddWindow<Offer>(PopWindowScene::Main);
  // Tip's entry meets the window already on screen: the scene adopts it as its current window
  // without a second show, and Offer has to wait behind it.
  Step(3);
  EXPECT_TRUE(Queue().IsExistWindow<Offer>(PopWindowScene::Main));
  EXPECT_EQ(Queue().Item(PopWindowScene::Main)->curWindow, UIManager::Instance()->GetWindow<Tip>());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Tip"}));  // Only the show made outside.
  UIManager::Instance()->HideWindow<Tip>(false);
  Step();
  // Offer follows directly, so the entry for Tip was used up by the window shown outside.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Offer"}));
}

TEST_F(PopWindowManagerTest, AnEntryWhoseWindowIsStillLeavingIsUsedUpWithoutAShow) {
  UIManager::Instance()->ShowWindow<Fading>(false);
  UIManager::Instance()->HideWindow<Fading>();  // Fades out for a third of a second.
  Queue().SetActive(PopWindowScene::Main, true);
  Queue().AddWindow<Fading>(PopWindowScene::Main);
  // Throws away the hooks of the show made above, so whatever Shown() finds later would be the
  // queue's doing.
  TakeHooks();
  Step();
  EXPECT_TRUE(Queue().IsExistWindow<Fading>(PopWindowScene::Main));  // The leaving instance holds the scene.
  // Long enough for the fade to end, after which the scene lets go of the window.
  Step(25);
  EXPECT_TRUE(Shown().empty());
  // The entry went with the leaving window; it is not kept for a later show.
  EXPECT_FALSE(Queue().IsExistWindow(PopWindowScene::Main));
}

}  // namespace
}  // namespace Game::UI
