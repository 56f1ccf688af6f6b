#include <dlfcn.h>

#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"

namespace {

// The library as a host sees it: loaded by file name, each export declared as the interface states.
class LotrixExports : public ::testing::Test {
protected:
    LotrixExports()
        : library_(dlopen((pelt::fs::programFolder() / LOTRIX_FILE).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LotrixExports() override {
        if (library_ != nullptr) dlclose(library_);
    }

    template <typename Function>
    Function exported(const char* name) const {
        return library_ != nullptr ? reinterpret_cast<Function>(dlsym(library_, name)) : nullptr;
    }

    void* library_;
};

TEST_F(LotrixExports, AboutTakesNoArgumentsAndTheVersionTextIsAnExportOfItsOwn) {
    ASSERT_NE(library_, nullptr) << dlerror();
    const auto about = exported<void (*)()>("AboutDLL");
    ASSERT_NE(about, nullptr);
    testing::internal::CaptureStderr();
    about();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "О программе: Библиотека работы с отчетами Lotrix\nВерсия 2.00b\n");

    const auto version = exported<int (*)(char*, int)>("LotrixVersion");
    ASSERT_NE(version, nullptr);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(version(buffer, sizeof buffer), 12);
    EXPECT_STREQ(buffer, "Lotrix ");
    EXPECT_EQ(version(nullptr, 100), 12);
    EXPECT_EQ(version(buffer, 0), 12);
    EXPECT_STREQ(buffer, "Lotrix ");
}

}  // namespace
