// The documents of the payroll reports (the breakdown and the headcount), through the print's "MS Word"
// answer and the installed templates, with three rows at 30 September and 31 December 2026: each row with
// its cells and the date line.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "reports/payroll/pay_fixture.h"
#include "reports/payroll/pay_print.h"
#include "reports/payroll/pay_print_actions.h"
#include "support/filled_template.h"
#include "support/installed_layouts.h"

namespace pelt::reports::payroll {
namespace {

class PayInstalledTemplates : public ::testing::Test, protected test::PayTree {};

// Breakdown row r (codes 2120, 2130, 2140) spends 110r, 100r from the general fund and 10r from the
// special one; headcount row r holds i*r in its column i.
TEST_F(PayInstalledTemplates, EveryDocumentTemplateShowsItsRowsAndTheDate) {
    std::set<std::string> rendered;
    const std::pair<text::Date, std::string> dates[] = {{{2026, 9, 30}, "станом на \"30\" Вересня 2026 г."},
                                                        {{2026, 12, 31}, "станом на \"31\" Грудня 2026 г."}};
    for (const auto& [date, dateLine] : dates) {
        SCOPED_TRACE(text::toStorageText(date));
        framework::report::ReportIdentity id = test::kPayReport;
        id.ddate = date;
        std::vector<std::string> breakdown = {"РОЗШИФРОВКА", dateLine},
                                 headcount = {"Чисельнiсть i грошове утримання", dateLine};
        for (int r = 1; r <= 3; ++r) {
            const std::string name = fmt::format("Рядок {}", r);
            row("A", "roz1", 10 * r,
                {{"kekv", 2110 + 10 * r},
                 {"cname", name},
                 {"f1", 110 * r},
                 {"f2", 100 * r},
                 {"f3", 10 * r}},
                id);
            breakdown.push_back(fmt::format("{}|{}|{}.00|{}.00|{}.00", 2110 + 10 * r, name, 110 * r, 100 * r, 10 * r));
            db::FieldValues cells = {{"cname", name}};
            std::string line = fmt::format("{}|{}", 10 * r, name);
            for (int i = 1; i <= 10; ++i) {
                cells.emplace_back(fmt::format("f{}", i), i * r);
                line += fmt::format("|{}.00", i * r);
            }
            row("A", "ch1", 10 * r, cells, id);
            headcount.push_back(line);
        }
        for (const auto& [form, lines] : {std::pair{"raz1", breakdown}, std::pair{"ch1", headcount}}) {
            PayReport report(payDeclaration(form), id, framework::report::ReportEnv{},
                             framework::report::currentPlaces(shell::appState()));
            std::vector<std::string> document;
            PrintDialogs dialogs{.runRep =
                                     [&](const std::filesystem::path& templ) {
                                         document = pelt::test::filledTemplateLines(templ, rendered);
                                     },
                                 .sabFolder = dir.path()};
            messages->answers = {true};
            printReport(report, dialogs, print::programRepFolder());
            pelt::test::expectDocumentLines(form, document, lines);
        }
    }
    pelt::test::expectListedLayouts(rendered);
}

}  // namespace
}  // namespace pelt::reports::payroll
