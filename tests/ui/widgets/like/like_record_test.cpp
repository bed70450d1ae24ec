/*
 * Checks that a heart given a picture name by Init writes its likes to the player's record. The
 * heart is wired without a burst skeleton, clicked through its button's signal, and compared with
 * what DataHelper reports for the same name.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "ui/popups/popup_fixture.h"
#include "ui/widgets/like/click_like_root.h"

namespace Tessary::UI {
namespace {

using LikeRecordTest = PopupTest;

TEST_F(LikeRecordTest, TheHeartKeepsALikeInThePlayersRecordAndAnUnlikeTakesItOut) {
  engine::Ref<engine::Node> node = engine::Node::Create("like", root);
  node->SetActive(false);
  engine::Ref<ClickLikeRoot> like = node->AddComponent<ClickLikeRoot>();
  like->btn = engine::Node::Create("btn", node)->AddComponent<Game::UI::ScaleButton>();
  like->lb_count = engine::Node::Create("count", node)->AddComponent<engine::Label>();
  like->m_likeObj = engine::Node::Create("liked", node);
  like->m_disLikeObj = engine::Node::Create("not_liked", node);
  node->SetActive(true);
  Step();
  like->Init("sunflower");
  like->btn->on_click.Raise();
  EXPECT_TRUE(DataHelper::IsPicMyLike("sunflower"));
  like->btn->on_click.Raise();
  EXPECT_FALSE(DataHelper::IsPicMyLike("sunflower"));
  like->btn->on_click.Raise();
  // The clicks went on, off, on, so the record holds the picture when Init runs a second time on
  // the same component.
  like->Init("sunflower");
  EXPECT_TRUE(like->isPraise()) << "a heart made again reads the record";
}

}  // namespace
}  // namespace Tessary::UI
