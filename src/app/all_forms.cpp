/*
 * Calls the registration function of each form area once, in a fixed order, all on the same
 * registry. The areas that need menu commands also get the command handler, and the start-up
 * window object goes to the shell forms alone. The treasury and annex areas don't take the main
 * window: they get a struct of toolbars and callbacks built from it here. An exception from a
 * registration is not caught, so the areas after it stay unregistered.
 */
#include "app/all_forms.h"

#include "app/admin_forms.h"
#include "app/annex_forms.h"
#include "app/annual_forms.h"
#include "app/balance_forms.h"
#include "app/branch_forms.h"
#include "app/energy_forms.h"
#include "app/estimate_forms.h"
#include "app/exchange_forms.h"
#include "app/execution_forms.h"
#include "app/fund_forms.h"
#include "app/invoice_register_forms.h"
#include "app/labour_forms.h"
#include "app/other_tax_forms.h"
#include "app/output_forms.h"
#include "app/payroll_forms.h"
#include "app/pension_forms.h"
#include "app/report_pad_procedures.h"
#include "app/self_supporting_forms.h"
#include "app/shell_forms.h"
#include "app/treasury_forms.h"
#include "app/vat_forms.h"
#include "app/work_time_forms.h"

namespace pelt::app {

void registerAllForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window, QtStartupUi& ui) {
    registerShellForms(forms, commands, window, ui);
    registerTreasuryForms(forms, {.toolbars = &window.toolbars(),
                                  .show = [&window](QWidget* w) { window.addSubWindow(w); },
                                  .actions = treasuryActions(&window)});
    registerAdminForms(forms, commands, window);
    registerReportPadProcedures(forms, commands, window);
    registerEstimateForms(forms, commands, window);
    registerBalanceForms(forms, window);
    registerExchangeForms(forms, commands, window);
    registerOutputForms(forms, window);
    registerPayrollForms(forms, window);
    registerEnergyForms(forms, window);
    registerFundForms(forms, window);
    registerVatForms(forms, window);
    registerOtherTaxForms(forms, window);
    registerExecutionForms(forms, window);
    registerBranchForms(forms, window);
    registerInvoiceRegisterForms(forms, window);
    registerWorkTimeForms(forms, window);
    registerPensionForms(forms, window);
    registerLabourForms(forms, window);
    registerSelfSupportingForms(forms, window);
    registerAnnualForms(forms, window);
    // The annex openers keep this wiring for as long as they are registered, and its callback
    // holds `window` by reference, so the main window must outlive them.
    registerAnnexForms(forms, {.toolbars = &window.toolbars(),
                               .dialogs = annexDialogs(&window),
                               .show = [&window](QWidget* w) { window.addSubWindow(w); }});
    registerAnnexHeaderList(forms, window);
}

}  // namespace pelt::app
