#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Tessary {

/// An event of a bus that carries a payload record.
///
/// Payloads travel as `std::shared_ptr`. A raiser makes a fresh payload for each raise, and only when the event has a
/// handler; an event and its after-twin get the same instance, so that what a hearer of the first event changes is
/// seen by the hearers of the second, and the raiser may keep it between the two raises. A hearer may keep it too,
/// such as to answer later through a reply callback inside it.
///
///   if (GameResponse::Data::onPropCountChanged.HasHandlers()) {
///     auto args = std::make_shared<PropCountChangedArgs>();
///     args->count_old = old_count;
///     GameResponse::Data::onPropCountChanged(args);
///   }
///
///   GameResponse::Data::onPropCountChanged.Add(this, &StoreWindow::OnPropCountChanged);
///   void StoreWindow::OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args) { ... }
///
/// Every bus is used on the main thread only. Handlers are methods of engine objects or functions that an object
/// owns, so none outlives its owner; every add has its remove in the same class.
template <typename Payload>
using ArgsEvent = engine::Event<const std::shared_ptr<Payload>&>;

}  // namespace Tessary
