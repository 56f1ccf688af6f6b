/*
 * Fills the form registry with factories for the annual report windows, their row books and the
 * list that opens an annex from a stored header. Declarations are built during registration, while
 * a window is made only when its lambda is called with the opening values. The lambdas hold the
 * main window, and in the header list also the registry, by reference, so both must outlive them.
 * Annual forms pass an identity check before they open; annexes go on to openAnnexWindow with the
 * annual print attached. The header list looks at what is already registered, so it has to come
 * last.
 */
#include "app/annual_forms.h"

#include <array>
#include <memory>

#include "app/annex_forms.h"
#include "app/check_setup.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/row_book_opener.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/params/ui/row_picker_dialog.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "reports/annual/annex_headers.h"
#include "reports/annual/balance_annexes.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/form9.h"
#include "reports/annual/older_annexes.h"
#include "reports/annual/part_prints.h"
#include "reports/annual/second_parts.h"
#include "reports/annual/ui/annex_header_window.h"
#include "reports/annual/ui/annual_form_window.h"
#include "reports/annual/ui/annual_two_part_window.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {

namespace {

using framework::rowbook::RowBookDecl;

// The first member is both the table and the name the book is registered under. Entries that stop
// after the caption leave the remaining members at their defaults; only the Form 5 book sets them.
constexpr std::array<RowBookDecl, 5> kRowBooks{{
    {"d_14y_spr", "Справочник - форма №5", "Формула", "Формула 2", reports::annual::kForm5BookHint},
    {"d_15y_spr", "Справочник - форма №6"},
    {"d_22y_spr", "Справочник - форма №9"},
    {"d_26y_n_spr", "Довідник - форма №14"},
    {"d_2y_spr", "Справочник - форма №15"},
}};

// The window's wiring: the shared toolbars, the send folder of the treasury file, the check window and
// the prints' preview.
reports::annual::ui::AnnualWiring annualWiring(MainWindow& window) {
    // A new set of callbacks is made for each opened report. They keep a reference to the main
    // window and look nothing up until they are called.
    return {
        .toolbars = &window.toolbars(),
        .sendFolder =
            [&window] {
                // The flag is not read after the call: only the chosen folder goes back to the
                // report window.
                bool lRound = false;
                return exchange::form_dialogs::ui::path_send_to_k(&window, lRound);
            },
        .check = [&window](const framework::report::ReportForm& form,
                           bool runAtOnce) { window.addSubWindow(checkWindowFor(form, runAtOnce)); },
        .preview =
            [&window](const std::string& html) { print::previewHtml(QString::fromStdString(html), &window); },
        .signatureRows = [&window] { return print::ui::askSignatureRows(&window); }};
}

// Registers `name` to open `open(decl, id, wiring, parent)` with the identity the parameter dialog hands
// over.
template <typename Decl, typename Open>
void registerAnnualReport(FormRegistry& forms, MainWindow& window, const std::string& name, Decl made,
                          Open open) {
    // The declaration is put on the heap once and shared by the copies of the lambda, so its
    // address stays the same for every window opened under this name, however the callable is
    // copied or moved.
    auto decl = std::make_shared<const Decl>(std::move(made));
    forms.registerForm(
        name, [decl, open, &window](const shell::menu::FormValues& values, QWidget* parent) -> QWidget* {
            // The values are checked at each opening, not at registration. Without an identity the
            // user gets the message, `open` is not called and the caller receives a null window.
            const auto id = reports::annual::ui::annualIdentity(values);
            if (!id) {
                shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
                return nullptr;
            }
            return open(*decl, *id, annualWiring(window), parent);
        });
}

}  // namespace

// "Додати одну" of the programme lists (d_29y, frmdDod23): a row per programme chosen in "Вставка записи",
// until it is cancelled.
void insertProgrammeRows(reports::annexes::AnnexReport& report, QWidget* parent) {
    // The setting is read once, so all rows added in one run carry the same code. Rescaling to 0
    // decimals before taking the mantissa gives the whole number: 12.00 yields 12, not 1200.
    const std::int64_t kvk = shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa();
    for (;;) {
        const framework::params::PickerResult picked =
            framework::params::runRowPicker(framework::params::PickerKind::KpkInsert, "",
                                            std::to_string(report.form().identity().nkpk), parent);
        const auto kpk = db::Decimal::parse(picked.kpk);
        // A confirmed choice whose code does not parse as a number ends the loop just as
        // cancelling does. Rows inserted in earlier rounds stay in the report.
        if (!picked.confirmed || !kpk) return;
        reports::annual::insertProgrammeRow(report.form(), kpk->rescaled(0).mantissa(), kvk);
    }
}

namespace {

// An annual annex on the annex window, printed by the annual print after its signatures-page question;
// `insert` in place of its declared "Додати одну" where given.
void registerAnnualAnnex(FormRegistry& forms, MainWindow& window, framework::annex::AnnexDeclaration annex,
                         framework::annex::AnnexHooks hooks, reports::annual::AnnexPrintDecl printed,
                         std::function<void(reports::annexes::AnnexReport&)> insert = {}) {
    // Must be made before the registration call: the lambda there moves `annex` into its capture,
    // and the order in which arguments are evaluated is not fixed, so building it in place could
    // read a moved-from annex.
    const framework::report::FormDeclaration decl = framework::annex::annexFormDeclaration(annex);
    forms.registerForm(
        decl, [annex = std::move(annex), hooks = std::move(hooks), printed = std::move(printed),
               insert = std::move(insert), &window](const shell::menu::FormValues& values, QWidget* parent) {
            reports::annexes::ui::AnnexExtras extras;
            // The print declaration is copied into the callback, so it does not depend on the
            // registered lambda. The signature rows are asked for at each print, not when the
            // window opens.
            extras.formPrint = [&window, printed](reports::annexes::AnnexReport& report) {
                return reports::annual::annexReportPrint(report.form(), report.host(), printed,
                                                         print::ui::askSignatureRows(&window));
            };
            extras.insert = insert;
            // `extras` is local to this opening and can be moved, whereas `hooks` is copied
            // because the registered lambda needs it again for the next window.
            return openAnnexWindow(annex, values, parent,
                                   {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)},
                                   std::move(extras), hooks);
        });
}

}  // namespace

void registerAnnualForms(FormRegistry& forms, MainWindow& window) {
    // `book` refers to an element of the static array, so the reference captured below stays valid
    // after the loop. Iterating over copies would leave the lambdas with dangling references.
    for (const RowBookDecl& book : kRowBooks)
        forms.registerForm(std::string(book.table), [&book, &window](const auto&, QWidget*) {
            // The database path is read when the book opens, so a path changed after registration
            // is used by the next window.
            return openRowBook(book, shell::appState().PATH_MAIN_DB, window);
        });
    namespace annual = reports::annual;
    // Forms 5 and 6 open in the two-part window; Forms 9, 14 and 15 use the plain one. The second
    // parts of 5 and 6 also have names of their own and open in the plain window.
    registerAnnualReport(forms, window, std::string(annual::kForm5Name), annual::form5(),
                         annual::ui::openAnnualTwoPart);
    registerAnnualReport(forms, window, std::string(annual::kForm6Name), annual::form6(),
                         annual::ui::openAnnualTwoPart);
    registerAnnualReport(forms, window, std::string(annual::kForm9Name), annual::form9(),
                         annual::ui::openAnnualForm);
    registerAnnualReport(forms, window, std::string(annual::kForm14Name), annual::form14(),
                         annual::ui::openAnnualForm);
    registerAnnualReport(forms, window, std::string(annual::kForm15Name), annual::form15(),
                         annual::ui::openAnnualForm);
    registerAnnualReport(forms, window, std::string(annual::kForm5SecondPartName), annual::form5SecondPart(),
                         annual::ui::openAnnualForm);
    registerAnnualReport(forms, window, std::string(annual::kForm6SecondPartName), annual::form6SecondPart(),
                         annual::ui::openAnnualForm);
    // Annexes 22 and 23 derive their print from the same declaration that describes their grid;
    // 28y and 29y bring separate print declarations.
    registerAnnualAnnex(forms, window, annual::annex22(), annual::annex22Hooks(),
                        annual::gridPrint(annual::annex22()));
    registerAnnualAnnex(forms, window, annual::annex23(), annual::annex23Hooks(),
                        annual::gridPrint(annual::annex23()));
    registerAnnualAnnex(forms, window, annual::annex28y(), annual::annex28yHooks(), annual::annex28yPrint());
    registerAnnualAnnex(
        forms, window, annual::annex29y(), annual::annex29yHooks(), annual::annex29yPrint(),
        [&window](reports::annexes::AnnexReport& report) { insertProgrammeRows(report, &window); });
}

void registerAnnexHeaderList(FormRegistry& forms, MainWindow& window) {
    namespace annual = reports::annual;
    // One registered target is enough to offer the list, so the form actually asked for is checked
    // again on opening.
    if (!forms.isRegistered(annual::kAnnex15Form) && !forms.isRegistered(annual::kOverdueNoteForm)) return;
    forms.registerForm(
        "dod15_pre", [&forms, &window](const shell::menu::FormValues& values, QWidget* parent) -> QWidget* {
            // The first value names the annex form and the second its caption. Each pointer is
            // null when the value is absent or not text; with a single value the form name serves
            // as the caption.
            const auto* form = values.empty() ? nullptr : std::get_if<std::string>(&values[0]);
            const auto* caption = values.size() < 2 ? nullptr : std::get_if<std::string>(&values[1]);
            if (form == nullptr || !forms.isRegistered(*form)) {
                shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                                       "Вікно додатка не зареєстровано.");
                return nullptr;
            }
            const std::filesystem::path file = shell::reportDatabaseOf(shell::appState().DB_R_PATH);
            const std::string_view headers = annual::headerTableOf(*form);
            // A missing file leaves the pointer null, and the test below checks it before asking
            // for the table, so a missing file and a missing table end in the same message.
            auto reports = std::filesystem::exists(file) ? std::make_unique<db::Container>(file) : nullptr;
            if (!reports || !reports->hasTable(headers)) {
                shell::messages().show(shell::MessageIcon::Stop, "Помилка",
                                       "Немає таблиці " + std::string(headers) + " у базі звітів.");
                return nullptr;
            }
            // The window takes over the open container. The form name is copied into the callback
            // because `form` points into `values`, which need not exist any more when a header is
            // chosen.
            return new annual::ui::AnnexHeaderWindow(
                std::move(reports), headers, caption != nullptr ? *caption : *form,
                [&forms, &window, name = *form](const std::string& pkey, text::Date datvz) {
                    if (QWidget* annex = forms.open(
                            name, {shell::menu::text(pkey), shell::menu::text(text::toDayMonthYear(datvz))},
                            &window))
                        window.addSubWindow(annex);
                },
                parent);
        });
}

}  // namespace pelt::app
