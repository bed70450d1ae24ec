#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Game {

/// The app's asset loader: loads by resource path, at once or across frames, and keeps every loaded asset in a
/// cache by the path as asked. A path that a loaded bundle holds comes from that bundle; any other from the store,
/// as written or else by its snake-case name (`ResourceDefine::StorePath`). Main thread only.
///
///   auto layout = ResourceManager::Instance()->Load<engine::Layout>("UI/Prefabs/Common/UI Root");
///   ResourceManager::Instance()->LoadAsync<engine::SpriteAtlas>(
///       "UI/Atlas/ui_special", [self = engine::Ref<Panel>(this)](engine::Ref<engine::SpriteAtlas> atlas) {
///         if (self) self->OnAtlas(atlas);
///       });
class ResourceManager final : public EngineSingleton<ResourceManager> {
 public:
  using Finish = std::function<void(engine::Ref<engine::Object>)>;
  using Progress = std::function<void(float)>;

  /// One path loading across frames, with every requester's callbacks in the order of request.
  class AssetLoadInfo {
   public:
    explicit AssetLoadInfo(std::string path) : m_Path(std::move(path)) {}
    void Abort() { m_IsAbort = true; }
    bool IsAborted() const { return m_IsAbort; }
    const std::string& Path() const { return m_Path; }
    float LoadProgress() const { return m_LoadProgress; }

   private:
    friend class ResourceManager;
    std::string m_Path;
    engine::Ref<engine::Object> m_Asset;
    float m_LoadProgress = 0;
    bool m_IsAbort = false;
    std::vector<Finish> m_OnFinish;
    std::vector<Progress> m_OnProgress;
  };

  /// Several paths with one completion, and the mean of their progress.
  class MultiAssetLoader {
   public:
    struct AssetLoadingInfo {
      std::string path;
      bool isFinished = false;
      float progress = 0;
    };
    bool IsAllFinish() const { return m_IsAllFinish; }
    float TotalProgress() const { return m_TotalProgress; }

   private:
    friend class ResourceManager;
    std::vector<std::string> m_Paths;
    std::map<std::string, AssetLoadingInfo> m_FinishedDic;
    bool m_IsAllFinish = false;
    float m_TotalProgress = 0;
  };

  /// The asset as a T, or empty.
  template <typename T>
  engine::Ref<T> Load(std::string_view path) {
    return engine::Cast<T>(Load(path, typeid(T)));
  }
  engine::Ref<engine::Object> Load(std::string_view path, const std::type_info& type);

  /// Calls back with the asset as a T, or empty; at once when it is cached. `onProgress` may be empty.
  template <typename T>
  void LoadAsync(std::string_view path, std::function<void(engine::Ref<T>)> onFinish, Progress onProgress = {}) {
    Finish finish;
    if (onFinish) finish = [onFinish](engine::Ref<engine::Object> asset) { onFinish(engine::Cast<T>(asset)); };
    LoadAsync(path, typeid(T), std::move(finish), std::move(onProgress));
  }
  void LoadAsync(std::string_view path, const std::type_info& type, Finish onFinish, Progress onProgress = {});

  /// Loads every path of the list, in order, calling each path's own callback, then `onAllFinish` once all are in.
  void LoadMultiAsync(std::vector<std::pair<std::string, Finish>> paths, std::function<void()> onAllFinish,
                      Progress onProgress = {});

  /// Gives up every load in progress (none of them calls back) and forgets the cache.
  void Clear();
  /// Forgets one path's cached asset; the asset itself stays until the store lets it go.
  void ClearAsset(std::string_view path);

  bool IsCached(std::string_view path) const { return m_AssetsDic.contains(std::string(path)); }
  bool IsLoading(std::string_view path) const { return m_LoadingAssetDic.contains(std::string(path)); }

 private:
  friend class EngineSingleton<ResourceManager>;
  void OnInit() override;
  engine::Ref<engine::Object> FindCached(std::string_view path);
  static engine::Ref<engine::Object> LoadFromStore(std::string_view path, const std::type_info& type);
  engine::Routine RunLoad(std::shared_ptr<AssetLoadInfo> info, const std::type_info* type);
  void Finished(const std::shared_ptr<AssetLoadInfo>& info);
  engine::Routine WaitAll(std::shared_ptr<MultiAssetLoader> loader, std::function<void()> onAllFinish,
                          Progress onProgress);

  std::map<std::string, engine::Ref<engine::Object>, std::less<>> m_AssetsDic;
  std::map<std::string, std::shared_ptr<AssetLoadInfo>, std::less<>> m_LoadingAssetDic;
};

}  // namespace Game
