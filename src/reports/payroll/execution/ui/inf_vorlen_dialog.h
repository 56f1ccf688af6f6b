#pragma once
// The import dialog of the execution report: the selection dates, the thirteen code lists, the fund and
// the balance accounts bound to vuz.ini, and the button that runs the import and closes the dialog.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "platform/db/table.h"
#include "reports/payroll/execution/inf_kekv.h"

namespace pelt::reports::payroll::execution::ui {

class InfVorlenDialog : public QDialog {
    Q_OBJECT

public:
    InfVorlenDialog(db::Table& table, const InfPeriod& report, std::filesystem::path vuzIni,
                    QWidget* parent = nullptr);

    QLineEdit* txtStart = nullptr;
    QLineEdit* txtEnd = nullptr;
    std::vector<QLineEdit*> boxes;  // in the order of the settings
    QPushButton* cmdImport = nullptr;

private:
    void runImport();

    db::Table& table_;
    InfPeriod report_;
    std::filesystem::path vuzIni_;
};

}  // namespace pelt::reports::payroll::execution::ui
