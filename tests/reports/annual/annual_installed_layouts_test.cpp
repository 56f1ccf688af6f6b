// Every installed layout of the annual forms, through the report print and the subordinates' sheet with
// three rows at 30 September and 31 December 2026: each row with its amounts, the heading's date and no
// placeholder left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "framework/two_part/two_part_fixture.h"
#include "reports/annual/annual_prints.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/form9.h"
#include "reports/annual/older_annexes.h"
#include "reports/annual/part_prints.h"
#include "schema/reference_books.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"

namespace pelt::reports::annual {
namespace {

using framework::two_part::TwoPartReport;

// Row 2 gives "202.00". This text has to match the way a print shows db::Decimal(r * 101), so the
// factor here and the ones in rowValues and annexRowValues change together.
std::string amount(int r) { return std::to_string(r * 101) + ".00"; }

// Rows 10, 20 and 30 named "Рядок 1" to "Рядок 3", every amount of row r being r * 101.
db::FieldValues rowValues(const framework::report::FormDeclaration& form, const test::HeadingDate& date,
                          int r) {
    // The kpk of -1 and the type 1 repeat the nkpk and naditp of the identity the test opens its
    // reports with. A row with other values would belong to another report.
    db::FieldValues values{{"datvz", db::DateText{text::toStorageText(date.date)}},
                           {"kpk", -1},
                           {"p_adi_tp", 1},
                           {"nstr", r * 10},
                           {"cname", "Рядок " + std::to_string(r)}};
    // The amount fields come from the declaration, so the same helper fills either part of Forms 5
    // and 6 and the one-table forms, whatever their columns are called.
    for (const std::string& f : form.amountFields) values.emplace_back(f, db::Decimal(r * 101));
    return values;
}

// Carries one set of layouts through all the checks of the test. It has to live outside the loop
// over the dates, since the final comparison looks at what every pass put together.
struct Printed {
    std::set<std::string> layouts;
    void expect(const print::PrintJob& job, const test::HeadingDate& date,
                const std::vector<test::ExpectedRow>& rows) {
        test::expectPrintedJob(job, date, false, rows, layouts);
    }
};

// One amount per row is enough to expect, because every amount column of row r holds the same
// number: row 3 is looked for as "Рядок 3" with 303.00.
std::vector<test::ExpectedRow> reportRows() {
    std::vector<test::ExpectedRow> out;
    for (int r = 1; r <= 3; ++r) out.push_back({"Рядок " + std::to_string(r), {amount(r)}});
    return out;
}

// A line per subordinate "Школа 1" to "Школа 3", the subordinate s sending row s.
std::vector<print::SubordinateReport> subordinates(const std::vector<db::Record>& rows) {
    // Needs at least three rows, as at() throws past the end, and needs them in the order they
    // were inserted: subordinate 2 takes rows.at(1), whose amounts are the 202.00 that sheetRows
    // expects beside "Школа 2".
    std::vector<print::SubordinateReport> out;
    for (int s = 1; s <= 3; ++s)
        out.push_back({std::to_string(s), "Школа " + std::to_string(s), s, {rows.at(s - 1)}});
    return out;
}
// A sheet line is recognised by the subordinate's name, not by the row's own name as in
// reportRows; the amounts still follow the row each subordinate sent.
std::vector<test::ExpectedRow> sheetRows() {
    std::vector<test::ExpectedRow> out;
    for (int s = 1; s <= 3; ++s) out.push_back({"Школа " + std::to_string(s), {amount(s)}});
    return out;
}

// Rows 10, 20 and 30 of an annex print's columns: each text "Рядок 1" to "Рядок 3", every amount r * 101,
// the programme kKpk.
constexpr std::int64_t kKpk = 2201160;
db::FieldValues annexRowValues(const AnnexPrintDecl& print, const test::HeadingDate& date, int r) {
    db::FieldValues values{{"datvz", db::DateText{text::toStorageText(date.date)}},
                           {"kpk", kKpk},
                           {"p_adi_tp", 1},
                           {"nstr", r * 10}};
    // An annex print lists its columns itself, so the values are chosen column by column: a number
    // for kvk, a decimal for the columns named in print.amounts, and text for the others. The
    // codes nstr and kpk are passed over because they are already in the list above, and would
    // otherwise be given twice.
    for (const framework::report::FormColumn& column : print.columns) {
        if (column.field == "kvk")
            values.emplace_back("kvk", r);
        else if (std::ranges::find(print.amounts, column.field) != print.amounts.end())
            values.emplace_back(column.field, db::Decimal(r * 101));
        else if (column.field != "nstr" && column.field != "kpk")
            values.emplace_back(column.field, "Рядок " + std::to_string(r));
    }
    return values;
}

TEST(AnnualInstalledLayouts, EveryFormPrintsItsRowsAndTheHeadingsDate) {
    Printed printed;
    for (const test::HeadingDate& date : test::kHeadingDates) {
        // One identity per date serves all three groups of forms below; only the date differs
        // between the passes.
        const framework::report::ReportIdentity id{.ddate = date.date, .nkpk = -1, .naditp = 1, .mk = 3};
        for (const auto& [decl, tables] :
             {std::pair{form5(),
                        std::array<std::string_view, 3>{"form_dod14y_1", "form_dod14y_2", "d_14y_spr"}},
              std::pair{form6(),
                        std::array<std::string_view, 3>{"form_dod15y_1", "form_dod15y_2", "d_15y_spr"}}}) {
            // The database is made anew for each form and date, so the rows of one pass cannot
            // turn up in the print of another.
            test::TwoPartDb data(tables[0], tables[1], tables[2]);
            // The programme book is created but left empty: the rows carry the kpk -1 and have to
            // print without a name for it.
            db::ensureTable(data.db, schema::kpk());
            for (std::size_t part = 0; part < 2; ++part)
                for (int r = 1; r <= 3; ++r)
                    data.parts[part]->insert(rowValues(decl.session.parts[part].form, date, r));
            TwoPartReport report(decl.session.parts, data.tables(), framework::report::ReportEnv{},
                                 [](TwoPartReport&) {});
            report.open(id);
            for (std::size_t part = 0; part < 2; ++part) {
                // The sheet takes its lines from the subordinates' records, while the open report
                // is handed to partSheetPrint beside them. Both come from the same three rows
                // here, so the expected amounts agree.
                const auto lines =
                    sheetLines(decl.session.parts[part].form, subordinates(data.parts[part]->fetch()));
                printed.expect(partReportPrint(report.part(part), decl.prints[part], 0, {}), date,
                               reportRows());
                printed.expect(partSheetPrint(report.part(part), decl.prints[part], lines, {}), date,
                               sheetRows());
            }
        }
        // These forms have one table each, so no report is opened: the fetched rows and the
        // identity go straight to the print functions, and one fetch feeds both the report and the
        // sheet.
        for (const AnnualFormDecl& decl : {form9(), form14(), form15()}) {
            test::TempDir dir;
            db::Container db(dir / "kazna.db", db::OpenMode::Create);
            db::ensureTable(db, test::ownedTable(decl.form.table));
            db::Table table(db, test::ownedTable(decl.form.table));
            for (int r = 1; r <= 3; ++r) table.insert(rowValues(decl.form, date, r));
            const std::vector<db::Record> rows = table.fetch();
            printed.expect(partPrintJob(decl.form, decl.print, rows, id, {}, 0, {}), date, reportRows());
            printed.expect(
                sheetPrintJob(decl.form, decl.print, sheetLines(decl.form, subordinates(rows)), id, {}), date,
                sheetRows());
        }
        // Annexes 22 and 23 get their print from their grid through gridPrint, the other two bring
        // a print of their own. Annexes are printed as reports only, with no subordinates' sheet.
        for (const auto& [table, print] :
             {std::pair{"form_dod3y", gridPrint(annex22())}, std::pair{"form_dod4y", gridPrint(annex23())},
              std::pair{"form_dod28y", annex28yPrint()}, std::pair{"form_dod29y", annex29yPrint()}}) {
            test::TempDir dir;
            db::Container db(dir / "kazna.db", db::OpenMode::Create);
            db::ensureTable(db, test::ownedTable(table));
            db::Table t(db, test::ownedTable(table));
            for (int r = 1; r <= 3; ++r) t.insert(annexRowValues(print, date, r));
            printed.expect(annexPrintJob(print, t.fetch(), id, {{kKpk, "Програма"}}, 0, {}), date,
                           reportRows());
        }
    }
    // Stands after the loops because the set is complete only when every form has been printed for
    // every date.
    test::expectListedLayouts(printed.layouts);
}

}  // namespace
}  // namespace pelt::reports::annual
