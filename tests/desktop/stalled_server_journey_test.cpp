/*
 * Starts the game against a local server that stalls every API method, waits until the player is
 * told of the slow connection, then lifts the fault and checks that the gallery fills and a
 * picture opens. TopTip and GalleryFilled read the live window and data and serve as conditions
 * while the host steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "desktop/server/local_server.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "ui/home/tips/top_tip_window.h"

namespace desktop {
namespace {

using StalledServerJourneyTest = journey::QuietHomeJourneyTest;

/// What the top tip bar says while it shows, or nothing.
std::string TopTip() {
  // A missing window, node or label and a hidden text all give an empty string. The visibility
  // check matters because a hidden label may still hold its last text.
  Tessary::UI::TopTipWindow* window = Tessary::UI::TopTipWindow::m_instance.Get();
  if (!window) return {};
  const engine::Ref<engine::Node> text = window->GetNode().FindDescendant("tip_text");
  if (!text || !text->ActiveInHierarchy()) return {};
  const engine::Ref<engine::Label> label = text->GetComponent<engine::Label>();
  return label ? label->Text() : std::string();
}

/// The tips that were shown, for a failure's message.
std::string Listed(const std::set<std::string>& tips) {
  // For tips A and B the result reads like: (after 120.000000 s of game time: "A" "B"). The set
  // lists each tip once, in sorted order.
  std::string all = " (after " + std::to_string(engine::Time::GameTime()) + " s of game time:";
  for (const std::string& tip : tips) all += " \"" + tip + "\"";
  return all + ")";
}

bool GalleryFilled() {
  // A list that is absent and one that is empty both count as not filled.
  const std::vector<std::string>* all = Tessary::NetDataHelper::GetNetPictureList(0);
  return all && !all->empty();
}

TEST_F(StalledServerJourneyTest, AFirstStartTellsOfTheSlowConnectionAndFillsAndOpensOnceTheServerAnswersAgain) {
  // Set before the host starts, so that even the first calls stall.
  options_.sets.push_back("server.faults=" + std::string(server::LocalServer::kEveryApiMethod) + "=stall");
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  // Every call ends by its time limits and tries: the group id's, the first list's, then the page's own request,
  // which the top tip bar watches.
  std::set<std::string> told;
  ASSERT_TRUE(StepUntil(
      host,
      [&] {
        // Tips come and go, so each step's tip is collected; the set then also serves the check
        // below and the failure message.
        if (std::string tip = TopTip(); !tip.empty()) told.insert(tip);
        return told.contains(Tessary::DataHelper::GetLocalizationText("Slow connection"));
      },
      120))
      << "the player was never told of the slow connection" << Listed(told);
  // Has to be checked before the faults are cleared, since pictures may properly arrive
  // afterwards.
  EXPECT_FALSE(told.contains(Tessary::DataHelper::GetLocalizationText("New pictures added")))
      << "a first list that did not come brought no new pictures";
  EXPECT_FALSE(GalleryFilled());

  host.GetServer()->ClearFaults();
  EXPECT_TRUE(StepUntil(host, GalleryFilled, 240)) << "the gallery stayed empty after the server answered again";
  std::ostringstream out;
  drive::Driver driver(host, out);
  ASSERT_TRUE(Play(driver, "wait 2\ndismiss\ntree\nopen\nwait-window Panel_PaintView_Third 60\n"));
  // The driver writes to this stream, so the gallery's item path is searched for in its text after
  // the script has run.
  EXPECT_NE(out.str().find("/NormalTotalListItem"), std::string::npos) << "the gallery shows its pictures";
}

}  // namespace
}  // namespace desktop
