/*
 * Checks what Label works out from its text: sizes, quads and link boxes. No window is opened and
 * no frame is run, so each value has to be right as soon as it is asked for after a change. The
 * fixture provides one label, 300 x 100 at font size 32, and skips the tests when the font is
 * missing.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/label.h"
#include "render_fixture.h"
#include "support/test_fonts.h"

namespace engine {
namespace {

class LabelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Returns before label_ is set; the test body is then not run, but TearDown still is.
    if (!TestFont()) GTEST_SKIP() << "the game's fonts are not installed";
    Ref<Node> node = Node::Create("label");
    node->SetSizeDelta({300, 100});
    label_ = node->AddComponent<Label>();
    label_->SetFontSize(32);
  }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }

  Ref<Label> label_;
};

TEST_F(LabelTest, MeasuresAreRightAtOnceEvenWhileInactive) {
  label_->GetNode().SetActive(false);
  label_->SetText("Hello paint");
  const float width = label_->PreferredWidth();
  EXPECT_GT(width, 100);
  // 64 is twice the label's font size, so the width doubles, give or take rounding.
  EXPECT_NEAR(label_->WidthAtSize(64), 2 * width, 1);
  const float one_line = label_->PreferredHeight();
  EXPECT_GT(one_line, 20);
  label_->GetNode().SetSizeDelta({90, 100});
  label_->SetWrap(true);
  EXPECT_GT(label_->PreferredHeight(), 1.5f * one_line) << "wrapped to the narrower width";
  EXPECT_TRUE(label_->GlyphAdvance(U'H'));
  EXPECT_GT(*label_->GlyphAdvance(U'H'), 5);
  EXPECT_FALSE(label_->GlyphAdvance(U'\u0378')) << "unassigned, so no font has it";
}

TEST_F(LabelTest, EachDrawnCharacterIsOneQuadAndTagsAreNotShown) {
  label_->SetText("<b>a</b> b");
  const UIMesh& mesh = label_->Mesh();
  // Four vertices and six indices a quad: 2 letters make 8 and 12.
  EXPECT_EQ(mesh.vertices.size(), 8u) << "two letters; the space draws nothing";
  EXPECT_EQ(mesh.indices.size(), 12u);
  label_->SetRichText(false);
  // Ten characters, of which the one space has no quad.
  EXPECT_EQ(label_->Mesh().vertices.size(), 4u * 9) << "the tags shown as text";
}

TEST_F(LabelTest, TextChangesAreHeardOnceAndLinksFoundByPoint) {
  int heard = 0;
  label_->TextChanged().Add(label_.Get(), [&heard] { ++heard; });
  label_->SetText("Read the <a href=terms>terms</a>");
  // The same text again is no change and must not be reported.
  label_->SetText("Read the <a href=terms>terms</a>");
  EXPECT_EQ(heard, 1);
  const TextLayout& layout = label_->Layout();
  ASSERT_EQ(layout.link_boxes.size(), 1u);
  const TextBox box = layout.link_boxes[0].box;
  // The middle of the link's box, taken from the label's own space to the world space that LinkAt
  // expects.
  const glm::vec3 inside = label_->GetNode().TransformPoint({box.x + box.width / 2, box.y + box.height / 2, 0});
  EXPECT_EQ(label_->LinkAt(inside), "terms");
  EXPECT_EQ(label_->LinkAt(label_->GetNode().TransformPoint({-149, 49, 0})), std::nullopt);
}

}  // namespace
}  // namespace engine
