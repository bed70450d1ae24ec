/*
 * Checks the frame picked for a number of plays against hand-written sequences, including counts
 * of one and zero.
 */
#include "picture/textures/ap_texture_anim_agent.h"

#include <gtest/gtest.h>

namespace Tessary::testing {
namespace {

using AnimType = APFrameAnimData::AnimType;

TEST(APTextureAnimAgentTest, FramesLoopOrSwingBackAndForth) {
  struct Case {
    AnimType type;
    int count;
    std::vector<int> frames;  // For 0, 1, 2, ... frames played.
  };
  // A swing shows each end frame once per turn, so three frames repeat every four plays, while one
  // or no frame stays at 0.
  for (const Case& c : {Case{AnimType::Loop, 3, {0, 1, 2, 0, 1}}, Case{AnimType::PingPong, 3, {0, 1, 2, 1, 0, 1, 2}},
                        Case{AnimType::PingPong, 2, {0, 1, 0, 1}}, Case{AnimType::PingPong, 1, {0, 0, 0}},
                        Case{AnimType::Loop, 0, {0, 0}}}) {
    // Counts here stay below 100, so the sum identifies the case.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.count);
    for (int played = 0; played < static_cast<int>(c.frames.size()); ++played) {
      EXPECT_EQ(APTextureAnimAgent::FrameAt(c.type, played, 0, c.count), c.frames[played]) << played;
    }
  }
  // Any other kind steps on from the frame shown.
  EXPECT_EQ(APTextureAnimAgent::FrameAt(static_cast<AnimType>(7), 5, 2, 3), 0);
  // The five plays have no effect here: looping would give 5 % 3 = 2.
  EXPECT_EQ(APTextureAnimAgent::FrameAt(static_cast<AnimType>(7), 5, 0, 3), 1);
}

}  // namespace
}  // namespace Tessary::testing
