#pragma once
// The report parameter dialog: modeless, stays open after OK so that one report after another can be
// opened from it.
#include <QDialog>
#include <functional>

#include "framework/params/pre_form.h"
#include "shell/menu/menu_value.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pelt::framework::params {

// Opens the named report window modeless with its arguments.
using ReportOpener = std::function<void(const ReportOpening&)>;

class PreDialog : public QDialog {
    Q_OBJECT
public:
    PreDialog(PreForm form, ReportOpener opener, QWidget* parent = nullptr);

    // The dialog's values as the user has set them.
    const PreForm& form() const { return form_; }
    // Checks the choices and opens the report window; false when a check failed.
    bool performOk();

private:
    void readControls();

    PreForm form_;
    ReportOpener opener_;
    QComboBox* cboKpk_;
    QLineEdit* txtDate_;
    QComboBox* cboAdiTp_;
    QGroupBox* chgKM_;
    QButtonGroup* periods_;
    QCheckBox* chkOderg_;
    QGroupBox* chgF4Mat_;
    QButtonGroup* materials_;
};

// pre_form: builds the dialog from the menu's values over the current organisation's books and shows
// it; performs OK at once when asked. Null, after a message, when the books cannot be read.
QDialog* openPreForm(const shell::menu::FormValues& values, ReportOpener opener, QWidget* parent);

}  // namespace pelt::framework::params
