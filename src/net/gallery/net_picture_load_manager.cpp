/*
 * Fetches gallery pages through the catalogue and, while finished pictures are hidden, goes on
 * fetching until enough unfinished ones have arrived. A pull-down requests one page and either
 * reports it or passes its callback on to the scroll-up routine, which requests pages one after
 * another. Both entry points answer Loading at once while that routine runs. The caller's callback
 * is called first, and on success the after-finish event then goes out to its listeners.
 */
#include "net/gallery/net_picture_load_manager.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "data/proxies/running_proxy.h"
#include "data/records/player_pictures.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/load_type.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/records/temp_config_records.h"

namespace Tessary {
namespace {

using NetLoad = GameResponse::NetLoad;
using PageArgs = std::shared_ptr<FinishLoadNetPictureDataListArgs>;

/// The preference behind the player's switch that hides finished pictures.
constexpr std::string_view kHideColoredPrefKey = "Filled";

FD::NetPictureDataProxy* Catalogue() { return FD::RunningProxy<FD::NetPictureDataProxy>::Get(); }

/// A page worth counting: a success with pictures that is not the end of its class, while finished ones are hidden.
bool IsCountablePage(NetLoadResponseType result, const PageArgs& page, bool isHideFinishPic) {
  // An empty page does not count, so a class that sends nothing ends the chain instead of
  // prolonging it.
  return result == NetLoadResponseType::Success && page && !page->isEnd && isHideFinishPic && !page->picList.empty();
}

}  // namespace

bool NetPictureLoadManager::IsHideFinishPic() { return Game::GamePrefs::GetBool(kHideColoredPrefKey, false); }

int NetPictureLoadManager::CountUnfinished(const FinishLoadNetPictureDataListArgs& page) {
  int count = 0;
  for (const auto& picture : page.picList) {
    if (!FD::PlayerPictures::IsFinished(picture.picName)) ++count;
  }
  return count;
}

void NetPictureLoadManager::LoadPictureListByPullDown(int classId, const std::string& className, OnFinish onFinish) {
  if (IsScrollUpRunning()) {
    onFinish(NetLoadResponseType::Loading, classId);
    return;
  }
  FD::NetPictureDataProxy* catalogue = Catalogue();
  if (!catalogue) {
    onFinish(NetLoadResponseType::Failed, classId);
    return;
  }
  // Read once and captured, so the request and the check of its answer use the same setting even
  // if the player flips the switch in between.
  const bool isHideFinishPic = IsHideFinishPic();
  catalogue->LoadPictureListByPullDown(
      classId, isHideFinishPic,
      {this, [this, className, onFinish, isHideFinishPic](NetLoadResponseType result, int id, const PageArgs& page) {
         if (IsCountablePage(result, page, isHideFinishPic)) {
           const int unfinished = CountUnfinished(*page);
           // With 30 pictures of which 21 are finished, 9 are left and loading goes on; with 20
           // finished, 10 are left and the page is reported as it is.
           if (unfinished <= kPullDownChainCount) {
             engine::LogInfo("NetPictureLoadManager => {} has only {} unfinished pictures, loading further pages",
                             className, unfinished);
             StartScrollUp(id, className, onFinish);
             // Leaves without reporting, because the routine has its own copy of onFinish and will
             // call it and raise the event; falling through would answer the caller twice.
             return;
           }
         } else if (page && page->isEnd) {
           engine::LogInfo("NetPictureLoadManager => {} is loaded to the bottom", className);
         }
         onFinish(result, id);
         if (result == NetLoadResponseType::Success && NetLoad::onAfterFinishLoadNetPictureDataList.HasHandlers()) {
           NetLoad::onAfterFinishLoadNetPictureDataList(page);
         }
       }});
}

void NetPictureLoadManager::LoadPictureListByScrollUp(int classId, const std::string& className, OnFinish onFinish) {
  if (IsScrollUpRunning()) {
    onFinish(NetLoadResponseType::Loading, classId);
    return;
  }
  StartScrollUp(classId, className, std::move(onFinish));
}

void NetPictureLoadManager::StartScrollUp(int classId, std::string className, OnFinish onFinish) {
  m_scrollUpRoutine = StartRoutine(ScrollUpRoutine(classId, std::move(className), std::move(onFinish)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first wait.
engine::Routine NetPictureLoadManager::ScrollUpRoutine(int classId, std::string className, OnFinish onFinish) {
  // Shared with the page callbacks, which may answer after this routine has gone.
  struct Pass {
    bool answered = false;
    NetLoadResponseType result = NetLoadResponseType::Success;
    PageArgs page;
  };
  int answers = 0;
  // Summed over the pages of this run only; the pictures of a pull-down page that led here are not
  // included.
  int unfinished = 0;
  NetLoadResponseType lastResult = NetLoadResponseType::Success;
  PageArgs lastPage;
  for (;;) {
    // Reached only after a run of countable pages, so lastResult is still Success and the caller
    // sees a normal finish.
    if (answers >= kMaxLoadCount) {
      engine::LogWarning("NetPictureLoadManager => {} reached the limit of {} loads", className, kMaxLoadCount);
      break;
    }
    // Looked up again on each pass, since the proxy may have changed during the wait.
    FD::NetPictureDataProxy* catalogue = Catalogue();
    if (!catalogue) {
      lastResult = NetLoadResponseType::Failed;
      break;
    }
    const bool isHideFinishPic = IsHideFinishPic();
    // Each request needs a fresh Pass: a reused one would still be marked answered, and the wait
    // would end before the new page came.
    auto pass = std::make_shared<Pass>();
    catalogue->LoadPictureListByScrollUp(
        classId, isHideFinishPic,
        FD::NetPictureDataProxy::OnPageFinish::Unowned([pass](NetLoadResponseType result, int, const PageArgs& page) {
          pass->answered = true;
          pass->result = result;
          pass->page = page;
        }));
    engine::WaitUntil answered([pass] { return pass->answered; });
    co_await answered;
    ++answers;
    lastResult = pass->result;
    lastPage = pass->page;
    if (!IsCountablePage(lastResult, lastPage, isHideFinishPic)) {
      if (lastPage && lastPage->isEnd)
        engine::LogInfo("NetPictureLoadManager => {} is loaded to the bottom", className);
      // A failure, an empty page, the end of the class or a setting that shows finished pictures
      // all stop here, with this answer as the final result.
      break;
    }
    unfinished += CountUnfinished(*lastPage);
    // Pages with 8, 7 and 6 unfinished pictures add up to 8, 15 and 21, so the third one ends the
    // loop.
    if (unfinished >= kScrollUpTargetCount) break;
    engine::LogInfo("NetPictureLoadManager => {} has {} unfinished pictures after {} pages, loading on", className,
                    unfinished, answers);
  }
  onFinish(lastResult, classId);
  if (lastResult == NetLoadResponseType::Success && NetLoad::onAfterFinishLoadNetPictureDataList.HasHandlers()) {
    // Success can come without a page; listeners then get an empty Add page that still names the
    // class, not a null pointer.
    if (!lastPage) {
      engine::LogInfo("__LoadPictureListByScrollUp, _args is null");
      lastPage = std::make_shared<FinishLoadNetPictureDataListArgs>();
      lastPage->loadType = LoadType::Add;
      lastPage->picClassId = classId;
    }
    NetLoad::onAfterFinishLoadNetPictureDataList(lastPage);
  }
}

}  // namespace Tessary
