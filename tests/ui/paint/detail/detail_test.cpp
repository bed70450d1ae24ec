/*
 * Checks the detail page's own behaviour: its entrance, which buttons it shows, its like heart,
 * its guard against double taps, and the clearing of the wallpaper image. The fixture sets the
 * server's layout key, opens windows directly through the window manager, and records the button
 * events. Tests therefore judge what the page asks for, not where the navigation goes next. The
 * layout must be chosen before a window is opened, and most checks wait 1.2 seconds for the
 * entrance to end.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "framework/ui/scale_button.h"
#include "net/config/server_config.h"
#include "ui/paint/detail/detail_btn_comp.h"
#include "ui/paint/detail/panel_paint_detail.h"
#include "ui/paint/detail/panel_wallpaper_detail.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {
namespace {

// Sets a server value by raising the event that a finished config load raises. The config object
// is created first, so that it is there to hear it.
void SetServerKey(const std::string& key, const std::string& value) {
  ServerConfig::Instance();
  auto args = std::make_shared<FinishLoadGroupConfigArgs>();
  args->globalConfig[key] = value;
  GameResponse::NetLoad::onFinishLoadGroupConfig(args);
}

class DetailTest : public FeedbackTest {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    FeedbackTest::SetUp();
    // "A" gives the old button layout and "B" the new one. A test that wants "B" sets it again
    // before Open.
    SetServerKey("detail_page_ui", "A");
    UIBridge::onDetailViewBtnClick.Add(
        &owner_, [this](const std::shared_ptr<DetailViewBtnClickArgs>& args) { clicks.push_back(args->btnType); });
  }
  void TearDown() override {
    // The lambda holds this, so it must be gone before the fixture is.
    UIBridge::onDetailViewBtnClick.RemoveAll(&owner_);
    FeedbackTest::TearDown();
  }

  // Shows the window with the same two keys whatever T is. It returns at once, with the entrance
  // still running, so a test can look at the first frame.
  template <typename T = Panel_PaintDetail>
  engine::Ref<T> Open(const std::string& picName, PicViewType viewType = PicViewType::Gallery) {
    Game::UI::UIWindowContextData data;
    data.Add(Panel_PaintDetail::kPicNameKey, picName);
    data.Add(Panel_PaintDetail::kViewTypeKey, viewType);
    return Manager().ShowWindow<T>(std::move(data));
  }
  // True only if the node and all its parents are active. A name that is not found counts as not
  // shown.
  static bool Shown(const engine::Component& window, std::string_view name) {
    engine::Ref<engine::Node> node = Find(window, name);
    return node && node->ActiveInHierarchy();
  }
  // Does not wait for the box to come in, so the caller steps first.
  static void PressOk() {
    engine::Ref<Panel_MessageBox> box = Manager().GetWindow<Panel_MessageBox>();
    ASSERT_TRUE(box && box->IsShown());
    Click(Find(*box, "btn2_ok"));
    StepSeconds(0.6);
  }

  engine::Object owner_;
  std::vector<DetailBtnType> clicks;
};

TEST_F(DetailTest, WithoutAListThePictureGrowsFromThreeQuartersAndCloseWaitsForTheEntrance) {
  WriteStepRecord("pic_a");
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a");
  ASSERT_TRUE(detail);
  engine::Ref<engine::Node> picture = Find(*detail, "picturePanel");
  EXPECT_FLOAT_EQ(picture->LocalScale().x, 0.75f);
  // Escape is pressed about 0.2 seconds in, while the page is still entering, and must be dropped,
  // not kept for later.
  StepSeconds(0.2);
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step();
  EXPECT_TRUE(clicks.empty());  // Locked while it enters.
  StepSeconds(0.3);
  // About half a second in, the picture has grown past its full size; it then settles back to 1.
  EXPECT_GT(picture->LocalScale().x, 1.f);
  StepSeconds(0.6);
  EXPECT_NEAR(picture->LocalScale().x, 1.f, 1e-4);
  EXPECT_TRUE(Shown(*detail, "btn_replay"));  // No replay could be made here.
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  StepSeconds(1.2);
  // Exactly one Close, from the second press, which shows that the first was not merely delayed.
  EXPECT_EQ(clicks, std::vector<DetailBtnType>{DetailBtnType::Close});
  EXPECT_FALSE(detail->IsShown());
}

TEST_F(DetailTest, APictureWhoseStepRecordIsLostOffersNoReplay) {
  WriteStepRecord("pic_a");
  // The save file and its copy are both cut to 10 bytes, since an intact copy could still supply
  // the record. resize_file throws on a missing file, so the record has to be written first.
  std::filesystem::resize_file(PathDefine::GetPicSaveDataPath("pic_a"), 10);
  std::filesystem::resize_file(PathDefine::GetPicSaveDataCopyPath("pic_a"), 10);
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a");
  ASSERT_TRUE(detail);
  StepSeconds(1.2);
  EXPECT_FALSE(Shown(*detail, "btn_replay"));
}

TEST_F(DetailTest, FromAListThePictureStartsAtItsCellsSizeOnScreenAndTheCellWaitsHidden) {
  engine::Ref<engine::Node> holder = engine::Node::Create("list", root->Child(0));
  engine::Ref<CellListWindow> list = holder->AddComponent<CellListWindow>();
  list->shownPicture = "pic_a";
  list->cell = engine::Node::Create("cell", holder);
  list->cell->SetSizeDelta({300, 300});
  list->cell->SetLocalScale({1, 1, 0.5f});  // The row is drawn at half size.
  // Filled in by hand because Open has no parameter for the list the picture comes from.
  Game::UI::UIWindowContextData data;
  data.Add(Panel_PaintDetail::kPicNameKey, std::string("pic_a"));
  data.Add(Panel_PaintDetail::kViewTypeKey, PicViewType::Gallery);
  data.Add(Panel_PaintDetail::kNewComeItemKey, engine::Ref<engine::Component>(list));
  engine::Ref<Panel_PaintDetail> detail = Manager().ShowWindow<Panel_PaintDetail>(std::move(data));
  ASSERT_TRUE(detail);
  const engine::Ref<engine::Node> picture = Find(*detail, "picturePanel");
  const engine::Ref<engine::Node> content = Find(*detail, "pictureRT");
  // The width on screen is the panel's size times two scales, its own and that of the content.
  EXPECT_NEAR(picture->Size().x * picture->LocalScale().x * content->LocalScale().x, 150, 0.01f);
  EXPECT_FALSE(list->cell->ActiveSelf()) << "the picture stands in for its cell while it flies";
  StepSeconds(1.2);
  EXPECT_NEAR(picture->LocalScale().x, 1.f, 1e-4);
  // The cell must come back once the picture has landed, or the list would keep a hole.
  EXPECT_TRUE(list->cell->ActiveSelf());
}

TEST_F(DetailTest, TheOldLayoutShowsDeleteOnlyFromMyWorksAndAnUnfinishedPictureContinues) {
  // pic_a was never marked finished and comes from the gallery, which decides both sets of buttons
  // checked below.
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a", PicViewType::Gallery);
  StepSeconds(1.2);
  EXPECT_TRUE(Shown(*detail, "oldBtnComp"));
  EXPECT_FALSE(Shown(*detail, "newBtnComp"));
  EXPECT_FALSE(Shown(*detail, "old_delete"));
  EXPECT_TRUE(Shown(*detail, "old_restart"));
  EXPECT_TRUE(Shown(*detail, "old_enter"));  // Not finished: continue, no save or share.
  EXPECT_FALSE(Shown(*detail, "old_save"));
  Click(Find(*detail, "old_enter"));
  Step(2);
  // Continue closes the page without asking, while delete further down goes through a message box
  // first.
  EXPECT_EQ(clicks, std::vector<DetailBtnType>{DetailBtnType::Continue});
  EXPECT_FALSE(detail->IsShown());
  Open("pic_b", PicViewType::MyPaint);
  StepSeconds(1.2);
  EXPECT_TRUE(Shown(*detail, "old_delete"));
  Click(Find(*detail, "old_delete"));
  StepSeconds(0.6);
  PressOk();
  EXPECT_EQ(clicks.back(), DetailBtnType::Delete);
  EXPECT_FALSE(detail->IsShown());
}

TEST_F(DetailTest, TheNewLayoutHidesRestartAndDeleteBehindMore) {
  SetServerKey("detail_page_ui", "B");
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a", PicViewType::Gallery);
  StepSeconds(1.2);
  EXPECT_TRUE(Shown(*detail, "newBtnComp"));
  EXPECT_FALSE(Shown(*detail, "oldBtnComp"));
  EXPECT_TRUE(Shown(*detail, "new_top_close"));
  EXPECT_TRUE(Shown(*detail, "new_enter"));
  // Restart and delete live in a separate window here, so the rows are looked up in the tip and
  // not in the page.
  Click(Find(*detail, "new_more"));
  StepSeconds(0.6);
  engine::Ref<Panel_MoreBtnTipView> tip = Manager().GetWindow<Panel_MoreBtnTipView>();
  ASSERT_TRUE(tip && tip->IsShown());
  EXPECT_TRUE(Shown(*tip, "row_replay"));
  EXPECT_FALSE(Shown(*tip, "row_delete"));  // Only from my works.
  // The card holds just the row it shows, with its margins: no empty second row.
  EXPECT_NEAR(Find(*tip, "card")->Size().y, Find(*tip, "row_replay")->Size().y + 24, 1);
  // In this tip btn_replay means painting again: it asks for confirmation and reports Restart. On
  // the page itself the node of that name plays the replay.
  Click(Find(*tip, "btn_replay"));
  Step(2);
  EXPECT_FALSE(tip->IsShown());
  StepSeconds(0.6);
  PressOk();
  EXPECT_EQ(clicks, std::vector<DetailBtnType>{DetailBtnType::Restart});
  EXPECT_FALSE(detail->IsShown());
}

TEST_F(DetailTest, TheHeartAndItsCaptionShowWhetherThePictureIsLiked) {
  SetServerKey("detail_page_ui", "B");  // The old layout shows its heart on finished pictures only.
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a");
  StepSeconds(1.2);
  // Reads the label afresh on each call, so the same lambda serves before and after a tap.
  auto caption = [&] { return Find(*detail, "new_like_caption")->GetComponent<engine::Label>()->Text(); };
  EXPECT_TRUE(Shown(*detail, "new_m_disLikeObj"));
  EXPECT_FALSE(Shown(*detail, "new_m_likeObj"));
  EXPECT_EQ(caption(), "Like");
  Click(Find(*detail, "new_like_btn"));
  Step();
  EXPECT_TRUE(Shown(*detail, "new_m_likeObj"));
  EXPECT_FALSE(Shown(*detail, "new_m_disLikeObj"));
  // The burst belongs to giving a like; taking it back must not show it.
  EXPECT_TRUE(Shown(*detail, "new_like_burst"));
  EXPECT_EQ(caption(), "Liked");
  StepSeconds(0.6);
  Click(Find(*detail, "new_like_btn"));
  Step();
  EXPECT_TRUE(Shown(*detail, "new_m_disLikeObj"));
  EXPECT_FALSE(Shown(*detail, "new_like_burst"));
  EXPECT_EQ(caption(), "Like");
}

TEST_F(DetailTest, TwoQuickTapsOnSaveOpenTheChooserOnce) {
  engine::Ref<Panel_PaintDetail> detail = Open("pic_a");
  StepSeconds(1.2);
  engine::Ref<engine::Node> save = Find(*detail, "old_save");
  // The picture is not finished, so the old layout hides its save button. It is switched on by
  // hand to test the button alone.
  save->SetActive(true);
  // A finger's press and release on the button, as the event system delivers them.
  auto tap = [&] {
    engine::Ref<Game::UI::ScaleButton> button = save->GetComponent<Game::UI::ScaleButton>();
    engine::PointerEventData event;
    button->OnPointerDown(event);
    button->OnPointerUp(event);
    button->OnPointerClick(event);
    Step();
  };
  tap();
  StepSeconds(0.6);
  // The chooser is closed between the taps, so that the second one is stopped by the button's own
  // guard and not by an open window.
  Manager().HideWindow<Panel_ShareTip>(false);
  Step();
  tap();
  // The second tap comes a little over 0.6 seconds after the first and is ignored. After one more
  // second the third counts, which makes two.
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), DetailBtnType::Save), 1);
  StepSeconds(1);
  tap();
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), DetailBtnType::Save), 2);
}

TEST_F(DetailTest, ANewWallpaperNeverOpensOnTheLastOnesPicture) {
  // Only wall_a gets an image file. wall_b has none, so a texture seen on it could only be a
  // leftover.
  WritePaintedPicture("wall_a", PicTextureType::Paint_Low, PicAspectType::Wallpaper, 32, 64);
  engine::Ref<Panel_WallpaperDetail> detail = Open<Panel_WallpaperDetail>("wall_a");
  ASSERT_TRUE(detail);
  StepSeconds(1.5);
  auto low = Find(*detail, "img_lowPic")->GetComponent<engine::RawImage>();
  // The image may arrive some frames after the window, so the test steps until it is there.
  EXPECT_TRUE(StepUntil([&] { return low->HasTexture(); }));
  detail->Hide(false);
  Step(2);
  // Hiding the window must already let go of the texture, before another wallpaper is opened.
  EXPECT_FALSE(low->HasTexture());
  Open<Panel_WallpaperDetail>("wall_b");
  // Checked without a step in between, because even the first frame must not show the old picture.
  EXPECT_FALSE(low->HasTexture());
}

}  // namespace
}  // namespace Tessary::UI
