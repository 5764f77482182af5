// A fuzzer of one reader, the one that the build names: it feeds libFuzzer's inputs to that reader in the headless app,
// and stops at the first input that it does not read soundly.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "headless.h"
#include "readers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartApp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!fuzz::NOMBO_FUZZ_READER(bytes)) std::abort();
  return 0;
}
