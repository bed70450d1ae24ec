/*
 * Checks the small tags on a picture cell: the status mark, the kind icon in the corner and the
 * advert badge with its unlock effect. One layout holds them all, and the fixture's Status and
 * Kind turn the active nodes into short strings that the tests compare. What a tag shows depends
 * on the picture, on the player's saved record for it and, for the status, on the list it appears
 * in. The tests therefore change records and dates and call the setter again, since that call is
 * what refreshes the tag.
 */
#include <gtest/gtest.h>

#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/records/player_save_data.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "progress/progress_fixture.h"
#include "support/test_sdk.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {
namespace {

// Nodes whose ids equal the field names need no attributes. The second price tag uses other ids
// and therefore links them by "#", and it alone has an unlock effect, which starts inactive.
constexpr const char* kTags = R"(<Node name="tags">
  <Node id="status" class="PicPaintStatusComp">
    <Node id="finish"/>
    <Node id="progress"><Label id="progressTxt"/></Node>
    <Node id="NewTag"/>
  </Node>
  <Node id="kind" class="PicRightTopTagComp">
    <Node id="specialObj"/><Node id="jigsawObj"/><Node id="blendObj"/><Node id="animateObj"/>
    <Node id="faceBookIconObj"/><Node id="wallPaperObj"/>
  </Node>
  <Node id="price" class="CoinPriceComponent"><Node id="adPanel"/></Node>
  <Node id="price_with_effect" class="CoinPriceComponent" adPanel="#ad2" m_adUnlockEffect="#effect">
    <Node id="ad2"/><Node id="effect" active="false"/>
  </Node>
</Node>)";

class CellTagsTest : public testing::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    LoadAll();
    auto layout = engine::Layout::Parse(kTags, "tags.xml");
    ASSERT_TRUE(layout) << layout.message();
    auto node = (*layout)->Instantiate(engine::Node::Create("root"));
    ASSERT_TRUE(node) << node.message();
    tags = *node;
    status = tags->FindChild("status")->GetComponent<PicPaintStatusComp>();
    kind = tags->FindChild("kind")->GetComponent<PicRightTopTagComp>();
  }

  /// Which of the status marks show: finished, progress (with its text) or new; empty for a hidden tag.
  std::string Status() const {
    // An empty string means the whole tag is hidden, while "none" means the tag is active but
    // shows no mark. The marks are tried in order, so if several were active only the first would
    // be reported.
    if (!status->GetNode().ActiveSelf()) return "";
    if (status->finish->ActiveSelf()) return "finish";
    if (status->progress->ActiveSelf()) return status->progressTxt->Text();
    if (status->NewTag->ActiveSelf()) return "new";
    return "none";
  }
  std::string Kind() const {
    const std::pair<const char*, engine::Ref<engine::Node>> icons[] = {
        {"special", kind->specialObj},  {"jigsaw", kind->jigsawObj},       {"blend", kind->blendObj},
        {"animated", kind->animateObj}, {"social", kind->faceBookIconObj}, {"wallpaper", kind->wallPaperObj}};
    // Joins all active icons in the order of the table, for example "jigsaw+social", so an icon
    // left on by mistake shows up in the comparison.
    std::string shown;
    for (const auto& [name, node] : icons) {
      if (node->ActiveSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
    }
    return shown.empty() ? "none" : shown;
  }
  void Paint(const std::string& name, float progress) {
    // Saving as unfinished creates the record; the progress can only be written once it exists.
    // Progress is a fraction, so 0.5 stands for 50 %.
    SavePainted(name, false);
    MyPictureInfo* record = DataHelper::GetMyPic(name);
    ASSERT_NE(record, nullptr);
    record->paintProgress = progress;
  }

  engine::Ref<engine::Node> tags;
  engine::Ref<PicPaintStatusComp> status;
  engine::Ref<PicRightTopTagComp> kind;
};

TEST_F(CellTagsTest, TheStatusShowsFinishedProgressOrNewByListAndRecord) {
  // These references are used after further pictures are added, so AddPicture must hand out ones
  // that later additions leave valid.
  NormalPicture& started = AddPicture("started");
  NormalPicture& done = AddPicture("done");
  NormalPicture& fresh = AddPicture("fresh");
  NormalPicture& old = AddPicture("old");
  // Unlocked today, so it counts as new; the others get a date far in the past, which keeps the
  // new mark out of their results.
  fresh.unlockDate = DataHelper::GetDate();
  old.unlockDate = YTime::DateTime::FromUnixSeconds(978307200);
  started.unlockDate = old.unlockDate;
  done.unlockDate = old.unlockDate;
  Paint("started", 0.004f);
  SavePainted("done", true);

  status->SetPicStatus(&started, PicViewType::MyPaint);
  EXPECT_EQ(Status(), "1%") << "a started picture never reads 0 %";
  // 0.4 % was shown as 1 % above, and 99.9 % must now stop at 99 %. The record is changed in place
  // and read again by the next SetPicStatus.
  DataHelper::GetMyPic("started")->paintProgress = 0.999f;
  status->SetPicStatus(&started, PicViewType::MyPaint);
  EXPECT_EQ(Status(), "99%") << "nor 100 % before it is finished";
  status->SetPicStatus(&started, PicViewType::Gallery);
  EXPECT_EQ(Status(), "none") << "the gallery shows no progress";
  status->SetPicStatus(&fresh, PicViewType::Gallery);
  EXPECT_EQ(Status(), "new");
  status->SetPicStatus(&fresh, PicViewType::MyPaint);
  EXPECT_EQ(Status(), "none") << "my works shows nothing for a picture never started";
  status->SetPicStatus(&done, PicViewType::Daily);
  EXPECT_EQ(Status(), "finish");
  // The same finished picture showed its tick one call earlier; the jigsaw flag is what suppresses
  // it.
  status->SetJigsawPicStatus(true, &done, PicViewType::Gallery);
  EXPECT_EQ(Status(), "none") << "a finished group shows its tick once, on the group";
  // Without a picture the tag itself is switched off, not just its marks.
  status->SetPicStatus(nullptr, PicViewType::Gallery);
  EXPECT_EQ(Status(), "");
}

/// With a native side whose string store keeps the game's dates.
class CellTagsWithStoreTest : public CellTagsTest {
 protected:
  void SetUp() override {
    // The test SDK has to be in place before the base SetUp loads the data, so that loading
    // already runs with its store.
    sdk = testing::InstallTestSdk();
    CellTagsTest::SetUp();
  }
  engine::Ref<testing::TestSdk> sdk;
};

TEST_F(CellTagsWithStoreTest, TheNewTagFollowsThePreviousLoginWhenItChangesWhileTheListShows) {
  NormalPicture& picture = AddPicture("june");
  // The picture unlocks on the 10th. Previous logins on the 1st, the 20th and the 2nd of that
  // month give new, none and new again.
  picture.unlockDate = *YTime::DateTime::FromParts(2024, 6, 10);
  GlobalData::lastLoginDateTimeCache.Set(*YTime::DateTime::FromParts(2024, 6, 1));
  status->SetPicStatus(&picture, PicViewType::Gallery);
  EXPECT_EQ(Status(), "new") << "unlocked after the previous login";
  status->SetPicStatus(&picture, PicViewType::Gallery);
  EXPECT_EQ(Status(), "new") << "the same on the next refresh";
  GlobalData::lastLoginDateTimeCache.Set(*YTime::DateTime::FromParts(2024, 6, 20));
  status->SetPicStatus(&picture, PicViewType::Gallery);
  EXPECT_EQ(Status(), "none") << "a new day's bookkeeping moved the previous login past it";
  // Writes the stored text directly, bypassing the cache object. The tag must notice this, so a
  // parsed date may be reused only while the text under the key is unchanged. The text has no
  // leading zeros and must still parse.
  Game::GamePrefs::SetString(GlobalData::lastLoginDateTimeCache.Key(), "2024-6-2");
  status->SetPicStatus(&picture, PicViewType::Gallery);
  EXPECT_EQ(Status(), "new") << "written under its key by other means";
  EXPECT_EQ(sdk->store.at("last_login_time_cache"), "2024-6-2");
}

TEST_F(CellTagsTest, TheCornerNamesTheKindAndAFinishedPictureKeepsOnlyItsAnimation) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to plain function pointers.
    void (*set)(NormalPicture&);
    bool finished;
    const char* shown;
  };
  const Case cases[] = {
      {"plain", [](NormalPicture&) {}, false, "none"},
      {"jigsaw", [](NormalPicture& p) { p.jigsawId = "J"; }, false, "jigsaw"},
      {"wall", [](NormalPicture& p) { p.picSelfType = PictureSelfType::Wallpaper; }, false, "wallpaper"},
      {"wall_done", [](NormalPicture& p) { p.picSelfType = PictureSelfType::Wallpaper; }, true, "none"},
      {"event", [](NormalPicture& p) { p.picDataType = PicDataType::Bonus; }, true, "social"},
  };
  for (const Case& c : cases) {
    NormalPicture& picture = AddPicture(c.name);
    c.set(picture);
    // The finished record must exist before SetPicData, which decides the icons from it. A
    // finished wallpaper loses its icon, while a finished Bonus picture still shows the social
    // one.
    if (c.finished) SavePainted(c.name, true);
    kind->SetPicData(&picture);
    EXPECT_EQ(Kind(), c.shown) << c.name;
  }
  // Despite its name this call hides nothing: the social icon of the last case stays beside the
  // jigsaw one. HideAllTag has to come first to get the jigsaw icon alone.
  kind->OnlyShowJigsawTag();
  EXPECT_EQ(Kind(), "jigsaw+social") << "the jigsaw icon joins what shows";
  kind->HideAllTag();
  kind->OnlyShowJigsawTag();
  EXPECT_EQ(Kind(), "jigsaw");
  kind->SetPicData(nullptr);
  EXPECT_EQ(Kind(), "none");
}

TEST_F(CellTagsTest, TheUnlockEffectHoldsTheScreenForASecondThenEntersAndWithoutOneEntersAtOnce) {
  auto plain = tags->FindChild("price")->GetComponent<CoinPriceComponent>();
  auto effect = tags->FindChild("price_with_effect")->GetComponent<CoinPriceComponent>();
  int entered = 0;
  // With no effect to play, the callback runs inside the call itself, before any frame passes.
  plain->PlayADUnlockAnimation([&entered] { ++entered; });
  EXPECT_EQ(entered, 1);

  effect->SetUIStatus(true);
  EXPECT_TRUE(effect->IsBadgeShown());
  // The mask count is shared by all windows, so only the difference from this value is meaningful.
  const int masks = Panel_TopMaskWindow::OpenCount();
  effect->PlayADUnlockAnimation([&entered] { ++entered; });
  EXPECT_FALSE(effect->IsBadgeShown());
  EXPECT_TRUE(effect->m_adUnlockEffect->ActiveSelf());
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), masks + 1);
  engine::Time::SetFixedStep(1.0 / 60);
  // 50 frames are about 0.83 seconds; the 20 after them bring it to about 1.17, so the callback
  // has to come between the two checks.
  for (int i = 0; i < 50; ++i) engine::Frame::Run(1.0 / 60);
  EXPECT_EQ(entered, 1) << "not before the second is up";
  for (int i = 0; i < 20; ++i) engine::Frame::Run(1.0 / 60);
  EXPECT_EQ(entered, 2);
  EXPECT_FALSE(effect->m_adUnlockEffect->ActiveSelf());
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), masks) << "every open of the mask is matched by one close";
}

}  // namespace
}  // namespace Tessary::UI
