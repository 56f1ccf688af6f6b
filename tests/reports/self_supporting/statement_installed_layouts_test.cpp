// Every installed layout of the financial-results, cash-flow and equity statements, report No. 5's parts 1,
// 2 and 5, annex 6 and Form 4-n with three rows at 30 September and 31 December 2026: each row with its
// amounts, the heading's date and no placeholder left.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/self_supporting/annex_six_print.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/report_five_part_report.h"
#include "reports/self_supporting/research_print.h"
#include "reports/self_supporting/statement_print.h"
#include "schema/owned_tables.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::self_supporting {
namespace {

// Stored in the rows and used in the report identity and the programme names, so that all three
// agree.
constexpr std::int64_t kKpk = 2201160;

// Rows 10, 20 and 30 of the table at the date, named "Рядок 1" to "Рядок 3", every amount r * 101, the
// fields of `fixed` as given.
std::vector<db::Record> threeRows(db::Container& db, const std::string& name, text::Date date,
                                  const db::FieldValues& fixed = {}) {
    // If no owned table has the name, decl stays empty and the check below reports it.
    db::TableDecl decl;
    for (db::TableDecl& d : schema::ownedTables())
        if (d.name == name) decl = d;
    EXPECT_EQ(decl.name, name);
    // The database is new, so the table has to be created before rows can go in.
    db::ensureTable(db, decl);
    db::Table table(db, decl);
    for (int r = 1; r <= 3; ++r) {
        db::FieldValues values = fixed;
        // Tables differ in the name of their date field; datvz is taken where it exists, ddate
        // otherwise.
        values.emplace_back(decl.find("datvz") ? "datvz" : "ddate", db::DateText{text::toStorageText(date)});
        values.emplace_back("nstr", r * 10);
        for (const db::FieldDecl& f : decl.fields) {
            // A field already given, by `fixed` or by the two lines above, is skipped, so nstr
            // stays 10, 20, 30 and does not become 101, 202, 303. The KPK and type are matched by
            // name before the general rule for numbers, since they must equal the report's
            // identity.
            if (std::ranges::any_of(values, [&](const auto& v) { return v.first == f.name; }))
                continue;
            else if (f.name == "kpk")
                values.emplace_back(f.name, kKpk);
            else if (f.name == "p_adi_tp")
                values.emplace_back(f.name, 1);
            else if (f.type == db::FieldType::Numeric)
                values.emplace_back(f.name, db::Decimal(r * 101));
            else if (f.type == db::FieldType::Character)
                values.emplace_back(f.name, "Рядок " + std::to_string(r));
        }
        table.insert(values);
    }
    return table.fetch();
}

// Builds one print job for each form and heading date from freshly typed rows, and lets
// expectPrintedJob compare it with the expected rows and date. The set `printed` is handed to each
// of these checks and is compared with the list of layouts once, after both loops have run.
TEST(StatementInstalledLayouts, EveryStatementPrintsItsRowsAndTheHeadingsDate) {
    test::TempDir dir;
    std::set<std::string> printed;
    // Mirrors what threeRows stores: row 2 is "Рядок 2" with 202.00. The three amounts differ, so
    // a layout that repeats one row or mixes them up is noticed.
    std::vector<test::ExpectedRow> rows;
    for (int r = 1; r <= 3; ++r)
        rows.push_back({"Рядок " + std::to_string(r), {std::to_string(r * 101) + ".00"}});
    // Numbers the database files. Each pass creates a new one, so rows of another form or date
    // cannot get into a job.
    int files = 0;
    for (const test::HeadingDate& date : test::kHeadingDates) {
        const framework::report::ReportIdentity id{.ddate = date.date, .nkpk = kKpk, .naditp = 1};
        for (const StatementDecl* decl : {&form2(), &form2m()}) {
            db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
            const print::PrintJob job =
                statementPrintJob(*decl, threeRows(db, decl->table, date.date), id, 0, {});
            test::expectPrintedJob(job, date, decl == &form2m(), rows, printed);
        }
        // These forms also take the programme names, so the KPK used in the rows is given a name
        // here.
        for (const FixedRuleForm* form : {&form3(), &form4()}) {
            db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
            const print::PrintJob job = fixedRulePrintJob(*form, threeRows(db, form->table, date.date), id,
                                                          {{kKpk, "Програма"}}, 0, {});
            test::expectPrintedJob(job, date, true, rows, printed);
        }
        for (const ReportFivePartDecl* decl :
             {&reportFivePartOne(), &reportFivePartTwo(), &reportFivePartFive()}) {
            db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
            // A part with a type book needs its rows in one named type. Left to the general
            // filling, tp would be 101, 202 and 303, a different type for each row. A part without
            // a type book gets no fixed fields.
            const db::FieldValues typed = {{"tp", 1}, {"tpname", "Доходи"}};
            const print::PrintJob job = reportFivePartPrintJob(
                *decl,
                threeRows(db, decl->table, date.date, decl->typeBook.empty() ? db::FieldValues{} : typed), id,
                0, {});
            test::expectPrintedJob(job, date, false, rows, printed);
        }
        // Both prints read the same table and differ in the part number kept in `formula`. It has
        // to be given, because the general filling would put "Рядок 1" into this text field.
        for (const auto& [which, part] :
             {std::pair{AnnexSixPrint::PartOne, "1"}, std::pair{AnnexSixPrint::PartsTwoAndThree, "2"}}) {
            db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
            const print::PrintJob job =
                annexSixPrintJob(which, threeRows(db, "form_d1s", date.date, {{"formula", part}}), id, 0, {});
            test::expectPrintedJob(job, date, false, rows, printed);
        }
        // This print takes rows from two tables, created one after the other in the same database
        // and filled alike.
        db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
        const print::PrintJob research =
            researchPrintJob(threeRows(db, "form_d4n", date.date), threeRows(db, "form_d4n2", date.date), id,
                             {{kKpk, "Програма"}}, 0, {});
        test::expectPrintedJob(research, date, false, rows, printed);
    }
    // This has to follow the loops: only then does the set hold what all forms printed at all the
    // dates.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::self_supporting
