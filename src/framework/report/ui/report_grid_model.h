#pragma once
// Grid model over the rows of one report: any table declaration, the cross mark shown as "X", amounts
// to the right, every committed edit written straight into the table.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/ui/row_grid_model.h"
#include "framework/report/report_condition.h"

namespace pelt::framework::report::ui {

struct GridColumn {
    std::string field;
    QString header;
    bool editable = true;
};

class ReportGridModel : public RowGridModel {
    Q_OBJECT

public:
    // Every field of the table, editable, when `columns` is empty.
    ReportGridModel(db::Table& table, std::vector<GridColumn> columns = {}, QObject* parent = nullptr);

    // Reads the rows of the condition again, ordered by row number (nord when `byNord`).
    void reload(const ReportCondition& condition, bool byNord = false);
    using RowGridModel::reload;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const db::Record* recordAt(int row) const { return rowAt(row); }
    // The row numbers drawn on a light grey background; none: every row white.
    void setGreyRows(std::function<bool(std::int64_t nstr)> grey) { grey_ = std::move(grey); }
    // The row numbers whose code column, and whose amounts of 0, show empty (heading rows); none: every
    // code shown.
    void setBlankCodes(std::function<bool(std::int64_t nstr)> blank) { blank_ = std::move(blank); }
    // The column's data source as "table.field".
    std::string source(int section) const;

private:
    // The rows of the condition, read into the storage of `spare`.
    std::vector<db::Record> conditionRows(std::vector<db::Record> spare) const;
    std::int64_t rowNumber(const db::Record& row) const;  // the row's nstr

    db::Table& table_;
    ReportCondition condition_;
    bool byNord_ = false;
    std::function<bool(std::int64_t)> grey_;
    std::function<bool(std::int64_t)> blank_;
    mutable db::FieldPositions nstr_{{"nstr"}};
};

}  // namespace pelt::framework::report::ui
