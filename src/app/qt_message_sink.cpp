#include "app/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace pelt::app {
namespace {

QMessageBox::Icon qtIcon(shell::MessageIcon icon) {
    switch (icon) {
        case shell::MessageIcon::None:
            return QMessageBox::NoIcon;
        case shell::MessageIcon::Information:
            return QMessageBox::Information;
        case shell::MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case shell::MessageIcon::Stop:
            return QMessageBox::Critical;
        case shell::MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtMessageSink::show(shell::MessageIcon icon, std::string_view title, std::string_view text) {
    QMessageBox box(qtIcon(icon), qt(title), qt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageSink::ask(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, qt(title), qt(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace pelt::app
