/*
 * Sets up a register window over a single report table: it opens adi_tp, fixes the run's date and
 * name, and sets the build and print hooks around the functions it is given. Both hooks point into
 * the parts, which must outlive them.
 */
#include "reports/annexes/ui/form7_register_parts.h"

#include "framework/report/report_host.h"

namespace pelt::reports::annexes::ui {

void addReportLinesParts(RegisterParts& parts, ReportLines lines, LinesPrints prints) {
    db::Container& reports = parts.host->reports();
    // Checked before anything is added, so a failure leaves the parts as they were.
    if (!reports.hasTable("adi_tp")) throw framework::report::ReportOpenError("Немає таблиці звітів adi_tp.");
    const db::Table& adiTp =
        *parts.moreSources.emplace_back(std::make_unique<db::Table>(db::Table::stored(reports, "adi_tp")));
    framework::reg::RegisterForm* form = parts.form.get();
    const auto& decl = form->registerDecl();
    // The run carries the form name only when the register declares a builtByField; otherwise the
    // name is empty.
    const RegisterRun run{form->identity().ddate, decl.builtByField.empty() ? std::string() : decl.formName};
    const db::Table& source = *parts.source;
    // `&source` refers to the table that parts.source owns, not to the local name, so it stays
    // valid after this function returns.
    parts.build = [form, &source, lines = std::move(lines), run] {
        return buildReportRegister(form->table(), source, lines, run);
    };
    // Read once here, so every print of this window uses the same answer.
    const bool separated = parts.host->settingIsOne("MY_SEPARAT");
    parts.print = [form, &adiTp, run, separated,
                   prints = std::move(prints)](print::PrintRequisites requisites) {
        return prints(form->table(), adiTp, run, separated, requisites);
    };
}

}  // namespace pelt::reports::annexes::ui
