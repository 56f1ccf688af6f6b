// libFuzzer's entry for one target, chosen by PELT_FUZZ_ENTRY when the fuzzer is built.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

// One empty input first builds the fixtures a target keeps (a demo installation, books), so that their
// cost does not count against the first unit's timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pelt::fuzz::PELT_FUZZ_ENTRY(std::string_view{});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pelt::fuzz::PELT_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
