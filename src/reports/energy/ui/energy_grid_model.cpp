/*
 * Presents one report's work cursor as a grid whose typed values go to the stored report. The
 * constructor hands the base model two functions: one fetches the cursor again, the other stores a
 * typed value and returns the row to show. data() and flags() then adjust the base model's
 * answers, one for the pink background and one to lock single cells.
 */
#include "reports/energy/ui/energy_grid_model.h"

#include <QColor>

namespace pelt::reports::energy::ui {
namespace {

// Headers pair with fields by position: 0 to 2 belong to nstr, kod and cname, and 3 onward to the
// layout's value columns. The report window relies on 3 being the first value column. A field
// without a header is captioned with its own name.
std::vector<framework::GridColumnDecl> columnsOf(const EnergyLayout& layout,
                                                 const std::vector<std::string>& headers) {
    std::vector<framework::GridColumnDecl> out;
    std::vector<std::pair<std::string, bool>> fields = {{"nstr", false}, {"kod", true}, {"cname", false}};
    for (const ValueColumn& c : layout.columns) fields.emplace_back(c.field, true);
    for (std::size_t i = 0; i < fields.size(); ++i)
        out.push_back({.field = fields[i].first,
                       .caption = QString::fromStdString(i < headers.size() ? headers[i] : fields[i].first),
                       .width = fields[i].first == "cname" ? 220 : 90,
                       .editable = fields[i].second});
    return out;
}

}  // namespace

EnergyGridModel::EnergyGridModel(const ReportTables& tables, const ReportId& id, const db::TableDecl& decl,
                                 const std::vector<std::string>& headers, QObject* parent)
    : RowGridModel(
          decl, columnsOf(tables.layout, headers), [tables, id] { return workCursor(tables, id); },
          [tables](const db::Record& row, const std::string& field,
                   const db::Value& value) -> std::optional<db::Record> {
              // Works on a copy, so the row passed in stays unchanged when the store is refused
              // and nothing is returned.
              db::Record shown = row;
              shown[field] = value;
              if (field == "kod") return shown;  // the code belongs to the book
              if (!storeValue(tables, std::string(row["pkey"].text()), field, value)) return std::nullopt;
              return shown;
          },
          parent) {
    // -1 shows as the number it is; amounts with the field's decimals.
    setOptions({.cells = {.logical = framework::LogicalText::Digits,
                          .fieldDecimals = true,
                          .withTime = false,
                          .trimText = true}});
}

QVariant EnergyGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::BackgroundRole && index.isValid() && pink_.contains(column(index.column()).field))
        return QColor(255, 198, 226);
    return RowGridModel::data(index, role);
}

// Only takes editability away. columnsOf() makes value columns editable as a whole, and
// typedCell() then decides for the single row.
Qt::ItemFlags EnergyGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = RowGridModel::flags(index);
    const db::Record* row = rowAt(index.row());
    const std::string& field = column(index.column()).field;
    if (row && field != "nstr" && field != "kod" && field != "cname" && !typedCell(*row, field))
        f &= ~Qt::ItemIsEditable;
    return f;
}

}  // namespace pelt::reports::energy::ui
