#pragma once
// The word-processor documents of the pay and allowance expense breakdown and of the headcount and pay
// report: a data table beside the form's template in the SAB folder, which the report generator fills.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "reports/payroll/pay_declaration.h"

namespace pelt::reports::payroll {

inline constexpr const char* kWordQuestion = "Печатать в MS Word?";
inline constexpr const char* kWordTitle = "Переброска в MS Word";

// An amount as the document writes it: two decimals, a point, no grouping ("-1.00" for the cross).
std::string documentAmount(const db::Decimal& amount);
// "станом на "5" Червня 2012 г.".
std::string documentDateLine(const text::Date& date);

// The data table the template `decl.documentTemplate` reads: its name with ".dbf".
std::filesystem::path documentData(const std::filesystem::path& sabFolder, const PayDeclaration& decl);

// Writes the table (code page 1251) in place of the one before: one record per report row with DATELINE,
// NSTR, KEKV (empty for 0), CNAME (trimmed) and the cells as texts; DbfError when it cannot be written.
void writeDocumentData(const std::filesystem::path& file, const PayDeclaration& decl,
                       const std::vector<db::Record>& rows, const text::Date& date);

}  // namespace pelt::reports::payroll
