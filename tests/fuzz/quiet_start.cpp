// The start of a fuzzer whose readers need nothing set up: only the log is kept quiet, as the inputs are meant to be
// refused and every refusal logs.
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetQuiet(true);
  return 0;
}
