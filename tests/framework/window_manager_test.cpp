/*
 * Builds windows from small XML templates, shows, hides and destroys them through the manager, and
 * compares the exact order of hooks, events and depths that result. The window classes vary the
 * band, mask, animation or property flags, and the tests pick the one whose trait they need. Hooks
 * land in one log that TakeHooks returns and empties, so tests also call it just to discard what
 * their preparation produced. Window events are collected separately, because some calls run hooks
 * without raising an event. Frames pass when a test calls Step, Tap or PressBack, which is why
 * OnStart turns up in the list taken after one of these.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_camera.h"
#include "framework/ui/ui_tools.h"
#include "framework/windows/ui_res_path.h"
#include "window_fixture.h"

namespace Game::UI {
namespace {

// With the default template arguments a window goes under NormalRoot, where depths begin at 100.
class Plain final : public LoggingWindow<> {
 public:
  UI_RES_PATH("UI/Test/Plain");
};
// Shares Plain's band, so the two compete for depth and for the top place inside one band.
class Second final : public LoggingWindow<> {
 public:
  UI_RES_PATH("UI/Test/Second");
};
// Its mask is black at 0.6 alpha, and its band starts at 300, above both default windows.
class Dimmed final : public LoggingWindow<UIWindowType::Popup, UIWindowBgMaskMode::Black> {
 public:
  UI_RES_PATH("UI/Test/Dimmed");
};
// Its mask has zero alpha, so nothing is seen, yet it catches clicks just as the black one does.
class Shield final : public LoggingWindow<UIWindowType::Popup, UIWindowBgMaskMode::Normal> {
 public:
  UI_RES_PATH("UI/Test/Shield");
};
// The Animated wrapper spreads an animated show or hide over several frames, during which the
// window is locked. Twenty frames are enough for either direction in these tests.
class Sliding final : public Animated<LoggingWindow<UIWindowType::Popup>> {
 public:
  UI_RES_PATH("UI/Test/Sliding");
};
// HideAllWindow passes over this type unless its argument is true.
class Pinned final : public LoggingWindow<UIWindowType::Fixed> {
 public:
  UI_RES_PATH("UI/Test/Pinned");
};
class Overlay final : public LoggingWindow<UIWindowType::Top> {
 public:
  UI_RES_PATH("UI/Test/Overlay");

 protected:
  void OnInitProperty(UIWindowProperty& property) override {
    // The base runs first, so nothing it sets can overwrite the flag below.
    LoggingWindow::OnInitProperty(property);
    property.allowBecomeTopWindow = false;
  }
};
// With dontDestroy set, DestroyAllWindow leaves this window shown.
class Kept final : public LoggingWindow<> {
 public:
  UI_RES_PATH("UI/Test/Kept");

 protected:
  void OnInitProperty(UIWindowProperty& property) override {
    LoggingWindow::OnInitProperty(property);
    property.dontDestroy = true;
  }
};
// Animated like Sliding, but with a class of its own because its test rewrites the template for
// each kind of button.
class Guarded final : public Animated<LoggingWindow<UIWindowType::Popup>> {
 public:
  UI_RES_PATH("UI/Test/Guarded");
};
// Has no UI_RES_PATH, so the path lookup itself fails.
class NoPath final : public LoggingWindow<> {};
// Has a path, but no template is written for it, so the lookup works and the load fails.
class Missing final : public LoggingWindow<> {
 public:
  UI_RES_PATH("UI/Test/Nowhere");
};

/// Records every window event of the manager.
struct EventLog : engine::Object {
  // Entries keep the order in which the events were raised, each a verb and a short class name,
  // such as "show Plain".
  std::vector<std::string> seen;
  // Applied to a reference to a polymorphic class, typeid gives the dynamic type, so the entry
  // names Plain rather than BaseWindow.
  void Shown(BaseWindow& window) { seen.push_back("show " + ShortTypeName(typeid(window))); }
  void Hidden(BaseWindow& window) { seen.push_back("hide " + ShortTypeName(typeid(window))); }
  void Destroyed(BaseWindow& window) { seen.push_back("destroy " + ShortTypeName(typeid(window))); }
};

class WindowManagerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The nested canvas asks for order 1, which the manager must treat as relative to the window:
    // at depth 100 it becomes 101.
    WriteWindow("ui/test/plain.xml", R"(
  <Canvas name="inner" override_sorting="true" sorting_order="1"/>)");
    // Guarded and Missing are left out on purpose: one gets its template inside its test, the
    // other must not have any.
    for (const char* name : {"second", "dimmed", "shield", "sliding", "pinned", "overlay", "kept"}) {
      WriteWindow(std::string("ui/test/") + name + ".xml");
    }
    events = engine::New<EventLog>();
    Manager().onWindowShowImmediate.Add(events.Get(), &EventLog::Shown);
    Manager().onWindowHideImmediate.Add(events.Get(), &EventLog::Hidden);
    Manager().onWindowDestroyImmediate.Add(events.Get(), &EventLog::Destroyed);
  }
  // Tests read the events through this reference, or clear them when only later ones matter.
  engine::Ref<EventLog> events;
};

TEST_F(WindowManagerTest, AShowWithoutAnimationRunsEveryHookInOneCallAndASecondShowChangesNothing) {
  int completions = 0;
  // The context data reaches OnBeforeShow, and the log shows it after the colon.
  engine::Ref<Plain> plain = Manager().ShowWindow<Plain>([&completions] { ++completions; }, UIWindowContextData("hi"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(TakeHooks(),
            (std::vector<std::string>{"Plain.OnAwake", "Plain.OnInitProperty", "Plain.OnInit", "Plain.OnInitEnd",
                                      "Plain.OnBeforeShow:hi", "Plain.OnShow", "Plain.OnAfterShow"}));
  EXPECT_TRUE(plain->IsShown());
  EXPECT_FALSE(plain->IsLock());
  EXPECT_TRUE(Manager().IsWindowShown<Plain>());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(plain->GetNode().ParentPtr()->Name(), "NormalRoot");

  // Showing a shown window returns the same instance but drops the new callback: completions stays
  // at 1. A caller can't rely on its callback running in this case.
  EXPECT_EQ(Manager().ShowWindow<Plain>([&completions] { ++completions; }), plain);
  EXPECT_TRUE(TakeHooks().empty());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(events->seen, (std::vector<std::string>{"show Plain"}));

  // OnStart belongs to the frame loop, so it follows the whole show instead of coming right after
  // OnAwake.
  Step();
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnStart"}));
  Manager().HideWindow<Plain>(false);
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnBeforeHide", "Plain.OnHide", "Plain.OnAfterHide"}));
  // Hiding only deactivates the node; the window object stays for the next show.
  EXPECT_FALSE(plain->GetNode().ActiveSelf());
  EXPECT_FALSE(plain->IsShown());
  Manager().HideWindow<Plain>(false);  // A hidden window is refused silently.
  EXPECT_TRUE(TakeHooks().empty());
  EXPECT_EQ(events->seen, (std::vector<std::string>{"show Plain", "hide Plain"}));
}

TEST_F(WindowManagerTest, AnAnimatedWindowStaysLockedAndIgnoresClicksUntilItsEnterAnimationEnds) {
  int completions = 0;
  engine::Ref<Sliding> sliding = Manager().ShowWindow<Sliding>([&completions] { ++completions; });
  // The call returns once the animation has started. OnAfterShow, the completion callback and the
  // unlock are all put off until it ends.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Sliding.OnAwake", "Sliding.OnInitProperty", "Sliding.OnInit",
                                                   "Sliding.OnInitEnd", "Sliding.OnBeforeShow", "Sliding.OnShow",
                                                   "Sliding.EnterAnimation"}));
  EXPECT_TRUE(sliding->IsLock());
  EXPECT_TRUE(sliding->IsShown());
  EXPECT_TRUE(Manager().IsWindowShown<Sliding>());
  EXPECT_EQ(completions, 0);

  Tap(kCentre);
  Manager().HideWindow<Sliding>(false);  // Locked: refused.
  // The tap ran a frame, hence OnStart, but no click hook came through, and the refused hide did
  // not even reach OnBeforeHide.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Sliding.OnStart"}));

  Step(20);
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Sliding.OnAfterShow"}));
  EXPECT_FALSE(sliding->IsLock());
  EXPECT_EQ(completions, 1);
  Tap(kCentre);
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Sliding.OnClickButton:btn"}));
}

TEST_F(WindowManagerTest, ALockedWindowsButtonsTellTheirOwnListenersNothingEither) {
  for (const char* kind : {"ScaleButton", "Button"}) {
    SCOPED_TRACE(kind);
    // The file is rewritten on each pass, so the window must be built anew each time to pick up
    // the other button class.
    Write("ui/test/guarded.xml", std::string(R"(<Canvas override_sorting="true" anchor="stretch">
  <HitBox name="btn_ok" class=")") + kind +
                                     R"(" size="200 200"/>
</Canvas>)");
    engine::Ref<Guarded> guarded = Manager().ShowWindow<Guarded>();
    engine::Ref<engine::Button> ok = guarded->GetNode().FindChild("btn_ok")->GetComponent<engine::Button>();
    ASSERT_TRUE(ok);
    int heard = 0;
    // This listener sits on the button itself and does not go through the window's OnClickButton,
    // so the lock has to hold at the button too.
    ok->on_click.Add(ok.Get(), [&heard] { ++heard; });
    Tap(kCentre);
    EXPECT_EQ(heard, 0);
    Step(20);
    Tap(kCentre);
    EXPECT_EQ(heard, 1);
    Manager().DestroyWindow<Guarded>();
    // Lets the destruction finish while heard, which the listener holds by reference, is still in
    // scope.
    Step();
  }
}

TEST_F(WindowManagerTest, DuringAnExitAnimationTheWindowIsOutOfTheShownMapButStillLockedAndShown) {
  // Passing false skips the enter animation, so the window is unlocked at once and the hide below
  // is accepted.
  engine::Ref<Sliding> sliding = Manager().ShowWindow<Sliding>(false);
  int completions = 0;
  Manager().HideWindow<Sliding>([&completions] { ++completions; });
  EXPECT_FALSE(Manager().IsWindowShown<Sliding>());
  EXPECT_TRUE(sliding->IsShown());
  EXPECT_TRUE(sliding->IsLock());
  // The hide event is raised when the exit begins, not when it ends, in step with the removal from
  // the shown map.
  EXPECT_EQ(events->seen, (std::vector<std::string>{"show Sliding", "hide Sliding"}));

  TakeHooks();
  EXPECT_EQ(Manager().ShowWindow<Sliding>(), sliding);  // Refused while it slides out.
  EXPECT_TRUE(TakeHooks().empty());
  Step(20);
  // OnBeforeHide is missing here because what ran before the exit animation was discarded by the
  // TakeHooks above.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Sliding.OnStart", "Sliding.OnHide", "Sliding.OnAfterHide"}));
  EXPECT_FALSE(sliding->GetNode().ActiveSelf());
  EXPECT_FALSE(sliding->IsShown());
  EXPECT_EQ(completions, 1);
}

TEST_F(WindowManagerTest, WindowsOfABandStackUpwardsAndTheTopWindowAloneTakesTheBackKey) {
  engine::Ref<Plain> plain = Manager().ShowWindow<Plain>();
  EXPECT_EQ(plain->MinPanelDepth(), 100);
  EXPECT_EQ(plain->panelCanvas()->SortingOrder(), 100);
  EXPECT_EQ(plain->GetNode().FindChild("inner")->GetComponent<engine::Canvas>()->SortingOrder(), 101);
  engine::Ref<Second> second = Manager().ShowWindow<Second>();
  // The next window starts one above the highest canvas in the band: Plain covers 100 and 101, so
  // Second gets 102.
  EXPECT_EQ(second->MinPanelDepth(), 102);
  engine::Ref<Dimmed> dimmed = Manager().ShowWindow<Dimmed>();
  EXPECT_EQ(dimmed->MinPanelDepth(), 300);
  Manager().ShowWindow<Overlay>();  // Drawn on top, but never the top window.
  EXPECT_EQ(Manager().GetCurrentTopWindow(), dimmed);

  TakeHooks();
  PressBack();
  // The four OnStart entries come from the frame that PressBack runs. Of the shown windows only
  // Dimmed hears the key.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnStart", "Second.OnStart", "Dimmed.OnStart",
                                                   "Overlay.OnStart", "Dimmed.OnAndroidBackDown"}));
  // A check that returns false keeps the back key from the top window as well.
  Manager().onCheckAndroidBackDown = [] { return false; };
  PressBack();
  EXPECT_TRUE(TakeHooks().empty());
  Manager().onCheckAndroidBackDown = nullptr;

  Manager().HideWindow<Dimmed>(false);
  // Overlay is still shown above, but allowBecomeTopWindow rules it out, so the choice falls to
  // the deepest candidate left: Second at 102 beats Plain at 100.
  EXPECT_EQ(Manager().GetCurrentTopWindow(), second);
  Manager().HideWindow<Second>(false);
  TakeHooks();
  PressBack();
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnAndroidBackDown"}));
}

TEST_F(WindowManagerTest, OfTwoWindowsAtOneDepthTheFirstInTheShownMapStaysOnTop) {
  engine::Ref<Plain> plain = Manager().ShowWindow<Plain>();
  engine::Ref<Second> second = Manager().ShowWindow<Second>();
  // Sets up a tie, so that depth can no longer decide which window is on top.
  second->SetMinPanelDepth(plain->MinPanelDepth());
  Manager().HideWindow<Plain>(false);
  Manager().ShowWindow<Plain>();  // Takes the freed first slot of the map again.
  // Being shown again may have changed Plain's depth, so the tie is made afresh.
  second->SetMinPanelDepth(plain->MinPanelDepth());
  Manager().ShowWindow<Dimmed>();
  Manager().HideWindow<Dimmed>(false);  // Asks for the top window to be worked out again.
  EXPECT_EQ(Manager().GetCurrentTopWindow(), plain);
  auto shown = Manager().GetAllShownWindows();
  ASSERT_TRUE(shown);
  // The list follows the map's slots, not the order of showing: Plain was shown last but comes
  // first.
  EXPECT_EQ(*shown, (std::vector<engine::Ref<BaseWindow>>{plain, second}));
}

TEST_F(WindowManagerTest, WithNoWindowShownThereIsNoTopWindowAndTheBackKeyReachesNobody) {
  // Having no windows gives a false result rather than an empty list, so callers must test it
  // before dereferencing.
  EXPECT_FALSE(Manager().GetAllShownWindows());
  EXPECT_FALSE(Manager().GetCurrentTopWindow());
  PressBack();
  EXPECT_TRUE(TakeHooks().empty());
}

TEST_F(WindowManagerTest, MasksAreMadeOnceAndCatchTheClicksMeantForWhatLiesBehind) {
  ASSERT_TRUE(Manager().ShowWindow<Plain>());
  engine::Ref<Dimmed> dimmed = Manager().ShowWindow<Dimmed>();
  ASSERT_TRUE(dimmed->HasColliderBg());
  engine::Ref<engine::Node> mask = dimmed->GetNode().FindChild("_WindowBg");
  ASSERT_TRUE(mask);
  // As the first sibling the mask lies behind the window's own contents, which leaves the window's
  // button clickable.
  EXPECT_EQ(mask->SiblingIndex(), 0);
  EXPECT_FLOAT_EQ(dimmed->BgMask()->GetColor().a, 0.6f);
  EXPECT_EQ(dimmed->BgMask()->GetColor().r, 0);

  engine::Ref<Shield> shield = Manager().ShowWindow<Shield>();
  EXPECT_FLOAT_EQ(shield->BgMask()->GetColor().a, 0);
  Manager().HideWindow<Shield>(false);
  Manager().ShowWindow<Shield>();
  // Counts the mask nodes after a second show, which must reuse the first mask instead of adding
  // another.
  int masks = 0;
  shield->GetNode().Walk(true, [&masks](const engine::Node& node) {
    masks += node.Name() == "_WindowBg";
    return true;
  });
  EXPECT_EQ(masks, 1);

  // Runs the first frame now, so the OnStart entries are discarded and don't mix with the clicks.
  Step();
  TakeHooks();
  Tap({100, 100});  // Outside every button: on the top mask only.
  Tap(kCentre);     // The top window's own button.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Shield.OnClickBgMask", "Shield.OnClickButton:btn"}));
  Manager().HideWindow<Shield>(false);
  Manager().HideWindow<Dimmed>(false);
  TakeHooks();
  Tap({100, 100});
  Tap(kCentre);
  // With both popups hidden their masks no longer catch anything. The outside tap hits nothing,
  // since Plain has no mask, and the centre tap gets through to Plain.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnClickButton:btn"}));
}

TEST_F(WindowManagerTest, HideAllLeavesFixedWindowsUnlessAskedAndRaisesNoEvent) {
  Manager().ShowWindow<Plain>();
  Manager().ShowWindow<Pinned>();
  // Shown without animation so that it is not locked; a locked window would refuse to be hidden.
  Manager().ShowWindow<Sliding>(false);
  events->seen.clear();
  TakeHooks();
  Manager().HideAllWindow(false);
  // Sliding runs all three hide hooks within the call, with no exit animation, although its class
  // is animated. Pinned runs none.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnBeforeHide", "Plain.OnHide", "Plain.OnAfterHide",
                                                   "Sliding.OnBeforeHide", "Sliding.OnHide", "Sliding.OnAfterHide"}));
  EXPECT_TRUE(Manager().IsWindowShown<Pinned>());
  EXPECT_FALSE(Manager().IsWindowShown<Sliding>());
  Manager().HideAllWindow(true);
  EXPECT_FALSE(Manager().IsWindowShown<Pinned>());
  EXPECT_TRUE(events->seen.empty());
}

TEST_F(WindowManagerTest, DestroyingRunsNoHideHookAndTheNextShowMakesAFreshWindow) {
  engine::Ref<Plain> plain = Manager().ShowWindow<Plain>();
  Manager().ShowWindow<Kept>();
  Manager().ShowWindow<Second>();
  TakeHooks();
  // Close destroys the window and doesn't merely hide it. It leaves the shown map at once, while
  // the object lives on until the end of the frame.
  plain->Close(false);
  EXPECT_FALSE(Manager().IsWindowShown<Plain>());
  Step();
  // The reference does not keep the window alive: it turns false once the window is destroyed.
  EXPECT_FALSE(plain);
  // Detached, it still has its first frame before the frame's end destroys it.
  EXPECT_EQ(TakeHooks(),
            (std::vector<std::string>{"Plain.OnStart", "Kept.OnStart", "Second.OnStart", "Plain.OnDestroyWindow"}));

  Manager().DestroyAllWindow();
  Step();
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Second.OnDestroyWindow"}));
  EXPECT_TRUE(Manager().IsWindowShown<Kept>());
  // Each destroyed window raises a destroy event with no hide event before it, so a listener that
  // tracks shown windows must handle both.
  EXPECT_EQ(events->seen,
            (std::vector<std::string>{"show Plain", "show Kept", "show Second", "destroy Plain", "destroy Second"}));

  engine::Ref<Plain> again = Manager().ShowWindow<Plain>();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again == plain);
  EXPECT_EQ(TakeHooks().front(), "Plain.OnAwake");
}

TEST_F(WindowManagerTest, HideAndDestroyWaitsAFrameAfterTheHideAndDoesNothingToAHiddenWindow) {
  engine::Ref<Sliding> sliding = Manager().ShowWindow<Sliding>(false);
  Manager().HideWindow<Sliding>(false);
  // The window is already hidden, so the request is dropped: thirty frames later the object still
  // exists.
  Manager().HideWindowAndDestroy<Sliding>();
  Step(30);
  EXPECT_TRUE(sliding);

  Manager().ShowWindow<Sliding>(false);
  Manager().HideWindowAndDestroy<Sliding>();
  Step(20);  // The exit animation ends here; the destruction is asked for one frame later.
  EXPECT_TRUE(sliding);
  Step(2);
  EXPECT_FALSE(sliding);
  // Preloading after the destruction builds a new, live window, which differs from the dead
  // reference.
  EXPECT_FALSE(Manager().PreLoadWindow<Sliding>() == sliding);
}

TEST_F(WindowManagerTest, AnAnimatedCloseOfALockedWindowDoesNothing) {
  engine::Ref<Sliding> sliding = Manager().ShowWindow<Sliding>();
  // The enter animation holds the lock, so this request is dropped, not queued: after thirty
  // frames the window is still shown.
  sliding->Close(true);
  Step(30);
  EXPECT_TRUE(sliding);
  EXPECT_TRUE(sliding->IsShown());
  sliding->Close(true);
  Step(20);
  // The exit ends within the twenty frames before; the destruction needs this extra one.
  Step(1);
  EXPECT_FALSE(sliding);
}

TEST_F(WindowManagerTest, AHideAskedForDuringTheShowRunsOnceTheShowHasFinished) {
  engine::Ref<Shield> shield = Manager().PreLoadWindow<Shield>();
  // The callback fires in the middle of the show. Unlike a close during the enter animation, this
  // hide is remembered and runs after OnAfterShow, still inside the ShowWindow call.
  shield->on_before_show = [](BaseWindow& window) { window.Hide(false); };
  TakeHooks();
  Manager().ShowWindow<Shield>();
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Shield.OnBeforeShow", "Shield.OnShow", "Shield.OnAfterShow",
                                                   "Shield.OnBeforeHide", "Shield.OnHide", "Shield.OnAfterHide"}));
  EXPECT_FALSE(shield->GetNode().ActiveSelf());
  EXPECT_FALSE(Manager().IsWindowShown<Shield>());

  engine::Ref<Sliding> sliding = Manager().PreLoadWindow<Sliding>();
  sliding->on_before_show = [](BaseWindow& window) { window.Hide(true); };
  TakeHooks();
  Manager().ShowWindow<Sliding>();
  // These frames play the enter animation; only then does the remembered hide begin, and the next
  // twenty play the exit.
  Step(20);
  EXPECT_FALSE(Manager().IsWindowShown<Sliding>());
  EXPECT_TRUE(sliding->IsLock());  // Sliding out now.
  Step(20);
  EXPECT_FALSE(sliding->GetNode().ActiveSelf());
  EXPECT_EQ(TakeHooks().back(), "Sliding.OnAfterHide");
}

TEST_F(WindowManagerTest, ADelayedShowWithANegativeDelayWaitsForTheNextFrame) {
  Manager().ShowWindowDelay<Plain>(-1, UIWindowContextData("late"));
  EXPECT_FALSE(Manager().IsWindowShown<Plain>());
  Step();
  EXPECT_TRUE(Manager().IsWindowShown<Plain>());
  // Index 4 is the fifth hook, after OnAwake, OnInitProperty, OnInit and OnInitEnd, because the
  // window is also created by this delayed call.
  EXPECT_EQ(TakeHooks()[4], "Plain.OnBeforeShow:late");
}

TEST_F(WindowManagerTest, PreloadGetAndResetUseTheOneInstanceOfAClass) {
  EXPECT_FALSE(Manager().GetWindow<Plain>());
  engine::Ref<Plain> plain = Manager().PreLoadWindow<Plain>();
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->GetNode().ActiveSelf());
  // A preloaded window already has its depth, although it is inactive and not in the shown map.
  EXPECT_EQ(plain->MinPanelDepth(), 100);
  EXPECT_EQ(Manager().GetWindow<Plain>(), plain);
  EXPECT_FALSE(Manager().IsWindowShown<Plain>());
  // The second argument shows an existing window that is hidden.
  EXPECT_EQ(Manager().GetWindow<Plain>(false, true), plain);
  EXPECT_TRUE(Manager().IsWindowShown<Plain>());
  // The first argument creates the window if there is none, and the new window is shown as well.
  engine::Ref<Second> second = Manager().GetWindow<Second>(true);
  EXPECT_EQ(Manager().GetWindow<Second>(), second);
  EXPECT_TRUE(Manager().IsWindowShown<Second>());

  TakeHooks();
  Manager().ResetWindow<Plain>(UIWindowContextData("again"));
  // A reset only passes the new context to OnResetWindow; no show or hide hook runs.
  EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"Plain.OnResetWindow:again"}));
  Manager().ResetWindow<Dimmed>();  // Never made: only an information line.
  Manager().DestroyWindow<Dimmed>();
  EXPECT_TRUE(TakeHooks().empty());
}

TEST_F(WindowManagerTest, AClassWithoutATemplateGivesNoWindowAndNamesWhatIsMissing) {
  std::vector<std::string> errors;
  // The listener captures the local errors by reference, so it has to be removed by this id before
  // the test returns.
  const int id = engine::log::AddThreadedListener([&errors](const engine::LogLine& line) {
    if (line.type == engine::LogType::Error) errors.push_back(line.text);
  });
  EXPECT_FALSE(Manager().ShowWindow<NoPath>());
  EXPECT_FALSE(Manager().ShowWindow<Missing>());
  engine::log::RemoveListener(id);
  // NoPath gives three lines, since after the failed lookup the load is still tried with an empty
  // path. Missing gives two, as its path is known.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "can't get windowPrefabPath from Attribute! windowId = NoPath",
                        "Loaded window prefab is null! window = NoPath, prefabPath = ",
                        "CreateWindow() failed! window = NoPath",
                        "Loaded window prefab is null! window = Missing, prefabPath = UI/Test/Nowhere",
                        "CreateWindow() failed! window = Missing",
                    }));
}

TEST_F(WindowManagerTest, TheUIRootComesFromItsTemplateWithABandContainerMadeWhenFirstNeeded) {
  Manager().ShowWindow<Dimmed>();
  engine::Ref<engine::Node> root = Manager().Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "UI Root");
  EXPECT_TRUE(Manager().uiCamera());
  EXPECT_EQ(Manager().GetCanvasDesignResolution(), glm::vec2(1080, 1920));
  engine::Ref<engine::Node> popups = root->FindChild("Canvas/PopupRoot");
  ASSERT_TRUE(popups);
  // Only a popup has been shown, so the container for default windows does not exist yet.
  EXPECT_FALSE(root->FindChild("Canvas/NormalRoot"));
  // Anchors from (0,0) to (1,1) stretch the container over its whole parent.
  EXPECT_EQ(popups->AnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(popups->AnchorMax(), glm::vec2(1, 1));
}

}  // namespace
}  // namespace Game::UI
