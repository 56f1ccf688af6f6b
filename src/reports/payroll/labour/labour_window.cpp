/*
 * Readies the report tables, tells from the trud rows which layout applies, and moves dates to the
 * first of their month. Tables are ensured from their declarations before they are opened and
 * filled. The missing employees found by the monthly computation are turned into rows of a print
 * table.
 */
#include "reports/payroll/labour/labour_window.h"

#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"

namespace pelt::reports::payroll::labour {

void prepareLabourTables(db::Container& reportDb) {
    for (const db::TableDecl& decl : {trudTable(reportDb), sprKoefTable(), sprPredTable()})
        db::ensureTable(reportDb, decl);
    db::Table koef(reportDb, sprKoefTable());
    ensureKoefGroupNumbered(koef, 0);
    db::Table pred(reportDb, sprPredTable());
    ensurePredRows(pred);
}

bool holdsQuarterlyReport(const db::Table& trud) { return trud.count({.where = "razdel = 4"}) > 0; }

std::string normalisedStartDate(const std::string& text) {
    const auto date = text::parseDayMonthYear(text);
    // Text that parses to no date, or that already starts with day 1, goes back exactly as typed.
    // Otherwise the parsed year and month are kept, so the 15th of March 2024 gives the 1st of
    // March 2024.
    if (!date || date->isEmpty() || framework::imports::leadingNumber(text.substr(0, 2)) == 1) return text;
    return text::toDayMonthYear({date->year, date->month, 1});
}

std::string startDateOf(text::Date workingDate) {
    return text::toDayMonthYear({workingDate.year, workingDate.month, 1});
}

print::PrintJob missingEmployeesJob(const std::vector<MissingEmployee>& missing) {
    print::PrintTable list{"lcFrx",
                           {{"cname", lotrix::MemoryType::Text},
                            {"kdo", lotrix::MemoryType::Integer},
                            {"tbn", lotrix::MemoryType::Integer}},
                           {}};
    for (const MissingEmployee& m : missing)
        list.rows.push_back({m.cname, std::int32_t(m.kdo), std::int32_t(m.tbn)});
    return {"trud1_mes_list", {std::move(list)}, {}, {}};
}

}  // namespace pelt::reports::payroll::labour
