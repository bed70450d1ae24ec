/*
 * Walks the detail page of a finished picture from the opening tap to replay, save, share, video,
 * restart and delete, and separately follows a failed download. The fixture puts the picture's
 * files in a scratch folder, creates the navigation controller, and listens on the static events.
 * Button events land in one list and the resulting requests in another, so a test can compare what
 * was pressed with what came of it. Time moves only when a test steps it, which is why the helpers
 * wait around their taps.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "data/paths/path_define.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/detail/panel_paint_detail.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/finish/video_create_comp.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/loading/panel_loading.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/share/panel_share_tip.h"

// Last: its namespace would hide the test library's from the fixtures above.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

/// From a tap on a finished picture in my works through its page, with the navigation doing what it does.
class DetailJourneyTest : public FeedbackTest {
 protected:
  void SetUp() override {
    // The scratch folder is set before anything is written, so the files below land in it and not
    // in a folder shared with other tests.
    UseScratchDataDir();
    FeedbackTest::SetUp();
    Tessary::testing::InstallTestSdk();
    FreshPlayer();
    MarkFinished("journey_pic");
    // The page gets a small and a large image of the picture, 128 and 256 pixels wide, besides its
    // step record.
    WritePaintedPicture("journey_pic", PicTextureType::Paint_Low, PicAspectType::Normal, 128, 128);
    WritePaintedPicture("journey_pic", PicTextureType::Paint_High, PicAspectType::Normal, 256, 256);
    WriteStepRecord("journey_pic");
    UILogicController::Instance();
    // The lambdas hold this, and owner_ is the key they are registered under, so TearDown can
    // remove them all by that one address.
    UIResponse::onClickDeleteMyPaint.Add(&owner_, [this](const std::shared_ptr<ClickDeleteMyPaintArgs>& args) {
      heard.push_back("delete " + args->picName);
    });
    UIResponse::onClickRePaint.Add(
        &owner_, [this](const std::shared_ptr<ClickRePaintArgs>& args) { heard.push_back("repaint " + args->nameId); });
    UIResponse::onClickEnterGame.Add(
        &owner_, [this](const std::shared_ptr<ClickEnterGameArgs>& args) { heard.push_back("enter " + args->nameId); });
    UIBridge::onDetailViewBtnClick.Add(
        &owner_, [this](const std::shared_ptr<DetailViewBtnClickArgs>& args) { buttons.push_back(args->btnType); });
  }
  void TearDown() override {
    // The events are static while each test has its own fixture object. A lambda left behind would
    // be called in a later test with a dangling this.
    UIResponse::onClickDeleteMyPaint.RemoveAll(&owner_);
    UIResponse::onClickRePaint.RemoveAll(&owner_);
    UIResponse::onClickEnterGame.RemoveAll(&owner_);
    UIBridge::onDetailViewBtnClick.RemoveAll(&owner_);
    FeedbackTest::TearDown();
  }

  engine::Ref<Panel_PaintDetail> TapPicture() {
    auto tap = std::make_shared<PictureItemClickArgs>();
    tap->picName = "journey_pic";
    tap->viewType = PicViewType::MyPaint;
    UIBridge::onPictureItemClick(tap);
    // Outlasts the page's entrance, during which it does not yet take every input. The window may
    // be missing, so the caller checks the result.
    StepSeconds(1.5);
    return Manager().GetWindow<Panel_PaintDetail>();
  }
  // Confirms the open message box. A failed ASSERT leaves only this helper, and the calling test
  // runs on.
  static void PressOk() {
    StepSeconds(0.6);
    engine::Ref<Panel_MessageBox> box = Manager().GetWindow<Panel_MessageBox>();
    ASSERT_TRUE(box && box->IsShown());
    Click(Find(*box, "btn2_ok"));
    StepSeconds(0.6);
  }
  // Picks a row of the share chooser by its node name, with time for the chooser to come in before
  // the tap and to act after it.
  static void Choose(const char* row) {
    StepSeconds(0.6);
    engine::Ref<Panel_ShareTip> tip = Manager().GetWindow<Panel_ShareTip>();
    ASSERT_TRUE(tip && tip->IsShown());
    Click(Find(*tip, row));
    StepSeconds(0.6);
  }

  engine::Object owner_;
  std::vector<std::string> heard;
  std::vector<DetailBtnType> buttons;
};

TEST_F(DetailJourneyTest, ReplaySaveShareVideoRestartAndDeleteFromThePage) {
  engine::Ref<Panel_PaintDetail> detail = TapPicture();
  ASSERT_TRUE(detail && detail->IsShown());
  EXPECT_TRUE(detail->IsFinish());
  Click(Find(*detail, "btn_replay"));
  Click(Find(*detail, "old_save"));
  Choose("btn_sharePhoto");
  Click(Find(*detail, "old_share"));
  // Both taps on share are expected to count, so they are kept more than a second apart; a button
  // may ignore a quick repeat, as DetailTest shows for save.
  StepSeconds(1.1);
  Click(Find(*detail, "old_share"));
  Choose("btn_shareVideo");
  // No video yet: the panel makes one, and here its replay cannot be prepared, so it offers cancel.
  engine::Ref<VideoCreateComp> video = Find(*detail, "videoCreateComp")->GetComponent<VideoCreateComp>();
  StepSeconds(0.5);
  EXPECT_TRUE(video->isShown());
  EXPECT_EQ(video->GetVideoCreatStatus(), VideoCreatStatus::createFail);
  // The bottom buttons give way to the video panel and must come back once it is closed.
  EXPECT_FALSE(Find(*detail, "rect_bottomPanel")->ActiveSelf());
  Click(Find(*detail, "closeBtn"));
  Step(2);
  EXPECT_FALSE(video->isShown());
  EXPECT_TRUE(Find(*detail, "rect_bottomPanel")->ActiveSelf());
  // A chooser row follows the button that opened it, so Save is followed by SavePhoto. Closing the
  // video panel adds no entry.
  const std::vector<DetailBtnType> expected = {DetailBtnType::Replay, DetailBtnType::Save,  DetailBtnType::SavePhoto,
                                               DetailBtnType::Share,  DetailBtnType::Share, DetailBtnType::ShareVideo};
  EXPECT_EQ(buttons, expected);

  Click(Find(*detail, "old_restart"));
  PressOk();
  EXPECT_FALSE(detail->IsShown());
  // Comparing the whole list also proves that the restart asked for neither a delete nor an entry
  // into the game.
  EXPECT_EQ(heard, std::vector<std::string>{"repaint journey_pic"});
  engine::Ref<Panel_Loading> loading = Manager().GetWindow<Panel_Loading>();
  ASSERT_TRUE(loading && loading->IsShown());
  EXPECT_EQ(loading->PicName(), "journey_pic");
  // The loading screen from the restart is put away by hand, so that the page can be opened a
  // second time.
  Manager().HideWindow<Panel_Loading>(false);
  Step(2);

  detail = TapPicture();
  Click(Find(*detail, "old_delete"));
  PressOk();
  EXPECT_FALSE(detail->IsShown());
  EXPECT_EQ(heard.back(), "delete journey_pic");
}

TEST_F(DetailJourneyTest, AVideoMadeBeforeIsSharedAtOnce) {
  const std::string video = PathDefine::GetVideoCachePath("journey_pic.mp4");
  std::filesystem::create_directories(std::filesystem::path(video).parent_path());
  // The page only has to find a file at the cache path, so its content does not matter here. The
  // folder is made first because a stream does not create one, and the temporary stream closes the
  // file at the end of this statement.
  std::ofstream(video) << "video";
  engine::Ref<Panel_PaintDetail> detail = TapPicture();
  Click(Find(*detail, "old_share"));
  Choose("btn_shareVideo");
  // With a file in the cache the video panel is never brought up, and the share starts directly.
  EXPECT_FALSE(Find(*detail, "videoCreateComp")->ActiveSelf());
  engine::Ref<Panel_LoadingMask> mask = Manager().GetWindow<Panel_LoadingMask>();
  EXPECT_TRUE(mask && mask->IsShown());  // The share itself has begun.
}

TEST_F(DetailJourneyTest, AFailedDownloadShowsItsPageAndThePlayerGetsBack) {
  UILogicController::Instance()->CheckNetConnect({});  // The network is there: nothing shows.
  auto tap = std::make_shared<PictureItemClickArgs>();
  tap->picName = "journey_new";
  tap->viewType = PicViewType::Gallery;
  // An open picture not yet painted is entered: the loading screen comes.
  MarkFinished("other");
  engine::Ref<Panel_Loading> loading;
  UILogicController::Instance()->RecommendPictureClick(tap);
  StepSeconds(0.5);
  loading = Manager().GetWindow<Panel_Loading>();
  ASSERT_TRUE(loading && loading->IsShown());
  // The failure is raised by hand as an event, so the test needs no real download to go wrong.
  auto failed = std::make_shared<PaintInitProcessArgs>();
  failed->phase = PaintInitProcessArgs::ProcessPhase::LoadImageDataFailed;
  GameResponse::Paint::onPaintInitProcess(failed);
  StepSeconds(0.6);
  EXPECT_FALSE(loading->IsShown());
  engine::Ref<Panel_loadFaild> page = Manager().GetWindow<Panel_loadFaild>();
  ASSERT_TRUE(page && page->IsShown());
  // The key is held down for one step and then let go, so that a frame sees it pressed and no
  // later step does.
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  StepSeconds(0.6);
  EXPECT_FALSE(page->IsShown());
}

}  // namespace
}  // namespace Tessary::UI
