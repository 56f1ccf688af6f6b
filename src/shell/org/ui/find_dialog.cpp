/*
 * Asks for a search text in a modal dialog with one field. A key filter on the field accepts the
 * dialog, and the result of exec decides whether the field's text or nullopt is returned; the
 * shared gcpoisk is only read here.
 */
#include "shell/org/ui/find_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "shell/core/app_state.h"

namespace pelt::shell {
namespace {

// Ends the dialog with Accepted when the key leaves the field.
class LeaveFieldFilter : public QObject {
public:
    // The dialog is also the QObject parent, so the filter is deleted together with it.
    explicit LeaveFieldFilter(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Tab:
                // Shift+Tab arrives as its own key code, not as Tab with a modifier.
                case Qt::Key_Backtab:
                    dialog_->accept();
                    // The key is consumed here, so Tab does not also move the focus.
                    return true;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* dialog_;
};

}  // namespace

std::optional<std::string> askSearchText(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("find");
    dialog.setWindowTitle(QStringLiteral("Поиск"));
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Условие"), &dialog));
    auto* field = new QLineEdit(QString::fromStdString(appState().gcpoisk), &dialog);
    field->setObjectName("txtFind");
    field->setMinimumWidth(260);
    field->selectAll();
    field->installEventFilter(new LeaveFieldFilter(&dialog));
    layout->addWidget(field);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return field->text().toStdString();
}

}  // namespace pelt::shell
