#include "framework/base/ui/table_grid_model.h"

namespace pelt::framework {

TableGridModel::TableGridModel(std::string alias, db::Table& table, std::vector<GridColumnDecl> columns,
                               QObject* parent)
    : RowGridModel(
          table, std::move(columns), [&table] { return table.fetch(); }, parent),
      alias_(std::move(alias)),
      table_(&table) {}

}  // namespace pelt::framework
