// Both editions' menus walked with every form of the program registered: each bar opens a registered
// window, dialog or procedure, except the few named as not there yet; annex 38 opens from both its bars.
#include <QComboBox>
#include <QTest>

#include <set>
#include <string>

#include "app/all_forms.h"
#include "app/state_menu_context.h"
#include "framework/params/ui/pre_dialog.h"
#include "reports/annexes/annex_window_tree.h"
#include "reports/annexes/ui/annex_window.h"
#include "shell/menu/bar_state.h"
#include "shell/menu/editions.h"
#include "shell/menu/menu_command.h"
#include "support/pre_dialog_typing.h"
#include "support/recording_messages.h"

namespace menu = pelt::shell::menu;
using namespace pelt;

namespace {

// The prompts of the bars that open something not registered, sub-popups walked.
void collectUnavailable(const std::vector<menu::Bar>& bars, const app::CommandHandler& commands,
                        std::set<std::string>& out) {
    for (const menu::Bar& bar : bars) {
        if (const auto* sub = bar.subPopup()) {
            collectUnavailable(sub->bars, commands, out);
            continue;
        }
        const auto available = [&](std::string_view form) { return commands.isAvailable(form); };
        const auto* procedure = std::get_if<menu::RunProcedure>(&bar.action);
        bool live = procedure == nullptr || available(procedure->name);
        for (const std::string& form : menu::formsOpenedBy(bar)) live = live && available(form);
        if (!live) out.insert(bar.prompt);
    }
}

// The bars of annex 38's report form, wherever the menu holds them.
void collectReportBars(const std::vector<menu::Bar>& bars, std::string_view form,
                       std::vector<menu::OpenReport>& out) {
    for (const menu::Bar& bar : bars) {
        if (const auto* sub = bar.subPopup()) collectReportBars(sub->bars, form, out);
        if (const auto* report = std::get_if<menu::OpenReport>(&bar.action); report && report->form == form)
            out.push_back(*report);
    }
}

// The report of 30/09/2026 opened from a bar through the parameter dialog; nullptr when none opened.
QWidget* openThroughTheMenu(const menu::OpenReport& entry, const app::FormRegistry& forms) {
    QWidget* opened = nullptr;
    std::unique_ptr<QDialog> pre(framework::params::openPreForm(
        menu::preFormValues(entry, app::StateMenuContext(shell::appState())),
        [&](const framework::params::ReportOpening& o) { opened = forms.open(o.window, o.args, nullptr); },
        nullptr));
    if (pre == nullptr) return nullptr;
    if (auto* kpk = pre->findChild<QComboBox*>("cboKpk"))
        kpk->setCurrentIndex(kpk->findText(QStringLiteral("2201160"), Qt::MatchContains));
    if (auto* adiTp = pre->findChild<QComboBox*>("cboAdiTp")) adiTp->setCurrentIndex(0);
    test::typeDateAndOk(*pre, QStringLiteral("30092026"));
    return opened;
}

}  // namespace

class MenuWalkTest : public QObject {
    Q_OBJECT
private slots:
    void everyBarOpensARegisteredFormButTheOnesNotThereYet() {
        test::AnnexWindowTree tree(2201160, "Програма");
        test::ScopedMessages messages;
        app::MainWindow window;
        app::FormRegistry forms;
        app::CommandHandler commands(window, forms);
        app::QtStartupUi ui(window, commands);
        app::registerAllForms(forms, commands, window, ui);

        std::set<std::string> unavailable;
        for (const menu::Menu& edition : {menu::mainMenu(), menu::branchMenu()})
            for (const menu::Pad& pad : edition) collectUnavailable(pad.bars, commands, unavailable);
        const std::set<std::string> notThereYet = {"Книга продаж", "Книга покупок", "Отчет в ПФР"};
        for (const std::string& prompt : unavailable) QVERIFY2(notThereYet.contains(prompt), prompt.c_str());
        QCOMPARE(unavailable.size(), notThereYet.size());

        // Annex 38 from "Додатки квартальні" and from the annual annexes.
        std::vector<menu::OpenReport> annex38;
        for (const menu::Pad& pad : menu::mainMenu()) collectReportBars(pad.bars, "dod_38", annex38);
        QCOMPARE(annex38.size(), std::size_t(2));
        for (const menu::OpenReport& entry : annex38) {
            std::unique_ptr<QWidget> opened(openThroughTheMenu(entry, forms));
            QVERIFY2(opened != nullptr, messages->shown.empty() ? "" : messages->shown.back().text.c_str());
            QVERIFY(qobject_cast<reports::annexes::ui::AnnexWindow*>(opened.get()) != nullptr);
            QCOMPARE(opened->windowTitle(), QStringLiteral("Додаток 38"));
        }
    }
};

QTEST_MAIN(MenuWalkTest)
#include "menu_walk_qtest.moc"
