#pragma once
// The sizes a benchmark program takes on its command line as --name=N, before Google Benchmark reads
// its own flags.
#include <cstdlib>
#include <string>
#include <string_view>

namespace pelt::bench {

// Takes --name=N off the command line into `value`; left alone when the flag is not given.
inline void takeSize(int& argc, char** argv, std::string_view name, int& value) {
    const std::string prefix = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with(prefix)) continue;
        value = std::atoi(argv[i] + prefix.size());
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return;
    }
}

}  // namespace pelt::bench
