#pragma once
// The source of a ".SQL" or ".CON" group: the rows of a read-only statement over an SQLite database. The
// source file is an INI file with the section [lotrix] and the keys "ConnectionString" (the database,
// see SqlConnection::Connect; a relative path is taken from the file's folder) and "Command".
#include <string>
#include <string_view>
#include <vector>

#include "lotrix/engine/sources/data_source.h"
#include "lotrix/engine/sources/sql_connection.h"

namespace lotrix {

class SqlSource : public DataSource {
public:
    // The walk ends through IsEnd(); the rows are not counted in advance.
    static constexpr std::int32_t kRecordLimit = 100'000'000;

    // `connectionText` (UTF-8) is the run's; when empty, the source file's "ConnectionString" is used.
    explicit SqlSource(std::string connectionText = {});

    // Reads the source file, connects and runs the command. An empty command, a failed connection and a
    // refused or failed command make Open fail with the report in OpenError().
    bool Open(const std::filesystem::path& path) override;
    // The column of that name (compared upper-cased) in the current row: NULL "-", integers and reals by
    // the format, text converted to Windows-1251 with "\{bsl\}" made one backslash (no format, no RTF
    // escaping), a blob "unkown". A name that is no column comes out as itself.
    void GetValue(std::string_view name, std::string& out, const ItemFormat& format) override;
    // Record 1 (or 0) goes back to the first row; any other number moves one row on. False past the end.
    bool GoTo(std::int32_t record) override;
    bool IsEnd() override;

private:
    struct Column {
        std::string name;  // Windows-1251, upper case
        SqlValue value;
    };

    std::string connectionText_;
    SqlConnection connection_;
    SqlRecordset rows_;
    std::vector<Column> columns_;
};

}  // namespace lotrix
