#pragma once
// The rows of a form print: the report rows as the layouts read them, and their selection.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/print/signature_rows.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

struct FormPrintRow {
    std::string cname = {};
    std::int64_t nstr = 0;
    std::int64_t kpk = 0;
    std::int64_t kekv = 0;
    std::string ckpk = {};
    bool lbold = false;
    std::map<std::string, db::Decimal> amounts = {};  // -1 is the cross mark
    int gr = 0;                                       // 1: printed on the signatures page
    std::int64_t kpk_kod = 0;                         // group prints: two-digit group of a KPK of the group
    std::string cnamem = {};                          // the second name, where the table has one
};

// The window's report: type, KPK, date, budget kind, period kind, recipients flag and, where the
// report has one, the material kind.
framework::report::ReportCondition reportOf(const TreasuryLayout& form,
                                            const framework::report::ReportIdentity& id);

// Every row of the report, ordered by row number, without the KPK's name.
std::vector<FormPrintRow> reportRows(const TreasuryLayout& form, const db::Table& report,
                                     const framework::report::ReportIdentity& id);

// The rows that reach a print: a row number that is a multiple of 10 and a KPK the `kpk` book holds,
// whose name goes into ckpk.
std::vector<FormPrintRow> printedRows(std::vector<FormPrintRow> rows, const db::Table& kpkBook);

// The plain print's rows: the report as stored, as printedRows() keeps them.
std::vector<FormPrintRow> plainPrintRows(const TreasuryLayout& form, const db::Table& report,
                                         const db::Table& kpkBook,
                                         const framework::report::ReportIdentity& id);

using print::markSignatureRows;

}  // namespace pelt::reports::treasury::prints
