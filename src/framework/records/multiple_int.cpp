/*
 * Keeps a mask and a member list in step: construction lists the mask's bits in rising order,
 * while later additions join at the end, so equal masks can print differently.
 */
#include "framework/records/multiple_int.h"

#include <algorithm>

namespace Game {

MultipleInt::MultipleInt(uint64_t mask) : mSrcData(mask) {
  for (int n = MinValue; n <= MaxValue; ++n) {
    if (mask & Bit(n)) mSrcList.push_back(n);
  }
}

void MultipleInt::MultipleIntValue(uint64_t mask) {
  if (mSrcData != 0 || !mSrcList.empty()) return;
  *this = MultipleInt(mask);
}

bool MultipleInt::AddTarget(int n) {
  if (mSrcData & Bit(n)) return false;
  mSrcData |= Bit(n);
  mSrcList.push_back(n);
  return true;
}

bool MultipleInt::RemoveTarget(int n) {
  // Mask 9 without bit 1 passes this test for `n` 1, and the search below then answers false.
  if (mSrcData < Bit(n)) return false;
  mSrcData &= ~Bit(n);
  const auto at = std::find(mSrcList.begin(), mSrcList.end(), n);
  if (at == mSrcList.end()) return false;
  mSrcList.erase(at);
  return true;
}

bool MultipleInt::Contains(int n) const { return (mSrcData & Bit(n)) != 0; }

std::string MultipleInt::ToString() const {
  std::string text;
  for (int n : mSrcList) {
    if (!text.empty()) text += ',';
    text += std::to_string(n);
  }
  return text;
}

}  // namespace Game
