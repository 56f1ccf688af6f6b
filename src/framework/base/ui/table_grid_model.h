#pragma once
// The grid of a form set's table: the rows the table shows (rows marked deleted hidden), every column
// editable by default.
#include <string>
#include <vector>

#include "framework/base/ui/row_grid_model.h"

namespace pelt::framework {

class TableGridModel : public RowGridModel {
    Q_OBJECT
public:
    // `alias` is the name the form set opened the table under, the grid's record source.
    TableGridModel(std::string alias, db::Table& table, std::vector<GridColumnDecl> columns,
                   QObject* parent = nullptr);

    const std::string& alias() const { return alias_; }
    db::Table& table() const { return *table_; }

private:
    std::string alias_;
    db::Table* table_;
};

}  // namespace pelt::framework
