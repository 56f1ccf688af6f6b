/*
 * Opens the statement windows, the windows of annual report No. 5 and the row-book editors under
 * the names given to the form registry. For a report, the dialog's values become an identity, the
 * identity a report object, and that object moves into its window together with a callback that
 * renders and previews the print. A report whose values give no identity, or whose opening fails
 * with a report or database error, ends in a message and nullptr. Paths and settings are taken
 * from the application state when a window opens, not at registration. The callbacks hold the main
 * window by reference, so it must outlive the windows.
 */
#include "app/self_supporting_forms.h"

#include <functional>
#include <memory>
#include <optional>

#include "app/check_setup.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/row_book_opener.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "framework/rowbook/row_book.h"
#include "framework/rowbook/ui/grouped_book_window.h"
#include "platform/db/db_error.h"
#include "reports/estimate/estimate_choice.h"
#include "reports/payroll/pay_report.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/annex_six_print.h"
#include "reports/self_supporting/annex_six_sheet.h"
#include "reports/self_supporting/fixed_rule_print.h"
#include "reports/self_supporting/report_tables.h"
#include "reports/self_supporting/research_print.h"
#include "reports/self_supporting/small_balance_print.h"
#include "reports/self_supporting/statement_print.h"
#include "reports/self_supporting/ui/fixed_rule_window.h"
#include "reports/self_supporting/ui/part_five_book_window.h"
#include "reports/self_supporting/ui/part_five_type_window.h"
#include "reports/self_supporting/ui/report_five_dialog.h"
#include "reports/self_supporting/ui/report_five_pages_window.h"
#include "reports/self_supporting/ui/report_five_part_window.h"
#include "reports/self_supporting/ui/research_window.h"
#include "reports/self_supporting/ui/row_type_window.h"
#include "reports/self_supporting/ui/small_balance_window.h"
#include "reports/self_supporting/ui/statement_window.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace self_supporting = reports::self_supporting;
using framework::rowbook::RowBookDecl;

// Window name, then the book it edits.
struct BookForm {
    const char* name;
    RowBookDecl book;
};

// Forms 3 and 4 show their books' formula2 alone.
constexpr std::string_view kStatementHint =
    "Заполнение формулы: формат формулы sНОМЕРСТРОКИ+/-..., например s100+s200-s300";

// The window name and the book's table are separate keys and may be spelled differently: g_3_1_spr
// edits table g3_1_spr, and 2_f_spr edits f_2_spr. The table name must be one the report schema
// declares, or openRowBook shows a message instead of the editor.
constexpr BookForm kBooks[] = {
    {"2_f_spr", {"f_2_spr", "Справочник - форма 2 финансы"}},
    {"m_2_spr", {"m_2_spr", "Справочник - форма 2-м"}},
    {"f3_spr", {"f3_spr", "Справочник - форма №3", "", "Формула", kStatementHint}},
    {"f4_spr", {"f4_spr", "Справочник - форма №4", "", "Формула", kStatementHint}},
    {"d1s_spr", {"d1s_spr", "Справочник - додаток до річної фінансової звітності", "Частина"}},
    {"g_1_spr", {"g_1_spr", "Довідник :: Звіт №5 частина 1"}},
    {"g_2_spr", {"g_2_spr", "Довідник :: Звіт №5 частина 2"}},
    {"g_3_1_spr", {"g3_1_spr", "III. Капітальні інвестіції"}},
    {"g_3_2_spr", {"g3_2_spr", "IV. Фінансові інвестіції"}},
    {"g_3_3_spr", {"g3_3_spr", "V. Доходи і витрати"}},
    {"g_3_4_spr", {"g3_4_spr", "VI. Грошові кошти"}},
    {"g_3_5_spr", {"g3_5_spr", "Інші строки"}},
    {"g_4_1_spr", {"g4_1_spr", "VII. Забезпечення і резерви"}},
    {"g_4_2_spr", {"g4_2_spr", "VIII. Запаси"}},
    {"g_4_3_spr", {"g4_3_spr", "IX. Дебіторська заборгованість"}},
    {"g_4_4_spr", {"g4_4_spr", "X. Нестачі і втрати від псування цінностей"}},
    {"g_4_5_spr", {"g4_5_spr", "Інші строки"}},
};

// Takes a C string so that the what() of a caught exception can be passed on directly. Print
// failures have a caption of their own in preview.
void showStop(const char* what) { shell::messages().show(shell::MessageIcon::Stop, "Помилка", what); }

// A failed rendering arrives as a result with ok unset, not as an exception, so it is shown here
// and no preview opens. The html is read only when ok is set.
void preview(const print::PrintResult& result, MainWindow& window) {
    if (!result.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Друк", result.error);
        return;
    }
    // fromStdString decodes the text as UTF-8, so the renderers must deliver UTF-8 or the Cyrillic
    // text would be garbled.
    print::previewHtml(QString::fromStdString(result.html), &window);
}

// "Звіт": the signature rows asked, then the print previewed.
void printStatement(self_supporting::StatementReport& report, MainWindow& window) {
    // Asked before rendering, because the answer is an argument of the renderer. The same order
    // holds for the other prints that ask for signature rows.
    const int signatures = print::ui::askSignatureRows(&window);
    preview(self_supporting::renderStatementPrint(report, signatures, print::programRepFolder()), window);
}

// The window `make` opens for `id`, the identity read from a dialog's values; bad values and a window that
// cannot be opened are shown.
template <class Identity>
QWidget* openIdentified(const std::optional<Identity>& id,
                        const std::function<QWidget*(const Identity&)>& make) {
    // An empty identity means the values did not have the expected form. Checking it first keeps
    // `make` from ever being called without an identity.
    if (!id) {
        showStop("Невірні параметри звіту.");
        return nullptr;
    }
    // The report object is built inside `make`, so an error from its constructor is caught here
    // before any window exists. Only these two exception types become a message; any other passes
    // on to the caller.
    try {
        return make(*id);
    } catch (const framework::report::ReportOpenError& e) {
        showStop(e.what());
    } catch (const db::DbError& e) {
        showStop(e.what());
    }
    // Reached only after one of the handlers has shown its message, so the caller should not add a
    // second one.
    return nullptr;
}

// The report of the parameter dialog's values opened by `make`.
QWidget* openReport(const shell::menu::FormValues& values,
                    const std::function<QWidget*(const framework::report::ReportIdentity&)>& make) {
    // Statements share the payroll reports' reading of the dialog values, so a change to
    // payIdentity also changes which values are accepted here.
    return openIdentified(reports::payroll::payIdentity(values), make);
}

QWidget* openStatement(const self_supporting::StatementDecl& decl,
                       const framework::report::ReportIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    // The report is built before its window, so a failing constructor throws while there is no
    // window to clean up.
    auto report = std::make_unique<self_supporting::StatementReport>(
        decl, id, framework::report::currentEnv(state), framework::report::currentPlaces(state));
    // The window takes over the report. The print callback therefore receives the report as an
    // argument when it runs and does not capture it, since `report` is empty after the move.
    auto* opened = new self_supporting::ui::StatementWindow(
        std::move(report), [&window](self_supporting::StatementReport& r) { printStatement(r, window); },
        parent);
    opened->setToolbars(&window.toolbars());
    return opened;
}

// Forms 3 and 4 print once; annex 6 prints part 1, then parts 2 and 3, each after its signature rows.
self_supporting::ui::FixedRulePrint fixedRulePrint(const self_supporting::FixedRuleForm& decl,
                                                   MainWindow& window) {
    // The form is recognised by address, not by name. This works only while annexSix() returns the
    // same object at each call and the declaration is passed by reference all the way; a copy of
    // it would get the single print of Forms 3 and 4.
    if (&decl != &self_supporting::annexSix())
        return [&window](self_supporting::FixedRuleReport& r) {
            const int signatures = print::ui::askSignatureRows(&window);
            preview(self_supporting::renderFixedRulePrint(r, signatures, print::programRepFolder()), window);
        };
    return [&window](self_supporting::FixedRuleReport& r) {
        // The order of this list is the order of the previews. A part that fails to render shows
        // its message and the loop still goes on to the next one.
        for (const auto which :
             {self_supporting::AnnexSixPrint::PartOne, self_supporting::AnnexSixPrint::PartsTwoAndThree}) {
            // Asked inside the loop, so the two prints may carry different numbers of signature
            // rows.
            const int signatures = print::ui::askSignatureRows(&window);
            preview(self_supporting::renderAnnexSixPrint(r, which, signatures, print::programRepFolder()),
                    window);
        }
    };
}

// "СводСтр" of annex 6 over the current organisation's subordinates.
void printAnnexSixSheet(self_supporting::FixedRuleReport& report, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    // The root is the main database path while the current organisation is named separately, so
    // the sheet can find the subordinates below it. The values are read at each run, so they
    // follow the application state of that moment.
    const framework::consolidation::OrgTree tree{.system = report.host().system(),
                                                 .root = state.MAIN_DB_PATH,
                                                 .thisOrg = state.THIS_ORG,
                                                 .currentOrg = state.CURRENT_ORG};
    // This runs from a callback of an open window, after openIdentified and its handlers have
    // returned, so database errors need their own handler here.
    try {
        // An empty job means there is nothing to print, and the command then ends without a
        // preview or a message.
        if (const auto job = self_supporting::annexSixSheet(report, tree))
            preview(print::renderPrint(*job, print::programRepFolder()), window);
    } catch (const db::DbError& e) {
        showStop(e.what());
    }
}

// Annex 6 reads its book from the shared books' folder and prints the subordinates' sheet.
QWidget* openFixedRule(const self_supporting::FixedRuleForm& decl,
                       const framework::report::ReportIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    // The same comparison by address as in fixedRulePrint; the two must agree on which form is
    // annex 6, since one chooses its prints and the other its book folder and sheet command.
    const bool sharedBook = &decl == &self_supporting::annexSix();
    // For Forms 3 and 4 the last argument is an empty path, which stands for no shared books'
    // folder.
    auto report = std::make_unique<self_supporting::FixedRuleReport>(
        decl, id, framework::report::currentEnv(state), framework::report::currentPlaces(state),
        sharedBook ? state.PATH_MAIN_DB : std::filesystem::path());
    // Stays an empty function for Forms 3 and 4, so the window must test it before calling. Only
    // annex 6 fills it.
    self_supporting::ui::FixedRulePrint sheet;
    if (sharedBook) sheet = [&window](self_supporting::FixedRuleReport& r) { printAnnexSixSheet(r, window); };
    auto* opened = new self_supporting::ui::FixedRuleWindow(std::move(report), fixedRulePrint(decl, window),
                                                            std::move(sheet), parent);
    opened->setToolbars(&window.toolbars());
    return opened;
}

QWidget* openResearch(const framework::report::ReportIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    // No declaration is passed, unlike for the statements above: this report has a class of its
    // own, and the identity alone selects what is opened.
    auto report = std::make_unique<self_supporting::ResearchReport>(id, framework::report::currentEnv(state),
                                                                    framework::report::currentPlaces(state));
    auto* opened = new self_supporting::ui::ResearchWindow(
        std::move(report),
        [&window](self_supporting::ResearchReport& r) {
            const int signatures = print::ui::askSignatureRows(&window);
            preview(self_supporting::renderResearchPrint(r, signatures, print::programRepFolder()), window);
        },
        parent);
    opened->setToolbars(&window.toolbars());
    return opened;
}

QWidget* openSmallBalance(const framework::report::ReportIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    auto report = std::make_unique<self_supporting::SmallBalanceReport>(
        id, framework::report::currentEnv(state), framework::report::currentPlaces(state));
    // The actions are gathered before the window is made and passed to it as one set. sendFolder
    // asks for the folder each time it runs, while codeSet is a plain number fixed at opening, so
    // a later change of the setting does not reach an open window. The print action asks for no
    // signature rows. Rescaling to zero decimals makes the mantissa the whole number itself: a
    // value of 2.00 held as 200 becomes 2.
    const self_supporting::ui::SmallBalanceActions actions{
        .sendFolder =
            [&window] {
                bool lRound = false;
                return exchange::form_dialogs::ui::path_send_to_k(&window, lRound);
            },
        .codeSet = state.settingNumber("CODE_SET").rescaled(0).mantissa(),
        .print =
            [&window](self_supporting::SmallBalanceReport& r) {
                preview(self_supporting::renderSmallBalancePrint(r, print::programRepFolder()), window);
            }};
    auto* opened = new self_supporting::ui::SmallBalanceWindow(std::move(report), actions, parent);
    opened->setToolbars(&window.toolbars());
    // "Ув'язки", and the check on closing with FormUv 1.
    QObject::connect(opened, &framework::report::ui::ReportFormWindow::checkRequested, opened,
                     [opened, &window](bool runAtOnce) {
                         window.addSubWindow(checkWindowFor(opened->form(), runAtOnce));
                     });
    // The check connection above uses the window as its context object, so Qt drops it together
    // with the window and the captured pointer is not used afterwards. The form is read when the
    // signal arrives, so the check gets its state at that moment.
    return opened;
}

// The header's key, date and KPK the header dialog opens a part of annual report No. 5 with.
std::optional<self_supporting::PartIdentity> partIdentity(const shell::menu::FormValues& values) {
    // Each value is read only when there are exactly three, so a shorter list is never indexed
    // past its end. get_if gives null for a value of another type, which makes a wrong type and a
    // wrong count fail alike.
    const auto* key = values.size() == 3 ? std::get_if<std::string>(&values[0]) : nullptr;
    const auto* date = values.size() == 3 ? std::get_if<std::string>(&values[1]) : nullptr;
    const auto* kpk = values.size() == 3 ? std::get_if<int>(&values[2]) : nullptr;
    // A text that is not a date gives an empty result here, and the next test refuses it with the
    // other bad values.
    const auto ddate = date != nullptr ? text::parseDayMonthYear(*date) : std::nullopt;
    if (key == nullptr || kpk == nullptr || !ddate) return std::nullopt;
    // The order key, date, KPK is the one openReportFiveDialog passes to the registry; changing
    // one side without the other makes every part report invalid parameters.
    return self_supporting::PartIdentity{*key, {.ddate = *ddate, .nkpk = *kpk, .naditp = 2}};
}

// A part opened by `make` from the header dialog's values.
QWidget* openPart(const shell::menu::FormValues& values,
                  const std::function<QWidget*(const self_supporting::PartIdentity&)>& make) {
    // `make` runs before this returns, which is why the registered openers may capture their own
    // arguments by reference in it.
    return openIdentified(partIdentity(values), make);
}

QWidget* openReportFivePart(const self_supporting::ReportFivePartDecl& decl,
                            const self_supporting::PartIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    // The declaration selects which of the parts registered with this opener the report shows; the
    // report class and the window are the same for all of them.
    auto report = std::make_unique<self_supporting::ReportFivePartReport>(
        decl, id, framework::report::currentEnv(state), framework::report::currentPlaces(state));
    auto* opened = new self_supporting::ui::ReportFivePartWindow(
        std::move(report),
        [&window](self_supporting::ReportFivePartReport& r) {
            const int signatures = print::ui::askSignatureRows(&window);
            preview(self_supporting::renderReportFivePartPrint(r, signatures, print::programRepFolder()),
                    window);
        },
        parent);
    opened->setToolbars(&window.toolbars());
    return opened;
}

QWidget* openReportFivePages(const self_supporting::PagedPartDecl& decl,
                             const self_supporting::PartIdentity& id, QWidget* parent, MainWindow& window) {
    const shell::AppState& state = shell::appState();
    auto report = std::make_unique<self_supporting::ReportFivePages>(
        decl, id, framework::report::currentEnv(state), framework::report::currentPlaces(state));
    // The print job is made by the report itself, not by a separate renderer, and no signature
    // rows are asked.
    auto* opened = new self_supporting::ui::ReportFivePagesWindow(
        std::move(report),
        [&window](self_supporting::ReportFivePages& r) {
            // The requisites are looked up through the report's host at each print, so the print
            // takes the settings current then. The period comes from the date of page 0, so the
            // report must have at least one page and that page's date speaks for the whole print.
            const auto& host = r.host();
            preview(print::renderPrint(r.printJob(print::requisitesFromSettings(
                                           [&host](std::string_view key) { return host.currentSetting(key); },
                                           print::reportPeriod(r.page(0).identity().ddate, 3))),
                                       print::programRepFolder()),
                    window);
        },
        parent);
    opened->setToolbars(&window.toolbars());
    return opened;
}

// "Отчет" of annual report No. 5: the header chosen opens the part window `frm` in the main window.
QWidget* openReportFiveDialog(const shell::menu::FormValues& values, QWidget* parent,
                              const FormRegistry& forms, MainWindow& window) {
    // Only the first value matters, and it must be text: the registered name of the part's window.
    // An empty list and a value of another type both lead to the message below.
    const auto* frm = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
    if (frm == nullptr) {
        showStop("Не вказано частину звіту.");
        return nullptr;
    }
    // Copied because the header is chosen later, when `values` may no longer exist; the callback
    // then keeps its own copy.
    const std::string part = *frm;
    try {
        return new self_supporting::ui::ReportFiveDialog(
            std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)),
            [part, &forms, &window](const self_supporting::ReportFiveHeader& header) {
                // The callback runs after the outer try block has been left. An out_of_range from
                // opening, as for a name the registry does not hold, is shown as a part not yet
                // available. A nullptr adds no window; openIdentified has then shown the reason.
                try {
                    if (QWidget* opened = forms.open(
                            part,
                            {header.key, text::toDayMonthYear(header.ddate), static_cast<int>(header.kpk)},
                            &window))
                        window.addSubWindow(opened);
                } catch (const std::out_of_range&) {
                    showStop("Ця частина звіту ще недоступна.");
                }
            },
            parent);
    } catch (const db::DbError& error) {
        showStop(error.what());
        return nullptr;
    }
}

// An editor of part 5's books over the current report database; a database that does not open is shown.
template <class Editor>
QWidget* openPartFiveBook(MainWindow& window) {
    // The container is shared with the editor, which keeps the database open after this function
    // returns. No parent is passed, so the caller has to place or own the editor.
    try {
        auto* editor =
            new Editor(std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)));
        editor->setToolbars(&window.toolbars());
        return editor;
    } catch (const db::DbError& error) {
        showStop(error.what());
        return nullptr;
    }
}

}  // namespace

// The registry keeps these openers and calls them later, so `forms` and `window` must live as long
// as it can be asked to open a form. The loops capture `decl` by value, as the loop variable is
// gone by then, and the declarations it points to must stay in place.
void registerSelfSupportingForms(FormRegistry& forms, MainWindow& window) {
    for (const self_supporting::ReportFivePartDecl* decl :
         {&self_supporting::reportFivePartOne(), &self_supporting::reportFivePartTwo(),
          &self_supporting::reportFivePartFive()})
        forms.registerForm(
            decl->formName, [decl, &window](const shell::menu::FormValues& values, QWidget* parent) {
                // The inner lambda may capture everything by reference, including `parent`, since
                // openPart calls it before returning.
                return openPart(
                    values, [&](const auto& id) { return openReportFivePart(*decl, id, parent, window); });
            });
    // The third and fourth parts consist of pages and so have their own report and window classes,
    // but take the same three header values.
    for (const self_supporting::PagedPartDecl* decl :
         {&self_supporting::reportFiveThirdPart(), &self_supporting::reportFiveFourthPart()})
        forms.registerForm(
            decl->formName, [decl, &window](const shell::menu::FormValues& values, QWidget* parent) {
                return openPart(
                    values, [&](const auto& id) { return openReportFivePages(*decl, id, parent, window); });
            });
    // The registry itself is captured because the part is looked up by name only when a header is
    // chosen. The parts may therefore be registered before or after this form.
    forms.registerForm("g_pre", [&forms, &window](const shell::menu::FormValues& values, QWidget* parent) {
        return openReportFiveDialog(values, parent, forms, window);
    });
    forms.registerForm("2_f_type", [](const auto&, QWidget* parent) -> QWidget* {
        try {
            return new self_supporting::ui::RowTypeWindow(
                std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)),
                parent);
        } catch (const db::DbError& error) {
            showStop(error.what());
            return nullptr;
        }
    });
    forms.registerForm("g5_tp", [&window](const auto&, QWidget*) {
        return openPartFiveBook<self_supporting::ui::PartFiveTypeWindow>(window);
    });
    forms.registerForm("g5_spr", [&window](const auto&, QWidget*) {
        return openPartFiveBook<self_supporting::ui::PartFiveBookWindow>(window);
    });
    // The reference to `form` stays valid after the loop because it names an element of kBooks,
    // which has static storage. A book added to that table is registered here with no other
    // change.
    for (const BookForm& form : kBooks)
        forms.registerForm(form.name, [&form, &window](const auto&, QWidget*) {
            return openRowBook(form.book, shell::appState().DB_R_PATH, window);
        });
    for (const self_supporting::StatementDecl* decl : {&self_supporting::form2(), &self_supporting::form2m()})
        forms.registerForm(
            decl->formName, [decl, &window](const shell::menu::FormValues& values, QWidget* parent) {
                return openReport(values,
                                  [&](const auto& id) { return openStatement(*decl, id, parent, window); });
            });
    // The text of the report-type chooser, "type!report!year": the book shows and adds the type's rows.
    forms.registerForm("m_1_spr", [](const shell::menu::FormValues& values, QWidget* parent) -> QWidget* {
        // With no values, or a first value that is not text, `chosen` is null and the type stays
        // empty instead of being parsed.
        const auto* chosen = values.empty() ? nullptr : std::get_if<std::string>(&values.front());
        const auto type =
            chosen ? framework::rowbook::rowNumberOf(reports::estimate::parseEstimateArgument(*chosen).type)
                   : std::nullopt;
        // A type that is not a row number opens nothing and shows nothing, unlike the bad
        // parameters of the reports.
        if (!type) return nullptr;
        // The handler here takes any std::exception, wider than the DbError of the other editors,
        // so a failure in building the grouped window is shown too.
        try {
            return new framework::rowbook::GroupedBookWindow(
                std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH)),
                self_supporting::smallBalanceBook(), *type, parent);
        } catch (const std::exception& error) {
            showStop(error.what());
            return nullptr;
        }
    });
    // These three share one opener; openFixedRule and fixedRulePrint tell annex 6 from the others
    // by the address passed here.
    for (const self_supporting::FixedRuleForm* decl :
         {&self_supporting::form3(), &self_supporting::form4(), &self_supporting::annexSix()})
        forms.registerForm(
            decl->formName, [decl, &window](const shell::menu::FormValues& values, QWidget* parent) {
                return openReport(values,
                                  [&](const auto& id) { return openFixedRule(*decl, id, parent, window); });
            });
    forms.registerForm("d_4_n", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openReport(values, [&](const auto& id) { return openResearch(id, parent, window); });
    });
    forms.registerForm("m_1", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openReport(values, [&](const auto& id) { return openSmallBalance(id, parent, window); });
    });
}

}  // namespace pelt::app
