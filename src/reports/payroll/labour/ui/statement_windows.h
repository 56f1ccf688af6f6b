#pragma once
// The plain windows of the text-mode statements of the module trud: their prompts, fields and defaults;
// "Ok" runs the statement, closing the window runs nothing.
#include <filesystem>
#include <memory>

#include "platform/text/date.h"

class QWidget;

namespace pelt::db {
class Container;
}

namespace pelt::reports::payroll::labour::ui {

// trud.trud_mes: the monthly statement, appended to trud of `reports`.
QWidget* openMonthlyStatement(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                              text::Date workingDate);

// trud_kv: the quarterly statement, appended to trud of `reports`; the start defaults to 1 January of the
// year of `systemDate`.
QWidget* openQuarterlyStatement(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                                text::Date systemDate);

// trud_3: the working-time statement; `overtime` is ekvi3 of TRUD.
QWidget* openWorkingTime(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                         text::Date workingDate, int overtime);

}  // namespace pelt::reports::payroll::labour::ui
