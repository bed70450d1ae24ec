/*
 * Runs the paint finish window and its recommendation panel through hand-made server answers,
 * drags, taps and clicks, then checks what is shown and where the player leaves to. SetUp installs
 * a jigsaw catalogue, a fresh player and a group config before a window opens, and a listener
 * gathers the exit reasons in a vector. The tests open the window, let its entrance run, feed in
 * picture names and then step time, because the panel moves by animation and its state is settled
 * only after the slide has ended.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/records/temp_picture_records.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/content/net_data_manager.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/config/server_config.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/recommend/recommend_panel.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {
namespace {

using FinishExit = PaintFinishViewExitArgs::ExitReason;

// Names("r", 3) gives r0, r1 and r2, and a count of 0 gives an empty list. The names within one
// call are distinct, so the length of the list is the number of different pictures.
std::vector<std::string> Names(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

class RecommendTest : public FeedbackTest {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    FeedbackTest::SetUp();
    // The raw pointer is taken before the move leaves `owned` empty, so a test can still add
    // jigsaws to the installed catalogue. It must not be used once TearDown has put null in its
    // place.
    auto owned = std::make_unique<JigsawCatalogue>();
    catalogue = owned.get();
    PictureCatalogue::Use(std::move(owned));
    FreshPlayer();
    ServerConfig::Instance();
    auto config = std::make_shared<FinishLoadGroupConfigArgs>();
    // The config is handed to the event directly, so the group value is in place before a test
    // opens its window.
    config->globalConfig["recommend_test"] = "B";
    GameResponse::NetLoad::onFinishLoadGroupConfig(config);
    // The listener captures this fixture, so it has to go before the fixture does; owner_ is the
    // key by which TearDown removes it.
    UIBridge::onAfterPaintFinishViewExit.Add(
        &owner_, [this](const std::shared_ptr<PaintFinishViewExitArgs>& args) { exits.push_back(args->exitReason); });
  }
  void TearDown() override {
    UIBridge::onAfterPaintFinishViewExit.RemoveAll(&owner_);
    PictureCatalogue::Use(nullptr);
    FeedbackTest::TearDown();
  }

  // Returns right after ShowWindow, with the entrance still to run; callers step time themselves,
  // which lets a test act in the middle of it. The window is also kept in `finish`, which the
  // helpers below read.
  engine::Ref<Panel_PaintFinish> OpenFinish() {
    Game::UI::UIWindowContextData data;
    data.Add(Panel_FinishView::kPicNameKey, std::string("pic_done"));
    finish = Manager().ShowWindow<Panel_PaintFinish>(std::move(data));
    return finish;
  }
  // Gives the proxy a successful answer without any network. Just the picture name is filled in,
  // and the other fields keep their defaults.
  static void Answer(const std::vector<std::string>& names) {
    auto args = std::make_shared<FinishLoadRecommendPictureArgs>();
    for (const std::string& name : names) {
      TempData_GalleryPicture picture;
      picture.picName = name;
      args->picList.push_back(picture);
    }
    NetDataManager::Instance()->netBackupPictureDataProxy()->OnRecommendAnswered(NetLoadResponseType::Success, args,
                                                                                 nullptr);
  }
  /// The finish window once its entrance has run, its panel filled with the server's 25 recommendations.
  void OpenWithRecommendations() {
    // The order matters: one second ends the entrance, the answer comes next, and half a second
    // more lets the panel slide up to its peek. 25 names are enough to pass the minimum of 20.
    OpenFinish();
    StepSeconds(1);
    Answer(Names("r", 25));
    StepSeconds(0.5);
  }
  // Dereferences `finish`, so OpenFinish must have run before.
  RecommendPanel& Panel() { return *finish->Recommendations(); }
  /// The end row's button, once the list has scrolled down to it.
  engine::Ref<engine::Node> EndButton() {
    auto list = Find(*finish, "myScrollView")->GetComponent<GalleryScrollView>();
    // The end row is the last item of the list's data: with 40 pictures DataCount() is 41 and the
    // row has index 40. The two steps give the list frames to settle there before the button is
    // looked up.
    list->MoveToItem(list->DataCount() - 1);
    Step(2);
    return Find(*finish, "recommend_content")->FindDescendant("recommend_end_btn");
  }
  // Both arguments are heights at a fixed x, and a larger value is further up, so Drag(500, 540)
  // pulls up by 40. Begin, move and end happen without a step between them, so a check right after
  // the call sees the dragged position before the snap has had time to run.
  void Drag(float from, float to) {
    engine::Ref<engine::Node> surface = Find(*finish, "dragComponent");
    auto drag = surface->GetComponent<RecommendContentDragComponent>();
    engine::PointerEventData event;
    event.press_position = {540, from};
    event.position = {540, from};
    drag->OnBeginDrag(event);
    event.position = {540, to};
    drag->OnDrag(event);
    drag->OnEndDrag(event);
  }
  // Calls the click handler itself with a default event, so the position of the pointer plays no
  // part.
  void Tap() {
    engine::PointerEventData event;
    Find(*finish, "dragComponent")->GetComponent<RecommendContentDragComponent>()->OnPointerClick(event);
  }

  JigsawCatalogue* catalogue = nullptr;
  engine::Ref<Panel_PaintFinish> finish;
  engine::Object owner_;
  std::vector<FinishExit> exits;
};

TEST_F(RecommendTest, OnlyPicturesStillToPaintMakeRowsAndTwentyAreNeeded) {
  OpenFinish();
  StepSeconds(1);
  // 60 unpainted names give 40 rows, the most the panel takes; the list holds one item more for
  // the end row.
  Panel().RebuildWith(Names("r", 60));
  EXPECT_EQ(Panel().PicCount(), 40);
  EXPECT_EQ(Find(*finish, "myScrollView")->GetComponent<GalleryScrollView>()->DataCount(), 41);  // And the end.
  std::vector<std::string> mixed = Names("m", 25);
  // Finishing 6 of the 25 leaves 19, one short of the 20 needed, so the panel keeps no row at all
  // instead of a short list.
  for (int i = 0; i < 6; ++i) MarkFinished(mixed[i]);
  Panel().RebuildWith(mixed);
  EXPECT_EQ(Panel().PicCount(), 0);
  EXPECT_FALSE(Panel().IsCanShow());
  // A jigsaw set takes one row, however many of its pieces are recommended. Recommended pictures are known by the
  // backup catalogue, which each answer fills.
  catalogue->AddJigsaw("set", 4);
  engine::Ref<NetDataManager> net = NetDataManager::Instance();
  ASSERT_TRUE(net && net->netBackupPictureDataProxy());
  // 19 single pictures and 4 pieces of one set make 23 names but 20 rows, just enough to show.
  // Were the pieces dropped the count would fall to 19 and the panel would stay empty; were they
  // counted singly it would be 23.
  std::vector<std::string> withSet = Names("j", 19);
  for (int i = 0; i < 4; ++i) {
    TempData_GalleryPicture piece;
    piece.picName = "set_" + std::to_string(i);
    piece.picJigsawId = "set";
    net->netBackupPictureDataProxy()->AddPicture(piece, FD::NetBackupPictureDataProxy::PictureKind::Gallery);
    withSet.push_back(piece.picName);
  }
  Panel().RebuildWith(withSet);
  EXPECT_EQ(Panel().PicCount(), 20);
  // Its row holds one cell, as every row does, and takes a cell's size, not the block's of the gallery.
  const GalleryScrollView& list = *Find(*finish, "myScrollView")->GetComponent<GalleryScrollView>();
  // The loop runs over the picture rows and stops before the end row, which follows them in the
  // data.
  for (int i = 0; i < Panel().PicCount(); ++i) EXPECT_EQ(list.DataList()[i]->size(), list.baseItemSize()) << i;
}

TEST_F(RecommendTest, AnAnswerDuringTheEntranceShowsThePanelAfterItAndItsEndLeavesForTheGallery) {
  OpenFinish();
  // 0.2 seconds falls within the entrance, so the answer comes before the panel may show and has
  // to be kept until the entrance is over.
  StepSeconds(0.2);
  Answer(Names("r", 25));
  Step();
  EXPECT_FALSE(Panel().isShown());  // The entrance still runs.
  StepSeconds(1.2);
  ASSERT_TRUE(Panel().isShown());
  EXPECT_NEAR(Panel().SlideY(), RecommendPanel::kPeekY, 0.5);
  // The dark backdrop follows the panel: fully clear while it peeks, and at alpha 0.6 once it is
  // on top.
  EXPECT_FLOAT_EQ(Find(*finish, "blackTotalBg")->GetComponent<engine::UIImage>()->GetColor().a, 0.f);
  Tap();
  StepSeconds(0.6);
  EXPECT_TRUE(Panel().IsOnTop());
  EXPECT_NEAR(Find(*finish, "blackTotalBg")->GetComponent<engine::UIImage>()->GetColor().a, 0.6f, 1e-3);
  Click(EndButton());
  StepSeconds(0.6);
  // Comparing the whole vector checks the reason and also that the exit was reported once.
  EXPECT_EQ(exits, std::vector<FinishExit>{FinishExit::ClickRecommendExit});
}

TEST_F(RecommendTest, ShortDragsSnapBackAndDragsStayBetweenPeekAndOpen) {
  OpenWithRecommendations();
  // The height of the content panel is the furthest the panel may slide up, and kPeekY is the
  // lowest.
  const float open = Find(*finish, "contentPanel")->Size().y;
  Drag(500, 540);  // 40 up: back to peeking.
  StepSeconds(0.6);
  EXPECT_FALSE(Panel().IsOnTop());
  EXPECT_NEAR(Panel().SlideY(), RecommendPanel::kPeekY, 0.5);
  Drag(500, 300);  // Down from peeking: never below it.
  // Checked before any time passes, so it is the drag itself that must stop at the peek, not the
  // snap afterwards.
  EXPECT_GE(Panel().SlideY(), RecommendPanel::kPeekY);
  StepSeconds(0.6);
  // 1800 up is meant to go far past the open height, so the slide has to be clamped to it.
  Drag(100, 1900);
  EXPECT_LE(Panel().SlideY(), open);
  StepSeconds(0.1);
  Tap();  // Ignored while it slides.
  StepSeconds(0.6);
  EXPECT_TRUE(Panel().IsOnTop());
  Drag(1500, 1460);  // 40 down: stays open.
  StepSeconds(0.6);
  EXPECT_TRUE(Panel().IsOnTop());
}

TEST_F(RecommendTest, APanelLeftOpenPeeksOnTheNextFinishAndItsFirstTapOpensIt) {
  OpenWithRecommendations();
  Tap();
  StepSeconds(0.6);
  ASSERT_TRUE(Panel().IsOnTop());
  // Leaves with the panel still on top, the state that must not carry over into the next finish.
  Click(EndButton());
  StepSeconds(0.6);
  ASSERT_FALSE(finish->IsShown());
  // Opens the window again and sets `finish` anew, so Panel() below speaks of the second showing.
  OpenWithRecommendations();
  ASSERT_TRUE(Panel().isShown());
  EXPECT_FALSE(Panel().IsOnTop());
  Tap();
  StepSeconds(0.6);
  EXPECT_TRUE(Panel().IsOnTop());
}

TEST_F(RecommendTest, ACellOpensItsPictureOnceLoadedAndNeverWhileTheHomeSlides) {
  OpenWithRecommendations();
  Tap();
  StepSeconds(0.6);
  std::vector<std::string> opened;
  // `opened` is a local captured by reference, so this listener is removed at the end of the test;
  // TearDown clears just the exit event.
  UIBridge::onPictureItemClick.Add(
      &owner_, [&opened](const std::shared_ptr<PictureItemClickArgs>& args) { opened.push_back(args->picName); });
  const auto cells = Find(*finish, "myScrollView")->GetComponentsInChildren<RecommendPictureItem>(false);
  ASSERT_FALSE(cells.empty());
  RecommendPictureItem& cell = *cells.front();
  engine::Ref<engine::Node> button = cell.GetNode().FindDescendant("recommend_btn");
  ASSERT_TRUE(button);
  Click(button);  // Its picture has not arrived.
  EXPECT_TRUE(opened.empty());
  // A blank 4 by 4 texture takes the place of the loaded picture, so no download or file is
  // needed.
  cell.GetNode()
      .FindDescendant("recommend_pic")
      ->GetComponent<engine::RawImage>()
      ->SetTexture(engine::Texture::FromImage(engine::Image::Blank(4, 4, engine::PixelFormat::RGBA32)));
  // The flag is static and outlives the window, so it is put back to false before the last click.
  // The picture is there by now, which leaves the flag as the reason for the click to be ignored.
  GameMainWindow::isTweeningPanel = true;
  StepSeconds(1);
  Click(button);
  EXPECT_TRUE(opened.empty());
  GameMainWindow::isTweeningPanel = false;
  StepSeconds(1);
  Click(button);
  EXPECT_EQ(opened, std::vector<std::string>{cell.PicName()});
  UIBridge::onPictureItemClick.RemoveAll(&owner_);
}

}  // namespace
}  // namespace Tessary::UI
