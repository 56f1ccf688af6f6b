/*
 * Builds a masked date box and reads it back as a date.
 */
#include "reports/payroll/execution/ui/date_box.h"

namespace pelt::reports::payroll::execution::ui {

QLineEdit* dateBox(text::Date value, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setText(QString::fromStdString(text::toDayMonthYear(value)));
    return box;
}

std::optional<text::Date> typedDate(const QLineEdit* box) {
    // Qt keeps the mask's slashes in the text of an emptied box, so emptiness is judged from the
    // parsed date.
    const auto d = text::parseDayMonthYear(box->text().toStdString());
    if (!d || d->isEmpty()) return std::nullopt;
    return d;
}

}  // namespace pelt::reports::payroll::execution::ui
