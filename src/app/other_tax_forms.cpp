/*
 * Connects form names to the tax windows and gathers the data those windows need. Each
 * registration hands opened a callback that builds the window, so the settings are read when a
 * form is opened and not when it is registered. The prkp, ndsf and bol callbacks create a window
 * set and return its list window, while the two reference books are described entirely by the
 * values passed to SectionBookWindow. Several callbacks keep a reference to the main window, which
 * must therefore outlive their use.
 */
#include "app/other_tax_forms.h"

#include "app/form_registry.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "app/vat_forms.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "framework/rowbook/ui/section_book_window.h"
#include "platform/fs/work_folder.h"
#include "reports/tax/nds_org.h"
#include "reports/tax/ui/bol_windows.h"
#include "reports/tax/ui/ndsf_windows.h"
#include "reports/tax/ui/prkp_windows.h"
#include "reports/tax/ui/strrax_pages.h"
#include "shell/core/app_state.h"

namespace pelt::app {
namespace {

namespace tax = reports::tax;

// Joins two sources: the application state gives the payer's identity and address, while the
// setting helper looks up KVED, KOD_OBL and KOD_DPI in the system database for the organisation
// named in the hooks. KVED goes into both the payer and the settings part, so a change to how it
// is read must cover both. The signatories come from the hooks. The hooks are read here by
// reference, so call this before they are moved from.
tax::ui::CommunalOrg communalOrg(const tax::ui::TaxHooks& hooks) {
    const shell::AppState& state = shell::appState();
    const auto setting = [&](const char* name) {
        return tax::orgSettingIn(hooks.systemDatabase, hooks.org, name);
    };
    return {.payer = {.edrpou = state.settingText("EDRPOU"),
                      .kved = setting("KVED"),
                      .address = state.gadres,
                      .phone = state.gtelef,
                      .town = state.gtown,
                      .postcode = state.gpostcode,
                      .koatuu = state.settingText("KOATUU"),
                      .name = state.settingText("USTANOVA")},
            .settings = {.kodObl = setting("KOD_OBL"),
                         .kodDpi = setting("KOD_DPI"),
                         .kved = setting("KVED"),
                         .boss = hooks.boss,
                         .buh = hooks.buh}};
}

// Copies the organisation and signatory texts as they stand when the window is opened, so a later
// change of settings does not reach the copies. The signature question is passed as a callback
// instead and is asked when the callback runs, over the main window.
tax::ui::BenefitHooks benefitHooks(MainWindow& window) {
    const shell::AppState& state = shell::appState();
    return {.org = {.rName = state.settingText("R_NAME"),
                    .address = state.gadres,
                    .edrpou = state.settingText("EDRPOU"),
                    .mfo = state.gmfo},
            .print = {.bossName = state.settingText("BOSS_NAME"),
                      .boss = state.settingText("BOSS"),
                      .buhName = state.settingText("BUH_NAME"),
                      .buh = state.settingText("BUH"),
                      .nl = static_cast<int>(state.settingNumber("NL").rounded(0).mantissa()),
                      .valuta = state.settingText("VALUTA")},
            .sabFolder = fs::workFolder(),
            .runRep = templateRunner({}),
            .signatureRows = [&window] { return print::ui::askSignatureRows(&window); }};
}

}  // namespace

void registerOtherTaxForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("prkp", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            tax::ui::TaxHooks hooks = taxHooks(window);
            // communalOrg has to run before the next statement moves the hooks away; afterwards
            // their strings could no longer be relied on.
            tax::ui::CommunalOrg org = communalOrg(hooks);
            auto* set = new tax::ui::PrkpWindows(reportDatabase(), std::move(hooks), std::move(org));
            return set->listWindow();
        });
    });
    forms.registerForm("ndsf_spr", [](const shell::menu::FormValues&, QWidget*) {
        return opened([]() -> QWidget* {
            std::vector<std::pair<std::string, int>> sections;
            // Sections are numbered from 1 while the title array is indexed from 0: the title at
            // index 0 gets section 1, the one at index 1 gets section 2. The order of
            // kSectionTitles thus decides the numbers.
            for (std::size_t i = 0; i < std::size(tax::kSectionTitles); ++i)
                sections.emplace_back(tax::kSectionTitles[i], int(i + 1));
            return new framework::rowbook::SectionBookWindow(
                reportDatabase(),
                {.table = "ndsf_spr",
                 .caption = "Довідник для податковой декларації з податку на доходи фізичних осіб",
                 .columns = {{"nstr", QStringLiteral("Код"), 60},
                             {"gr", QStringLiteral("Раздел"), 50},
                             {"cname", QStringLiteral("Наименование"), 400},
                             {"vval", QStringLiteral("Значення"), 100}},
                 .sections = std::move(sections),
                 .add = tax::addIncomeTaxBookRow,
                 .modal = true});
        });
    });
    forms.registerForm("strrax_new", [](const shell::menu::FormValues&, QWidget*) {
        return opened([]() -> QWidget* { return new tax::ui::StrraxPages(); });
    });
    forms.registerForm("bol_spr", [](const shell::menu::FormValues&, QWidget*) {
        return opened([]() -> QWidget* {
            return new framework::rowbook::SectionBookWindow(
                reportDatabase(), {.table = "bol_spr",
                                   .caption = "Довідник для  Заявка-Розрахунок (1 частина)",
                                   .columns = {{"nstr", QStringLiteral("Код"), 60},
                                               {"cname", QStringLiteral("Наименование"), 400}},
                                   .sections = {},
                                   .add = tax::addBenefitBookRow,
                                   .modal = true});
        });
    });
    forms.registerForm("bol", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            // Both hook structures are built afresh for this opening, so they carry the settings
            // current at that moment.
            auto* set = new tax::ui::BolWindows(reportDatabase(), taxHooks(window), benefitHooks(window));
            return set->listWindow();
        });
    });
    forms.registerForm("ndsf", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            tax::ui::TaxHooks hooks = taxHooks(window);
            // The four texts are copied out of the hooks first because the hooks are moved into
            // the window set below. Moving them earlier would leave these fields with unspecified
            // contents.
            tax::IncomeTaxOrg globals{
                .rName = hooks.rName, .edrpou = hooks.edrpou, .boss = hooks.boss, .buh = hooks.buh};
            auto* set = new tax::ui::NdsfWindows(reportDatabase(), std::move(hooks), std::move(globals));
            return set->listWindow();
        });
    });
}

}  // namespace pelt::app
