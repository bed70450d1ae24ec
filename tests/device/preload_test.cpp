/*
 * Checks how tomorrow's daily pictures are fetched ahead of time. One test drives a single
 * download slot by hand through fake part loaders, so that it decides when each download ends and
 * with what result. The others run the manager against a set amount of free storage and pass it a
 * daily list directly, then look at the queue it builds from that list and from the parts recorded
 * as preloaded.
 */
#include "device/preload/preload_picture_manager.h"

#include "common/events/payloads/net_load_args.h"
#include "data/records/temp_picture_records.h"
#include "device_fixture.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {
namespace {

using device_test::DeviceTest;

constexpr int64_t kMiB = 1'048'576;

/// A slot whose downloads wait until the test answers them.
struct Downloads {
  // Both lists grow together, so pending[i] answers the download named in started[i], whichever
  // part or picture it belongs to.
  std::vector<std::string> started;
  std::vector<std::function<void(bool)>> pending;
  // The returned function keeps a pointer to this object, so the object has to outlive the slot's
  // use of its loaders.
  PicturePreloader::PartLoader Loader(const std::string& part) {
    return [this, part](const std::string& picName, std::function<void(bool)> onFinish) {
      started.push_back(part + " " + picName);
      pending.push_back(std::move(onFinish));
    };
  }
};

TEST_F(DeviceTest, TheSlotFetchesTheMissingPartsInTurnWhileItMay) {
  engine::Ref<PicturePreloader> slot = engine::New<PicturePreloader>();
  Downloads downloads;
  slot->SetPartLoaders(downloads.Loader("thumbnail"), downloads.Loader("npic"));
  std::vector<std::string> done;
  slot->onFinishLoadHandler = [&done](const std::shared_ptr<LoadInfo>& info) { done.push_back(info->picName); };

  auto info = std::make_shared<LoadInfo>();
  info->picName = "p1";
  // With the thumbnail marked as present, the npic part is all that is missing.
  info->isFinishLoadThumbnail = true;
  slot->SetLoadInfo(info);
  slot->Step();
  EXPECT_TRUE(downloads.started.empty()) << "not allowed: not on Wi-Fi";
  slot->SetCanLoad(true);
  // The second step comes while the first download is unanswered and must not start it again.
  slot->Step();
  slot->Step();
  EXPECT_EQ(downloads.started, std::vector<std::string>{"npic p1"}) << "only the missing part, once";
  // Stopping lets the running part finish and be recorded.
  slot->SetCanLoad(false);
  // Half a second passes before the answer so that the success event has a duration to report.
  Advance(0.5);
  downloads.pending[0](true);
  EXPECT_EQ(done, std::vector<std::string>{"p1"});
  ASSERT_EQ(sdk->events.size(), 2u) << "the start and the success are reported";
  for (const char* part : {"\"e_object\":\"p1\"", "\"e_type\":\"npic\"", "\"e_scenes\":\"Daily\""}) {
    EXPECT_NE(sdk->events[1].find(part), std::string::npos) << sdk->events[1];
  }
  EXPECT_NE(sdk->events[0].find("\"e_action\":\"pre_load_start\""), std::string::npos) << sdk->events[0];
  EXPECT_NE(sdk->events[1].find("\"e_action\":\"pre_load_success\""), std::string::npos) << sdk->events[1];
  // The pattern matches a number by its first digit, so it rejects 0.5 as well as 0.
  EXPECT_EQ(sdk->events[1].find("\"e_number\":0"), std::string::npos) << "the time it took";
  EXPECT_TRUE(slot->isFree());
  EXPECT_TRUE(slot->isFinish());

  auto failing = std::make_shared<LoadInfo>();
  failing->picName = "p2";
  slot->SetLoadInfo(failing);
  slot->SetCanLoad(true);
  slot->Step();
  // This is the second download started overall, and the first for p2. Its failure frees the slot
  // without marking the thumbnail as fetched, and the flag of the part that failed stays false.
  downloads.pending[1](false);
  EXPECT_TRUE(slot->isFree()) << "a failed picture is dropped for the run";
  EXPECT_FALSE(failing->isFinishLoadThumbnail);
  engine::Destroy(slot.Get());
}

TEST_F(DeviceTest, PreloadingDoesNotStartBelowTwoHundredMebibytesFree) {
  // One mebibyte under the limit. Both figures count in MiB of 1,048,576 bytes, not in millions.
  sdk->freeStorage = 199 * kMiB;
  engine::Ref<PreloadPictureManager> preload = PreloadPictureManager::Instance();
  EXPECT_EQ(preload->FreeDiskMiB(), 199);
  preload->StartLoad();
  EXPECT_FALSE(preload->IsRunning()) << "below 200 MiB";
}

TEST_F(DeviceTest, TheDailyAnswerQueuesThePicturesOfTheDayAfter) {
  sdk->freeStorage = 300 * kMiB;
  engine::Ref<PreloadPictureManager> preload = PreloadPictureManager::Instance();
  preload->StartLoad();
  EXPECT_TRUE(preload->IsRunning());
  Advance(10.5);  // the routine asks for tomorrow's list after its first wait
  const YTime::DateTime tomorrow = DataHelper::GetDate().AddDays(1);
  NetDataManager::Instance();
  // The two flags are the thumbnail and the picture file, in that order: "half" has the first but
  // not the second, and "whole" has both.
  NetDataHelper::AddPreloadPictureInfo("half", tomorrow, true, false);
  NetDataHelper::AddPreloadPictureInfo("whole", tomorrow, true, true);
  auto answer = std::make_shared<FinishLoadDailyPictureListArgs>();
  // Four pictures go in and two should be queued. "today" has the wrong date and "whole" has
  // nothing left to fetch, which leaves "next" with both parts to load and "half" with one, in the
  // order of the answer.
  for (const auto& [name, date] : {std::pair{"today", tomorrow.AddDays(-1)}, std::pair{"next", tomorrow},
                                   std::pair{"half", tomorrow}, std::pair{"whole", tomorrow}}) {
    TempData_DailyPicture picture;
    picture.picName = name;
    picture.picUnlockDate = date;
    answer->picList.push_back(picture);
  }
  // The same list is sent twice. The failed answer must leave the request open, or the good one
  // after it would find nothing to answer.
  preload->OnDailyPictureList(NetLoadResponseType::Failed, answer);
  EXPECT_TRUE(preload->Queue().empty()) << "a failed answer is ignored";
  EXPECT_FALSE(preload->isFinishRequest());
  preload->OnDailyPictureList(NetLoadResponseType::Success, answer);
  ASSERT_EQ(preload->Queue().size(), 2u) << "a picture preloaded whole is left out";
  EXPECT_EQ(preload->Queue().front()->picName, "next");
  EXPECT_FALSE(preload->Queue().front()->isFinishLoadThumbnail);
  EXPECT_EQ(preload->Queue().back()->picName, "half");
  EXPECT_TRUE(preload->Queue().back()->isFinishLoadThumbnail) << "only its picture file is still to fetch";
  EXPECT_FALSE(preload->Queue().back()->isFinishLoadNpic);
  EXPECT_TRUE(NetDataHelper::GetDailyPictureData("next")) << "the answer's pictures are known to the daily store";
  EXPECT_TRUE(preload->isFinishRequest());

  sdk->freeStorage = 10 * kMiB;
  // Stopping ends the run but does not clear the queue, so both pictures are still there
  // afterwards.
  preload->StopLoad();
  EXPECT_FALSE(preload->IsRunning());
  EXPECT_EQ(preload->Queue().size(), 2u) << "the queue waits for the next start";
}

}  // namespace
}  // namespace Tessary
