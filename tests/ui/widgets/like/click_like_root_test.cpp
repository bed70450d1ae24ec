/*
 * Checks the two like buttons on a node tree built in code. The fixture wires up a button, a count
 * label and the liked and not-liked nodes, adds a burst skeleton on request, and clicks by raising
 * the button's own signal. ClickLikeRoot flips its state by itself at a click, while
 * ClickLikeRoot_New tells its handler about the click and changes when SetPraise is called.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui_fixture.h"
#include "facades/data_manager/data_manager.h"
#include "framework/extensions/y_tools.h"
#include "framework/ui/scale_button.h"
#include "net/language/language_proxy.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/like/click_like_root.h"

namespace Tessary::UI {
namespace {

// The clip lasts 0.5 s, or 30 frames at 60 a second; the frame counts stepped in the tests are
// chosen around that.
constexpr const char* kBurst = R"({"bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default"}],
    "clips": [{"name": "burst", "duration": 0.5}]})";

class LikeTest : public engine::UiTest {
 protected:
  void SetUp() override {
    engine::UiTest::SetUp();
    // Texts fall back to their keys.
    Game::YTools::Init();
    FD::DataManager::Instance()->languageProxy()->Init();
    // The English table is empty, so the label texts compared below are the keys themselves.
    FD::DataManager::Instance()->languageProxy()->LoadBuiltinTables(R"({"English": {}})");
  }
  template <typename L>
  engine::Ref<L> Heart(bool withSkeleton) {
    engine::Ref<engine::Node> root = engine::Node::Create("like", canvas);
    // The root stays inactive while the fields are filled in, so the component first becomes
    // active with its references in place.
    root->SetActive(false);
    engine::Ref<L> like = root->AddComponent<L>();
    like->btn = Box("btn", {540, 960}, {120, 120}, root)->AddComponent<Game::UI::ScaleButton>();
    like->lb_count = engine::Node::Create("count", root)->AddComponent<engine::Label>();
    like->m_likeObj = engine::Node::Create("liked", root);
    like->m_disLikeObj = engine::Node::Create("not_liked", root);
    if (withSkeleton) {
      engine::Ref<engine::Node> burst = engine::Node::Create("burst", root);
      engine::Ref<engine::SkeletonGraphic> graphic = burst->AddComponent<engine::SkeletonGraphic>();
      graphic->SetData(*engine::SkeletonData::FromJson(kBurst, "burst.json"));
      like->like_skeleton = burst->AddComponent<UISkeletonPlayer>();
    }
    root->SetActive(true);
    Step();
    return like;
  }
  template <typename L>
  static void Click(L& like) {
    like.btn->on_click.Raise();
  }
};

TEST_F(LikeTest, ANewLikeBurstsAndAnUnlikeHidesTheBurst) {
  engine::Ref<ClickLikeRoot> like = Heart<ClickLikeRoot>(true);
  int toggles = 0;
  like->btnHandler.SetFree([&toggles] { ++toggles; });
  Click(*like);
  EXPECT_TRUE(like->isPraise());
  EXPECT_TRUE(like->m_likeObj->ActiveSelf());
  EXPECT_FALSE(like->m_disLikeObj->ActiveSelf());
  EXPECT_TRUE(like->like_skeleton->GetNode().ActiveSelf());
  EXPECT_EQ(like->like_skeleton->AnimPlayer()->State().Current(0)->Name(), "burst");
  EXPECT_EQ(like->lb_count->Text(), "Liked");
  // Six frames are 0.1 s, so the second click comes mid-burst and inside the button's 0.5 s click
  // interval. Raised straight on the signal, it still counts.
  Step(6);
  Click(*like);
  EXPECT_FALSE(like->isPraise());
  EXPECT_FALSE(like->like_skeleton->GetNode().ActiveSelf()) << "an unlike hides a burst still playing";
  EXPECT_EQ(like->lb_count->Text(), "Like");
  EXPECT_EQ(toggles, 2);
  EXPECT_TRUE(like->btn->clickIntervalEnable());
  EXPECT_FLOAT_EQ(like->btn->clickInterval(), 0.5f);
}

TEST_F(LikeTest, WithoutItsBurstTheButtonStillTogglesTheLabel) {
  engine::Ref<ClickLikeRoot> like = Heart<ClickLikeRoot>(false);
  Click(*like);
  EXPECT_TRUE(like->isPraise());
  EXPECT_EQ(like->lb_count->Text(), "Liked");
  // The liked and not-liked nodes are left alone when there is no skeleton; the state and the
  // label change regardless.
  EXPECT_TRUE(like->m_disLikeObj->ActiveSelf()) << "the look stays as it was";
}

TEST_F(LikeTest, TheNewerButtonOnlyReportsAndShowsWhatItsOwnerSets) {
  engine::Ref<ClickLikeRoot_New> like = Heart<ClickLikeRoot_New>(true);
  Click(*like);
  EXPECT_FALSE(like->isPraise()) << "no owner, nothing happens";
  std::vector<bool> heard;
  like->btnHandler.SetFree([&heard](bool before) { heard.push_back(before); });
  Click(*like);
  // The handler receives the state before the click, and the click made before it was set is not
  // replayed.
  EXPECT_EQ(heard, std::vector<bool>({false}));
  like->SetPraise(true, true);
  EXPECT_TRUE(like->like_skeleton->GetNode().ActiveSelf());
  // Forty frames are about 0.67 s, enough for the 0.5 s clip to complete.
  Step(40);
  EXPECT_FALSE(like->like_skeleton->GetNode().ActiveSelf()) << "the burst hides itself when it completes";
  EXPECT_EQ(like->lb_count->Text(), "Liked");
}

}  // namespace
}  // namespace Tessary::UI
