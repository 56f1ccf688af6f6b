#include "reports/self_supporting/annex_six_sheet.h"

#include "framework/print/consolidated_lines.h"
#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "reports/annual/annual_prints.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

// The sheet's columns: the amounts with their captions.
framework::report::FormDeclaration sheetDeclaration() {
    framework::report::FormDeclaration form;
    form.formName = annexSix().formName;
    form.table = annexSix().table;
    form.amountFields = amountColumns(annexSix());
    for (const ColumnHeading& heading : annexSix().headings) {
        const auto [caption, number] = printCaption(heading.text);
        form.columns.push_back({heading.field, caption, number.empty() ? 0 : std::stoi(number), 12});
    }
    return form;
}

}  // namespace

std::optional<print::PrintJob> annexSixSheet(FixedRuleReport& report,
                                             const framework::consolidation::OrgTree& tree) {
    if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) {
        shell::messages().show(shell::MessageIcon::Information, "", "Нет данных");
        return std::nullopt;
    }
    const FixedRuleStatementForm& form = report.form();
    const framework::report::FormDeclaration sheet = sheetDeclaration();
    std::vector<annual::SheetLine> lines = annual::sheetLines(
        sheet,
        treasury::prints::subordinateReports(tree, form.table().decl(), form.condition(), false, false));
    if (!shell::messages().ask(print::kEmptyLinesTitle, print::kEmptyLinesQuestion))
        annual::dropEmptyRowNumbers(lines);
    const auto& host = report.host();
    const framework::report::ReportIdentity& id = form.identity();
    return annual::sheetPrintJob(
        sheet, {.reportLayout = "", .sheetLayout = "ad_15y_1"}, lines, id,
        print::requisitesFromSettings([&host](std::string_view key) { return host.currentSetting(key); },
                                      print::reportPeriod(id.ddate, 3)));
}

}  // namespace pelt::reports::self_supporting
