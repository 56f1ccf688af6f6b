#pragma once
// Makes a folder the process's current folder for the scope of a test.
#include <filesystem>

namespace lotrix::test {

class ScopedCurrentPath {
public:
    explicit ScopedCurrentPath(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentPath() { std::filesystem::current_path(previous_); }
    ScopedCurrentPath(const ScopedCurrentPath&) = delete;
    ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace lotrix::test
