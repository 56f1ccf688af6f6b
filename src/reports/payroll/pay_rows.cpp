/*
 * Fills a staff-pay report with rows and changes them in bulk. Rows are tied to a report by date,
 * type and KPK: reportKey writes these three fields into new rows and reportRows selects by the
 * same three, so the two must stay in step. addBookRows reads the numbers already present, then
 * passes the missing rows through insertRow, which completes their cells.
 */
#include "reports/payroll/pay_rows.h"

#include <algorithm>
#include <set>

#include "platform/db/transaction.h"

namespace pelt::reports::payroll {
namespace {

using framework::report::ReportIdentity;

db::FieldValues reportKey(const ReportIdentity& id) {
    return {
        {"datvz", db::DateText{text::toStorageText(id.ddate)}}, {"p_adi_tp", id.naditp}, {"kpk", id.nkpk}};
}

std::int64_t rowNumber(const db::Record& row) { return row["nstr"].decimal().rescaled(0).mantissa(); }

// Cells of the declaration that the caller has not given are stored as an explicit zero; a given
// cell is recognised by its exact field name and left alone.
void insertRow(db::Table& report, db::FieldValues values, const PayDeclaration& decl) {
    for (const std::string& cell : decl.cells) {
        const bool given =
            std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.first == cell; });
        if (!given) values.emplace_back(cell, db::Decimal());
    }
    values.emplace_back("is_sum", false);
    report.insert(values);
}

}  // namespace

framework::report::ReportCondition reportRows(const ReportIdentity& id) {
    framework::report::ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", id.nkpk)
        .add("p_adi_tp", id.naditp);
    return condition;
}

int addBookRows(db::Table& report, const db::Table& book, const PayDeclaration& decl,
                const ReportIdentity& id) {
    std::set<std::int64_t> present;
    for (const db::Record& row : report.fetch(reportRows(id).toQuery(report.decl())))
        present.insert(rowNumber(row));
    int added = 0;
    db::Transaction tx(report.container());
    for (const db::Record& bookRow : book.fetch()) {
        const std::int64_t nstr = rowNumber(bookRow);
        // The set both tests and remembers the number, so a number repeated in the book is added
        // once: with row 2 present, book numbers 2, 3, 3 add a single row 3.
        if (!present.insert(nstr).second) continue;
        db::FieldValues values = reportKey(id);
        values.emplace_back("nstr", nstr);
        for (const auto& [from, to] : decl.bookCopies) values.emplace_back(to, bookRow[from]);
        // Start cells go in before insertRow, which would otherwise fill them with zero.
        if (decl.startCells)
            for (auto& cell : decl.startCells(nstr)) values.push_back(std::move(cell));
        insertRow(report, std::move(values), decl);
        ++added;
    }
    // Fixed rows come second and share the same set, so a book row with the same number takes
    // precedence over the fixed one.
    for (FixedRow& fixed : decl.fixedRows(id.ddate)) {
        if (!present.insert(fixed.nstr).second) continue;
        db::FieldValues values = reportKey(id);
        values.insert(
            values.end(),
            {{"nstr", fixed.nstr}, {"cname", fixed.cname}, {"formula", fixed.formula}, {"bstr", fixed.bold}});
        values.insert(values.end(), fixed.extra.begin(), fixed.extra.end());
        insertRow(report, std::move(values), decl);
        ++added;
    }
    tx.commit();
    return added;
}

// Goes round insertRow because there is no declaration here to name the cells; `nstr` and the
// cells are left to the table's own blank values.
void addEmptyRow(db::Table& report, const ReportIdentity& id) {
    db::FieldValues values = reportKey(id);
    values.emplace_back("is_sum", false);
    report.insert(values);
}

void storeInReport(db::Table& report, const framework::report::ReportCondition& condition,
                   const std::string& field, const db::Value& value) {
    db::Transaction tx(report.container());
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl())))
        report.update(row.recno(), {{field, value}});
    tx.commit();
}

}  // namespace pelt::reports::payroll
