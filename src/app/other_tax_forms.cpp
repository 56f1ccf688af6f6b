#include "app/other_tax_forms.h"

#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/vat_forms.h"
#include "framework/rowbook/ui/section_book_window.h"
#include "reports/tax/nds_org.h"
#include "reports/tax/ui/ndsf_windows.h"
#include "reports/tax/ui/prkp_windows.h"
#include "shell/core/app_state.h"

namespace pelt::app {
namespace {

namespace tax = reports::tax;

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

}  // namespace

void registerOtherTaxForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("prkp", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            tax::ui::TaxHooks hooks = taxHooks(window);
            tax::ui::CommunalOrg org = communalOrg(hooks);
            auto* set = new tax::ui::PrkpWindows(reportDatabase(), std::move(hooks), std::move(org));
            return set->listWindow();
        });
    });
    forms.registerForm("ndsf_spr", [](const shell::menu::FormValues&, QWidget*) {
        return opened([]() -> QWidget* {
            std::vector<std::pair<std::string, int>> sections;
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
    forms.registerForm("ndsf", [&window](const shell::menu::FormValues&, QWidget*) {
        return opened([&window]() -> QWidget* {
            tax::ui::TaxHooks hooks = taxHooks(window);
            tax::IncomeTaxOrg globals{
                .rName = hooks.rName, .edrpou = hooks.edrpou, .boss = hooks.boss, .buh = hooks.buh};
            auto* set = new tax::ui::NdsfWindows(reportDatabase(), std::move(hooks), std::move(globals));
            return set->listWindow();
        });
    });
}

}  // namespace pelt::app
