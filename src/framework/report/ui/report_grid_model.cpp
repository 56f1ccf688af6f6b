/*
 * Adapts a database table to the grid: it builds the column declarations, supplies the rows for
 * the stored condition, and adjusts how flagged rows look. A reload stores the condition and
 * ordering first, because the row source installed in the constructor reads both from the model
 * when it runs. Background and display requests pass through the two row-number predicates before
 * the base model's answer is used.
 */
#include "framework/report/ui/report_grid_model.h"

#include <QColor>

#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/form_print.h"
#include "framework/report/header_caption.h"

namespace pelt::framework::report::ui {
namespace {

// With no columns given, each declared field becomes a column captioned by its own name. Otherwise
// one header yields two texts, the grid caption and the print title.
std::vector<GridColumnDecl> gridColumns(const db::TableDecl& decl, const std::vector<GridColumn>& columns) {
    std::vector<GridColumnDecl> out;
    if (columns.empty())
        for (const db::FieldDecl& f : decl.fields)
            out.push_back({.field = f.name, .caption = QString::fromStdString(f.name)});
    for (const GridColumn& c : columns)
        out.push_back({.field = c.field,
                       .caption = QString::fromStdString(gridHeaderText(c.header.toStdString())),
                       .editable = c.editable,
                       .title = printCaption(c.header.toStdString())});
    return out;
}

}  // namespace

ReportGridModel::ReportGridModel(db::Table& table, std::vector<GridColumn> columns, QObject* parent)
    : RowGridModel(table, gridColumns(table.decl(), columns), {}, parent), table_(table) {
    setOptions({.cells = kReportCells, .numberedRows = true});
    // Handing over the released rows lets the fetch reuse their storage, so row pointers taken
    // before a reload must not be kept.
    setRowSource([this] { return conditionRows(releaseRows()); });
}

void ReportGridModel::reload(const ReportCondition& condition, bool byNord) {
    condition_ = condition;
    byNord_ = byNord;
    reload();
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::BackgroundRole && grey_ && checkIndex(index, CheckIndexOption::IndexIsValid)) {
        const QVariant own = RowGridModel::data(index, role);
        const db::Record* row = rowAt(index.row());
        // The grey applies only where the base model gives no background, so a colour of its own
        // wins.
        if (own.isNull() && row != nullptr && grey_(rowNumber(*row))) return QColor(233, 233, 233);
        return own;
    }
    if (role == Qt::DisplayRole && blank_ && checkIndex(index, CheckIndexOption::IndexIsValid)) {
        // A heading row shows neither its code nor amounts it does not hold.
        const std::string& field = column(index.column()).field;
        const db::Record* row = rowAt(index.row());
        if (row != nullptr && !field.empty() && blank_(rowNumber(*row))) {
            if (field == "nstr") return QString();
            const int c = index.column();
            // In a flagged row an amount of 0 shows empty while 12.50 stays visible. Only the
            // display text changes; other roles still get the base model's value.
            if (isAmountField(*fieldOf(c)) && amountOf(shownValue(*row, c)).isZero()) return QString();
        }
    }
    return RowGridModel::data(index, role);
}

std::int64_t ReportGridModel::rowNumber(const db::Record& row) const {
    return wholeOf(row.at(nstr_.of(row).front()));
}

std::vector<db::Record> ReportGridModel::conditionRows(std::vector<db::Record> spare) const {
    std::vector<db::Record> rows = table_.fetch(condition_.toQuery(table_.decl()), std::move(spare));
    if (byNord_ && table_.decl().find("nord") != nullptr) {
        // A stable sort keeps the fetched order among equal values: nord 2, 1, 2 becomes 1, 2, 2
        // with the two 2s in their former order. A table without nord falls through to nstr, and
        // one without either keeps the fetched order.
        std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
            return wholeOf(a["nord"]) < wholeOf(b["nord"]);
        });
    } else if (table_.decl().find("nstr") != nullptr) {
        sortByRowNumber(rows);
    }
    return rows;
}

std::string ReportGridModel::source(int section) const {
    return table_.decl().name + "." + column(section).field;
}

}  // namespace pelt::framework::report::ui
