/*
 * Serves loads of files, textures and bundles from three queues, each with its own running list
 * and a fixed number of routines. A load call merges into a live request for the same location or
 * queues a new one; a routine then takes it with StartNext, ticks it while it loads, drops it with
 * Forget and calls OnFinish. Aborting only lowers a count and may set a flag, which the routines
 * check as they go, so cancelled work is released there and not in AbortLoadRequest. Nothing here
 * locks: the code relies on routines and callers taking turns on one thread.
 */
#include "data/loading/file_loader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/io/bundle.h"
#include "engine/io/file_request.h"
#include "engine/io/load_request.h"
#include "engine/scene/component.h"

namespace Tessary::FD {
namespace {

template <typename R>
std::shared_ptr<R> FindLive(const std::vector<std::shared_ptr<R>>& running,
                            const CustomQueue<std::shared_ptr<R>>& queue, const std::string& location) {
  for (const auto& request : running) {
    if (request->filePath() == location) return request;
  }
  return queue.Find([&](const std::shared_ptr<R>& request) { return request->filePath() == location; });
}

/// Merges a new request into a live one for the same location, or queues it.
template <typename R>
void Request(std::vector<std::shared_ptr<R>>& running, CustomQueue<std::shared_ptr<R>>& queue,
             std::shared_ptr<R> request, typename R::FinishCallback onFinish, typename R::ProgressCallback onProgress,
             int callbackID) {
  // On a merge the new request object is dropped: the live one keeps its own priority and options
  // and only gains the callbacks.
  if (auto live = FindLive(running, queue, request->filePath())) {
    // The last withdrawal left the count at zero or below, and Restore sets it to 1 for this
    // caller. A request still wanted goes from, say, 1 to 2 and then needs two withdrawals to
    // stop.
    if (live->isAbort()) {
      live->Restore();
    } else {
      live->IncreaseReferenceCount();
    }
    live->AddCallbackListener(std::move(onFinish), std::move(onProgress), callbackID);
    return;
  }
  request->AddCallbackListener(std::move(onFinish), std::move(onProgress), callbackID);
  FileLoader::Enqueue(queue, std::move(request));
}

// Takes one caller's interest off the first running request with this source path. True means that
// one was found, not that its load stops: a count of 2 drops to 1 and the load goes on.
template <typename R>
bool AbortFirst(std::vector<std::shared_ptr<R>>& running, const std::string& srcPath) {
  for (const auto& request : running) {
    if (request->srcPath() == srcPath) {
      request->Abort();
      return true;
    }
  }
  return false;
}

template <typename R>
bool AbortFirstQueued(CustomQueue<std::shared_ptr<R>>& queue, const std::string& srcPath) {
  auto found = queue.Find([&](const std::shared_ptr<R>& request) { return request->srcPath() == srcPath; });
  if (!found) return false;
  // An aborted request keeps its place in the queue. StartNext drops it when its turn comes,
  // unless a new load of the same location has restored it by then.
  found->Abort();
  return true;
}

// The routine's own shared pointer keeps the request alive after this, for the OnFinish that
// follows.
template <typename R>
void Forget(std::vector<std::shared_ptr<R>>& running, const std::shared_ptr<R>& request) {
  running.erase(std::remove(running.begin(), running.end(), request), running.end());
}

/// The next queued request that is still wanted, started and counted among the `running`; none when there is none.
template <typename R>
std::shared_ptr<R> StartNext(CustomQueue<std::shared_ptr<R>>& queue, std::vector<std::shared_ptr<R>>& running) {
  // Dequeue answers null on an empty queue, which also ends the loop that skips aborted requests.
  // With A and B aborted and C wanted, C is returned, and A and B are dropped without an OnFinish.
  std::shared_ptr<R> request = queue.Dequeue();
  while (request && request->isAbort()) request = queue.Dequeue();
  if (!request) return nullptr;
  // Nothing suspends between the dequeue and this push, so FindLive never misses a request on its
  // way from the queue to the running list.
  running.push_back(request);
  request->OnStart();
  return request;
}

}  // namespace

// The base is built first, so srcPath() is ready for the name: "icons/star.png" gives "star", the
// asset that ServeTextures asks a bundle for.
TextureLoadRequest::TextureLoadRequest(std::string path, FilePathType pathType, LoadPriority priority,
                                       bool markNonReadable, bool isBundle)
    : BaseLoadRequest(std::move(path), pathType, priority),
      m_UseEngineWebRequest(!isBundle),
      m_MarkNonReadable(markNonReadable),
      m_IsBundle(isBundle),
      m_TextureName(std::filesystem::path(srcPath()).stem().string()) {}

std::string LocationOf(const std::string& path, FilePathType pathType) {
  switch (pathType) {
    case FilePathType::www_StreamingAssets_sub:
      // No separator is added here, so the prefix has to bring its own.
      return FileUtil::GetStreamingAssetsPathForWWW() + path;
    case FilePathType::www_Persistent_sub:
      return "file://" + PathDefine::persistentDataPath() + "/" + path;
    case FilePathType::www_Persistent_full:
    case FilePathType::www_Persistent_full_force:
      return "file://" + path;
    case FilePathType::Persistent_full:
      return path;
  }
  // Reached only by a value outside the enumerators, which is treated like Persistent_full.
  return path;
}

// Each routine carries one request at a time, so these counts are the ceiling for loads of each
// kind running together.
void FileLoader::OnInit() {
  for (int i = 0; i < kFileRoutines; ++i) StartRoutine(ServeFiles());
  for (int i = 0; i < kTextureRoutines; ++i) StartRoutine(ServeTextures());
  for (int i = 0; i < kBundleRoutines; ++i) StartRoutine(ServeBundles());
}

void FileLoader::LoadFile(const std::string& path, FilePathType pathType, LoadPriority priority,
                          FileLoadRequest::FinishCallback onFinish, FileLoadRequest::ProgressCallback onProgress,
                          int callbackID) {
  Request(m_CurrentFileLoadRequestList, m_FileLoadQueue, std::make_shared<FileLoadRequest>(path, pathType, priority),
          std::move(onFinish), std::move(onProgress), callbackID);
}

void FileLoader::LoadTexture(const std::string& path, FilePathType pathType, LoadPriority priority,
                             bool markNonReadable, bool isBundle, TextureLoadRequest::FinishCallback onFinish,
                             TextureLoadRequest::ProgressCallback onProgress, int callbackID) {
  Request(m_CurrentTextureLoadRequestList, m_TextureLoadQueue,
          std::make_shared<TextureLoadRequest>(path, pathType, priority, markNonReadable, isBundle),
          std::move(onFinish), std::move(onProgress), callbackID);
}

void FileLoader::LoadAssetbundle(const std::string& path, FilePathType pathType, LoadPriority priority, bool isEncoded,
                                 BundleLoadRequest::FinishCallback onFinish,
                                 BundleLoadRequest::ProgressCallback onProgress, int callbackID) {
  Request(m_CurrentAssetbundleLoadRequestList, m_AssetbundleLoadQueue,
          std::make_shared<BundleLoadRequest>(path, pathType, priority, isEncoded), std::move(onFinish),
          std::move(onProgress), callbackID);
}

// One call withdraws one interest, from the first match only. Running requests of all three kinds
// are tried before queued ones, with textures first in both rounds.
void FileLoader::AbortLoadRequest(const std::string& srcPath) {
  if (srcPath.empty()) return;
  if (AbortFirst(m_CurrentTextureLoadRequestList, srcPath)) return;
  if (AbortFirst(m_CurrentFileLoadRequestList, srcPath)) return;
  if (AbortFirst(m_CurrentAssetbundleLoadRequestList, srcPath)) return;
  if (AbortFirstQueued(m_TextureLoadQueue, srcPath)) return;
  if (AbortFirstQueued(m_FileLoadQueue, srcPath)) return;
  AbortFirstQueued(m_AssetbundleLoadQueue, srcPath);
}

engine::Routine FileLoader::ServeFiles() {
  while (true) {
    std::shared_ptr<FileLoadRequest> request = StartNext(m_FileLoadQueue, m_CurrentFileLoadRequestList);
    if (!request) {
      co_await engine::NextFrame{};
      continue;
    }
    auto load = engine::FileRequest::Bytes(request->filePath());
    // An abort ends this wait early. Nothing suspends between leaving the loop and Forget, so a
    // request seen as aborted here cannot be restored halfway through its cleanup.
    while (!load->IsDone() && !request->isAbort()) {
      co_await engine::NextFrame{};
      request->OnTick(load->Progress());
    }
    // Left empty only on success: Finish takes an empty error as the sign to report the final
    // progress of 1.
    std::string error;
    std::vector<uint8_t> bytes;
    if (request->isAbort()) {
      load->Abort();
      error = "www aborted";
    } else if (load->Failed()) {
      error = load->Error();
    } else {
      bytes = load->Bytes();
    }
    // The request leaves the running list before OnFinish, so a load of the same location asked
    // for from a callback gets a new request instead of joining a finished one.
    Forget(m_CurrentFileLoadRequestList, request);
    request->OnFinish(request, std::move(bytes), std::move(error));
    // Waits a frame even when the load was done at once, so one routine finishes at most one file
    // a frame.
    co_await engine::NextFrame{};
  }
}

engine::Routine FileLoader::ServeTextures() {
  while (true) {
    std::shared_ptr<TextureLoadRequest> request = StartNext(m_TextureLoadQueue, m_CurrentTextureLoadRequestList);
    if (!request) {
      co_await engine::NextFrame{};
      continue;
    }
    std::string error;
    engine::Ref<engine::Texture> texture;
    if (!request->isBundle()) {
      auto load = engine::FileRequest::Texture(request->filePath(), !request->markNonReadable());
      while (!load->IsDone() && !request->isAbort()) {
        co_await engine::NextFrame{};
        request->OnTick(load->Progress());
      }
      if (request->isAbort()) {
        load->Abort();
        // The fallback text keeps the error from being empty when the load reports none of its
        // own.
        error = load->Error().empty() ? engine::LoadRequest::kAbortedText : load->Error();
      } else if (load->Failed()) {
        error = load->Error();
      } else {
        texture = load->AssetAs<engine::Texture>();
      }
    } else {
      // When FileOf finds no file in the location, the location itself is used as the path.
      const auto file = engine::FileRequest::FileOf(request->filePath());
      auto load = engine::Bundle::LoadFromFileAsync(file ? *file : std::filesystem::path(request->filePath()));
      while (!load->IsDone() && !request->isAbort()) {
        co_await engine::NextFrame{};
        request->OnTick(load->Progress());
      }
      // The bundle's own load runs to its end in any case, so that what it made can be unloaded.
      while (!load->IsDone()) co_await engine::NextFrame{};
      engine::Ref<engine::Bundle> bundle = load->AssetAs<engine::Bundle>();
      // The flag is read anew after the wait: a new caller may have restored the request
      // meanwhile, and it then goes on as a normal load.
      if (request->isAbort()) {
        error = "Texture AssetBundle Load Abort!";
        if (bundle) bundle->Unload(true);
      } else if (!bundle) {
        error = "Texture AssetBundle Load Error!";
      } else {
        auto asset = bundle->LoadAssetAsync<engine::Texture>(request->textureName());
        while (!asset->IsDone()) co_await engine::NextFrame{};
        // The request may have been aborted while the asset was loading, so the flag is checked
        // again before the texture is taken.
        if (request->isAbort()) {
          error = "Texture AssetBundle Load Abort!";
          bundle->Unload(true);
        } else {
          texture = asset->AssetAs<engine::Texture>();
          // The texture is handed on after this, so the bundle is unloaded with false where the
          // abort paths pass true.
          bundle->Unload(false);
        }
      }
    }
    Forget(m_CurrentTextureLoadRequestList, request);
    // Nobody is left to take a texture loaded for an aborted request.
    if (request->isAbort() && texture) {
      engine::Destroy(texture);
      texture.Reset();
    }
    request->OnFinish(request, texture, std::move(error));
    co_await engine::NextFrame{};
  }
}

engine::Routine FileLoader::ServeBundles() {
  while (true) {
    std::shared_ptr<BundleLoadRequest> request = StartNext(m_AssetbundleLoadQueue, m_CurrentAssetbundleLoadRequestList);
    if (!request) {
      co_await engine::NextFrame{};
      continue;
    }
    std::string error;
    engine::Ref<engine::Bundle> bundle;
    const auto file = engine::FileRequest::FileOf(request->filePath());
    // This path serves both ways of making the bundle, while the encoded branch still reads its
    // bytes from the full location.
    const std::string local = file ? file->string() : request->filePath();
    if (!request->isBytesEncoded()) {
      auto load = engine::Bundle::LoadFromFileAsync(local);
      // An abort does not end this wait: the bundle has to be there before it can be unloaded.
      // OnTick ignores the ticks of an aborted request.
      while (!load->IsDone()) {
        co_await engine::NextFrame{};
        request->OnTick(load->Progress());
      }
      bundle = load->AssetAs<engine::Bundle>();
      if (request->isAbort()) {
        // Unload comes before Reset, which gives up the reference that the call needs.
        if (bundle) bundle->Unload(true);
        bundle.Reset();
        error = "load assetbundle abort";
      } else if (!bundle) {
        error = "load assetbundle failed";
      }
    } else {
      auto read = engine::FileRequest::Bytes(request->filePath());
      while (!read->IsDone() && !request->isAbort()) {
        co_await engine::NextFrame{};
        // Reading fills the first half of the progress: 0.5 read is reported as 0.25. The clamp
        // keeps an odd value from spilling into the half kept for creation.
        request->OnTick(std::clamp(read->Progress(), 0.f, 1.f) * 0.5f);
      }
      // Stays empty after an abort, a failed read, empty content or a failed decode, each with its
      // own error, and the creation step is then skipped.
      std::optional<std::vector<uint8_t>> decoded;
      if (request->isAbort()) {
        read->Abort();
        error = "load assetbundle file abort";
      } else if (read->Failed()) {
        error = read->Error();
      } else if (read->Bytes().empty()) {
        error = "www.bytes is null";
      } else {
        // With no decoder set, nothing is decoded and the request ends with the decode error.
        if (m_FileLoadDecoder)
          decoded = m_FileLoadDecoder->DecodeBytes(read->Bytes(), IFileLoadDecoder::FileType::Assetbundle);
        if (!decoded) error = "assetbundle bytes decode failed!";
      }
      if (decoded) {
        auto create = engine::Bundle::LoadFromMemoryAsync(std::move(*decoded), local);
        while (!create->IsDone()) {
          co_await engine::NextFrame{};
          // Creation fills the second half, so 0.5 created is reported as 0.75. OnTick passes on
          // only growth, so starting at 0.5 after a read that already reached 0.5 is not reported
          // twice.
          request->OnTick(0.5f + std::clamp(create->Progress(), 0.f, 1.f) * 0.5f);
        }
        bundle = create->AssetAs<engine::Bundle>();
        // An abort during creation is acted on only here, once there is a bundle to unload.
        if (request->isAbort()) {
          if (bundle) bundle->Unload(true);
          bundle.Reset();
          error = "create assetbundle abort";
        } else if (!bundle) {
          error = "create assetbundle failed";
        }
      }
    }
    Forget(m_CurrentAssetbundleLoadRequestList, request);
    // Aborted requests come this way too; Finish marks a request done but runs no callback while
    // its abort flag is set.
    request->OnFinish(request, bundle, std::move(error));
    co_await engine::NextFrame{};
  }
}

}  // namespace Tessary::FD
