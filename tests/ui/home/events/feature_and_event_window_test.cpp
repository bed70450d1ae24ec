/*
 * Runs the features and events tab from its real prefab, with its two tags and pages. A test shows
 * the tab, switches tags through OnClickCatalog, and reads the result from the window, its pages
 * and its tags. Red points start in the shared FeatureAndEventRedPointCheckCtrl and reach the tags
 * from there, while choosing the events tag reports back that the events were seen. The last test
 * covers the guide, which depends on the version updated from and on a stored record.
 */
#include "ui/home/events/feature_and_event_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/game_version.h"
#include "data/guide/guide_data_proxy.h"
#include "engine/io/resources.h"
#include "facades/data_manager/data_manager.h"
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"
#include "ui/home/events/feature_and_event_tag_comp.h"
#include "ui/widgets/feedback/feedback_fixture.h"
#include "ui/widgets/lists/page_view.h"

namespace Tessary::UI {
namespace {

using TagType = FeatureAndEventWindow::TagType;

class EventsTabTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    auto node = engine::Resources::Instantiate("ui/prefabs/home/events/feature_and_event_window", Canvas());
    ASSERT_TRUE(node) << node.error().message;
    tab = (*node)->GetComponent<FeatureAndEventWindow>();
    ASSERT_TRUE(tab);
    // The tests skip the panel manager, so the two start-up calls are made by hand, in this order
    // and before OnBeforeShow.
    tab->PanelInit();
    tab->OnPanelInitEnd();
  }
  engine::Ref<engine::Node> Canvas() const { return root->FindChild("Canvas"); }
  // A type without a tag also gives false, so a test that expects no red point first expects one,
  // to prove that the tag is there.
  bool RedPoint(TagType type) const {
    for (const auto& tag : tab->Tags()) {
      if (tag->IsTagType(type)) return tag->RedPointShown();
    }
    return false;
  }
  engine::Ref<FeatureAndEventWindow> tab;
};

TEST_F(EventsTabTest, TheFirstShowBuildsBothPagesWithTheFeaturedOneInView) {
  tab->OnBeforeShow();
  // The pages are looked at only after two steps, since the list needs frames to make its items.
  Step(2);
  EXPECT_EQ(tab->Pages()->DataCount(), 2);
  EXPECT_EQ(tab->CurType(), TagType::feature);
  ASSERT_TRUE(tab->Pages()->mainItem());
  EXPECT_EQ(std::any_cast<TagType>(tab->Pages()->mainItem()->myData()), TagType::feature);
  // The current type changes within the call, without a step for the page to move.
  tab->OnClickCatalog(TagType::events);
  EXPECT_EQ(tab->CurType(), TagType::events);
  tab->OnBeforeHide();
}

TEST_F(EventsTabTest, AnEventRedPointRaisedWhileTheEventsTagIsCurrentIsClearedAtOnce) {
  auto* points = FeatureAndEventRedPointCheckCtrl::Instance();
  points->CheckAllNeedShowEvent({{"7", YTime::DateTime::Now()}});
  tab->OnBeforeShow();
  EXPECT_TRUE(RedPoint(TagType::events));
  tab->OnClickCatalog(TagType::events);
  EXPECT_FALSE(RedPoint(TagType::events)) << "choosing the tag records the event as seen";

  // Event 7 is recorded already, so 8 is what would raise the point. The tab has to record it
  // during this call, as no tag is clicked in between.
  points->CheckAllNeedShowEvent({{"7", YTime::DateTime::Now()}, {"8", YTime::DateTime::Now()}});
  EXPECT_FALSE(RedPoint(TagType::events)) << "a new event while the tag is current is seen at once";
  EXPECT_FALSE(points->GetRedPointStatus(RedPointType::event_));
  tab->OnBeforeHide();
}

TEST_F(EventsTabTest, TheFeaturedRedPointReadsOnTheChosenPillAndBesideIt) {
  FeatureAndEventRedPointCheckCtrl::Instance()->CheckAllNeedShowFeature({{"t1", YTime::DateTime::Now()}});
  tab->OnBeforeShow();
  ASSERT_TRUE(RedPoint(TagType::feature));
  engine::Ref<engine::Node> tag = tab->GetNode().FindDescendant("tag_feature");
  ASSERT_TRUE(tag);
  // ActiveInHierarchy also takes the parents into account, so a dot inside a hidden look of the
  // pill counts as not shown.
  auto shown = [&](std::string_view look) { return tag->FindDescendant(look)->ActiveInHierarchy(); };
  // On the accent fill of the chosen pill an accent dot would leave only its white rim: a hollow ring.
  EXPECT_TRUE(shown("dot_chosen"));
  EXPECT_FALSE(shown("dot_plain"));
  tab->OnClickCatalog(TagType::events);
  EXPECT_TRUE(RedPoint(TagType::feature));
  // The theme is still unseen after the switch, so the point stays and only changes from the
  // chosen look to the plain one.
  EXPECT_TRUE(shown("dot_plain"));
  EXPECT_FALSE(shown("dot_chosen"));
  tab->OnBeforeHide();
}

TEST_F(EventsTabTest, TheGuideIsDueOnceAfterAnUpdateFromBefore865) {
  // The guide's record must be loaded before it is asked whether the guide was shown.
  FD::DataManager::Instance()->guideProxy()->Load();
  GameVersion::isUpdatedVersion = false;
  // The old version already qualifies here, so the false result can come only from the update
  // flag.
  GameVersion::m_preVersionStr = "8.6.4";
  EXPECT_FALSE(FeatureAndEventWindow::IsNeedShowEvevntGuide()) << "a fresh install never gets it";
  GameVersion::isUpdatedVersion = true;
  GameVersion::m_preVersionStr = "8.6.5";
  EXPECT_FALSE(FeatureAndEventWindow::IsNeedShowEvevntGuide());
  GameVersion::m_preVersionStr = "8.6.4";
  EXPECT_TRUE(FeatureAndEventWindow::IsNeedShowEvevntGuide());

  tab->OnBeforeShow();
  // Showing the tab is not the arrival: the guide is recorded when the end of the panel change is
  // announced with Feature as the current menu.
  auto arrived = std::make_shared<ChangePanelEndArgs>();
  arrived->curMenuType = GameMainPanelType::Feature;
  UIBridge::onChangePanelEnd(arrived);
  EXPECT_FALSE(FeatureAndEventWindow::IsNeedShowEvevntGuide()) << "recorded at the first arrival";
  tab->OnBeforeHide();
}

}  // namespace
}  // namespace Tessary::UI
