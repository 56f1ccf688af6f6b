#pragma once
// The frame the form dialogs share: a centred modal window without minimise and maximise buttons,
// its fields in a form layout and the buttons below; Esc closes it as cancel does.
#include <QDialog>
#include <QString>

class QFormLayout;
class QDialogButtonBox;

namespace pelt::exchange::form_dialogs::ui {

class DialogFrame : public QDialog {
public:
    DialogFrame(QWidget* parent, const QString& caption, const QString& okText = "OK",
                const QString& cancelText = "Отмена");

    QFormLayout* fields() const { return fields_; }

private:
    QFormLayout* fields_;
};

}  // namespace pelt::exchange::form_dialogs::ui
