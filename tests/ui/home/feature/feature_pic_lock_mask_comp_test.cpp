/*
 * Covers the lock over featured pictures that are not yet open to everybody, and the rows a theme
 * makes from its picture names. The static IsFeaturePicLocked gives the verdict from the picture's
 * unlock day and the player's own records, SetData shows the mask with its date text, and
 * PlayHideAni opens it by growing a hole. The fixture therefore needs a language table and a
 * loaded player save as well as the mask itself. FeaturePictureRows is tested separately, fed by a
 * feature configuration raised as a load event.
 */
#include "ui/home/feature/feature_pic_lock_mask_comp.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/time/time_manager.h"
#include "data/records/base_picture.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/device.h"
#include "facades/data_manager/data_manager.h"
#include "net/api/load_type.h"
#include "net/api/net_load_response_type.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/language/language_proxy.h"
#include "net/records/temp_config_records.h"
#include "progress/save/player_data_proxy.h"
#include "ui/home/feature/feature_picture_cells.h"
#include "ui/home/home_content_fixture.h"
#include "ui/widgets/effects/circle_image.h"

namespace Tessary::UI {
namespace {

// The hole comes from the inverted CircleImage: at radius 0 it covers everything, and a growing
// radius clears it from the centre. The mask starts inactive, so a test that finds it active knows
// that SetData showed it.
constexpr const char* kMask = R"(
<FeaturePicLockMaskComp name="mask" size="476 476" Bg="#bg" icon="#icon" tip="#tip" tip1="#tip1" active="false">
  <Image id="bg" class="CircleImage" inversion="true" radius="0"/>
  <Label id="icon" text="lock"/>
  <Label id="tip" pos="0 -36"/>
  <Label id="tip1" pos="0 -96" text="VIP can paint it now"/>
</FeaturePicLockMaskComp>)";

class LockMaskTest : public HomeContentTest {
 protected:
  void SetUp() override {
    HomeContentTest::SetUp();
    engine::Device::SetLanguage(engine::SystemLanguage::German);
    FD::DataManager& data = *FD::DataManager::Instance();
    data.languageProxy()->Init();
    // In the German text {0} is the month's name and {1} the day, the reverse of their order in
    // the sentence. 5 March therefore reads "Ab 5. März", which a fixed month-first text could not
    // give.
    data.languageProxy()->LoadBuiltinTables(R"({"German": {"Update des": "Ab {1}. {0}", "Mar": "März"}})");
    data.playerDataProxy()->Init();
    data.playerDataProxy()->Load();
    mask = Make<FeaturePicLockMaskComp>(kMask);
    ASSERT_TRUE(mask);
    mask->Init();
    // Today is taken from TimeManager and not from the system clock, so the unlock dates built on
    // it share the time that the game code uses.
    today = Game::TimeManager::Instance()->GetDate();
  }
  std::shared_ptr<FeaturePicture> Feature(const char* name, YTime::DateTime unlock) const {
    auto picture = std::make_shared<FeaturePicture>();
    picture->picName = name;
    // VIP players may paint from today, so the unlock date passed in is what separates a locked
    // picture from an open one.
    picture->vipUnlockDate = today;
    picture->unlockDate = unlock;
    return picture;
  }
  engine::Ref<FeaturePicLockMaskComp> mask;
  YTime::DateTime today;
};

TEST_F(LockMaskTest, ALockedPictureShowsItsDayAndAStartedOneCountsAsOpen) {
  // Next year's 5 March lies ahead on whatever day the test runs, and its fixed day and month keep
  // the expected text constant.
  const auto march5 = *YTime::DateTime::FromParts(today.Year() + 1, 3, 5);
  auto locked = Feature("fox", march5);
  EXPECT_TRUE(FeaturePicLockMaskComp::IsFeaturePicLocked(locked.get()));
  EXPECT_FALSE(FeaturePicLockMaskComp::IsFeaturePicLocked(Feature("open", today).get()))
      << "open to everybody from its unlock day";
  auto plain = std::make_shared<NormalPicture>();
  EXPECT_FALSE(FeaturePicLockMaskComp::IsFeaturePicLocked(plain.get())) << "only featured pictures lock";
  EXPECT_FALSE(FeaturePicLockMaskComp::IsFeaturePicLocked(nullptr));

  mask->SetData(locked, false);
  EXPECT_TRUE(mask->GetNode().ActiveSelf());
  EXPECT_EQ(mask->TipText(), "Ab 5. März") << "the day and the month's own name, in the player's language";
  mask->CheckToPlayHideAni();
  EXPECT_TRUE(mask->GetNode().ActiveSelf()) << "a player without VIP keeps the mask";

  // The player starts painting it; the record needs the picture in the catalogue.
  auto daily = std::make_shared<FinishLoadDailyPictureListArgs>();
  // One entry named fox in a daily answer is enough to make the name known; without it the save
  // below would have no picture to attach to.
  daily->picList.emplace_back();
  daily->picList.back().picName = "fox";
  manager->netDailyDataProxy()->OnDailyAnswered(NetLoadResponseType::Success, daily, nullptr);
  auto painted = std::make_shared<SavePaintedDataArgs>();
  painted->picNameID = "fox";
  // The verdict changes through the player's record alone: the picture object and its unlock date
  // stay as they were.
  GameResponse::Paint::onSavePaintedData(painted);
  EXPECT_FALSE(FeaturePicLockMaskComp::IsFeaturePicLocked(locked.get())) << "a started picture counts as open";
}

TEST_F(LockMaskTest, TheMaskOpensFromTheCentreOnceAndARebindResetsIt) {
  mask->SetData(Feature("tulip", today.AddDays(3)), false);
  mask->PlayHideAni();
  // The name is noted as soon as the opening starts, before a single frame of it has run.
  EXPECT_TRUE(FeaturePicLockMaskComp::HashContainsPic("tulip"));
  auto* bg = mask->GetNode().FindDescendant("bg")->GetComponent<CircleImage>().Get();
  // The first 30 steps catch the hole on its way and the next 30 see it finished, so a change to
  // the animation's length must keep its end between the two checks.
  Step(30);
  EXPECT_GT(bg->radius(), 0.f) << "the hole grows from the centre";
  Step(30);
  EXPECT_FALSE(mask->GetNode().ActiveSelf()) << "hidden once the hole has cleared the corners";
  EXPECT_NEAR(bg->radius(), FeaturePicLockMaskComp::kOpenRadius, 0.01f);

  // List cells are reused, so binding must undo what the animation left behind: an inactive node
  // and a fully open radius.
  mask->SetData(Feature("tulip", today.AddDays(3)), false);
  EXPECT_TRUE(mask->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(bg->radius(), 0) << "a new binding starts from a closed mask";
}

TEST_F(LockMaskTest, AThemeListsOnlyThePicturesDueByNowAndEachRowOpensItsOwn) {
  auto page = std::make_shared<FinishLoadFeatureConfigArgs>();
  page->loadType = LoadType::RefreshAll;
  // The page is marked as the last one, so this single theme is the complete configuration.
  page->isEnd = true;
  page->featureList.resize(1);
  page->featureList[0].featureId = "spring";
  page->featureList[0].pics.resize(2);
  page->featureList[0].pics[0].picName = "fox";
  page->featureList[0].pics[0].picVipUnlockDate = today;
  page->featureList[0].pics[1].picName = "owl";
  // The owl's VIP day is three days off, so it is known but not due. Of the three names asked for
  // below, only fox is both.
  page->featureList[0].pics[1].picVipUnlockDate = today.AddDays(3);
  GameResponse::NetLoad::onFinishLoadFeatureConfig.Raise(page);

  std::vector<std::string> opened;
  // The rows merely carry this component along as their window, so the mask can serve as one.
  const engine::Ref<engine::Component> window(mask);
  std::vector<Feature_ScrollViewCustomItemData> rows = FeaturePictureRows(
      {"owl", "fox", "unknown"}, window, [&opened](const std::string& name, bool) { opened.push_back(name); });
  ASSERT_EQ(rows.size(), 1u) << "not before its VIP day, and only a known picture";
  EXPECT_EQ(rows[0].singleInfo.picNameID, "fox");
  EXPECT_EQ(rows[0].pictureWindow, window);
  EXPECT_EQ(rows[0].picTypeInUI, PicTypeInUI::feature);
  ASSERT_TRUE(rows[0].itemClickHandle);
  // Calls the handler as a tapped cell would; the name must reach the callback that was given for
  // the whole list.
  rows[0].itemClickHandle("fox", true);
  EXPECT_EQ(opened, std::vector<std::string>{"fox"});
}

}  // namespace
}  // namespace Tessary::UI
