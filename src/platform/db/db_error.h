#pragma once
// The one error type of the table layer. Its message names the container and the table it concerns.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelt::db {

// The words of a failure for lack of disk space in a DbError's text.
inline constexpr std::string_view kDiskFullText = "на диску немає місця";

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where an operation runs: the container file, the table and the record number (each may be empty).
struct ErrorScope {
    std::string container = {};
    std::string table = {};
    std::int64_t record = 0;

    // "База даних «…», таблиця «…», запис №…: what"
    [[noreturn]] void fail(std::string_view what) const;
    ErrorScope atRecord(std::int64_t recno) const { return ErrorScope{container, table, recno}; }
};

}  // namespace pelt::db
