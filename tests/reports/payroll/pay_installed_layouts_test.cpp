// Every installed layout of the staff-pay reports, through the report print (grouped digits and plain)
// and the subordinates' list with three rows at 30 September and 31 December 2026: each row with its
// number and amounts, the heading's date and no placeholder left.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/payroll/pay_print.h"
#include "schema/owned_tables.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::payroll {
namespace {

// Goes both into the kpk field of the rows and into the report's identity, so the two agree.
constexpr std::int64_t kKpk = 2201160;

// Returns a copy of the declaration. An unknown name records a failure and gives an empty
// declaration, so the test goes on instead of stopping here.
db::TableDecl tableOf(const std::string& name) {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == name) return decl;
    ADD_FAILURE() << "no table " << name;
    return {};
}

// For each form and heading date three rows are stored once and printed three times: the report
// with separated off and on, and the subordinates' list. The same set is handed to every check and
// compared with the listed layouts only after the loops.
TEST(PayInstalledLayouts, EveryReportPrintsItsRowsAndTheHeadingsDate) {
    test::TempDir dir;
    std::set<std::string> printed;
    for (const std::string& name : payFormNames()) {
        const PayDeclaration& decl = payDeclaration(name);
        const db::TableDecl table = tableOf(decl.table);
        for (const test::HeadingDate& date : test::kHeadingDates) {
            // A database for each form and date keeps the reports apart, which matters because the
            // rows are fetched below without a condition.
            db::Container db(dir / (name + text::toStorageText(date.date) + ".db"), db::OpenMode::Create);
            db::ensureTable(db, table);
            db::Table t(db, table);
            std::vector<test::ExpectedRow> expected, lines;
            for (int r = 1; r <= 3; ++r) {
                db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(date.date)}},
                                          {"nstr", r * 10}};
                // The order of the branches matters: amount cells are matched by name first, then
                // kpk, and only the remaining character fields get the caption. Row 2 has 202 in
                // every amount cell and "Рядок 2" in its texts; fields outside the three branches
                // are left out.
                for (const db::FieldDecl& f : table.fields)
                    if (std::ranges::find(decl.cells, f.name) != decl.cells.end())
                        values.emplace_back(f.name, db::Decimal(r * 101));
                    else if (f.name == "kpk")
                        values.emplace_back(f.name, kKpk);
                    else if (f.type == db::FieldType::Character)
                        values.emplace_back(f.name, "Рядок " + std::to_string(r));
                t.insert(values);
                // The amounts 101.00, 202.00 and 303.00 stay below a thousand, so the same text is
                // expected with and without digit grouping.
                expected.push_back({"Рядок " + std::to_string(r), {std::to_string(r * 101) + ".00"}});
                lines.push_back({"Організація " + std::to_string(r), {std::to_string(r * 101) + ".00"}});
            }
            const std::vector<db::Record> rows = t.fetch();
            const framework::report::ReportIdentity id{.ddate = date.date, .nkpk = kKpk, .naditp = 1};
            for (const bool separated : {false, true}) {
                const print::PrintJob job =
                    reportPrintJob(decl, table, rows, id, separated, 0, {.organisation = "Установа"});
                test::expectPrintedJob(job, date, false, expected, printed);
            }
            std::vector<SubordinateRows> subordinates;
            // Each subordinate gets one row, so "Організація 2" must show 202.00. This pairs s
            // with the row number r and relies on the fetch returning the rows as they were
            // inserted.
            for (int s = 1; s <= 3; ++s)
                subordinates.push_back({"Організація " + std::to_string(s), {rows[s - 1]}});
            const print::PrintJob svod =
                consolidatedPrintJob(decl, subordinates, id, "Власний", {.organisation = "Установа"});
            test::expectPrintedJob(svod, date, false, lines, printed);
        }
    }
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::payroll
