/*
 * Registers the two tax invoice registers, t_2 for issued and t_1 for received invoices. Both go
 * through open, which gathers the organisation's settings, paths and callbacks in hooksFor and
 * passes them to the chosen opener. The hooks are built afresh at each opening, so they follow the
 * organisation that is current then.
 */
#include "app/invoice_register_forms.h"

#include <QFile>

#include "app/form_registry.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/work_folder.h"
#include "reports/tax/ui/invoice_register_windows.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace tax = reports::tax;

tax::ui::RegisterHooks hooksFor(MainWindow& window) {
    const shell::AppState& s = shell::appState();
    tax::ui::RegisterHooks h;
    // Made first, so a report database that fails with a DbError ends the opening before the rest
    // is collected.
    h.reports = std::make_shared<db::Container>(shell::reportDatabaseOf(s.DB_R_PATH));
    h.systemDatabase = s.DB_SYS_PATH / shell::kSystemDatabase;
    h.org = s.CURRENT_ORG;
    h.vuzIni = s.lcfileini;
    h.sabFolder = fs::workFolder();
    h.edrpou = s.settingText("EDRPOU");
    h.rName = s.settingText("R_NAME");
    h.signatories = {s.settingText("BOSS"), s.settingText("BUH"), s.settingText("BOSS_NAME"),
                     s.settingText("BUH_NAME")};
    h.curDate = s.settingDate("CUR_DATE");
    h.software = framework::tax_xml::softwareName(s.lcfileini);
    // A callback, so the date is asked for whenever it is needed, while curDate above is the
    // setting as it stood at opening.
    h.today = [] { return shell::today(); };
    h.print = [&window](const print::PrintJob& job) {
        const print::PrintResult r = print::renderPrint(job, print::programRepFolder());
        // A failed rendering ends with its message; no preview is shown for it.
        if (!r.ok) {
            shell::messages().show(shell::MessageIcon::Stop, "Друк", r.error);
            return;
        }
        print::previewHtml(QString::fromStdString(r.html), &window);
    };
    // The lambda supplies the one-argument form: the default empty period of runReportTemplate is
    // not part of its function type.
    h.runRep = [](const std::filesystem::path& templ) { runReportTemplate(templ); };
    h.discard = [](const std::filesystem::path& file) {
        QFile f(QString::fromStdString(file.string()));
        // The trash comes first so the user can get the file back; it is deleted outright only
        // where moving it to the trash fails.
        if (!f.moveToTrash()) f.remove();
    };
    h.place = [&window](QWidget* w) { window.addSubWindow(w); };
    return h;
}

QWidget* open(MainWindow& window, QWidget* (*opener)(tax::ui::RegisterHooks)) {
    try {
        // hooksFor is called inside the try so that its DbError, too, becomes a message and a null
        // widget.
        return opener(hooksFor(window));
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace

void registerInvoiceRegisterForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("t_2", [&window](const shell::menu::FormValues&, QWidget*) {
        return open(window, tax::ui::openIssuedRegister);
    });
    forms.registerForm("t_1", [&window](const shell::menu::FormValues&, QWidget*) {
        return open(window, tax::ui::openReceivedRegister);
    });
}

}  // namespace pelt::app
