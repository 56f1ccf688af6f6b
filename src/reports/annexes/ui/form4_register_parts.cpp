/*
 * Fills a Form 4 register window's parts with its source tables and two hooks, one that builds the
 * register and one that prints it. The tables are opened at once and kept in the parts, so a
 * missing one stops the setup before any hook is set. The hooks hold plain pointers and references
 * into the parts, which must therefore outlive every call of them.
 */
#include "reports/annexes/ui/form4_register_parts.h"

#include "framework/report/report_host.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/kpk/form4_register_kpk.h"

namespace pelt::reports::annexes::ui {
namespace {

// The tables are opened in the order written, so if both form43 and adi_tp are missing, the error
// names form43. Each is owned by parts.moreSources through a unique_ptr, so the references handed
// out stay valid when the vector grows.
Form4Sources openSources(RegisterParts& parts) {
    db::Container& reports = parts.host->reports();
    const auto open = [&](const std::string& name) -> const db::Table& {
        if (!reports.hasTable(name))
            throw framework::report::ReportOpenError("Немає таблиці звітів " + name + ".");
        return *parts.moreSources.emplace_back(std::make_unique<db::Table>(db::Table::stored(reports, name)));
    };
    return {*parts.source, open("form42"), open("form43"), open("form44"), open("adi_tp")};
}

void setBuild(RegisterParts& parts, const Form4Build& build) {
    framework::reg::RegisterForm* form = parts.form.get();
    // The sources are opened while the lambda is created, not when it runs.
    parts.build = [form, sources = openSources(parts), build] {
        return buildForm4Register(form->table(), sources, build);
    };
}

}  // namespace

// The build and the print share one Form4Build, so both work with the same date and material kind.
// MY_SEPARAT is read here once; a later change does not reach hooks already set.
void addForm4RegisterParts(RegisterParts& parts, const std::string& f4Mat) {
    framework::reg::RegisterForm* form = parts.form.get();
    const Form4Build build{form->identity().ddate, form4MaterialKind(f4Mat), form->registerDecl().formName};
    setBuild(parts, build);
    const Form4PrintChoice choice{parts.qvartal, false, parts.host->settingIsOne("MY_SEPARAT")};
    parts.print = [form, build, choice](print::PrintRequisites requisites) {
        return std::vector{form4RegisterPrint(form->table(), build, choice, std::move(requisites))};
    };
}

// Differs from the plain register in taking its build from kpk::form4KpkBuild and in a print that
// needs only the date, not the material kind.
void addForm4KpkRegisterParts(RegisterParts& parts, const std::string& f4Mat) {
    framework::reg::RegisterForm* form = parts.form.get();
    const text::Date date = form->identity().ddate;
    setBuild(parts, kpk::form4KpkBuild(date, form4MaterialKind(f4Mat)));
    parts.print = [form, date](print::PrintRequisites requisites) {
        return std::vector{kpk::form4KpkPrint(form->table(), date, std::move(requisites))};
    };
}

}  // namespace pelt::reports::annexes::ui
