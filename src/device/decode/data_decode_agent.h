#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/loading/load_requests.h"
#include "framework/singleton/singleton.h"
#include "net/http/net_loader_processor.h"

namespace Tessary {

/// The decoder of scrambled asset bundles for both loaders: the file loader and the network loader each ask it to
/// unwrap the bytes of a bundle before the engine reads them. Initialising it installs it in both.
class DataDecodeAgent final : public Game::Singleton<DataDecodeAgent>,
                              public FD::IFileLoadDecoder,
                              public FD::Net::INetLoadDecoder {
 public:
  std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes, FileType fileType) override;
  std::optional<std::vector<uint8_t>> DecodeBytes(const std::vector<uint8_t>& bytes,
                                                  FD::Net::NetFileType netFileType) override;

 private:
  friend class Game::Singleton<DataDecodeAgent>;
  DataDecodeAgent() = default;
  void OnInit() override;
};

}  // namespace Tessary
