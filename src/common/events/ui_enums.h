#pragma once

namespace Tessary {

/// Why every open panel is asked to refresh (`UIBridge::onCallAllPanelRefresh`).
enum class CallAllPanelRefreshType : int {
  AllExchangeCoinsAndStars = 0,
};

/// Where a picture item was clicked.
enum class PicViewType {
  TopBanner = 0,
  Gallery = 1,
  DailyCalendar = 2,
  Daily = 3,
  MyPaint = 4,
  Featured = 5,
  DeepLink = 6,
  Recommend = 7,
  TidyAcitivity = 8,
  FlipActivity = 9,
};

/// The buttons of the detail and finish pages.
enum class DetailBtnType {
  Continue = 0,
  Share = 1,
  SharePhoto = 2,
  ShareVideo = 3,
  Save = 4,
  SavePhoto = 5,
  SaveVideo = 6,
  Delete = 7,
  Restart = 8,
  Close = 9,
  Like = 10,
  Replay = 11,
  WaterMark = 12,
  WallPaper = 13,
  shareJigsaw = 14,
  saveJigsaw = 15,
  waterMarkJigsaw = 16,
  DeleteJigsaw = 17,
};

/// The page that sent a detail button click.
enum class DetailViewType { Detail = 0, Finish = 1, JigsawFinish = 2, ComicFinish = 3 };

/// How a picture was unlocked from its detail page before it was entered.
enum class DetailView_ClickBtn_Type { watchVideo = 0, watchInterstitialAD = 1, No = 2 };

/// The tabs of the home window.
enum class GameMainPanelType { Gallery = 0, Feature = 1, Daily = 2, Mine = 3 };

/// The tabs of the bottom menu, in the menu's own numbering.
enum class BottomMainMenuType { Gallery = 0, Daily = 1, Mine = 2, Feature = 3 };

enum class ClickFinshBtnName { clickSave = 0, clickReplay = 1, clickClose = 2, clickShare = 3 };

enum class ClickRetryBtnName { tryAgain = 0, cancel = 1 };

enum class RefreshViewName { topbanner = 0, mainview = 1, dailyview = 2, dailyupdate = 3, mineview = 4 };

}  // namespace Tessary
