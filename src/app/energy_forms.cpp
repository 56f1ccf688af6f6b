/*
 * Registers the energy book, its two dialogs, the launcher and one report window per layout, and
 * supplies the report windows with their prints. The launcher passes a date and a kpk as texts
 * through the registry, and openReportWindow parses them again. The print services choose by
 * layout: the current one goes through the print functions, the 2010 one through workbooks that
 * are saved and opened on the desktop. Subordinates, settings and the work folder are read from
 * the global state when a print runs.
 */
#include "app/energy_forms.h"

#include <QDate>
#include <QFile>

#include "app/kept_document.h"
#include "app/form_registry.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "framework/consolidation/org_links.h"
#include "framework/params/ui/programme_group_dialog.h"
#include "platform/db/db_error.h"
#include "platform/fs/work_folder.h"
#include "platform/text/trim.h"
#include "reports/energy/carrier_print.h"
#include "reports/energy/carrier_workbook.h"
#include "reports/energy/energy_prints.h"
#include "reports/energy/group_workbook.h"
#include "reports/energy/ui/energy_book_window.h"
#include "reports/energy/ui/energy_launcher.h"
#include "reports/energy/ui/energy_month_dialog.h"
#include "reports/energy/ui/energy_report_window.h"
#include "reports/energy/ui/energy_row_picker.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace energy = reports::energy;
using shell::menu::FormValues;

// A missing position and a value of another type both give an empty text, so callers cannot tell
// them from a value that is empty.
std::string textAt(const FormValues& values, std::size_t i) {
    if (i >= values.size()) return {};
    const auto* text = std::get_if<std::string>(&values[i]);
    return text ? *text : std::string();
}

std::shared_ptr<db::Container> currentReports() {
    return std::make_shared<db::Container>(shell::reportDatabaseOf(shell::appState().DB_R_PATH));
}

// Made anew for each print, so changed settings take effect without reopening the window. KPKSUM
// counts as set only when it is a number equal to 1; a missing or text value gives false.
energy::PrintPlace printPlace() {
    const shell::AppState& state = shell::appState();
    const auto* kpkSum = std::get_if<db::Decimal>(&state.setting("KPKSUM"));
    const auto* ustanova = std::get_if<std::string>(&state.setting("USTANOVA"));
    return {.sab = fs::workFolder(),
            .ustanova = ustanova ? std::string(text::trimBlanks(*ustanova)) : std::string(),
            .kpkSum = kpkSum && *kpkSum == db::Decimal(1),
            .runRep = templateRunner({})};
}

std::vector<framework::consolidation::OrgLink> subordinates() {
    const shell::AppState& state = shell::appState();
    db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase);
    const framework::consolidation::OrgTree tree = framework::consolidation::currentOrgTree(system);
    return framework::consolidation::OrgDirectory(tree).childrenOf(state.CURRENT_ORG);
}

// Database errors are not caught here: the prints call this inside printing(), which shows them.
std::vector<energy::Subordinate> subordinatesInOrder() {
    db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase);
    return energy::subordinatesInOrder(framework::consolidation::currentOrgTree(system));
}

// energo_kekv over the report database's book.
std::string pickRows(db::Container& reports, QWidget* owner) {
    energy::ui::EnergyRowPicker picker(db::Table::stored(reports, "energo_spr"), owner);
    // The result is read however the dialog was closed; carrierWorkbooks takes an empty one as
    // nothing picked.
    picker.exec();
    return picker.result();
}

// The older file of a workbook goes to the desktop's trash, or is deleted where there is none.
void discardOlder(const std::filesystem::path& file) {
    const QString old = QString::fromStdString(file.string());
    if (QFile::exists(old) && !QFile::moveToTrash(old)) QFile::remove(old);
}

// Writes the workbook in place of its older file in the work folder, keeps it in the user's documents
// folder with the report's date in its name and opens it with the desktop's program.
void saveAndOpen(const office::Workbook& book, const text::Date& date) {
    // The older file goes first so that the new one is written to a free path, and the folder must
    // exist before save() writes into it.
    discardOlder(book.path());
    std::filesystem::create_directories(book.path().parent_path());
    book.save();
    openKeptDocument(book.path(), documentPeriod(date), "Excel");
}

// The old layout's workbooks by carrier, one per picked book row that has lines; an entry's older file
// goes in any case.
void carrierWorkbooks(energy::ui::EnergyReportWindow& w, const std::string& picked) {
    // Nothing picked ends the print before any database is read or question asked.
    if (picked.empty()) return;
    std::vector<energy::Subordinate> subordinates = subordinatesInOrder();
    if (subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::None, "", "Нет данных");
        return;
    }
    const energy::PrintPlace place = printPlace();
    // The question about empty rows is passed as a function, leaving it to carrierEntries whether
    // to ask. The subordinates are moved in and must not be used afterwards.
    for (const energy::CarrierEntry& entry : energy::carrierEntries(
             w.id(), picked, std::move(subordinates),
             [] { return shell::messages().ask("Question...", "Печатать пустыe строки?"); }, place.kpkSum)) {
        // An entry named "1" is written to "zvit1.xlsx" in the work folder.
        const std::filesystem::path file = place.sab / ("zvit" + entry.name + ".xlsx");
        // The older file is removed even when there is nothing to write, so a workbook from an
        // earlier print cannot be taken for this one's result.
        if (entry.lines.empty()) {
            discardOlder(file);
            continue;
        }
        saveAndOpen(energy::carrierWorkbook(entry, file, w.id().date, place.ustanova), w.id().date);
    }
}

// Runs a window's print; a failure to write its tables is shown and the window stays usable.
void printing(const std::function<void()>& print) {
    try {
        print();
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Друк", e.what());
    }
}

// hasSubordinates is read once, when the window opens, and copied into its prints. `owner` is kept
// as a raw pointer and must outlive the window, since the pickers open over it.
energy::ui::EnergyWindowServices services(QWidget* owner) {
    const bool hasSubordinates = shell::appState().P_CHILD_NUM > 0;
    return {.subordinates = subordinates,
            .hasSubordinates = hasSubordinates,
            .printrep =
                [hasSubordinates](energy::ui::EnergyReportWindow& w) {
                    printing([&] { energy::printReport(w.tables(), w.id(), printPlace(), hasSubordinates); });
                },
            .printsvexcel =
                [owner, hasSubordinates](energy::ui::EnergyReportWindow& w) {
                    std::string group;
                    // A kpk of -1 has no single programme to print, so a group is asked for; with
                    // any other value `group` stays empty.
                    if (w.id().kpk == -1) group = framework::params::runProgrammeGroupPicker(owner);
                    // Layouts are told apart by address, so a window must be given the object
                    // currentLayout() returns; a copy with equal contents would take the other
                    // branch.
                    if (&w.layout() == &energy::currentLayout()) {
                        if (w.id().kpk == -1 && group.empty()) return;  // a cancelled choice prints nothing
                        printing([&] { energy::printGroup(w.tables(), w.id(), group, printPlace()); });
                        return;
                    }
                    printing([&] {
                        // nullopt tells groupLines that no group was asked for, while an empty
                        // text means one was asked for and none chosen. In this layout an empty
                        // choice does not stop the print.
                        const std::optional<std::string> picked =
                            w.id().kpk == -1 ? std::optional(group) : std::nullopt;
                        const auto lines = energy::groupLines(w.tables(), w.id(), picked);
                        if (lines.empty()) {
                            shell::messages().show(shell::MessageIcon::Exclamation, "Увага!", "Немає даних!");
                            return;
                        }
                        const energy::PrintPlace place = printPlace();
                        // With kpk -1 and group "A" the code is "A"; with an empty group, or any
                        // other kpk, it is the window's own kpkText().
                        const std::string code = picked && !group.empty() ? group : w.kpkText();
                        saveAndOpen(energy::groupWorkbook(lines, place.sab / "zvit.xlsx", w.id().date,
                                                          place.ustanova, code, !hasSubordinates),
                                    w.id().date);
                    });
                },
            .printsvtotalstr =
                [owner](energy::ui::EnergyReportWindow& w) {
                    const std::string picked = pickRows(w.reports(), owner);
                    // The rows are picked before the layouts part, so both branches work from the
                    // same choice.
                    if (&w.layout() == &energy::layout2010()) {
                        printing([&] { carrierWorkbooks(w, picked); });
                        return;
                    }
                    printing([&] {
                        energy::printCarriers(
                            w.tables(), w.id(), picked, subordinatesInOrder(),
                            [] { return shell::messages().ask("Question...", "Печатать пустыe строки?"); },
                            printPlace());
                    });
                }};
}

// Expects the date at position 0, as day, month and year, and the kpk at position 1; an unreadable
// or empty date opens nothing.
QWidget* openReportWindow(const energy::EnergyLayout& layout, const FormValues& values, MainWindow& window) {
    const auto date = text::parseDayMonthYear(textAt(values, 0));
    if (!date || date->isEmpty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    try {
        // The window gets no parent here, because whoever opened the form puts it into the
        // sub-window area. The main window serves as owner of its dialogs.
        auto* opened = new energy::ui::EnergyReportWindow(currentReports(), layout, *date, textAt(values, 1),
                                                          services(&window), nullptr);
        opened->setToolbars(&window.toolbars());
        return opened;
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

}  // namespace

void registerEnergyForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("energo_spr", [](const FormValues&, QWidget*) -> QWidget* {
        try {
            return new energy::ui::EnergyBookWindow(currentReports(), QDate::currentDate().year());
        } catch (const db::DbError& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
            return nullptr;
        }
    });
    forms.registerDialog(
        "energo_month", [](const FormValues&, QWidget* parent) -> std::optional<shell::menu::MenuValue> {
            const QDate today = QDate::currentDate();
            energy::ui::EnergyMonthDialog dialog(shell::appState().lcfileini,
                                                 {today.year(), today.month(), today.day()}, parent);
            // The period is returned however the dialog was closed, so this factory gives a text
            // in every case and not nullopt.
            dialog.exec();
            return shell::menu::text(dialog.period());
        });
    forms.registerDialog(
        "energo_kekv", [](const FormValues&, QWidget* parent) -> std::optional<shell::menu::MenuValue> {
            // Declared before the picker so that it is destroyed after it: the picker's table
            // reads through this connection.
            const auto reports = currentReports();
            energy::ui::EnergyRowPicker picker(db::Table::stored(*reports, "energo_spr"), parent);
            picker.exec();
            return shell::menu::text(picker.result());
        });
    forms.registerForm("energo_pre_form", [&forms, &window](const FormValues& values, QWidget*) -> QWidget* {
        // The period is read from position 4 and checked before the database is opened.
        const auto period = energy::parsePeriod(textAt(values, 4));
        if (!period) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірний звітний період.");
            return nullptr;
        }
        try {
            return new energy::ui::EnergyLauncher(
                currentReports(), textAt(values, 0), textAt(values, 1), textAt(values, 2), *period,
                [&forms, &window](const std::string& name, text::Date date, const std::string& kpk) {
                    // Date and kpk go out in the order and format openReportWindow reads. A null
                    // result means that no window was made, and nothing is added.
                    if (QWidget* w = forms.open(
                            name, {shell::menu::text(text::toDayMonthYear(date)), shell::menu::text(kpk)},
                            &window))
                        window.addSubWindow(w);
                });
        } catch (const db::DbError& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
            return nullptr;
        }
    });
    // Each layout is registered under its table's name. The lambda copies the pointer and not the
    // layout, which keeps the address that the print services compare.
    for (const energy::EnergyLayout* layout : {&energy::currentLayout(), &energy::layout2010()})
        forms.registerForm(layout->table, [layout, &window](const FormValues& values, QWidget*) {
            return openReportWindow(*layout, values, window);
        });
}

}  // namespace pelt::app
