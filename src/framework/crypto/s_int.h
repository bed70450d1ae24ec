#pragma once

#include "framework/crypto/s_config.h"

namespace Game {

/// An integer kept masked in memory, so that a memory scanner does not find the plain value.
class SInt {
 public:
  SInt(int value = 0) : iValue(value ^ SConfig::INTCONFUSEVALUE) {}
  operator int() const { return iValue ^ SConfig::INTCONFUSEVALUE; }

 private:
  int iValue;
};

}  // namespace Game
