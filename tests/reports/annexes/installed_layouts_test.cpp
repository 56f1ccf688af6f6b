// Every installed layout an annex form prints, through the form's own print with three rows at the
// dates 30 September and 31 December 2026: each row printed, the heading's date and no placeholder
// left. The heading names the day after the report ("на 1 Жовтня 2026", "на 1 Січня 2027"); a heading
// that names the period ("за ...") the report's own month.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/annexes/annex12.h"
#include "reports/annexes/annex14.h"
#include "reports/annexes/annex22.h"
#include "reports/annexes/annex28.h"
#include "reports/annexes/annex_inval.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/annexes.h"
#include "reports/annexes/kpk/annex16.h"
#include "reports/annexes/kpk/annex20.h"
#include "reports/annexes/kpk/annex24.h"
#include "reports/annexes/kpk/annex27.h"
#include "reports/annexes/kpk/annex29.h"
#include "reports/annexes/kpk/annex31.h"
#include "reports/annexes/kpk/annexes14_30.h"
#include "reports/annexes/kpk/fund_estimate_annex.h"
#include "reports/annexes/kpk/list_annexes.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "reports/balance/annex19.h"
#include "reports/balance/annex27.h"
#include "reports/balance/annex3.h"
#include "reports/balance/annex30.h"
#include "reports/balance/annex33.h"
#include "reports/balance/balance_tables.h"
#include "schema/report_schema.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

using framework::annex::AnnexDeclaration;

// One kpk serves the stored rows, the report identity and the programme name given to the print,
// so that they agree.
constexpr std::int64_t kKpk = 2201160;

// A form's label for failure messages and the function that makes its declaration. std::function
// lets plain functions stand beside lambdas that fix an argument.
struct Declared {
    const char* name;
    std::function<AnnexDeclaration()> declare;
};

// Each form of the annex families with a print of its own.
std::vector<Declared> declaredForms() {
    // Forms that take an argument are wrapped in a lambda; annex22 and kpk annex20 appear twice
    // because their argument selects a variant. A new form is covered by both tests once it is
    // added here.
    return {
        {"annex12", annex12},
        {"annex13", annex13},
        {"annex14", annex14},
        {"annex22 quarterly", [] { return annex22(1); }},
        {"annex22 annual", [] { return annex22(3); }},
        {"annex25", annex25},
        {"annex26", annex26},
        {"annex28", annex28},
        {"annex34", annex34},
        {"annex35", annex35},
        {"annex38", annex38},
        {"kpk annex16", [] { return kpk::annex16(1); }},
        {"kpk annex20 debtors", [] { return kpk::annex20(1); }},
        {"kpk annex20 creditors", [] { return kpk::annex20(2); }},
        {"kpk annex24", kpk::annex24},
        {"kpk annex27", kpk::annex27},
        {"kpk annex29", kpk::annex29},
        {"kpk annex31", kpk::annex31},
        {"kpk annex14", kpk::annex14},
        {"kpk annex30", kpk::annex30},
        {"kpk annex32", kpk::annex32},
        {"kpk annex17", kpk::annex17},
        {"kpk fund estimate", kpk::fundEstimateAnnex},
        {"unused bank debts", [] { return unused::bankDebts(2026); }},
        {"unused credits", unused::credits},
        {"unused special fund", unused::specialFund},
        {"unused by region", [] { return unused::annexByRegion(1); }},
        {"unused budget debts", [] { return unused::budgetDebts(1); }},
        {"unused general fund", [] { return unused::generalFund(1); }},
        {"unused service fees", [] { return unused::serviceFees(1); }},
        {"unused other receipts", [] { return unused::otherReceipts(1); }},
        {"unused loans", [] { return unused::loans(1); }},
        {"unused programmes", [] { return unused::programmes(1); }},
        {"unused deposits", [] { return unused::deposits(1); }},
        {"unused receivables reasons", unused::receivablesReasons},
        {"unused payables reasons", unused::payablesReasons},
        {"unused norms", unused::normsAnnex},
        {"unused programme transfers", unused::programmeTransfers},
        {"foreign currency note", foreignCurrencyNote},
        {"balance annex3", balance::annex3},
        {"balance annex19", balance::annex19},
        {"balance annex27", [] { return balance::annex27(2026); }},
        {"balance annex30", balance::annex30},
        {"balance annex33", balance::annex33},
    };
}

// Gives both tests the table declarations and a temporary directory for the databases.
class InstalledLayouts : public ::testing::Test {
protected:
    // threeRows() looks tables up in reportSchema(), so both families must be added before it is
    // called. The constructor runs anew for each test.
    InstalledLayouts() {
        addAnnexTables(schema::reportSchema());
        balance::addBalanceTables(schema::reportSchema());
    }

    // Three rows of the form's table at the date: row numbers 10, 20 and 30, each text column named
    // after its row, the amounts 101, 202 and 303.
    std::vector<db::Record> threeRows(const AnnexDeclaration& annex, text::Date date) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. An undeclared table is therefore reported and gives no rows.
        const db::TableDecl* decl = schema::reportSchema().find(annex.form.table);
        EXPECT_NE(decl, nullptr) << annex.form.table;
        if (decl == nullptr) return {};
        // The counter gives each call its own file, 1.db, 2.db and so on, so rows of an earlier
        // form or date cannot turn up in this fetch.
        db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
        db::ensureTable(db, *decl);
        db::Table table = db::Table::stored(db, annex.form.table);
        // Tells whether the form counts a column among its amounts; the field's type alone does
        // not decide that.
        const auto amount = [&](const std::string& field) {
            return std::ranges::find(annex.form.amountFields, field) != annex.form.amountFields.end();
        };
        for (std::int64_t r = 1; r <= 3; ++r) {
            db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(date)}}};
            // Columns the table does not have are passed over, and datvz is already set above, so
            // it is not added twice.
            for (const auto& column : annex.form.columns) {
                const db::FieldDecl* field = decl->find(column.field);
                if (field == nullptr || column.field == "datvz") continue;
                // The order of these branches matters: row numbers and codes are settled before
                // the amount test, so they keep usable values even if listed as amounts. For r = 2
                // a row gets number 20, kekv 2120, amounts 202 and text "Рядок 2". A column that
                // fits no branch is left unset.
                if (column.field == "nstr" || column.field == "num")
                    values.emplace_back(column.field, r * 10);
                else if (column.field == "kpk")
                    values.emplace_back(column.field, kKpk);
                else if (column.field == "kekv")
                    values.emplace_back(column.field, 2100 + r * 10);
                else if (amount(column.field))
                    values.emplace_back(column.field, db::Decimal(r * 101));
                else if (field->type == db::FieldType::Character)
                    values.emplace_back(column.field, "Рядок " + std::to_string(r));
            }
            // Key columns that the form does not print still need values where the table has them.
            // A key already filled from the columns is left alone, so no field is given twice. The
            // ones match naditp, dm and mk of the report identity used by the tests.
            for (const auto& key : std::initializer_list<std::pair<const char*, std::int64_t>>{
                     {"nstr", r * 10}, {"kpk", kKpk}, {"p_adi_tp", 1}, {"m_k", 1}, {"d_m", 1}})
                if (decl->find(key.first) != nullptr &&
                    std::ranges::none_of(values, [&](const auto& v) { return v.first == key.first; }))
                    values.emplace_back(key.first, key.second);
            table.insert(values);
        }
        // The rows are read back from the table, so the print receives stored records and not the
        // values assembled here.
        return table.fetch();
    }

    test::TempDir dir;
    // Number of databases opened so far in this test; it is raised before use, so the first is 1.
    int files = 0;
};

TEST_F(InstalledLayouts, EveryAnnexFormPrintsItsRowsAndTheHeadingsDate) {
    std::set<std::string> printed;
    for (const Declared& form : declaredForms()) {
        const AnnexDeclaration annex = form.declare();
        // A set, so a plain layout with the same name as the main one is printed once.
        std::set<std::string> layouts = {annex.formPrint.layout};
        if (!annex.formPrint.plainLayout.empty()) layouts.insert(annex.formPrint.plainLayout);
        for (const test::HeadingDate& date : test::kHeadingDates) {
            const framework::report::ReportIdentity id{
                .ddate = date.date, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
            // The rows carry the date, so they are made anew for each one; the layouts of that
            // date share them.
            const std::vector<db::Record> rows = threeRows(annex, date.date);
            for (const std::string& layout : layouts) {
                // Adds form, layout and date to each failure below, which the loops would
                // otherwise leave unidentified.
                SCOPED_TRACE(std::string(form.name) + " " + layout + " " + text::toStorageText(date.date));
                print::PrintJob job =
                    formPrintJob(annex, rows, id, {{kKpk, "Програма"}}, {.organisation = "Установа"});
                // Replaces the layout that formPrintJob() set, so the main and the plain layout
                // are both rendered from the same data.
                job.layout = layout;
                const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
                // A failed render ends the whole test: the remaining forms are not printed and the
                // closing check of the layout list is not reached.
                ASSERT_TRUE(result.ok) << result.error;
                const std::string text = test::renderedText(result.html);
                EXPECT_EQ(test::leftPlaceholder(text), "");
                // Passed on to expectedHeading(), since the form declares whether its heading is
                // worded by the report date.
                const bool reportDate = annex.formPrint.words == framework::annex::DateWords::ReportDate;
                // An empty expected heading means there is nothing to look for, and the check is
                // skipped.
                if (const std::string heading = test::expectedHeading(layout, date, reportDate);
                    !heading.empty())
                    EXPECT_NE(text.find(heading), std::string::npos) << "heading " << heading << "\n" << text;
                // Each row has its own amount, so a missing one tells which row was dropped:
                // 202.00 belongs to row 20.
                for (const char* amount : {"101.00", "202.00", "303.00"})
                    EXPECT_NE(text.find(amount), std::string::npos) << "row of " << amount;
                printed.insert(layout);
            }
        }
    }
    // Comes after all the loops, because the set is complete only then; a layout shared by several
    // forms or dates is in it once.
    test::expectListedLayouts(printed);
}

// The print by subordinate ("СводСтр"): a line for each of three subordinates, its amounts and its
// columns numbered on from the organisation and the row's name without a gap.
TEST_F(InstalledLayouts, EveryAnnexSubordinatesPrintPrintsItsLinesAndTheHeadingsDate) {
    std::set<std::string> printed;
    for (const Declared& form : declaredForms()) {
        const AnnexDeclaration annex = form.declare();
        // A form without this print is skipped, not failed.
        if (!annex.subordinatePrint) continue;
        // Refers into annex, which lives until the end of this pass of the loop.
        const framework::annex::LinePrint& linePrint = *annex.subordinatePrint;
        // Nothing in the lines depends on the date, so they are built once per form and used for
        // each date.
        std::vector<framework::annex::AnnexLine> lines;
        for (std::int64_t r = 1; r <= 3; ++r) {
            framework::annex::AnnexLine line{.nstr = r * 10,
                                             .cname = "Організація " + std::to_string(r),
                                             .kpk = kKpk,
                                             .order = r,
                                             .rad = "Рядок " + std::to_string(r),
                                             .amounts = {},
                                             .texts = {}};
            // All amount columns of a line get the same value, 101 for the first line, so the
            // check below finds it whichever column is printed.
            for (const std::string& f : linePrint.amounts) line.amounts[f] = db::Decimal(r * 101);
            for (const std::string& f : linePrint.texts) line.texts[f] = "Текст " + std::to_string(r);
            lines.push_back(std::move(line));
        }
        for (const test::HeadingDate& date : test::kHeadingDates) {
            SCOPED_TRACE(std::string(form.name) + " " + linePrint.layout + " " +
                         text::toStorageText(date.date));
            const framework::report::ReportIdentity id{
                .ddate = date.date, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1};
            // The layout comes from linePrint itself, so unlike the form print there is no second
            // layout to put in its place.
            const print::PrintJob job =
                linesPrintJob(annex, linePrint, lines, id, {.organisation = "Установа"}, "Звіт");
            const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
            ASSERT_TRUE(result.ok) << result.error;
            const std::string text = test::renderedText(result.html);
            EXPECT_EQ(test::leftPlaceholder(text), "");
            // No date wording is passed here, so expectedHeading() uses its default for it.
            if (const std::string heading = test::expectedHeading(linePrint.layout, date); !heading.empty())
                EXPECT_NE(text.find(heading), std::string::npos) << "heading " << heading << "\n" << text;
            for (int r = 1; r <= 3; ++r)
                EXPECT_NE(text.find("Організація " + std::to_string(r)), std::string::npos) << r;
            // A print may consist of texts alone; its lines are then recognised only by the
            // organisation names checked above.
            if (!linePrint.amounts.empty())
                for (const char* amount : {"101.00", "202.00", "303.00"})
                    EXPECT_NE(text.find(amount), std::string::npos) << "line of " << amount;
            // Stops the test before front() is called, which is undefined on an empty list.
            ASSERT_FALSE(job.bands.empty());
            // Numbers are texts counted from 1: column index 0 must read "1" and index 4 "5". A
            // column dropped or numbered twice shifts the rest and fails here.
            for (std::size_t c = 0; c < job.bands.front().columns.size(); ++c)
                EXPECT_EQ(job.bands.front().columns[c].number, std::to_string(c + 1)) << "column " << c;
            printed.insert(linePrint.layout);
        }
    }
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::annexes
