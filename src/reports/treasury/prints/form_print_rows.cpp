/*
 * Reads a report's rows from its table and narrows them to those that are printed. reportOf()
 * builds the condition, reportRows() fetches, sorts and converts the records, and printedRows()
 * drops rows and adds the KPK names; plainPrintRows() runs these in turn. The order by row number
 * set in the second step survives the third, and writeSheetData() depends on it.
 */
#include "reports/treasury/prints/form_print_rows.h"

#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/treasury/kpk_group_totals.h"

namespace pelt::reports::treasury::prints {

using framework::report::amountOf;
using framework::report::wholeOf;

framework::report::ReportCondition reportOf(const TreasuryLayout& form,
                                            const framework::report::ReportIdentity& id) {
    framework::report::ReportCondition c;
    c.add("p_adi_tp", id.naditp)
        .add("kpk", id.nkpk)
        .add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("oderg", id.oderg);
    // For other forms the condition leaves tp out, so id.tp does not narrow the rows.
    if (form.byMaterial) c.add("tp", id.tp);
    return c;
}

std::vector<FormPrintRow> reportRows(const TreasuryLayout& form, const db::Table& report,
                                     const framework::report::ReportIdentity& id) {
    std::vector<db::Record> records = report.fetch(reportOf(form, id).toQuery(report.decl()));
    framework::report::sortByRowNumber(records);
    std::vector<FormPrintRow> rows;
    for (const db::Record& r : records) {
        FormPrintRow row{.cname = std::string(text::trimBlanks(r["cname"].text())),
                         .nstr = wholeOf(r["nstr"]),
                         .kpk = wholeOf(r["kpk"]),
                         .kekv = wholeOf(r["kekv"]),
                         .ckpk = {},
                         .lbold = r["lbold"].logical(),
                         .amounts = {},
                         .gr = 0};
        // Every print field gets an entry, which lets recordSet() look the amounts up with at().
        for (const std::string& f : form.prints.fields) row.amounts[f] = amountOf(r[f]);
        // Not every report table has this column, so the record's layout is asked before the field
        // is read.
        if (r.layout().find("cnamem")) row.cnamem = std::string(text::trimBlanks(r["cnamem"].text()));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<FormPrintRow> printedRows(std::vector<FormPrintRow> rows, const db::Table& kpkBook) {
    const std::map<std::int64_t, std::string> names = kpkNames(kpkBook);
    std::vector<FormPrintRow> printed;
    for (FormPrintRow& row : rows) {
        const auto name = names.find(row.kpk);
        // Row 70 stays and row 71 goes. A row whose KPK is missing from the book is dropped
        // without a message, even if its number fits.
        if (row.nstr % 10 != 0 || name == names.end()) continue;
        row.ckpk = name->second;
        // Moving is fine because the rows were taken by value; the caller's list changes only if
        // it was moved in.
        printed.push_back(std::move(row));
    }
    return printed;
}

std::vector<FormPrintRow> plainPrintRows(const TreasuryLayout& form, const db::Table& report,
                                         const db::Table& kpkBook,
                                         const framework::report::ReportIdentity& id) {
    return printedRows(reportRows(form, report, id), kpkBook);
}

}  // namespace pelt::reports::treasury::prints
