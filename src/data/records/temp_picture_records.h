#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/content_records.h"
#include "framework/time/date_time.h"

namespace Tessary {

// The transfer records of pictures, as the parsers read them from API answers. They are handed over once, inside an
// event payload or a callback, and the receiving content store copies what it keeps; nothing stores them.

/// What every picture description of the server carries.
class TempData_BasePicture {
 public:
  int picType = 0;
  std::string picName;
  /// Class ids, comma-separated.
  std::string picClass;
  /// The ids of `picClass`; filled only by the newer gallery and daily parsers.
  std::optional<std::vector<int>> picClassIdList;
  /// A missing or unreadable date is the moment of parsing.
  YTime::DateTime picUnlockDate;
  AssetInfo picColorImg;
  AssetInfo picFrameImg;
  AssetInfo picNpic;
  AssetInfo picThumbnail;
  AssetInfo picColorfulThumbnail;
  AssetInfo picWallpaperThumbnail;
  AssetInfo picColorfulWallpaperThumbnail;
  AssetInfo picFaLine;
  AssetInfo picFaColor;
  AssetInfo picAb;
  /// The app's version number when filled by a newer parser, else 0.
  int versionNumber = 0;
};

class TempData_GalleryPicture : public TempData_BasePicture {
 public:
  YTime::DateTime picVipUnlockDate;
  YTime::DateTime picExpireDate;
  /// "1" is a video lock.
  std::string picUnlockType;
  std::string picUnlockNumber;
  std::string picJigsawId;
  std::string picComicId;
  std::string picComicKey;
  int picOrder = 0;
};

class TempData_DailyPicture : public TempData_BasePicture {};
class TempData_FacebookPicture : public TempData_BasePicture {};
class TempData_FeaturePicture : public TempData_GalleryPicture {};
class TempData_BannerPicture : public TempData_GalleryPicture {};

/// One page of a gallery class ("gallery").
class TempData_GalleryPicList {
 public:
  bool isEnd = false;
  bool isLatest = false;
  int picLength = 0;
  std::vector<TempData_GalleryPicture> picList;
};

/// The first page of one class, inside "galleries".
class TempData_GalleryFirstList {
 public:
  bool isEnd = false;
  bool isLatest = false;
  int picLength = 0;
  int picClass = 0;
  /// The server's country code for this list, handed to the global data on the main thread.
  std::string countryCode;
  std::vector<TempData_GalleryPicture> picList;
};

/// The classes and their first pages ("galleries").
class TempData_AllGalleryFirstList {
 public:
  /// Class ids joined by ",".
  std::string classification;
  /// "Name,id|Name,id".
  std::string tagid;
  std::vector<TempData_GalleryFirstList> allClassPicInfo;
};

class TempData_DailyPicList {
 public:
  bool isEnd = false;
  int picLength = 0;
  std::vector<TempData_DailyPicture> picList;
};

/// Pictures by name ("getTargetPicList").
class TempData_PicList {
 public:
  int picLength = 0;
  std::vector<TempData_GalleryPicture> picList;
};

/// Recommendations after a finished picture ("recommend").
class TempData_RecommendConfig {
 public:
  int picLength = 0;
  std::vector<TempData_GalleryPicture> picList;
};

}  // namespace Tessary
