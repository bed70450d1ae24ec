#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/loading/custom_queue.h"
#include "data/loading/load_requests.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary::FD {

/// Loads local files and asset bundles without blocking the frame. Each kind has a priority queue served by a fixed
/// number of routines; repeated requests for one location share one load, callers can withdraw, and results come
/// back through the callbacks on the main thread.
class FileLoader final : public Game::EngineSingleton<FileLoader> {
 public:
  static constexpr int kFileRoutines = 2;
  static constexpr int kTextureRoutines = 5;
  static constexpr int kBundleRoutines = 1;

  void LoadFile(const std::string& path, FilePathType pathType, LoadPriority priority,
                FileLoadRequest::FinishCallback onFinish, FileLoadRequest::ProgressCallback onProgress = {},
                int callbackID = 0);
  void LoadTexture(const std::string& path, FilePathType pathType, LoadPriority priority, bool markNonReadable,
                   bool isBundle, TextureLoadRequest::FinishCallback onFinish,
                   TextureLoadRequest::ProgressCallback onProgress = {}, int callbackID = 0);
  void LoadAssetbundle(const std::string& path, FilePathType pathType, LoadPriority priority, bool isEncoded,
                       BundleLoadRequest::FinishCallback onFinish, BundleLoadRequest::ProgressCallback onProgress = {},
                       int callbackID = 0);
  /// Withdraws one caller's interest in the first request of that path: running ones first, then queued ones.
  void AbortLoadRequest(const std::string& srcPath);
  void RegisterFileLoadDecoder(std::shared_ptr<IFileLoadDecoder> decoder) { m_FileLoadDecoder = std::move(decoder); }

  size_t QueuedFileCount() const { return m_FileLoadQueue.Count(); }
  size_t QueuedTextureCount() const { return m_TextureLoadQueue.Count(); }

  /// Puts a request into a queue by its priority.
  template <typename R>
  static void Enqueue(CustomQueue<std::shared_ptr<R>>& queue, std::shared_ptr<R> request);

 private:
  void OnInit() override;
  engine::Routine ServeFiles();
  engine::Routine ServeTextures();
  engine::Routine ServeBundles();

  CustomQueue<std::shared_ptr<FileLoadRequest>> m_FileLoadQueue;
  CustomQueue<std::shared_ptr<TextureLoadRequest>> m_TextureLoadQueue;
  CustomQueue<std::shared_ptr<BundleLoadRequest>> m_AssetbundleLoadQueue;
  std::vector<std::shared_ptr<FileLoadRequest>> m_CurrentFileLoadRequestList;
  std::vector<std::shared_ptr<TextureLoadRequest>> m_CurrentTextureLoadRequestList;
  std::vector<std::shared_ptr<BundleLoadRequest>> m_CurrentAssetbundleLoadRequestList;
  std::shared_ptr<IFileLoadDecoder> m_FileLoadDecoder;
};

template <typename R>
void FileLoader::Enqueue(CustomQueue<std::shared_ptr<R>>& queue, std::shared_ptr<R> request) {
  switch (request->priority()) {
    case LoadPriority::Top:
    case LoadPriority::Independent:
    case LoadPriority::Immediate:
      queue.InsertToFirst(std::move(request));
      return;
    case LoadPriority::High:
      for (size_t i = 0; i < queue.Count(); ++i) {
        if (queue[i]->priority() == LoadPriority::Normal) {
          queue.Insert(i, std::move(request));
          return;
        }
      }
      queue.Enqueue(std::move(request));
      return;
    default:
      queue.Enqueue(std::move(request));
      return;
  }
}

}  // namespace Tessary::FD
