#pragma once

#include <cstdint>

namespace Tessary::FD::Net {

/// What the body of a download becomes.
enum class NetLoadType : int {
  Bytes = 0,
  Assetbundle = 1,
  /// The body is unwrapped by the registered decoder before the bundle is loaded.
  Assetbundle_encoded = 2,
  Texture = 3,
  /// The body is an asset bundle that holds one texture.
  TextureBundle = 4,
};

/// How one attempt ended.
enum class NetLoadResultType : int { NoError = 0, Error = 1, Error_NoNet = 2, Timeout = 3, Abort = 4 };

/// What the decoder is asked to unwrap.
enum class NetFileType : int { Assetbundle = 0 };

/// The two time limits of an attempt, in seconds; -1 switches a limit off.
struct NetLoadTimeoutInfo {
  /// Longest time from the start of the attempt.
  int32_t timeout_FromStartTime = -1;
  /// Longest time without any growth of the download progress.
  int32_t timeout_FromLastReceiveTime = -1;

  static constexpr NetLoadTimeoutInfo None() { return {}; }
  static constexpr NetLoadTimeoutInfo FromStartTime(int32_t seconds) { return {seconds, -1}; }
  static constexpr NetLoadTimeoutInfo FromLastReceiveTime(int32_t seconds) { return {-1, seconds}; }
  static constexpr NetLoadTimeoutInfo FromStartTimeAndLastReceiveTime(int32_t from_start, int32_t from_last) {
    return {from_start, from_last};
  }

  bool IsNone() const { return timeout_FromStartTime == -1 && timeout_FromLastReceiveTime == -1; }
  bool IsEqual(const NetLoadTimeoutInfo& other) const {
    return timeout_FromStartTime == other.timeout_FromStartTime &&
           timeout_FromLastReceiveTime == other.timeout_FromLastReceiveTime;
  }
};

}  // namespace Tessary::FD::Net
