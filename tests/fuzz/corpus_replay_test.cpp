// Every committed seed and every input a fuzzer once broke a reader with, fed to its entry again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "support/temp_dir.h"

namespace pelt::fuzz {

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

namespace stdfs = std::filesystem;

std::vector<stdfs::path> inputsOf(const stdfs::path& folder) {
    std::vector<stdfs::path> files;
    if (stdfs::is_directory(folder))
        for (const auto& entry : stdfs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplay : public testing::TestWithParam<Target> {};

// Seeds are well-formed inputs that the reader takes; the regressions only have to be survived.
TEST_P(CorpusReplay, SeedsAreTakenAndRegressionsSurvived) {
    const char* root = std::getenv("PELT_FUZZ_DIR");
    ASSERT_NE(root, nullptr) << "PELT_FUZZ_DIR names tests/fuzz";
    const std::string name(GetParam().name);
    const auto seeds = inputsOf(stdfs::path(root) / "corpus" / name);
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << name;
    for (const auto& file : seeds) EXPECT_TRUE(GetParam().entry(test::readBytes(file))) << file;
    for (const auto& file : inputsOf(stdfs::path(root) / "regressions" / name)) {
        SCOPED_TRACE(file.string());
        GetParam().entry(test::readBytes(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(targets().begin(), targets().end()),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pelt::fuzz
