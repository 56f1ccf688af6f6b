#pragma once
// The wage-expenditure execution report of one period: its rows (datvz and datve equal to the period's
// dates, unmarked), the totals, the added row and its number, the deletions, and the chooser's list of
// periods. Every write that touches several rows is one transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::execution {

struct InfPeriod {
    text::Date start;
    text::Date end;
    friend bool operator==(const InfPeriod&, const InfPeriod&) = default;
};

inline constexpr const char* kInfCaption = "Інформація про стан виконання видатків по КЕКВ 1110, 1120";

// The component names of n4 to n15: "Всього КЕКВ 2110", then the eleven wage components.
inline constexpr const char* kComponents[] = {"Всього КЕКВ 2110",
                                              "посадові оклади",
                                              "робота за сумісництвом",
                                              "доплати і надбавки обовязкового характеру",
                                              "доплати і надбавки стимулюючого характеру",
                                              "премії",
                                              "відпускні",
                                              "матерільна допомога",
                                              "лікарняні за рахунок установи",
                                              "індексація заробітної плати",
                                              "Престижність",
                                              "сумлінна праця"};

// The amount cells n1 to n22.
const std::vector<std::string>& infAmountFields();

// The rows of the period: both dates equal.
framework::report::ReportCondition periodRows(const InfPeriod& period);
// The report's rows in nstr order.
std::vector<db::Record> reportRows(const db::Table& table, const InfPeriod& period);

// The totals of one row in place: n4, n17, n18, n20, then n3 when `plan`, then the two percents (0 for an
// n3 of 0). `cashAsActual` first sets n19 to n16.
void rowTotals(db::Record& row, bool plan, bool cashAsActual);
// The plus button over the period's rows.
void dosum(db::Table& table, const InfPeriod& period, bool cashAsActual);

// "Додати одну": a fresh row of the period numbered one above the highest nstr of the unmarked rows of
// the same start date (1 for the first); gives its record number.
std::int64_t addRow(db::Table& table, const InfPeriod& period);
// Marks every row of the period; gives how many.
std::int64_t deleteReport(db::Table& table, const InfPeriod& period);

// Rounds, or divides by 1000, every cell n1 to n22 of the period's rows; negative values and -1 too.
void roundReport(db::Table& table, const InfPeriod& period, int decimals);
void divideReport(db::Table& table, const InfPeriod& period);

// The chooser's lines, one per distinct period of the unmarked rows, by start then end date:
// "dd/mm/yyyy-dd/mm/yyyy".
std::vector<std::string> periodLines(const db::Table& table);
std::string periodLine(const InfPeriod& period);
// The period of a line (characters 1-10 and 12-21); nullopt for a line that holds none.
std::optional<InfPeriod> periodOfLine(std::string_view line);

// "з dd/mm/yyyy по dd/mm/yyyy".
std::string periodText(const InfPeriod& period);

}  // namespace pelt::reports::payroll::execution
