// The register's workbook through its installed template with three issued and three received invoices
// in September and December 2026: each invoice with its amounts and number, the totals without a number,
// and the head's period as typed.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "reports/tax/invoice_register_prints.h"
#include "reports/tax/register_fixture.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"

namespace pelt::reports::tax {
namespace {

using test::day;

// Writes the register's tables for one month, fills the workbook template beside them and compares
// the whole document line by line, so the order of the expected lines matters. A new database for
// each month keeps the two runs apart.
TEST(RegisterWorkbookTemplate, ShowsEveryInvoiceTheTotalsAndThePeriod) {
    std::set<std::string> rendered;
    for (const int month : {9, 12}) {
        SCOPED_TRACE(month);
        test::RegisterFixture f;
        // The month is padded to two digits, giving 2026-09-15, the form in which the tables store
        // dates.
        const std::string date = fmt::format("2026-{:02}-15", month);
        for (int r = 1; r <= 3; ++r) {
            // f33 and f9 are left out on purpose. The expected row then has an empty kind and "0"
            // as tax number, which goes with the issued dialog chosen below.
            f.nal2_1.insert(db::FieldValues{{"f7", std::to_string(r)},
                                            {"f1", day(date.c_str())},
                                            {"f3", std::to_string(10 + r)},
                                            {"f8", fmt::format("Покупець {}", r)},
                                            {"f30", db::Decimal(1200 * r)},
                                            {"f17", db::Decimal(1000 * r)},
                                            {"f28", db::Decimal(200 * r)}});
            // The same amount goes into f6 and f9, so the expected row has it twice and an "X" in
            // the column after f9.
            f.nal1_1.insert(db::FieldValues{{"f1", r},
                                            {"f2", day(date.c_str())},
                                            {"f4", fmt::format("Продавець {}", r)},
                                            {"f6", db::Decimal(600 * r)},
                                            {"f9", db::Decimal(600 * r)}});
        }
        // The quarter is 3 for September and 4 for December. The head line must repeat these typed
        // values, although the period passed below is a single month.
        f.nal1_main.insert(db::FieldValues{{"h4", "12"}, {"h7", "2026"}, {"h8", month == 9 ? "3" : "4"},
                                           {"h9", fmt::format("{:02}", month)}, {"h10", "Ліс"},
                                           {"h20", day(date.c_str())}});
        // Only the director's code is set in the card, so the director's line ends with a number
        // and the accountant's line with the name.
        writeRegisterWorkbookTables(f.dir.path(), f.nal2_1, f.nal1_1, f.nal1_main,
                                    {{2026, month, 1}, {2026, month, month == 9 ? 30 : 31}}, PrintDialog::Issued,
                                    {"Петренко", "Іваненко", "Директор", "Бухгалтер"}, {.bossIdkod = "1234567890"},
                                    {});
        const std::string shown = fmt::format("15.{:02}.2026", month);
        std::vector<std::string> lines = {
            "Реєстр виданих та отриманих податкових накладних", "02 Номер порції реєстру: 12",
            fmt::format("03 Звітний (податковий) період: 2026 рік, квартал {}, місяць {:02}", month == 9 ? 3 : 4, month),
            "04 Платник: Ліс", "Дата подання реєстру: " + shown, "Директор ____________ Петренко 1234567890",
            "Бухгалтер ____________ Іваненко", "РОЗДІЛ І. ВИДАНІ ПОДАТКОВІ НАКЛАДНІ"};
        // Cells are joined with "|". For r = 2 in September the line starts
        // 2|15.09.2026|12||Покупець 2|0|2400.00|2000.00|400.00.
        for (int r = 1; r <= 3; ++r)
            lines.push_back(fmt::format("{}|{}|{}||Покупець {}|0|{}.00|{}.00|{}.00|0.00|0.00|0.00", r, shown, 10 + r,
                                        r, 1200 * r, 1000 * r, 200 * r));
        // The factors 1, 2 and 3 add up to 6, so the totals are 6 × 1200, 6 × 1000 and 6 × 200. No
        // record is marked in f37, which leaves the second total at zero.
        lines.insert(lines.end(),
                     {"||||Усього за звітний (податковий) період||7200.00|6000.00|1200.00|0.00|0.00|0.00",
                      "||||З них включено до уточнюючих розрахункiв за звiтний (податковий) перiод||0.00|0.00|0.00|"
                      "0.00|0.00|0.00",
                      "РОЗДІЛ ІІ. ОТРИМАНІ ПОДАТКОВІ НАКЛАДНІ"});
        for (int r = 1; r <= 3; ++r)
            lines.push_back(fmt::format("{}|{}||||Продавець {}||{}.00|0.00|0.00|{}.00|X|0.00|0.00|0.00|0.00", r,
                                        shown, r, 600 * r, 600 * r));
        // 6 × 600 = 3600 in both filled columns. The expected document ends here, without a second
        // total as in the issued section.
        lines.push_back("|||||Усього за звітний період||3600.00|0.00|0.00|3600.00|0.00|0.00|0.00|0.00|0.00");
        pelt::test::expectDocumentLines(kWorkbookTemplate,
                                        pelt::test::filledTemplateLines(f.dir / kWorkbookTemplate, rendered), lines);
    }
    // The set is handed to filledTemplateLines in both months and touched nowhere else in the
    // test, so it is compared after the loop.
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::tax
