#pragma once
// Amounts of one treasury fund from the treasury client's statements and documents of the report's
// range of dates, summed per code and written into the window's rows.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

// The cells a form takes the treasury client's sums into, and how it reads the documents.
struct KaznaCells {
    std::string financing, cash;
    // Income codes go to the row their code-book row code names, code 0 to row 20 (both financing
    // only); other codes take the cash alone. Without it a code's row takes both.
    bool incomeRows = false;
    std::string incomeRowField = "form41k";  // the code book's row number of an income code
    // An income code's row takes the cash of its codes as financing, the codes of one row summed.
    bool incomeRowTakesCash = false;
    // The rows of code 0 take the financing, those of any other code the cash.
    bool financingOnCode0 = false;
    // Code 0 gives row 20 its financing, every other code its rows' cash; no income codes are read.
    bool receiptsOnRow20 = false;
    // The statements of the report's quarter, month or year; amounts as stored, reversals not read,
    // type 10 in neither sum. Otherwise from 1 January, types 10 and reversed 1 negated.
    bool periodRange = false;
};

// The eight files in the order they are checked.
std::span<const SourceFile> kaznaFiles();

// The opened files, in the order of kaznaFiles().
struct KaznaTables {
    const DbfColumns& vipiska;
    const DbfColumns& docs;
    const DbfColumns& kpk;
    const DbfColumns& acc;
    const DbfColumns& fond;
    const DbfColumns& kekvAcc;
    const DbfColumns& zachto;
};

struct KaznaGroup {
    db::Decimal financing;
    db::Decimal cash;
    std::string rowCode;  // with incomeRows: form41k of an income code, else empty
};
using KaznaGroups = std::map<std::int64_t, KaznaGroup>;  // by code, ascending

// The fund key out of the picker's answer ("key#budget#flag#year"): up to the first "#", trimmed.
std::string fundKeyOf(std::string_view picked);

// The statement dates the import takes for the report of `ddate` and period kind `mk`, both ends in.
std::pair<text::Date, text::Date> kaznaRange(const KaznaCells& form, text::Date ddate, std::int64_t mk);

KaznaGroups kaznaGroups(const KaznaCells& form, const KaznaTables& files, std::string_view fundKey,
                        std::int64_t nkpk, text::Date ddate, std::int64_t mk);

// Replaces the form's cells of the window's rows in one transaction; other rows and cells stay.
std::size_t writeKaznaGroups(db::Table& report, const framework::report::ReportCondition& window,
                             const KaznaCells& form, const KaznaGroups& groups);

}  // namespace pelt::reports::treasury::imports
