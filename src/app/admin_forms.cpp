/*
 * Connects the administrator's windows and the maintenance operations to the main window.
 * Registration stores handlers for forms and procedures; the administrator window is opened with a
 * set of callbacks that share one guarded pointer to it, so that they can close the other windows
 * and spare that one. Structure repairs started from there quit the program once they have run,
 * while the startup repair uses similar hooks and hands its result to the caller. The handlers
 * hold `window` by reference, so it must outlive them.
 */
#include "app/admin_forms.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QStatusBar>
#include <memory>

#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/print_preview.h"
#include "framework/rules/rule_base.h"
#include "framework/rules/ui/rule_editor_window.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/balance/sort_balance.h"
#include "reports/branch/ui/pull_rules_window.h"
#include "schema/admin/ui/root_window.h"
#include "schema/maintenance/estimate_correction.h"
#include "schema/maintenance/make_correct.h"
#include "schema/maintenance/ui/arch_db_window.h"
#include "schema/maintenance/ui/estimate_window.h"
#include "schema/maintenance/ui/protocol_window.h"
#include "schema/maintenance/ui/sync_window.h"
#include "schema/maintenance/ui/zap_window.h"
#include "schema/maintenance/year_closing.h"
#include "schema/repair/structure_run.h"
#include "shell/config/access_codes.h"
#include "shell/config/ui/root_key_dialog.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/menu/procedures.h"
#include "shell/startup/wait_window.h"

namespace pelt::app {
namespace {

namespace procedures = shell::menu::procedures;
namespace repair = schema::repair;

// The length is passed along because a string_view need not end in a zero byte.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::function<void(std::string_view)> progressLine(MainWindow& window) {
    return [&window](std::string_view text) {
        window.statusBar()->showMessage(qt(text));
        // Lets the status bar repaint while a long operation holds the event loop. Other waiting
        // events are delivered too, so an operation that reports progress can have handlers run in
        // the middle of it.
        QApplication::processEvents();
    };
}

namespace {

// The callers differ only in which windows they close: the administrator's operations spare their
// own window, the startup repair spares none.
repair::RepairHooks repairHooks(MainWindow& window, std::function<void()> closeWindows) {
    return {.closeWindows = std::move(closeWindows),
            .progress = progressLine(window),
            .realign = [](const std::filesystem::path& folder) { schema::maintenance::make_correct(folder); },
            .rebuilt = [](db::Container& reports) { reports::balance::sort_balance(reports); }};
}

// Nothing comes back when the dialog is cancelled, an empty string when an empty field is
// confirmed.
std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                    std::string_view proposed) {
    // The text alone can't tell the two apart: a cancelled dialog gives an empty string as well.
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), qt(title), qt(prompt),
                                               QLineEdit::Normal, qt(proposed), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

// A repair that ran ends the program: the databases it rebuilt are opened afresh at the next start.
void endAfter(repair::RepairOutcome outcome) {
    // Other outcomes leave the program running.
    if (outcome == repair::RepairOutcome::Done || outcome == repair::RepairOutcome::Failed)
        QApplication::quit();
}

// The rule editor keeps its own connection to the rule database for as long as it is open.
QWidget* openRuleEditor() {
    const auto& state = shell::appState();
    // The editor gets a plain reference to the container, so something else has to own it.
    auto rules = std::make_shared<db::Container>(
        framework::rules::ruleDatabase(state.lcfileini, state.DB_R_PATH, state.MAIN_DB_PATH));
    auto* editor = new framework::rules::RuleEditorWindow(*rules, state.settingDate("CUR_DATE"));
    // The empty handler is there for its capture: the connection holds `rules` until the editor is
    // gone. `destroyed` comes from the QObject base, after the editor's own destructor has run, so
    // the database is still open during that destructor.
    QObject::connect(editor, &QObject::destroyed, [rules] {});
    return editor;
}

// The pull-rule editor over the current organisation's branch database.
QWidget* openBranchRuleEditor(MainWindow& window) {
    try {
        return new reports::branch::ui::PullRulesWindow(
            std::make_shared<db::Container>(shell::branchDatabaseOf(shell::appState().DB_R_PATH)),
            previewOn(window));
    } catch (const db::DbError& e) {
        // The failure is reported here; the null returned next makes `show` do nothing.
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// `root` is the administrator window once it is open.
schema::admin::AdminOperations adminOperations(MainWindow& window, const schema::admin::ui::ShowWindow& show,
                                               std::shared_ptr<const QPointer<QWidget>> root) {
    // Every window but the administrator's own goes before the databases are taken.
    auto closeOthers = [&window, root] { window.closeSubWindows(root->data()); };
    // The operations below capture copies of these hooks, since they are called long after this
    // function has returned.
    auto hooks = repairHooks(window, closeOthers);
    schema::admin::AdminOperations ops;
    ops.updatestru = [hooks](bool silent) { endAfter(repair::updatestru(silent, hooks)); };
    ops.updateotrstru = [hooks](bool silent) { endAfter(repair::updateotrstru(silent, hooks)); };
    ops.updatesysstru = [hooks] { endAfter(repair::updatesysstru(hooks)); };
    ops._zakr_god = [&window, closeOthers] {
        schema::maintenance::_zakr_god(
            {.input = inputBox, .closeWindows = closeOthers, .progress = progressLine(window)});
    };
    ops.rsetup = [show] { show(openRuleEditor()); };
    ops.make_otr_connect = [show, &window] { show(openBranchRuleEditor(window)); };
    ops.synczachtoandrep = [show] { show(schema::maintenance::ui::openSyncVuzZachto()); };
    ops.import_old_koshto = [show] { show(schema::maintenance::ui::openImportOldKoshto()); };
    ops.do_make_zap = [show] { show(schema::maintenance::ui::openZap()); };
    ops.closeWindows = closeOthers;
    ops.progress = progressLine(window);
    ops.quit = [] { QApplication::quit(); };
    return schema::admin::ui::withOwnWindows(std::move(ops), show);
}

}  // namespace

void registerAdminForms(FormRegistry& forms, CommandHandler& commands, MainWindow& window) {
    // Null means there is nothing to open, as after a branch database that failed to open.
    const schema::admin::ui::ShowWindow show = [&window](QWidget* w) {
        if (w) window.addSubWindow(w);
    };
    // The administrator window opens only behind the access code, whichever way it is asked for.
    const auto administratorMode = [&window, show] {
        // The callbacks are built before the window exists, so they share this still empty pointer
        // and read it only when called. The assignment below then fills it for all of them. It
        // turns null by itself when the window is deleted, and each opening gets a new one.
        auto root = std::make_shared<QPointer<QWidget>>();
        *root = schema::admin::ui::enterAdministratorMode(shell::config::installationAccessCodes(),
                                                          adminOperations(window, show, root), show, &window);
    };
    commands.registerProcedure(std::string(procedures::admin_mode),
                               [administratorMode](const auto&) { administratorMode(); });
    // Null is returned because the window has already gone through `show`.
    forms.registerForm("root", [administratorMode](const auto&, QWidget*) -> QWidget* {
        administratorMode();
        return nullptr;
    });
    // The dialog is the whole form, so no widget is left to return.
    forms.registerForm("root_key", [](const auto&, QWidget* parent) -> QWidget* {
        shell::config::ui::askAccessCode(shell::config::AccessCode::DangerousMode, parent);
        return nullptr;
    });
    forms.registerForm("arch_db", [&window](const auto&, QWidget* parent) -> QWidget* {
        // A modal window of its own, outside the window area.
        auto* archive =
            new schema::maintenance::ui::ArchDbWindow([&window] { window.closeSubWindows(); }, parent);
        // Having a parent, the widget would otherwise be drawn inside it as a child.
        archive->setWindowFlag(Qt::Window);
        // No pointer to the window is kept here, so closing it has to free it.
        archive->setAttribute(Qt::WA_DeleteOnClose);
        window.showCentred(archive);
        return nullptr;
    });
    // Unlike the forms above, this one returns its window and leaves showing it to the caller.
    forms.registerForm("prot_form", [&window](const auto&, QWidget* parent) -> QWidget* {
        return new schema::maintenance::ui::ProtFormWindow(window.closeOthersHook(), {}, parent);
    });
    commands.registerProcedure(std::string(procedures::korrekt_smeta), [&window](const auto&) {
        // Lasts to the end of the handler, so it covers the whole correction.
        shell::WaitScope wait;
        schema::maintenance::korrekt_smeta(shell::appState().MAIN_DB_PATH, progressLine(window));
    });
}

// No administrator window has to be spared here, so all sub-windows are closed. The outcome is
// returned and does not pass through endAfter: what follows a repair is decided by the caller.
shell::StructureRepair startupStructureRepair(MainWindow& window) {
    return repair::startupRepair(repairHooks(window, [&window] { window.closeSubWindows(); }));
}

}  // namespace pelt::app
