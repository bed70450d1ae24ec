#pragma once

#include <string>
#include <string_view>

#include "data/proxies/running_proxy.h"

namespace Tessary::FD {

/// The server's addresses of its UI images, which name the files they are downloaded to. The content manager's
/// asset store answers it and is put in place with the other stores; before that every address is empty.
class UiImageAddresses {
 public:
  virtual ~UiImageAddresses() = default;

  /// The address of the image of that name; empty when unknown.
  virtual std::string GetUiImageUrl(std::string_view key) const = 0;

  static std::string Of(std::string_view key) {
    const UiImageAddresses* addresses = RunningProxy<UiImageAddresses>::Get();
    return addresses ? addresses->GetUiImageUrl(key) : std::string();
  }
};

}  // namespace Tessary::FD
