#pragma once

namespace Tessary {

/// How urgently a load is wanted; the loaders keep one queue per class of traffic and order within it by this.
enum class LoadPriority : int {
  Normal = 0,
  High = 1,
  Top = 2,
  Independent = 10,
  Independent2 = 11,
  Independent3 = 12,
  Background = 100,
  Background2 = 101,
  Config = 102,
  Immediate2 = 8888,
  Immediate = 9999,
};

}  // namespace Tessary
