#pragma once
// The report parameter dialog: modeless, stays open after OK so that one report after another can be
// opened from it.
#include <QDialog>
#include <concepts>
#include <functional>
#include <type_traits>

#include "framework/params/pre_form.h"
#include "shell/menu/menu_value.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pelt::framework::params {

// Opens the named report window modeless with its arguments and hands it back (null when it did not
// open, or when the opener keeps it to itself).
class ReportOpener {
public:
    ReportOpener() = default;
    template <typename Open>
    requires std::invocable<Open&, const ReportOpening&> ReportOpener(
        Open open) {  // NOLINT(google-explicit-constructor): any opener converts
        if constexpr (std::is_void_v<std::invoke_result_t<Open&, const ReportOpening&>>)
            open_ = [open = std::move(open)](const ReportOpening& opening) mutable -> QWidget* {
                open(opening);
                return nullptr;
            };
        else
            open_ = std::move(open);
    }
    QWidget* operator()(const ReportOpening& opening) const { return open_ ? open_(opening) : nullptr; }

private:
    std::function<QWidget*(const ReportOpening&)> open_;
};

// Opens the report unless a window it opened for the same report and values is still open, which then
// comes forward instead; the window, old or new, takes the focus.
void openOnce(const ReportOpener& opener, const ReportOpening& opening);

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
