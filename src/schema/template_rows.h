#pragma once
// Rows of the installation template kept as text: one UTF-8 file per table, a header line of field
// names, then one tab-separated row per line (install/README.md gives the format).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/table_decl.h"
#include "platform/db/value.h"

namespace pelt::db {
class Table;
}

namespace pelt::schema {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TemplateRows {
    std::filesystem::path file;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  // line number of each row, for messages
};

TemplateRows readTemplateRows(const std::filesystem::path& file);

// Values of one row as the declared fields of `header` take them; TemplateError names file, line
// and field when a value does not fit.
std::vector<db::Value> templateValues(const db::TableDecl& decl, const TemplateRows& rows, std::size_t row);

// Appends every row of the file to the table, in file order.
void loadTemplateRows(db::Table& table, const TemplateRows& rows);

}  // namespace pelt::schema
