/*
 * Works through a queue of encoded images, one at a time. CreateTexture appends a request, and the
 * Process routine, started in OnInit, takes the front one and waits for CreateOne to write, load,
 * delete and answer before it takes the next. That order matters because requests without an id
 * share one temporary file.
 */
#include "picture/textures/texture_special_creator.h"

#include <filesystem>

#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/io/file_request.h"
#include "engine/io/load_request.h"
#include "engine/render/texture.h"

namespace Tessary {

ENGINE_COMPONENT(TextureSpecialCreator);

void TextureSpecialCreator::OnInit() {
  // Files left from an earlier run are cleared before the routine starts, when no request can own
  // one yet.
  FileUtil::DeleteFolderContentRecursive(PathDefine::TexCreateTempFileFolderPath());
  StartRoutine(Process(engine::Ref<TextureSpecialCreator>(this)));
}

std::string TextureSpecialCreator::TempFilePath(const std::optional<std::string>& tempFileID) {
  const std::string name = tempFileID ? "temp_" + *tempFileID + ".bytes" : "temp.bytes";
  return PathDefine::TexCreateTempFileFolderPath() + name;
}

void TextureSpecialCreator::CreateTexture(std::vector<uint8_t> bytes, bool mipmap, bool markNonReadable,
                                          std::optional<std::string> tempFileID, FinishCallback onFinish) {
  if (bytes.empty() || !onFinish) return;
  m_TexCreateObjQueue.push_back(
      {std::move(bytes), mipmap, markNonReadable, std::move(onFinish), std::move(tempFileID)});
}

engine::Routine TextureSpecialCreator::Process(engine::Ref<TextureSpecialCreator> self) {
  while (self) {
    if (self->m_TexCreateObjQueue.empty()) {
      co_await engine::NextFrame{};
      continue;
    }
    // The request leaves the queue before it is worked on, so QueuedCount does not include it and
    // its callback may queue further requests.
    TexCreateObj request = std::move(self->m_TexCreateObjQueue.front());
    self->m_TexCreateObjQueue.pop_front();
    engine::Routine one = CreateOne(std::move(request));
    co_await one;
  }
}

engine::Routine TextureSpecialCreator::CreateOne(TexCreateObj request) {
  // The id becomes part of a file name: one that could name another folder is refused.
  if (request.tempFileID && !PathDefine::IsSafeFileName(*request.tempFileID)) {
    engine::LogWarning("TextureSpecialCreator: refused the temporary file id '{}'", request.tempFileID->substr(0, 80));
    request.onFinish({});
    co_await engine::NextFrame{};
    co_return;
  }
  const std::string path = TempFilePath(request.tempFileID);
  std::error_code error;
  std::filesystem::create_directories(PathDefine::TexCreateTempFileFolderPath(), error);
  if (!FileUtil::WriteAllBytes(path, request.bytes, false, false)) {
    request.onFinish({});
    co_await engine::NextFrame{};
    co_return;
  }
  // With mipmaps the pixels are copied from memory further down, so the first load must stay
  // readable; the finished copy drops them instead.
  const bool unreadable = request.markNonReadable && !request.mipmap;
  const std::shared_ptr<engine::LoadRequest> load = engine::FileRequest::Texture("file://" + path, !unreadable);
  // The raw pointer stays valid because `load` lives in this routine's frame until the wait is
  // over.
  engine::WaitUntil done([raw = load.get()] { return raw->IsDone(); });
  co_await done;
  engine::Ref<engine::Texture> texture =
      load->Failed() ? engine::Ref<engine::Texture>{} : load->AssetAs<engine::Texture>();
  co_await engine::NextFrame{};
  FileUtil::Delete(path);
  if (texture && request.mipmap) {
    // The same pixels again, now with mipmaps.
    engine::TextureOptions options = texture->Options();
    options.mipmaps = true;
    engine::Ref<engine::Texture> mipmapped =
        engine::Texture::Create(texture->Width(), texture->Height(), texture->Format(), options);
    mipmapped->Pixels() = texture->Pixels();
    mipmapped->Apply();
    if (request.markNonReadable) mipmapped->MakeNoLongerReadable();
    // The mipmapped copy has its own pixels, so the texture loaded first is destroyed here and not
    // handed to anyone.
    engine::DestroyImmediate(texture);
    texture = mipmapped;
  }
  request.onFinish(texture);
  co_await engine::NextFrame{};
}

}  // namespace Tessary
