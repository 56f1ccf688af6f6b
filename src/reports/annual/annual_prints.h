#pragma once
// The prints of the annual forms: the report print of one part over its rows, and the subordinates'
// sheet with one line per row number and subordinate.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/print/consolidated_lines.h"
#include "framework/print/print_job.h"
#include "framework/report/form_declaration.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/record.h"
#include "platform/text/date.h"

namespace pelt::reports::annual {

struct AnnualPrintWords {
    std::string MyDay, MyMonth, MyYear;  // day and year right-aligned in ten characters
};

// The report print's header: the day after the report date, its month in the genitive and its year.
AnnualPrintWords reportPrintWords(text::Date ddate);
// The subordinates' sheet's header: the report date's day, nominative month and year.
AnnualPrintWords sheetPrintWords(text::Date ddate);

// The layouts of one part's prints; the grid columns and amounts are the part's form declaration's.
struct PartPrintDecl {
    std::string reportLayout;
    std::string sheetLayout;
    bool sheetWords = false;  // the report print's header as the sheet's: nominative month, the date's year
    bool genitiveSheet = false;  // the sheet's month in the genitive
    std::int64_t signedThrough = std::numeric_limits<std::int64_t>::min();  // rows up to it print gr 1
    // Heading rows: grid and print show neither their code nor amounts of 0; none: every code shown.
    std::function<bool(std::int64_t nstr)> blankCodes = {};
};

// Layout `reportLayout` over "rescur": the part's rows in row-number order with every amount, datvz,
// p_adi_tp, kpk and its name ckpk (empty where the KPK book lacks it), the header words and gr (1 up to
// `signedThrough` and on the last `signatureRows`); "val": _kpk, _date, _adi_tp (the report's type), _mk ("
// (річна)").
print::PrintJob partPrintJob(const framework::report::FormDeclaration& form, const PartPrintDecl& part,
                             std::vector<db::Record> rows, const framework::report::ReportIdentity& id,
                             const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                             print::PrintRequisites requisites);

// Texts a window adds to the header table "val" of a print (the fund's name of Form 14), by field name.
using PrintTexts = std::vector<std::pair<std::string, std::string>>;
void addHeaderTexts(print::PrintJob& job, const PrintTexts& texts);

// The report print of an annex: its layout, the printed fields (the band's columns) and their amounts.
struct AnnexPrintDecl {
    std::string layout;
    std::vector<framework::report::FormColumn> columns;
    std::vector<std::string> amounts;
    bool joinKpk = true;      // only the rows whose KPK the book holds, printed with kpk and ckpk
    bool byRowNumber = true;  // else the rows in stored order
};

// Layout `print.layout` over "rescur": the rows with the printed fields, datvz, p_adi_tp (kpk and ckpk
// where joined), nMax (the report's largest row number), the header words (the day after the report
// date, its month in the genitive) and gr (1 on the last `signatureRows`); "val" as in the report print, with
// nMax.
print::PrintJob annexPrintJob(const AnnexPrintDecl& print, std::vector<db::Record> rows,
                              const framework::report::ReportIdentity& id,
                              const std::map<std::int64_t, std::string>& kpkNames, int signatureRows,
                              print::PrintRequisites requisites);

struct SheetLine {
    std::int64_t nstr = 0;
    std::string cname;    // the subordinate
    std::string cname_k;  // the row's name
    std::string datvz;    // day.month.year
    std::int64_t p_adi_tp = 0;
    std::map<std::string, db::Decimal> amounts;
};

// One line per row of every subordinate (taken in ascending iord), sorted by row number; within one row
// number the subordinates keep that order.
std::vector<SheetLine> sheetLines(const framework::report::FormDeclaration& form,
                                  std::vector<print::SubordinateReport> subordinates);
// The answer No to the empty-lines question: drops every row number whose lines all hold only 0 or -1.
void dropEmptyRowNumbers(std::vector<SheetLine>& lines);

// Layout `sheetLayout` over "rescur": nstr, cname, cname_k, datvz, the amounts, gr (the row number) and
// the header words; "val" as in the report print.
print::PrintJob sheetPrintJob(const framework::report::FormDeclaration& form, const PartPrintDecl& part,
                              const std::vector<SheetLine>& lines,
                              const framework::report::ReportIdentity& id, print::PrintRequisites requisites);

}  // namespace pelt::reports::annual
