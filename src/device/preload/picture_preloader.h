#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// The analytics scene of a preload.
enum class Scene_Preload : int { Gallery = 0, Daily = 1 };

/// One picture to fetch ahead: its thumbnail first, then its picture file.
struct LoadInfo {
  std::string picName;
  Scene_Preload scene = Scene_Preload::Daily;
  bool isLoadingThumbnail = false;
  bool isFinishLoadThumbnail = false;
  bool isLoadingNpic = false;
  bool isFinishLoadNpic = false;
  YTime::DateTime date;
};

/// The one download slot of the preloading: fetches the parts of one picture in turn while it may.
class PicturePreloader final : public engine::Object {
 public:
  using Handler = std::function<void(const std::shared_ptr<LoadInfo>&)>;
  /// Starts a part's download and reports whether it succeeded.
  using PartLoader = std::function<void(const std::string& picName, std::function<void(bool)> onFinish)>;

  Handler onFinishLoadThumbnail;
  Handler onFinishLoadNpic;
  Handler onFinishLoadHandler;

  /// What fetches the two parts; the data manager's background loads unless set otherwise.
  void SetPartLoaders(PartLoader thumbnail, PartLoader npic);

  void SetLoadInfo(std::shared_ptr<LoadInfo> info);
  void SetCanLoad(bool canLoad) { m_isCanLoad = canLoad; }
  /// Starts the next part that is not done, unless one runs or there is nothing to do or no permission.
  void Step();

  bool isFree() const { return !m_loadInfo; }
  bool isLoading() const;
  bool isFinish() const { return m_isFinish; }
  const std::shared_ptr<LoadInfo>& CurrentInfo() const { return m_loadInfo; }

 private:
  void StartPart(bool thumbnail);
  void OnPartFinished(std::shared_ptr<LoadInfo> info, bool thumbnail, bool success);

  std::shared_ptr<LoadInfo> m_loadInfo;
  bool m_isCanLoad = false;
  bool m_isFinish = false;
  float m_loadTime = 0;
  PartLoader loadThumbnail_;
  PartLoader loadNpic_;
};

}  // namespace Tessary
