#pragma once
// Changing one of the installation's access codes: the current code, the new one and its repetition.
#include <QDialog>

#include "shell/config/access_codes.h"

class QComboBox;
class QLineEdit;

namespace pelt::shell::config::ui {

class AccessCodeChangeDialog : public QDialog {
    Q_OBJECT

public:
    explicit AccessCodeChangeDialog(AccessCodeStore store, QWidget* parent = nullptr);

private:
    void change();

    AccessCodeStore store_;
    QComboBox* code_;
    QLineEdit* current_;
    QLineEdit* new_;
    QLineEdit* repeated_;
};

}  // namespace pelt::shell::config::ui
