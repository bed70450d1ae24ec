/*
 * Checks the rules the records keep in memory, apart from how they are written to disk. Most tests
 * fill a record through its own methods, or parse a short JSON text for states those methods would
 * not produce, and then ask it for lookups, counts and order. The later tests put the same
 * questions to different picture classes and move dates or the day count to reach both sides of a
 * limit. Some rules reach beyond the record, to a global event and to the global count of active
 * days.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/global/global_data.h"
#include "data/records/base_picture.h"
#include "data/records/content_records.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "data/records/story_config_records.h"
#include "data_fixture.h"
#include "framework/json/json_helper.h"

namespace Tessary::testing {
namespace {

class RecordsRulesTest : public DataTest {};

/// Hears the theme-changed event.
struct ThemeListener : engine::Object {
  // Raised by the handler the test registers, so it tells how often the event was sent.
  int heard = 0;
};

TEST_F(RecordsRulesTest, AStoredNameTwiceIsFoundOnceAndRemovedEverywhere) {
  // The duplicate has to come from stored text. The two progress values differ so that the test
  // can tell which entry a lookup returns.
  auto save = Game::JsonHelper::ToObject<PlayerSaveData>(
      R"({"myPictures":[{"picNameID":"fox","paintProgress":0.25},{"picNameID":"fox","paintProgress":0.75}]})");
  ASSERT_TRUE(save && *save);
  PlayerSaveData& record = **save;
  // Runs on the freshly parsed record before the first lookup by name.
  record.Preprocess();
  ASSERT_TRUE(record.GetPic("fox"));
  EXPECT_EQ(record.GetPic("fox")->paintProgress, 0.25f) << "the first entry wins";
  // One call removes both entries of the name, so no second "fox" turns up in a later lookup.
  record.RemovePic("fox");
  EXPECT_TRUE(record.myPictures.empty());
  EXPECT_FALSE(record.GetPic("fox"));

  record.AddLikePic("owl");
  record.AddLikePic("owl");
  EXPECT_EQ(record.myLikePictures.size(), 1u);
  record.UnAddLikePic("owl");
  EXPECT_TRUE(record.myLikePictures.empty());
  EXPECT_FALSE(record.IsMyLikePicContains("owl"));
  // An empty name is refused and reported as false.
  EXPECT_FALSE(record.AddWatchUnlockVideoPic(""));
}

TEST_F(RecordsRulesTest, RecentListsKeepTheNewestFirstWithRepeats) {
  PlayerSaveData record;
  // Enters 21 pictures, p0 to p20, into a list that holds 20. The newest goes to the front and p0
  // drops off the end, which leaves p1 last.
  for (int i = 0; i < 21; ++i) record.RecordPictureEnterCount("p" + std::to_string(i));
  ASSERT_EQ(record.recentEnterPics.size(), 20u);
  EXPECT_EQ(record.recentEnterPics.front(), "p20");
  EXPECT_EQ(record.recentEnterPics.back(), "p1");
  // Entering p20 again does not move its old entry but adds another in front, so the list holds it
  // twice.
  record.RecordPictureEnterCount("p20");
  EXPECT_EQ(record.recentEnterPics[0], "p20");
  EXPECT_EQ(record.recentEnterPics[1], "p20");
  EXPECT_EQ(record.GetPictureEnterCount("p20"), 2);
  // Counts different pictures, not visits: 22 entries were recorded for 21 names. It is not bound
  // by the 20 places of the recent list either, as p0 still counts.
  EXPECT_EQ(record.GetAllEnterPicCount(), 21);

  for (int i = 0; i < 11; ++i) record.RecordRecentFinishedPic("f" + std::to_string(i));
  ASSERT_EQ(record.recentFinishedPics.size(), 10u);
  EXPECT_EQ(record.recentFinishedPics.front(), "f10");
  EXPECT_EQ(record.recentFinishedPics.back(), "f1");
}

TEST_F(RecordsRulesTest, TrialsSortingThemesAndStoryCollections) {
  PlayerSaveData record;
  // An unknown picture has trial count -1, which keeps "never set" apart from a used up 0, whereas
  // its count of watched ads is simply 0.
  EXPECT_EQ(record.picTrialData.GetPicTrialCount("owl"), -1);
  EXPECT_EQ(record.picTrialData.GetPicWatchTrialADCount("owl"), 0);
  // Starts at a value the call would not give, so the 0 below proves that it was written. For a
  // picture without a trial the old count is reported as 0, not as the -1 of the getter.
  int oldCount = -7;
  record.picTrialData.SetPicTrialCount("owl", true, 3, oldCount);
  EXPECT_EQ(oldCount, 0);
  EXPECT_EQ(record.picTrialData.GetPicTrialCount("owl"), 3);
  EXPECT_EQ(record.picTrialData.GetPicWatchTrialADCount("owl"), 1);
  // With the flag false the count is replaced as before, and the old value handed back is the 3
  // set above.
  record.picTrialData.SetPicTrialCount("owl", false, 1, oldCount);
  EXPECT_EQ(oldCount, 3);

  // "done" has the highest stamp yet must end up last: unfinished pictures come first, and the
  // newer stamp leads among them.
  const std::tuple<const char*, bool, const char*> pictures[] = {
      {"done", true, "900"}, {"older", false, "100"}, {"newer", false, "200"}};
  for (const auto& [name, finished, stamp] : pictures) {
    MyPictureInfo pic;
    pic.picNameID = name;
    pic.isFinished = finished;
    pic.timestamp = stamp;
    record.AddPic(pic);
  }
  record.SortPictures();
  std::vector<std::string> order;
  for (const MyPictureInfo& pic : record.myPictures) order.push_back(pic.picNameID);
  EXPECT_EQ(order, (std::vector<std::string>{"newer", "older", "done"}));
  EXPECT_EQ(record.GetPic("done")->timestamp, "900") << "the lookup follows the new order";

  auto listener = engine::New<ThemeListener>();
  // The handler refers to the local listener, which therefore has to live as long as the event can
  // be raised here.
  GameResponse::Data::onPicThemeInfoChanged.Add(
      listener.Get(), [&listener](const std::shared_ptr<PicThemeInfoChangedArgs>&) { ++listener->heard; });
  // A picture that is not in the record is refused, and listeners hear nothing of the attempt.
  EXPECT_FALSE(record.SavePicThemeInfo("unknown", "t", "x"));
  EXPECT_EQ(listener->heard, 0);
  EXPECT_FALSE(record.GetPicThemeInfo("done"));
  EXPECT_TRUE(record.SavePicThemeInfo("done", "t1", ""));
  EXPECT_EQ(listener->heard, 1);
  ASSERT_TRUE(record.GetPicThemeInfo("done"));
  EXPECT_EQ(record.GetPicThemeInfo("done")->themeId, "t1");

  // Of {"a", "", "b", "a"} only a and b are kept, as empty and repeated names are skipped. The
  // second call finds the same story and item and adds c to them.
  record.storySaveData.AddCollections("tale", "s1", "fox", {"a", "", "b", "a"});
  record.storySaveData.AddCollections("tale", "s1", "other", {"c"});
  ASSERT_EQ(record.storySaveData.myStorys.size(), 1u);
  const MyStoryItemInfo& item = record.storySaveData.myStorys[0].storyItems.at(0);
  EXPECT_EQ(item.picNameID, "fox") << "an existing item keeps its picture";
  EXPECT_EQ(item.collections, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SpecialEventTypeDefine::FromPicDataType(PicDataType::Daily), 0);
  EXPECT_EQ(SpecialEventTypeDefine::FromPicDataType(PicDataType::Storybook), 2);
}

TEST_F(RecordsRulesTest, OnlyTheTextOneMeansAVideoUnlock) {
  const std::pair<const char*, PicUnlockType> cases[] = {{"1", PicUnlockType::Video},
                                                         {"01", PicUnlockType::None},
                                                         {"2", PicUnlockType::None},
                                                         {" 1", PicUnlockType::None},
                                                         {"", PicUnlockType::None}};
  for (const auto& [text, expected] : cases) {
    // The quotes in the message make a leading space or an empty text visible when a case fails.
    EXPECT_EQ(BasePicture::ParseStringToUnlockType(text), expected) << '"' << text << '"';
  }
}

TEST_F(RecordsRulesTest, PictureClassesAnswerByTheirOwnFields) {
  NormalPicture gallery;
  gallery.jigsawIndex = 4;
  EXPECT_FALSE(gallery.IsJigsawPic());
  EXPECT_EQ(gallery.GetJigsawIndex(), 4) << "a gallery entry reports its index even outside a set";
  DailyPicture daily;
  EXPECT_EQ(daily.GetJigsawIndex(), -1);
  EXPECT_FALSE(daily.GetJigsawId());

  FeaturePicture featured;
  featured.picClassName = "Animal";
  featured.groupName = "Spring";
  EXPECT_EQ(featured.GetClassName(), "Spring");
  EXPECT_EQ(featured.GetPicDataType(), PicDataType::Feature);
  EXPECT_TRUE(FacebookPicture().IsEventPic());

  JigsawPictureGroup group;
  EXPECT_EQ(group.groupType(), PictureGroupType::Jigsaw);
  // With no pictures in the group this is true while the finish count is 0, so a true answer alone
  // does not mean that anything was painted.
  EXPECT_TRUE(group.isFinishAll()) << "an empty set counts as finished";
  EXPECT_EQ(group.GetFinishCount(), 0);
  EXPECT_TRUE(PictureClass(0, "All").IsAllClass());
  EXPECT_TRUE(PictureClass(998, "Featured").IsFeatureClass());
  EXPECT_FALSE(PictureClass(999, "Bonus").IsFeatureClass());
}

TEST_F(RecordsRulesTest, TagsAndValidityFollowTheDay) {
  const YTime::DateTime today = YTime::DateTime::Today();
  FeaturedConfig theme;
  theme.updateTagEndTime = today.AddDays(-1);
  EXPECT_FALSE(theme.IsUpdateTag());
  // The tag's end stays at yesterday, so the list of update days is enough to show it. The entry
  // at 15:00 matches at whatever hour the test runs, because only the date counts.
  theme.updateDays = {today.AddDays(-3), today.AddHours(15)};
  EXPECT_TRUE(theme.IsUpdateTag()) << "today is an update day";
  // The end day itself still counts, although its midnight has passed. One second earlier falls on
  // yesterday, and the tag is gone.
  theme.newTagEndTime = today;
  EXPECT_TRUE(theme.IsNewTag());
  theme.newTagEndTime = today.AddSeconds(-1);
  EXPECT_FALSE(theme.IsNewTag());

  StoryItemConfig story;
  story.validType = ValidType::PlayDays;
  // The limits are stored as text and both belong to the range: of days 2 to 6, the story is open
  // on 3, 4 and 5.
  story.valid_start = "3";
  story.valid_end = "5";
  std::vector<int> valid;
  for (int day = 2; day <= 6; ++day) {
    // The story takes no day as an argument but reads this global count, so it is set before each
    // question.
    GlobalData::activeDayCount.Set(day);
    if (story.isEnable()) valid.push_back(day);
  }
  EXPECT_EQ(valid, (std::vector<int>{3, 4, 5}));
  story.validType = ValidType::None;
  EXPECT_FALSE(story.isEnable());
  story.validType = ValidType::PlayDays;
  story.valid_end = "five";
  EXPECT_FALSE(story.isEnable());
}

}  // namespace
}  // namespace Tessary::testing
