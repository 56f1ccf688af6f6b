#pragma once
// The print of a declared report form: its grid columns as a table band, its rows as the band's
// table, and the job over the form's print layout.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/form_declaration.h"
#include "platform/db/record.h"

namespace pelt::framework::report {

// A grid caption as a print heading: the dash rules, the trailing column number and the hyphenation
// breaks of the grid header taken out.
std::string printCaption(std::string_view gridCaption);

// The codes of a report grid's column that the grid shows as "X", for its print column: the cross mark
// -1 (a KPK of all programmes) and the KEKV codes the form's cell rule hides.
std::function<bool(std::int64_t)> shownAsX(const FormDeclaration& form, std::string_view field);

// The settings that shape printed amounts.
struct AmountStyle {
    bool grouped = false;  // MY_SEPARAT 1: digits grouped in threes
    int nl = 0;            // NL: a zero prints blank (0), as 0.00 (1; grouped: 0), as a dash (2)
};

// The generator's number code for amounts of that style.
std::string amountFormat(AmountStyle style);

// A band over `source` showing the form's grid columns in their order, numbered from 1; amounts by
// amountFormat() (a cross mark prints "X"), the name column left and 30 percent wide, codes centred,
// rows bold by lbold.
print::TableBand formBand(const FormDeclaration& form, std::string source, AmountStyle style);

// The table `name` of the rows for formBand: the grid fields and lbold.
print::PrintTable formRows(const FormDeclaration& form, std::string name,
                           const std::vector<db::Record>& rows);

// The form's print (layout printLayout) of `rows` in one band over the table "rows".
print::PrintJob formPrintJob(const FormDeclaration& form, const std::vector<db::Record>& rows,
                             AmountStyle style, print::PrintRequisites requisites);

}  // namespace pelt::framework::report
