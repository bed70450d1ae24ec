#pragma once

#include <string_view>

#include "platform/sdk/sdk_records.h"

namespace SDK::AndroidAnswers {

/// The store's product details as the Android side sends them: a JSON array whose entries carry "productId" and
/// either "oneTimePurchaseOfferDetails" or, for a subscription, the first pricing phase of the first
/// "subscriptionOfferDetails". The first entry of an id wins; a failure keeps what was read before it.
PriceMap ParsePrices(std::string_view text);

}  // namespace SDK::AndroidAnswers
