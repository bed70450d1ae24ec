/*
 * Joins both loaders to one bundle parser. `OnInit` registers the same object with each loader
 * that exists; from then on a loader reaches the `DecodeBytes` overload for its own file type
 * enumeration, and both overloads end in `AssetbundleDataParser::DecodeBundleBytes`.
 */
#include "device/decode/data_decode_agent.h"

#include <memory>

#include "data/loading/file_loader.h"
#include "net/http/net_loader.h"
#include "picture/bundle/assetbundle_data_parser.h"

namespace Tessary {

namespace {

/// The agent lives as long as the process, so the loaders hold it without owning it.
template <typename Interface>
std::shared_ptr<Interface> Unowned(Interface* agent) {
  // The deleter does nothing, so dropping the last copy leaves the singleton alive; the default
  // one would call delete on it.
  return std::shared_ptr<Interface>(agent, [](Interface*) {});
}

}  // namespace

void DataDecodeAgent::OnInit() {
  if (engine::Ref<FD::FileLoader> fileLoader = FD::FileLoader::Instance()) {
    fileLoader->RegisterFileLoadDecoder(Unowned<FD::IFileLoadDecoder>(this));
  }
  if (engine::Ref<FD::Net::NetLoader> netLoader = FD::Net::NetLoader::Instance()) {
    netLoader->RegisterNetLoadDecoder(Unowned<FD::Net::INetLoadDecoder>(this));
  }
}

std::optional<std::vector<uint8_t>> DataDecodeAgent::DecodeBytes(const std::vector<uint8_t>& bytes, FileType fileType) {
  // No value means that this kind is not handled here, which a caller can tell apart from an empty
  // decoded vector.
  if (fileType != FileType::Assetbundle) return std::nullopt;
  return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

std::optional<std::vector<uint8_t>> DataDecodeAgent::DecodeBytes(const std::vector<uint8_t>& bytes,
                                                                 FD::Net::NetFileType netFileType) {
  if (netFileType != FD::Net::NetFileType::Assetbundle) return std::nullopt;
  return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace Tessary
