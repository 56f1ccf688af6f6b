#pragma once
// "Выбор года" (year_select): the year and the two options of the estimate's ordinary print.
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace pelt::reports::estimate::ui {

struct YearOptions {
    int my_year = 0;
    bool l_is_filter = false;  // all report types
    bool lPrintLimit = true;   // print the limits
};

class YearSelectDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `options`, which the caller has set beforehand; OK refuses an empty year or 0.
    YearSelectDialog(YearOptions& options, QWidget* parent = nullptr);

    QLineEdit* yearBox() const { return year_; }
    QCheckBox* allTypes() const { return allTypes_; }
    QCheckBox* printLimits() const { return limits_; }
    void pressOk();

private:
    void takeValues();

    YearOptions& options_;
    QLineEdit* year_;
    QCheckBox* allTypes_;
    QCheckBox* limits_;
};

// True for OK; the typed values are in `options` in either case.
bool runYearSelect(YearOptions& options, QWidget* parent);

}  // namespace pelt::reports::estimate::ui
