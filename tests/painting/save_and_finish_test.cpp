/*
 * Drives whole painting sessions through open, tap, save, leave and reopen, and checks what
 * reaches the disk and in which order the events fire. Painting goes through simulated taps, and
 * leaving goes through the same bridge event that the paint view sends, so the controller's own
 * save and exit logic runs. The sessions of a test share the save folder under the picture id
 * "tiles", which is how a later Open finds what an earlier one wrote. The auto-saver's marks are
 * checked both as a plain function and in a running picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "painting/canvas/paint_auto_saver.h"
#include "painting/numbers/number_controller.h"
#include "painting_fixture.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_runtime_data.h"
#include "support/log_lines.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;
using testing::LogLines;
using State = PaintController::State;

class SaveAndFinishTest : public PaintingTest {
 protected:
  // Writes all four kinds of event into one list, so a test can check their order across kinds.
  // Events before the call are not in the list, which is why tests choose whether to call it
  // before or after Open.
  void Listen() {
    GameResponse::Paint::onSavePaintedData.Add(managerNode.Get(),
                                               [this](const std::shared_ptr<SavePaintedDataArgs>& args) {
                                                 events.push_back(args->isFinishPaint ? "saved finished" : "saved");
                                               });
    GameResponse::Paint::onPreFinishAllPaint.Add(
        managerNode.Get(), [this](const std::shared_ptr<PreFinishAllPaintArgs>&) { events.push_back("pre-finish"); });
    GameResponse::Paint::onFinishAllPaint.Add(
        managerNode.Get(), [this](const std::shared_ptr<FinishAllPaintArgs>&) { events.push_back("finished"); });
    GameResponse::Paint::onExitPaint.Add(managerNode.Get(), [this](const std::shared_ptr<ExitPaintArgs>& args) {
      events.push_back(args->isPainted ? "exit painted" : "exit untouched");
    });
  }
  // Saves first if there are new steps, then exits; the controller's state is None afterwards.
  void Leave() {
    auto args = std::make_shared<PaintViewExitArgs>();
    args->exitReason = PaintViewExitArgs::ExitReason::ClickBack;
    UIBridge::onBeforePaintViewExit(args);
  }
  // Taps the rooms one by one at their centres, so each one is a separate paint step. A picture
  // must be open, and the group stays selected only as long as it has rooms left to paint.
  void PaintGroup(int groupID) {
    SelectColor(groupID);
    for (const auto& group : controller->GetCurrentPaintTextureData()->roomGroups) {
      if (group->groupID != groupID) continue;
      for (const auto& room : group->rooms) Tap(CenterOf(room->roomID));
    }
  }
  // Looks for the step record of "tiles", the default id of Open; a picture opened under another
  // id would not be seen.
  bool RecordExists() { return std::filesystem::exists(PathDefine::GetPicSaveDataPath("tiles")); }

  std::vector<std::string> events;
};

TEST_F(SaveAndFinishTest, LeavingAnUntouchedPictureWritesNothingAndAHalfPaintedOneResumesExactly) {
  Open(Tiles(3, 3, 15, 3));
  Listen();
  Leave();
  EXPECT_EQ(events, std::vector<std::string>{"exit untouched"});
  EXPECT_FALSE(RecordExists());
  EXPECT_EQ(controller->CurrentState(), State::None);

  Open(Tiles(3, 3, 15, 3));
  PaintGroup(2);  // rooms 2, 5, 8
  controller->SavePicDataIfNeed(0);
  controller->SavePicDataIfNeed(0);
  EXPECT_EQ(events, (std::vector<std::string>{"exit untouched", "saved"})) << "the second save finds nothing new";
  SelectColor(1);
  Tap(CenterOf(4));
  events.clear();
  Leave();
  EXPECT_EQ(events, (std::vector<std::string>{"saved", "exit painted"})) << "the save comes before the exit";
  ASSERT_TRUE(RecordExists());

  Open(Tiles(3, 3, 15, 3));
  // The runtime data and the model are fetched again after Open, because they belong to the newly
  // opened picture.
  const auto runtime = controller->GetCurrentRuntimeData();
  const auto model = controller->GetCurrentPaintTextureData();
  std::vector<int> painted;
  for (const auto& room : model->rooms) {
    if (runtime->IsPainted(*room)) painted.push_back(room->roomID);
  }
  // The rooms come in model order, not in the order of painting: room 4 was painted last but
  // stands second.
  EXPECT_EQ(painted, (std::vector<int>{2, 4, 5, 8}));
  EXPECT_EQ(NumberController::InstanceNotAutoCreate()->Items().size(), 5u) << "painted rooms have no number";
  EXPECT_FALSE(controller->IsPaintDirty()) << "restoring is not painting";
  EXPECT_EQ(controller->recorder().GetResult().steps.size(), 4u) << "the restored steps are recorded again";
}

/// The damage that a stored file meets: cut to half, bytes flipped, or its bytes zeroed.
void Damage(const std::string& path, int kind) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the same path is opened again and truncated below.
  in.close();
  if (kind == 0) bytes.resize(bytes.size() / 2);
  if (kind == 1) {
    // XOR with a value other than zero changes every byte it touches, so each seventh byte is sure
    // to differ, whatever it held.
    for (size_t i = 0; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  }
  // The length stays as it was, so the size of the file does not give this damage away.
  if (kind == 2) std::fill(bytes.begin(), bytes.end(), '\0');
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(SaveAndFinishTest, ADamagedStepRecordIsReadFromItsCopyAndOneDamagedBeyondReadingIsLoggedAndKnown) {
  Open(Tiles(3, 3, 15, 3));
  PaintGroup(2);  // rooms 2, 5, 8
  Leave();
  const std::string path = PathDefine::GetPicSaveDataPath("tiles");
  const std::string copy = PathDefine::GetPicSaveDataCopyPath("tiles");
  ASSERT_TRUE(std::filesystem::exists(copy)) << "the record is written twice";
  const std::string kept = path + ".kept";
  // Each round below restores the good bytes from here first, so the three kinds of damage do not
  // add up.
  std::filesystem::copy_file(path, kept);
  auto paintedRooms = [&] {
    std::vector<int> painted;
    for (const auto& room : controller->GetCurrentPaintTextureData()->rooms) {
      if (controller->GetCurrentRuntimeData()->IsPainted(*room)) painted.push_back(room->roomID);
    }
    return painted;
  };
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    std::filesystem::copy_file(kept, path, std::filesystem::copy_options::overwrite_existing);
    Damage(path, kind);
    // A new collector for each round, so a message from the round before cannot satisfy the
    // checks.
    LogLines log;
    Open(Tiles(3, 3, 15, 3));
    EXPECT_EQ(paintedRooms(), (std::vector<int>{2, 5, 8}));
    EXPECT_TRUE(log.Has("step record " + path)) << "the damaged file is named";
    EXPECT_TRUE(log.Has("second copy is read instead"));
    Leave();
  }

  // Now both files are damaged, each in another way, and nothing is left to restore from.
  Damage(path, 2);
  Damage(copy, 0);
  LogLines log;
  std::vector<bool> lost;
  GameResponse::Paint::onSavePaintedData.Add(managerNode.Get(), [&](const std::shared_ptr<SavePaintedDataArgs>& args) {
    lost.push_back(args->isStepRecordLost);
  });
  Open(Tiles(3, 3, 15, 3));
  EXPECT_TRUE(paintedRooms().empty());
  EXPECT_TRUE(log.Has("its second copy does not parse")) << "both damages are logged";
  SelectColor(1);
  // One new step is needed here, since leaving an untouched picture writes nothing and would send
  // no save event.
  Tap(CenterOf(1));
  Leave();
  EXPECT_EQ(lost, std::vector<bool>{true}) << "the save tells that the painted state is short of the saved one";
  Open(Tiles(3, 3, 15, 3));
  EXPECT_EQ(paintedRooms(), std::vector<int>{1}) << "the new record is whole again";
  SelectColor(1);
  Tap(CenterOf(4));
  Leave();
  // The loss is remembered across sessions: the record with room 1 reads well, yet saves after it
  // still report it.
  EXPECT_EQ(lost, (std::vector<bool>{true, true})) << "a record begun after the loss is still short of the save";

  // Deleting the saved data also ends the loss, so the next save reports false.
  FileHelper::DeletePicSaveDataAndTex("tiles");  // painted again from the start
  Open(Tiles(3, 3, 15, 3));
  SelectColor(1);
  Tap(CenterOf(1));
  Leave();
  EXPECT_EQ(lost, (std::vector<bool>{true, true, false}));
}

TEST_F(SaveAndFinishTest, APauseSaveBeforeTheFinishStillLeavesThePictureRecordedAsFinished) {
  Open(Tiles(2, 2, 15, 2));
  Listen();
  PaintGroup(1);
  SelectColor(2);
  Tap(CenterOf(2));
  events.clear();
  // Group 1 holds rooms 1 and 3, group 2 rooms 2 and 4, so this tap completes the picture.
  Tap(CenterOf(4));  // the last room: the finish routine starts in this frame
  ASSERT_EQ(events, std::vector<std::string>{"pre-finish"});
  controller->CheckSave();  // the app goes to the background before the painting is marked finished
  Frames(60);
  // The pause save has already stored the last step but not the finish. The finish routine must
  // therefore save once more although no step is new, or the picture would reopen as unfinished.
  EXPECT_EQ(events, (std::vector<std::string>{"pre-finish", "saved", "saved finished", "finished"}));
  EXPECT_EQ(controller->CurrentState(), State::Finished);
}

TEST_F(SaveAndFinishTest, AnOpenedFinishedPictureFinishesWhenThePaintScreenShowsAndSavesAgain) {
  Open(Tiles(2, 2, 15, 2));
  PaintGroup(1);
  PaintGroup(2);
  ASSERT_TRUE(RunFramesUntil([&] { return controller->CurrentState() == State::Finished; }));
  Frames(10);
  Leave();
  // Called only after the first session is left, so its finish and exit events stay out of the
  // list.
  Listen();
  bool startFinished = false;
  GameResponse::Paint::onPaintInitFinish.Add(managerNode.Get(), [&](const std::shared_ptr<PaintInitFinishArgs>& args) {
    startFinished = args->isFinishPaint;
  });
  Open(Tiles(2, 2, 15, 2));
  Frames(2);
  EXPECT_TRUE(startFinished);
  EXPECT_TRUE(events.empty()) << "no finish at start-up";
  // Only this event starts the finish; the frames run after Open left the list empty.
  UIBridge::onPaintViewAfterShow(std::make_shared<PaintViewAfterShowArgs>());
  Frames(60);
  EXPECT_EQ(events, (std::vector<std::string>{"pre-finish", "saved finished", "finished"})) << "a forced save";
}

TEST(AutoSaver, TheMarksAreEveryTenPercentUpToNinety) {
  // A mark is the next full tenth above the progress, so 0.62 gives 0.7. The result is -1 when no
  // mark is left, from 0.9 on, and also for a negative progress.
  const struct {
    float progress;
    float next;
  } kMarks[] = {{0, 0.1f},     {0.09f, 0.1f}, {0.37f, 0.4f}, {0.62f, 0.7f},
                {0.89f, 0.9f}, {0.9f, -1},    {0.998f, -1},  {-0.1f, -1}};
  for (const auto& mark : kMarks) {
    EXPECT_FLOAT_EQ(PaintAutoSaver::CalcNextSaveProgress(mark.progress), mark.next) << mark.progress;
  }
}

TEST_F(SaveAndFinishTest, TheAutoSaverWritesTheStepsOnceAtEachMarkAndNotDuringAGroupFill) {
  Open(Tiles(4, 5, 15, 2));  // 20 rooms: each is 5 %
  Frames(2);
  const auto saver = controller->GetNode().GetComponent<PaintAutoSaver>();
  ASSERT_TRUE(saver);
  EXPECT_FLOAT_EQ(saver->NextSaveProgress(), 0.1f);
  SelectColor(1);
  Tap(CenterOf(1));
  EXPECT_FALSE(RecordExists()) << "5 %: no mark yet";
  Tap(CenterOf(3));
  EXPECT_TRUE(RecordExists()) << "10 %";
  EXPECT_FLOAT_EQ(saver->NextSaveProgress(), 0.2f);
  // Removed so that the next write can be noticed by the file coming back.
  std::filesystem::remove(PathDefine::GetPicSaveDataPath("tiles"));
  controller->PaintRoomGroup(2, false, {0, 0, 0});  // ten rooms at once: 60 %
  EXPECT_FALSE(RecordExists());
  EXPECT_TRUE(PaintAutoSaver::Enable) << "on again after the fill";
  Tap(CenterOf(5));
  // Room 5 is the 13th of 20, 65 %. The marks from 20 to 60 % were passed in the fill and are
  // settled by this one save, so the next mark is 70 %.
  EXPECT_TRUE(RecordExists()) << "the next tap saves the marks passed";
  EXPECT_FLOAT_EQ(saver->NextSaveProgress(), 0.7f);
}

}  // namespace
}  // namespace Tessary
