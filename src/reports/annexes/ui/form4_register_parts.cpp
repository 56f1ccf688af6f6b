#include "reports/annexes/ui/form4_register_parts.h"

#include "framework/report/report_host.h"
#include "reports/annexes/form4_register.h"

namespace pelt::reports::annexes::ui {

void addForm4RegisterParts(RegisterParts& parts, const std::string& f4Mat) {
    db::Container& reports = parts.host->reports();
    const auto open = [&](const std::string& name) -> const db::Table& {
        if (!reports.hasTable(name))
            throw framework::report::ReportOpenError("Немає таблиці звітів " + name + ".");
        return *parts.moreSources.emplace_back(std::make_unique<db::Table>(db::Table::stored(reports, name)));
    };
    const Form4Sources sources{*parts.source, open("form42"), open("form43"), open("form44"), open("adi_tp")};
    framework::reg::RegisterForm* form = parts.form.get();
    const Form4Build build{form->identity().ddate, form4MaterialKind(f4Mat), form->registerDecl().formName};
    parts.build = [form, sources, build] { return buildForm4Register(form->table(), sources, build); };
    const Form4PrintChoice choice{parts.qvartal, false, parts.host->settingIsOne("MY_SEPARAT")};
    parts.print = [form, build, choice](print::PrintRequisites requisites) {
        return form4RegisterPrint(form->table(), build, choice, std::move(requisites));
    };
}

}  // namespace pelt::reports::annexes::ui
