/*
 * Builds a folder of demo payroll data for 2026 and runs the benefit and income-tax imports on it
 * for March, comparing the stored rows with sums worked out by hand. The fixture writes the demo
 * data before each test. A test then fills the book of row codes, creates an empty report for the
 * month, imports into it and reads the rows back by the report's pkey. A changed demo amount
 * therefore changes the figures expected here.
 */
#include <gtest/gtest.h>

#include "reports/payroll/funds/demo_funds.h"
#include "reports/payroll/labour/demo_labour.h"
#include "reports/tax/bol_import.h"
#include "reports/tax/ndsf_import.h"
#include "reports/tax/other_tax_demo.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "support/payroll_folder.h"

namespace pelt::reports::tax {
namespace {

// The payroll tables as the demo builder leaves them, the other families' first.
struct OtherTaxDemo : test::PayrollFolderFixture {
    // The base fixture is complete before this body runs, so ini can already be used.
    OtherTaxDemo() {
        payroll::funds::writeDemoFunds(ini, 2026);
        payroll::labour::writeDemoLabour(ini, 2026);
        writeDemoOtherTax(ini, 2026);
    }
    // Reads the import's settings from the same ini that the tests also pass as vuzIni, so both
    // point at the demo folder.
    std::vector<std::string> settings(const framework::params::IniSectionDecl& decl) {
        return framework::params::loadIniSection(decl, ini);
    }
};

TEST_F(OtherTaxDemo, TheBenefitApplicationImportsTheSickLeaveOfMarch) {
    db::Table heads = table(bolMainTable()), part1 = table(bolAdd1Table()), part2 = table(bolAdd2Table()),
              book = table(*schema::reportSchema().find("bol_spr"));
    // The book is filled before the report is created. The empty code belongs to the total row.
    for (const char* code : {"1", "2", "3", "4", ""}) book.insert(db::FieldValues{{"nstr", code}});
    const BenefitTables tables{heads, part1, part2, book};
    const auto recno = createBenefit(tables, {2026, 3, 1}, {2026, 3, 31});
    const auto outcome = importBenefit(tables, recno, settings(benefitImportDecl()), {.vuzIni = ini});
    // ASSERT, because the rows read below mean nothing if the import changed nothing.
    ASSERT_TRUE(outcome.changed) << outcome.text;
    const std::string key((*heads.get(recno))["pkey"].text());
    // The five first days (250) and the nine at the fund's expense (450) make one row of cause 1.
    const auto rows = benefitRows(part2, key);
    // Both parts of the sick leave share one row: 5 + 9 = 14 days and 250 + 450 = 700, of which n6
    // and n8 hold the fund's 9 days and 450.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["n3"].decimal(), db::Decimal(1));
    EXPECT_EQ(rows[0]["n4"].text(), "02.03.2026 - 15.03.2026");
    EXPECT_EQ(rows[0]["n5"].decimal(), db::Decimal(14));
    EXPECT_EQ(rows[0]["n6"].decimal(), db::Decimal(9));
    EXPECT_EQ(rows[0]["n7"].decimal(), db::Decimal(700));
    EXPECT_EQ(rows[0]["n8"].decimal(), db::Decimal(450));
    EXPECT_EQ(benefitRows(part1, key)[0]["n2"].decimal(), db::Decimal(700));
}

TEST_F(OtherTaxDemo, TheIncomeTaxDeclarationImportsMarch) {
    db::Table heads = table(ndsfMainTable()), rows = table(ndsfAddTable()),
              book = table(*schema::reportSchema().find("ndsf_spr")), nal = table(schema::nal());
    for (const char* code : {"01", "03", "04"}) book.insert(db::FieldValues{{"nstr", code}});
    const IncomeTaxTables tables{heads, rows, book};
    const auto recno = createIncomeTax(tables, {2026, 3, 1}, {2026, 3, 31}, 0, {});
    const auto outcome = importIncomeTax(tables, nal, recno, settings(incomeTaxImportDecl()),
                                         {.vuzIni = ini, .sickLeavePaid = [] { return false; }});
    ASSERT_TRUE(outcome.done()) << outcome.text;
    // March's pay of code 6100 (10000, 10000, 3000, 10000 and 5000 of one without a card) and its tax
    // 5010 (1800, 1800, 540, 1800) paid in full, with the register's quarter of 2000 and 300.
    const auto lines = incomeTaxRows(rows, (*heads.get(recno))["pkey"].text());
    // Rows come in the order of the book, 01, 03 and 04. Income is 38000 + 2000 = 40000 and tax
    // 5940 + 300 = 6240; the last two rows agree because the tax was paid in full.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["summe"].decimal(), db::Decimal(40000));
    EXPECT_EQ(lines[1]["summe"].decimal(), db::Decimal(6240));
    EXPECT_EQ(lines[2]["summe"].decimal(), db::Decimal(6240));
}

}  // namespace
}  // namespace pelt::reports::tax
