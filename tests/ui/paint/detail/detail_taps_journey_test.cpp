/*
 * Goes through the detail page of a finished picture by tapping nodes in the game's scene, from
 * opening it to restart and delete. OpenPage raises the picture tap, TapIn finds a named node in
 * an open window and taps it, and the hearer keeps the button events apart from the requests that
 * follow. The second test taps captions instead of buttons. The hearer is attached in SetUp before
 * the page opens, so its lists cover the whole visit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "ui/paint/detail/panel_paint_detail.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/finish/video_create_comp.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/loading/panel_loading.h"
#include "ui/paint/paint_screen_fixture.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/like/click_like_root.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI::paint_test {
namespace {

/// Writes down what the navigation was asked to do.
class ButtonHearer final : public engine::Object {
 public:
  void OnButton(const std::shared_ptr<DetailViewBtnClickArgs>& args) { buttons.push_back(args->btnType); }
  void OnDelete(const std::shared_ptr<ClickDeleteMyPaintArgs>& args) { heard.push_back("delete " + args->picName); }
  void OnRePaint(const std::shared_ptr<ClickRePaintArgs>& args) { heard.push_back("repaint " + args->nameId); }
  std::vector<DetailBtnType> buttons;
  std::vector<std::string> heard;
};

/// The detail page of a finished picture in my works, in the game's scene, used by taps alone.
class DetailTapsJourneyTest : public PaintScreenTest {
 protected:
  void SetUp() override {
    PaintScreenTest::SetUp();
    // The files are written after the base SetUp and before the page is opened, since the page
    // shows what it finds for this name.
    MarkFinished("taps_pic");
    WritePaintedPicture("taps_pic", PicTextureType::Paint_Low, PicAspectType::Normal, 128, 128);
    WritePaintedPicture("taps_pic", PicTextureType::Paint_High, PicAspectType::Normal, 256, 256);
    WriteStepRecord("taps_pic");
    hearer = engine::New<ButtonHearer>();
    UIBridge::onDetailViewBtnClick.Add(hearer.Get(), &ButtonHearer::OnButton);
    UIResponse::onClickDeleteMyPaint.Add(hearer.Get(), &ButtonHearer::OnDelete);
    UIResponse::onClickRePaint.Add(hearer.Get(), &ButtonHearer::OnRePaint);
  }
  void TearDown() override {
    // Taken off while hearer still holds the object, because the static events go on into the next
    // test.
    UIBridge::onDetailViewBtnClick.RemoveAll(hearer.Get());
    UIResponse::onClickDeleteMyPaint.RemoveAll(hearer.Get());
    UIResponse::onClickRePaint.RemoveAll(hearer.Get());
    PaintScreenTest::TearDown();
  }

  engine::Ref<Panel_PaintDetail> OpenPage() {
    auto tap = std::make_shared<PictureItemClickArgs>();
    tap->picName = "taps_pic";
    tap->viewType = PicViewType::MyPaint;
    UIBridge::onPictureItemClick(tap);
    // The entrance has to be over before the buttons are used.
    Seconds(1.5);
    return Manager().GetWindow<Panel_PaintDetail>();
  }
  // W names the window that must be open, and name a node anywhere below it. The node must also be
  // active with all its parents, so a hidden button fails the test instead of being tapped. The
  // waits on both sides keep two taps in a row at least 1.2 seconds apart.
  template <typename W>
  void TapIn(std::string_view name) {
    Seconds(0.6);
    engine::Ref<W> window = Manager().GetWindow<W>();
    ASSERT_TRUE(window && window->IsShown());
    engine::Ref<engine::Node> node = window->GetNode().FindDescendant(name);
    ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
    Tap(*node);
    Seconds(0.6);
  }

  engine::Ref<ButtonHearer> hearer;
};

TEST_F(DetailTapsJourneyTest, ReplaySaveShareMakeTheVideoRestartAndDelete) {
  engine::Ref<Panel_PaintDetail> detail = OpenPage();
  ASSERT_TRUE(detail && detail->IsShown());
  TapIn<Panel_PaintDetail>("btn_replay");
  TapIn<Panel_PaintDetail>("old_save");
  TapIn<Panel_ShareTip>("btn_sharePhoto");
  Seconds(1);
  TapIn<Panel_PaintDetail>("old_share");
  TapIn<Panel_ShareTip>("btn_shareVideo");
  engine::Ref<VideoCreateComp> video =
      detail->GetNode().FindDescendant("videoCreateComp")->GetComponent<VideoCreateComp>();
  EXPECT_TRUE(video->isShown());  // No video yet: the panel makes one.
  // Making the video may fail or succeed, and both are accepted. After a failure the panel stays
  // until it is closed by a tap; otherwise it has up to 30 seconds to finish and go away by
  // itself.
  if (video->GetVideoCreatStatus() == VideoCreatStatus::createFail) TapIn<Panel_PaintDetail>("closeBtn");
  ASSERT_TRUE(RunFramesUntil([&] { return !video->isShown(); }, std::chrono::seconds(30)));
  // The list is the same whichever way the video ended, as closeBtn sends no button event.
  const std::vector<DetailBtnType> expected = {DetailBtnType::Replay, DetailBtnType::Save, DetailBtnType::SavePhoto,
                                               DetailBtnType::Share, DetailBtnType::ShareVideo};
  EXPECT_EQ(hearer->buttons, expected);

  TapIn<Panel_PaintDetail>("old_restart");
  TapIn<Panel_MessageBox>("btn2_ok");
  EXPECT_FALSE(detail->IsShown());
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"repaint taps_pic"});
  engine::Ref<Panel_Loading> loading = Manager().GetWindow<Panel_Loading>();
  ASSERT_TRUE(loading && loading->IsShown());
  // Put away by hand, or the loading screen would still be up when the page is opened again.
  Manager().HideWindow<Panel_Loading>(false);
  Seconds(0.5);

  // A restart was just asked for, so the picture is marked finished again before its page is
  // opened from my works.
  MarkFinished("taps_pic");
  detail = OpenPage();
  TapIn<Panel_PaintDetail>("old_delete");
  TapIn<Panel_MessageBox>("btn2_ok");
  EXPECT_FALSE(detail->IsShown());
  // The repaint entry is still in the list, so only the last one is compared.
  EXPECT_EQ(hearer->heard.back(), "delete taps_pic");
}

TEST_F(DetailTapsJourneyTest, TheCaptionUnderARoundButtonTakesItsTapToo) {
  engine::Ref<Panel_PaintDetail> detail = OpenPage();
  ASSERT_TRUE(detail && detail->IsShown());
  Seconds(0.6);
  engine::Ref<ClickLikeRoot> like = detail->GetNode().FindDescendant("old_likeRoot")->GetComponent<ClickLikeRoot>();
  ASSERT_TRUE(like);
  // Remembered instead of assumed, because the tap toggles the like from whatever it was.
  const bool liked = like->isPraise();
  const std::pair<const char*, const char*> captions[] = {{"old_like_btn", "old_like_caption"},
                                                          {"old_save", "lb_text"}};
  for (const auto& [button, caption] : captions) {
    // The tap is aimed at the caption, a child of the button, and never at the button itself.
    Tap(*detail->GetNode().FindDescendant(button)->FindChild(caption));
    Seconds(0.6);
  }
  EXPECT_NE(like->isPraise(), liked) << "the word \"Like\" toggles the heart";
  EXPECT_EQ(like->m_likeObj->ActiveSelf(), like->isPraise()) << "the heart shows the like";
  // The two hearts must be opposites: with a like set, m_likeObj is on and m_disLikeObj is off.
  EXPECT_NE(like->m_disLikeObj->ActiveSelf(), like->isPraise());
  // One entry for each caption, in the order of the array, so no tap was lost or counted twice.
  EXPECT_EQ(hearer->buttons, (std::vector<DetailBtnType>{DetailBtnType::Like, DetailBtnType::Save}));
}

}  // namespace
}  // namespace Tessary::UI::paint_test
