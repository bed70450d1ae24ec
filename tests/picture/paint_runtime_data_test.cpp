/*
 * Covers the state of a picture while it is being painted, the recorder of its steps and the
 * stored form of both. PaintRuntimeData is initialized from a model and then moves regions, and
 * groups once complete, from its remaining lists to its finished ones with each successful
 * OnPaintRoom, raising events if asked to. PaintRecorder keeps the steps in order, and
 * PictureSaveData carries them to JSON text and back. The paint events are global, so the test
 * that listens to them takes its handlers off again.
 */
#include "picture/paint/paint_runtime_data.h"

#include <gtest/gtest.h>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/paint/picture_save_data.h"

namespace Tessary {
namespace {

/// A model of `groups` groups of `perGroup` regions each, ids given out in descending order.
PaintTextureData Model(int groups, int perGroup) {
  PaintTextureData data;
  // Ids and group ids both count down, so the runtime data has to sort to put 1 first. Model(2, 3)
  // gives group 2 with regions 6, 5, 4 and then group 1 with 3, 2, 1.
  int id = groups * perGroup;
  for (int g = 1; g <= groups; ++g) {
    auto group = std::make_shared<RoomGroup>();
    group->groupID = groups + 1 - g;
    for (int r = 0; r < perGroup; ++r) {
      auto room = std::make_shared<Room>(Room::RoomGridStructureType::CompressedList);
      room->roomID = id--;
      room->groupID = group->groupID;
      room->color = {255, 0, 0, 255};
      group->Add(room);
      // The flat list follows the order of creation: rooms[0] has the highest id.
      data.rooms.push_back(room);
    }
    data.roomGroups.push_back(group);
  }
  return data;
}

TEST(PaintRuntimeData, BuildsSortedListsAndMovesPaintedRegions) {
  const PaintTextureData model = Model(2, 3);
  PaintRuntimeData runtime;
  runtime.Initialize(model);
  const auto remain = runtime.GetRemainRooms(false);
  ASSERT_EQ(remain.size(), 6u);
  EXPECT_EQ(remain.front()->roomID, 1);
  EXPECT_EQ(runtime.GetRemainGroups(false).front()->groupID, 1);
  EXPECT_EQ(runtime.GetRemainGroups(false).front()->remainRooms.front()->roomID, 1);
  // The model's byte 255 has become the float 1.
  EXPECT_FLOAT_EQ(remain.front()->color.r, 1.0f);

  const Room& room = *model.roomGroups[1]->rooms[0];  // id 3, group 1
  // The result says whether this call completed the region's group, not whether the region was
  // painted. A wrong colour and a first success both return false here.
  EXPECT_FALSE(runtime.OnPaintRoom(room, PaintResultType::WrongColor, {}, false));
  EXPECT_FALSE(runtime.HasPaintedRoom());
  EXPECT_FALSE(runtime.OnPaintRoom(room, PaintResultType::Success, {}, true));
  EXPECT_TRUE(runtime.IsPainted(room));
  EXPECT_FALSE(runtime.OnPaintRoom(room, PaintResultType::Success, {}, true)) << "twice changes nothing";
  EXPECT_EQ(runtime.GetFinishedRooms(false).size(), 1u);
  // The same object stands for the region in every list.
  EXPECT_EQ(runtime.GetRoom(3), runtime.GetRoomGroup(1)->paintedRooms.front());
  // allRooms keeps a region after it has been painted, unlike the remaining list.
  const auto& all = runtime.GetRoomGroup(1)->allRooms;
  EXPECT_NE(std::find(all.begin(), all.end(), runtime.GetRoom(3)), all.end());

  EXPECT_FALSE(runtime.OnPaintRoom(*model.roomGroups[1]->rooms[1], PaintResultType::Success, {}, true));
  EXPECT_TRUE(runtime.OnPaintRoom(*model.roomGroups[1]->rooms[2], PaintResultType::Success, {}, true))
      << "the group's last region finishes it";
  EXPECT_EQ(runtime.GetFinishedGroups(false).size(), 1u);
  // Group 1 has moved to the finished groups; group 2, with regions 4 to 6, is the one left.
  EXPECT_EQ(runtime.GetRemainGroups(false).size(), 1u);
  EXPECT_FALSE(runtime.IsFinishAll());
}

TEST(PaintRuntimeData, ThePaintEventComesBeforeTheGroupEventAndOnlyWhenAskedFor) {
  const PaintTextureData model = Model(1, 2);
  // Held by a shared pointer because the event arguments carry the runtime data as one, and the
  // handler compares the two.
  auto runtime = std::make_shared<PaintRuntimeData>();
  runtime->Initialize(model);
  engine::Object listener;
  std::vector<std::string> heard;
  GameResponse::Paint::onPaintRoom.Add(&listener, [&](const std::shared_ptr<PaintRoomArgs>& args) {
    heard.push_back("paint " + std::to_string(args->roomID) + " " + std::to_string(static_cast<int>(args->result)));
    EXPECT_EQ(args->runtimeData, runtime);
    // Reads as "a success implies that the region is already painted". It tests rooms[0], which is
    // still painted when the event for the other region arrives.
    EXPECT_TRUE(runtime->IsPainted(*model.rooms[0]) || args->result != PaintResultType::Success)
        << "handlers see the new state";
  });
  GameResponse::Paint::onFinishRoomGroup.Add(&listener, [&](const std::shared_ptr<FinishRoomGroupArgs>& args) {
    heard.push_back("group " + std::to_string(args->groupID));
  });
  (void)runtime->OnPaintRoom(*model.rooms[0], PaintResultType::WrongColor, {}, false);
  (void)runtime->OnPaintRoom(*model.rooms[0], PaintResultType::WrongColor, {}, true);
  (void)runtime->OnPaintRoom(*model.rooms[0], PaintResultType::Success, {}, true);
  (void)runtime->OnPaintRoom(*model.rooms[0], PaintResultType::Success, {}, true);
  (void)runtime->OnPaintRoom(*model.rooms[1], PaintResultType::Success, {}, true);
  // Five calls give three paint events: the first call has its event switched off and the repeated
  // success changes nothing. The second number is the result, 0 for Success and 1 for WrongColor,
  // and rooms[0] is region 2.
  EXPECT_EQ(heard, (std::vector<std::string>{"paint 2 1", "paint 2 0", "paint 1 0", "group 1"}));
  // The handlers refer to locals of this test and the events outlive it, so both must be removed
  // before it returns.
  GameResponse::Paint::onPaintRoom.RemoveAll(&listener);
  GameResponse::Paint::onFinishRoomGroup.RemoveAll(&listener);
}

TEST(PaintRuntimeData, ProgressStopsShortOfOneUntilTheLastRegion) {
  PaintRuntimeData runtime;
  // With no regions yet the progress is 0 rather than a division by zero.
  EXPECT_EQ(runtime.CalculateTotalPaintProgress(), 0.f);
  const PaintTextureData model = Model(1, 1000);
  runtime.Initialize(model);
  for (int i = 0; i < 999; ++i) (void)runtime.OnPaintRoom(*model.rooms[i], PaintResultType::Success, {}, false);
  // 999 of 1000 would be 0.999 as a plain quotient and is reported as 0.998. Exactly 1 comes with
  // the last region, together with IsFinishAll.
  EXPECT_FLOAT_EQ(runtime.CalculateTotalPaintProgress(), 0.998f);
  (void)runtime.OnPaintRoom(*model.rooms[999], PaintResultType::Success, {}, false);
  EXPECT_EQ(runtime.CalculateTotalPaintProgress(), 1.f);
  EXPECT_TRUE(runtime.IsFinishAll());
}

TEST(PaintRuntimeData, ClonesAreCopiesAndHighlightsAreRemembered) {
  const PaintTextureData model = Model(1, 2);
  PaintRuntimeData runtime;
  runtime.Initialize(model);
  // Passing true asks for copies. Emptying the copy's list and changing its id must leave the
  // runtime data's own group with 2 regions and id 1.
  auto clones = runtime.GetRemainGroups(true);
  clones.front()->remainRooms.clear();
  clones.front()->groupID = 99;
  EXPECT_EQ(runtime.GetRemainGroups(false).front()->remainRooms.size(), 2u);
  EXPECT_EQ(runtime.GetRoomGroup(1)->groupID, 1);
  EXPECT_NE(runtime.GetRemainRooms(true).front(), runtime.GetRemainRooms(false).front());

  // Filled by the call with whether the group had been highlighted before. Starting from true
  // shows that the first call really writes false.
  bool before = true;
  runtime.OnHighlightRoomGroup(1, before);
  EXPECT_FALSE(before);
  runtime.OnHighlightRoomGroup(1, before);
  EXPECT_TRUE(before);
}

TEST(PaintRecorder, TheResultIsTheRecordersOwnList) {
  PaintRecorder recorder;
  Room room(Room::RoomGridStructureType::CompressedList);
  room.roomID = 3;
  recorder.AddStep(room, 1, 2);
  // Both references point at the recorder's own list, so the step added after they were taken
  // shows through them.
  const RecordInfo& first = recorder.GetResult();
  const RecordInfo& second = recorder.GetResult();
  recorder.AddStep(room, 4, 5);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.steps, (std::vector<StepInfo>{{3, 1, 2}, {3, 4, 5}}));

  PictureSaveData saved{.record = {.steps = {{7, 0, 0}}}};
  // The saved step joins the two already recorded, which makes 3, and a null source leaves the
  // list as it is.
  recorder.SetFrom(&saved);
  recorder.SetFrom(nullptr);
  EXPECT_EQ(recorder.GetResult().steps.size(), 3u);
  recorder.Reset();
  EXPECT_TRUE(recorder.GetResult().steps.empty());
}

TEST(PictureSaveData, TheStoredKeysAndATextTimestamp) {
  const PictureSaveData record{
      .appVersion = "7.5.0", .picNameID = "fox", .timestamp = "1700000000", .record = {.steps = {{3, 10, 20}}}};
  const std::string text = Game::ToJsonText(record);
  EXPECT_EQ(text, R"({"appVersion":"7.5.0","dataVersion":0,"picNameID":"fox","timestamp":"1700000000",)"
                  R"("record":{"steps":[{"roomID":3,"x":10,"y":20}]}})");
  const engine::Result<PictureSaveData> back = Game::FromJsonText<PictureSaveData>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->record.steps, record.record.steps);
  // Keys that are absent do not fail the reading; a record without steps comes back with an empty
  // list.
  const engine::Result<PictureSaveData> noSteps =
      Game::FromJsonText<PictureSaveData>(R"({"picNameID":"owl","record":{}})");
  ASSERT_TRUE(noSteps);
  EXPECT_TRUE(noSteps->record.steps.empty());
}

}  // namespace
}  // namespace Tessary
