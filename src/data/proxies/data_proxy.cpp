/*
 * Steps a proxy's wait; done_seen_ is set before OnDone runs, so a nested or later step cannot
 * repeat it.
 */
#include "data/proxies/data_proxy.h"

#include <algorithm>

namespace Tessary::FD {

bool DataProxy::MoveNext() {
  if (!IsDone()) return true;
  if (!done_seen_) {
    done_seen_ = true;
    OnDone();
  }
  return false;
}

void DataProxy::CallLoadProgress(float progress) {
  if (onProgressCallback) onProgressCallback(std::clamp(progress, 0.f, 1.f));
}

}  // namespace Tessary::FD
