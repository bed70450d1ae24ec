/*
 * Checks the window for choosing an avatar frame: the order of its list, locks, new marks,
 * previewing and putting a frame in use, and also the avatar shown in the tidy-up list. The
 * fixture writes three frames to the config file and has the proxy load them before the window
 * opens. A press on a cell just selects it; the change button then applies the selection, which
 * alters the current avatar and raises the event that the tests count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/events/game_response_data.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "framework/ui/scale_button.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "ui/activities/tidy/tidy_list_parts.h"
#include "ui/popups/avatar/avatar_items.h"
#include "ui/popups/avatar/panel_avatar_select_view.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

// "open" and "fresh" unlock at once, "fresh" after "open"; "far" needs more pictures than a new player has.
constexpr const char* kFrames = R"({"configList":[
    {"uuid":"open","avatarName":"frame_bloom","desc":"Finish your first picture",
     "conditions":[{"logic":"and","op":">=","value":"0","field":"finish_cnt"}]},
    {"uuid":"far","avatarName":"frame_star","desc":"Finish ten pictures",
     "conditions":[{"logic":"and","op":">=","value":"10","field":"finish_cnt"}]},
    {"uuid":"fresh","avatarName":"frame_leaf","desc":"Paint on seven days",
     "conditions":[{"logic":"and","op":">=","value":"0","field":"active_day"}]}],
  "avatarIdList":["open","far","fresh"],"version":1})";

class AvatarSelectTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The folder has to exist before the file is written, and the file before Load reads it; in
    // another order the three frames would not be there.
    std::filesystem::create_directories(PathDefine::persistentDataPath() + "/NetConfig");
    FileUtil::WriteAllText(PathDefine::GetNetConfigPath(FD::NetAvatarFrameDataProxy::kFileName), kFrames);
    NetDataManager::Instance()->netAvatarFrameDataProxy()->Load();
  }
  void TearDown() override {
    // Runs after each test of the fixture, including those that added no listener, so no callback
    // is left holding a counter of a finished test.
    GameResponse::Data::onUserAvatarFrameChanged.RemoveAll(&listener);
    PopupTest::TearDown();
  }
  // Waits a second so that the cells are built before a test reads them, then fetches the window
  // from the manager, as ShowView is not used for its result.
  engine::Ref<Panel_AvatarSelectView> Open() {
    Panel_AvatarSelectView::ShowView();
    StepSeconds(1);
    return Manager().GetWindow<Panel_AvatarSelectView>();
  }
  // Keeps the order of the cells, so one comparison covers both which frames are listed and how
  // they are sorted.
  static std::vector<std::string> Ids(const Panel_AvatarSelectView& view) {
    std::vector<std::string> ids;
    for (const engine::Ref<AvatarListItem>& cell : view.ListItems()) ids.push_back(cell->itemData()->Id());
    return ids;
  }
  // Gives an empty reference for an unknown id; Press checks for that before it touches the cell.
  static engine::Ref<AvatarListItem> Cell(const Panel_AvatarSelectView& view, const std::string& id) {
    for (const engine::Ref<AvatarListItem>& cell : view.ListItems()) {
      if (cell->itemData()->Id() == id) return cell;
    }
    return {};
  }
  // Raises the button's own event, so the cell need not be scrolled into view. A failed assertion
  // here leaves this helper, not the test that called it.
  static void Press(const engine::Ref<AvatarListItem>& cell) {
    ASSERT_TRUE(cell);
    cell->button()->on_click.Raise();
  }
  static std::string TipText(const Panel_AvatarSelectView& view) {
    return Find(view, "tip")->GetComponent<engine::Label>()->Text();
  }
  engine::Object listener;
};

TEST_F(AvatarSelectTest, TheListStartsWithNoFrameThenTheUnlockedNewestFirstThenTheLocked) {
  engine::Ref<Panel_AvatarSelectView> view = Open();
  ASSERT_TRUE(view);
  // "fresh" comes before "open" because it was unlocked later, though the file lists it last.
  // "far" asks for ten finished pictures, so it is locked and closes the list.
  EXPECT_EQ(Ids(*view), (std::vector<std::string>{"", "fresh", "open", "far"}));
  EXPECT_TRUE(Cell(*view, "")->Chosen()) << "no frame is in use";
  EXPECT_TRUE(Cell(*view, "")->Selected());
  // The selected entry is the one in use, so there is nothing to change yet.
  EXPECT_FALSE(view->ChangeEnabled());
  EXPECT_EQ(TipText(*view), Panel_AvatarSelectView::kDefaultFrameTip);
  EXPECT_TRUE(Cell(*view, "far")->Locked());
  EXPECT_FALSE(Cell(*view, "open")->Locked());
  EXPECT_TRUE(Cell(*view, "open")->RedPointShown()) << "both unlocks are new";
  EXPECT_TRUE(Cell(*view, "fresh")->RedPointShown());
  EXPECT_FALSE(Cell(*view, "")->RedPointShown());
  view->Hide(false);
}

TEST_F(AvatarSelectTest, ALockedFrameCanBePreviewedButNotPutInUse) {
  engine::Ref<Panel_AvatarSelectView> view = Open();
  ASSERT_TRUE(view);
  // The press moves the selection and the tip to the locked frame, but the change button has to
  // stay off.
  Press(Cell(*view, "far"));
  EXPECT_TRUE(Cell(*view, "far")->Selected());
  EXPECT_FALSE(Cell(*view, "")->Selected());
  EXPECT_EQ(TipText(*view), "Finish ten pictures");
  EXPECT_FALSE(view->ChangeEnabled());
  // Calls the handler directly, past the disabled button, to show that the handler itself refuses
  // a locked frame.
  view->OnChangeBtnClick();
  EXPECT_EQ(NetDataHelper::GetCurrentAvatar(), "") << "a locked frame is never applied";
  view->Hide(false);
}

TEST_F(AvatarSelectTest, PuttingAFrameInUseTellsTheAccountBlockAndKeepsTheWindowOpen) {
  int changes = 0;
  // The counter is a local captured by reference; TearDown removes the listener by its key, the
  // `listener` member.
  GameResponse::Data::onUserAvatarFrameChanged.Add(&listener, [&](const auto&) { ++changes; });
  engine::Ref<Panel_AvatarSelectView> view = Open();
  ASSERT_TRUE(view);
  Press(Cell(*view, "open"));
  ASSERT_TRUE(view->ChangeEnabled());
  Click(Find(*view, "changeBtn"));
  EXPECT_EQ(NetDataHelper::GetCurrentAvatar(), "open");
  // One change must raise one event. Going back to no frame is a change as well, which brings the
  // count to 2 below.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Cell(*view, "open")->Chosen());
  EXPECT_FALSE(Cell(*view, "")->Chosen());
  EXPECT_FALSE(view->ChangeEnabled()) << "the frame is in use already";
  EXPECT_TRUE(view->IsShown());

  // Back to no frame.
  Press(Cell(*view, ""));
  EXPECT_TRUE(view->ChangeEnabled());
  Click(Find(*view, "changeBtn"));
  EXPECT_EQ(NetDataHelper::GetCurrentAvatar(), "");
  EXPECT_EQ(changes, 2);
  view->Hide(false);
}

TEST_F(AvatarSelectTest, ClosingClearsTheNewMarksAndTheCellsAreReused) {
  engine::Ref<Panel_AvatarSelectView> view = Open();
  ASSERT_TRUE(view);
  // The content node is kept across the closing, so both child counts are taken from the same
  // node. A window that built new cells beside the hidden ones would end with more children.
  engine::Ref<engine::Node> content = Find(*view, "list_content");
  const size_t cells = content->ChildCount();
  Click(Find(*view, "closeBtn"));
  StepSeconds(1);
  EXPECT_FALSE(view->IsShown());
  // The set of new unlocks must still exist and be empty; the pointer is checked first because the
  // next line reads through it.
  ASSERT_TRUE(NetDataHelper::GetNewUnlockAvatar());
  EXPECT_TRUE(NetDataHelper::GetNewUnlockAvatar()->empty());

  view = Open();
  EXPECT_EQ(content->ChildCount(), cells) << "the hidden cells came back from the cache";
  for (const engine::Ref<AvatarListItem>& cell : view->ListItems()) EXPECT_FALSE(cell->RedPointShown());
  view->Hide(false);
}

TEST_F(AvatarSelectTest, TheTidyUpListShowsThePlayersOwnAvatarView) {
  engine::Ref<engine::Node> root = Manager().RootCanvas()->NodeRef();
  // Builds the prefab straight under the root canvas, so the avatar part is tested without opening
  // the window it belongs to.
  ASSERT_TRUE(engine::Resources::Instantiate("ui/prefabs/tidy_activity/panel_tidy_activity_list_view", root));
  engine::Ref<TidyAvatarComp> tidy = root->GetComponentInChildren<TidyAvatarComp>(true);
  ASSERT_TRUE(tidy);
  engine::Ref<AvatarBaseItem> avatar = tidy->GetNode().GetComponentInChildren<AvatarBaseItem>(true);
  ASSERT_TRUE(avatar);
  tidy->Init();
  // A portrait left from an earlier show gives way to the default head of a signed-out player.
  engine::Ref<engine::Node> portrait = avatar->GetNode().FindDescendant("userIcon");
  engine::Ref<engine::Node> head = avatar->GetNode().FindDescendant("defaultIcon");
  // Sets both icons the wrong way round on purpose, so the checks below pass only if Show switches
  // the portrait off and the default head on.
  portrait->SetActive(true);
  head->SetActive(false);
  tidy->Show(false);
  Step();
  EXPECT_FALSE(avatar->UserIconShown());
  EXPECT_TRUE(head->ActiveSelf());
}

TEST_P(PopupLookTest, AvatarSelectView) {
  // This test runs on another fixture, so it writes and loads the frames itself, in the same order
  // as SetUp above.
  std::filesystem::create_directories(PathDefine::persistentDataPath() + "/NetConfig");
  FileUtil::WriteAllText(PathDefine::GetNetConfigPath(FD::NetAvatarFrameDataProxy::kFileName), kFrames);
  NetDataManager::Instance()->netAvatarFrameDataProxy()->Load();
  Panel_AvatarSelectView::ShowView();
  StepSeconds(1);
  engine::Ref<Panel_AvatarSelectView> view = Manager().GetWindow<Panel_AvatarSelectView>();
  ASSERT_TRUE(view);
  // Selects the locked frame, so the shot shows a preview with its unlock condition. The config is
  // dereferenced at once, which relies on the frames having been loaded above.
  view->OnItemClick(*NetDataHelper::GetAvatarConfig("far"));
  Step();
  Shot("avatar_select_view");
  view->Hide(false);
}

}  // namespace
}  // namespace Tessary::UI
