// The report pads' own bars: the report still being developed, and the energy pad, live once the
// energy windows are registered.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/admin_forms.h"
#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/report_pad_procedures.h"
#include "app/state_menu_context.h"
#include "platform/text/ini_file.h"
#include "shell/core/app_state.h"
#include "shell/menu/bar_state.h"
#include "shell/menu/pads.h"
#include "shell/menu/procedures.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;
using shell::menu::FormValues;

namespace {

// Types `key` into the key dialog as soon as it shows and confirms it.
void answerKeyDialog(const QString& key) {
    // The timer is queued before the dialog exists and fires inside the dialog's own event loop,
    // while the caller is blocked in it. So this function must be called before the procedure that
    // opens the dialog. The key is captured by value because the lambda outlives this call.
    QTimer::singleShot(0, [key] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        if (auto* box = dialog->findChild<QLineEdit*>()) box->setText(key);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

}  // namespace

// Each test gets a new temporary folder, message recorder and command handler, while window_ and
// forms_ are shared objects. Tests register stub factories that record what they are given, then
// start procedures through run().
class ReportPadProceduresTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dir_ = std::make_unique<test::TempDir>();
        qputenv("XDG_DOCUMENTS_DIR", QByteArray::fromStdString((*dir_ / "docs").string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((*dir_ / "config").string()));
        shell::appState().lcfileini = *dir_ / "vuz.ini";
        // The spaces around the number are deliberate: the message expected below contains it
        // without them.
        text::WriteFileIni(shell::appState().lcfileini, "OTHER", "SUPPORT_TEL", " 0 800 123 ");
        // This stays true throughout the energy test, so its bars change from disabled to enabled
        // through the registrations alone.
        shell::appState().gEn = true;
        messages_ = std::make_unique<test::ScopedMessages>();
        // Drops the previous test's stubs, whose lambdas hold references to that test's dead local
        // variables. It has to precede the registrations below, which fill the registry again.
        forms_ = {};
        commands_ = std::make_unique<app::CommandHandler>(window_, forms_);
        app::registerReportPadProcedures(forms_, *commands_, window_);
        app::registerAdminForms(forms_, *commands_, window_);
    }
    void cleanup() {
        // The handler goes first, while the message recorder and the folder still exist.
        commands_.reset();
        messages_.reset();
        dir_.reset();
    }

    void reportInDevelopmentNamesTheSupportTelephone() {
        run(shell::menu::procedures::report_in_development);
        const auto& shown = (*messages_)->shown;
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].icon, shell::MessageIcon::Exclamation);
        QCOMPARE(shown[0].title, std::string("Увага!"));
        QCOMPARE(shown[0].text, std::string("Звіт у розробці! Телефонуйте 0 800 123!"));
    }

    void energyBarsWaitForTheEnergyWindows() {
        QVERIFY(!anyEnergyBarEnabled());
        std::vector<FormValues> launched;
        int books = 0;
        // The stub dialog captures this by reference, so each assignment below changes its next
        // answer. Empty stands for a cancelled dialog.
        std::optional<shell::menu::MenuValue> period;
        forms_.registerDialog("energo_month", [&](const FormValues&, QWidget*) { return period; });
        // Returning null is enough here, as the test looks only at the recorded values.
        forms_.registerForm("energo_pre_form", [&](const FormValues& values, QWidget*) -> QWidget* {
            launched.push_back(values);
            return nullptr;
        });
        forms_.registerForm("energo_spr", [&](const FormValues&, QWidget*) -> QWidget* {
            ++books;
            return nullptr;
        });
        QVERIFY(allEnergyBarsEnabled());

        run(shell::menu::procedures::energo_report);  // the period dialog was cancelled
        period = shell::menu::text("102010");
        run(shell::menu::procedures::energo_report);
        period = shell::menu::text("112010");
        run(shell::menu::procedures::energo_report);
        // Three runs give two launches, because the cancelled one opens nothing. The period picks
        // the report: "102010" leads to energo_zvit and "112010" to energo_zvit_new.
        QCOMPARE(launched.size(), std::size_t{2});
        QCOMPARE(std::get<std::string>(launched[0][0]), std::string("energo_zvit"));
        QCOMPARE(std::get<std::string>(launched[1][0]), std::string("energo_zvit_new"));
        QCOMPARE(std::get<std::string>(launched[1][4]), std::string("112010"));

        // The upper-case key leaves books at 0, while the lower-case one with spaces around it
        // raises it to 1. Case therefore matters and outer spaces do not.
        answerKeyDialog(QStringLiteral("TUWEK"));
        run(shell::menu::procedures::open_energo_spr);
        QCOMPARE(books, 0);
        answerKeyDialog(QStringLiteral(" tuwek "));
        run(shell::menu::procedures::open_energo_spr);
        QCOMPARE(books, 1);
        // Neither the cancelled period nor the rejected key produces a message.
        QVERIFY((*messages_)->shown.empty());
    }

    void explanatoryNoteWritesTheTableOrOpensTheNotes() {
        std::vector<FormValues> lists;
        forms_.registerForm("dod17_pre", [&](const FormValues& values, QWidget*) -> QWidget* {
            lists.push_back(values);
            return nullptr;
        });
        const FormValues quarterly = {shell::menu::text("SAB\\dod14.sab")};
        (*messages_)->answers = {false};
        // With the answer false, the procedure opens the notes list through dod17_pre.
        run(shell::menu::procedures::print_explanatory_note, quarterly);
        QCOMPARE(lists.size(), std::size_t{1});
        QCOMPARE(std::get<std::string>(lists[0].at(0)), std::string("dod17"));
        QCOMPARE(std::get<std::string>(lists[0].at(1)), std::string("Додаток 15"));

        (*messages_)->answers = {true};
        // With the answer true, it goes for the table instead. The temporary folder has no SAB
        // subfolder, so no Rep.dbf appears, and the list count stays at 1 because this path does
        // not fall back to the notes.
        run(shell::menu::procedures::print_explanatory_note, quarterly);
        QVERIFY(!std::filesystem::exists(*dir_ / "SAB" / "Rep.dbf"));
        QVERIFY2(!(*messages_)->shown.empty(), "a missing SAB folder is said");
        QCOMPARE(lists.size(), std::size_t{1});
    }

private:
    // Sends the procedure through the command handler with an empty assign part. It does not ask
    // whether a bar is enabled, which energyBarEnabled() checks separately.
    void run(std::string_view procedure, FormValues args = {}) {
        commands_->run(
            {.assign = {}, .run = shell::menu::RunProcedure{std::string(procedure), std::move(args), {}}});
    }
    // Builds the context anew and asks the handler about availability on each call, so forms
    // registered after init() count. An index outside the pad makes at() throw.
    bool energyBarEnabled(std::size_t i) const {
        const app::StateMenuContext context(shell::appState());
        return shell::menu::isBarEnabled(
            shell::menu::padEnergy().bars.at(i), context,
            [this](std::string_view name) { return commands_->isAvailable(name); });
    }
    // The two helpers differ so that both checks are strict: !anyEnergyBarEnabled() needs both
    // bars off, and allEnergyBarsEnabled() needs both on.
    bool anyEnergyBarEnabled() const { return energyBarEnabled(0) || energyBarEnabled(1); }
    bool allEnergyBarsEnabled() const { return energyBarEnabled(0) && energyBarEnabled(1); }

    std::unique_ptr<test::TempDir> dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
    app::MainWindow window_;
    app::FormRegistry forms_;
    // Declared last, so it is destroyed before the window and registry it was constructed with.
    std::unique_ptr<app::CommandHandler> commands_;
};

// The application is created before the test object, and so before its window_ member.
QTEST_MAIN(ReportPadProceduresTest)
#include "report_pad_procedures_qtest.moc"
