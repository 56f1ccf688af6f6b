#pragma once
// Amounts of one treasury fund from the treasury client's statements and documents, from 1 January of
// the report year to the report date, summed per code and written into the window's rows.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

// The cells a form takes the treasury client's sums into.
struct KaznaCells {
    std::string financing, cash;
    // Income codes go to the row their code-book row code names, code 0 to row 20 (both financing
    // only); other codes take the cash alone. Without it a code's row takes both.
    bool incomeRows = false;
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

KaznaGroups kaznaGroups(const KaznaCells& form, const KaznaTables& files, std::string_view fundKey,
                        std::int64_t nkpk, text::Date ddate);

// Replaces the form's cells of the window's rows in one transaction; other rows and cells stay.
void writeKaznaGroups(db::Table& report, const framework::report::ReportCondition& window,
                      const KaznaCells& form, const KaznaGroups& groups);

}  // namespace pelt::reports::treasury::imports
