// The painting screen's tools, offer, chooser and small parts, each on the screen as the game shows it.
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/records/prop_types.h"
#include "engine/scene/layout.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "net/config/extra_config_manager.h"
#include "paint_screen_fixture.h"
#include "progress/progress_fixture.h"
#include "ui/paint/bucket_tool.h"
#include "ui/paint/hint_tool.h"
#include "ui/paint/locate_btn.h"
#include "ui/paint/paint_view_tool_third.h"
#include "ui/paint/paint_view_window_listener.h"
#include "ui/paint/panel_paint_high_light_select.h"
#include "ui/paint/panel_paint_view_transition.h"
#include "ui/paint/pop_reward_checker.h"
#include "ui/paint/progress_value.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

namespace Tessary::UI::paint_test {
namespace {

using Game::GamePrefs;
using painting_test::Tiles;

/// Writes down what the parts raise.
class Hearer final : public engine::Object {
 public:
  // The payload is not read here, so a test may raise this event with any argument; OnHighlight,
  // by contrast, dereferences its argument and needs a real one.
  void OnExit(const std::shared_ptr<PaintViewExitArgs>&) { ++exits; }
  void OnReset(const std::shared_ptr<ClickResetEventArgs>&) { ++resets; }
  void OnHighlight(const std::shared_ptr<PaintHighlightTextureIndexSelectArgs>& args) { chosen.push_back(args->index); }
  int exits = 0, resets = 0;
  // Keeps the order and the repeats, so comparing the whole vector also proves that nothing was
  // raised twice.
  std::vector<int> chosen;
};

/// Stand-ins for the store windows, known by their class names, and a window of a class derived from one.
class StoreWindow : public Game::UI::BaseWindow {
 protected:
  // Left empty because the tests add these windows to bare nodes and raise the manager's show and
  // hide events by hand, without opening them through the manager.
  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
};
class StoreWindowPlus final : public StoreWindow {};

// Adds to the painting screen's fixture a hearer that is subscribed to three events for the length
// of a test, so a test can check what the parts tell the rest of the game.
class PaintScreenPartsTest : public PaintScreenTest {
 protected:
  void SetUp() override {
    PaintScreenTest::SetUp();
    // A fresh hearer for each test starts its counts at zero. The events are handed a plain
    // pointer, so the Ref in the fixture has to keep the object alive until TearDown has
    // unsubscribed it.
    hearer = engine::New<Hearer>();
    UIBridge::onBeforePaintViewExit.Add(hearer.Get(), &Hearer::OnExit);
    UIResponse::onClickResetEvent.Add(hearer.Get(), &Hearer::OnReset);
    UIBridge::onPaintHighlightTextureIndexSelect.Add(hearer.Get(), &Hearer::OnHighlight);
  }
  void TearDown() override {
    // The events belong to no instance and outlive the test, so a handler left behind would still
    // be registered in the next one. Unsubscribing before the base TearDown also keeps anything
    // raised while the screen closes away from the hearer.
    UIBridge::onBeforePaintViewExit.RemoveAll(hearer.Get());
    UIResponse::onClickResetEvent.RemoveAll(hearer.Get());
    UIBridge::onPaintHighlightTextureIndexSelect.RemoveAll(hearer.Get());
    PaintScreenTest::TearDown();
  }
  // Raises the offer's trigger directly, so a test need not sit through the checker's idle time.
  // The screen still decides whether to show it; the duration is in seconds.
  static void Offer() {
    auto args = std::make_shared<TriggerPopRewardArgs>();
    args->duration = 10;
    GameResponse::Common::onTriggerPopReward(args);
  }
  // Reads the node's own active flag, so callers let the screen run for a while after Offer()
  // before they ask.
  bool OfferShown() const { return screen->ExtraHints()->GetNode().ActiveSelf(); }

  engine::Ref<Hearer> hearer;
};

TEST_F(PaintScreenPartsTest, AFinishedPictureOpensWithItsNoticeAndNoPalette) {
  auto catalogue = std::make_unique<Tessary::testing::FixtureCatalogue>();
  auto picture = std::make_shared<NormalPicture>();
  picture->picName = "tiles";
  catalogue->pictures["tiles"] = picture;
  PictureCatalogue::Use(std::move(catalogue));
  auto saved = std::make_shared<SavePaintedDataArgs>();
  saved->picNameID = "tiles";
  saved->isFinishPaint = true;
  // The finished state has to be recorded before Open, because the screen is expected to come up
  // with its notice already showing and no palette.
  GameResponse::Paint::onSavePaintedData(saved);
  // Stops here if the record did not take, since the checks on the screen would then fail for a
  // misleading reason.
  ASSERT_TRUE(DataHelper::IsPictureHasFinished("tiles"));
  Open(Tiles(3, 2, 40, 3));
  engine::Ref<engine::Node> notice = screen->GetNode().FindDescendant("rect_notice");
  ASSERT_TRUE(notice->ActiveSelf());
  EXPECT_EQ(notice->FindDescendant("lb_notice")->GetComponent<engine::Label>()->Text(), "Completed!");
  // Long enough to tell a lasting notice from one that fades after a moment.
  Seconds(5);
  EXPECT_TRUE(notice->ActiveSelf()) << "it stays";
  EXPECT_FALSE(Palette()->isShown());
  EXPECT_FALSE(Palette()->curSelItem());
  EXPECT_TRUE(screen->Hint()->isShown());
  EXPECT_TRUE(screen->Bucket()->isShown());
  // Takes the fixture's catalogue out of use again, so that the next test does not find this
  // picture in it.
  PictureCatalogue::Use(nullptr);
}

TEST_F(PaintScreenPartsTest, TheHintButtonPulsesAfterAPauseButNeverWithoutHints) {
  DataHelper::RecordUseHintCount(1);  // A player who has used hints before sees the pulse, not the hand.
  Open(Tiles(3, 4, 40, 3));
  TapAt(RoomPoint(1));
  // The reminder is due 15 seconds after the last painting, so 14 seconds stay just short of it.
  Seconds(14);
  EXPECT_FALSE(screen->Hint()->IsTipPlaying());
  TapAt(RoomPoint(4));  // Painting again pushes the reminder back.
  // By now 28 seconds have passed since the first tap but only 14 since the second; silence here
  // proves that the second tap restarted the wait.
  Seconds(14);
  EXPECT_FALSE(screen->Hint()->IsTipPlaying());
  // Brings the wait to 15.5 seconds after the second tap, just past the limit.
  Seconds(1.5);
  EXPECT_TRUE(screen->Hint()->IsTipPlaying());
  EXPECT_FALSE(screen->Hint()->IsSpecialTipPlaying());

  // AddHintCount takes a difference, so adding the negated stock brings it to exactly zero.
  DataHelper::AddHintCount(-DataHelper::GetHintCount(), PropChangedReason::Editor);
  Seconds(3);
  TapAt(RoomPoint(7));
  // Longer than the 15.5 seconds that were enough above, so the empty stock is what holds the
  // reminder back.
  Seconds(16);
  EXPECT_FALSE(screen->Hint()->IsTipPlaying()) << "no hints, no reminder";
}

// Unlike the test before it, this one records no used hint, which is what makes the first reminder
// a hand instead of a pulse.
TEST_F(PaintScreenPartsTest, TheHandShowsOnceToAPlayerWhoNeverUsedAHint) {
  Open(Tiles(3, 4, 40, 3));
  TapAt(RoomPoint(1));
  Seconds(15.5);
  EXPECT_TRUE(screen->Hint()->IsSpecialTipPlaying());
  // The showing is also noted outside the hint tool, and that note is what turns the second
  // reminder into a plain pulse.
  EXPECT_TRUE(Panel_PaintView_Third::HasTipHintToolSpecialAni());
  Seconds(4);
  TapAt(RoomPoint(4));
  // The same wait as before the first reminder, so the only difference is that the hand has been
  // shown already.
  Seconds(15.5);
  EXPECT_FALSE(screen->Hint()->IsSpecialTipPlaying()) << "once an install";
  EXPECT_TRUE(screen->Hint()->IsTipPlaying());
}

TEST_F(PaintScreenPartsTest, TheBannerMayShowOnlyWhileNoStoreLiesOverThePaintingScreen) {
  Open(Tiles(3, 2, 40, 3));
  engine::Ref<PaintViewWindowListener> banner = screen->GetNode().GetComponent<PaintViewWindowListener>();
  ASSERT_TRUE(banner) << "the layout attaches the watcher";
  EXPECT_TRUE(banner->GetCurrentBannerStatus());
  engine::Ref<StoreWindow> store = engine::Node::Create("store")->AddComponent<StoreWindow>();
  engine::Ref<StoreWindowPlus> other = engine::Node::Create("other")->AddComponent<StoreWindowPlus>();
  // The derived window is raised first, while nothing is noted yet, so a match by base class would
  // show at once as a lost banner.
  Manager().onWindowShowImmediate.Raise(*other);
  EXPECT_TRUE(banner->GetCurrentBannerStatus()) << "a class derived from a store window does not count";
  Manager().onWindowShowImmediate.Raise(*store);
  EXPECT_FALSE(banner->GetCurrentBannerStatus());
  // Hiding the same window takes it off the list again, and the banner may return.
  Manager().onWindowHideImmediate.Raise(*store);
  EXPECT_TRUE(banner->GetCurrentBannerStatus());

  TapNamed("btn_back");
  Seconds(1);
  // With the painting screen gone the answer is no, even though no store window is noted as open.
  EXPECT_FALSE(banner->GetCurrentBannerStatus());
  // The listener still exists after the screen has closed, so it has to ignore this event itself;
  // a window noted now would still be counted on the next visit.
  Manager().onWindowShowImmediate.Raise(*store);
  EXPECT_EQ(banner->ShownTargetWindowCount(), 0u) << "nothing is noted while the painting screen is away";
}

TEST_F(PaintScreenPartsTest, ToolCountersReadAsTheStock) {
  Open(Tiles(3, 2, 40, 3));
  HintTool& hint = *screen->Hint();
  // Must come before the cases below: while a video can be watched, an empty stock reads "AD"
  // instead of "0".
  hint.OnVideoStateChanged(false);
  struct Case {
    int count;
    const char* text;
    float size;
  };
  // 999 and 1000 stand on either side of the cap: three digits keep size 28, while the four
  // characters of "999+" shrink to 20. Zero comes last to show that the size grows back after a
  // capped count.
  for (const Case& c : {Case{999, "999", 28}, Case{1000, "999+", 20}, Case{5000, "999+", 20}, Case{0, "0", 28}}) {
    hint.RefreshCount(c.count, true);
    EXPECT_EQ(hint.CountText(), c.text) << c.count;
    EXPECT_EQ(hint.CountFontSize(), c.size) << c.count;
  }
  hint.RefreshCount(0, true);
  // The text has to change on the video state alone, in both directions, with no new RefreshCount
  // in between.
  hint.OnVideoStateChanged(true);
  EXPECT_EQ(hint.CountText(), "AD") << "an empty stock while a video can be watched";
  hint.OnVideoStateChanged(false);
  EXPECT_EQ(hint.CountText(), "0");
}

TEST_F(PaintScreenPartsTest, TheProgressSitsOnAnOpaqueCardSoNoNumberShowsThroughItsText) {
  Open(Tiles(3, 2, 40, 3));
  engine::Ref<engine::Node> progress = screen->GetNode().FindDescendant("finishProgress");
  engine::Ref<engine::Node> text = screen->GetNode().FindDescendant("bar_percent");
  // The card is taken as child 0 below, so the test must stop here if the progress node has no
  // children.
  ASSERT_TRUE(progress && text && progress->ChildCount() > 0);
  // The first child draws first, under the bar and its text, and over the canvas.
  engine::Ref<engine::Node> card = progress->Child(0);
  engine::Ref<engine::UIImage> image = card->GetComponent<engine::UIImage>();
  ASSERT_TRUE(image && card->ActiveInHierarchy());
  // An alpha below 1 would let the canvas numbers shine through the text.
  EXPECT_EQ(image->GetColor().a, 1.f);
  const auto under = card->WorldCorners();
  for (const engine::Ref<engine::Node>& part : {text, screen->GetNode().FindDescendant("bar_back")}) {
    // Corner 0 is the lower left and corner 2 the upper right, so the four comparisons together
    // say that the card's rectangle contains the part's.
    const auto over = part->WorldCorners();
    EXPECT_LE(under[0].x, over[0].x);
    EXPECT_LE(under[0].y, over[0].y);
    EXPECT_GE(under[2].x, over[2].x);
    EXPECT_GE(under[2].y, over[2].y);
  }
}

TEST_F(PaintScreenPartsTest, ARewardFliesInAndCountsUpButAPurchaseDoesNotAnimate) {
  Open(Tiles(3, 2, 40, 3));
  const int hints = DataHelper::GetHintCount();
  DataHelper::AddHintCount(2, PropChangedReason::WatchVideo);
  // Three frames are early in the flight: the stock has already been raised, but the counter must
  // still read the old number.
  Frames(3);
  EXPECT_FALSE(screen->Hint()->Button()->Interactable()) << "the button rests while the reward arrives";
  EXPECT_EQ(screen->Hint()->CountText(), std::to_string(hints));
  Seconds(2);
  EXPECT_TRUE(screen->Hint()->Button()->Interactable());
  EXPECT_EQ(screen->Hint()->CountText(), std::to_string(hints + 2));

  DataHelper::AddBucketCount(4, PropChangedReason::Purchase);
  Seconds(2);
  // The stock already includes the purchase, so subtracting 4 gives the number from before it:
  // with a stock of n the counter still reads n, not n + 4.
  EXPECT_EQ(screen->Bucket()->CountText(), std::to_string(DataHelper::GetBucketCount() - 4))
      << "the store refreshes the counters after a purchase itself";
}

TEST_F(PaintScreenPartsTest, ALongPressChoosesTheColourOfAnUnpaintedRegionOnly) {
  Open(Tiles(3, 2, 40, 3));
  auto press = std::make_shared<RoomLongPressArgs>();
  press->groupID = 3;
  // The painted case goes first, so that group 1, chosen when the screen opened, is still there to
  // show that the press was ignored.
  press->isPainted = true;
  GameResponse::Paint::onRoomLongPress(press);
  EXPECT_EQ(Palette()->curSelItem()->groupId(), 1);
  press->isPainted = false;
  GameResponse::Paint::onRoomLongPress(press);
  EXPECT_EQ(Palette()->curSelItem()->groupId(), 3);
  // The palette and the canvas controller each hold a selection, and the press has to move both;
  // otherwise the swatch shown and the colour painted would differ.
  EXPECT_EQ(controller->GetCurrentSelectedGroupID(), 3);
}

TEST_F(PaintScreenPartsTest, BackWaitsWhileThePictureAnnouncesItsEnd) {
  Open(Tiles(3, 2, 40, 3));
  GameResponse::Paint::onPreFinishAllPaint(std::make_shared<PreFinishAllPaintArgs>());
  TapNamed("btn_back");
  Seconds(1);
  // Neither half of leaving may happen: no exit is announced and the window stays up.
  EXPECT_EQ(hearer->exits, 0);
  EXPECT_TRUE(Manager().IsWindowShown<Panel_PaintView_Third>());
}

TEST_F(PaintScreenPartsTest, TheLocateButtonComesWithTheMovedViewAndResetsIt) {
  Open(Tiles(3, 2, 40, 3));
  engine::Ref<engine::Node> locate = screen->GetNode().FindDescendant("btn_resetLocate");
  EXPECT_FALSE(locate->ActiveSelf());
  auto moved = std::make_shared<NeedShowOrHideResetViewButtonArgs>();
  moved->isShow = true;
  GameResponse::Paint::onNeedShowOrHideResetViewButton(moved);
  ASSERT_TRUE(locate->ActiveSelf());
  Tap(*locate);
  EXPECT_EQ(hearer->resets, 1);
}

TEST_F(PaintScreenPartsTest, TheOfferOfTwoHintsNeedsAnActivatedPlayerWithFewHints) {
  Open(Tiles(3, 2, 40, 3));
  Offer();
  Seconds(2);
  EXPECT_FALSE(OfferShown()) << "no rewarded-video hint used yet";

  GamePrefs::SetBool(Panel_PaintView_Third::kIsActivatePopRewardKey, true);
  // The preference is followed by a new visit, so the next refusal can be put down to the stock
  // and not to a screen opened before activation.
  TapNamed("btn_back");
  Seconds(1);
  // The difference brings the stock to exactly six, whatever the player started with; taking one
  // away below lands on the limit of five, which still qualifies.
  DataHelper::AddHintCount(6 - DataHelper::GetHintCount(), PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  Offer();
  Seconds(2);
  EXPECT_FALSE(OfferShown()) << "six hints is above the limit of five";

  DataHelper::AddHintCount(-1, PropChangedReason::Editor);
  Offer();
  Seconds(2);
  ASSERT_TRUE(OfferShown());
  Seconds(4);
  // Six of the ten seconds have passed since the trigger, so the ring should be near the middle;
  // the wide bounds leave room for the time the offer takes to slide in.
  const float ring = screen->ExtraHints()->RingFill();
  EXPECT_GT(ring, 0.3f);
  EXPECT_LT(ring, 0.7f);
  // Twelve seconds after the trigger, past the ten of the offer and its way in and out.
  Seconds(6);
  EXPECT_FALSE(OfferShown()) << "it leaves when its time is up";

  // Offers two and three of this visit. Thirteen seconds let each one run out before the next is
  // raised, so the fourth is refused for the count and not because another is still showing.
  for (int offer = 2; offer <= 3; ++offer) {
    Offer();
    Seconds(13);
  }
  Offer();
  Seconds(2);
  EXPECT_FALSE(OfferShown()) << "three offers a visit at most";
}

TEST_F(PaintScreenPartsTest, ClaimingTheOfferWithATokenGivesTwoHints) {
  GamePrefs::SetBool(Panel_PaintView_Third::kIsActivatePopRewardKey, true);
  DataHelper::AddVideoTokenCount(1, PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  const int hints = DataHelper::GetHintCount();
  Offer();
  Seconds(2);
  ASSERT_TRUE(OfferShown());
  Tap(screen->ExtraHints()->Button()->GetNode());
  Seconds(1);
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 2);
  // The token is spent in place of watching a video, which is why the hints arrive within a second
  // of the tap.
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 0);
  EXPECT_FALSE(OfferShown());
}

TEST_F(PaintScreenPartsTest, TheCheckerCountsIdleTimeOnlyAfterAnAction) {
  Open(Tiles(3, 2, 40, 3));
  PopRewardChecker& checker = *PopRewardChecker::Instance();
  ASSERT_TRUE(checker.IsChecking());
  EXPECT_EQ(checker.TriggerTime(), 15);
  EXPECT_EQ(checker.Duration(), 10);
  // Opening the screen is not an action, so time passing here must not start the count.
  Seconds(3);
  EXPECT_EQ(checker.Status(), PopRewardChecker::PopRewardStatus::Wait);

  TapAt(RoomPoint(1));
  EXPECT_EQ(checker.Status(), PopRewardChecker::PopRewardStatus::Start);
  Seconds(5.5);
  // The timer reads in whole seconds: 5.5 seconds after the tap it stands at 5.
  EXPECT_EQ(checker.Timer(), 5);
  TapColor(1);  // The colour already chosen: no action.
  EXPECT_GE(checker.Timer(), 5);
  TapColor(2);
  // A new colour is an action and restarts the count; 1 is allowed for the time the tap itself may
  // take.
  EXPECT_LE(checker.Timer(), 1);
  // Just past the trigger time of 15 seconds. Afterwards the checker is back in Wait and needs
  // another action before it counts again.
  Seconds(16);
  EXPECT_EQ(checker.Status(), PopRewardChecker::PopRewardStatus::Wait) << "the chance passed without a video";
  TapNamed("btn_back");
  Seconds(1);
  EXPECT_FALSE(checker.IsChecking());
}

TEST_F(PaintScreenPartsTest, TheHighlightChooserStoresTheStyleItWasClosedOn) {
  Panel_PaintHighLightSelect::ShowView();
  Seconds(1);
  engine::Ref<Panel_PaintHighLightSelect> chooser = Manager().GetWindow<Panel_PaintHighLightSelect>();
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->CurIndex(), 0);
  EXPECT_TRUE(chooser->Items()[0]->IsMarked());

  // Closing on the style it opened with must neither raise the event nor write the preference, so
  // an untouched setting stays absent.
  chooser->HideView();
  Seconds(1);
  EXPECT_TRUE(hearer->chosen.empty()) << "nothing new picked";
  EXPECT_FALSE(GamePrefs::HasKey(GlobalData::paintHighlightTextureIndex.Key()));

  Panel_PaintHighLightSelect::ShowView();
  Seconds(1);
  // The Ref from the first showing is used again, so the test relies on the manager keeping the
  // window and showing the same object a second time.
  Tap(chooser->Items()[2]->GetNode());
  EXPECT_TRUE(chooser->Items()[2]->IsMarked());
  EXPECT_FALSE(chooser->Items()[0]->IsMarked());
  EXPECT_FLOAT_EQ(chooser->ScrollTarget(), 0.5f);
  // Place 2 scrolled to 0.5 and place 4 reaches 1; place 6 must stay at 1 instead of running past
  // the end.
  for (int place : {4, 6}) {
    chooser->OnItemSelect(place);
    EXPECT_FLOAT_EQ(chooser->ScrollTarget(), 1.f) << place;
  }
  chooser->OnItemSelect(2);
  chooser->HideView();
  Seconds(1);
  EXPECT_EQ(GlobalData::paintHighlightTextureIndex.Get(), -1) << "place 2 is the style stored as -1";
  // Four picks were made (2, 4, 6 and 2 again) but one value was heard: picking only marks, and
  // closing is what stores and announces the style.
  EXPECT_EQ(hearer->chosen, std::vector<int>{-1});
}

TEST_F(PaintScreenPartsTest, TheFlyBackEndsInTheCellOrTheCentre) {
  engine::Ref<Panel_PaintViewTransition> transition = Panel_PaintViewTransition::ShowView();
  Frames(2);
  engine::Ref<engine::Node> cell = engine::Node::Create("cell", Manager().RootCanvas()->NodeRef());
  cell->SetSizeDelta({240, 240});
  cell->SetAnchoredPosition({-200, 300});
  bool done = false;
  transition->PlayPicAnimation(cell, [&] { done = true; });
  Frames(5);
  // The cell is hidden during the flight and has to be switched on again at its end, or the list
  // would be left with a gap.
  EXPECT_FALSE(cell->ActiveSelf()) << "only the flying picture is seen landing";
  Seconds(1);
  EXPECT_TRUE(done);
  EXPECT_TRUE(cell->ActiveSelf());
  EXPECT_NEAR(transition->PicRoot()->SizeDelta().x, 240, 1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintViewTransition>());

  Panel_PaintViewTransition::ShowView();
  Frames(2);
  // Both the cell and the callback are empty, and the flight must still run to its end.
  transition->PlayPicAnimation({}, {});
  Seconds(1);
  EXPECT_NEAR(transition->PicRoot()->SizeDelta().x, 0, 0.01) << "without a cell it shrinks into the centre";
  EXPECT_NEAR(transition->PicRoot()->AnchoredPosition().x, 0, 0.01);
}

TEST_F(PaintScreenPartsTest, SettingsReadTheirDefaultsWhenAbsentAndTheStoredValuesOtherwise) {
  EXPECT_TRUE(UIConfigHelper::GetAutoSwitchStatus()) << "without the extra configuration";
  EXPECT_TRUE(UIConfigHelper::GetShakeSwitch());
  EXPECT_FALSE(UIConfigHelper::GetHideColoredSwitch());
  EXPECT_FALSE(GamePrefs::HasKey(UIConfigHelper::kAutoSwitchKey)) << "defaults are never written";
  ExtraConfigManager* extra = ExtraConfigManager::Instance();
  extra->OnSDKReceiveServerConfig(SDK::StringMap{{"auto_switch", "0"}, {"minimap", "0"}});
  EXPECT_FALSE(UIConfigHelper::GetAutoSwitchStatus()) << "the extra configuration's default";
  EXPECT_FALSE(UIConfigHelper::GetMiniMapSwitch());
  extra->OnSDKReceiveServerConfig(SDK::StringMap{{"auto_switch", "1"}, {"minimap", "1"}});
  EXPECT_TRUE(UIConfigHelper::GetAutoSwitchStatus());
  // From here on the player's own value is stored, and it wins over the configuration, which still
  // says "1".
  UIConfigHelper::SetAutoSwitchStatus(false);
  EXPECT_FALSE(UIConfigHelper::GetAutoSwitchStatus());
  UIConfigHelper::SetIsHideFinishedColorBlockSwitch(true);
  EXPECT_FALSE(UIConfigHelper::GetIsHideFinishedColorBlockSwitch());
  // Checks the stored value apart from the getter: the setter has written 1 although the getter
  // answers false.
  EXPECT_EQ(GamePrefs::GetInt(UIConfigHelper::kHideFinishedColorBlockKey, 0), 1);

  struct Case {
    const char* installed;
    bool flash;
  };
  // No choice has been stored yet, so the default follows the version first installed: the flash
  // is on before 7.5.0 and off from it onwards.
  for (const Case& c : {Case{"7.4.9", true}, Case{"7.5.0", false}, Case{"8.0.1", false}}) {
    GlobalData::InstallGameVersion.Set(c.installed);
    EXPECT_EQ(UIConfigHelper::GetHighlightFlashSwitch(), c.flash) << c.installed;
  }
  // The last case left 8.0.1 installed, whose default is off, so a true answer can only come from
  // the stored choice.
  UIConfigHelper::SetHighlightFlashSwitch(true);
  EXPECT_TRUE(UIConfigHelper::GetHighlightFlashSwitch()) << "the player's choice wins";
}

TEST_F(PaintScreenPartsTest, ALocateButtonAndAPercentRingOfTheirOwn) {
  // Attributes that begin with # name another node by its id, which is how the button and the ring
  // find their parts. The ring's node carries two classes, and ProgressValue drives the other one.
  auto layout = engine::Layout::Read(R"(
    <Node name="parts">
      <Node id="locate" class="LocateBtn" locateBtn="#locate_button">
        <Image id="locate_button" class="ScaleButton" size="120 120"/>
      </Node>
      <Image id="ring" class="UIFillAmount_RoundCorner ProgressValue" size="120 120" lb_progress="#ring_text"
             fillAmount="#ring">
        <Label id="ring_text" size="120 60"/>
      </Image>
    </Node>)",
                                     "parts.xml");
  ASSERT_TRUE(layout) << layout.message();
  auto parts = (*layout)->Instantiate(Manager().RootCanvas()->NodeRef());
  ASSERT_TRUE(parts) << parts.message();
  Frames(2);
  engine::Ref<engine::Node> button = (*parts)->FindDescendant("locate_button");
  EXPECT_FALSE((*parts)->FindDescendant("locate")->ActiveSelf()) << "hidden until the view moves";
  // Clicks fall at 2.0, 3.0 and 4.6 seconds. The first counts, the second comes too soon after it,
  // and the third counts again, which makes two resets.
  for (double gap : {2.0, 1.0, 1.6}) {
    Seconds(gap);
    // Raised on the component itself, because the button's parent is still hidden and there is
    // nothing on the screen to tap.
    button->GetComponent<Game::UI::ScaleButton>()->on_click.Raise();
  }
  EXPECT_EQ(hearer->resets, 2) << "clicks 1.0 s apart count once, 1.6 s apart twice";

  engine::Ref<engine::Node> ring = (*parts)->FindDescendant("ring");
  ring->GetComponent<ProgressValue>()->SetFinishPercent(0.999f);
  // The text is cut down, not rounded: 0.999 reads 99, so 100 is not shown before the picture is
  // finished, while the ring gets the exact fraction.
  EXPECT_EQ(ring->FindDescendant("ring_text")->GetComponent<engine::Label>()->Text(), "99");
  EXPECT_FLOAT_EQ(ring->GetComponent<UIFillAmount_RoundCorner>()->fillAmount(), 0.999f);
}

}  // namespace
}  // namespace Tessary::UI::paint_test
