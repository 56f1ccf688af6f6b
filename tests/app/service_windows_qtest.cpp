// The service windows that close the other windows before they run, opened as the menu opens them.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/admin_forms.h"
#include "app/command_handler.h"
#include "app/form_registry.h"
#include "app/main_window.h"
#include "app/qt_startup_ui.h"
#include "app/shell_forms.h"
#include "app/tables/all_report_tables.h"
#include "framework/rules/ui/check_reports_window.h"
#include "schema/maintenance/ui/protocol_window.h"
#include "support/demo_state.h"
#include "support/recording_messages.h"

using namespace pelt;

// Both slots share one demo installation, but init() gives each a fresh main window, command
// handler and message recorder, so a window opened in one slot cannot be taken for a kept one in
// the next.
class ServiceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        app::registerAllReportTables();
        test::openDemoInstallation(dir_.path());
    }
    void init() {
        messages_ = std::make_unique<test::ScopedMessages>();
        window_ = std::make_unique<app::MainWindow>();
        commands_ = std::make_unique<app::CommandHandler>(*window_, forms_);
        startup_ = std::make_unique<app::QtStartupUi>(*window_, *commands_);
        // The command handler was already given this registry, so the same object is emptied
        // rather than replaced. That drops the entries the previous slot registered with a window
        // and a handler that cleanup() has destroyed.
        forms_ = {};
        app::registerShellForms(forms_, *commands_, *window_, *startup_);
        app::registerAdminForms(forms_, *commands_, *window_);
        window_->show();
    }
    void cleanup() {
        // Reverse order of init(): the startup object was built on the handler and the window, the
        // handler on the window. The recorder goes last, so it is still in place while the windows
        // are torn down.
        startup_.reset();
        commands_.reset();
        window_.reset();
        messages_.reset();
    }

    void checkRunKeepsItselfAndOtherCheckWindows() {
        QPointer<QWidget> other = addPlainWindow();
        QPointer<QWidget> first = open("sel_date_is_err");
        QPointer<QWidget> check = open("sel_date_is_err");
        (*messages_)->answers = {true};
        QVERIFY(clickButton(*check, QStringLiteral("Проверить")));
        // A QPointer turns null only when its widget is destroyed, so a window closed with a
        // deferred deletion would still look alive without this.
        flushDeletions();
        QVERIFY(other.isNull());
        QVERIFY(!first.isNull());
        QVERIFY(!check.isNull());
        QCOMPARE(qobject_cast<framework::rules::CheckReportsWindow*>(check.data())->lines(),
                 QStringList{QStringLiteral("Ошибок нет")});
    }

    void protocolRunKeepsItsWindow() {
        QPointer<QWidget> other = addPlainWindow();
        QPointer<QWidget> prot = open("prot_form");
        auto* protocol = qobject_cast<schema::maintenance::ui::ProtFormWindow*>(prot.data());
        QVERIFY(protocol != nullptr);
        protocol->fromBox()->setText(QStringLiteral("01/01/2024"));
        protocol->toBox()->setText(QStringLiteral("31/12/2024"));
        // A preview of the protocol is modal; it is closed as soon as it shows.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        // Started before the click, because a modal preview keeps click() from returning. The
        // timer repeats: ticks that find no modal widget do nothing, and a later one closes the
        // preview.
        closer.start(50);
        protocol->runButton()->click();
        flushDeletions();
        QVERIFY(other.isNull());
        QVERIFY(!prot.isNull());
    }

private:
    QWidget* open(std::string_view name) {
        QWidget* opened = forms_.open(name, {}, window_.get());
        if (opened != nullptr) window_->addSubWindow(opened);
        return opened;
    }
    QWidget* addPlainWindow() {
        auto* plain = new QWidget;
        window_->addSubWindow(plain);
        return plain;
    }
    // Clicks the first button with exactly this caption; false when there is none, so a renamed
    // button fails the test.
    static bool clickButton(QWidget& window, const QString& caption) {
        for (auto* button : window.findChildren<QPushButton*>()) {
            if (button->text() != caption) continue;
            button->click();
            return true;
        }
        return false;
    }
    static void flushDeletions() {
        // Deferred deletions wait for control to return to the event loop, which does not happen
        // inside a slot, so they are delivered here by event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    test::TempDir dir_;
    std::unique_ptr<test::ScopedMessages> messages_;
    app::FormRegistry forms_;
    std::unique_ptr<app::MainWindow> window_;
    std::unique_ptr<app::CommandHandler> commands_;
    std::unique_ptr<app::QtStartupUi> startup_;
};

QTEST_MAIN(ServiceWindowsTest)
#include "service_windows_qtest.moc"
