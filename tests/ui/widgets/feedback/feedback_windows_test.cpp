/*
 * Follows the toast, the message box and the top mask through time, on a scene without drawing.
 * The helpers of each fixture ask the UI manager for the window on every call, and state is read
 * from its named nodes. Time moves in steps of 1/60 s, so the checks sit about 0.1 s to either
 * side of a change. Message box callbacks write to a shared list, which shows both which of them
 * ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "feedback_fixture.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {
namespace {

class ToastTest : public FeedbackTest {
 protected:
  engine::Ref<Panel_CommonTipView> Toast() { return Manager().GetWindow<Panel_CommonTipView>(); }
  float Alpha() { return Find(*Toast(), "canvasGroup")->GetComponent<engine::CanvasGroup>()->Alpha(); }
  std::string Text() { return Find(*Toast(), "tip")->GetComponent<engine::Label>()->Text(); }
  bool Shown() { return Manager().IsWindowShown<Panel_CommonTipView>(); }
  // A press or a release is seen in the frame after it is fed, so each call costs one frame of the
  // toast's time.
  static void Touch(bool down) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, down, {540, 1500});
    Step();
  }
};

TEST_F(ToastTest, AToastFadesInStaysAndFadesOutByItself) {
  Panel_CommonTipView::ShowView("Saved to your album", 2.5f);
  ASSERT_TRUE(Toast());
  EXPECT_EQ(Text(), "Saved to your album");
  EXPECT_FLOAT_EQ(Alpha(), 0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  StepSeconds(1.9);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1) << "fully visible until 3.0 s";
  StepSeconds(0.7);
  EXPECT_FALSE(Shown()) << "gone at 3.5 s";
}

TEST_F(ToastTest, ShowTimesAndReplacement) {
  struct Case {
    float show_time;
    double still_visible_at;
    double gone_by;
  };
  // Zero and negative times behave like 2.5 s. A time of 5 s starts to fade at 0.5 + 5 = 5.5 s and
  // is gone at 6.0 s, so the checks are at 5.4 and 6.1 s.
  for (const Case& c : {Case{0, 2.9, 3.6}, Case{-1, 2.9, 3.6}, Case{5, 5.4, 6.1}}) {
    Panel_CommonTipView::ShowView("hello", c.show_time);
    StepSeconds(c.still_visible_at);
    EXPECT_FLOAT_EQ(Alpha(), 1) << c.show_time;
    StepSeconds(c.gone_by - c.still_visible_at);
    EXPECT_FALSE(Shown()) << c.show_time;
  }

  Panel_CommonTipView::ShowView("first", 2.5f);
  StepSeconds(1);
  // CheckToShowView gives way to a toast that is up, while ShowView replaces it.
  Panel_CommonTipView::CheckToShowView("dropped");
  EXPECT_EQ(Text(), "first") << "a toast is showing";
  Panel_CommonTipView::ShowView("second", 2.5f);
  EXPECT_EQ(Text(), "second");
  EXPECT_FLOAT_EQ(Alpha(), 0) << "and starts again from transparent";
  // By now 3.9 s have passed since the first toast, which would have gone at 3.5 s. Being shown
  // proves that the second did not inherit its clock.
  StepSeconds(2.9);
  EXPECT_TRUE(Shown()) << "timed afresh";
}

TEST_F(ToastTest, ThePanelFitsEachTextWhateverTheOneBefore) {
  const std::string one_line = "Saved";
  const std::string three_lines =
      "This picture is saved to your album, and you can find it again in My Painting whenever you like";
  auto panel_height = [this] { return Find(*Toast(), "content")->Size().y; };
  auto fits = [this] {
    engine::Label& tip = *Find(*Toast(), "tip")->GetComponent<engine::Label>();
    // Half a unit of slack absorbs rounding in the layout.
    return tip.GetNode().Size().y >= tip.PreferredHeight() - 0.5f;
  };
  Panel_CommonTipView::ShowView(one_line, 2.5f);
  // No frame runs between showing and measuring, so ShowView itself has to bring the layout up to
  // date.
  const float one_line_height = panel_height();
  EXPECT_TRUE(fits());
  Panel_CommonTipView::ShowView(three_lines, 2.5f);
  const float three_lines_height = panel_height();
  EXPECT_GT(three_lines_height, one_line_height) << "the panel grew with the text";
  EXPECT_TRUE(fits());
  // Short, long, long, short: a size left over from the text before, or added to it, would show up
  // in one of these steps.
  Panel_CommonTipView::ShowView(three_lines, 2.5f);
  EXPECT_FLOAT_EQ(panel_height(), three_lines_height) << "the same text again, the same panel";
  EXPECT_TRUE(fits());
  Panel_CommonTipView::ShowView(one_line, 2.5f);
  EXPECT_FLOAT_EQ(panel_height(), one_line_height) << "a short text after a long one";
  EXPECT_TRUE(fits());
}

TEST_F(ToastTest, ATouchEndsItOnlyAfterTwoSeconds) {
  Panel_CommonTipView::ShowView("Tap to dismiss", 2.5f);
  StepSeconds(1.9);
  Touch(true);
  Touch(false);
  EXPECT_TRUE(Shown()) << "a touch at 1.9 s does not shorten it";
  // The two touches took a frame each, so this reaches about 2.13 s, past the two-second limit.
  StepSeconds(0.2);
  Touch(true);
  EXPECT_FALSE(Shown()) << "a touch at 2.1 s ends it at once";
  Touch(false);
  // With no toast up, CheckToShowView does show its text.
  Panel_CommonTipView::CheckToShowView("Again");
  EXPECT_TRUE(Shown());
  Panel_CommonTipView::HideView();
  EXPECT_FALSE(Shown());
}

class MessageBoxTest : public FeedbackTest {
 protected:
  engine::Ref<Panel_MessageBox> Box() { return Manager().GetWindow<Panel_MessageBox>(); }
  float PanelHeight() { return Find(*Box(), "content")->Size().y; }
  std::string ButtonText(const char* button) {
    // The search starts at the button because several buttons have a child of this name.
    return Find(*Box(), button)->FindDescendant("lb_text")->GetComponent<engine::Label>()->Text();
  }
  // Shown without the enter animation, which would lock the buttons; the frame lets the layout
  // settle.
  void Open(std::shared_ptr<MessageBoxContent> content) {
    MessageBox::Show(std::move(content), false);
    Step();
  }
  std::vector<std::string> heard;
};

TEST_F(MessageBoxTest, APanelGrowsWithItsTextsAndLosesAGapForAMissingOne) {
  auto both = std::make_shared<MessageBoxContent>();
  both->title = "Restart this picture?";
  both->content = "Your colours on it will be cleared.";
  Open(both);
  const float full = PanelHeight();
  MessageBox::Hide(false);
  // A copy, so that clearing its text leaves the first record as it was.
  auto title_only = std::make_shared<MessageBoxContent>(*both);
  title_only->content.clear();
  Open(title_only);
  const engine::Ref<engine::Label> text = Find(*Box(), "lb_content")->GetComponent<engine::Label>();
  EXPECT_FALSE(text->GetNode().ActiveSelf());
  // The panel loses the text's own height and the gap of 20 beside it. If the full panel were 400
  // high and the text 40, it would be 400 - 40 - 20 = 340.
  EXPECT_NEAR(PanelHeight(), full - text->PreferredHeight() - 20, 1) << "20 shorter than without the text alone";
  EXPECT_TRUE(Find(*Box(), "btn2_root")->ActiveSelf());
  // Neither record names its buttons, so the defaults appear.
  EXPECT_EQ(ButtonText("btn2_ok"), "Yes");
  EXPECT_EQ(ButtonText("btn2_no"), "No");
}

TEST_F(MessageBoxTest, OkWithoutAutoCloseKeepsTheBoxAndItsLaterActionWaitsForTheHide) {
  auto content = std::make_shared<MessageBoxContent>();
  content->title = "Buy hints?";
  content->autoCloseWhenClickButton = false;
  content->onOkClick = [this] { heard.push_back("ok"); };
  content->onOkClick_later = [this] { heard.push_back("ok later"); };
  content->onNoClick_later = [this] { heard.push_back("no later"); };
  content->btnOkStrKey = "Buy";
  Open(content);
  EXPECT_EQ(ButtonText("btn2_ok"), "Buy");
  Click(Find(*Box(), "btn2_ok"));
  EXPECT_EQ(heard, std::vector<std::string>({"ok"}));
  EXPECT_TRUE(Manager().IsWindowShown<Panel_MessageBox>());
  // The click is remembered although the box stays open. It decides which later action runs at the
  // hide, so "no later" is not heard at the end.
  EXPECT_EQ(Box()->closeType(), Panel_MessageBox::CloseType::OK);
  MessageBox::Hide(true);
  EXPECT_EQ(heard.size(), 1u) << "not before the box has hidden";
  // The hide is animated, and the later action runs within these 40 frames, once the box has gone.
  Step(40);
  EXPECT_EQ(heard, std::vector<std::string>({"ok", "ok later"}));
}

TEST_F(MessageBoxTest, TheBackKeyAndTheBackgroundNeverRunALaterAction) {
  auto content = std::make_shared<MessageBoxContent>();
  content->okBtnOnly = true;
  content->onAndroidOrBackClcik = [this] { heard.push_back("back"); };
  content->onOkClick_later = [this] { heard.push_back("ok later"); };
  content->autoCloseWhenClickBg = true;
  Open(content);
  EXPECT_TRUE(Find(*Box(), "btn1_root")->ActiveSelf());
  EXPECT_FALSE(Find(*Box(), "btn2_root")->ActiveSelf());
  // The single button has a default of its own, "OK", where the pair has "Yes" and "No".
  EXPECT_EQ(ButtonText("btn1_ok"), "OK");
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step(40);
  // The back key runs its own callback and closes the box, but it doesn't count as OK, so the
  // later action stays silent.
  EXPECT_EQ(heard, std::vector<std::string>({"back"}));
  EXPECT_FALSE(Manager().IsWindowShown<Panel_MessageBox>());
}

TEST_F(MessageBoxTest, ALockedBoxIgnoresEveryButton) {
  auto content = std::make_shared<MessageBoxContent>();
  content->onOkClick = [this] { heard.push_back("ok"); };
  content->onNoClick = [this] { heard.push_back("no"); };
  MessageBox::Show(content, true);  // Locked while its enter animation runs.
  Step();
  ASSERT_TRUE(Box()->IsLock());
  // Click raises the button's event directly, without hit testing. The lock therefore has to be
  // respected by the handlers themselves.
  Click(Find(*Box(), "btn2_ok"));
  Click(Find(*Box(), "btn2_no"));
  Click(Find(*Box(), "closeBtn"));
  EXPECT_TRUE(heard.empty());
  // One second is enough for the enter animation to end and the lock to lift.
  Step(60);
  Click(Find(*Box(), "btn2_no"));
  EXPECT_EQ(heard, std::vector<std::string>({"no"}));
}

class TopMaskTest : public FeedbackTest {
 protected:
  bool Shown() { return Manager().IsWindowShown<Panel_TopMaskWindow>(); }
};

// Opens and closes are counted, and the mask hides when the count returns to 0. The spinner choice
// of the call that raised the mask holds until then, so the second call's true is ignored.
TEST_F(TopMaskTest, TheMaskStaysUpUntilItsLastCallerCloses) {
  Panel_TopMaskWindow::OpenTopMask(false);
  Panel_TopMaskWindow::OpenTopMask(true);
  Step();
  EXPECT_FALSE(Manager().GetWindow<Panel_TopMaskWindow>()->IsLoadingShown()) << "an open mask keeps its spinner state";
  Panel_TopMaskWindow::CloseTopMask();
  Step();
  EXPECT_TRUE(Shown());
  Panel_TopMaskWindow::CloseTopMask();
  Step();
  EXPECT_FALSE(Shown());
  // One close too many leaves the count at 0. At -1, the next open would only bring it back to 0.
  Panel_TopMaskWindow::CloseTopMask();
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), 0);
  Panel_TopMaskWindow::OpenTopMask(true);
  Step();
  EXPECT_TRUE(Manager().GetWindow<Panel_TopMaskWindow>()->IsLoadingShown());
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), 1) << "an unmatched close left nothing owing";
}

}  // namespace
}  // namespace Tessary::UI
