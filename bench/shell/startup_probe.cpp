// Preloaded into the real program by the start-up benchmark, it ends the process at the point being
// timed. PELT_PROBE_END=login: once the login window has been shown and painted. PELT_PROBE_END=loop:
// the login window chooses the organisation PELT_PROBE_CHOOSE and the process ends where the event loop
// would start. It writes "<point> <organisations listed>" to the file PELT_PROBE_OUT and exits with
// kReached; any other dialog ends it with kOtherDialog, its text on stderr.
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kReached = 42;
constexpr int kOtherDialog = 43;
constexpr int kNotListed = 44;

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The login window's list is read through its model, so that any list view serves.
int listedIn(const QWidget* dialog) {
    const auto* list = dialog->findChild<QAbstractItemView*>("lst");
    return list ? list->model()->rowCount() : -1;
}

[[noreturn]] void end(const char* point, int listed, int code) {
    if (FILE* out = std::fopen(env("PELT_PROBE_OUT").c_str(), "w")) {
        std::fprintf(out, "%s %d\n", point, listed);
        std::fclose(out);
    }
    _exit(code);
}

// Chooses the organisation of `key` in the login window and presses OK. The rows are looked at from the
// last, where the bench's choice is listed, so that finding it costs neither program a pass over its list.
void choose(QWidget* dialog, const QString& key) {
    auto* list = dialog->findChild<QAbstractItemView*>("lst");
    auto* ok = dialog->findChild<QAbstractButton*>("cmdOk");
    for (int row = list ? list->model()->rowCount() - 1 : -1; ok && row >= 0; --row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(Qt::UserRole).toString() != key) continue;
        list->setCurrentIndex(index);
        ok->click();
        return;
    }
    end("unlisted", listedIn(dialog), kNotListed);
}

// Watches the windows the program shows: the login window's first paint triggers the action, which runs
// once that paint is through; any other dialog ends the run.
class Watch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(widget) &&
            widget->objectName() != "login")
            otherDialog(widget);
        if (event->type() != QEvent::Paint || widget->objectName() != "login" || seen_) return false;
        seen_ = true;
        QTimer::singleShot(0, widget, [widget] {
            if (env("PELT_PROBE_END") == "login") end("login", listedIn(widget), kReached);
            choose(widget, QString::fromStdString(env("PELT_PROBE_CHOOSE")));
        });
        return false;
    }

private:
    [[noreturn]] static void otherDialog(const QWidget* dialog) {
        QString text;
        for (const auto* label : dialog->findChildren<QLabel*>()) text += label->text() + ' ';
        std::fprintf(stderr, "startup_probe: %s\n", text.toUtf8().constData());
        end("dialog", -1, kOtherDialog);
    }

    bool seen_ = false;
};

void installWatch() { QCoreApplication::instance()->installEventFilter(new Watch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)

// The program's main calls it once start-up reaches the event loop.
int QApplication::exec() { end("loop", -1, kReached); }
