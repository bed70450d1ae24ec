#pragma once

#include <memory>
#include <string_view>

#include "framework/singleton/singleton.h"

namespace Tessary {

struct DataInitFinishArgs;
struct DataInitStartArgs;
struct PayFinishArgs;
struct PayStartArgs;
struct SaveGameDataCheckPointArgs;

/// The app-wide listener of start-up and purchases: it shows the preloading screen when loading starts, records
/// that loading has finished, keeps the clicked-picture list at each save check point, and shows the
/// purchase-loading window while a payment runs.
class MainListener final : public Game::Singleton<MainListener> {
 public:
  /// The clicked pictures, kept as a JSON array of names.
  static constexpr std::string_view kRecordPicNameKey = "RecordPicName";

  /// Subscribes the handlers; a second call does nothing.
  void Init();

 private:
  friend class Game::Singleton<MainListener>;
  MainListener() = default;

  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnDataInitStart(const std::shared_ptr<DataInitStartArgs>& args);
  void OnSaveGameDataCheckPoint(const std::shared_ptr<SaveGameDataCheckPointArgs>& args);
  void OnPayStart(const std::shared_ptr<PayStartArgs>& args);
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args);

  bool subscribed_ = false;
};

}  // namespace Tessary
