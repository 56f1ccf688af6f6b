/*
 * Registers the labour report forms under the names the menu uses. They fall into three groups:
 * trud_mes with its full set of print values, the selections whose names begin with it_, which
 * share selectionHooks, and three statements that are given a report database, the ini path and
 * their own arguments. Settings are read from the application state inside the openers, so a
 * change of organisation or working date reaches the next window opened. Where an opener makes the
 * report database itself, a DbError becomes a message and a null widget.
 */
#include "app/labour_forms.h"

#include <QDate>
#include <memory>

#include "app/form_registry.h"
#include "app/main_window.h"
#include "framework/imports/outside_table.h"
#include "framework/print/print_service.h"
#include "framework/print/ui/print_document.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "reports/payroll/labour/labour_settings.h"
#include "reports/payroll/labour/ui/labour_windows.h"
#include "reports/payroll/labour/ui/selection_windows.h"
#include "reports/payroll/labour/ui/statement_windows.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::app {
namespace {

namespace labour = reports::payroll::labour;

// The organisation's settings and its row of org; the address values stay empty without the row.
labour::LabourPrintValues printValues(const shell::AppState& state) {
    // These come from settings already in the application state, so they are filled in even if the
    // system database cannot be opened below.
    labour::LabourPrintValues v{.kved = state.settingText("KVED"),
                                .edrpou = state.settingText("EDRPOU"),
                                .rName = state.settingText("R_NAME"),
                                .kfv = state.settingText("KFV"),
                                .boss = state.settingText("BOSS"),
                                .bossName = state.settingText("BOSS_NAME"),
                                .buh = state.settingText("BUH"),
                                .buhName = state.settingText("BUH_NAME")};
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        // Both sides are trimmed and upper-cased, so a stored key of "ab1 " is found for a current
        // organisation of "AB1".
        const auto rows = db::Table(system, schema::org())
                              .fetch({.where = "UPPER(TRIM(pkey)) = UPPER(TRIM(:pkey))",
                                      .params = {{"pkey", state.CURRENT_ORG, "", true}}});
        if (!rows.empty()) {
            // Should several rows match, the first one fetched is used.
            const db::Record& r = rows.front();
            v.adres = r["adres"].text();
            v.telef = r["telef"].text();
            v.codpred = r["codpred"].text();
            v.gorpredp = r["gorpredp"].text();
            v.fadres = r["fadres"].text();
        }
    } catch (const db::DbError&) {
    }
    return v;
}

QWidget* openTrudMes(MainWindow& window) {
    const shell::AppState& state = shell::appState();
    try {
        auto reports = std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH));
        // The print values and working date are collected once, at opening; a window that is
        // already open does not pick up later changes through this structure. The preview callback
        // holds the main window by reference, which must therefore outlive the window set.
        return labour::ui::openTrudMes(std::move(reports), {.vuzIni = state.lcfileini,
                                                            .repFolder = print::programRepFolder(),
                                                            .workingDate = state.settingDate("CUR_DATE"),
                                                            .printValues = printValues(state),
                                                            .preview = [&window](const std::string& html) {
                                                                print::previewHtml(
                                                                    QString::fromStdString(html), &window);
                                                            }});
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return nullptr;
}

labour::ui::SelectionHooks selectionHooks(MainWindow& window) {
    // Called once per opening, from inside each registered lambda and not at registration, when
    // the settings may not have been loaded yet.
    const shell::AppState& state = shell::appState();
    return {.vuzIni = state.lcfileini,
            .repFolder = print::programRepFolder(),
            .workingDate = state.settingDate("CUR_DATE"),
            .preview = [&window](const std::string& html) {
                print::previewHtml(QString::fromStdString(html), &window);
            }};
}

}  // namespace

void registerLabourForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm("trud_mes",
                       [&window](const shell::menu::FormValues&, QWidget*) { return openTrudMes(window); });
    // Unlike trud_mes, the selections get no database from here, only the hooks; the same holds
    // for it_grad at the end.
    forms.registerForm("it_sovm", [&window](const shell::menu::FormValues&, QWidget*) {
        return labour::ui::openPartTimers(selectionHooks(window));
    });
    forms.registerForm("it_otp_boln", [&window](const shell::menu::FormValues&, QWidget*) {
        return labour::ui::openLeaveAccruals(selectionHooks(window));
    });
    forms.registerForm("it_sredn_chisl", [&window](const shell::menu::FormValues&, QWidget*) {
        return labour::ui::openAverageHeadcount(selectionHooks(window));
    });
    // No bar opens it: a host calls the module's statement by name.
    forms.registerForm("trud.trud_mes", [](const shell::menu::FormValues&, QWidget*) -> QWidget* {
        // The return type is spelled out in this lambda and the next two because they return both
        // a widget pointer and nullptr, from which the compiler could not deduce one type. They
        // need no main window, so they capture nothing.
        const shell::AppState& state = shell::appState();
        try {
            return labour::ui::openMonthlyStatement(
                std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH)), state.lcfileini,
                state.settingDate("CUR_DATE"));
        } catch (const db::DbError& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        }
        return nullptr;
    });
    forms.registerForm("trud_kv", [](const shell::menu::FormValues&, QWidget*) -> QWidget* {
        const shell::AppState& state = shell::appState();
        try {
            // This statement starts from the computer's date, where the others take the CUR_DATE
            // setting. The parts are passed over one by one: 14 May 2026 becomes {2026, 5, 14}.
            const QDate today = QDate::currentDate();
            return labour::ui::openQuarterlyStatement(
                std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH)), state.lcfileini,
                text::Date{today.year(), today.month(), today.day()});
        } catch (const db::DbError& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        }
        return nullptr;
    });
    forms.registerForm("trud_3", [](const shell::menu::FormValues&, QWidget*) -> QWidget* {
        const shell::AppState& state = shell::appState();
        try {
            return labour::ui::openWorkingTime(
                std::make_shared<db::Container>(shell::reportDatabaseOf(state.DB_R_PATH)), state.lcfileini,
                state.settingDate("CUR_DATE"),
                static_cast<int>(
                    framework::imports::leadingNumber(labour::trudValue(state.lcfileini, "ekvi3"))));
        } catch (const db::DbError& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        }
        return nullptr;
    });
    forms.registerForm("it_grad", [&window](const shell::menu::FormValues&, QWidget*) {
        return labour::ui::openGrading(selectionHooks(window));
    });
}

}  // namespace pelt::app
