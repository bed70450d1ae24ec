/*
 * Checks which pictures the pages for started, finished and liked works contain, first as data and
 * then as cells on screen. SetUp feeds nine daily pictures to the content manager as a successful
 * answer, then readies the player record; the tests add paintings, likes and blocks. Static
 * functions of PaintedSinglePicList build a page's entries from these, and RefreshData shows them
 * in one page object.
 */
#include "ui/home/mine/painted_single_pic_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "data/records/temp_picture_records.h"
#include "engine/io/resources.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "net/api/load_type.h"
#include "net/api/net_load_response_type.h"
#include "net/daily/net_daily_data_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "ui/home/home_content_fixture.h"

namespace Tessary::UI {
namespace {

class MyWorksPagesTest : public HomeContentTest {
 protected:
  void SetUp() override {
    HomeContentTest::SetUp();
    auto args = std::make_shared<FinishLoadDailyPictureListArgs>();
    args->loadType = LoadType::RefreshAll;
    // Lists day_9 down to day_1, so an expected order of 2 before 4 cannot come from this list.
    for (int day = 9; day >= 1; --day) {
      TempData_DailyPicture picture;
      picture.picName = Name(day);
      picture.picUnlockDate = *YTime::DateTime::FromParts(2026, 12, day);
      args->picList.push_back(picture);
    }
    manager->netDailyDataProxy()->OnDailyAnswered(NetLoadResponseType::Success, args, nullptr);
    player = FD::DataManager::Instance()->playerDataProxy();
    player->Init();
    player->Load();
  }

  static std::string Name(int day) { return "day_" + std::to_string(day); }
  // Reports the save through the game's event instead of writing the record, so the record changes
  // by the game's own handling.
  static void Painted(int day, bool finished) {
    auto args = std::make_shared<SavePaintedDataArgs>();
    args->picNameID = Name(day);
    args->isFinishPaint = finished;
    GameResponse::Paint::onSavePaintedData(args);
  }
  // Turns a missing page and an empty one into the same empty list. An entry without a name
  // becomes "?", which shows up in a failed comparison.
  static std::vector<std::string> Names(const std::optional<std::vector<CustomSinglePicData>>& entries) {
    std::vector<std::string> names;
    if (entries) {
      for (const auto& entry : *entries) names.push_back(entry.picNameID.value_or("?"));
    }
    return names;
  }

  // Borrowed from the data manager; the fixture does not delete it.
  FD::PlayerDataProxy* player = nullptr;
};

TEST_F(MyWorksPagesTest, StartedFinishedAndLikedPicturesEachHaveTheirPage) {
  using Type = PaintTagType;
  EXPECT_FALSE(PaintedSinglePicList::GetPaintedTypeData(Type::notFinish)) << "no records: no pages";
  EXPECT_FALSE(PaintedSinglePicList::GetFavoriteTypeData());

  Painted(2, false);
  // Picture 3 is finished here and liked below, so it must appear on two pages; 6 is liked but not
  // painted.
  Painted(3, true);
  Painted(4, false);
  player->AddLikePic(Name(3));
  player->AddLikePic(Name(6));
  EXPECT_EQ(Names(PaintedSinglePicList::GetPaintedTypeData(Type::notFinish)),
            (std::vector<std::string>{Name(2), Name(4)}))
      << "in the player record's order";
  EXPECT_EQ(Names(PaintedSinglePicList::GetPaintedTypeData(Type::finished)), (std::vector<std::string>{Name(3)}));
  EXPECT_EQ(Names(PaintedSinglePicList::GetFavoriteTypeData()), (std::vector<std::string>{Name(3), Name(6)}))
      << "a liked picture need not be started";

  // 4 leaves the unfinished page and 6 the liked one, while 2 and 3 stay.
  DataHelper::AddDislikePicture({Name(4), Name(6)});
  EXPECT_EQ(Names(PaintedSinglePicList::GetPaintedTypeData(Type::notFinish)), (std::vector<std::string>{Name(2)}))
      << "a blocked picture leaves my works";
  EXPECT_EQ(Names(PaintedSinglePicList::GetFavoriteTypeData()), (std::vector<std::string>{Name(3)}));
}

TEST_F(MyWorksPagesTest, EachPageShowsItsPicturesInItsCells) {
  Painted(2, false);
  Painted(3, true);
  player->AddLikePic(Name(6));
  engine::Resources::Install();
  auto node = engine::Resources::Instantiate("ui/prefabs/home/mine/painted_single_pic_list", canvas);
  ASSERT_TRUE(node) << node.error().message;
  engine::Ref<PaintedSinglePicList> page = (*node)->GetComponent<PaintedSinglePicList>();
  ASSERT_TRUE(page);
  page->Init();
  const struct {
    PaintTagType type;
    int shown;
    int notShown;
  } pages[] = {{PaintTagType::notFinish, 2, 3}, {PaintTagType::finished, 3, 2}, {PaintTagType::favorite, 6, 2}};
  // One page object shows the three types in turn. On the finished page the absence of 2 also
  // proves that the cells of the round before are gone.
  for (const auto& expected : pages) {
    SCOPED_TRACE(static_cast<int>(expected.type));
    page->RefreshData(0, expected.type);
    Step();
    EXPECT_TRUE(page->FindSinglePictureItem(Name(expected.shown)));
    EXPECT_FALSE(page->FindSinglePictureItem(Name(expected.notShown)));
  }
  engine::Resources::UnloadAll();
}

}  // namespace
}  // namespace Tessary::UI
