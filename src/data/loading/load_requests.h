#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/loading/base_load_request.h"
#include "engine/core/object.h"
#include "engine/io/bundle.h"
#include "engine/render/texture.h"

namespace Tessary::FD {

/// A request for a file's bytes.
class FileLoadRequest final : public BaseLoadRequest<FileLoadRequest> {
 public:
  using BaseLoadRequest::BaseLoadRequest;
  const std::vector<uint8_t>& bytes() const { return m_Bytes; }
  void OnFinish(const std::shared_ptr<FileLoadRequest>& self, std::vector<uint8_t> bytes, std::string error) {
    m_Bytes = std::move(bytes);
    Finish(self, std::move(error));
  }

 private:
  std::vector<uint8_t> m_Bytes;
};

/// A request for an engine asset bundle, stored plainly or scrambled.
class BundleLoadRequest final : public BaseLoadRequest<BundleLoadRequest> {
 public:
  BundleLoadRequest(std::string path, FilePathType pathType, LoadPriority priority, bool isBytesEncoded)
      : BaseLoadRequest(std::move(path), pathType, priority), m_IsBytesEncoded(isBytesEncoded) {}
  engine::Ref<engine::Bundle> assetbundle() const { return m_Assetbundle; }
  bool isBytesEncoded() const { return m_IsBytesEncoded; }
  void OnFinish(const std::shared_ptr<BundleLoadRequest>& self, engine::Ref<engine::Bundle> bundle, std::string error) {
    m_Assetbundle = bundle;
    Finish(self, std::move(error));
  }

 private:
  engine::Ref<engine::Bundle> m_Assetbundle;
  bool m_IsBytesEncoded;
};

/// A request for a texture: a loose PNG or JPEG file, or the texture of the same name inside an engine asset bundle.
class TextureLoadRequest final : public BaseLoadRequest<TextureLoadRequest> {
 public:
  TextureLoadRequest(std::string path, FilePathType pathType, LoadPriority priority, bool markNonReadable,
                     bool isBundle);
  bool useEngineWebRequest() const { return m_UseEngineWebRequest; }
  bool markNonReadable() const { return m_MarkNonReadable; }
  bool isBundle() const { return m_IsBundle; }
  /// The path's file name without its extension: the texture's name inside a bundle.
  const std::string& textureName() const { return m_TextureName; }
  engine::Ref<engine::Texture> texture() const { return m_Texture; }
  void OnFinish(const std::shared_ptr<TextureLoadRequest>& self, engine::Ref<engine::Texture> texture,
                std::string error) {
    m_Texture = texture;
    Finish(self, std::move(error));
  }

 private:
  bool m_UseEngineWebRequest;
  bool m_MarkNonReadable;
  bool m_IsBundle;
  std::string m_TextureName;
  engine::Ref<engine::Texture> m_Texture;
};

/// The decoder of scrambled files, installed at start-up.
class IFileLoadDecoder {
 public:
  enum class FileType : int { Assetbundle = 0 };
  virtual ~IFileLoadDecoder() = default;
  /// The decoded bytes, or none.
  virtual std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes, FileType fileType) = 0;
};

}  // namespace Tessary::FD
