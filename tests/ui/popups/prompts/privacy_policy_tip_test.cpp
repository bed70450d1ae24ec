/*
 * Tests the privacy notice: the message with its two coloured links, the colour change while a
 * link is held, the pages a click opens, and what accepting leaves behind. One case raises the
 * label's link events directly, another feeds real mouse input at a link's place on the screen,
 * and both must end in the same web page. Effects outside the window are read from the test SDK,
 * which records web views, dlg_terms actions and the choice on personal ads. The helper that
 * colours link text is also tested by itself, without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/widgets/text/link_image_text.h"

// After the fixtures, whose names of the test library it would otherwise hide.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using Tip = Panel_PrivacyPolicyTipView;

// Keeps the test SDK at hand, so that a case can read what the window reported to the native side.
class PrivacyPolicyTipTest : public PopupTest {
 protected:
  void SetUp() override {
    // The native side first: the fixture's services find it at their start.
    sdk = testing::InstallTestSdk();
    PopupTest::SetUp();
    ASSERT_TRUE(engine::Settings::DeclareText(R"({"web.site_host": {"value": "site.test"}})", "the test"));
  }
  engine::Ref<Tip> Open() {
    Manager().ShowWindow<Tip>();
    StepSeconds(1);
    return Manager().GetWindow<Tip>();
  }
  static engine::Label& LinkLabel(const Tip& tip) { return *tip.LinkText()->LabelRef(); }
  // The anchor as the message should hold it. The text passed in may carry its own colour tag,
  // which belongs inside the anchor.
  static std::string Link(const char* key, const std::string& shown) {
    return "<a href=" + Tip::LinkKey(key) + ">" + shown + "</a>";
  }
  engine::Ref<testing::TestSdk> sdk;
};

TEST_F(PrivacyPolicyTipTest, TheMessageCarriesBothLinksInTheLinkColourAndThePanelFitsIt) {
  engine::Ref<Tip> tip = Open();
  ASSERT_TRUE(tip);
  const std::string text = LinkLabel(*tip).Text();
  EXPECT_NE(
      text.find("<a href=TermsofUse><color=#3968FF>" + DataHelper::GetLocalizationText(Tip::key1) + "</color></a>"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("<a href=privacypolicy><color=#3968FF>"), std::string::npos) << text;
  EXPECT_TRUE(tip->LinkText()->isSpecilTxt);
  engine::Node& message = tip->LinkText()->GetNode();
  // The node's height must follow the text, since translations differ in length and number of
  // lines.
  EXPECT_FLOAT_EQ(message.Size().y, LinkLabel(*tip).PreferredHeight()) << "the link text is as tall as its lines";
  EXPECT_EQ(sdk->Actions("dlg_terms"), std::vector<std::string>{"show"});
  tip->Hide(false);
}

TEST_F(PrivacyPolicyTipTest, APressedLinkTurnsPinkUntilReleasedAndAClickOpensItsPage) {
  engine::Ref<Tip> tip = Open();
  ASSERT_TRUE(tip);
  engine::Label& label = LinkLabel(*tip);
  // The whole message at rest, kept to prove that a release restores it exactly.
  const std::string linkForm = label.Text();
  const std::string terms = DataHelper::GetLocalizationText(Tip::key1);
  const std::string privacy = DataHelper::GetLocalizationText(Tip::key2);

  // Only the held link turns pink and the other keeps its blue. The isSpecilTxt flag, true at
  // rest, is off while a link is held.
  label.on_link_down.Raise(Tip::LinkKey(Tip::key2));
  EXPECT_FALSE(tip->LinkText()->isSpecilTxt);
  EXPECT_NE(label.Text().find(Link(Tip::key2, "<color=#e454a5>" + privacy + "</color>")), std::string::npos);
  EXPECT_NE(label.Text().find(Link(Tip::key1, "<color=#3968FF>" + terms + "</color>")), std::string::npos);
  label.on_link_up.Raise(Tip::LinkKey(Tip::key2));
  EXPECT_EQ(label.Text(), linkForm) << "released, the link colours are back";

  label.on_link_click.Raise(Tip::LinkKey(Tip::key2));
  label.on_link_click.Raise(Tip::LinkKey(Tip::key1));
  // A key that belongs to neither link opens no page and records no action, so the lists below
  // hold entries for two clicks, not three.
  label.on_link_click.Raise("elsewhere");
  EXPECT_EQ(sdk->webViews,
            (std::vector<std::string>{"Privacy Policy " + Tip::PrivacyUrl(), "Terms of Use " + Tip::TermsUrl()}));
  EXPECT_EQ(sdk->Actions("dlg_terms"), (std::vector<std::string>{"show", "clikc_privacy", "click_terms"}));
  tip->Hide(false);
}

TEST_F(PrivacyPolicyTipTest, AFingerOnALinkColoursItUntilLiftedAndOpensItsPage) {
  engine::Ref<Tip> tip = Open();
  ASSERT_TRUE(tip);
  engine::Label& label = LinkLabel(*tip);
  const engine::TextLayout& layout = label.Layout();
  // A link box names its link by index, so the key is looked up in the layout's links to find the
  // privacy box.
  const auto box = std::find_if(layout.link_boxes.begin(), layout.link_boxes.end(), [&](const engine::LinkBox& b) {
    return layout.links[static_cast<size_t>(b.link)] == Tip::LinkKey(Tip::key2);
  });
  ASSERT_NE(box, layout.link_boxes.end());
  // The box is in the label's own space while input is fed in screen points, so its centre goes
  // through world space to the screen.
  const glm::vec3 world =
      label.GetNode().TransformPoint({box->box.x + box->box.width / 2, box->box.y + box->box.height / 2, 0});
  const glm::vec2 point = label.GetCanvas()->WorldToScreen(world);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
  // Fed input takes effect only as frames run, so the colour is read after stepping.
  Step(2);
  EXPECT_NE(label.Text().find("<color=#e454a5>"), std::string::npos) << "pressed";
  // Lifting over the same point completes a click, which both restores the colour and opens the
  // page.
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
  Step(2);
  EXPECT_EQ(label.Text().find("<color=#e454a5>"), std::string::npos) << "lifted";
  EXPECT_EQ(sdk->webViews, std::vector<std::string>{"Privacy Policy " + Tip::PrivacyUrl()});
  tip->Hide(false);
}

TEST_F(PrivacyPolicyTipTest, AcceptingStoresTheAgreementAllowsPersonalAdsAndTheWindowGoes) {
  engine::Ref<Tip> tip = Open();
  ASSERT_TRUE(tip);
  Click(Find(*tip, "btn"));
  StepSeconds(1);
  // The extra frames leave time for the hidden window to be destroyed. The reference does not keep
  // it alive and tests false afterwards.
  Step(2);
  EXPECT_TRUE(Game::GamePrefs::GetBool("hasAgreePrivacyPolicy", false));
  EXPECT_EQ(sdk->personalizedAds, std::vector<bool>{true});
  EXPECT_EQ(sdk->Actions("dlg_terms"), (std::vector<std::string>{"show", "click_understand"}));
  EXPECT_FALSE(tip) << "destroyed after hiding";
}

TEST_F(PrivacyPolicyTipTest, NewLanguageTextsRefillTheMessage) {
  engine::Ref<Tip> tip = Open();
  ASSERT_TRUE(tip);
  // Overwriting the message first proves that the links found below come from the refill and not
  // from the opening.
  LinkLabel(*tip).SetText("stale");
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Raise(std::make_shared<FinishLoadLanguageConfigArgs>());
  EXPECT_NE(LinkLabel(*tip).Text().find(
                Link(Tip::key1, "<color=#3968FF>" + DataHelper::GetLocalizationText(Tip::key1) + "</color>")),
            std::string::npos);
  tip->Hide(false);
}

// The colour tag goes inside each anchor, around its text, and text outside anchors stays as it
// is. An anchor that is never closed is left untouched, so no stray tag is added.
TEST(LinkImageTextTest, OnlyTheTextOfCompleteAnchorsIsColoured) {
  EXPECT_EQ(LinkImageText::ColourLinks("a <a href=k>b</a> c", "#123456"), "a <a href=k><color=#123456>b</color></a> c");
  EXPECT_EQ(LinkImageText::ColourLinks("<a href=x>1</a><a href=y>2</a>", "red"),
            "<a href=x><color=red>1</color></a><a href=y><color=red>2</color></a>");
  EXPECT_EQ(LinkImageText::ColourLinks("no links", "red"), "no links");
  EXPECT_EQ(LinkImageText::ColourLinks("open <a href=k>never closed", "red"), "open <a href=k>never closed");
}

TEST_P(PopupLookTest, PrivacyPolicyTip) {
  Manager().ShowWindow<Tip>();
  StepSeconds(1);
  Shot("privacy_policy_tip");
  // The window is hidden again because the shared window manager would otherwise still hold it
  // when the test ends.
  Manager().HideWindow<Tip>(false);
}

}  // namespace
}  // namespace Tessary::UI
