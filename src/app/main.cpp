#include <QApplication>
#include <clocale>
#include <filesystem>

#include "app/admin_forms.h"
#include "app/annex_forms.h"
#include "app/annual_forms.h"
#include "app/balance_forms.h"
#include "app/branch_forms.h"
#include "app/command_handler.h"
#include "app/energy_forms.h"
#include "app/estimate_forms.h"
#include "app/exchange_forms.h"
#include "app/execution_forms.h"
#include "app/fund_forms.h"
#include "app/invoice_register_forms.h"
#include "app/labour_forms.h"
#include "app/main_window.h"
#include "app/other_tax_forms.h"
#include "app/output_forms.h"
#include "app/payroll_forms.h"
#include "app/pelt_application.h"
#include "app/pension_forms.h"
#include "app/qt_message_sink.h"
#include "app/qt_startup_ui.h"
#include "app/qt_translations.h"
#include "app/report_pad_procedures.h"
#include "app/self_supporting_forms.h"
#include "app/shell_forms.h"
#include "app/tables/all_report_tables.h"
#include "app/title_fit.h"
#include "app/treasury_forms.h"
#include "app/vat_forms.h"
#include "app/work_time_forms.h"
#include "exchange/archive/receive_marker.h"
#include "framework/base/ui/masked_box_click.h"
#include "platform/fs/work_folder.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/startup/startup.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    pelt::app::registerAllReportTables();
    pelt::app::PeltApplication app(argc, argv);
    pelt::app::installQtTranslations(app);
    app.installEventFilter(new pelt::framework::MaskedBoxClick(&app));
    pelt::app::installTitleFit(app);
    pelt::shell::installMessageSink(std::make_unique<pelt::app::QtMessageSink>());
    // Made now, so that no print meets its failure later; it goes when main returns.
    try {
        pelt::fs::workFolder();
    } catch (const std::filesystem::filesystem_error& e) {
        pelt::shell::messages().show(pelt::shell::MessageIcon::Stop, "Помилка", e.what());
        return 1;
    }
    pelt::app::FormRegistry forms;
    pelt::app::MainWindow window;
    pelt::app::CommandHandler commands(window, forms);
    pelt::app::QtStartupUi ui(window, commands);
    pelt::app::registerShellForms(forms, commands, window, ui);
    pelt::app::registerTreasuryForms(forms, {.toolbars = &window.toolbars(),
                                             .show = [&window](QWidget* w) { window.addSubWindow(w); },
                                             .actions = pelt::app::treasuryActions(&window)});
    pelt::app::registerAdminForms(forms, commands, window);
    pelt::app::registerReportPadProcedures(forms, commands, window);
    pelt::app::registerEstimateForms(forms, commands, window);
    pelt::app::registerBalanceForms(forms, window);
    pelt::app::registerExchangeForms(forms, commands, window);
    pelt::app::registerOutputForms(forms, window);
    pelt::app::registerPayrollForms(forms, window);
    pelt::app::registerEnergyForms(forms, window);
    pelt::app::registerFundForms(forms, window);
    pelt::app::registerVatForms(forms, window);
    pelt::app::registerOtherTaxForms(forms, window);
    pelt::app::registerExecutionForms(forms, window);
    pelt::app::registerBranchForms(forms, window);
    pelt::app::registerInvoiceRegisterForms(forms, window);
    pelt::app::registerWorkTimeForms(forms, window);
    pelt::app::registerPensionForms(forms, window);
    pelt::app::registerLabourForms(forms, window);
    pelt::app::registerSelfSupportingForms(forms, window);
    pelt::app::registerAnnualForms(forms, window);
    pelt::app::registerAnnexForms(forms, {.toolbars = &window.toolbars(),
                                          .dialogs = pelt::app::annexDialogs(&window),
                                          .show = [&window](QWidget* w) { window.addSubWindow(w); }});
    pelt::app::registerAnnexHeaderList(forms, window);

    pelt::shell::Startup startup(ui, {.startFolder = std::filesystem::current_path(),
                                      .executable = std::filesystem::read_symlink("/proc/self/exe"),
                                      .repair = pelt::app::startupStructureRepair(window),
                                      .finishInterrupted = [] {
                                          const auto& state = pelt::shell::appState();
                                          pelt::exchange::archive::finishInterruptedReceives(
                                              state.DB_SYS_PATH / pelt::shell::kSystemDatabase,
                                              state.PROJ_PATH);
                                      }});
    if (startup.run() != pelt::shell::StartupEnd::EventLoop) return 0;
    return QApplication::exec();
}
