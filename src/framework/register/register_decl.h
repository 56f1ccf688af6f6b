#pragma once
// A register of treasury reports declared as data: the register table, the source report table and the
// row that gives each listed report its line, the field map, the recipients rule and the rounding list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/record.h"

namespace pelt::framework::reg {

struct FieldMap {
    std::string target;  // register field
    std::string source;  // report field
};

struct RegisterDecl {
    std::string formName;
    std::string caption;
    std::string table;            // the register table
    std::string source;           // the report table listed
    std::int64_t sourceRow = 10;  // the row that stands for a whole report
    std::vector<FieldMap> fields = {};
    std::vector<std::int64_t> leftOutTypes = {3, 4, 5};  // report types that sum other types
    // The register's oderg of a source row; none: 1 for a recipients' report, else 0.
    std::function<std::int64_t(const db::Record&)> oderg = {};
    std::vector<std::string> roundFields = {};
    // A field naming the form that built a line, where several windows keep lines in one table: each
    // window then sees only its own. Empty: every line of the date.
    std::string builtByField = {};
    // The grid: field, header and whether the user may edit it; a type column shows the name of the
    // line's report type (adi_tp by uid) and is never edited; `shown`, where given, is the text shown.
    struct Column {
        std::string field, header;
        bool editable = true;
        bool typeName = false;
        std::function<std::string(const db::Record&)> shown = {};
    };
    std::vector<Column> columns = {};
};

}  // namespace pelt::framework::reg
