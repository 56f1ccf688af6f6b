/*
 * Registers the balance windows, their annexes and the launcher dialog, and carries out what those
 * windows ask for: prints, listings, import, checks and transfer files. The balance and its
 * breakdown start in openingOf, which turns three loose values into a typed opening; opened then
 * builds report and window and turns opening and database errors into a message and a null window.
 * The launcher gathers the same three values from the user and either prints at once or opens
 * another registered form with them. Settings are read at each opening, so a change counts from
 * the next window on. The callbacks refer to the main window, which must outlive them.
 */
#include "app/balance_forms.h"

#include <chrono>
#include <memory>

#include <QFileDialog>
#include "app/annex_forms.h"
#include "app/check_setup.h"
#include "app/desktop_open.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/report/cells.h"
#include "framework/report/ui/report_form_window.h"
#include "framework/rowbook/ui/grouped_book_window.h"
#include "framework/transfer/sent_notice.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/program_folder.h"
#include "platform/text/trim.h"
#include "reports/annexes/annex_opening.h"
#include "reports/balance/annex19.h"
#include "reports/balance/annex27.h"
#include "reports/balance/annex3.h"
#include "reports/balance/annex30.h"
#include "reports/balance/annex33.h"
#include "reports/balance/balance_book_edit.h"
#include "reports/balance/balance_import.h"
#include "reports/balance/balance_launcher.h"
#include "reports/balance/balance_merge.h"
#include "reports/balance/balance_prints.h"
#include "reports/balance/balance_transfer.h"
#include "reports/balance/poza_report.h"
#include "reports/balance/ui/balance_launcher_window.h"
#include "reports/balance/ui/balance_type_select.h"
#include "reports/balance/ui/balance_window.h"
#include "reports/balance/ui/book_windows.h"
#include "reports/balance/ui/statement_window.h"
#include "reports/estimate/ui/estimate_printing.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::app {

namespace {

namespace balance = reports::balance;

// Gives null both for an index past the end and for a value of another type: asking for an int
// where text is stored finds nothing, with no conversion. The pointer leads into `values` and is
// valid only as long as they are.
template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t index) {
    return index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
}

// The estimate's preview serves every program print: the job filled, shown, a failure reported.
void previewPrint(print::PrintJob job, MainWindow& window) {
    // The job is taken by value: callers may pass a temporary, or a member of a const result,
    // which is then copied.
    reports::estimate::ui::previewPrint(std::move(job), &window);
}

// The name of the report type whose identifier is the balance kind.
std::string typeName(const balance::BalanceReport& report) {
    // The types are searched in the order fetched and the first match wins.
    for (const db::Record& type : report.reportTypes().fetch())
        if (framework::report::wholeOf(type["uid"]) == report.form().identity().naditp)
            return std::string(text::trimBlanks(type["cname"].text()));
    // A kind without a matching type gives an empty name, and the listings are still printed with
    // it.
    return {};
}

bool printsEmptyRows() { return shell::messages().ask("Question...", "Печатать пустыe строки?"); }

// "Звіт": the balance, and after the budget balance its off-balance sheet.
void printBalance(balance::BalanceReport& report, MainWindow& window) {
    previewPrint(balance::balancePrintJob(report.form()), window);
    // The second preview is a separate job that follows the first. Kind 1 therefore shows two
    // previews, and kind 2 only the balance.
    if (report.form().identity().naditp == 1) previewPrint(balance::sheetPrintJob(report.form()), window);
}

void printSubordinates(balance::BalanceReport& report, MainWindow& window) {
    balance::withCurrentTree("СводСтр", [&](const framework::consolidation::OrgTree& tree) {
        const auto subordinates = balance::readSubordinates(tree, report.form().condition());
        // Checked before the question about empty rows, so the user is not asked about a listing
        // that has nothing to show.
        if (subordinates.empty()) {
            shell::messages().show(shell::MessageIcon::Information, "СводСтр", "Нет данных");
            return;
        }
        // The answer is needed before the job is built, because the choice of rows is made while
        // the listing is put together.
        const bool keepEmpty = printsEmptyRows();
        previewPrint(
            balance::subordinatesListingJob(report.form(), subordinates, typeName(report), keepEmpty),
            window);
    });
}

void printKpks(balance::BalanceReport& report, MainWindow& window) {
    // Without the table the command ends with no message and no question; the stored table is
    // opened only once it is known to exist.
    if (!report.reports().hasTable("kpk")) return;
    const db::Table kpk = db::Table::stored(report.reports(), "kpk");
    const bool keepEmpty = printsEmptyRows();
    previewPrint(balance::kpkListingJob(report.form(), kpk, typeName(report), keepEmpty), window);
}

// "Передати...": the file into the folder the user chooses; it holds the stored values whatever the
// thousands option says.
void sendFile(MainWindow& window,
              const std::function<std::filesystem::path(const std::filesystem::path&, std::int64_t,
                                                        std::chrono::year_month_day)>& write) {
    bool lRound = false;
    const std::string folder = exchange::form_dialogs::ui::path_send_to_k(&window, lRound);
    // A folder that is empty or only blanks, as after a choice given up, ends the sending before
    // anything is written or announced.
    if (text::trimBlanks(folder).empty()) return;
    const std::int64_t codeSet = shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa();
    // The clock is cut down to whole days without a time zone, so the stamp is the UTC calendar
    // day. It is taken once and handed to the writer along with the code.
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    try {
        // The notice depends on the writer's result, so it appears only after `write` has
        // returned. If either step throws, the text of the exception is shown instead and the
        // window stays usable.
        framework::transfer::announceSent(write(std::string(text::trimBlanks(folder)), codeSet, today));
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Передача", e.what());
    }
}

// The date (day/month/year), the KPK as text and the kind a balance form opens with; nullopt, after the
// message, for others.
std::optional<balance::BalanceOpening> openingOf(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    const auto* kpk = valueAt<std::string>(values, 1);
    const auto* kind = valueAt<int>(values, 2);
    // A missing date takes the same path as one that does not parse, so the single check below
    // covers both.
    const auto parsed = date ? text::parseDayMonthYear(*date) : std::nullopt;
    // A date can parse and still be empty, hence the separate test. The programme need only be
    // present as text: an empty string is accepted, and the launcher does pass one on.
    if (!parsed || parsed->isEmpty() || kpk == nullptr || kind == nullptr) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return std::nullopt;
    }
    // Only 1 means the first kind; any other number becomes 2, so 0 and 5 both open as kind 2.
    return balance::BalanceOpening{*parsed, *kpk, *kind == 1 ? 1 : 2};
}

// The window `make` builds; nullptr, after the message, when its report cannot be opened.
template <typename Make>
QWidget* opened(Make make) {
    // `make` runs inside the try, so errors from building the report and from building the window
    // are both caught. Exceptions of other types pass through to the caller.
    try {
        return make();
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    // Reached only after one of the messages above. Callers must treat null as already reported
    // and add no window.
    return nullptr;
}

balance::ui::BalanceActions balanceActions(MainWindow& window) {
    // Each action receives the report at the moment of the call and captures no more than the main
    // window, so the balance window that owns the report can hold the actions without a cycle.
    return {.print = [&window](balance::BalanceReport& report) { printBalance(report, window); },
            .import =
                [](balance::BalanceReport& report) {
                    // The ini path and the budget setting come from the report's own places and
                    // environment, fixed when it was opened, not from the application state at the
                    // time of the import.
                    balance::do_import(report.form(), report.places().vuzIni, report.form().env().gOrMBud);
                },
            .subordinatesListing =
                [&window](balance::BalanceReport& report) { printSubordinates(report, window); },
            .kpkListing = [&window](balance::BalanceReport& report) { printKpks(report, window); },
            .transfer =
                [&window](balance::BalanceReport& report) {
                    // Capturing the report by reference is enough here: sendFile calls the writer
                    // before it returns and does not keep it.
                    sendFile(window, [&report](const auto& folder, std::int64_t code, auto stamp) {
                        return balance::writeF1(report.form(), folder, code, stamp);
                    });
                },
            .check = [&window](
                         balance::BalanceReport& report,
                         bool runAtOnce) { window.addSubWindow(checkWindowFor(report.form(), runAtOnce)); }};
}

// balance2 with the date (day/month/year), the KPK as text and the kind.
QWidget* openBalance(const shell::menu::FormValues& values, MainWindow& window) {
    const auto opening = openingOf(values);
    // openingOf has already shown its message, so nothing more is reported here.
    if (!opening) return nullptr;
    return opened([&]() -> QWidget* {
        const shell::AppState& state = shell::appState();
        // The report is built first and then moved into the window. If it cannot be opened, the
        // exception leaves before any window exists.
        auto report = std::make_unique<balance::BalanceReport>(*opening, framework::report::currentEnv(state),
                                                               framework::report::currentPlaces(state));
        auto* balanceWindow = new balance::ui::BalanceWindow(std::move(report), balanceActions(window));
        balanceWindow->setToolbars(&window.toolbars());
        return balanceWindow;
    });
}

// poza_bal with the date, the programme as text and the kind; the window owns its report.
QWidget* openBreakdown(const shell::menu::FormValues& values, MainWindow& window) {
    const auto opening = openingOf(values);
    if (!opening) return nullptr;
    return opened([&]() -> QWidget* {
        const shell::AppState& state = shell::appState();
        // Shared, not unique, because the window works on a form inside the report while the print
        // handler and the `destroyed` handler each hold a share of it.
        auto report = std::make_shared<balance::PozaReport>(*opening, framework::report::currentEnv(state),
                                                            framework::report::currentPlaces(state));
        balance::PozaForm& form = report->form();
        // Uses the form it is given and does not capture `report`: a share stored in a callback of
        // the report's own form would keep the report alive for good.
        form.sendToK = [&window](balance::PozaForm& f) {
            sendFile(window, [&f](const auto& folder, std::int64_t code, auto stamp) {
                return balance::writePR(f, folder, code, stamp);
            });
        };
        // Puts a dashed line and the column number under each caption, as on the paper form: the
        // first heading reads "№ з/п", then the dashes, then 1.
        const QString dashes = QStringLiteral("\n- - - - -\n");
        std::vector<framework::report::ui::GridColumn> columns = {
            {"nstr", QStringLiteral("№ з/п") + dashes + "1", true},
            {"cname", QStringLiteral("Назва рахунку позабалансового обліку") + dashes + "2", true},
            {"f1", QStringLiteral("Залишок на 01.01.") + QString::number(opening->date.year) + dashes + "3",
             true},
            {"f2", QStringLiteral("Надходження") + dashes + "4", true},
            {"f3", QStringLiteral("Вибуття") + dashes + "5", true},
            {"f4r", QStringLiteral("Залишок на кінець звітного періоду (року)") + dashes + "6", true}};
        auto* breakdown = new framework::report::ui::ReportFormWindow(form, {}, std::move(columns));
        breakdown->setWindowTitle(QStringLiteral(" РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ"));
        // The button for the programme listing is shown only where the form says it has one.
        breakdown->cmdPrintKpkTotalStr->setVisible(form.kpkListing());
        // The job is built from the form at the time of printing, so it reflects the form's state
        // at that moment.
        QObject::connect(breakdown, &framework::report::ui::ReportFormWindow::printRequested, breakdown,
                         [&window, report] { previewPrint(balance::pozaPrintJob(report->form()), window); });
        // The handler does nothing; its captured share is the point. The connection lasts until
        // the QObject part of the window is destroyed, after the window's own destructor, so the
        // form outlives the window that works on it.
        QObject::connect(breakdown, &QObject::destroyed, [report] {});
        breakdown->setToolbars(&window.toolbars());
        return breakdown;
    });
}

// "Друк Форми №1 Баланс": the budget balance of the date and the programme, then its breakdown.
void printFromLauncher(text::Date date, const std::string& kpk, MainWindow& window) {
    // No window is made here: opened is used only for its error messages, every path returns null
    // and the result is dropped.
    opened([&]() -> QWidget* {
        const shell::AppState& state = shell::appState();
        balance::BalanceReport report({date, kpk, 1}, framework::report::currentEnv(state),
                                      framework::report::currentPlaces(state));
        // A report database without this table ends the print with neither a preview nor a
        // message.
        if (!report.reports().hasTable("pbalance")) return nullptr;
        const db::Table pbalance = db::Table::stored(report.reports(), "pbalance");
        const balance::LauncherPrint jobs = balance::do_rep_bal(report.form(), pbalance);
        // The balance is previewed before the message about an empty breakdown, and the
        // breakdown's preview follows whether or not that message was shown.
        previewPrint(jobs.balance, window);
        if (jobs.breakdownEmpty)
            shell::messages().show(shell::MessageIcon::Exclamation, "Печать баланса",
                                   "Добавьте записи в расшифровку позабалансовых счетов");
        previewPrint(jobs.breakdown, window);
        return nullptr;
    });
}

// bal_pre_form with the mode, the caption and the kind.
QWidget* openLauncher(const shell::menu::FormValues& values, FormRegistry& forms, MainWindow& window) {
    const auto* mode = valueAt<std::string>(values, 0);
    const auto* caption = valueAt<std::string>(values, 1);
    const auto* kind = valueAt<int>(values, 2);
    // All three values are required. Unlike openingOf, this returns without a message when one is
    // absent or of the wrong type.
    if (mode == nullptr || caption == nullptr || kind == nullptr) return nullptr;
    const shell::AppState& state = shell::appState();
    const std::int64_t balanceKind = *kind == 1 ? 1 : 2;
    const auto places = framework::report::currentPlaces(state);
    // The choices are read once for this launcher: they fill the programme list and also decide,
    // through balKpk, whether a print uses the programme.
    const auto choices =
        balance::launcherChoices(places.reportDb, places.systemDb, state.CURRENT_ORG, balanceKind,
                                 static_cast<int>(state.settingNumber("G_OR_M_BUD").rescaled(0).mantissa()),
                                 state.settingNumber("CODE_SET").rescaled(0).mantissa());
    balance::ui::LauncherSetup setup{.mode = *mode,
                                     .caption = *caption,
                                     .kind = balanceKind,
                                     .date = text::toDayMonthYear(state.settingDate("CUR_DATE")),
                                     .kpkShown = choices.kpkShown,
                                     .kpks = choices.kpks};
    // `balKpk` is copied because `choices` ends with this function, while the callback lives on in
    // the launcher window.
    auto run = [&forms, &window, balKpk = choices.balKpk](const std::string& form, text::Date date,
                                                          const std::string& kpk, std::int64_t kindChosen) {
        // This name stands for a print, not a window, so it must be handled before the registry is
        // asked. With balKpk false the chosen programme is replaced by empty text before the
        // balance is opened.
        if (form == "rep_bal") {
            printFromLauncher(date, balKpk ? kpk : std::string(), window);
            return;
        }
        if (!forms.isRegistered(form)) {
            shell::messages().show(shell::MessageIcon::Information, "Открытие отчета",
                                   "Ця форма в цій версії недоступна.");
            return;
        }
        // The order and types match what openingOf reads: date as day/month/year text, programme
        // as text, kind as a number. The kind is narrowed to int because the lookup there finds
        // only an int.
        const shell::menu::FormValues values = {shell::menu::text(text::toDayMonthYear(date)),
                                                shell::menu::text(kpk),
                                                shell::menu::number(static_cast<int>(kindChosen))};
        // Null means the form did not open, so there is nothing to place in the main window.
        if (QWidget* w = forms.open(form, values, &window)) window.addSubWindow(w);
    };
    auto* launcher = new balance::ui::BalanceLauncherWindow(std::move(setup), run);
    launcher->setToolbars(&window.toolbars());
    // The date dialog is as small as its controls, not the size a report window is read at.
    window.addSubWindow(launcher, MainWindow::Size::Designed);
    // The launcher has already been placed with its own size. Returning it as well would hand the
    // caller a window that is already in the main window.
    return nullptr;
}

// The current organisation's report database for a book editor, which keeps it while it is open.
std::shared_ptr<db::Container> currentReports() {
    // Each call opens a container of its own, so two editors share the database file but not the
    // object. The path is looked up at the time of the call.
    return std::make_shared<db::Container>(framework::report::currentPlaces(shell::appState()).reportDb);
}

}  // namespace

void registerBalanceForms(FormRegistry& forms, MainWindow& window) {
    // Nothing in the menus asks for the kind this way; the dialog is there for the procedures that do.
    forms.registerDialog("bal_type_select",
                         [](const auto&, QWidget* parent) -> std::optional<shell::menu::MenuValue> {
                             const int kind = balance::ui::bal_type_select(parent);
                             // A negative result stands for no choice and becomes an empty
                             // optional, so the caller can tell it from a chosen kind; 0 and above
                             // are passed on.
                             if (kind < 0) return std::nullopt;
                             return shell::menu::number(kind);
                         });
    // No menu opens it: the financial-statement document of the period kind.
    forms.registerForm("dod11", [](const auto& values, QWidget* parent) -> QWidget* {
        // An absent kind, or one that is not an int, opens the document with 0.
        const auto* mk = valueAt<int>(values, 0);
        const shell::AppState& state = shell::appState();
        balance::ui::StatementSetup setup{.mk = mk != nullptr ? *mk : 0,
                                          .vuzIni = state.lcfileini,
                                          .startFolder = state.lcfileini.parent_path(),
                                          .programFolder = fs::programFolder(),
                                          .tempFolder = std::filesystem::temp_directory_path(),
                                          .pickFile =
                                              [parent] {
                                                  // Cancelling the file dialog gives an empty string
                                                  // and so an empty path, which the statement window
                                                  // receives as the result.
                                                  const QString chosen = QFileDialog::getOpenFileName(
                                                      parent, QStringLiteral("Вибір файлу"), {},
                                                      QStringLiteral("Документи (*.rtf *.doc *.docx)"));
                                                  return std::filesystem::path(chosen.toStdString());
                                              },
                                          .open =
                                              [](const std::filesystem::path& file) {
                                                  return openOnDesktop(file.string(), "Фінансовий звіт");
                                              }};
        return new balance::ui::StatementWindow(std::move(setup));
    });
    forms.registerForm("bal_type", [](const auto&, QWidget*) {
        // The container is created inside opened, so a database error on opening it becomes a
        // message and not an exception in the registry's caller.
        return opened([] { return new balance::ui::GroupBookWindow(currentReports()); });
    });
    forms.registerForm("bal_spr", [](const auto& values, QWidget*) {
        const auto* kind = valueAt<int>(values, 0);
        // `kind` points into `values`; capturing the pointer works because opened runs the lambda
        // before this function returns.
        return opened([kind] {
            // Here only 2 selects the second kind, and a missing or other value falls back to 1.
            // openingOf does the reverse: only 1 gives 1 and the rest become 2.
            return new framework::rowbook::GroupedBookWindow(currentReports(), balance::balanceRowBook(),
                                                             kind != nullptr && *kind == 2 ? 2 : 1);
        });
    });
    forms.registerForm("balance2",
                       [&window](const auto& values, QWidget*) { return openBalance(values, window); });
    forms.registerForm("poza_bal",
                       [&window](const auto& values, QWidget*) { return openBreakdown(values, window); });
    // The declaration is built once here to register the form and again at each opening for the
    // window. The extra command passes the report's table, condition and identity to
    // carryOpeningBalances, so it works on the report that is open.
    forms.registerForm(framework::annex::annexFormDeclaration(balance::annex19()), [&window](const auto& values, QWidget* parent) {
        reports::annexes::ui::AnnexExtras extras;
        extras.moreCaption = "Проставить на начало";
        extras.more = [](reports::annexes::AnnexReport& report) {
            auto& form = report.form();
            balance::carryOpeningBalances(form.table(), form.condition(), form.identity());
        };
        return openAnnexWindow(balance::annex19(), values, parent,
                               {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)},
                               std::move(extras));
    });
    // This annex has no extra commands, but the empty braces are still needed: the extras come
    // before the hooks in the parameter list.
    forms.registerForm(framework::annex::annexFormDeclaration(balance::annex30()), [&window](const auto& values, QWidget* parent) {
        return openAnnexWindow(balance::annex30(), values, parent,
                               {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)}, {},
                               balance::annex30Hooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(balance::annex3()), [&window](const auto& values, QWidget* parent) {
        return openAnnexWindow(balance::annex3(), values, parent,
                               {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)}, {},
                               balance::annex3Hooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(balance::annex33()), [&window](const auto& values, QWidget* parent) {
        reports::annexes::ui::AnnexExtras extras;
        // The report arrives when the command is used, so the callback captures nothing and serves
        // any window of this annex.
        extras.addList = [](reports::annexes::AnnexReport& report) { balance::from7(report.form()); };
        return openAnnexWindow(balance::annex33(), values, parent,
                               {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)},
                               std::move(extras), balance::annex33Hooks());
    });
    // Its menu bar stays disabled: nothing opens it but a call by name.
    forms.registerForm(framework::annex::annexFormDeclaration(balance::annex27(0)), [&window](const auto& values, QWidget* parent) -> QWidget* {
        // The declaration depends on the year, known only from the opening values: a date in 2023
        // builds annex27(2023). Registration has no date yet and uses 0.
        const auto id = reports::annexes::annexOpening(values);
        // Values that give no opening also fall back to year 0; openAnnexWindow then receives the
        // same values and reports the failure itself.
        const int year = id ? id->ddate.year : 0;
        return openAnnexWindow(balance::annex27(year), values, parent,
                               {.toolbars = &window.toolbars(), .dialogs = annexDialogs(&window)}, {},
                               balance::annex27Hooks());
    });
    // The registry is captured by reference because the launcher looks up the chosen form by name
    // later, when forms registered after this line can be found as well.
    forms.registerForm("bal_pre_form", [&forms, &window](const auto& values, QWidget*) {
        return openLauncher(values, forms, window);
    });
}

}  // namespace pelt::app
