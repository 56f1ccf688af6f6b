/*
 * Checks that RunLibrary finds a function in a loaded library, and that a missing library or
 * function raises an error naming it.
 */
#include "platform/fs/run_library.h"

#include <gtest/gtest.h>

#include <string>

namespace pelt::fs {
namespace {

// Takes a plain function pointer, so only lambdas without captures fit. The fallback text contains
// none of the names searched for, so a call that does not throw fails the test.
std::string failureOf(void (*open)()) {
    try {
        open();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

TEST(RunLibrary, FindsFunctionsAndNamesWhatIsMissing) {
    const RunLibrary c("libc.so.6");
    EXPECT_NE(c.symbol("strlen"), nullptr);
    EXPECT_NE(failureOf([] { RunLibrary("libpelt-absent.so.1"); }).find("libpelt-absent.so.1"),
              std::string::npos);
    const std::string noFunction = failureOf([] { RunLibrary("libc.so.6").symbol("pelt_absent_function"); });
    EXPECT_NE(noFunction.find("libc.so.6"), std::string::npos) << noFunction;
    EXPECT_NE(noFunction.find("pelt_absent_function"), std::string::npos) << noFunction;
}

}  // namespace
}  // namespace pelt::fs
