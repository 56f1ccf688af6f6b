/*
 * Fills the form registry with the branch launcher, the book windows and the report windows, each
 * as a factory that builds its window when asked. The launcher finds its report from the values it
 * is given, and its opener goes back to the registry with the chosen date as text, which the
 * report openers parse again. A window over branch data gets its own connection to the current
 * branch database, while facts about organisations come from short-lived read-only connections to
 * the system database. Prints are attached as hooks, so names and signatures are collected when a
 * print asks for them. A database error is shown as a message and ends in a null window or in
 * partly filled data.
 */
#include "app/branch_forms.h"

#include <functional>
#include <memory>

#include "app/form_registry.h"
#include "app/lotrix_library.h"
#include "app/main_window.h"
#include "app/print_preview.h"
#include "framework/consolidation/org_links.h"
#include "framework/report/org_settings_rows.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/fs/work_folder.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/indicators_report.h"
#include "reports/branch/planned_cost_report.h"
#include "reports/branch/prints/brand_prints.h"
#include "reports/branch/report_dates.h"
#include "reports/branch/ui/branch_book_windows.h"
#include "reports/branch/ui/brand_book_windows.h"
#include "reports/branch/ui/brand_window.h"
#include "reports/branch/ui/factor_analysis_window.h"
#include "reports/branch/ui/factory_book_window.h"
#include "reports/branch/ui/labour_book_window.h"
#include "reports/branch/ui/labour_window.h"
#include "reports/branch/ui/letter_map_window.h"
#include "reports/branch/ui/otr_pre_form.h"
#include "reports/branch/ui/period_dialog.h"
#include "reports/branch/ui/plan_legend_window.h"
#include "reports/branch/ui/plan_row_book_window.h"
#include "reports/branch/ui/plan_window.h"
#include "reports/branch/ui/planned_cost_book_window.h"
#include "reports/branch/ui/planned_cost_window.h"
#include "schema/system_tables.h"
#include "shell/config/help_pages.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"
#include "shell/startup/edition.h"

namespace pelt::app {
namespace {

namespace branch = reports::branch;

// Each call makes a new container over the path the global state holds at that moment, so two
// windows do not share a connection and an open window keeps the database it was opened with. The
// pointer is shared because print lambdas hold it beside the window.
std::shared_ptr<db::Container> currentBranchDb() {
    return std::make_shared<db::Container>(shell::branchDatabaseOf(shell::appState().DB_R_PATH));
}

// The pointer leads into `values` and is valid only while the caller keeps them. A position past
// the end and a value that is not text both give nullptr, so callers have one case to test.
const std::string* textAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<std::string>(&values[i]) : nullptr;
}

// Only shows the text; the caller still has to return its own empty or null result.
void stop(const std::string& what) { shell::messages().show(shell::MessageIcon::Stop, "Помилка", what); }

// The direct subordinates of the current organisation; none when the system database cannot be read.
std::vector<branch::LabourSubordinate> subordinatesOfCurrent(bool byIord) {
    try {
        db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        return branch::labourSubordinates(framework::consolidation::currentOrgTree(system), byIord);
    } catch (const db::DbError& e) {
        // To the caller this empty list looks the same as an organisation without subordinates;
        // the message is the only difference.
        stop(e.what());
        return {};
    }
}

// The org row of `key`; nullopt when there is none.
std::optional<db::Record> orgRow(db::Container& system, const std::string& key) {
    // The loop returns on its first pass, so the first row fetched wins. The key travels as the
    // parameter :pkey and not inside the condition's text, so quotes in it cannot change the
    // condition.
    for (auto& row :
         db::Table::stored(system, "org").fetch({.where = "pkey = :pkey", .params = {{"pkey", key}}}))
        return row;
    return std::nullopt;
}

// What a branch print knows of the current organisation, with the signatures of its report's group.
branch::BranchPrintContext branchPrintContext(int signatureGroup) {
    // The fields are filled in turn inside one try block: an error keeps what was gathered before
    // it, leaves the rest empty, and the context is returned all the same.
    const shell::AppState& state = shell::appState();
    branch::BranchPrintContext context{.sabFolder = fs::workFolder(),
                                       .isRoot = state.CURRENT_ORG == state.THIS_ORG,
                                       .ustanova = state.settingText("USTANOVA")};
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto tree = framework::consolidation::currentOrgTree(system);
        // Only the org link of each subordinate is moved out, the labour report's additions being
        // of no use here; the loop keeps the temporary list alive while it is emptied.
        for (auto& sub : branch::labourSubordinates(tree, true))
            context.subordinates.push_back(std::move(sub.org));
        const framework::consolidation::OrgDirectory directory(tree);
        // An organisation without a parent, or a parent key without an org row, leaves parentName
        // empty and is no error.
        if (const auto parent = directory.parentOf(state.CURRENT_ORG))
            if (const auto row = orgRow(system, *parent))
                context.parentName = text::trimBlanks((*row)["napos"].text());
        // When CURRENT_ORG equals THIS_ORG, rootName and ownName come from the same row and are
        // equal.
        if (const auto root = orgRow(system, state.THIS_ORG))
            context.rootName = text::trimBlanks((*root)["napos"].text());
        if (const auto own = orgRow(system, state.CURRENT_ORG)) {
            context.ownName = text::trimBlanks((*own)["napos"].text());
            // Signatures need the organisation's own row and stay empty without it. The four
            // setting texts go by position, name before post and BOSS before BUH, so their order
            // must be kept.
            context.signatures =
                branch::reportSignatures(*own, signatureGroup,
                                         {state.settingText("BOSS_NAME"), state.settingText("BOSS"),
                                          state.settingText("BUH_NAME"), state.settingText("BUH")});
        }
    } catch (const db::DbError& e) {
        stop(e.what());
    }
    return context;
}

// The factor analysis of the current organisation: its name and its subordinates in descending iord.
branch::FactAnalysisRequest factAnalysisRequest(int year, int lastMonth) {
    const shell::AppState& state = shell::appState();
    branch::FactAnalysisRequest request{.year = year, .lastMonth = lastMonth, .sabFolder = fs::workFolder()};
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto tree = framework::consolidation::currentOrgTree(system);
        auto subordinates = branch::labourSubordinates(tree, true);
        // The list arrives in ascending iord and is walked backwards: subordinates with iord 1, 2,
        // 3 are pushed as 3, 2, 1.
        for (auto sub = subordinates.rbegin(); sub != subordinates.rend(); ++sub)
            request.subordinates.push_back(std::move(sub->org));
        if (const auto own = orgRow(system, state.CURRENT_ORG))
            request.orgName = text::trimBlanks((*own)["napos"].text());
    } catch (const db::DbError& e) {
        // The year, the last month and the work folder were set before the try block, so the
        // request returned after an error still has them.
        stop(e.what());
    }
    return request;
}

// The brand report's prints of the current organisation: its names, subordinates by iord and signatures.
branch::BrandPrintRequest brandPrintRequest() {
    // Builds on branchPrintContext with signature group 4 and moves its fields over; ownName and
    // parentName are dropped. The context is made anew on each call, so a print sees the
    // organisation that is current when it runs.
    auto context = branchPrintContext(4);
    return {.sabFolder = std::move(context.sabFolder),
            .isRoot = context.isRoot,
            .ustanova = std::move(context.ustanova),
            .rootName = std::move(context.rootName),
            .signatures = std::move(context.signatures),
            .subordinates = std::move(context.subordinates),
            .run = templateRunner({})};
}

// Runs a print, its failure said.
void printing(const std::function<void()>& print) {
    // Catches std::exception and not just DbError, so that a failure of another kind, such as one
    // from the file system, also ends in a message and does not leave the hook for the event loop.
    try {
        print();
    } catch (const std::exception& e) {
        stop(e.what());
    }
}

// The report date the launcher passes; nullopt, said, when there is none.
std::optional<text::Date> reportDateOf(const shell::menu::FormValues& values) {
    // Three cases end in the same message: no text at position 0, text that does not parse, and
    // text that parses to the empty date. Callers therefore return nullptr without a message of
    // their own.
    const std::string* dateText = textAt(values, 0);
    const auto date = dateText ? text::parseStorageDate(*dateText) : std::nullopt;
    if (date && !date->isEmpty()) return date;
    stop("Невірна дата звіту.");
    return std::nullopt;
}

// The window is built first and its hooks are set afterwards, because the period question needs
// the finished window as its owner.
QWidget* openLabourReport(const shell::menu::FormValues& values, QWidget* parent, MainWindow& window) {
    const auto date = reportDateOf(values);
    if (!date) return nullptr;
    try {
        // The subordinates are passed as a function and not as a list, so the window can read them
        // when it needs them. This one asks for byIord false, while the print hook below asks for
        // true. If the constructor throws, the language frees the allocation and the catch only
        // has to report.
        auto* report = new branch::ui::LabourWindow(
            currentBranchDb(), *date, [] { return subordinatesOfCurrent(false); }, &window.toolbars(),
            parent);
        // The raw pointer `report` can be captured because the hooks are handed to the very window
        // it points to.
        report->setPrintHooks({.askPeriod = [report] { return branch::ui::askPeriod(report); },
                               .request = labourPrintRequest,
                               .run = templateRunner({}),
                               .byIord = [] { return subordinatesOfCurrent(true); },
                               .preview = previewOn(window)});
        // Help is attached in the branch edition only; in other editions the window gets no help
        // handler from here.
        if (shell::isBranchEdition(shell::appState()))
            report->setHelp([] { shell::config::openHelpPage("ugol/topic11.html"); });
        return report;
    } catch (const db::DbError& e) {
        stop(e.what());
        return nullptr;
    }
}

// The direct subordinates of the current organisation; none when the system database cannot be read.
std::vector<framework::consolidation::OrgLink> currentChildren() {
    // Unlike subordinatesOfCurrent, this gives the plain links of the directory. The letter map,
    // brand and plan windows take it as a callback, and the planned cost report uses the size of
    // its result.
    try {
        db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto tree = framework::consolidation::currentOrgTree(system);
        return framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg);
    } catch (const db::DbError& e) {
        stop(e.what());
        return {};
    }
}

using ReportMaker = std::function<std::unique_ptr<branch::LetterMapReport>(db::Container&, text::Date)>;

// Wraps a constructor, which std::function cannot hold by itself, as a ReportMaker. It fits
// reports built from the database and the date alone; a report with a further argument needs a
// lambda of its own, as "zatr_plan_vuz" has.
template <typename Report>
std::unique_ptr<branch::LetterMapReport> makeReport(db::Container& branchDb, text::Date date) {
    return std::make_unique<Report>(branchDb, date);
}

// Shared by the indicators, cost and planned cost reports: `decl` describes the window and `make`
// builds the report shown in it.
QWidget* openLetterMapReport(const shell::menu::FormValues& values, QWidget* parent, MainWindow& window,
                             const branch::ui::LetterMapWindowDecl& decl, const ReportMaker& make) {
    const auto date = reportDateOf(values);
    if (!date) return nullptr;
    try {
        // The report is made from a plain reference to the container, and the window receives the
        // shared pointer along with the report, so the database stays open for as long as the
        // window holds both.
        auto branchDb = currentBranchDb();
        auto report = make(*branchDb, *date);
        auto* opened = new branch::ui::LetterMapWindow(branchDb, std::move(report), decl, currentChildren,
                                                       &window.toolbars(), parent);
        // branchPrintContext is passed as a function: it runs at print time, with the signature
        // group the caller of the hook supplies.
        opened->setPrintHooks({.askPeriod = [opened] { return branch::ui::askPeriod(opened); },
                               .context = branchPrintContext,
                               .run = templateRunner({})});
        // A declaration may have no help page, hence the null test. The lambda copies the page
        // pointer, since `decl` is a reference parameter and must not be relied on after this
        // function returns.
        if (decl.helpPage && shell::isBranchEdition(shell::appState()))
            opened->setHelp([page = decl.helpPage] { shell::config::openHelpPage(page); });
        return opened;
    } catch (const db::DbError& e) {
        stop(e.what());
        return nullptr;
    }
}

// The brand report "Марки продукції" of the launcher's date with its two prints.
QWidget* openBrandReport(const shell::menu::FormValues& values, QWidget* parent, MainWindow& window) {
    const auto date = reportDateOf(values);
    if (!date) return nullptr;
    try {
        auto branchDb = currentBranchDb();
        auto* report =
            new branch::ui::BrandWindow(branchDb, *date, currentChildren, &window.toolbars(), parent);
        const text::Date day = *date;
        // Both lambdas run long after this function has returned, so they hold copies of the date
        // and of the shared database pointer.
        report->setPrintHooks(
            {.period =
                 [report, branchDb, day] {
                     // The period is asked and split before the print starts; the request is then
                     // built inside printing(), so a failure there is shown as well.
                     const auto period = branch::splitPeriod(branch::ui::askPeriod(report));
                     printing([&] { branch::printBrandPeriod(*branchDb, day, period, brandPrintRequest()); });
                 },
             .subordinates =
                 [branchDb, day] {
                     printing([&] { branch::printBrandSubordinates(*branchDb, day, brandPrintRequest()); });
                 }});
        if (shell::isBranchEdition(shell::appState()))
            report->setHelp([] { shell::config::openHelpPage("ugol/topic9.html"); });
        return report;
    } catch (const db::DbError& e) {
        stop(e.what());
        return nullptr;
    }
}

// The production-plan report "Марки продукції" of the launcher's date with its two prints.
QWidget* openPlanReport(const shell::menu::FormValues& values, QWidget* parent, MainWindow& window) {
    const auto date = reportDateOf(values);
    if (!date) return nullptr;
    try {
        // Arranged like the labour window, except that the prints get the context maker itself and
        // pass it the signature group.
        auto* report =
            new branch::ui::PlanWindow(currentBranchDb(), *date, currentChildren, &window.toolbars(), parent);
        report->setPrints({.askPeriod = [report] { return branch::ui::askPeriod(report); },
                           .context = branchPrintContext,
                           .run = templateRunner({})});
        if (shell::isBranchEdition(shell::appState()))
            report->setHelp([] { shell::config::openHelpPage("ugol/topic10.html"); });
        return report;
    } catch (const db::DbError& e) {
        stop(e.what());
        return nullptr;
    }
}

// Expects three texts in this order: form, caption, table. The report is found by form and table
// together, while the caption is only handed to the window.
QWidget* openLauncher(const shell::menu::FormValues& values, QWidget* parent, const FormRegistry& forms,
                      MainWindow& window) {
    const std::string* form = textAt(values, 0);
    const std::string* caption = textAt(values, 1);
    const std::string* table = textAt(values, 2);
    // The lookup is made only when both texts are there, since either pointer may be null.
    const auto report = form && table ? branch::findBranchReport(*form, *table) : std::nullopt;
    if (!report || !caption) {
        stop("Невідомий галузевий звіт.");
        return nullptr;
    }
    // The opener is called after this function has returned, so it keeps the window's name in a
    // string of its own and does not refer to the local `report`.
    const branch::ui::ReportOpener opener = [&forms, &window, parent,
                                             name = std::string(report->window)](text::Date date) {
        // A report whose window is not registered is passed over without a message.
        if (!forms.isRegistered(name)) return;
        // The date goes out as storage text, the form reportDateOf parses back at position 0.
        const shell::menu::FormValues args = {text::toStorageText(date)};
        // A null result means the factory made no window, so nothing may be added to the
        // sub-window area.
        if (QWidget* opened = forms.open(name, args, parent)) window.addSubWindow(opened);
    };
    try {
        auto* launcher = new branch::ui::OtrPreForm(
            currentBranchDb(), *report, *caption, shell::appState().settingDate("CUR_DATE"), opener, parent);
        launcher->setToolbars(&window.toolbars());
        return launcher;
    } catch (const db::DbError& e) {
        stop(e.what());
        return nullptr;
    }
}

// A book window over the current organisation's branch database.
template <class Window>
void registerBook(FormRegistry& forms, const char* name) {
    // The database is opened when the form is opened and not at registration, so a change of
    // organisation between the two is followed. Any window type fits that can be built from the
    // shared container and a parent; the form values are ignored.
    forms.registerForm(name, [](const shell::menu::FormValues&, QWidget* parent) -> QWidget* {
        try {
            return new Window(currentBranchDb(), parent);
        } catch (const db::DbError& e) {
            stop(e.what());
            return nullptr;
        }
    });
}

}  // namespace

// The period print of the current organisation: its names, kind, subordinates by iord and signatures.
branch::LabourPrintRequest labourPrintRequest(const branch::PrintPeriod& period) {
    // Stands outside the unnamed namespace because the header declares it for other callers. It
    // gathers the same facts as branchPrintContext but adds the kind and R_NAME_D, keeps the
    // labour form of the subordinates and fixes the signature group at 6.
    const shell::AppState& state = shell::appState();
    branch::LabourPrintRequest request{
        .period = period, .isRoot = state.CURRENT_ORG == state.THIS_ORG, .sabFolder = fs::workFolder()};
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        const auto tree = framework::consolidation::currentOrgTree(system);
        request.subordinates = branch::labourSubordinates(tree, true);
        // Neither setting is loaded into the globals: both come from the organisation's settings rows.
        const db::Table settings(system, schema::settings());
        request.rNameD = framework::report::orgSetting(settings, state.CURRENT_ORG, "R_NAME_D");
        // The setting's text is turned into the kind by typeOrgOf, so the print compares kinds and
        // not raw texts.
        request.ownKind =
            branch::typeOrgOf(framework::report::orgSetting(settings, state.CURRENT_ORG, "TYPE_ORG"));
        if (const auto root = orgRow(system, state.THIS_ORG))
            request.rootName = text::trimBlanks((*root)["napos"].text());
        if (const auto own = orgRow(system, state.CURRENT_ORG)) {
            request.ownName = text::trimBlanks((*own)["napos"].text());
            request.signatures =
                branch::reportSignatures(*own, 6,
                                         {state.settingText("BOSS_NAME"), state.settingText("BOSS"),
                                          state.settingText("BUH_NAME"), state.settingText("BUH")});
        }
    } catch (const db::DbError& e) {
        // As in branchPrintContext, the request goes back with whatever was filled before the
        // error.
        stop(e.what());
    }
    return request;
}

// The factories capture `forms` and `window` by reference, so both must outlive the registrations.
// The order of registration is free, because names are looked up when a form is opened.
void registerBranchForms(FormRegistry& forms, MainWindow& window) {
    forms.registerForm(std::string(shell::menu::kBranchLauncher),
                       [&forms, &window](const shell::menu::FormValues& values, QWidget* parent) {
                           return openLauncher(values, parent, forms, window);
                       });
    registerBook<branch::ui::LabourBookWindow>(forms, "work_spr");
    registerBook<branch::ui::CostGroupWindow>(forms, "zatr_gr_spr");
    registerBook<branch::ui::CostKindWindow>(forms, "zatr_spr");
    registerBook<branch::ui::IndicatorBookWindow>(forms, "tep_spr");
    registerBook<branch::ui::FactoryBookWindow>(forms, "factory_spr");
    registerBook<branch::ui::PlanRowBookWindow>(forms, "marka_plan_spr");
    // Registered by hand because this window takes no database: there is no connection to open and
    // no DbError to catch.
    forms.registerForm("marka_spr_list", [](const shell::menu::FormValues&, QWidget* parent) -> QWidget* {
        return new branch::ui::PlanLegendWindow(parent);
    });
    registerBook<branch::ui::PlannedCostBookWindow>(forms, "zatr_plan_spr");
    registerBook<branch::ui::CoalBrandWindow>(forms, "vid_marka_spr");
    forms.registerForm("marka_spr",
                       [&forms, &window](const shell::menu::FormValues&, QWidget* parent) -> QWidget* {
                           // The book does not build the legend itself but asks the registry for
                           // it, so the legend becomes a separate sub-window.
                           const auto legend = [&forms, &window, parent] {
                               if (!forms.isRegistered("marka_spr_list")) return;
                               if (QWidget* opened = forms.open("marka_spr_list", {}, parent))
                                   window.addSubWindow(opened);
                           };
                           try {
                               return new branch::ui::BrandBookWindow(currentBranchDb(), legend, parent);
                           } catch (const db::DbError& e) {
                               stop(e.what());
                               return nullptr;
                           }
                       });
    registerBook<branch::ui::FactLinksWindow>(forms, "fact_spr");
    // The date is taken when the window opens, whereas factAnalysisRequest is passed as a function
    // and reads names and subordinates only when called.
    forms.registerForm("fact_analize", [](const shell::menu::FormValues&, QWidget* parent) -> QWidget* {
        try {
            return new branch::ui::FactAnalysisWindow(
                currentBranchDb(), shell::today(),
                {.request = factAnalysisRequest, .run = templateRunner({})}, parent);
        } catch (const db::DbError& e) {
            stop(e.what());
            return nullptr;
        }
    });
    forms.registerForm("work_zvit", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openLabourReport(values, parent, window);
    });
    forms.registerForm("tep_zvit", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openLetterMapReport(values, parent, window, branch::ui::indicatorsWindow(),
                                   makeReport<branch::IndicatorsReport>);
    });
    forms.registerForm("marka_zvit", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openBrandReport(values, parent, window);
    });
    forms.registerForm("zatr_vuz", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openLetterMapReport(values, parent, window, branch::ui::costWindow(),
                                   makeReport<branch::CostReport>);
    });
    forms.registerForm("zatr_plan_vuz", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        // This report also takes the number of direct subordinates, counted once when the window
        // opens: three children give 3. If the system database cannot be read, the message is
        // shown and the count is 0.
        return openLetterMapReport(values, parent, window, branch::ui::plannedCostWindow(),
                                   [](db::Container& branchDb, text::Date date) {
                                       return std::make_unique<branch::PlannedCostReport>(
                                           branchDb, date, static_cast<int>(currentChildren().size()));
                                   });
    });
    forms.registerForm("marka_plan_zvit", [&window](const shell::menu::FormValues& values, QWidget* parent) {
        return openPlanReport(values, parent, window);
    });
}

}  // namespace pelt::app
