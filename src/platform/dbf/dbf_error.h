#pragma once
// Error of a free-table file: names the file and what is wrong with it.
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pelt::dbf {

class DbfError : public std::runtime_error {
public:
    DbfError(const std::filesystem::path& file, std::string_view problem);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace pelt::dbf
