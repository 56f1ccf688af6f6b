#pragma once
// The print jobs of the consistency check: its result lines (layout "err") and the rule list ("rs").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"

namespace pelt::print {

// A result line "<rule> (<left> <> <right>)" split into its parts; other lines (the head line, the
// empty line, "Ошибок нет") keep only their text.
struct CheckLine {
    std::string text;  // the whole line
    std::string rule;
    std::optional<db::Decimal> left;
    std::optional<db::Decimal> right;
};
CheckLine parseCheckLine(const std::string& line);

// Table "cur": FLD the line as listed, RULE, LEFT, RIGHT, DIFF (left minus right) of a failed rule.
PrintJob errPrintJob(const std::vector<std::string>& lines, PrintRequisites requisites);

struct CheckRule {
    std::string expr1;
    std::string expr2;
    std::string desc;
    std::int32_t type = 0;  // p_adi_tp
};

// Table "rs": NPP the rule's number, DESC, EXPR1, EXPR2, P_ADI_TP.
PrintJob rsPrintJob(const std::vector<CheckRule>& rules, PrintRequisites requisites);

}  // namespace pelt::print
