#pragma once
// The date boxes of the execution report's windows: day, month and four-digit year in a mask.
#include <QLineEdit>
#include <optional>

#include "platform/text/date.h"

namespace pelt::reports::payroll::execution::ui {

QLineEdit* dateBox(text::Date value, QWidget* parent);
// The date typed; nullopt for an empty or impossible one.
std::optional<text::Date> typedDate(const QLineEdit* box);

}  // namespace pelt::reports::payroll::execution::ui
