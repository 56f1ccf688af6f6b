#pragma once
// The modal dialog "Період звіту": two day/month/year boxes "З" and "По", both empty at the start;
// leaving the second box closes it, as Esc does. It gives the two dates as one text, the first in
// characters 1 to 10 and the second in 11 to 20.
#include <QDialog>
#include <QLineEdit>
#include <string>

namespace pelt::reports::branch::ui {

class PeriodDialog : public QDialog {
    Q_OBJECT

public:
    explicit PeriodDialog(QWidget* parent = nullptr);

    QLineEdit* firstBox() const { return first_; }
    QLineEdit* lastBox() const { return last_; }
    // The dates as typed, an untouched box giving blanks.
    std::string period() const;

private:
    QLineEdit* first_;
    QLineEdit* last_;
};

// Runs the dialog; the period text when it closes.
std::string askPeriod(QWidget* parent);

}  // namespace pelt::reports::branch::ui
