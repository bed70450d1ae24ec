/*
 * Checks how a flat list of pictures becomes the rows of a home list, and how large each kind of
 * row is. The fixture fills a catalogue with single pictures and jigsaw groups, and the tests look
 * entries up by name, pack them and compare the names in each row. Finished pictures are set up by
 * saving them as painted before packing, because the filter works on that saved state. The blocked
 * list goes through its own packing function, whose rows carry less.
 */
#include <gtest/gtest.h>

#include "data/records/player_save_data.h"
#include "facades/player/data_helper.h"
#include "progress/progress_fixture.h"
#include "ui/home/rows/custom_ui_data.h"
#include "ui/home/rows/scroll_view_item_size_util.h"

namespace Tessary::UI {
namespace {

using Size = ScrollViewItemSizeUtil;

class RowsTest : public testing::ProgressTest {
 protected:
  // Three single pictures and two groups of four, whose pieces are named after the group: G_0 to
  // G_3 and H_0 to H_3. Everything is added before LoadAll; the tests ask the catalogue only
  // afterwards.
  void SetUp() override {
    ProgressTest::SetUp();
    for (const char* name : {"A", "C", "E"}) AddPicture(name);
    AddJigsaw("G", 4);
    AddJigsaw("H", 4);
    LoadAll();
  }

  std::vector<CustomSinglePicData> Entries(std::initializer_list<const char*> names) const {
    std::vector<CustomSinglePicData> entries;
    for (const char* name : names) entries.emplace_back(catalogue->GetGenericPicData(name));
    return entries;
  }

  // An entry without a name reads as "?", so it shows up in a failed comparison and is not
  // skipped.
  static std::vector<std::string> Names(const ScrollViewCustomItemData& row) {
    std::vector<std::string> names;
    for (const auto& info : row.singleInfos) names.push_back(info.picNameID.value_or("?"));
    return names;
  }

  // Packs as the gallery does on a phone. The result is optional, and callers must check it before
  // they read rows.
  static std::optional<std::vector<ScrollViewCustomItemData>> Pack(const std::vector<CustomSinglePicData>& entries,
                                                                   bool onlyNotFinish, bool wallPaper = false) {
    return CustomUIData::PackupDatas({}, &entries, onlyNotFinish, PicTypeInUI::gallery, ListAdaptType::normal,
                                     wallPaper);
  }

  static void Finish(const std::string& name) { SavePainted(name, true); }
};

TEST_F(RowsTest, DesignSizesOfEveryRowKindOnPhoneAndTablet) {
  struct Case {
    int pictures;
    bool jigsaw, finished, wallPaper;
    ListAdaptType adapt;
    glm::vec2 size;
  };
  // The figures hang together: 980 is two cells of 476 and a gap of 28, 948 is two of 460 and the
  // same gap, and a wallpaper is twice as high as it is wide. Being finished changes only the
  // six-piece group, from 1464 to 1460 high.
  const Case cases[] = {
      {1, false, false, false, ListAdaptType::normal, {476, 476}},
      {1, false, false, true, ListAdaptType::normal, {476, 952}},
      {4, true, false, false, ListAdaptType::normal, {980, 980}},
      {4, true, true, false, ListAdaptType::normal, {980, 980}},
      {6, true, false, false, ListAdaptType::normal, {980, 1464}},
      {6, true, true, false, ListAdaptType::normal, {980, 1460}},
      {1, false, false, false, ListAdaptType::pad, {460, 460}},
      {1, false, false, true, ListAdaptType::pad, {460, 920}},
      {4, true, false, false, ListAdaptType::pad, {948, 948}},
  };
  for (const Case& c : cases) {
    const glm::vec2 size = Size::Get_Orgin_OneListItemSize(c.pictures, c.jigsaw, c.finished, c.wallPaper, c.adapt);
    EXPECT_NEAR(size.x, c.size.x, 0.5f) << c.pictures << " jigsaw " << c.jigsaw << " finished " << c.finished;
    EXPECT_NEAR(size.y, c.size.y, 0.5f) << c.pictures << " jigsaw " << c.jigsaw << " finished " << c.finished;
  }
  // Two cells and a spacing fill a phone line; three and two a tablet line.
  EXPECT_FLOAT_EQ(2 * Size::orgin_itemSize_normal.x + Size::orgin_normalList_itemSpace.x,
                  Size::Get_Orgin_OneRawItemWidth(ListAdaptType::normal));
  // The tablet sum is compared with a tolerance of half a unit, where the phone line above has to
  // match to float precision.
  EXPECT_NEAR(
      3 * Size::Get_Orign_ItemSize(false, false, false, ListAdaptType::pad).x + 2 * Size::orgin_normalList_itemSpace.x,
      Size::Get_Orgin_OneRawItemWidth(ListAdaptType::pad), 0.5f);
  // A tall tablet group takes the height of the column of normal cells beside it.
  EXPECT_NEAR(CustomUIData::Get_Orgin_NormalPicsItemSize(3, false, ListAdaptType::pad).y, 1436, 0.5f);
}

TEST_F(RowsTest, AJigsawGroupIsOneRowOfAllItsPiecesAtThePlaceOfItsFirstPiece) {
  // G_2 comes before G_0, so the group's row stands second, where G_2 was, and G_0 adds no row of
  // its own. G_1 and G_3 were not in the list at all, yet the row includes them.
  const auto rows = Pack(Entries({"A", "G_2", "C", "G_0"}), false);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ(Names((*rows)[0]), std::vector<std::string>{"A"});
  EXPECT_EQ((*rows)[0].itemType, CustomItemType::normal);
  EXPECT_EQ(Names((*rows)[1]), (std::vector<std::string>{"G_0", "G_1", "G_2", "G_3"})) << "the group's own order";
  EXPECT_EQ((*rows)[1].itemType, CustomItemType::jigsaw);
  EXPECT_EQ((*rows)[1].JigsawId(), "G");
  EXPECT_EQ(Names((*rows)[2]), std::vector<std::string>{"C"});
  EXPECT_EQ((*rows)[1].picTypeInUI, PicTypeInUI::gallery);

  // The same single picture becomes another type of row through the wallPaper flag alone.
  const auto wallPapers = Pack(Entries({"A"}), false, true);
  ASSERT_TRUE(wallPapers);
  EXPECT_EQ((*wallPapers)[0].itemType, CustomItemType::wallPaper);

  // A null list gives the same answer as an empty one.
  const std::vector<CustomSinglePicData> none;
  EXPECT_FALSE(Pack(none, false)) << "an empty list packs to none, not to no rows";
  EXPECT_FALSE(CustomUIData::PackupDatas({}, nullptr, false, PicTypeInUI::gallery, ListAdaptType::normal, false));
}

TEST_F(RowsTest, HidingFinishedPicturesDropsThemAndWholeFinishedGroupsOnly) {
  Finish("A");
  for (const char* piece : {"G_0", "G_1", "G_2", "G_3"}) Finish(piece);
  // Only one piece of H is finished, and the list below names a different one, H_3. The filter
  // therefore has to judge the group by all its pieces, not by the entry that brought it in.
  Finish("H_0");
  // Six entries leave three rows: A goes as a finished picture, G_0 and G_1 go with their finished
  // group, and C, H and E stay.
  const auto shown = Pack(Entries({"A", "G_0", "C", "G_1", "H_3", "E"}), true);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->size(), 3u);
  EXPECT_EQ(Names((*shown)[0]), std::vector<std::string>{"C"});
  EXPECT_EQ(Names((*shown)[1]), (std::vector<std::string>{"H_0", "H_1", "H_2", "H_3"}))
      << "a group with one unfinished piece stays whole, its finished piece included";
  EXPECT_EQ(Names((*shown)[2]), std::vector<std::string>{"E"});

  // Without the filter the finished group G is packed too, so both answers can be read from one
  // result.
  const auto all = Pack(Entries({"G_0", "H_0"}), false);
  ASSERT_TRUE(all);
  EXPECT_TRUE((*all)[0].IsJgsawGroupAllFinish());
  EXPECT_FALSE((*all)[1].IsJgsawGroupAllFinish()) << "a piece never started keeps the group unfinished";
}

TEST_F(RowsTest, AnOddGroupIsLoggedAndPackedAndAnUnknownGroupIsDropped) {
  // Three pieces are enough to have the group logged as an error, but its row is still built with
  // all three. The stray picture names a group that the catalogue does not have, and it gets no
  // row, not even as a single picture.
  AddJigsaw("ODD", 3);
  NormalPicture& stray = AddPicture("stray");
  stray.jigsawId = "missing";
  testing::LogRecorder log;
  const auto rows = Pack(Entries({"ODD_0", "stray", "A"}), false);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].singleInfos.size(), 3u);
  EXPECT_TRUE(log.Has("PackupDatas jigsawErrorID:ODD"));
  EXPECT_EQ(Names((*rows)[1]), std::vector<std::string>{"A"});
}

TEST_F(RowsTest, BlockedPicturesPackTheirGroupsWithoutEntriesAndFilterNothing) {
  Finish("A");
  // Blocked entries have their own type and packing function, which takes no flag for hiding
  // finished pictures.
  std::vector<Blocked_CustomSinglePicData> entries;
  for (const char* name : {"A", "G_1", "G_3", "C"}) entries.emplace_back(catalogue->GetGenericPicData(name));
  const auto rows = CustomUIData::PackupBlockedDatas_New(&entries, ListAdaptType::normal);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].singleInfos.size(), 1u) << "a finished picture stays in the blocked list";
  EXPECT_EQ((*rows)[1].itemType, CustomItemType::jigsaw);
  // Code that reads a blocked jigsaw row has to go through JigsawGroup, because singleInfos is
  // empty there; a single picture's row still has its one entry.
  EXPECT_TRUE((*rows)[1].singleInfos.empty());
  ASSERT_TRUE((*rows)[1].JigsawGroup);
  EXPECT_EQ((*rows)[1].JigsawGroup->groupId(), "G");
  // The index counts rows, not entries: C is the fourth entry, but G_1 and G_3 share a row, so C's
  // row is number 2 counted from 0.
  EXPECT_EQ((*rows)[2].index, 2);
}

}  // namespace
}  // namespace Tessary::UI
