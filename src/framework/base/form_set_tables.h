#pragma once
// The tables a form set opens for all its forms, by alias, each with its current row, and the rows
// its grids add.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"

namespace pelt::framework {

class FormSetTables {
public:
    // The table must outlive the form set; opening an alias again replaces it and forgets its row.
    void open(std::string alias, db::Table& table);
    // Null for an alias that is not open.
    db::Table* table(std::string_view alias) const;
    std::optional<std::int64_t> current(std::string_view alias) const;
    void setCurrent(std::string_view alias, std::optional<std::int64_t> recno);

private:
    struct Open {
        db::Table* table;
        std::optional<std::int64_t> current;
    };
    std::map<std::string, Open, std::less<>> open_;
};

// Appends a row to the grid table `gridAlias` whose `pkey` is the `nadd` of the current row of its
// main table ("bol_spr" -> "bol_main") and makes it the grid table's current row; gives its record
// number. DbError, with nothing added, when the grid table, its main table or the main table's
// current row is missing.
std::int64_t appendLinkedRow(FormSetTables& tables, std::string_view gridAlias);

}  // namespace pelt::framework
