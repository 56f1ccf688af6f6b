// An error escaping a window's handler ends that operation with a message; the program goes on.
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/pelt_application.h"
#include "support/recording_messages.h"

namespace {

// Throws on the first QEvent::User and accepts the second, passing other event types to QObject.
class Thrower : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        // The count rises before the throw, so the failed delivery counts too: the first event
        // makes it 1 and throws, the second makes it 2 and returns true.
        if (++handled == 1) throw std::runtime_error("database is locked");
        return true;
    }
};

}  // namespace

class PeltApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void escapingErrorBecomesAMessageAndTheLoopGoesOn() {
        int argc = 1;
        char name[] = "pelt_application_qtest";
        char* argv[] = {name, nullptr};
        pelt::app::PeltApplication app(argc, argv);
        pelt::test::ScopedMessages messages;
        Thrower thrower;

        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // One call delivers both queued events. If the error escaped it, the second event would
        // never arrive and handled would stay at 1.
        QCoreApplication::processEvents();

        QCOMPARE(thrower.handled, 2);
        QCOMPARE(messages->shown.size(), std::size_t{1});
        QCOMPARE(messages->shown[0].icon, pelt::shell::MessageIcon::Stop);
        QCOMPARE(QString::fromStdString(messages->shown[0].text),
                 QStringLiteral("Операцію не виконано: database is locked"));
    }
};

// No application is created here because the test constructs its own, and Qt allows one at a time.
QTEST_APPLESS_MAIN(PeltApplicationTest)
#include "pelt_application_qtest.moc"
