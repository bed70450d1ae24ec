/*
 * Answers premium questions from the two running purchase proxies; while a proxy is not in place,
 * its part of the answer is false.
 */
#include "data/purchases/player_premium.h"

#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/purchase_data_proxy.h"

namespace Tessary::FD {

bool PlayerPremium::IsVip() {
  const GzoDataProxy* purchases = RunningProxy<GzoDataProxy>::Get();
  return purchases && purchases->IsVip();
}

bool PlayerPremium::HasUnlimitedhints() {
  const PurchaseDataProxy* hints = RunningProxy<PurchaseDataProxy>::Get();
  return hints && hints->HasUnlimitedhints();
}

bool PlayerPremium::IsVipOrSuperVip() { return HasUnlimitedhints() || IsVip(); }

bool PlayerPremium::HasRemoveAds(RemoveAdType type) {
  if (HasUnlimitedhints()) return true;
  if (!IsVip()) return false;
  // VIP alone removes the other ad types: PopHint gives false here, but true with unlimited hints.
  return type != RemoveAdType::All && type != RemoveAdType::PopHint;
}

}  // namespace Tessary::FD
